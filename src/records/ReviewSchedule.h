#pragma once
// The spaced review of missed hands: a hand missed at its first press comes back after 1 day, and
// after 3, 7, 14 and 30 more days as long as it is answered right each time it is due; a miss puts
// it back to the first step. A right answer before its due time leaves the schedule as it was.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/ports/AnswerHistory.h"

namespace rsd {

struct ReviewItem {
  static constexpr std::array<int, 5> kIntervalDays{1, 3, 7, 14, 30};

  int quizNumber = 0;
  int step = 0;  // index into kIntervalDays of the wait that led to dueUtcTicks
  std::int64_t dueUtcTicks = 0;

  friend bool operator==(const ReviewItem&, const ReviewItem&) = default;
};

// Every hand still in review (a hand answered right when due after its 30-day wait has left it),
// earliest due first, quiz number breaking ties. An attempt (the rows sharing one attempt number)
// is right only when every question of it was right at the first press.
std::vector<ReviewItem> ReviewPool(const std::vector<eng::AnswerEntry>& history);

// The quiz numbers of the hands due at `nowUtcTicks`, earliest due first.
std::vector<int> DueReviewQuizzes(const std::vector<eng::AnswerEntry>& history, std::int64_t nowUtcTicks);

}  // namespace rsd
