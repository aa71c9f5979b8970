// The time attack on the whole game: the rule screen, the countdown, answering against the
// stopwatch with penalties, the finish and its best time, the score table over an answer, leaving
// and retrying, with the interstitial rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "FlowTestSupport.h"
#include "ads/NoAdModeManager.h"
#include "ads/ShowAdTimeManager.h"
#include "persistence/GameConfig.h"
#include "quizdata/MahjongQuizDataManager.h"
#include "scene/Shortcuts.h"
#include "timeattack/TimeAttackScreenParts.h"
#include "timeattack/TimeAttackTimer.h"

namespace rsd::testing {
namespace {

using Fan = GameEnum::Setting_FanPractice;
using Fu = GameEnum::Setting_FuPractice;
using Sc = GameEnum::Setting_ScorePractice;
using Rule = GameEnum::TimeAttackRule;

// The instance is looked up on each call and not kept, so a test that builds several Games in a
// loop cannot hold on to a timer from an earlier one.
TimeAttackTimerManager& Timer() { return *TimeAttackTimerManager::Instance(); }

// The text of the label of that name on the time-attack screens (practice has labels of the same
// names), or of the only one.
std::string Label(Game& g, const char* name) {
  const eng::Text* found = nullptr;
  g.scene().Visit([&](eng::GameObject& o) {
    const eng::Text* t = o.GetComponent<eng::Text>();
    if (t == nullptr || o.name() != name) return;
    if (found == nullptr || eng::headless::IsVisible(o)) found = t;
  });
  return found != nullptr ? found->text : "<none>";
}

// The penalty effects floating over an answer button (0-3) now.
std::vector<eng::GameObject*> Effects(Game& g, int button) {
  std::vector<eng::GameObject*> out;
  // The enum value of an answer button is one above the 0-3 index used here, so index 0 looks up
  // value 1.
  eng::GameObject* b = g.Find(ToQualifiedString(static_cast<TQ>(button + 1)));
  // An unknown button gives the same empty list as a button without effects, so a check for
  // emptiness only means something after an effect was seen on that button.
  if (b == nullptr) return out;
  for (eng::GameObject* c : b->children()) {
    // An effect already marked destroyed is left out even if the parent still lists it.
    if (c->name() == "PenaltyEffect" && !c->destroyed()) out.push_back(c);
  }
  return out;
}

// The Escape key as the window routes it: the topmost button it stands for.
bool PressEscape(Game& g) {
  eng::GameObject* target = PressableButton(g.scene(), ShortcutTargets("Escape", g.scene()));
  if (target == nullptr) {
    g.lastError = "nothing for Escape to press";
    return false;
  }
  return g.Press(*target);
}

// Answers every asked question of the open quiz right, then presses next quiz if one follows.
void CompleteQuiz(Game& g) {
  // FinishRight leaves the last quiz of a run on the record scene, where there is no next quiz,
  // hence the scene check. ASSERT_TRUE returns from this helper only, which is why it must return
  // void; the calling test carries on after a failure.
  g.FinishRight();
  if (g.CurrentScene() == Scene::SHOW_ANSWER_TIME_ATTACK) {
    ASSERT_TRUE(g.Press(TQ::NEXT_QUIZ)) << g.lastError;
  }
}

TEST(TimeAttack, TheSelectionButtonsOpenTheRuleScreenWithTheRunLength) {
  for (Rule rule : {Rule::_5Q, Rule::_10Q}) {
    Game g;
    g.ToTimeAttackRule(rule);
    EXPECT_EQ(TimeAttackRuleManager::Instance()->timeAttackRule, rule);
    EXPECT_EQ(Label(g, "timeAttackTimeTextComponent"), rule == Rule::_5Q ? "5問" : "10問");
    EXPECT_TRUE(g.IsVisible("TimeAttackRuleCanvas"));
    // Comparing with the rule checks both directions: the line must be logged for five questions
    // and must be absent for ten.
    EXPECT_EQ(g.Logged("5問タイムアタック"), rule == Rule::_5Q);
    // Back leaves for the selection screen with the usual two fades.
    ASSERT_TRUE(g.Press(TR::BACK_TO_SELECT_PRACTICE)) << g.lastError;
    g.Advance(2 * kPastFade);
    EXPECT_EQ(g.CurrentScene(), Scene::SELECT_PRACTICE);
    EXPECT_FALSE(g.IsVisible("TimeAttackRuleCanvas"));
  }
}

TEST(TimeAttack, StartCountsDownThreeDigitsAndTheStartTextThenShowsTheFirstQuiz) {
  Game g;
  g.ToTimeAttackRule(Rule::_5Q);
  g.settings().Setting_IsSEOn = true;
  ASSERT_TRUE(g.Press(TR::START_TIMEATTACK)) << g.lastError;
  g.Advance(kPastFade);
  EXPECT_EQ(g.CurrentScene(), Scene::TIME_ATTACK_COUNTDOWN);
  EXPECT_TRUE(g.Logged("タイムアタック開始"));
  EXPECT_EQ(Label(g, "timerText"), "0:00.00");
  EXPECT_EQ(Label(g, "correctQuizSumTextComponent"), "0/5問");
  // No best time has been stored in this game yet, and that reads as 99:59.00, the same text
  // TimeTextsOnScreen expects for 6000 s and for the largest float.
  EXPECT_EQ(Label(g, "bestTimeTextComponent"), "99:59.00");
  g.Advance(kFade);  // the quiz screen has faded in; the countdown starts 0.3 s later
  EXPECT_FALSE(g.InputLocked());
  EXPECT_TRUE(g.IsVisible("placeHolderHaiImages[0]"));
  EXPECT_FALSE(g.IsVisible("commonQuizCanvasObject"));
  // Answer buttons are refused during the countdown.
  EXPECT_FALSE(g.PressableButton("TimeAttackQuizButton.ANSWER1"));

  // The sound is counted from here, so any played before the countdown, for example by the start
  // press, does not disturb the digit count.
  const int before = g.Effects("se_setting_previous");
  for (int digit = 0; digit < 3; ++digit) {
    // The checks fall in the middle of each digit. Counted from the end of the fade, the digits
    // change at about 0.3, 1.3 and 2.3 s, and the test looks at 0.8, 1.8 and 2.8 s, so a frame
    // more or less does not matter.
    g.Advance(digit == 0 ? 0.3 + 0.5 : 1.0);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(g.IsVisible("countDownDigits[" + std::to_string(i) + "]"), i == digit) << digit << " " << i;
    }
    EXPECT_EQ(g.Effects("se_setting_previous") - before, digit + 1);
    EXPECT_EQ(g.CurrentScene(), Scene::TIME_ATTACK_COUNTDOWN);
  }
  // This reaches about 3.4 s, just past the end of the third digit at 3.3 s. The next half second
  // leads to 3.9 s, just past the end of the start text at 3.8 s.
  g.Advance(0.6);
  // The first quiz comes up with the start text, which stays for another half second.
  EXPECT_EQ(g.CurrentScene(), Scene::QUIZ_FAN_TIME_ATTACK);
  EXPECT_TRUE(g.Logged("問題表示"));
  EXPECT_TRUE(g.IsVisible("startText"));
  EXPECT_EQ(g.Effects("se_setting_next"), 1);
  EXPECT_FALSE(g.IsVisible("placeHolderHaiImages[0]"));
  EXPECT_TRUE(g.IsVisible("commonQuizCanvasObject"));
  // The clock already runs while the start text is still on screen.
  EXPECT_TRUE(Timer().IsOn);
  g.Advance(0.5);
  EXPECT_FALSE(g.IsVisible("startText"));
  EXPECT_TRUE(g.PressableButton("TimeAttackQuizButton.ANSWER1")) << g.lastError;
}

TEST(TimeAttack, TimeTextsOnScreen) {
  Game g;
  g.ToTimeAttackRule(Rule::_5Q);
  g.StartTimeAttack();
  // With the clock held, the Step in the loop redraws the label without adding a frame's time to
  // the value set by hand.
  Timer().PauseTimer();
  // The texts fit rounding to milliseconds and then cutting to hundredths. 59.9996 rounds to
  // 60.000 and reads 1:00.00, while 59.996 stays as it is and is cut to 0:59.99; likewise 65.437
  // reads 1:05.43. Plain rounding to hundredths would fail the second case, plain cutting the
  // third.
  const std::pair<float, const char*> running[] = {
      {30.004f, "0:30.00"}, {59.996f, "0:59.99"}, {59.9996f, "1:00.00"}, {5999.99f, "99:59.99"}, {65.437f, "1:05.43"}};
  for (const auto& [seconds, text] : running) {
    Timer().SecTime = seconds;
    g.Step();
    EXPECT_EQ(Label(g, "timerText"), text) << seconds;
  }
  // From 6000 s on the text is held at 99:59.00, so 5999.99 s still shows its own hundredths and
  // looks longer than the cap.
  const std::pair<float, const char*> best[] = {{5999.99f, "99:59.99"},
                                                {6000.0f, "99:59.00"},
                                                {std::numeric_limits<float>::max(), "99:59.00"},
                                                {42.5f, "0:42.50"}};
  for (const auto& [seconds, text] : best) {
    g.total().TimeAttackBestTime_5Q = seconds;
    // The best-time label is rewritten by this call and not by a frame, so it can be read straight
    // away.
    g.timeAttack().SetBestTime();
    EXPECT_EQ(Label(g, "bestTimeTextComponent"), text) << seconds;
  }
}

TEST(TimeAttack, EachWrongPressAddsFiveSecondsAndFloatsAnEffectOverItsButton) {
  Game g;
  g.ToTimeAttackRule(Rule::_5Q);
  g.StartTimeAttack();
  // The index is taken before the press and kept, as Effects needs the same button number
  // throughout the test.
  const int wrong = static_cast<int>(*g.AnswerButton(false));
  const float start = Timer().SecTime;
  const double startAt = g.scene().time();
  // PressButton returns at the press itself, whereas Answer also lets the mark pass. The penalty
  // and the new effect have to be seen before the effect's second is over.
  ASSERT_TRUE(g.PressButton(*g.AnswerButtonName(false)));
  // The tolerance leaves room for the frame or so of running time that the press may take.
  EXPECT_NEAR(Timer().SecTime - start, 5.0f, 0.02f);
  ASSERT_EQ(Effects(g, wrong).size(), 1u);
  EXPECT_EQ(Effects(g, wrong)[0]->GetComponent<eng::Text>()->text, "+5秒");
  // It starts 50 above the button's centre (a frame of rise may already have passed).
  EXPECT_NEAR(Effects(g, wrong)[0]->transform.localPosition.y, 50.0f, 1.0f);
  g.Advance(0.5);
  const float midway = Effects(g, wrong)[0]->transform.localPosition.y;
  EXPECT_GT(midway, 55.0f);
  EXPECT_LT(midway, 75.0f);
  // Together with the half second above this makes 1.05 s, just past the effect's life of one
  // second.
  g.Advance(0.55);
  EXPECT_TRUE(Effects(g, wrong).empty());
  EXPECT_EQ(g.CurrentScene(), Scene::QUIZ_FAN_TIME_ATTACK);
  // A second wrong press: 10 s in all on top of the time that passed.
  ASSERT_TRUE(g.PressButton(*g.AnswerButtonName(false)));
  // The clock kept running between the two presses, so the scene time that passed is subtracted
  // and only the two penalties of 5 s remain.
  const double elapsed = g.scene().time() - startAt;
  EXPECT_NEAR(Timer().SecTime - start - static_cast<float>(elapsed), 10.0f, 0.05f);
  EXPECT_EQ(Effects(g, wrong).size(), 1u);
  g.Advance(1.05);
  EXPECT_TRUE(Effects(g, wrong).empty());
  EXPECT_FALSE(g.answered().IsCorrect);
}

TEST(TimeAttack, SeveralPenaltyEffectsFloatAtOnceEachGoneAfterItsSecond) {
  Game g;
  g.ToTimeAttackRule(Rule::_5Q);
  g.StartTimeAttack();
  PenaltyEffectGenerator* generator = g.Find("TimeAttackQuizCanvas")->GetComponent<PenaltyEffectGenerator>();
  ASSERT_NE(generator, nullptr);
  // Generate is called directly because a real press is followed by a mark that drops further
  // presses, so effects could not be made to overlap this way. It takes the index from 0, like
  // Effects.
  generator->Generate(2);
  g.Advance(0.5);
  generator->Generate(2);
  generator->Generate(3);
  EXPECT_EQ(Effects(g, 2).size(), 2u);
  EXPECT_EQ(Effects(g, 3).size(), 1u);
  // The first effect is now 1.05 s old and gone, while the two made at 0.5 s are 0.55 s old.
  // Another half second brings those to 1.05 s as well.
  g.Advance(0.55);
  EXPECT_EQ(Effects(g, 2).size(), 1u);
  g.Advance(0.5);
  EXPECT_TRUE(Effects(g, 2).empty());
  EXPECT_TRUE(Effects(g, 3).empty());
  // A button number outside the four still counts the penalty elsewhere; here it only logs.
  generator->Generate(7);
  EXPECT_TRUE(g.Logged("PenaltyEffectGenerator - no answer button 7"));
}

TEST(TimeAttack, AWrongPressWhileThePauseHoldsStillAddsFiveSeconds) {
  Game g;
  g.ToTimeAttackRule(Rule::_5Q);
  g.StartTimeAttack();
  // Since the clock stands still, the time Answer spends on the mark adds nothing, and the
  // difference is the penalty alone. That is why the comparison below can be exact.
  Timer().PauseTimer();
  const float before = Timer().SecTime;
  g.Answer(false);
  EXPECT_FLOAT_EQ(Timer().SecTime, before + 5.0f);
}

TEST(TimeAttack, AFiveQuizRunStopsAtTheLastPressAndSetsTheFirstBest) {
  Game g;
  g.ToTimeAttackRule(Rule::_5Q);
  g.StartTimeAttack();
  // Four full quizzes leave the fifth one open, so that its last press can be made by hand below.
  for (int q = 0; q < 4; ++q) {
    CompleteQuiz(g);
    if (q == 2) {
      // Three completed quizzes, the fourth open.
      EXPECT_EQ(Label(g, "correctQuizSumTextComponent"), "3/5問");
    }
  }
  // The last score press: the clock stops at the press, before the mark's second.
  g.Answer(true);
  // With the switches as they stand a quiz asks three questions, so two right answers lead to the
  // score question, the last of the run.
  g.Answer(true);
  ASSERT_EQ(g.CurrentScene(), Scene::QUIZ_SCORE_TIME_ATTACK);
  ASSERT_TRUE(g.PressButton(*g.AnswerButtonName(true)));
  EXPECT_TRUE(Timer().IsFinished);
  EXPECT_FALSE(Timer().IsOn);
  const float finished = Timer().SecTime;
  EXPECT_TRUE(g.Logged("TIME ATTACK CLEAR"));
  EXPECT_TRUE(g.Logged("自己ベスト更新"));
  EXPECT_EQ(Label(g, "messageText"), "自己ベスト更新！");
  EXPECT_EQ(Label(g, "correctQuizSumTextComponent"), "5/5問");
  g.Advance(kPastFade);
  // The fade's time has passed and the value is still identical, which shows that the clock really
  // stopped and not only that its flag changed.
  EXPECT_EQ(Timer().SecTime, finished);
  EXPECT_EQ(g.CurrentScene(), Scene::SHOW_RECORD_TIME_ATTACK);
  EXPECT_EQ(g.total().TimeAttackBestTime_5Q, finished);
  // Each run length has its own best, so a five-quiz run must leave the other one at kNoTime.
  EXPECT_EQ(g.total().TimeAttackBestTime_10Q, TotalGameRecordManager::kNoTime);
  EXPECT_EQ(g.store().GetFloat(GameConfig::Instance()->TimeAttackBestTime_5Q_PrefsKey), finished);
  EXPECT_EQ(Label(g, "bestTimeTextComponent"), Label(g, "timerText"));
  // Five results, all correct, in both records; the finish buttons replace the playing ones.
  EXPECT_EQ(g.total().TotalQuestionSum, 5);
  EXPECT_EQ(g.total().TotalCorrectSum, 5);
  EXPECT_EQ(g.run().TotalQuestionSum_CurrentGame, 5);
  EXPECT_TRUE(g.PressableButton("TimeAttackQuizButton.RETRY")) << g.lastError;
  EXPECT_FALSE(g.PressableButton("TimeAttackQuizButton.NEXT_QUIZ"));
}

TEST(TimeAttack, OnlyAStrictlyFasterRunReplacesTheBest) {
  struct Case {
    float best;          // stored before the run
    float finishAt;      // the clock at the last press (held still)
    bool replaced;
  };
  const Case cases[] = {{20.0f, 20.0f, false}, {20.0f, 20.5f, false}, {20.0f, 19.99f, true}};
  for (const Case& c : cases) {
    Game g;
    g.ToTimeAttackRule(Rule::_5Q);
    // The old best has to be in place before the last press, where the finished time is compared
    // with it.
    g.total().TimeAttackBestTime_5Q = c.best;
    g.StartTimeAttack();
    for (int q = 0; q < 4; ++q) CompleteQuiz(g);
    g.Answer(true);
    g.Answer(true);
    // Holding the clock makes the finishing time exactly the value of the case. If it ran on, the
    // equal case of 20.0 against 20.0 would end slightly above and no longer test the strict
    // comparison.
    Timer().PauseTimer();
    Timer().SecTime = c.finishAt;
    g.Answer(true);
    EXPECT_EQ(g.total().TimeAttackBestTime_5Q, c.replaced ? c.finishAt : c.best) << c.finishAt;
    EXPECT_EQ(Label(g, "messageText"), c.replaced ? "自己ベスト更新！" : "終了！") << c.finishAt;
    // The old best was set only on the record object, yet the store must hold it after a slower
    // run too. The best therefore reaches the store during the run whether or not it was replaced.
    EXPECT_EQ(g.store().GetFloat(GameConfig::Instance()->TimeAttackBestTime_5Q_PrefsKey),
              c.replaced ? c.finishAt : c.best);
  }
}

TEST(TimeAttack, ATenQuizRunStoresItsOwnBest) {
  Game g;
  g.ToTimeAttackRule(Rule::_10Q);
  g.StartTimeAttack();
  for (int q = 0; q < 10; ++q) CompleteQuiz(g);
  EXPECT_EQ(g.CurrentScene(), Scene::SHOW_RECORD_TIME_ATTACK);
  EXPECT_EQ(Label(g, "correctQuizSumTextComponent"), "10/10問");
  EXPECT_EQ(g.total().TimeAttackBestTime_10Q, Timer().SecTime);
  EXPECT_EQ(g.total().TimeAttackBestTime_5Q, TotalGameRecordManager::kNoTime);
  EXPECT_EQ(g.total().TotalQuestionSum, 10);
}

TEST(TimeAttack, AWrongPressCountsTowardsTheRunButIsRecordedWrong) {
  Game g;
  g.ToTimeAttackRule(Rule::_5Q);
  g.StartTimeAttack();
  CompleteQuiz(g);
  g.Answer(false);
  EXPECT_TRUE(g.Logged("不正解"));
  // The same quiz is now finished right, but its result stays wrong: two quizzes count towards the
  // run and only one as correct. The ad counter goes up for both.
  g.FinishRight();
  EXPECT_EQ(g.CurrentScene(), Scene::SHOW_ANSWER_TIME_ATTACK);
  EXPECT_EQ(TimeAttackRecordManager::Instance()->AnswerQuizSum, 2);
  EXPECT_EQ(g.total().TotalQuestionSum, 2);
  EXPECT_EQ(g.total().TotalCorrectSum, 1);
  EXPECT_EQ(g.run().TotalCorrectSum_CurrentGame, 1);
  EXPECT_EQ(g.run().AnswerQuizSum_Ad, 2);
}

TEST(TimeAttack, QuestionsFollowThePracticeSwitches) {
  struct Case {
    Fan fan;
    Fu fu;
    Sc score;
    Scene first;
    bool fanPanelAtStart;  // shown with the first question
    int presses;           // right presses to complete a quiz
  };
  // A question that is On is asked, and its value stays hidden until then. OffWithShow gives the
  // value from the start, and OffWithoutShow keeps it back until the quiz is done. The last case
  // asks fan and score but not fu, hence two presses.
  const Case cases[] = {
      {Fan::OffWithShow, Fu::On, Sc::OffWithShow, Scene::QUIZ_FU_TIME_ATTACK, true, 1},
      {Fan::OffWithoutShow, Fu::On, Sc::OffWithShow, Scene::QUIZ_FU_TIME_ATTACK, false, 1},
      {Fan::OffWithShow, Fu::OffWithShow, Sc::On, Scene::QUIZ_SCORE_TIME_ATTACK, true, 1},
      {Fan::On, Fu::OffWithShow, Sc::On, Scene::QUIZ_FAN_TIME_ATTACK, false, 2},
  };
  for (const Case& c : cases) {
    Game g;
    g.ToTimeAttackRule(Rule::_5Q);
    // The switches are set before the run starts, so they already hold when the first question is
    // chosen.
    g.settings().Setting_FanPractice = c.fan;
    g.settings().Setting_FuPractice = c.fu;
    g.settings().Setting_ScorePractice = c.score;
    g.StartTimeAttack();
    const std::string where = ToString(c.first) + " " + ToString(c.fan);
    EXPECT_EQ(g.CurrentScene(), c.first) << where;
    EXPECT_EQ(g.IsVisible("fanSumTextComponent"), c.fanPanelAtStart) << where;
    for (int i = 0; i < c.presses; ++i) g.Answer(true);
    // After the last asked question's mark every panel is out and the quiz is done.
    EXPECT_EQ(g.CurrentScene(), Scene::SHOW_ANSWER_TIME_ATTACK) << where;
    EXPECT_TRUE(g.IsVisible("fanSumTextComponent")) << where;
    EXPECT_TRUE(g.IsVisible("fuSumTextComponent")) << where;
    EXPECT_TRUE(g.IsVisible("scoreTextComponent")) << where;
    EXPECT_EQ(TimeAttackRecordManager::Instance()->AnswerQuizSum, 1) << where;
    EXPECT_EQ(g.total().TotalCorrectSum, 1) << where;
    if (c.first == Scene::QUIZ_FU_TIME_ATTACK) {
      EXPECT_TRUE(g.Logged("CORRECT")) << where;
    }
  }
}

TEST(TimeAttack, TheScoreTablePausesTheClockAndClosingOrNextQuizResumesIt) {
  // Hands of up to four han have a score table; find one among the first quizzes.
  Game g;
  g.ToTimeAttackRule(Rule::_10Q);
  g.StartTimeAttack();
  int guard = 0;
  for (;;) {
    g.FinishRight();
    ASSERT_EQ(g.CurrentScene(), Scene::SHOW_ANSWER_TIME_ATTACK);
    if (CurrentQuizManager::Instance()->currentAnswerFanInfo.fanSum <= 4) break;
    // The guard lets seven hands be skipped, so the eighth is the last one tried. That keeps the
    // search below ten quizzes, where the scene would be the record and the next-quiz press at the
    // end of this test would not exist.
    ASSERT_LT(++guard, 8) << "no hand below the limits";
    ASSERT_TRUE(g.Press(TQ::NEXT_QUIZ));
  }
  ASSERT_TRUE(g.Press(TQ::SHOW_SCORE_VIEW)) << g.lastError;
  EXPECT_TRUE(g.Logged("SHOW SCORE VIEW TIME ATTACK"));
  EXPECT_EQ(g.CurrentScene(), Scene::QUIZ_SCORE_VIEW_TIME_ATTACK);
  EXPECT_FALSE(Timer().IsOn);
  // The value is read after the table opened, so the next check compares two readings of a held
  // clock.
  const float paused = Timer().SecTime;
  g.Advance(kPastFade);
  EXPECT_EQ(Timer().SecTime, paused);
  EXPECT_EQ(Label(g, "scoreViewButtonText"), "点数表を閉じる");
  ASSERT_TRUE(g.Press(TQ::SHOW_SCORE_VIEW)) << g.lastError;
  EXPECT_EQ(g.CurrentScene(), Scene::SHOW_ANSWER_TIME_ATTACK);
  EXPECT_TRUE(Timer().IsOn);
  g.Advance(kPastFade);
  // The lower bound shows that the clock ran on during the closing fade and did not wait for it to
  // end.
  EXPECT_GT(Timer().SecTime, paused + 0.9f);
  EXPECT_EQ(Label(g, "scoreViewButtonText"), "点数表確認");

  // Open again, then go straight to the next quiz: the table closes and the clock runs.
  ASSERT_TRUE(g.Press(TQ::SHOW_SCORE_VIEW));
  g.Advance(kPastFade);
  ASSERT_TRUE(g.Press(TQ::NEXT_QUIZ)) << g.lastError;
  EXPECT_TRUE(Timer().IsOn);
  EXPECT_EQ(g.CurrentScene(), Scene::QUIZ_FAN_TIME_ATTACK);
  g.Advance(kPastFade);
  EXPECT_FALSE(g.IsVisible("QuizScoreViewCanvas"));
}

// Wherever the clock runs again with the table open, the table goes in that frame instead of
// fading for a second over the running clock and the next hand.
// A clock moved by hand, as a page's performance clock runs on while its tab is hidden.
struct HandSteadyClock : eng::SteadyClock {
  double now = 1000;
  double Seconds() const override { return now; }
};

TEST(TimeAttack, WithASteadyClockTheStopwatchCountsTheTimeNoFrameCame) {
  HandSteadyClock steady;
  Game g;
  g.ports().steady = &steady;
  g.ToTimeAttackRule(Rule::_10Q);
  g.StartTimeAttack();
  ASSERT_TRUE(Timer().IsOn);
  const float start = Timer().SecTime;
  // Visible: frames and clock agree.
  for (int i = 0; i < 30; ++i) {
    steady.now += 1.0 / 60;
    g.Step();
  }
  EXPECT_NEAR(Timer().SecTime - start, 0.5f, 0.001f);
  // Hidden for 5 s: no frames, then one whose delta the window clamped.
  steady.now += 5.0;
  g.Step(0.25);
  EXPECT_NEAR(Timer().SecTime - start, 5.5f, 0.001f);
  // A penalty added between readings stays.
  ASSERT_TRUE(g.PressButton(*g.AnswerButtonName(false)));
  EXPECT_NEAR(Timer().SecTime - start, 10.5f, 0.001f);
  g.Advance(1.05);  // the mark's flash; frames with a clock standing still count nothing
  EXPECT_NEAR(Timer().SecTime - start, 10.5f, 0.001f);

  // The score table's pause counts nothing, hidden or not; the press that closes it counts on.
  int guard = 0;
  for (;;) {
    g.FinishRight();
    ASSERT_EQ(g.CurrentScene(), Scene::SHOW_ANSWER_TIME_ATTACK);
    if (CurrentQuizManager::Instance()->currentAnswerFanInfo.fanSum <= 4) break;
    ASSERT_LT(++guard, 8) << "no hand below the limits";
    ASSERT_TRUE(g.Press(TQ::NEXT_QUIZ));
  }
  steady.now += 2.0;  // counted: the run goes on over the shown answer
  ASSERT_TRUE(g.Press(TQ::SHOW_SCORE_VIEW)) << g.lastError;
  ASSERT_FALSE(Timer().IsOn);
  const float paused = Timer().SecTime;
  EXPECT_NEAR(paused - start, 12.5f, 0.001f);
  steady.now += 60.0;
  g.Step(0.25);
  g.Advance(kPastFade);
  EXPECT_EQ(Timer().SecTime, paused);
  ASSERT_TRUE(g.Press(TQ::SHOW_SCORE_VIEW)) << g.lastError;
  ASSERT_TRUE(Timer().IsOn);
  steady.now += 1.0;
  g.Step();
  EXPECT_NEAR(Timer().SecTime - paused, 1.0f, 0.001f);
}

TEST(TimeAttack, TheScoreTableClosesAtOnceWhenTheClockResumes) {
  enum class Resume { NextQuiz, CloseButton, Retry };
  for (const Resume how : {Resume::NextQuiz, Resume::CloseButton, Resume::Retry}) {
    SCOPED_TRACE(static_cast<int>(how));
    Game g;
    g.ToTimeAttackRule(Rule::_5Q);
    g.StartTimeAttack();
    if (how == Resume::Retry) {
      for (int q = 0; q < 5; ++q) CompleteQuiz(g);
      ASSERT_EQ(g.CurrentScene(), Scene::SHOW_RECORD_TIME_ATTACK);
      // Whatever the last hand, the table opens from the code path.
      g.game.director->OnClick(TQ::SHOW_SCORE_VIEW);
    } else {
      int guard = 0;
      for (;;) {
        g.FinishRight();
        ASSERT_EQ(g.CurrentScene(), Scene::SHOW_ANSWER_TIME_ATTACK);
        if (CurrentQuizManager::Instance()->currentAnswerFanInfo.fanSum <= 4) break;
        ASSERT_LT(++guard, 4) << "no hand below the limits";
        ASSERT_TRUE(g.Press(TQ::NEXT_QUIZ));
      }
      ASSERT_TRUE(g.Press(TQ::SHOW_SCORE_VIEW)) << g.lastError;
    }
    g.Advance(kPastFade);
    ASSERT_EQ(g.CurrentScene(), Scene::QUIZ_SCORE_VIEW_TIME_ATTACK);
    ASSERT_TRUE(g.IsVisible("QuizScoreViewCanvas"));
    switch (how) {
      case Resume::NextQuiz: ASSERT_TRUE(g.Press(TQ::NEXT_QUIZ)) << g.lastError; break;
      case Resume::CloseButton: ASSERT_TRUE(g.Press(TQ::SHOW_SCORE_VIEW)) << g.lastError; break;
      case Resume::Retry: ASSERT_TRUE(g.Press(TQ::RETRY)) << g.lastError; break;
    }
    EXPECT_FALSE(g.IsVisible("QuizScoreViewCanvas"));
    g.Step();
    EXPECT_FALSE(g.IsVisible("QuizScoreViewCanvas"));
    if (how == Resume::CloseButton) {
      // The clock runs, and so may the player: the next quiz can be pressed at once.
      EXPECT_TRUE(Timer().IsOn);
      EXPECT_EQ(Label(g, "scoreViewButtonText"), "点数表確認");
      ASSERT_TRUE(g.Press(TQ::NEXT_QUIZ)) << g.lastError;
      EXPECT_EQ(g.CurrentScene(), Scene::QUIZ_FAN_TIME_ATTACK);
    }
    if (how == Resume::NextQuiz) {
      EXPECT_TRUE(Timer().IsOn);
    }
    if (how == Resume::Retry) {
      EXPECT_EQ(g.CurrentScene(), Scene::TIME_ATTACK_COUNTDOWN);
    }
  }
}

TEST(TimeAttack, AfterTheLastQuizTheScoreTableClosesBackToTheFinishedRun) {
  Game g;
  g.ToTimeAttackRule(Rule::_5Q);
  g.StartTimeAttack();
  for (int q = 0; q < 5; ++q) CompleteQuiz(g);
  ASSERT_EQ(g.CurrentScene(), Scene::SHOW_RECORD_TIME_ATTACK);
  const float finished = Timer().SecTime;
  // Whatever the last hand, the table opens from the code path (its button shows below the limits).
  g.game.director->OnClick(TQ::SHOW_SCORE_VIEW);
  EXPECT_EQ(g.CurrentScene(), Scene::QUIZ_SCORE_VIEW_TIME_ATTACK);
  g.Advance(kPastFade);
  // A finished run has no next quiz, even with the table open.
  g.game.director->OnClick(TQ::NEXT_QUIZ);
  EXPECT_EQ(g.CurrentScene(), Scene::QUIZ_SCORE_VIEW_TIME_ATTACK);
  g.game.director->OnClick(TQ::SHOW_SCORE_VIEW);
  // Closing returns to the scene the table was opened from, here the record and not the answer.
  // Closing also resumes the clock during a run, but must not do so once the run is finished, or
  // the stored time and the shown one would drift apart.
  EXPECT_EQ(g.CurrentScene(), Scene::SHOW_RECORD_TIME_ATTACK);
  EXPECT_FALSE(Timer().IsOn);
  g.Advance(kPastFade);
  EXPECT_EQ(Timer().SecTime, finished);
}

TEST(TimeAttack, BackDuringTheCountdownShowsNoQuizAndRecordsNothing) {
  Game g;
  g.ToTimeAttackRule(Rule::_5Q);
  g.settings().Setting_IsSEOn = true;
  ASSERT_TRUE(g.Press(TR::START_TIMEATTACK));
  // Two fades, the delay of 0.3 s and 1.5 digits of one second each end in the middle of the
  // second digit.
  g.Advance(2 * kFade + 0.3 + 1.5);  // the second digit is up
  ASSERT_EQ(g.CurrentScene(), Scene::TIME_ATTACK_COUNTDOWN);
  ASSERT_TRUE(g.IsVisible("countDownDigits[1]"));
  const int sounds = g.Effects("se_setting_previous");
  ASSERT_TRUE(g.Press(TQ::BACK_TO_SELECT_PRACTICE)) << g.lastError;
  // The countdown stops where it is: the digit stays, no further digit or start sound plays.
  g.Advance(0.2);
  EXPECT_TRUE(g.IsVisible("countDownDigits[1]")) << "the digit stays while the screen fades out";
  // The wait is longer than both fades and the rest of the countdown together, so a countdown that
  // was still running would have played its sounds and opened a quiz by now.
  g.Advance(2 * kPastFade + 3);
  EXPECT_EQ(g.CurrentScene(), Scene::SELECT_PRACTICE);
  EXPECT_EQ(g.Effects("se_setting_previous"), sounds);
  EXPECT_EQ(g.Effects("se_setting_next"), 0);
  EXPECT_FALSE(g.Logged("問題表示"));
  EXPECT_FALSE(Timer().IsOn);
  EXPECT_EQ(g.total().TotalQuestionSum, 0);
  EXPECT_FALSE(g.IsVisible("commonQuizCanvasObject"));
}

TEST(TimeAttack, BackAfterAWrongPressRecordsOneWrongResult) {
  Game g;
  g.ToTimeAttackRule(Rule::_5Q);
  g.StartTimeAttack();
  g.Answer(false);
  ASSERT_TRUE(g.Press(TQ::BACK_TO_SELECT_PRACTICE)) << g.lastError;
  g.Advance(2 * kPastFade);
  EXPECT_EQ(g.CurrentScene(), Scene::SELECT_PRACTICE);
  EXPECT_EQ(g.total().TotalQuestionSum, 1);
  EXPECT_EQ(g.total().TotalCorrectSum, 0);
  EXPECT_EQ(g.run().TotalQuestionSum_CurrentGame, 1);
  EXPECT_TRUE(g.answered().IsScored);
  EXPECT_FALSE(g.IsVisible("commonQuizCanvasObject"));
}

// Leaving stops the stopwatch where it stood at the press, so nothing ticks on behind the next
// screen (the frame pacing's rest is checked in FramePacingTest).
TEST(TimeAttack, LeavingARunStopsTheStopwatchWhereItStands) {
  for (const bool byEscape : {false, true}) {
    Game g;
    g.ToTimeAttackRule(Rule::_5Q);
    g.StartTimeAttack();
    g.Advance(2.0);
    ASSERT_TRUE(Timer().IsOn);
    const float atPress = Timer().SecTime;
    if (byEscape) {
      ASSERT_TRUE(PressEscape(g)) << g.lastError;
    } else {
      ASSERT_TRUE(g.Press(TQ::BACK_TO_SELECT_PRACTICE)) << g.lastError;
    }
    EXPECT_FALSE(Timer().IsOn) << byEscape;
    g.Advance(2 * kPastFade + 5);
    EXPECT_EQ(g.CurrentScene(), Scene::SELECT_PRACTICE);
    EXPECT_NEAR(Timer().SecTime, atPress, 0.02f) << byEscape;
    EXPECT_FALSE(g.scene().Animating()) << byEscape;
    // The next run still starts from zero.
    ASSERT_TRUE(g.Press(SB::TIMEATTACK_5Q)) << g.lastError;
    g.Advance(2 * kPastFade);
    g.StartTimeAttack();
    EXPECT_TRUE(Timer().IsOn);
    EXPECT_LT(Timer().SecTime, 0.2f);
  }
}

// What of a run can be left on screen: the four answer buttons (with their tried and result marks
// as children), a countdown digit and the start text.
std::vector<std::string> StaleRunParts(Game& g) {
  std::vector<std::string> shown;
  for (TQ b : {TQ::ANSWER1, TQ::ANSWER2, TQ::ANSWER3, TQ::ANSWER4}) {
    if (g.IsVisible(ToQualifiedString(b))) shown.push_back(ToQualifiedString(b));
  }
  if (g.IsVisible("startText")) shown.push_back("startText");
  return shown;
}

int CountdownsStarted(const Game& g) {
  return static_cast<int>(std::count(g.logLines.begin(), g.logLines.end(), "カウントダウン開始"));
}

TEST(TimeAttack, ANewRunStartsWithNothingOfTheLastOne) {
  struct Case {
    const char* what;
    void (*leave)(Game&);
  };
  const Case cases[] = {
      {"after a wrong press on an open question",
       [](Game& g) {
         g.StartTimeAttack();
         g.Answer(false);
         ASSERT_FALSE(StaleRunParts(g).empty()) << "the question's buttons are up";
       }},
      {"within half a second of the first quiz",
       [](Game& g) {
         g.StartTimeAttack();
         ASSERT_TRUE(g.IsVisible("startText"));
       }},
      {"during the second digit",
       [](Game& g) {
         ASSERT_TRUE(g.Press(TR::START_TIMEATTACK)) << g.lastError;
         g.Advance(2 * kFade + 0.3 + 1.5);
         ASSERT_TRUE(g.IsVisible("countDownDigits[1]"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game g;
    g.ToTimeAttackRule(Rule::_5Q);
    c.leave(g);
    ASSERT_TRUE(g.Press(TQ::BACK_TO_SELECT_PRACTICE)) << g.lastError;
    g.Advance(2 * kPastFade);
    ASSERT_EQ(g.CurrentScene(), Scene::SELECT_PRACTICE);
    ASSERT_TRUE(g.Press(SB::TIMEATTACK_5Q)) << g.lastError;
    g.Advance(2 * kPastFade);
    ASSERT_TRUE(g.Press(TR::START_TIMEATTACK)) << g.lastError;
    const int countdowns = CountdownsStarted(g);
    // Every frame of the fade-in and the countdown, up to the first quiz.
    int frames = 0;
    bool sawQuizScreen = false;
    for (; frames < 600; ++frames) {
      g.Step();
      if (g.CurrentScene() == Scene::QUIZ_FAN_TIME_ATTACK) break;
      sawQuizScreen = sawQuizScreen || g.IsVisible("TimeAttackQuizCanvas");
      const std::vector<std::string> stale = StaleRunParts(g);
      ASSERT_TRUE(stale.empty()) << stale.front() << " shown at frame " << frames;
      if (CountdownsStarted(g) == countdowns) {
        for (int i = 0; i < 3; ++i) {
          ASSERT_FALSE(g.IsVisible("countDownDigits[" + std::to_string(i) + "]")) << i << " at frame " << frames;
        }
      }
    }
    EXPECT_TRUE(sawQuizScreen);
    ASSERT_EQ(g.CurrentScene(), Scene::QUIZ_FAN_TIME_ATTACK);
    // The first question brings its own buttons, with no mark on them.
    EXPECT_TRUE(g.IsVisible("TimeAttackQuizButton.ANSWER1"));
    for (TQ b : {TQ::ANSWER1, TQ::ANSWER2, TQ::ANSWER3, TQ::ANSWER4}) {
      const int i = static_cast<int>(b) - 1;
      eng::GameObject* button = g.Find(ToQualifiedString(b));
      for (const char* mark : {"triedChoiceMarks", "wrongMarks", "correctMarks"}) {
        eng::GameObject* m = button->Find(std::string(mark) + "[" + std::to_string(i) + "]");
        ASSERT_NE(m, nullptr) << mark;
        EXPECT_FALSE(eng::headless::IsVisible(*m)) << mark << " " << i;
      }
    }
  }
}

// A back press in the retry's first 0.3 s ends it before its countdown, as a press during the
// countdown does: no digit over the selection screen, no countdown sound.
TEST(TimeAttack, ABackPressJustAfterRetryEndsItBeforeTheCountdown) {
  for (const bool byEscape : {false, true}) {
    SCOPED_TRACE(byEscape ? "Escape" : "中断");
    Game g;
    g.ToTimeAttackRule(Rule::_5Q);
    g.StartTimeAttack();
    for (int q = 0; q < 5; ++q) CompleteQuiz(g);
    ASSERT_EQ(g.CurrentScene(), Scene::SHOW_RECORD_TIME_ATTACK);
    g.settings().Setting_IsSEOn = true;
    const int digitSounds = g.Effects("se_setting_previous");
    const int startSounds = g.Effects("se_setting_next");
    const int countdowns = CountdownsStarted(g);
    ASSERT_TRUE(g.Press(TQ::RETRY)) << g.lastError;
    ASSERT_EQ(g.CurrentScene(), Scene::TIME_ATTACK_COUNTDOWN);
    g.Advance(0.2);
    if (byEscape) {
      ASSERT_TRUE(PressEscape(g)) << g.lastError;
    } else {
      ASSERT_TRUE(g.Press(TQ::BACK_TO_SELECT_PRACTICE)) << g.lastError;
    }
    for (int frame = 0; frame < 360; ++frame) {
      g.Step();
      for (int i = 0; i < 3; ++i) {
        ASSERT_FALSE(g.IsVisible("countDownDigits[" + std::to_string(i) + "]")) << i << " at frame " << frame;
      }
      ASSERT_FALSE(g.IsVisible("startText")) << frame;
    }
    EXPECT_EQ(g.CurrentScene(), Scene::SELECT_PRACTICE);
    EXPECT_EQ(CountdownsStarted(g), countdowns);
    EXPECT_EQ(g.Effects("se_setting_previous"), digitSounds);
    EXPECT_EQ(g.Effects("se_setting_next"), startSounds);
    EXPECT_FALSE(Timer().IsOn);
    EXPECT_FALSE(g.IsVisible("commonQuizCanvasObject"));
  }
}

TEST(TimeAttack, AnAnswerDuringTheMarkIsDropped) {
  Game g;
  g.ToTimeAttackRule(Rule::_5Q);
  g.StartTimeAttack();
  g.settings().Setting_IsSEOn = true;
  // Both names are copied while the question is waiting for an answer, so the later presses do not
  // depend on what can be looked up during the mark.
  const std::string wrong = *g.AnswerButtonName(false);
  const std::string right = *g.AnswerButtonName(true);
  ASSERT_TRUE(g.PressButton(wrong));
  const float afterPenalty = Timer().SecTime;
  g.Advance(0.5);
  // The buttons still accept the press during the mark, so PressButton succeeds. That the answers
  // are dropped shows only in the sounds, the clock and the scene.
  ASSERT_TRUE(g.PressButton(right)) << g.lastError;
  ASSERT_TRUE(g.PressButton(wrong)) << g.lastError;
  EXPECT_EQ(g.Effects("se_correct"), 0);
  EXPECT_EQ(g.Effects("se_wrong"), 1);
  // Only about half a second has passed, so a second penalty of 5 s would break this limit
  // clearly.
  EXPECT_LT(Timer().SecTime, afterPenalty + 1.0f);
  // The mark is now 1.1 s old and over. The scene is still the first question, so the right press
  // was not kept for later either.
  g.Advance(0.6);
  EXPECT_EQ(g.CurrentScene(), Scene::QUIZ_FAN_TIME_ATTACK);
}

TEST(TimeAttack, RetryRestartsTheRunFromTheCountdown) {
  Game g;
  g.ToTimeAttackRule(Rule::_5Q);
  g.StartTimeAttack();
  for (int q = 0; q < 5; ++q) CompleteQuiz(g);
  ASSERT_EQ(g.CurrentScene(), Scene::SHOW_RECORD_TIME_ATTACK);
  ASSERT_TRUE(g.Press(TQ::RETRY)) << g.lastError;
  EXPECT_TRUE(g.Logged("NoAdRetry"));
  // The countdown scene is there without any Advance: a retry skips the fades that a start from
  // the rule screen goes through.
  EXPECT_EQ(g.CurrentScene(), Scene::TIME_ATTACK_COUNTDOWN);
  EXPECT_EQ(TimeAttackRecordManager::Instance()->AnswerQuizSum, 0);
  EXPECT_EQ(Label(g, "timerText"), "0:00.00");
  EXPECT_EQ(Label(g, "messageText"), "");
  EXPECT_EQ(Label(g, "correctQuizSumTextComponent"), "0/5問");
  EXPECT_FALSE(g.PressableButton("TimeAttackQuizButton.RETRY"));
  EXPECT_FALSE(g.InputLocked());
  // The delay, three digits and a small margin: 3.35 s, just past the first quiz at 3.3 s.
  g.Advance(0.3 + 3 + 0.05);
  EXPECT_EQ(g.CurrentScene(), Scene::QUIZ_FAN_TIME_ATTACK);
  EXPECT_TRUE(Timer().IsOn);
  EXPECT_FALSE(Timer().IsFinished);
}

TEST(TimeAttack, ARetryWithAnInterstitialDueShowsItAndTheNextRetryRestarts) {
  Game g;
  g.ToTimeAttackRule(Rule::_5Q);
  g.StartTimeAttack();
  for (int q = 0; q < 5; ++q) CompleteQuiz(g);
  g.Advance(1.0);  // the preloaded interstitial has arrived
  // An ad takes ten off this counter and does not clear it. Starting at 12 makes that visible, as
  // 2 must remain below.
  g.run().AnswerQuizSum_Ad = 12;
  ShowAdTimeManager::Instance()->LastShowAdTime = g.clock.NowUtc().AddMinutes(-4);
  ASSERT_TRUE(g.Press(TQ::RETRY)) << g.lastError;
  EXPECT_TRUE(g.Logged("AdRetry"));
  EXPECT_EQ(g.adNetwork.stats().shows, 1);
  EXPECT_EQ(g.run().AnswerQuizSum_Ad, 2);
  // A retry that shows an ad does not restart the run. The player is back on the record after
  // closing it and has to press retry again.
  EXPECT_EQ(g.CurrentScene(), Scene::SHOW_RECORD_TIME_ATTACK);
  g.Step();
  ASSERT_TRUE(g.PressButton("TestAdInterstitialClose")) << g.lastError;
  g.Advance(0.5);
  EXPECT_EQ(g.CurrentScene(), Scene::SHOW_RECORD_TIME_ATTACK);
  ASSERT_TRUE(g.Press(TQ::RETRY)) << g.lastError;
  EXPECT_EQ(g.CurrentScene(), Scene::TIME_ATTACK_COUNTDOWN);
  // With the counter at 2 no ad is due any more, so the second retry restarts and the number of
  // shows stays at one.
  EXPECT_EQ(g.adNetwork.stats().shows, 1);
}

TEST(TimeAttack, ARetryDueAnAdDuringTheAdFreePeriodRestartsAtOnce) {
  Game g;
  g.ToTimeAttackRule(Rule::_5Q);
  // The end of the period is set from the game's own clock, so the test does not depend on the
  // real date.
  NoAdModeManager::Instance()->SetIsNoAdMode(true, g.clock.NowLocal().AddDays(1));
  g.StartTimeAttack();
  for (int q = 0; q < 5; ++q) CompleteQuiz(g);
  g.run().AnswerQuizSum_Ad = 10;
  ASSERT_TRUE(g.Press(TQ::RETRY)) << g.lastError;
  // The ad is still found to be due and logged as such. The ad-free period only keeps it from
  // being shown, and without an ad to close the same press restarts the run.
  EXPECT_TRUE(g.Logged("AdRetry"));
  EXPECT_EQ(g.CurrentScene(), Scene::TIME_ATTACK_COUNTDOWN);
  EXPECT_EQ(g.adNetwork.stats().shows, 0);
  g.Advance(3.4);
  EXPECT_EQ(g.CurrentScene(), Scene::QUIZ_FAN_TIME_ATTACK);
}

TEST(TimeAttack, BackToTitleDecidesTheInterstitialAndRecordsNothing) {
  Game g;
  g.ToTimeAttackRule(Rule::_5Q);
  g.StartTimeAttack();
  for (int q = 0; q < 5; ++q) CompleteQuiz(g);
  g.Advance(1.0);
  g.run().AnswerQuizSum_Ad = 10;
  const int recorded = g.total().TotalQuestionSum;
  ASSERT_TRUE(g.Press(TQ::BACK_TO_TITLE)) << g.lastError;
  EXPECT_TRUE(g.Logged("$$$AdTiming"));
  // The counter drops at the press, before any ad is on screen. The ad itself comes after the
  // fade, and the title only after the ad is closed.
  EXPECT_EQ(g.run().AnswerQuizSum_Ad, 0);
  g.Advance(kPastFade);
  EXPECT_EQ(g.adNetwork.stats().shows, 1);
  g.Step();
  ASSERT_TRUE(g.PressButton("TestAdInterstitialClose")) << g.lastError;
  g.Advance(kPastFade);
  EXPECT_EQ(g.CurrentScene(), Scene::TITLE);
  EXPECT_EQ(g.total().TotalQuestionSum, recorded);
  EXPECT_FALSE(g.IsVisible("TimeAttackQuizCanvas"));
  EXPECT_FALSE(g.IsVisible("commonQuizCanvasObject"));
}

TEST(TimeAttack, StopAnimationLeavesTheDigitShownAndTheNextStartHidesIt) {
  Game g;
  g.ToTimeAttackRule(Rule::_5Q);
  g.settings().Setting_IsSEOn = true;
  CountDownDisplayer* countdown = g.Find("TimeAttackQuizCanvas")->GetComponent<CountDownDisplayer>();
  ASSERT_NE(countdown, nullptr);
  // The canvas is switched on by hand because the test starts the countdown without going through
  // the start button.
  g.Find("TimeAttackQuizCanvas")->SetActive(true);
  countdown->StartAnimation();
  // Started directly, the countdown has no delay of 0.3 s, so 1.5 s is the middle of the second
  // digit.
  g.Advance(1.5);
  ASSERT_TRUE(g.IsVisible("countDownDigits[1]"));
  const int sounds = g.Effects("se_setting_previous");
  countdown->StopAnimation();
  // The remaining digit and the start text would have come up within this time if the countdown
  // were still running.
  g.Advance(3);
  EXPECT_TRUE(g.IsVisible("countDownDigits[1]"));
  EXPECT_FALSE(g.IsVisible("countDownDigits[2]"));
  EXPECT_FALSE(g.IsVisible("startText"));
  EXPECT_EQ(g.Effects("se_setting_previous"), sounds);
  EXPECT_EQ(g.Effects("se_setting_next"), 0);
  countdown->StartAnimation();
  EXPECT_FALSE(g.IsVisible("countDownDigits[1]"));
  EXPECT_TRUE(g.IsVisible("countDownDigits[0]"));
}

TEST(TimeAttack, ButtonGroupsAndCountdownImagesSwitchAsAWhole) {
  Game g;
  g.ToTimeAttackRule(Rule::_5Q);
  g.Find("TimeAttackQuizCanvas")->SetActive(true);
  TimeAttackQuizFacade& facade = g.timeAttack();
  facade.SwitchButtons(GameEnum::TimeAttackButtonType::FINISH);
  EXPECT_TRUE(g.IsVisible("finishButtons"));
  EXPECT_FALSE(g.IsVisible("playingButtons"));
  facade.SwitchButtons(GameEnum::TimeAttackButtonType::PLAYING);
  EXPECT_FALSE(g.IsVisible("finishButtons"));
  EXPECT_TRUE(g.IsVisible("playingButtons"));

  for (bool show : {true, false}) {
    // The digit is switched on first so that both calls have something to hide; otherwise the last
    // check would pass without their doing anything.
    g.Find("countDownDigits[0]")->SetActive(true);
    show ? facade.ShowCountdownImages() : facade.DeletePlaceHolderImages();
    EXPECT_EQ(g.IsVisible("placeHolderHaiImages[13]"), show);
    EXPECT_EQ(g.IsVisible("quizNumberTextObject"), show);
    EXPECT_FALSE(g.IsVisible("countDownDigits[0]")) << show;
  }
}

TEST(TimeAttack, AStartWithNoBankSaysSoOnTheRuleScreen) {
  GameHarnessOptions o;
  o.handText = "not a quiz line\n";
  o.answerText = "\n";
  Game g(o);
  g.ToTimeAttackRule(Rule::_5Q);
  EXPECT_FALSE(g.IsVisible("startNoticeObject"));
  ASSERT_TRUE(g.Press(TR::START_TIMEATTACK)) << g.lastError;
  g.Advance(5);
  EXPECT_EQ(g.CurrentScene(), Scene::TIME_ATTACK_RULE);
  EXPECT_FALSE(g.InputLocked());
  EXPECT_TRUE(g.Logged("問題データがないためタイムアタックを開始できません"));
  EXPECT_TRUE(g.IsVisible("startNoticeObject"));
  EXPECT_EQ(g.TextOf("StartNoticeTitle"), "タイムアタックを開始できません");
  EXPECT_EQ(g.TextOf("startNoticeText"), "問題データを読み込めませんでした");
  // The notice belongs to that press: back and in again, the rule screen is as always.
  ASSERT_TRUE(g.Press(TR::BACK_TO_SELECT_PRACTICE)) << g.lastError;
  g.Advance(2 * kPastFade);
  ASSERT_TRUE(g.Press(SB::TIMEATTACK_5Q)) << g.lastError;
  g.Advance(2 * kPastFade);
  EXPECT_EQ(g.CurrentScene(), Scene::TIME_ATTACK_RULE);
  EXPECT_FALSE(g.IsVisible("startNoticeObject"));
}

// Quiz lines of the fixture bank that have no yaku once open all-simples stops counting.
GameHarnessOptions HandsWithoutAYakuUnderKuitanOff() {
  GameHarnessOptions all = FixtureBank();
  std::vector<std::size_t> keep;
  {
    Game g(all);
    g.ToTitle();
    SelectionSettings rules = SelectionSettings::Current();
    rules.houseRules.kuitan = false;
    const auto& quizzes = MahjongQuizDataManager::Instance()->quizDataList;
    for (std::size_t i = 0; i < quizzes.size(); ++i) {
      if (!TargetQuizListManager::HasYakuUnder(quizzes[i], rules)) keep.push_back(i);
    }
  }
  const auto lines = [](const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  };
  const std::vector<std::string> hands = lines(all.handText), answers = lines(all.answerText);
  GameHarnessOptions o;
  for (std::size_t i : keep) {
    o.handText += hands.at(i) + "\n";
    o.answerText += answers.at(i) + "\n";
  }
  return o;
}

TEST(TimeAttack, AStartWithNothingToAskUnderTheRulesSaysSo) {
  const GameHarnessOptions o = HandsWithoutAYakuUnderKuitanOff();
  ASSERT_FALSE(o.handText.empty()) << "the fixture has no open all-simples hand";
  Game g(o);
  g.ToTimeAttackRule(Rule::_5Q);
  g.settings().Setting_IsKuitanOn = false;
  ASSERT_TRUE(g.Press(TR::START_TIMEATTACK)) << g.lastError;
  g.Advance(5);
  EXPECT_EQ(g.CurrentScene(), Scene::TIME_ATTACK_RULE);
  EXPECT_FALSE(g.InputLocked());
  EXPECT_TRUE(g.IsVisible("startNoticeObject"));
  EXPECT_EQ(g.TextOf("startNoticeText"), "今の設定で出題できる問題がありません");
  EXPECT_FALSE(g.Logged("タイムアタック開始"));
  // With all-simples counting again the same bank starts, and the notice goes.
  g.settings().Setting_IsKuitanOn = true;
  ASSERT_TRUE(g.Press(TR::START_TIMEATTACK)) << g.lastError;
  EXPECT_FALSE(g.IsVisible("startNoticeObject"));
  g.Advance(2 * kFade + 0.3 + 3 + 0.05);
  EXPECT_EQ(g.CurrentScene(), Scene::QUIZ_FAN_TIME_ATTACK);
}

// Every hand's choices failing is found only by the pick itself: the run then stops where it
// stands and says so, with no hand on screen, instead of asking the last quiz again.
TEST(TimeAttack, WhenThePickFindsNothingToAskTheRunStopsAndSaysSo) {
  const auto everyQuizUnaskable = [] {
    CurrentQuizManager& current = *CurrentQuizManager::Instance();
    const auto& quizzes = MahjongQuizDataManager::Instance()->quizDataList;
    for (std::size_t i = 0; i < quizzes.size(); ++i) current.unaskableQuizNumbers.insert(static_cast<int>(i));
  };
  for (const bool midRun : {false, true}) {
    SCOPED_TRACE(midRun ? "at the next quiz" : "at the first quiz");
    Game g;
    g.ToTimeAttackRule(Rule::_5Q);
    if (midRun) {
      g.StartTimeAttack();
      g.FinishRight();
      ASSERT_EQ(g.CurrentScene(), Scene::SHOW_ANSWER_TIME_ATTACK);
      everyQuizUnaskable();
      ASSERT_TRUE(g.Press(TQ::NEXT_QUIZ)) << g.lastError;
    } else {
      ASSERT_TRUE(g.Press(TR::START_TIMEATTACK)) << g.lastError;
      g.Advance(2 * kFade);  // past the start's checks, into the countdown
      everyQuizUnaskable();
      g.Advance(0.3 + 3 + 0.05);
    }
    EXPECT_TRUE(std::any_of(g.logLines.begin(), g.logLines.end(),
                            [](const std::string& l) { return l.rfind("出題できる問題がありません: ", 0) == 0; }));
    EXPECT_EQ(Label(g, "messageText"), "出題できる問題がありません");
    EXPECT_FALSE(g.IsVisible("commonQuizCanvasObject"));
    EXPECT_FALSE(g.IsVisible("placeHolderHaiImages[0]"));
    EXPECT_TRUE(StaleRunParts(g).empty()) << StaleRunParts(g).front();
    EXPECT_FALSE(g.IsVisible("TimeAttackQuizButton.NEXT_QUIZ"));
    EXPECT_FALSE(Timer().IsOn);
    const float stopped = Timer().SecTime;
    g.Advance(2);
    EXPECT_EQ(Timer().SecTime, stopped);
    EXPECT_EQ(g.CurrentScene(), Scene::TIME_ATTACK_COUNTDOWN);
    EXPECT_EQ(TimeAttackRecordManager::Instance()->AnswerQuizSum, midRun ? 1 : 0);
    // 中断 leaves as from a countdown, recording nothing more.
    const int recorded = g.total().TotalQuestionSum;
    ASSERT_TRUE(g.Press(TQ::BACK_TO_SELECT_PRACTICE)) << g.lastError;
    for (int frame = 0; frame < 130; ++frame) {
      g.Step();
      ASSERT_FALSE(g.IsVisible("commonQuizCanvasObject")) << frame;
    }
    EXPECT_EQ(g.CurrentScene(), Scene::SELECT_PRACTICE);
    EXPECT_EQ(g.total().TotalQuestionSum, recorded);
  }
}

}  // namespace
}  // namespace rsd::testing
