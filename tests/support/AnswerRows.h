#pragma once
// Answer-history rows for tests: the fields a case is about, the rest at their stored defaults.
#include <cstdint>
#include <string>

#include "engine/ports/AnswerHistory.h"

namespace rsd::support {

// One row: attempt `attempt` of quiz `quiz`, its `question` answered right or not.
struct Answer : eng::AnswerEntry {
  Answer(std::int64_t attemptNumber, int quiz, eng::Question asked, bool right) {
    attempt = attemptNumber;
    quizNumber = quiz;
    question = asked;
    correct = right;
  }
  Answer& Under(const eng::HouseRules& houseRules) {
    rules = houseRules;
    return *this;
  }
  Answer& At(std::int64_t utcTicks) {
    answeredUtcTicks = utcTicks;
    return *this;
  }
};

}  // namespace rsd::support
