// The window's frame pacing: when a frame is drawn and how long a still scene may sleep, and that
// resting changes nothing about the game: the same session, paced with and without it, ends with
// the same screens and the same stored record.
#include <gtest/gtest.h>

#include <sstream>

#include "FlowTestSupport.h"
#include "engine/FramePacer.h"

namespace rsd::testing {
namespace {

TEST(FramePacer, DrawsMovementAtFullRateAndAStillPictureOnlyWhenItChanges) {
  eng::FramePacer pacer;
  std::size_t picture = 1;
  int looked = 0;
  const auto hash = [&] {
    ++looked;
    return picture;
  };
  const double f = eng::FramePacer::kActivePeriod;
  EXPECT_TRUE(pacer.Draw(false, false, f, hash)) << "the first frame is drawn";
  EXPECT_TRUE(pacer.Draw(true, false, f, hash));
  EXPECT_EQ(pacer.Period(), eng::FramePacer::kActivePeriod);
  EXPECT_TRUE(pacer.Draw(false, false, f, hash)) << "the frame the movement ended on";
  EXPECT_EQ(pacer.Period(), eng::FramePacer::kStillPeriod);
  const int before = looked;
  double t = 0;
  int drawn = 0;
  for (; t < 3 * eng::FramePacer::kStillCheck; t += eng::FramePacer::kStillPeriod) {
    drawn += pacer.Draw(false, false, eng::FramePacer::kStillPeriod, hash) ? 1 : 0;
  }
  EXPECT_EQ(drawn, 0) << "a still, unchanged picture is not drawn again";
  EXPECT_LE(looked - before, 4) << "and is looked at only now and then";
  picture = 2;  // an ad arrives, a label follows the clock
  for (t = 0; t < eng::FramePacer::kStillCheck + 0.01; t += eng::FramePacer::kStillPeriod) {
    drawn += pacer.Draw(false, false, eng::FramePacer::kStillPeriod, hash) ? 1 : 0;
  }
  EXPECT_EQ(drawn, 1);
  EXPECT_TRUE(pacer.Draw(false, true, eng::FramePacer::kStillPeriod, hash)) << "input is drawn at once";
  EXPECT_EQ(pacer.Period(), eng::FramePacer::kActivePeriod);

  eng::FramePacer always(false);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(always.Draw(false, false, f, hash));
  EXPECT_EQ(always.Period(), eng::FramePacer::kActivePeriod);
}

// The game driven as the window drives it: each frame as long as the pacer's period, the press
// routed in the frame after it arrives.
class PacedGame {
 public:
  explicit PacedGame(bool resting) : pacer_(resting) { game_.BootToTitle(); }
  void Wait(double seconds) {
    const double end = game_.scene().time() + seconds - 1e-9;
    while (game_.scene().time() < end) Frame(false);
  }
  void Press(const std::string& name) {
    ASSERT_TRUE(game_.PressableButton(name)) << game_.lastError;
    const eng::Vec2 c = game_.Find(name)->WorldRect().Center();
    game_.scene().PointerDown(c);
    game_.scene().PointerUp(c);
    Frame(true);
  }
  void Answer(bool right) {
    const auto name = game_.AnswerButtonName(right);
    ASSERT_TRUE(name.has_value()) << game_.lastError;
    Press(*name);
  }
  std::string State() {
    std::ostringstream out;
    out << game_.Dump();
    for (const auto& e : game_.store().Entries()) {
      out << e.key << "=";
      std::visit([&](const auto& v) { out << v; }, e.value);
      out << "\n";
    }
    return out.str();
  }
  // Frames run and drawn over `seconds` of a still screen.
  std::pair<long, long> Rest(double seconds) {
    const long frames = frames_, drawn = drawn_;
    Wait(seconds);
    return {frames_ - frames, drawn_ - drawn};
  }
  long frames() const { return frames_; }
  long drawn() const { return drawn_; }
  Game& game() { return game_; }

 private:
  void Frame(bool woken) {
    const double dt = woken ? eng::FramePacer::kActivePeriod : pacer_.Period();
    game_.Step(dt);
    ++frames_;
    if (pacer_.Draw(game_.scene().Animating(), woken, dt, [this] { return eng::PictureHash(game_.scene()); })) {
      ++drawn_;
    }
  }
  Game game_;
  eng::FramePacer pacer_;
  long frames_ = 0;
  long drawn_ = 0;
};

std::string Session(PacedGame& g) {
  g.Wait(4);  // the still title, the collection count run up
  g.Press("TitleCanvasButton.START_PRACTICE");
  g.Wait(2.1);
  g.Press("SelectPracticeCanvasButton.NORMAL_PRACTICE");
  g.Wait(2.1);
  g.Answer(false);
  g.Wait(1.1);
  for (int i = 0; i < 3; ++i) {
    g.Answer(true);
    g.Wait(1.1);
  }
  g.Wait(3);  // a still answer
  g.Press("QuizCanvasButton.NEXT_QUIZ");
  g.Wait(0.5);
  g.Press("QuizCanvasButton.BACK_TO_TITLE");
  g.Wait(2.1);
  g.Press("TitleCanvasButton.START_PRACTICE");
  g.Wait(2.1);
  g.Press("SelectPracticeCanvasButton.TIMEATTACK_5Q");
  g.Wait(2.1);
  g.Press("TimeAttackRuleButton.START_TIMEATTACK");
  g.Wait(5.5);
  g.Answer(true);
  g.Wait(1.1);
  g.Answer(false);
  g.Wait(3);  // the stopwatch runs on
  return g.State();
}

struct Outcome {
  std::string state;
  long frames = 0;
  long drawn = 0;
};

// One game at a time: the services of a scene are the process's single instances.
Outcome Play(bool resting) {
  PacedGame g(resting);
  Outcome o;
  o.state = Session(g);
  o.frames = g.frames();
  o.drawn = g.drawn();
  return o;
}

TEST(FramePacer, RestingChangesNothingAboutTheGame) {
  const Outcome resting = Play(true);
  const Outcome always = Play(false);
  EXPECT_EQ(resting.state, always.state);
  EXPECT_NE(resting.state.find("currentGameScene\tQUIZ_"), std::string::npos) << resting.state.substr(0, 200);
  EXPECT_NE(resting.state.find("TotalQuestionSumPrefsKey=1"), std::string::npos);
  // The still stretches (some five seconds of the session) ran fewer frames and drew next to none.
  EXPECT_LT(resting.frames, always.frames - 200);
  EXPECT_LT(resting.drawn, always.drawn - 250);
}

// A time attack left mid-quiz leaves nothing running: every still screen after it rests as the
// title does at start-up (a stopwatch left running once kept them at 60 frames a second).
TEST(FramePacer, AfterLeavingATimeAttackMidQuizTheStillScreensRest) {
  PacedGame g(true);
  g.Wait(4);  // the collection count run up
  const auto [titleFrames, titleDrawn] = g.Rest(10);
  g.Press("TitleCanvasButton.START_PRACTICE");
  g.Wait(2.1);
  g.Press("SelectPracticeCanvasButton.TIMEATTACK_5Q");
  g.Wait(2.1);
  g.Press("TimeAttackRuleButton.START_TIMEATTACK");
  g.Wait(5.5);
  g.Answer(false);
  g.Wait(1.1);
  g.Press("TimeAttackQuizButton.BACK_TO_SELECT_PRACTICE");
  g.Wait(2.1);
  ASSERT_EQ(g.game().CurrentScene(), Scene::SELECT_PRACTICE);
  const auto [selectFrames, selectDrawn] = g.Rest(10);
  EXPECT_FALSE(g.game().scene().Animating());
  g.Press("SelectPracticeCanvasButton.BACK_TO_TITLE");
  g.Wait(2.1);
  ASSERT_EQ(g.game().CurrentScene(), Scene::TITLE);
  const auto [backFrames, backDrawn] = g.Rest(10);
  // Ten seconds at rest take about 100 frames and a drawing or two; at full rate, 600 drawn.
  EXPECT_LT(titleFrames, 120);
  EXPECT_LE(titleDrawn, 2);
  for (const auto& [frames, drawn] : {std::pair{selectFrames, selectDrawn}, std::pair{backFrames, backDrawn}}) {
    EXPECT_LE(frames, titleFrames + 5);
    EXPECT_LE(drawn, titleDrawn + 1);
  }
}

}  // namespace
}  // namespace rsd::testing
