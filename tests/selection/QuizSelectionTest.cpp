/*
 * Tests which quizzes are eligible and which one comes next. The target manager builds the pool
 * from scope, rules, count and answer record, the current quiz manager picks from it by order or
 * debug mode, and setting the quiz derives its answers. The tests write the bank and settings
 * straight into the shared services, so each pool or pick reflects the values at the time of the
 * call.
 */
#include <gtest/gtest.h>

#include <set>

#include "SelectionFixture.h"

namespace rsd {
namespace {

using namespace rsd::testing;
using E = GameEnum;

// One called meld makes a hand open, so a quiz whose only yaku is all simples has a yaku only
// while the open form is allowed.
const std::vector<TileList> kOpenChow = {{"3sC", "4s", "5s"}};

struct QuizSelection : ::testing::Test {
  SelectionScene s;
  // Rebuilds the pool under the present settings and returns a copy, so a test can change a
  // setting and compare again.
  std::vector<int> Pool() {
    s.target->SetTargetQuizList();
    return s.target->TargetQuizIndexList;
  }
};

TEST_F(QuizSelection, ScopeRules) {
  auto& q = s.data->quizDataList;
  q.push_back(MakeQuiz(0, 1, 30, false, false, {{8, 1}}, kOpenChow));  // open tanyao only
  q.push_back(MakeQuiz(1, 3, 70));                                     // mangan by fu
  q.push_back(MakeQuiz(2, 2, 50));
  q.push_back(MakeQuiz(3, 5, 40, true));
  q.push_back(MakeQuiz(4, 4, 30));  // mangan only with the round-up rule
  struct Case {
    E::Setting_QuizScope scope;
    bool kuitan;
    bool kiriage;
    std::vector<int> pool;
  };
  // The scopes look at the payment as well as the numbers. OVER_50FU_ONLY accepts quiz 2 at
  // exactly 50 fu but not quiz 1, whose 3 han 70 fu has a base of 70 × 2^5 = 2240, above the
  // mangan limit of 2000.
  const Case cases[] = {
      {E::Setting_QuizScope::ALL, true, false, {0, 1, 2, 3, 4}},
      {E::Setting_QuizScope::ALL, false, false, {1, 2, 3, 4}},
      {E::Setting_QuizScope::UNDER_4FAN_ONLY, false, false, {1, 2, 4}},
      {E::Setting_QuizScope::UNDER_4FAN_ONLY, true, false, {0, 1, 2, 4}},
      {E::Setting_QuizScope::OVER_5FAN_ONLY, true, false, {3}},
      {E::Setting_QuizScope::OVER_50FU_ONLY, true, false, {2}},
      {E::Setting_QuizScope::PARENT_ONLY, true, false, {3}},
      {E::Setting_QuizScope::CHILD_ONLY, false, false, {1, 2, 4}},
  };
  for (const Case& c : cases) {
    s.settings->setting_QuizScope = c.scope;
    s.settings->Setting_IsKuitanOn = c.kuitan;
    s.settings->Setting_IsKiriageManganOn = c.kiriage;
    EXPECT_EQ(Pool(), c.pool) << ToString(c.scope) << " kuitan " << c.kuitan;
  }
  // A scope value no rule knows matches nothing, so the pool falls back to every quiz that has a
  // yaku: with open all-simples off, quiz 0 has none and is never in it.
  s.settings->setting_QuizScope = static_cast<E::Setting_QuizScope>(9);
  EXPECT_EQ(Pool(), (std::vector<int>{1, 2, 3, 4}));
  s.settings->Setting_IsKuitanOn = true;
  EXPECT_EQ(Pool(), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(QuizSelection, QuizCountTenRestrictsThePoolToTheFirstTenEligible) {
  // Every third quiz has 6 han and falls outside the scope, so the first ten eligible ones end at
  // 14, not at 9.
  for (int i = 0; i < 30; ++i) s.data->quizDataList.push_back(MakeQuiz(i, i % 3 == 0 ? 6 : 2, 40));
  s.settings->setting_QuizSum = E::Setting_QuizSum::Q_10;
  s.settings->setting_QuizScope = E::Setting_QuizScope::UNDER_4FAN_ONLY;
  const std::vector<int> expected = {1, 2, 4, 5, 7, 8, 10, 11, 13, 14};
  EXPECT_EQ(Pool(), expected);
  std::set<int> picked;
  // With ten candidates, 300 draws make it practically certain that each appears, so the sets must
  // match both ways: nothing outside the pool and nothing left out.
  for (int k = 0; k < 300; ++k) {
    s.current->SetNextQuizNumber();
    picked.insert(s.current->currentQuizNumber);
  }
  EXPECT_EQ(picked, std::set<int>(expected.begin(), expected.end()));
}

TEST_F(QuizSelection, NotAnsweredOrderAndItsFallbackPools) {
  for (int i = 0; i < 6; ++i) s.data->quizDataList.push_back(MakeQuiz(i, 2, 40));
  s.settings->setting_QuizOrder = E::Setting_QuizOrder::NOT_ANSWER;
  s.total->CorrectQuizNumberList = {4, 1};  // unsorted on purpose: a stored list need not be sorted
  EXPECT_EQ(Pool(), (std::vector<int>{0, 2, 3, 5}));
  // The answered quizzes are kept apart in bank order, not in the order of the stored record.
  EXPECT_EQ(s.target->SecondTargetQuizIndexList, (std::vector<int>{1, 4}));
  // Every in-scope quiz answered: the answered ones, first N of them.
  s.total->CorrectQuizNumberList = {0, 1, 2, 3, 4, 5};
  s.settings->setting_QuizSum = E::Setting_QuizSum::Q_10;
  EXPECT_EQ(Pool(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  // Nothing in scope at all: every quiz, without the limit.
  s.settings->setting_QuizScope = E::Setting_QuizScope::OVER_5FAN_ONLY;
  EXPECT_EQ(Pool().size(), 6u);
}

TEST_F(QuizSelection, AscendingFollowsTheLastAnsweredQuiz) {
  for (int i = 0; i < 100; ++i) {
    const bool eligible = i == 12 || i == 41 || i == 97;
    s.data->quizDataList.push_back(MakeQuiz(i, eligible ? 2 : 7, 40));
  }
  s.settings->setting_QuizOrder = E::Setting_QuizOrder::ASCENDING;
  s.settings->setting_QuizScope = E::Setting_QuizScope::UNDER_4FAN_ONLY;
  struct Case {
    int last;
    int next;
  };
  // Quiz 97 is the last eligible one, so the pick wraps to 12. After 50, which is not in the pool,
  // it also starts at 12 and does not move on to 97.
  for (const Case c : {Case{41, 97}, Case{97, 12}, Case{-1, 12}, Case{50, 12}, Case{12, 41}}) {
    s.run->LastAnswerQuizIndex = c.last;
    s.current->SetNextQuizNumber();
    EXPECT_EQ(s.current->currentQuizNumber, c.next) << "after " << c.last;
  }
  // 41 no longer eligible: the pick starts over.
  s.data->quizDataList[41] = MakeQuiz(41, 7, 40);
  s.run->LastAnswerQuizIndex = 41;
  s.current->SetNextQuizNumber();
  EXPECT_EQ(s.current->currentQuizNumber, 12);
}

TEST_F(QuizSelection, DebugModes) {
  // The fixed mode picks quiz 1224, so the bank has to be longer than that.
  for (int i = 0; i < 1300; ++i) s.data->quizDataList.push_back(MakeQuiz(i, 2, 40));
  s.current->debugFixedMode = true;
  s.settings->setting_QuizScope = E::Setting_QuizScope::OVER_5FAN_ONLY;
  for (int k = 0; k < 3; ++k) {
    s.current->SetNextQuizNumber();
    EXPECT_EQ(s.current->currentQuizNumber, 1224);
  }
  s.current->debugFixedMode = false;
  s.debug->KuitanCheck = true;
  // The review list is served in its stored order, unsorted, and starts again after the last
  // entry.
  s.kuipin->kuitanList = {5, 9, 2};
  std::vector<int> served;
  for (int k = 0; k < 5; ++k) {
    s.current->SetNextQuizNumber();
    served.push_back(s.current->currentQuizNumber);
  }
  EXPECT_EQ(served, (std::vector<int>{5, 9, 2, 5, 9}));
  s.debug->KuitanCheck = false;
  // The other review mode reads its own list, which is empty here; the filled kuitanList does not
  // stand in for it.
  s.debug->PinDumoCheck = true;
  EXPECT_THROW(s.current->SetNextQuizNumber(), std::out_of_range);  // empty review list
}

TEST_F(QuizSelection, CurrentQuizDerivesItsAnswers) {
  QuizData pinfu = MakeQuiz(0, 2, 20, false, true, {{0, 1}, {7, 1}});
  pinfu.orgTokushuAgari = E::TokushuAgari::TSUMOPINFU;
  s.data->quizDataList.push_back(pinfu);
  // With the rule off the hand loses a han and its fu rises from 20 to 22, rounded to 30. The base
  // is 30 × 2^3 = 240, so non-dealers pay 300 and the dealer, owing 480, pays 500.
  s.settings->Setting_IsTsumoPinfuOn = false;
  s.current->SetCurrentQuiz(0);
  // The current quiz points into the bank and is not a copy, so resizing or replacing the list
  // invalidates it until a quiz is set again.
  EXPECT_EQ(s.current->currentQuiz, &s.data->quizDataList[0]);
  EXPECT_EQ(s.current->currentAnswerFanInfo.fanSum, 1);
  EXPECT_EQ(s.current->currentAnswerFuInfo.floorFu, 30);
  EXPECT_EQ(s.current->currentAnswerScoreInfo.callScores, (std::vector<int>{300, 500}));
  EXPECT_THROW(s.current->SetCurrentQuiz(1), std::out_of_range);
  EXPECT_THROW(s.current->SetCurrentQuiz(-1), std::out_of_range);
  EXPECT_TRUE(s.h.Logged("CurrentQuizManager - SetCurrentQuiz"));
}

TEST_F(QuizSelection, NothingLoadedFailsThePick) {
  EXPECT_THROW(s.current->SetNextQuizNumber(), std::out_of_range);
  // A failed pick must leave the state as it was before any quiz: none current, and the number
  // still -1.
  EXPECT_FALSE(s.current->HasCurrentQuiz());
  EXPECT_EQ(s.current->currentQuizNumber, -1);
}

}  // namespace
}  // namespace rsd
