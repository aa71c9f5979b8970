// The headless run in-process: the renderer seam behind `screenshot`, and a bank that stops
// loading part-way.
#include <gtest/gtest.h>

#include <sstream>

#include "FixtureResources.h"
#include "HeadlessRun.h"
#include "Script.h"

namespace rsd::testing {
namespace {

struct RunOutcome {
  int status = -1;
  std::string out, err;
};

class HeadlessRun : public ::testing::Test {
 protected:
  void SetUp() override { WriteFixtureBank(dir.path() / "res"); }

  RunOutcome Run(const std::string& script, const app::HeadlessHooks& hooks = {}) {
    app::Options o;
    o.headless = true;
    o.dataDir = (dir.path() / "data").string();
    o.resourcesDir = (dir.path() / "res").string();
    o.seed = 3;
    std::istringstream in(script);
    std::ostringstream out, err;
    RunOutcome r;
    r.status = app::RunHeadless(o, in, out, err, hooks);
    r.out = out.str();
    r.err = err.str();
    return r;
  }

  TempDir dir;
};

class FakeRenderer : public app::HeadlessRenderer {
 public:
  explicit FakeRenderer(std::vector<std::string>& shots) : shots_(shots) {}
  bool Screenshot(const std::filesystem::path& file, std::string& error) override {
    if (file.extension() != ".png") {
      error = "only PNG pictures";
      return false;
    }
    shots_.push_back(file.string());
    return true;
  }

 private:
  std::vector<std::string>& shots_;
};

TEST_F(HeadlessRun, ScreenshotWithoutARendererFailsItsLineAndSaysWhy) {
  const RunOutcome r = Run(support::Script().Wait(1.1).Screenshot("title.png").Dump());
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "riichi-score-drill: script line 2: cannot take a screenshot: this build has no renderer for "
            "screenshots\n");
  EXPECT_EQ(r.out, "");
}

TEST_F(HeadlessRun, TheRendererIsMadeOnceBeforeStartUpAndTakesEveryScreenshot) {
  std::vector<std::string> shots;
  int made = 0;
  bool startedBeforeFactory = true;
  std::filesystem::path resourcesSeen;
  app::HeadlessHooks hooks;
  hooks.renderer = [&](GameHarness& game, const std::filesystem::path& resources,
                       std::string&) -> std::unique_ptr<app::HeadlessRenderer> {
    ++made;
    // Made before start-up: no frame has run yet.
    startedBeforeFactory = game.scene().time() > 0;
    resourcesSeen = resources;
    return std::make_unique<FakeRenderer>(shots);
  };
  const RunOutcome r = Run(support::Script()
                            .Wait(1.1)
                            .Screenshot("a.png")
                            .Press("TitleCanvasButton.CREDIT")
                            .Wait(2.1)
                            .Screenshot("b.png")
                            .Screenshot("c.bmp"),
                        hooks);
  EXPECT_EQ(made, 1);
  EXPECT_FALSE(startedBeforeFactory);
  EXPECT_EQ(resourcesSeen, dir.path() / "res");
  EXPECT_EQ(shots, (std::vector<std::string>{"a.png", "b.png"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "riichi-score-drill: script line 6: only PNG pictures\n");
}

TEST_F(HeadlessRun, ARendererThatCannotStartFailsOnlyTheScriptsThatAskForPictures) {
  app::HeadlessHooks hooks;
  hooks.renderer = [](GameHarness&, const std::filesystem::path&,
                      std::string& whyNot) -> std::unique_ptr<app::HeadlessRenderer> {
    whyNot = "no Japanese font is installed";
    return nullptr;
  };
  const RunOutcome plain = Run(support::Script().Wait(1.1).Dump(), hooks);
  EXPECT_EQ(plain.status, 0) << plain.err;
  const RunOutcome pictures = Run(support::Script().Wait(1.1).Screenshot("a.png"), hooks);
  EXPECT_EQ(pictures.status, 1);
  EXPECT_EQ(pictures.err,
            "riichi-score-drill: script line 2: cannot take a screenshot: no Japanese font is installed\n");
}

TEST_F(HeadlessRun, ABankThatStopsLoadingIsReportedWithTheLineItStoppedAt) {
  // The third answer line is cut short.
  std::string answers = FirstLines("answer_app.txt", 5);
  const auto third = answers.find('\n', answers.find('\n') + 1) + 1;
  answers = answers.substr(0, third) + "{\n" + answers.substr(answers.find('\n', third) + 1);
  WriteFile(dir.path() / "res" / "QuestionData" / "answer_app.txt", answers);
  WriteFile(dir.path() / "res" / "QuestionData" / "agari_app.txt", FirstLines("agari_app.txt", 5));
  const RunOutcome r = Run(support::Script().Wait(1.1).Dump());
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("stopped loading"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("(2 quizzes read)"), std::string::npos) << r.err;
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "currentGameScene\tTITLE");
}

}  // namespace
}  // namespace rsd::testing
