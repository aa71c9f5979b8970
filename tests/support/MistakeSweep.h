#pragma once
// Builds a quiz's choices as the game does and asks, for every wrong one, which mistake gives it or
// what it is: the bank-wide check and its full sweep over every rule and answer form.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "scoring/Mistakes.h"
#include "selection/CurrentQuizChoicesManager.h"

namespace rsd::support {

struct MistakeSweepTally {
  std::int64_t wrongChoices = 0;
  std::int64_t named = 0;       // a catalogued mistake gives the value
  std::int64_t described = 0;   // no mistake, but the line says what the value is
  std::vector<std::string> undescribed;  // "quiz 12 score 1234": neither (the check wants none)
  std::map<std::string, std::int64_t> byKind;
  std::array<std::int64_t, 3> wrongByQuestion{}, namedByQuestion{};  // han, fu, score  // named choices per mistake kind

  // The five kinds that name the most choices, most first, as "key count" lines.
  std::vector<std::string> TopKinds(std::size_t n) const;
};

// The 8 house-rule combinations, numbered 0..7 by their three bits.
HouseRules RulesNumber(int n);

// One quiz under one rule set and answer form: its choices drawn with `random`, each wrong one
// counted into `tally`.
void SweepQuiz(const QuizData& quiz, const HouseRules& rules, GameEnum::Setting_FuAnswerType fuForm,
               GameEnum::Setting_ScoreAnswerType scoreForm, eng::Random& random, MistakeSweepTally& tally);

}  // namespace rsd::support
