// Normal practice: question routing, answer presses under the mark lock, recording, reveal and
// share, the score-table overlay, next quiz with the interstitial rule, back to title.
#include <gtest/gtest.h>

#include <algorithm>

#include "FlowTestSupport.h"
#include "persistence/AnimationConfig.h"
#include "persistence/DebugModeManager.h"
#include "platform/testads/TestAdNetwork.h"
#include "quizdata/MahjongQuizDataManager.h"

namespace rsd::testing {
namespace {

using Fan = GameEnum::Setting_FanPractice;
using Fu = GameEnum::Setting_FuPractice;
using Sc = GameEnum::Setting_ScorePractice;

TEST(Practice, WrongThenRightRecordsOneWrongResult) {
  Game g;
  g.ToPractice();
  ASSERT_EQ(g.CurrentScene(), Scene::QUIZ_FAN);
  g.Answer(false);
  EXPECT_EQ(g.CurrentScene(), Scene::QUIZ_FAN);
  EXPECT_TRUE(g.Logged("不正解"));
  g.Answer(true);
  EXPECT_EQ(g.CurrentScene(), Scene::QUIZ_FU);
  g.Answer(true);
  EXPECT_EQ(g.CurrentScene(), Scene::QUIZ_SCORE);
  EXPECT_EQ(g.total().TotalQuestionSum, 0);
  g.Answer(true);
  EXPECT_EQ(g.CurrentScene(), Scene::SHOW_ANSWER);
  EXPECT_EQ(g.total().TotalQuestionSum, 1);
  EXPECT_EQ(g.total().TotalCorrectSum, 0);
  EXPECT_EQ(g.run().TotalQuestionSum_CurrentGame, 1);
  EXPECT_EQ(g.run().TotalCorrectSum_CurrentGame, 0);
  EXPECT_EQ(g.run().AnswerQuizSum_Ad, 1);
  EXPECT_EQ(g.run().LastAnswerQuizIndex, CurrentQuizManager::Instance()->currentQuizNumber);
  for (const char* line : {"せいかい", "せいかい２", "せいかい３"}) EXPECT_TRUE(g.Logged(line)) << line;
  // Leaving the finished quiz records nothing more.
  ASSERT_TRUE(g.Press(QB::NEXT_QUIZ)) << g.lastError;
  EXPECT_EQ(g.total().TotalQuestionSum, 1);
  EXPECT_TRUE(g.Logged("ISANSWERED"));
  EXPECT_TRUE(g.Logged("NextQuiz"));
}

TEST(Practice, AllThreeRightAtTheFirstPressRecordsOneCorrectResult) {
  Game g;
  g.ToPractice();
  g.FinishRight();
  EXPECT_EQ(g.CurrentScene(), Scene::SHOW_ANSWER);
  EXPECT_EQ(g.total().TotalQuestionSum, 1);
  EXPECT_EQ(g.total().TotalCorrectSum, 1);
  EXPECT_EQ(g.total().ConsecutiveCorrectAnswersSum, 1);
  EXPECT_EQ(g.run().TotalCorrectSum_CurrentGame, 1);
  EXPECT_TRUE(g.answered().IsScored);
  EXPECT_FALSE(g.answered().IsAnswered);
}

TEST(Practice, AnswerPressesWhileTheMarkFlashesAreDropped) {
  Game g;
  g.ToPractice();
  g.settings().Setting_IsSEOn = true;
  const auto wrong = g.AnswerButton(false);
  const auto right = g.AnswerButton(true);
  ASSERT_TRUE(g.Press(*wrong));
  EXPECT_TRUE(g.MarkLocked());
  g.Advance(0.5);
  // The right answer, the reveal and the next quiz: all dropped while the mark shows.
  ASSERT_TRUE(g.Press(*right)) << g.lastError;
  ASSERT_TRUE(g.Press(QB::SHOW_ANSWER)) << g.lastError;
  ASSERT_TRUE(g.Press(QB::NEXT_QUIZ)) << g.lastError;
  EXPECT_EQ(g.Effects("se_wrong"), 1);
  EXPECT_EQ(g.Effects("se_correct"), 0);
  g.Advance(0.6);
  EXPECT_FALSE(g.MarkLocked());
  EXPECT_EQ(g.CurrentScene(), Scene::QUIZ_FAN);
  EXPECT_EQ(g.total().TotalQuestionSum, 0);
  // Once the mark has gone the same question takes answers again.
  g.Answer(true);
  EXPECT_EQ(g.CurrentScene(), Scene::QUIZ_FU);
}

// Which question opens first, by the three practice switches.
struct RoutingCase {
  Fan fan;
  Fu fu;
  Sc score;
  Scene first;
  bool fanPanelShown;  // at the first question
};

class Routing : public ::testing::TestWithParam<RoutingCase> {};

TEST_P(Routing, OpensTheFirstAskedQuestion) {
  const RoutingCase& c = GetParam();
  Game g;
  g.ToPractice(c.fan, c.fu, c.score);
  EXPECT_EQ(g.CurrentScene(), c.first);
  EXPECT_EQ(g.IsVisible("fanSumText"), c.fanPanelShown);
  g.FinishRight();
  EXPECT_EQ(g.CurrentScene(), Scene::SHOW_ANSWER);
  // Once the quiz is over every panel is shown, whatever the switches.
  for (const char* panel : {"fanSumText", "fuSumText", "scoreTextObject"}) EXPECT_TRUE(g.IsVisible(panel)) << panel;
}

INSTANTIATE_TEST_SUITE_P(
    Switches, Routing,
    ::testing::Values(RoutingCase{Fan::On, Fu::On, Sc::On, Scene::QUIZ_FAN, false},
                      RoutingCase{Fan::OffWithShow, Fu::On, Sc::On, Scene::QUIZ_FU, true},
                      RoutingCase{Fan::OffWithoutShow, Fu::On, Sc::On, Scene::QUIZ_FU, false},
                      RoutingCase{Fan::OffWithShow, Fu::OffWithShow, Sc::On, Scene::QUIZ_SCORE, true},
                      RoutingCase{Fan::On, Fu::OffWithoutShow, Sc::OffWithShow, Scene::QUIZ_FAN, false},
                      RoutingCase{Fan::OffWithoutShow, Fu::OffWithoutShow, Sc::OffWithShow, Scene::SHOW_ANSWER,
                                  true}));

// After each right answer: which question opens next and which answer panels are out by then.
struct Reveal {
  Scene scene;
  bool fan, fu, score;
};
struct GoOnCase {
  const char* name;
  Fan fan;
  Fu fu;
  Sc score;
  std::vector<Reveal> trail;  // at the first question, then after each right answer
};

class GoOn : public ::testing::TestWithParam<GoOnCase> {};

TEST_P(GoOn, EachRightAnswerOpensTheNextAskedQuestionAndItsPanels) {
  const GoOnCase& c = GetParam();
  Game g;
  g.ToPractice(c.fan, c.fu, c.score);
  for (std::size_t i = 0; i < c.trail.size(); ++i) {
    SCOPED_TRACE(i);
    const Reveal& r = c.trail[i];
    ASSERT_EQ(g.CurrentScene(), r.scene);
    EXPECT_EQ(g.IsVisible("fanSumText"), r.fan);
    EXPECT_EQ(g.IsVisible("fansText"), r.fan);
    EXPECT_EQ(g.IsVisible("fuSumText"), r.fu);
    EXPECT_EQ(g.IsVisible("scoreTextObject"), r.score);
    if (i + 1 < c.trail.size()) g.Answer(true);
  }
  EXPECT_EQ(g.total().TotalQuestionSum, 1);
  EXPECT_EQ(g.total().TotalCorrectSum, 1);
  EXPECT_EQ(g.run().AnswerQuizSum_Ad, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, GoOn,
    ::testing::Values(
        GoOnCase{"all", Fan::On, Fu::On, Sc::On,
                 {{Scene::QUIZ_FAN, false, false, false},
                  {Scene::QUIZ_FU, true, false, false},
                  {Scene::QUIZ_SCORE, true, true, false},
                  {Scene::SHOW_ANSWER, true, true, true}}},
        GoOnCase{"fu skipped but shown", Fan::On, Fu::OffWithShow, Sc::On,
                 {{Scene::QUIZ_FAN, false, false, false},
                  {Scene::QUIZ_SCORE, true, true, false},
                  {Scene::SHOW_ANSWER, true, true, true}}},
        GoOnCase{"fu skipped and hidden", Fan::On, Fu::OffWithoutShow, Sc::On,
                 {{Scene::QUIZ_FAN, false, false, false},
                  {Scene::QUIZ_SCORE, true, false, false},
                  {Scene::SHOW_ANSWER, true, true, true}}},
        GoOnCase{"han hidden", Fan::OffWithoutShow, Fu::On, Sc::On,
                 {{Scene::QUIZ_FU, false, false, false},
                  {Scene::QUIZ_SCORE, false, true, false},
                  {Scene::SHOW_ANSWER, true, true, true}}},
        GoOnCase{"score not asked", Fan::On, Fu::On, Sc::OffWithShow,
                 {{Scene::QUIZ_FAN, false, false, false},
                  {Scene::QUIZ_FU, true, false, false},
                  {Scene::SHOW_ANSWER, true, true, true}}},
        GoOnCase{"fu only", Fan::OffWithShow, Fu::On, Sc::OffWithShow,
                 {{Scene::QUIZ_FU, true, false, false}, {Scene::SHOW_ANSWER, true, true, true}}},
        GoOnCase{"score only", Fan::OffWithoutShow, Fu::OffWithoutShow, Sc::On,
                 {{Scene::QUIZ_SCORE, false, false, false}, {Scene::SHOW_ANSWER, true, true, true}}}),
    [](const ::testing::TestParamInfo<GoOnCase>& p) {
      std::string n = p.param.name;
      for (char& ch : n) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return n;
    });

TEST(Practice, EachQuestionWritesItsOwnLinesAndPlaysItsSounds) {
  Game g;
  g.ToPractice();
  g.settings().Setting_IsSEOn = true;
  auto count = [&](const char* line) { return std::count(g.logLines.begin(), g.logLines.end(), line); };
  struct Expect {
    Scene question;
    const char* wrong;
    long wrongCount;
    const char* right;
  };
  for (const Expect& e : {Expect{Scene::QUIZ_FAN, "不正解", 1, "せいかい"},
                          Expect{Scene::QUIZ_FU, "不正解２", 1, "せいかい２"},
                          Expect{Scene::QUIZ_SCORE, "不正解２", 2, "せいかい３"}}) {
    ASSERT_EQ(g.CurrentScene(), e.question);
    g.Answer(false);
    EXPECT_EQ(g.CurrentScene(), e.question);
    EXPECT_EQ(count(e.wrong), e.wrongCount) << e.wrong;
    EXPECT_EQ(count(e.right), 0) << e.right;
    g.Answer(true);
    EXPECT_EQ(count(e.right), 1) << e.right;
  }
  EXPECT_EQ(g.Effects("se_wrong"), 3);
  EXPECT_EQ(g.Effects("se_correct"), 3);
  EXPECT_EQ(g.total().TotalQuestionSum, 1);
  EXPECT_EQ(g.total().TotalCorrectSum, 0);
  EXPECT_EQ(g.run().AnswerQuizSum_Ad, 1);
}

TEST(Practice, WithEverySwitchOffEachNextQuizShowsTheAnswerAndRecordsNothing) {
  Game g;
  g.ToPractice(Fan::OffWithShow, Fu::OffWithoutShow, Sc::OffWithShow);
  for (int i = 0; i < 25; ++i) {
    EXPECT_EQ(g.CurrentScene(), Scene::SHOW_ANSWER);
    EXPECT_TRUE(g.IsVisible("scoreTextObject"));
    EXPECT_EQ(g.run().LastAnswerQuizIndex, i == 0 ? -1 : CurrentQuizManager::Instance()->currentQuizNumber);
    ASSERT_TRUE(g.Press(QB::NEXT_QUIZ)) << g.lastError;
  }
  EXPECT_EQ(g.total().TotalQuestionSum, 0);
  EXPECT_EQ(g.run().AnswerQuizSum_Ad, 0);
  EXPECT_EQ(g.adNetwork.stats().shows, 0);
}

TEST(Practice, NextQuizBeforeFinishingRecordsNothingUnlessAWrongPressWasMade) {
  Game g;
  g.ToPractice();
  g.Answer(true);  // han right, fu open
  ASSERT_TRUE(g.Press(QB::NEXT_QUIZ));
  EXPECT_EQ(g.total().TotalQuestionSum, 0);
  EXPECT_EQ(g.run().AnswerQuizSum_Ad, 0);
  EXPECT_EQ(g.CurrentScene(), Scene::QUIZ_FAN);
  EXPECT_FALSE(g.answered().IsAnswered);

  g.Answer(false);  // a wrong press, then skipped: recorded wrong once, not counted for ads
  ASSERT_TRUE(g.Press(QB::NEXT_QUIZ));
  EXPECT_EQ(g.total().TotalQuestionSum, 1);
  EXPECT_EQ(g.total().TotalCorrectSum, 0);
  EXPECT_EQ(g.run().AnswerQuizSum_Ad, 0);
  EXPECT_FALSE(g.Logged("ISANSWERED"));
}

TEST(Practice, BackToTitleRecordsAStartedQuizAsWrongOnlyAfterTheTitleHasFadedIn) {
  Game g;
  g.ToPractice();
  g.Answer(true);
  ASSERT_TRUE(g.Press(QB::BACK_TO_TITLE));
  g.Advance(kPastFade);
  EXPECT_EQ(g.CurrentScene(), Scene::TITLE);
  EXPECT_EQ(g.total().TotalQuestionSum, 0);
  g.Advance(kFade);
  EXPECT_FALSE(g.InputLocked());
  EXPECT_EQ(g.total().TotalQuestionSum, 1);
  EXPECT_EQ(g.total().TotalCorrectSum, 0);
  EXPECT_FALSE(g.IsVisible("QuizCanvas"));
  EXPECT_FALSE(g.IsVisible("commonQuizCanvasObject"));
}

TEST(Practice, BackToTitleWithoutAnyPressRecordsNothing) {
  Game g;
  g.ToPractice();
  ASSERT_TRUE(g.Press(QB::BACK_TO_TITLE));
  g.Advance(2 * kPastFade);
  EXPECT_EQ(g.total().TotalQuestionSum, 0);
  // A new run starts clean.
  ASSERT_TRUE(g.Press(TB::START_PRACTICE));
  g.Advance(2 * kPastFade);
  ASSERT_TRUE(g.Press(SB::NORMAL_PRACTICE));
  g.Advance(2 * kPastFade);
  EXPECT_EQ(g.CurrentScene(), Scene::QUIZ_FAN);
  EXPECT_TRUE(g.answered().IsCorrect);
}

TEST(Practice, RevealRecordsWrongWithoutCountingThenTheSameButtonShares) {
  Game g;
  g.ToPractice();
  g.settings().Setting_IsSEOn = true;
  const int cursorBefore = g.Effects("se_cursor");
  ASSERT_TRUE(g.Press(QB::SHOW_ANSWER));
  EXPECT_EQ(g.Effects("se_cursor"), cursorBefore + 1);
  EXPECT_EQ(g.CurrentScene(), Scene::SHOW_ANSWER);
  for (const char* panel : {"fanSumText", "fuSumText", "scoreTextObject"}) EXPECT_TRUE(g.IsVisible(panel)) << panel;
  EXPECT_EQ(g.total().TotalQuestionSum, 1);
  EXPECT_EQ(g.total().TotalCorrectSum, 0);
  EXPECT_EQ(g.run().AnswerQuizSum_Ad, 0);
  EXPECT_TRUE(g.capture.requested.empty());
  EXPECT_EQ(g.TextOf("showAnswerButtonText"), "シェア");

  ASSERT_TRUE(g.Press(QB::SHOW_ANSWER));
  EXPECT_EQ(g.Effects("se_cursor"), cursorBefore + 1);
  g.Advance(0.1);
  EXPECT_EQ(g.capture.requested.size(), 1u);
  EXPECT_EQ(g.total().TotalQuestionSum, 1);
  EXPECT_EQ(g.CurrentScene(), Scene::SHOW_ANSWER);
}

// Walks the bank until the current quiz's han total is on the wanted side of 5.
bool ToQuizWithFan(Game& g, bool limitHand) {
  for (int i = 0; i < 400; ++i) {
    const int fan = CurrentQuizManager::Instance()->currentAnswerFanInfo.fanSum;
    if ((fan >= 5) == limitHand) return true;
    if (!g.Press(QB::NEXT_QUIZ)) return false;
  }
  return false;
}

TEST(Practice, TheScoreTableOpensAndClosesOverTheAnswer) {
  Game g;
  g.ToPractice();
  ASSERT_TRUE(ToQuizWithFan(g, false));
  g.FinishRight();
  ASSERT_TRUE(g.IsVisible("scoreViewButtonsObject"));
  EXPECT_FALSE(g.IsVisible("answerButtonsObject"));
  EXPECT_EQ(g.TextOf("scoreViewButtonText"), "点数表確認");

  ASSERT_TRUE(g.Press(QB::SHOW_SCORE_VIEW));
  EXPECT_TRUE(g.Logged("SHOW SCORE VIEW"));
  EXPECT_TRUE(g.InputLocked());
  EXPECT_EQ(g.CurrentScene(), Scene::QUIZ_SCORE_VIEW);
  EXPECT_EQ(g.TextOf("scoreViewButtonText"), "点数表を閉じる");
  g.Advance(kPastFade);
  EXPECT_FALSE(g.InputLocked());
  EXPECT_TRUE(g.IsVisible("QuizScoreViewCanvas"));
  EXPECT_NE(g.TextOf("titleTextComponent").find("符 点数表"), std::string::npos);

  ASSERT_TRUE(g.Press(QB::SHOW_SCORE_VIEW));
  EXPECT_EQ(g.CurrentScene(), Scene::SHOW_ANSWER);
  EXPECT_EQ(g.TextOf("scoreViewButtonText"), "点数表確認");
  g.Advance(kPastFade);
  EXPECT_FALSE(g.IsVisible("QuizScoreViewCanvas"));

  // Next quiz straight from an open table closes it.
  ASSERT_TRUE(g.Press(QB::SHOW_SCORE_VIEW));
  g.Advance(kPastFade);
  ASSERT_TRUE(g.Press(QB::NEXT_QUIZ));
  g.Advance(kPastFade);
  EXPECT_FALSE(g.IsVisible("QuizScoreViewCanvas"));
  EXPECT_TRUE(g.IsVisible("answerButtonsObject"));
}

TEST(Practice, BackToTitleWithTheScoreTableOpenTakesTheTableAlong) {
  Game g;
  g.ToPractice();
  ASSERT_TRUE(ToQuizWithFan(g, false));
  g.FinishRight();
  ASSERT_TRUE(g.Press(QB::SHOW_SCORE_VIEW));
  g.Advance(kPastFade);
  ASSERT_EQ(g.CurrentScene(), Scene::QUIZ_SCORE_VIEW);
  ASSERT_TRUE(g.Press(QB::BACK_TO_TITLE)) << g.lastError;
  g.Advance(2 * kPastFade);
  EXPECT_EQ(g.CurrentScene(), Scene::TITLE);
  for (const char* screen : {"QuizScoreViewCanvas", "QuizCanvas", "commonQuizCanvasObject"}) {
    EXPECT_FALSE(g.Find(screen)->activeSelf()) << screen;
  }
  EXPECT_TRUE(g.IsVisible("TitleCanvas"));
  // The finished quiz was recorded once, at its finish.
  EXPECT_EQ(g.total().TotalQuestionSum, 1);
}

TEST(Practice, ALimitHandNeverShowsTheScoreTableButton) {
  Game g;
  g.ToPractice();
  ASSERT_TRUE(ToQuizWithFan(g, true)) << "the fixture bank holds a limit hand";
  g.FinishRight();
  EXPECT_EQ(g.CurrentScene(), Scene::SHOW_ANSWER);
  EXPECT_FALSE(g.IsVisible("scoreViewButtonsObject"));
  EXPECT_FALSE(g.IsVisible("QuizCanvasButton.SHOW_SCORE_VIEW"));
  ASSERT_TRUE(ToQuizWithFan(g, true));
  ASSERT_TRUE(g.Press(QB::SHOW_ANSWER));
  EXPECT_FALSE(g.IsVisible("QuizCanvasButton.SHOW_SCORE_VIEW"));
}

// Finishes `count` quizzes right and moves on after each but the last.
void FinishQuizzes(Game& g, int count) {
  for (int i = 0; i < count; ++i) {
    if (i > 0) {
      ASSERT_TRUE(g.Press(QB::NEXT_QUIZ)) << g.lastError;
    }
    g.FinishRight();
    ASSERT_EQ(g.CurrentScene(), Scene::SHOW_ANSWER);
  }
}

void CloseInterstitial(Game& g) {
  g.Step();
  ASSERT_TRUE(g.PressButton("TestAdInterstitialClose")) << g.lastError;
  g.Advance(0.2);
}

TEST(Practice, InterstitialAfterTheTenthFinishedQuizAtMostEveryThreeMinutes) {
  Game g;
  g.ToPractice();
  FinishQuizzes(g, 10);
  EXPECT_EQ(g.run().AnswerQuizSum_Ad, 10);
  EXPECT_EQ(g.adNetwork.stats().shows, 0);
  ASSERT_TRUE(g.Press(QB::NEXT_QUIZ));
  EXPECT_EQ(g.run().AnswerQuizSum_Ad, 0);
  EXPECT_EQ(g.adNetwork.stats().shows, 1);
  // The next quiz is already set up beneath the ad.
  EXPECT_EQ(g.CurrentScene(), Scene::QUIZ_FAN);
  CloseInterstitial(g);

  // Ten more within three minutes: the count runs on past 10 and an ad is preloaded each time.
  FinishQuizzes(g, 10);
  const long loadsBefore = g.adNetwork.stats().loadsRequested;
  ASSERT_TRUE(g.Press(QB::NEXT_QUIZ));
  EXPECT_EQ(g.adNetwork.stats().shows, 1);
  g.FinishRight();
  EXPECT_EQ(g.run().AnswerQuizSum_Ad, 11);
  ASSERT_TRUE(g.Press(QB::NEXT_QUIZ));
  g.FinishRight();
  EXPECT_EQ(g.run().AnswerQuizSum_Ad, 12);
  EXPECT_GE(g.adNetwork.stats().loadsRequested, loadsBefore);

  // Past the three minutes the next decision shows it and keeps the remainder.
  g.clock.Advance(180);
  ASSERT_TRUE(g.Press(QB::NEXT_QUIZ));
  EXPECT_EQ(g.adNetwork.stats().shows, 2);
  EXPECT_EQ(g.run().AnswerQuizSum_Ad, 2);
}

TEST(Practice, AQuizRecordedAtNextQuizNeitherTriggersNorCountsTowardsAnInterstitial) {
  Game g;
  g.ToPractice();
  FinishQuizzes(g, 9);
  ASSERT_TRUE(g.Press(QB::NEXT_QUIZ));
  g.Answer(false);  // the 10th quiz gets a wrong press and is skipped
  ASSERT_TRUE(g.Press(QB::NEXT_QUIZ));
  EXPECT_EQ(g.run().AnswerQuizSum_Ad, 9);
  EXPECT_EQ(g.adNetwork.stats().shows, 0);
  EXPECT_EQ(g.total().TotalQuestionSum, 10);
}

int InterstitialLoads(Game& g) {
  int n = 0;
  for (const auto& load : g.adNetwork.loads()) n += load.kind == eng::testads::AdKind::Interstitial ? 1 : 0;
  return n;
}

// Loads only go out while no ad is loaded; a network without fill keeps it so, so each preload
// the practice asks for reaches the network.
TEST(Practice, AnInterstitialIsPreloadedOnlyPastHalfTheInterval) {
  Game g;
  g.adNetwork.SetFillRate(0.0);
  g.ToPractice();
  for (int finished = 1; finished <= 8; ++finished) {
    g.FinishRight();
    ASSERT_EQ(g.run().AnswerQuizSum_Ad, finished);
    const int before = InterstitialLoads(g);
    ASSERT_TRUE(g.Press(QB::NEXT_QUIZ));
    EXPECT_EQ(InterstitialLoads(g) - before, finished > 5 ? 1 : 0) << finished << " finished";
  }
  EXPECT_EQ(g.adNetwork.stats().shows, 0);
}

TEST(Practice, TheDebugInterstitialSwitchShowsOneAtEveryNextQuiz) {
  Game g;
  g.game.debugModeManager->isDebugInterstitialAdMode = true;
  g.ToPractice(Fan::OffWithShow, Fu::OffWithShow, Sc::OffWithShow);
  g.Advance(1.0);  // the first interstitial loads
  ASSERT_TRUE(g.Press(QB::NEXT_QUIZ));
  EXPECT_EQ(g.adNetwork.stats().shows, 1);
  EXPECT_EQ(g.run().AnswerQuizSum_Ad, 0);
}

TEST(Practice, CheckModeDrawsEveryQuizThenPracticeStartsOnTheLast) {
  Game g;
  g.game.debugModeManager->AllQuestionCheckMode = true;
  g.ToTitle();
  ASSERT_TRUE(g.Press(TB::START_PRACTICE));
  g.Advance(2 * kPastFade);
  ASSERT_TRUE(g.Press(SB::NORMAL_PRACTICE));
  g.Advance(2 * kPastFade);
  EXPECT_TRUE(g.Logged("全問表示チェック中"));
  EXPECT_TRUE(g.Logged("全問表示チェックOK"));
  EXPECT_EQ(CurrentQuizManager::Instance()->currentQuizNumber, 59);
  EXPECT_EQ(g.TextOf("quizNumberText"), "No.60");
  EXPECT_EQ(g.CurrentScene(), Scene::QUIZ_FAN);
  EXPECT_EQ(g.scene().sequenceFailures(), 0);
}

TEST(Practice, WithoutAQuizBankThePlayerStaysOnTheSelectionScreen) {
  GameHarnessOptions o;
  o.resourceDir = std::filesystem::temp_directory_path() / "rsd-flow-no-bank";
  std::filesystem::create_directories(*o.resourceDir);
  Game g(o);
  g.ToTitle();
  ASSERT_TRUE(g.Press(TB::START_PRACTICE));
  g.Advance(2 * kPastFade);
  ASSERT_TRUE(g.Press(SB::NORMAL_PRACTICE));
  g.Advance(2 * kPastFade);
  EXPECT_EQ(g.CurrentScene(), Scene::SELECT_PRACTICE);
  EXPECT_TRUE(g.IsVisible("SelectPracticeCanvas"));
  EXPECT_FALSE(g.InputLocked());
  EXPECT_EQ(g.scene().sequenceFailures(), 0);
  // The way back still works.
  ASSERT_TRUE(g.Press(SB::BACK_TO_TITLE));
  g.Advance(2 * kPastFade);
  EXPECT_EQ(g.CurrentScene(), Scene::TITLE);
}

TEST(Practice, APressDuringTheBankLoadStartsOnceTheWholeBankIsIn) {
  GameHarnessOptions o;  // the shipped bank: loading spans many frames
  Game g(o);
  // Short fades, so the selection screen is reached while the bank is still being read.
  g.game.animationConfig->FadeDuration = 0.1f;
  g.Boot();
  g.Advance(0.15);
  const MahjongQuizDataManager& bank = *MahjongQuizDataManager::Instance();
  ASSERT_FALSE(bank.isDataLoaded);
  ASSERT_TRUE(g.Press(TB::START_PRACTICE)) << g.lastError;
  g.Advance(0.25);
  ASSERT_EQ(g.CurrentScene(), Scene::SELECT_PRACTICE);
  ASSERT_TRUE(g.Press(SB::NORMAL_PRACTICE)) << g.lastError;
  ASSERT_FALSE(bank.isDataLoaded) << "the bank loaded before the start could wait for it";
  // While it waits the selection screen stays up, locked.
  g.Advance(0.5);
  EXPECT_TRUE(g.InputLocked());
  EXPECT_EQ(g.CurrentScene(), Scene::SELECT_PRACTICE);
  for (int i = 0; i < 1000 && !bank.isDataLoaded; ++i) g.Step();
  ASSERT_TRUE(bank.isDataLoaded);
  g.Advance(0.3);
  g.Settle();
  EXPECT_EQ(g.CurrentScene(), Scene::QUIZ_FAN);
  EXPECT_EQ(TargetQuizListManager::Instance()->TargetQuizIndexList.size(), bank.quizDataList.size());
}

}  // namespace
}  // namespace rsd::testing
