#include <gtest/gtest.h>

#include "Support.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "SelectionFixture.h"
#include "quizdata/GameConverter.h"
#include "quizdata/QuizParser.h"

namespace rsd {
namespace {

using namespace rsd::testing;
using E = GameEnum;

// Every answer the shipped bank can ask, under every combination of the first three house rules,
// then of the fu and limit rules, and the two answer forms, is in the list the choice builder
// picks for it.
TEST(ShippedBank, EveryAskableAnswerIsInItsCandidateList) {
  const std::filesystem::path dir = support::ShippedBankDir();
  if (!std::filesystem::exists(dir / "agari_app.txt") || !std::filesystem::exists(dir / "answer_app.txt")) {
    GTEST_SKIP() << "the quiz bank is not in " << dir << " yet";
  }
  const std::string hand = support::ShippedBankText("agari_app.txt");
  const std::string answer = support::ShippedBankText("answer_app.txt");
  const auto handLines = SplitLines(hand);
  const auto answerLines = SplitLines(answer);
  std::vector<QuizData> bank;
  for (std::size_t i = 0; i < handLines.size() && !handLines[i].empty(); ++i) {
    ASSERT_LT(i, answerLines.size());
    QuizLineResult r = ParseQuizLines(handLines[i], answerLines[i], static_cast<int>(i));
    ASSERT_TRUE(r.ok) << r.error.ToString();
    bank.push_back(std::move(r.quiz));
  }
  ASSERT_EQ(static_cast<int>(bank.size()), GameConfig().AllQuizSum);

  const QuizChoicesManager lists;
  auto has = [](const auto& list, const auto& value) { return std::find(list.begin(), list.end(), value) != list.end(); };
  int asked = 0;
  std::vector<HouseRules> combinations(support::EveryHouseRules().begin(), support::EveryHouseRules().end());
  for (const HouseRules& rules : support::EveryLimitRuleCombination()) combinations.push_back(rules);
  for (const HouseRules& rules : combinations) {
    SelectionSettings settings;
    settings.houseRules = rules;
    CurrentQuizManager current;
    for (const QuizData& quiz : bank) {
      if (!TargetQuizListManager::CheckScopeSetting(quiz, settings)) continue;  // never asked
      current.SetCurrentQuiz(bank, quiz.quizNum, settings);
      const auto& fan = current.currentAnswerFanInfo;
      const auto& fu = current.currentAnswerFuInfo;
      const std::string where = "quiz " + std::to_string(quiz.quizNum) + " under " + support::Describe(rules);
      if (fan.fanSum > 100) {
        ASSERT_TRUE(has(lists.yakumanChoicesList, std::string(GameConverter::ConvertYakuNumToString(fan.yakuList[0][0])))) << where;
      } else {
        ASSERT_TRUE(has(lists.fanChoicesList, fan.fanSum)) << where;
      }
      if (fan.fanSum > 4) {
        ASSERT_TRUE(has(lists.manganInfoChoicesList, fu.manganInfo)) << where;
      } else {
        ASSERT_TRUE(has(lists.fuChoicesList, fu.floorFu)) << where << " floor " << fu.floorFu;
        ASSERT_TRUE(has(lists.fuChoicesList_Before, fu.beforeFu)) << where << " before " << fu.beforeFu;
      }
      for (int form = 0; form < 3; ++form) {
        const ScoreChoiceList chosen = ChooseScoreList(lists, current.currentAnswerScoreInfo, quiz.jikaze,
                                                       static_cast<E::Setting_ScoreAnswerType>(form),
                                                       settings.houseRules.kiriageMangan);
        ASSERT_TRUE(has(*chosen.list, chosen.answer)) << where << " form " << form << " answer " << chosen.answer;
        if (chosen.splitChildList != nullptr) {
          const auto p = std::find(chosen.list->begin(), chosen.list->end(), chosen.answer) - chosen.list->begin();
          ASSERT_EQ((*chosen.splitChildList)[static_cast<std::size_t>(p)], current.currentAnswerScoreInfo.callScores[0]) << where;
        }
        ++asked;
      }
    }
  }
  EXPECT_GT(asked, 0);
}

TEST(CandidateLists, AscendingParallelAndLongEnough) {
  const QuizChoicesManager lists;
  const std::vector<const std::vector<int>*> numeric = {
      &lists.fanChoicesList, &lists.fuChoicesList, &lists.fuChoicesList_Before, &lists.scoreChoicesList_Actual,
      &lists.scoreChoicesList_View, &lists.scoreChoicesList_All, &lists.scoreChoicesList_Split_Parent,
      &lists.scoreChoicesList_Split_Child, &lists.scoreChoicesList_Actual_KiriageMangan_Parent,
      &lists.scoreChoicesList_Actual_KiriageMangan_Child, &lists.scoreChoicesList_View_KiriageMangan_Child,
      &lists.scoreChoicesList_View_KiriageMangan_Parent, &lists.scoreChoicesList_All_KiriageMangan,
      &lists.scoreChoicesList_Split_Parent_KiriageMangan, &lists.scoreChoicesList_Split_Child_KiriageMangan,
      &lists.scoreChoicesList_MultipleYakuman_Child, &lists.scoreChoicesList_MultipleYakuman_Parent,
      &lists.scoreChoicesList_MultipleYakuman_All, &lists.scoreChoicesList_MultipleYakuman_Split_Parent,
      &lists.scoreChoicesList_MultipleYakuman_Split_Child};
  for (const auto* list : numeric) {
    EXPECT_GE(list->size(), 4u);
    EXPECT_TRUE(std::is_sorted(list->begin(), list->end()));
  }
  // Split dealer lists identify a pair by their value, so they hold each value once.
  for (const auto* list : {&lists.scoreChoicesList_Split_Parent, &lists.scoreChoicesList_Split_Parent_KiriageMangan}) {
    EXPECT_EQ(std::adjacent_find(list->begin(), list->end()), list->end());
  }
  EXPECT_EQ(lists.scoreChoicesList_Split_Parent.size(), lists.scoreChoicesList_Split_Child.size());
  EXPECT_EQ(lists.scoreChoicesList_Split_Parent_KiriageMangan.size(), lists.scoreChoicesList_Split_Child_KiriageMangan.size());
  EXPECT_EQ(lists.scoreChoicesList_MultipleYakuman_Split_Parent.size(),
            lists.scoreChoicesList_MultipleYakuman_Split_Child.size());
  // The yakuman lists are the multiples of one yakuman's payments.
  for (std::size_t k = 0; k < lists.scoreChoicesList_MultipleYakuman_Child.size(); ++k) {
    const int n = static_cast<int>(k) + 1;
    EXPECT_EQ(lists.scoreChoicesList_MultipleYakuman_Child[k], 32000 * n);
    EXPECT_EQ(lists.scoreChoicesList_MultipleYakuman_Parent[k], 48000 * n);
    EXPECT_EQ(lists.scoreChoicesList_MultipleYakuman_All[k], 16000 * n);
    EXPECT_EQ(lists.scoreChoicesList_MultipleYakuman_Split_Parent[k], 16000 * n);
    EXPECT_EQ(lists.scoreChoicesList_MultipleYakuman_Split_Child[k], 8000 * n);
  }
  // Each pair is a real payment: the non-dealer pays half the dealer's share, rounded up.
  for (std::size_t k = 0; k < lists.scoreChoicesList_Split_Parent.size(); ++k) {
    const int d = lists.scoreChoicesList_Split_Parent[k];
    const int c = lists.scoreChoicesList_Split_Child[k];
    EXPECT_TRUE(c * 2 == d || c * 2 == d + 100) << c << "-" << d;
  }
  std::set<std::string> names(lists.yakumanChoicesList.begin(), lists.yakumanChoicesList.end());
  EXPECT_EQ(names.size(), lists.yakumanChoicesList.size());
  for (int n = 37; n <= 51; ++n) EXPECT_TRUE(names.contains(std::string(GameConverter::ConvertYakuNumToString(n)))) << n;
  EXPECT_TRUE(std::is_sorted(lists.manganInfoChoicesList.begin(), lists.manganInfoChoicesList.end()));
}

}  // namespace
}  // namespace rsd
