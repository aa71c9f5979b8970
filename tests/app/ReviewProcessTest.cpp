// The review through the real executable, one start a day over 40 days on one store (moved on
// with --now): the hands missed on the first day and the yaku their han questions tested come due,
// are asked with hands not asked before (a missed hand itself once), never more than the day's
// limit, and move out as they are answered right; on the days between the button is disabled, and
// the stored record agrees with the history throughout. Meanwhile two practice hands are missed
// every morning until a skill lapsed on eight days is a leech: it leaves the due count, the record's
// recall panel offers it, and its slow hand answered right brings it back.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <set>

#include "Spawn.h"
#include "Support.h"
#include "engine/DateTime.h"
#include "platform/sqlite/SqliteAnswerHistory.h"
#include "records/SkillReview.h"

namespace rsd::testing {
namespace {

const std::filesystem::path kApp = RSD_APP_BINARY;
constexpr int kDays = 40;
constexpr int kDailyLimit = 20;
constexpr std::int64_t kDay = eng::DateTime::kTicksPerDay;

// To the practice selection, shown in a dump.
Script ToSelection() { return Script().Wait(1.1).Press("TitleCanvasButton.START_PRACTICE").Wait(2.1).Dump(); }
// The han question missed once, then every question right; all right.
Script MissThenRight() { return Script().Wrong().Wait(1.1).Right().Wait(1.1).Right().Wait(1.1).Right().Wait(1.1); }
Script AllRight() { return Script().Right().Wait(1.1).Right().Wait(1.1).Right().Wait(1.1); }

// `count` quizzes, each closed with 次の問題; the quiz after the tenth finished one opens behind
// an interstitial (a start's first run of quizzes is well inside its three minutes).
Script Quizzes(int count, const Script& each) {
  Script s;
  for (int q = 0; q < count; ++q) {
    s.Then(each).Press("QuizCanvasButton.NEXT_QUIZ").Wait(1.1);
    if (q == 9) s.Press("TestAdInterstitialClose").Wait(0.1);
  }
  return s;
}

// The two hands a seeded practice run starts with, their han missed; then to the selection, shown.
Script PracticeThenSelection() {
  return Script()
      .Wait(1.1)
      .Then(support::StartNormalPractice())
      .Then(Quizzes(2, MissThenRight()))
      .Press("QuizCanvasButton.BACK_TO_TITLE")
      .Wait(2.1)
      .Press("TitleCanvasButton.START_PRACTICE")
      .Wait(2.1)
      .Dump();
}

// The store's local day (a fixed +09:00) as the app ends it.
std::int64_t DayEnd(std::int64_t utcTicks) {
  constexpr std::int64_t kOffset = 9 * eng::DateTime::kTicksPerHour;
  return ((utcTicks + kOffset) / kDay + 1) * kDay - 1 - kOffset;
}

std::string Day(int d) {
  using namespace std::chrono;
  const year_month_day ymd{sys_days{year{2026} / December / 23} + days{d}};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                static_cast<unsigned>(ymd.day()));
  return text;
}

class ReviewProcess : public ::testing::Test {
 protected:
  ProcessResult Run(int day, const std::string& script) {
    const std::filesystem::path file = dir_.path() / ("script-" + std::to_string(++runs_) + ".txt");
    return RunScript(file, script, {"--data-dir", data().string(), "--now", Day(day) + "T09:00:00+09:00", "--seed", "5"});
  }
  std::filesystem::path data() const { return dir_.path() / "data"; }
  std::vector<eng::AnswerEntry> History() const {
    eng::sqlite::SqliteStore store(data() / eng::sqlite::SqliteStore::kFileName);
    return eng::sqlite::SqliteAnswerHistory(store).Entries();
  }
  // The review button's count in the first (or last) dump of a run (0 when disabled), or -1 when
  // not found.
  static int CountIn(const std::string& dump) {
    if (dump.find("\t復習する問題なし\n") != std::string::npos) return 0;
    const auto at = dump.find("\t復習 ");
    if (at == std::string::npos) return -1;
    return std::atoi(dump.c_str() + at + std::string("\t復習 ").size());
  }
  static int FirstCount(const ProcessResult& r) { return CountIn(r.out.substr(0, r.out.find("currentGameScene", 1))); }
  static int LastCount(const ProcessResult& r) { return CountIn(r.out.substr(r.out.rfind("currentGameScene"))); }
  static bool LastShows(const ProcessResult& r, const std::string& label) {
    const auto last = r.out.rfind("currentGameScene\tSELECT_PRACTICE");
    return last != std::string::npos && r.out.find("\t" + label + "\n", last) != std::string::npos;
  }
  // The stored record against the history: every recorded quiz counted, the right ones as right.
  void ExpectRecordAgrees(int day) {
    SCOPED_TRACE("record on day " + std::to_string(day));
    std::map<std::int64_t, bool> attempts;
    for (const auto& row : History()) {
      auto [it, added] = attempts.try_emplace(row.attempt, true);
      it->second = it->second && row.correct;
    }
    int right = 0;
    for (const auto& [attempt, ok] : attempts) right += ok ? 1 : 0;
    const ProcessResult dump = RunProcess(kApp, {"--dump-store", "--data-dir", data().string()});
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    EXPECT_EQ(StoredValue(dump.out, "TotalQuestionSumPrefsKey"), std::to_string(attempts.size()));
    EXPECT_EQ(StoredValue(dump.out, "TotalCorrectSumPrefsKey"), std::to_string(right));
  }

  TempDir dir_;
  int runs_ = 0;
};

TEST_F(ReviewProcess, FortyDaysOfReviewOnOneStore) {
  // Day 0: normal practice, 25 hands with the han question missed.
  const ProcessResult day0 = Run(0, ToSelection()
                                        .Press("SelectPracticeCanvasButton.NORMAL_PRACTICE")
                                        .Wait(2.1)
                                        .Then(Quizzes(25, MissThenRight()))
                                        .Press("QuizCanvasButton.BACK_TO_TITLE")
                                        .Wait(2.1));
  ASSERT_EQ(day0.exitCode, 0) << day0.err;
  EXPECT_EQ(FirstCount(day0), 0) << day0.out;
  const auto seeded = History();
  ASSERT_EQ(seeded.size(), 25u * 3u);
  std::set<int> missedOnDay0;
  for (const auto& row : seeded) missedOnDay0.insert(row.quizNumber);

  // The schedule as the app replays it, taken in day by day.
  const auto& bank = support::ShippedBankQuizzes();
  ASSERT_GT(bank.size(), 12000u);
  SkillSchedule skills(kDefaultTargetRetention, DayEnd);
  const SkillBankIndex index(bank, DrillRules{});
  int leechDay = 0;
  std::string leech;
  int leftOnDay1 = 0;

  // The hands the review asks at day `d`'s start, worked out beside the app from the stored
  // history: the same skills due, the same fresh hands, the same limit.
  const auto Predicted = [&](int d) {
    const auto history = History();
    skills.Update(history, bank);
    const std::int64_t now = eng::DateTime::FromCivil(2026, 12, 23).Ticks() + d * kDay + 3 * eng::DateTime::kTicksPerSecond;
    const std::int64_t todayEnd = DayEnd(now);
    const int left = std::max(0, kDailyLimit - skills.ReviewedWhenDueOn(todayEnd));
    std::vector<int> hands;
    for (const ReviewPick& p :
         PickReviewHands(skills.Due(todayEnd, now), index, RecentlyAsked(history, now), static_cast<std::uint64_t>(todayEnd), left)) {
      hands.push_back(p.quizNumber);
    }
    return hands;
  };

  std::vector<int> counts(kDays, 0);
  std::set<int> handsBack;  // the day-0 hands asked again
  for (int d = 1; d < kDays; ++d) {
    SCOPED_TRACE("day " + std::to_string(d));
    // While no leech has formed, the morning's practice comes first, and the count after it is read
    // from that run; on the other days it is predicted and the review's own run must show it.
    const bool practising = leechDay == 0;
    int n = -1;
    std::vector<int> expected;  // the hands in the order asked, where predicted
    if (practising) {
      const ProcessResult look = Run(d, PracticeThenSelection());
      ASSERT_EQ(look.exitCode, 0) << look.err;
      n = FirstCount(look);
      skills.Update(History(), bank);
      // What the morning's practice answered while due counts toward the day's limit.
      if (d == 1) leftOnDay1 = kDailyLimit - skills.ReviewedWhenDueOn(DayEnd(History().back().answeredUtcTicks));
      if (!skills.Leeches().empty()) {
        // Lapsed on its eighth day: today's review is left for tomorrow, so the leech is due then.
        leechDay = d;
        leech = skills.Leeches().front()->key;
        EXPECT_GE(skills.Leeches().front()->leechLapses, kLeechLapses);
        counts[static_cast<std::size_t>(d)] = n;
        continue;
      }
      ASSERT_LT(d, 25) << "eight days of lapses made no leech";
    } else {
      expected = Predicted(d);
      n = static_cast<int>(expected.size());
    }
    ASSERT_GE(n, 0);
    ASSERT_LE(n, kDailyLimit);
    counts[static_cast<std::size_t>(d)] = n;
    if (leechDay > 0 && d == leechDay + 1) {
      SCOPED_TRACE("the leech " + leech);
      const auto history = History();
      const std::int64_t now = eng::DateTime::FromCivil(2026, 12, 23).Ticks() + d * kDay + 3 * eng::DateTime::kTicksPerSecond;
      const std::int64_t todayEnd = DayEnd(now);
      const SkillItem* item = skills.Find(leech);
      ASSERT_NE(item, nullptr);
      ASSERT_TRUE(item->leech);
      EXPECT_LE(item->dueUtcTicks, todayEnd) << "due today, were it not a leech";
      const auto due = skills.Due(todayEnd, now);
      EXPECT_TRUE(std::none_of(due.begin(), due.end(), [&](const SkillItem* i) { return i->key == leech; }));
      // Left out of the count (predicted as the app counts, and checked against its button below),
      // though a fresh hand could ask it.
      EXPECT_EQ(PickReviewHands({item}, index, RecentlyAsked(history, now), static_cast<std::uint64_t>(todayEnd), 1).size(),
                1u)
          << "no fresh hand tests " << leech;

      // The recall panel offers it; its slow hand, answered right, brings it back into review.
      const std::string label = SkillLabel(leech);
      const ProcessResult offered = Run(d, ToSelection()
                                               .Press("SelectPracticeCanvasButton.BACK_TO_TITLE")
                                               .Wait(2.1)
                                               .Press("TitleCanvasButton.RECORD")
                                               .Wait(2.1)
                                               .Press("RecordCanvasButton.SHOW_WEAK_POINTS")
                                               .Wait(1.1)
                                               .Press("RecordCanvasButton.SHOW_RECALL")
                                               .Wait(1.1)
                                               .Dump()
                                               .Press("RecordCanvasButton.LEECH_HAND_1")
                                               .Wait(2.1)
                                               .Then(AllRight())
                                               .Press("QuizCanvasButton.NEXT_QUIZ")
                                               .Wait(2.1)
                                               .Dump()
                                               .Press("QuizCanvasButton.BACK_TO_TITLE")
                                               .Wait(2.1)
                                               .Press("TitleCanvasButton.START_PRACTICE")
                                               .Wait(2.1)
                                               .Dump());
      ASSERT_EQ(offered.exitCode, 0) << offered.err;
      EXPECT_EQ(FirstCount(offered), n) << "the leech is not counted";
      EXPECT_NE(offered.out.find("leechLabel0\t" + label + "\n"), std::string::npos) << offered.out;
      EXPECT_NE(offered.out.find("reviewDoneDetail\t" + label + "：正解。復習に戻ります\n"), std::string::npos);
      const auto after = History();
      ASSERT_EQ(after.size(), history.size() + 3u);
      const auto& tested = index.HandsTesting(leech);
      EXPECT_NE(std::find(tested.begin(), tested.end(), after.back().quizNumber), tested.end())
          << after.back().quizNumber << " does not test " << leech;
      skills.Update(after, bank);
      EXPECT_FALSE(skills.Find(leech)->leech);
      expected = Predicted(d);
      n = static_cast<int>(expected.size());
      EXPECT_EQ(LastCount(offered), n);
      counts[static_cast<std::size_t>(d)] = n;
    }
    if (n == 0) {
      // A disabled button takes no press and changes nothing.
      const std::size_t rows = History().size();
      const ProcessResult refused = Run(d, ToSelection().Press("SelectPracticeCanvasButton.REVIEW"));
      EXPECT_EQ(FirstCount(refused), 0) << refused.out;
      EXPECT_NE(refused.exitCode, 0);
      EXPECT_EQ(History().size(), rows);
      continue;
    }
    const auto before = History();
    const ProcessResult review = Run(d, ToSelection()
                                            .Press("SelectPracticeCanvasButton.REVIEW")
                                            .Wait(2.1)
                                            .Then(Quizzes(n, AllRight()))
                                            .Dump()
                                            .Press("QuizCanvasButton.BACK_TO_SELECT_PRACTICE")
                                            .Wait(2.1)
                                            .Dump());
    ASSERT_EQ(review.exitCode, 0) << review.err;
    ASSERT_EQ(FirstCount(review), n) << "the button counts what the schedule asks";
    EXPECT_NE(review.out.find("reviewDoneTitle\t今日の復習はすべて終わりました\n"), std::string::npos);
    EXPECT_TRUE(LastShows(review, "復習する問題なし")) << "today's work is done";
    const auto after = History();
    ASSERT_EQ(after.size(), before.size() + 3u * static_cast<std::size_t>(n));
    // Each hand once; a hand asked in the last week only as a missed hand's own review, once.
    std::map<int, std::int64_t> lastAsked;
    std::map<int, bool> lastMissed;  // whether the quiz's latest attempt had a miss
    for (std::size_t i = 0; i < before.size(); ++i) {
      const auto& row = before[i];
      if (i == 0 || before[i - 1].attempt != row.attempt) lastMissed[row.quizNumber] = false;
      lastAsked[row.quizNumber] = row.answeredUtcTicks;
      lastMissed[row.quizNumber] = lastMissed[row.quizNumber] || !row.correct;
    }
    std::set<int> today;
    std::vector<int> asked;
    for (std::size_t i = before.size(); i < after.size(); i += 3) {
      const int quiz = after[i].quizNumber;
      asked.push_back(quiz);
      EXPECT_TRUE(today.insert(quiz).second) << quiz << " asked twice";
      if (missedOnDay0.contains(quiz)) handsBack.insert(quiz);
      const auto seen = lastAsked.find(quiz);
      if (seen == lastAsked.end() || lastMissed[quiz]) continue;
      EXPECT_GE(after[i].answeredUtcTicks - seen->second, 7 * kDay) << quiz << " asked again within the week";
    }
    if (!expected.empty()) {
      EXPECT_EQ(asked, expected) << "the hands the schedule picks, in its order";
    }
    if (d % 10 == 0) ExpectRecordAgrees(d);
  }
  // More was due on the first day than what its limit left; every missed hand came back once; and with
  // every review answered right the work drained to days with nothing due.
  EXPECT_EQ(counts[1], leftOnDay1);
  EXPECT_EQ(handsBack, missedOnDay0);
  EXPECT_GT(leechDay, 0);
  // With every review answered right the work thins out: fewer in the last ten days than in the
  // first ten, and days with nothing due.
  int first = 0, last = 0, idle = 0;
  for (int d = 1; d < kDays; ++d) {
    const int n = counts[static_cast<std::size_t>(d)];
    if (d <= 10) first += n;
    if (d >= kDays - 10) last += n;
    idle += n == 0 ? 1 : 0;
  }
  EXPECT_LT(last * 2, first);
  EXPECT_GT(idle, 0);
  ExpectRecordAgrees(kDays);
}

}  // namespace
}  // namespace rsd::testing
