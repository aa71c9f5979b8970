// The answer history the flows keep: rows reach the history only with the record's save, a time
// attack's rows say so, and a quiz left with a question open is kept as the miss the record counts.
#include <gtest/gtest.h>

#include "FlowTestSupport.h"

namespace rsd::testing {
namespace {

const std::vector<eng::AnswerEntry>& Durable(Game& g) {
  return dynamic_cast<eng::headless::MemoryStore&>(g.store()).history().durable();
}

TEST(AnswerHistoryFlow, APressWaitsForTheRecordAndCommitsWithIt) {
  Game g;
  g.ToPractice();
  g.Answer(false);
  EXPECT_TRUE(g.history().Entries().empty()) << "a row ahead of its quiz's record could outlive it";
  g.FinishRight();
  ASSERT_EQ(g.total().TotalQuestionSum, 1);
  const auto& rows = Durable(g);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_FALSE(rows[0].correct);
  EXPECT_NE(rows[0].chosen, rows[0].answer);
  EXPECT_TRUE(rows[1].correct);
  EXPECT_TRUE(rows[2].correct);
  for (const auto& r : rows) {
    EXPECT_EQ(r.attempt, 1);
    EXPECT_EQ(r.quizNumber, CurrentQuizManager::Instance()->currentQuizNumber);
    EXPECT_FALSE(r.timeAttack);
  }
  EXPECT_LT(rows[0].answeredUtcTicks, rows[2].answeredUtcTicks) << "each row keeps the time of its own press";
}

TEST(AnswerHistoryFlow, LeavingWithAQuestionOpenKeepsThatQuestionAsMissed) {
  Game g;
  g.ToPractice();
  g.Answer(true);  // the han question; the fu question is open
  ASSERT_TRUE(g.Press(QB::BACK_TO_TITLE)) << g.lastError;
  g.Advance(2 * kPastFade);
  ASSERT_EQ(g.total().TotalQuestionSum, 1);
  ASSERT_EQ(g.total().TotalCorrectSum, 0);
  const auto& rows = Durable(g);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(rows[0].correct);
  EXPECT_EQ(rows[1].question, eng::Question::Fu);
  EXPECT_FALSE(rows[1].correct);
  EXPECT_EQ(rows[1].chosen, "");
  EXPECT_FALSE(rows[1].answer.empty());
}

TEST(AnswerHistoryFlow, TimeAttackAnswersAreKeptAsTimeAttackOnes) {
  Game g;
  g.ToTimeAttackRule(GameEnum::TimeAttackRule::_5Q);
  g.StartTimeAttack();
  g.Answer(false);
  for (int q = 0; q < 5; ++q) {
    g.FinishRight();
    if (g.CurrentScene() == Scene::SHOW_ANSWER_TIME_ATTACK) {
      ASSERT_TRUE(g.Press(TQ::NEXT_QUIZ)) << g.lastError;
    }
    g.Settle();
  }
  ASSERT_EQ(g.total().TotalQuestionSum, 5);
  const auto& rows = Durable(g);
  ASSERT_EQ(rows.size(), 15u);
  int wrong = 0;
  for (const auto& r : rows) {
    EXPECT_TRUE(r.timeAttack);
    wrong += r.correct ? 0 : 1;
  }
  EXPECT_EQ(wrong, 1);
  EXPECT_EQ(rows.back().attempt, 5);
}

}  // namespace
}  // namespace rsd::testing
