#include <gtest/gtest.h>

#include "platform/headless/Harness.h"

namespace {

using eng::headless::Harness;

struct Journal {
  std::vector<std::string> lines;
};

class Probe : public eng::Behaviour {
 public:
  Probe(Journal& j, std::string tag) : journal(j), tag(std::move(tag)) {}
  void Awake() override { journal.lines.push_back(tag + ".Awake"); }
  void Start() override { journal.lines.push_back(tag + ".Start"); }
  void Update(float) override {
    ++updates;
    if (logUpdates) journal.lines.push_back(tag + ".Update");
  }
  void FixedUpdate() override { ++fixedTicks; }
  void OnDestroy() override { journal.lines.push_back(tag + ".OnDestroy"); }
  Journal& journal;
  std::string tag;
  int updates = 0;
  int fixedTicks = 0;
  bool logUpdates = false;
};

TEST(Scene, StartUpRunsEveryCreationStepBeforeAnyFirstFrameStep) {
  Journal j;  // outlives the scene, whose teardown still writes to it
  Harness h;
  h.scene().CreateObject("a").AddComponent<Probe>(j, "a");
  h.scene().CreateObject("b").AddComponent<Probe>(j, "b");
  h.Start();
  EXPECT_EQ(j.lines, (std::vector<std::string>{"a.Awake", "b.Awake", "a.Start", "b.Start"}));
}

TEST(Scene, InactiveObjectsWakeWhenFirstActivated) {
  Journal j;  // outlives the scene, whose teardown still writes to it
  Harness h;
  eng::GameObject& hidden = h.scene().CreateObject("hidden");
  hidden.SetActive(false);
  Probe& p = hidden.AddComponent<Probe>(j, "p");
  h.Start();
  h.Advance(0.1);
  EXPECT_TRUE(j.lines.empty());
  EXPECT_EQ(p.updates, 0);
  hidden.SetActive(true);
  EXPECT_EQ(j.lines, std::vector<std::string>{"p.Awake"});
  h.Step();
  EXPECT_EQ(j.lines, (std::vector<std::string>{"p.Awake", "p.Start"}));
  EXPECT_EQ(p.updates, 1);
  hidden.SetActive(false);
  h.Step();
  EXPECT_EQ(p.updates, 1);
}

TEST(Scene, ActivityFollowsTheAncestorChain) {
  Harness h;
  eng::GameObject& root = h.scene().CreateObject("root");
  eng::GameObject& child = root.CreateChild("child");
  root.SetActive(false);
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());
  root.SetActive(true);
  EXPECT_TRUE(child.activeInHierarchy());
}

TEST(Scene, FixedTicksRunAtFiftyHertzAndCatchUpAfterALongFrame) {
  Journal j;  // outlives the scene, whose teardown still writes to it
  Harness h;
  Probe& p = h.scene().CreateObject("p").AddComponent<Probe>(j, "p");
  h.Start();
  h.Advance(1.0);
  EXPECT_EQ(p.fixedTicks, 50);
  h.Step(0.1);  // one long frame
  EXPECT_EQ(p.fixedTicks, 55);
  h.Step(10.0);  // a stall is capped rather than replayed
  EXPECT_EQ(p.fixedTicks, 55 + eng::Scene::kMaxFixedTicksPerFrame);
}

eng::Task Marker(Journal& j) {
  co_await eng::NextFrame();
  j.lines.push_back("sequence");
}

TEST(Scene, OneFrameRunsUpdatesThenSequencesThenTweensThenRender) {
  Journal j;  // outlives the scene, whose teardown still writes to it
  Harness h;
  Probe& p = h.scene().CreateObject("p").AddComponent<Probe>(j, "p");
  h.Start();
  p.logUpdates = true;
  j.lines.clear();
  h.scene().StartSequence(Marker(j));
  h.scene().tweens().FromTo(0, 1, 10, [&j](float) {
    if (j.lines.size() < 3) j.lines.push_back("tween");
  });
  h.scene().SetRenderer([&j](eng::Scene&) { j.lines.push_back("render"); });
  h.Step();
  EXPECT_EQ(j.lines, (std::vector<std::string>{"p.Update", "sequence", "tween", "render"}));
}

TEST(Scene, DelayedDestructionHappensAtItsTimeAndCallsOnDestroy) {
  Journal j;  // outlives the scene, whose teardown still writes to it
  Harness h;
  eng::GameObject& o = h.scene().CreateObject("temp");
  o.AddComponent<Probe>(j, "t");
  h.Start();
  std::weak_ptr<const void> life = o.lifetime();
  o.Destroy(0.5f);
  h.Advance(0.4);
  EXPECT_FALSE(life.expired());
  h.Advance(0.2);
  EXPECT_TRUE(life.expired());
  EXPECT_EQ(j.lines.back(), "t.OnDestroy");
  EXPECT_EQ(h.scene().FindByName("temp"), nullptr);
}

TEST(Scene, WorldRectFollowsPivotsPositionsAndScales) {
  Harness h;
  eng::GameObject& canvas = h.scene().CreateObject("canvas");
  canvas.transform.pivot = {0, 0};
  canvas.transform.size = {720, 1280};
  eng::GameObject& panel = canvas.CreateChild("panel");
  panel.transform.localPosition = {360, 640};
  panel.transform.size = {200, 100};
  panel.transform.localScale = {1, 0.5f, 1};
  eng::GameObject& tile = panel.CreateChild("tile");
  tile.transform.pivot = {0, 0};
  tile.transform.localPosition = {-100, 0};
  tile.transform.size = {60, 80};
  const eng::Rect pr = panel.WorldRect();
  EXPECT_FLOAT_EQ(pr.x, 260);
  EXPECT_FLOAT_EQ(pr.y, 615);
  EXPECT_FLOAT_EQ(pr.h, 50);
  const eng::Rect tr = tile.WorldRect();
  EXPECT_FLOAT_EQ(tr.x, 260);
  EXPECT_FLOAT_EQ(tr.y, 640);
  EXPECT_FLOAT_EQ(tr.h, 40);
}

}  // namespace
