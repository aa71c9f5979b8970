// Practice and time attack never stall on a hand that cannot be asked: a stored scope outside its
// enumeration with open all-simples off once fell back to every quiz, and 1,872 of the hands left
// without a yaku then stopped the next quiz with no question open.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "FlowTestSupport.h"
#include "persistence/DebugModeManager.h"
#include "platform/headless/HeadlessPorts.h"
#include "quizdata/MahjongQuizDataManager.h"

namespace rsd::testing {
namespace {

bool LoggedStartingWith(const Game& g, std::string_view prefix) {
  return std::any_of(g.logLines.begin(), g.logLines.end(),
                     [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

GameHarnessOptions ShippedBankWithStoredSettings(std::int32_t scope, std::int32_t kuitan) {
  GameHarnessOptions o;  // the shipped bank
  auto store = std::make_shared<eng::headless::MemoryStore>();
  store->SetInt("Setting_QuizScope_PrefsKey", scope);
  store->SetInt("Setting_IsKuitanOn_PrefsKey", kuitan);
  o.store = store;
  return o;
}

TEST(UnaskableQuiz, KuitanOffWithAnUnknownStoredScopeAsksEveryQuestionOfTwoHundredQuizzes) {
  Game g(ShippedBankWithStoredSettings(6, 0));
  g.ToPractice();
  EXPECT_TRUE(g.Logged("PrefsStore - Setting_QuizScope_PrefsKey: 6 is not a value of the setting; using the default"));
  ASSERT_EQ(g.settings().setting_QuizScope, GameEnum::Setting_QuizScope::ALL);
  ASSERT_FALSE(g.settings().Setting_IsKuitanOn);
  const CurrentQuizManager& current = *CurrentQuizManager::Instance();
  for (int n = 0; n < 200; ++n) {
    SCOPED_TRACE("quiz " + std::to_string(n) + ", No." + std::to_string(current.currentQuizNumber + 1));
    ASSERT_GT(current.currentAnswerFanInfo.fanSum, 0);
    ASSERT_EQ(g.CurrentScene(), Scene::QUIZ_FAN);
    g.Answer(true);
    ASSERT_EQ(g.CurrentScene(), Scene::QUIZ_FU);
    g.Answer(true);
    ASSERT_EQ(g.CurrentScene(), Scene::QUIZ_SCORE);
    g.Answer(true);
    ASSERT_EQ(g.CurrentScene(), Scene::SHOW_ANSWER);
    const long shows = g.adNetwork.stats().shows;
    ASSERT_TRUE(g.Press(QB::NEXT_QUIZ)) << g.lastError;
    if (g.adNetwork.stats().shows > shows) {  // the interstitial after every tenth quiz
      g.Step();
      ASSERT_TRUE(g.PressButton("TestAdInterstitialClose")) << g.lastError;
      g.Advance(0.2);
    }
    g.Settle();
  }
  EXPECT_EQ(g.total().TotalQuestionSum, 200);
  EXPECT_EQ(g.total().TotalCorrectSum, 200);
  EXPECT_FALSE(LoggedStartingWith(g, "選択肢を作れない問題を飛ばします"));
  EXPECT_EQ(g.scene().sequenceFailures(), 0);
}

// Every scope out of reach: the same rule also holds for the pool with no scope left at all.
TEST(UnaskableQuiz, ThePoolWithNothingInScopeHoldsOnlyHandsWithAYaku) {
  Game g(ShippedBankWithStoredSettings(0, 0));
  g.ToPractice();
  g.settings().setting_QuizScope = static_cast<GameEnum::Setting_QuizScope>(6);
  TargetQuizListManager& target = *TargetQuizListManager::Instance();
  target.SetTargetQuizList();
  const auto& quizzes = MahjongQuizDataManager::Instance()->quizDataList;
  ASSERT_FALSE(target.TargetQuizIndexList.empty());
  SelectionSettings settings = SelectionSettings::Current();
  std::size_t withYaku = 0;
  for (const QuizData& q : quizzes) withYaku += TargetQuizListManager::HasYakuUnder(q, settings) ? 1 : 0;
  EXPECT_LT(withYaku, quizzes.size());
  EXPECT_EQ(target.TargetQuizIndexList.size(), withYaku);
  for (int n : target.TargetQuizIndexList) {
    ASSERT_TRUE(TargetQuizListManager::HasYakuUnder(quizzes[static_cast<std::size_t>(n)], settings)) << n;
  }
}

TEST(UnaskableQuiz, CheckModeSkipsHandsWithoutAYaku) {
  Game g(ShippedBankWithStoredSettings(0, 0));
  g.game.debugModeManager->AllQuestionCheckMode = true;
  g.ToPractice();
  EXPECT_TRUE(g.Logged("全問表示チェックOK"));
  EXPECT_FALSE(LoggedStartingWith(g, "全問表示チェック No."));
  EXPECT_GT(CurrentQuizManager::Instance()->currentAnswerFanInfo.fanSum, 0);
  EXPECT_EQ(g.CurrentScene(), Scene::QUIZ_FAN);
  EXPECT_EQ(g.scene().sequenceFailures(), 0);
}

}  // namespace
}  // namespace rsd::testing
