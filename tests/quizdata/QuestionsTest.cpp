#include "quizdata/Questions.h"

#include <gtest/gtest.h>

#include <optional>

namespace rsd {
namespace {

using Q = Question;
constexpr std::optional<Q> kNone = std::nullopt;

// Every combination of the three switches: the opening question, what follows each question, and
// the counter each question shows (an unasked question opened anyway counts itself).
TEST(AskedQuestions, OrderAndCounterForEverySwitchCombination) {
  struct Case {
    bool fan, fu, score;
    std::optional<Q> first;
    std::optional<Q> afterFan, afterFu, afterScore;
    QuestionStep fanStep, fuStep, scoreStep;
  };
  const Case cases[] = {
      {true, true, true, Q::Fan, Q::Fu, Q::Score, kNone, {1, 3}, {2, 3}, {3, 3}},
      {true, true, false, Q::Fan, Q::Fu, kNone, kNone, {1, 2}, {2, 2}, {3, 3}},
      {true, false, true, Q::Fan, Q::Score, Q::Score, kNone, {1, 2}, {2, 3}, {2, 2}},
      {true, false, false, Q::Fan, kNone, kNone, kNone, {1, 1}, {2, 2}, {2, 2}},
      {false, true, true, Q::Fu, Q::Fu, Q::Score, kNone, {1, 3}, {1, 2}, {2, 2}},
      {false, true, false, Q::Fu, Q::Fu, kNone, kNone, {1, 2}, {1, 1}, {2, 2}},
      {false, false, true, Q::Score, Q::Score, Q::Score, kNone, {1, 2}, {1, 2}, {1, 1}},
      {false, false, false, kNone, kNone, kNone, kNone, {1, 1}, {1, 1}, {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "fan " << c.fan << " fu " << c.fu << " score " << c.score);
    const AskedQuestions asked(c.fan, c.fu, c.score);
    EXPECT_EQ(asked.Asks(Q::Fan), c.fan);
    EXPECT_EQ(asked.Asks(Q::Fu), c.fu);
    EXPECT_EQ(asked.Asks(Q::Score), c.score);
    EXPECT_EQ(asked.Any(), c.fan || c.fu || c.score);
    EXPECT_EQ(asked.First(), c.first);
    EXPECT_EQ(asked.After(Q::Fan), c.afterFan);
    EXPECT_EQ(asked.After(Q::Fu), c.afterFu);
    EXPECT_EQ(asked.After(Q::Score), c.afterScore);
    EXPECT_EQ(asked.IsLast(Q::Fan), !c.afterFan.has_value());
    EXPECT_EQ(asked.IsLast(Q::Fu), !c.afterFu.has_value());
    EXPECT_TRUE(asked.IsLast(Q::Score));
    EXPECT_EQ(asked.StepOf(Q::Fan), c.fanStep);
    EXPECT_EQ(asked.StepOf(Q::Fu), c.fuStep);
    EXPECT_EQ(asked.StepOf(Q::Score), c.scoreStep);
  }
  EXPECT_EQ(AskedQuestions::All(), AskedQuestions(true, true, true));
}

// The answer history stores these numbers.
TEST(Question, StoredNumbersKeepTheirMeaning) {
  EXPECT_EQ(static_cast<int>(Q::Fan), 0);
  EXPECT_EQ(static_cast<int>(Q::Fu), 1);
  EXPECT_EQ(static_cast<int>(Q::Score), 2);
}

TEST(QuestionScenes, EachModesSceneMapsBackToItsQuestion) {
  using S = GameEnum::GameScene;
  for (const Q q : kQuestions) {
    for (const QuizMode mode : {QuizMode::Practice, QuizMode::TimeAttack, QuizMode::Review}) {
      const S scene = SceneOf(q, mode);
      EXPECT_EQ(QuestionOfScene(scene), q) << ToString(scene);
      EXPECT_EQ(IsTimeAttackQuestion(scene), mode == QuizMode::TimeAttack) << ToString(scene);
    }
  }
  // Review asks on the practice screen.
  EXPECT_EQ(SceneOf(Q::Fu, QuizMode::Review), S::QUIZ_FU);
  EXPECT_EQ(SceneOf(Q::Score, QuizMode::TimeAttack), S::QUIZ_SCORE_TIME_ATTACK);

  // Only the six quiz states have an open question: the shown answer, the score table over it and
  // the countdown have none.
  int withQuestion = 0;
  for (int n = 0; n <= static_cast<int>(S::REVIEW_DONE); ++n) {
    const S scene = static_cast<S>(n);
    if (QuestionOfScene(scene)) ++withQuestion;
    if (IsTimeAttackQuestion(scene)) {
      EXPECT_TRUE(QuestionOfScene(scene).has_value()) << ToString(scene);
    }
  }
  EXPECT_EQ(withQuestion, 6);
  for (const S s : {S::SHOW_ANSWER, S::SHOW_ANSWER_TIME_ATTACK, S::QUIZ_SCORE_VIEW, S::TIME_ATTACK_COUNTDOWN,
                    S::REVIEW_DONE}) {
    EXPECT_EQ(QuestionOfScene(s), kNone) << ToString(s);
    EXPECT_FALSE(IsTimeAttackQuestion(s)) << ToString(s);
  }
}

}  // namespace
}  // namespace rsd
