#include "records/ReviewSchedule.h"

#include <algorithm>
#include <map>

#include "engine/DateTime.h"

namespace rsd {
namespace {

struct Attempt {
  int quizNumber = 0;
  bool correct = true;
  std::int64_t utcTicks = 0;
};

// One outcome per recorded quiz, in the order they were recorded.
std::vector<Attempt> Attempts(const std::vector<eng::AnswerEntry>& history) {
  std::vector<Attempt> attempts;
  bool open = false;
  std::int64_t current = 0;
  for (const auto& row : history) {
    if (!open || row.attempt != current) {
      attempts.push_back({row.quizNumber, true, row.answeredUtcTicks});
      current = row.attempt;
      open = true;
    }
    auto& a = attempts.back();
    a.correct = a.correct && row.correct;
    a.utcTicks = std::max(a.utcTicks, row.answeredUtcTicks);
  }
  return attempts;
}

std::int64_t Wait(int step) {
  return static_cast<std::int64_t>(ReviewItem::kIntervalDays[static_cast<std::size_t>(step)]) *
         eng::DateTime::kTicksPerDay;
}

// One tick before the local midnight that follows `localTicks`, as a UTC tick.
std::int64_t EndOfLocalDay(const eng::Clock& clock, std::int64_t localTicks) {
  const std::int64_t nextMidnight = localTicks - localTicks % eng::DateTime::kTicksPerDay + eng::DateTime::kTicksPerDay;
  return nextMidnight - clock.UtcOffsetAtLocal(nextMidnight) - 1;
}

}  // namespace

std::int64_t EndOfLocalDayUtcTicks(const eng::Clock& clock, std::int64_t utcTicks) {
  return EndOfLocalDay(clock, utcTicks + clock.UtcOffsetAtUtc(utcTicks));
}

std::int64_t EndOfLocalTodayUtcTicks(const eng::Clock& clock) { return EndOfLocalDay(clock, clock.NowLocal().Ticks()); }

LocalDayEnd LocalDayEndOf(const eng::Clock& clock) {
  return [&clock](std::int64_t utcTicks) { return EndOfLocalDayUtcTicks(clock, utcTicks); };
}

std::vector<ReviewItem> ReviewPool(const std::vector<eng::AnswerEntry>& history, const LocalDayEnd& dayEnd) {
  std::map<int, ReviewItem> pool;
  for (const auto& a : Attempts(history)) {
    auto it = pool.find(a.quizNumber);
    if (!a.correct) {
      pool[a.quizNumber] = ReviewItem{a.quizNumber, 0, a.utcTicks + Wait(0)};
      continue;
    }
    const std::int64_t answeredBy = dayEnd ? dayEnd(a.utcTicks) : a.utcTicks;
    if (it == pool.end() || answeredBy < it->second.dueUtcTicks) continue;
    auto& item = it->second;
    if (item.step + 1 >= static_cast<int>(ReviewItem::kIntervalDays.size())) {
      pool.erase(it);
      continue;
    }
    ++item.step;
    item.dueUtcTicks = a.utcTicks + Wait(item.step);
  }
  std::vector<ReviewItem> items;
  items.reserve(pool.size());
  for (const auto& [quiz, item] : pool) items.push_back(item);
  std::stable_sort(items.begin(), items.end(),
                   [](const ReviewItem& l, const ReviewItem& r) { return l.dueUtcTicks < r.dueUtcTicks; });
  return items;
}

std::vector<int> DueReviewQuizzes(const std::vector<eng::AnswerEntry>& history, std::int64_t nowUtcTicks,
                                  const LocalDayEnd& dayEnd) {
  std::vector<int> due;
  for (const auto& item : ReviewPool(history, dayEnd)) {
    if (item.dueUtcTicks > nowUtcTicks) break;
    due.push_back(item.quizNumber);
  }
  return due;
}

}  // namespace rsd
