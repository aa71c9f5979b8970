// The review schedule of missed hands, from scripted histories.
#include "records/ReviewSchedule.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/DateTime.h"
#include "platform/headless/HeadlessPorts.h"
#include "AnswerRows.h"

namespace rsd {
namespace {

constexpr std::int64_t kStart = 638'000'000'000'000'000LL;  // an arbitrary UTC instant

std::int64_t At(double day) { return kStart + static_cast<std::int64_t>(day * eng::DateTime::kTicksPerDay); }

struct Played {
  double day;
  int quiz;
  bool correct;
};

struct Check {
  double day;
  std::vector<int> due;
};

struct Case {
  const char* name;
  std::vector<Played> played;
  std::vector<Check> checks;
};

// Each play is one recorded quiz of three questions; a miss is a wrong score after a right han and fu.
std::vector<eng::AnswerEntry> History(const std::vector<Played>& played) {
  std::vector<eng::AnswerEntry> rows;
  std::int64_t attempt = 0;
  for (const auto& p : played) {
    ++attempt;
    for (auto q : {eng::Question::Fan, eng::Question::Fu, eng::Question::Score}) {
      rows.push_back(support::Answer(attempt, p.quiz, q, p.correct || q != eng::Question::Score).At(At(p.day)));
    }
  }
  return rows;
}

TEST(ReviewScheduleTest, HandsComeBackOnTheirSteps) {
  const std::vector<Case> cases{
      {"missed once is due after one day", {{0, 7, false}}, {{0.99, {}}, {1, {7}}, {40, {7}}}},
      {"right when due waits three more days", {{0, 7, false}, {1, 7, true}}, {{3.99, {}}, {4, {7}}}},
      {"missed again goes back to one day",
       {{0, 7, false}, {1, 7, true}, {4, 7, false}},
       {{4.99, {}}, {5, {7}}}},
      {"right before its time changes nothing", {{0, 7, false}, {0.5, 7, true}}, {{0.99, {}}, {1, {7}}}},
      {"the ladder runs 1, 3, 7, 14 days",
       {{0, 7, false}, {1, 7, true}, {4, 7, true}, {11, 7, true}},
       {{24.99, {}}, {25, {7}}}},
      {"right after the 30-day wait leaves the review",
       {{0, 7, false}, {1, 7, true}, {4, 7, true}, {11, 7, true}, {25, 7, true}},
       {{54.99, {}}, {55, {7}}}},
      {"graduated hand is gone",
       {{0, 7, false}, {1, 7, true}, {4, 7, true}, {11, 7, true}, {25, 7, true}, {55, 7, true}},
       {{1000, {}}}},
      {"a hand only ever answered right never enters", {{0, 3, true}, {2, 3, true}}, {{10, {}}}},
      {"late review counts from when it was answered", {{0, 7, false}, {10, 7, true}}, {{12.99, {}}, {13, {7}}}},
      {"several hands, earliest due first",
       {{0, 5, false}, {0.5, 9, false}, {0.25, 2, false}, {1.5, 5, true}, {2, 4, true}},
       {{2, {2, 9}}, {4.49, {2, 9}}, {4.5, {2, 9, 5}}}},
  };
  for (const auto& c : cases) {
    const auto history = History(c.played);
    for (const auto& check : c.checks) {
      EXPECT_EQ(DueReviewQuizzes(history, At(check.day)), check.due) << c.name << " at day " << check.day;
    }
  }
}

TEST(ReviewScheduleTest, PoolKeepsStepAndDueOfEachHand) {
  const auto pool = ReviewPool(History({{0, 7, false}, {1, 7, true}, {4, 7, true}, {0, 8, false}}));
  ASSERT_EQ(pool.size(), 2u);
  EXPECT_EQ(pool[0], (ReviewItem{8, 0, At(1)}));
  EXPECT_EQ(pool[1], (ReviewItem{7, 2, At(11)}));
}

TEST(ReviewScheduleTest, EmptyOrUnansweredHistory) {
  EXPECT_TRUE(ReviewPool({}).empty());
  // A given-up question is stored as missed, so its hand is reviewed.
  auto rows = History({{0, 4, true}});
  rows[1].correct = false;
  rows[1].chosen.clear();
  EXPECT_EQ(DueReviewQuizzes(rows, At(1)), std::vector<int>{4});
}

// "Due today" in the player's own zone: each case misses hand 7 at a local time, maybe answers it
// right at another, and asks at a third whether it is due.
TEST(ReviewScheduleTest, DueTodayFollowsTheLocalDay) {
  using eng::DateTime;
  struct LocalCase {
    const char* name;
    int offsetHours;
    DateTime missed;                // local
    std::optional<DateTime> right;  // local, a right answer after the miss
    DateTime asked;                 // local
    bool due;
  };
  const auto L = [](int d, int h, int m, int s = 0) { return DateTime::FromCivil(2026, 3, d, h, m, s); };
  const std::vector<LocalCase> cases{
      {"missed at 23:50 is not due the same evening", 9, L(10, 23, 50), {}, L(10, 23, 59, 59), false},
      {"missed at 23:50 counts from tomorrow's first minute", 9, L(10, 23, 50), {}, L(11, 0, 0), true},
      {"due later today is due this morning", 9, L(10, 18, 0), {}, L(11, 6, 0), true},
      {"missed at midnight: due at the next midnight, not the day before", 9, L(10, 0, 0), {}, L(10, 23, 59, 59),
       false},
      {"missed at midnight: due from the next midnight on", 9, L(10, 0, 0), {}, L(11, 0, 0), true},
      {"a zone west of UTC keeps its own days", -5, L(10, 22, 0), {}, L(11, 0, 30), true},
      {"a zone west of UTC, the evening before", -5, L(10, 22, 0), {}, L(10, 23, 30), false},
      {"UTC itself", 0, L(10, 12, 0), {}, L(11, 0, 0), true},
      // Answered right on its due day before the due hour: the hand moves on to its 3-day wait.
      {"right on the due morning moves on", 9, L(10, 18, 0), L(11, 9, 0), L(13, 20, 0), false},
      {"right on the due morning, due 3 days later", 9, L(10, 18, 0), L(11, 9, 0), L(14, 0, 0), true},
      {"right the evening before changes nothing", 9, L(10, 18, 0), L(10, 23, 0), L(11, 0, 0), true},
  };
  for (const auto& c : cases) {
    eng::headless::ManualClock clock(DateTime::FromCivil(2026, 1, 1, 0, 0, 0, eng::DateTimeKind::Utc),
                           c.offsetHours * DateTime::kTicksPerHour);
    const auto utcOf = [&](DateTime local) { return local.Ticks() - c.offsetHours * DateTime::kTicksPerHour; };
    std::vector<eng::AnswerEntry> rows;
    rows.push_back(support::Answer(1, 7, eng::Question::Fan, false).At(utcOf(c.missed)));
    if (c.right) rows.push_back(support::Answer(2, 7, eng::Question::Fan, true).At(utcOf(*c.right)));
    clock.SetLocal(c.asked);
    const auto due = DueReviewQuizzes(rows, EndOfLocalTodayUtcTicks(clock), LocalDayEndOf(clock));
    EXPECT_EQ(due == std::vector<int>{7}, c.due) << c.name;
  }
}

TEST(ReviewScheduleTest, EndOfTodayIsOneTickBeforeTheNextLocalMidnight) {
  using eng::DateTime;
  eng::headless::ManualClock clock(DateTime::FromCivil(2026, 1, 1, 0, 0, 0, eng::DateTimeKind::Utc), 9 * DateTime::kTicksPerHour);
  clock.SetLocal(DateTime::FromCivil(2026, 5, 1, 0, 0, 0));
  const std::int64_t midnightUtc = DateTime::FromCivil(2026, 5, 1, 15, 0, 0).Ticks();  // 5/2 00:00 in +9
  EXPECT_EQ(EndOfLocalTodayUtcTicks(clock), midnightUtc - 1);
  clock.SetLocal(DateTime::FromCivil(2026, 5, 1, 23, 59, 59));
  EXPECT_EQ(EndOfLocalTodayUtcTicks(clock), midnightUtc - 1);
  EXPECT_EQ(EndOfLocalDayUtcTicks(clock, midnightUtc), midnightUtc - 1 + DateTime::kTicksPerDay);
}

}  // namespace
}  // namespace rsd
