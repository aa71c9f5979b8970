#pragma once
// Which question of a quiz is open and which comes next: the three questions in their asked order,
// the quiz modes that ask them, the quiz screen's state for each, and the questions the three
// practice switches ask.
#include <array>
#include <cstddef>
#include <optional>

#include "engine/ports/Question.h"
#include "quizdata/GameEnum.h"

namespace rsd {

using Question = eng::Question;

inline constexpr std::array<Question, 3> kQuestions{Question::Fan, Question::Fu, Question::Score};

constexpr std::size_t IndexOf(Question q) { return static_cast<std::size_t>(q); }

// Review asks through the practice screen, so it shares practice's states.
enum class QuizMode { Practice, TimeAttack, Review };

constexpr GameEnum::GameScene SceneOf(Question q, QuizMode mode) {
  using S = GameEnum::GameScene;
  const bool timeAttack = mode == QuizMode::TimeAttack;
  switch (q) {
    case Question::Fan:
      return timeAttack ? S::QUIZ_FAN_TIME_ATTACK : S::QUIZ_FAN;
    case Question::Fu:
      return timeAttack ? S::QUIZ_FU_TIME_ATTACK : S::QUIZ_FU;
    case Question::Score:
      break;
  }
  return timeAttack ? S::QUIZ_SCORE_TIME_ATTACK : S::QUIZ_SCORE;
}

// The question a quiz screen's state waits for; none for every other state.
constexpr std::optional<Question> QuestionOfScene(GameEnum::GameScene s) {
  using S = GameEnum::GameScene;
  switch (s) {
    case S::QUIZ_FAN:
    case S::QUIZ_FAN_TIME_ATTACK:
      return Question::Fan;
    case S::QUIZ_FU:
    case S::QUIZ_FU_TIME_ATTACK:
      return Question::Fu;
    case S::QUIZ_SCORE:
    case S::QUIZ_SCORE_TIME_ATTACK:
      return Question::Score;
    default:
      return std::nullopt;
  }
}

constexpr bool IsTimeAttackQuestion(GameEnum::GameScene s) {
  using S = GameEnum::GameScene;
  return s == S::QUIZ_FAN_TIME_ATTACK || s == S::QUIZ_FU_TIME_ATTACK || s == S::QUIZ_SCORE_TIME_ATTACK;
}

// "問 2/3": the open question's place among the asked ones.
struct QuestionStep {
  int number = 1;
  int total = 1;
  friend constexpr bool operator==(const QuestionStep&, const QuestionStep&) = default;
};

// The questions a quiz asks, in their fixed order; built once from the three switches.
class AskedQuestions {
 public:
  constexpr AskedQuestions(bool fan, bool fu, bool score) : asked_{fan, fu, score} {}
  static constexpr AskedQuestions All() { return {true, true, true}; }

  constexpr bool Asks(Question q) const { return asked_[IndexOf(q)]; }
  constexpr bool Any() const { return asked_[0] || asked_[1] || asked_[2]; }

  // The question a quiz opens with; none when every switch is off (the answer is shown at once).
  constexpr std::optional<Question> First() const { return FirstFrom(0); }
  // The asked question after `q`; none when `q` is the last.
  constexpr std::optional<Question> After(Question q) const { return FirstFrom(IndexOf(q) + 1); }
  constexpr bool IsLast(Question q) const { return !After(q).has_value(); }

  // A question opened although its switch is off still gets a counter that makes sense.
  constexpr QuestionStep StepOf(Question q) const {
    QuestionStep step{1, Asks(q) ? 0 : 1};
    for (const Question other : kQuestions) {
      if (!Asks(other)) continue;
      ++step.total;
      if (IndexOf(other) < IndexOf(q)) ++step.number;
    }
    return step;
  }

  friend constexpr bool operator==(const AskedQuestions&, const AskedQuestions&) = default;

 private:
  constexpr std::optional<Question> FirstFrom(std::size_t index) const {
    for (std::size_t i = index; i < asked_.size(); ++i) {
      if (asked_[i]) return kQuestions[i];
    }
    return std::nullopt;
  }
  std::array<bool, 3> asked_;
};

}  // namespace rsd
