#include <gtest/gtest.h>

#include "platform/headless/Harness.h"

namespace {

using eng::headless::Harness;

class ScoreBoard : public eng::SingletonService<ScoreBoard> {
 public:
  void Awake() override { registered = CheckInstance(); }
  bool registered = false;
  int value = 0;
};

// Uses the service from its own creation step, possibly before the service's own creation step.
class EarlyUser : public eng::Behaviour {
 public:
  void Awake() override { seen = ScoreBoard::Instance(); }
  ScoreBoard* seen = nullptr;
};

TEST(Singleton, FirstRegisteredWinsAndADuplicateRemovesOnlyItsComponent) {
  Harness h;
  eng::GameObject& first = h.scene().CreateObject("first");
  ScoreBoard& a = first.AddComponent<ScoreBoard>();
  eng::GameObject& second = h.scene().CreateObject("second");
  ScoreBoard& b = second.AddComponent<ScoreBoard>();
  h.Start();
  EXPECT_TRUE(a.registered);
  EXPECT_FALSE(b.registered);
  EXPECT_EQ(ScoreBoard::Instance(), &a);
  h.Step();
  EXPECT_EQ(second.GetComponent<ScoreBoard>(), nullptr);
  EXPECT_NE(h.scene().FindByName("second"), nullptr);  // the object itself stays
}

TEST(Singleton, AnEarlyLookupFindsTheObjectAndItsOwnCreationStepKeepsIt) {
  Harness h;
  EarlyUser& user = h.scene().CreateObject("user").AddComponent<EarlyUser>();
  ScoreBoard& board = h.scene().CreateObject("board").AddComponent<ScoreBoard>();
  h.Start();
  EXPECT_EQ(user.seen, &board);
  EXPECT_TRUE(board.registered);
  EXPECT_EQ(ScoreBoard::Instance(), &board);
}

TEST(Singleton, ADestroyedObjectLeavesAnEmptySlot) {
  Harness h;
  eng::GameObject& o = h.scene().CreateObject("board");
  o.AddComponent<ScoreBoard>();
  h.Start();
  ASSERT_NE(ScoreBoard::Instance(), nullptr);
  o.Destroy();
  h.Step();
  h.logLines.clear();
  EXPECT_EQ(ScoreBoard::Instance(), nullptr);
  EXPECT_EQ(h.logLines, std::vector<std::string>{"ScoreBoard をアタッチしているGameObjectはありません"});
}

TEST(Singleton, LookupIgnoresInactiveObjectsAndLogsNothingWhenLoggingIsOff) {
  Harness h;
  eng::GameObject& o = h.scene().CreateObject("board");
  o.SetActive(false);
  o.AddComponent<ScoreBoard>();
  h.Start();
  EXPECT_EQ(ScoreBoard::Instance(), nullptr);
  EXPECT_TRUE(h.Logged("ScoreBoard をアタッチしているGameObjectはありません"));
  h.logLines.clear();
  eng::log::SetEnabled(false);
  EXPECT_EQ(ScoreBoard::Instance(), nullptr);
  eng::log::SetEnabled(true);
  EXPECT_TRUE(h.logLines.empty());
}

TEST(Singleton, EachSceneStartsWithAnEmptySlot) {
  {
    Harness h;
    h.scene().CreateObject("board").AddComponent<ScoreBoard>().value = 7;
    h.Start();
    EXPECT_EQ(ScoreBoard::Instance()->value, 7);
  }
  Harness h;
  h.scene().CreateObject("board").AddComponent<ScoreBoard>();
  h.Start();
  EXPECT_EQ(ScoreBoard::Instance()->value, 0);
}

}  // namespace
