#pragma once
// After the due review: a short drill of bank hands that test the learner's weakest concept.
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/ports/AnswerHistory.h"
#include "engine/ports/HouseRules.h"
#include "engine/ports/Random.h"
#include "quizdata/GameEnum.h"
#include "quizdata/Questions.h"
#include "quizdata/QuizData.h"
#include "records/WeakPoints.h"

namespace rsd {

// The settings a drill's hands are asked under: which questions, and the house rules.
struct DrillRules {
  AskedQuestions asked = AskedQuestions::All();
  eng::HouseRules houseRules;
  GameEnum::Setting_FuAnswerType fuAnswerType = GameEnum::Setting_FuAnswerType::FLOOR_FU;
  friend bool operator==(const DrillRules&, const DrillRules&) = default;
};

inline constexpr int kWeakPointDrillSize = 10;
// The latest recorded quizzes a drill leaves out: the player has just answered them.
inline constexpr int kRecentAttempts = 30;

// The weakest concept with enough answers whose question is asked under `rules`; none when no
// such concept has enough answers.
std::optional<WeakPoint> WeakestAskedConcept(const std::vector<WeakPoint>& points, const DrillRules& rules);

// The quiz numbers of the latest `attempts` recorded quizzes.
std::unordered_set<int> RecentQuizzes(const std::vector<eng::AnswerEntry>& history, int attempts = kRecentAttempts);

// Up to `count` bank hands whose question for `conceptKey` tests it under `rules`, none of them in
// `recent`, in an order drawn from `random`.
std::vector<int> WeakPointDrill(const std::vector<QuizData>& bank, const std::string& conceptKey,
                                const DrillRules& rules, const std::unordered_set<int>& recent, eng::Random& random,
                                int count = kWeakPointDrillSize);

}  // namespace rsd
