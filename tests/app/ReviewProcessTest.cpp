// The review through the real executable, one start a day on one store: a hand missed once comes
// back the next day, answered right it waits three more days, missed again one day; the selection
// screen's button says so each day, and is disabled on the days between.
#include <gtest/gtest.h>

#include "Spawn.h"
#include "platform/sqlite/SqliteAnswerHistory.h"

namespace rsd::testing {
namespace {

const std::filesystem::path kApp = RSD_APP_BINARY;

// To the practice selection, shown in a dump.
Script ToSelection() { return Script().Wait(1.1).Press("TitleCanvasButton.START_PRACTICE").Wait(2.1).Dump(); }
Script Normal() { return ToSelection().Press("SelectPracticeCanvasButton.NORMAL_PRACTICE").Wait(2.1); }
Script Review() { return ToSelection().Press("SelectPracticeCanvasButton.REVIEW").Wait(2.1); }
// The han question missed once, then every question right.
Script MissThenRight() { return Script().Wrong().Wait(1.1).Right().Wait(1.1).Right().Wait(1.1).Right().Wait(1.1); }
Script AllRight() { return Script().Right().Wait(1.1).Right().Wait(1.1).Right().Wait(1.1); }
// From the last due hand's answer to the done panel and back to the selection screen.
Script DoneAndBack() {
  return Script()
      .Press("QuizCanvasButton.NEXT_QUIZ")
      .Wait(1.1)
      .Dump()
      .Press("QuizCanvasButton.BACK_TO_SELECT_PRACTICE")
      .Wait(2.1)
      .Dump();
}

class ReviewProcess : public ::testing::Test {
 protected:
  ProcessResult Run(const std::string& day, const std::string& script) {
    const std::filesystem::path file = dir_.path() / ("script-" + std::to_string(++runs_) + ".txt");
    return RunScript(file, script, {"--data-dir", data().string(), "--now", day + "T09:00:00+09:00", "--seed", "5"});
  }
  std::filesystem::path data() const { return dir_.path() / "data"; }
  std::vector<eng::AnswerEntry> History() const {
    eng::sqlite::SqliteStore store(data() / eng::sqlite::SqliteStore::kFileName);
    return eng::sqlite::SqliteAnswerHistory(store).Entries();
  }
  // The selection screen's labels in the first dump of a run, and in the last one.
  static bool FirstShows(const ProcessResult& r, const std::string& label) {
    const auto end = r.out.find("currentGameScene", 1);
    return r.out.substr(0, end).find("\t" + label + "\n") != std::string::npos;
  }
  static bool LastShows(const ProcessResult& r, const std::string& label) {
    const auto last = r.out.rfind("currentGameScene\tSELECT_PRACTICE");
    return last != std::string::npos && r.out.find("\t" + label + "\n", last) != std::string::npos;
  }

  TempDir dir_;
  int runs_ = 0;
};

TEST_F(ReviewProcess, AMissedHandComesBackAfterOneThenThreeDaysAndAfterOneAgainWhenMissed) {
  // Day 0: normal practice, one hand missed.
  const ProcessResult day0 =
      Run("2026-12-23", Normal().Then(MissThenRight()).Press("QuizCanvasButton.BACK_TO_TITLE").Wait(2.1));
  ASSERT_EQ(day0.exitCode, 0) << day0.err;
  EXPECT_TRUE(FirstShows(day0, "復習する問題なし")) << day0.out;
  auto rows = History();
  ASSERT_EQ(rows.size(), 3u);
  const int missed = rows[0].quizNumber;
  ASSERT_FALSE(rows[0].correct);

  // Day 1: due; answered right in the review, nothing more today.
  const ProcessResult day1 = Run("2026-12-24", Review().Then(AllRight()).Then(DoneAndBack()));
  ASSERT_EQ(day1.exitCode, 0) << day1.err;
  EXPECT_TRUE(FirstShows(day1, "復習 1問")) << day1.out;
  EXPECT_NE(day1.out.find("currentGameScene\tREVIEW_DONE\n"), std::string::npos) << day1.out;
  EXPECT_NE(day1.out.find("reviewDoneTitle\t今日の復習はすべて終わりました\n"), std::string::npos) << day1.out;
  EXPECT_TRUE(LastShows(day1, "復習する問題なし")) << day1.out;
  rows = History();
  ASSERT_EQ(rows.size(), 6u);
  for (std::size_t i = 3; i < 6; ++i) {
    EXPECT_EQ(rows[i].quizNumber, missed);
    EXPECT_TRUE(rows[i].correct);
  }

  // Day 3, two days on: not due; the button is disabled and a press is refused, changing nothing.
  const ProcessResult day3 = Run("2026-12-26", Review());
  EXPECT_NE(day3.exitCode, 0);
  EXPECT_NE(day3.err.find("SelectPracticeCanvasButton.REVIEW is on screen but takes no presses"), std::string::npos)
      << day3.err;
  EXPECT_TRUE(FirstShows(day3, "復習する問題なし")) << day3.out;
  EXPECT_EQ(History().size(), 6u);

  // Day 4, three days on: due again; missed this time.
  const ProcessResult day4 = Run("2026-12-27", Review().Then(MissThenRight()).Then(DoneAndBack()));
  ASSERT_EQ(day4.exitCode, 0) << day4.err;
  EXPECT_TRUE(FirstShows(day4, "復習 1問")) << day4.out;
  EXPECT_TRUE(LastShows(day4, "復習する問題なし")) << day4.out;
  rows = History();
  ASSERT_EQ(rows.size(), 9u);  // first presses only
  EXPECT_EQ(rows[6].quizNumber, missed);
  EXPECT_FALSE(rows[6].correct);

  // Day 5: missed again, so due again one day later.
  const ProcessResult day5 = Run("2026-12-28", ToSelection());
  ASSERT_EQ(day5.exitCode, 0) << day5.err;
  EXPECT_TRUE(FirstShows(day5, "復習 1問")) << day5.out;

  // The record counted the review's quizzes as practice does.
  const ProcessResult dump = RunProcess(kApp, {"--dump-store", "--data-dir", data().string()});
  ASSERT_EQ(dump.exitCode, 0) << dump.err;
  EXPECT_EQ(StoredValue(dump.out, "TotalQuestionSumPrefsKey"), "3") << dump.out;
  EXPECT_EQ(StoredValue(dump.out, "TotalCorrectSumPrefsKey"), "1") << dump.out;
}

}  // namespace
}  // namespace rsd::testing
