#pragma once
// The spaced review of missed hands: a hand missed at its first press comes back after 1 day, and
// after 3, 7, 14 and 30 more days as long as it is answered right each time it is due; a miss puts
// it back to the first step. A right answer before its due time leaves the schedule as it was.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/ports/AnswerHistory.h"
#include "engine/ports/Clock.h"

namespace rsd {

struct ReviewItem {
  static constexpr std::array<int, 5> kIntervalDays{1, 3, 7, 14, 30};

  int quizNumber = 0;
  int step = 0;  // index into kIntervalDays of the wait that led to dueUtcTicks
  std::int64_t dueUtcTicks = 0;

  friend bool operator==(const ReviewItem&, const ReviewItem&) = default;
};

// The last UTC tick of the local day holding a UTC instant. A hand is due on a day when its due
// moment is on or before that day's last tick, so a right answer on its due day counts as answered
// when due even before the due hour.
using LocalDayEnd = std::function<std::int64_t(std::int64_t utcTicks)>;

// The last UTC tick of the player's local day holding `utcTicks`, in the clock's zone.
std::int64_t EndOfLocalDayUtcTicks(const eng::Clock& clock, std::int64_t utcTicks);
// The last UTC tick of the player's local today (the clock's local now), one tick before the next
// local midnight.
std::int64_t EndOfLocalTodayUtcTicks(const eng::Clock& clock);
// The same as a day-end function for the schedule.
LocalDayEnd LocalDayEndOf(const eng::Clock& clock);

// Every hand still in review (a hand answered right when due after its 30-day wait has left it),
// earliest due first, quiz number breaking ties. An attempt (the rows sharing one attempt number)
// is right only when every question of it was right at the first press.
// Without `dayEnd` an answer counts as answered when due only from the due moment itself.
std::vector<ReviewItem> ReviewPool(const std::vector<eng::AnswerEntry>& history, const LocalDayEnd& dayEnd = {});

// The quiz numbers of the hands due at `nowUtcTicks`, earliest due first. The app passes the end
// of the local today, so everything due today is counted.
std::vector<int> DueReviewQuizzes(const std::vector<eng::AnswerEntry>& history, std::int64_t nowUtcTicks,
                                  const LocalDayEnd& dayEnd = {});

}  // namespace rsd
