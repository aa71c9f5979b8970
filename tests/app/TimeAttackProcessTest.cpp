// Time attacks through the executable users run: a scripted run to the finish, its best time on
// disk, a slower run that keeps it, and a ten-question run with a best of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Spawn.h"

namespace rsd::testing {
namespace {

const std::filesystem::path kApp = RSD_APP_BINARY;

// "m:ss.hh" in seconds.
double Seconds(const std::string& time) {
  const auto colon = time.find(':');
  return std::atof(time.substr(0, colon).c_str()) * 60 + std::atof(time.substr(colon + 1).c_str());
}

// A run of `quizzes` with every question asked; `wrongOn` gets one wrong han press first, and
// `dawdle` seconds pass before each next-quiz press.
std::string TimeAttackScript(const char* lengthButton, int quizzes, int wrongOn, double dawdle) {
  Script s;
  s.Wait(1.1).Press("TitleCanvasButton.START_PRACTICE").Wait(2.1).Press(lengthButton).Wait(2.1);
  s.Press("TimeAttackRuleButton.START_TIMEATTACK").Wait(5.4);
  for (int q = 0; q < quizzes; ++q) {
    if (q == wrongOn) s.Wrong().Wait(1.1);
    s.Right().Wait(1.1).Right().Wait(1.1).Right().Wait(1.1);
    if (q + 1 < quizzes) s.Wait(dawdle).Press("TimeAttackQuizButton.NEXT_QUIZ").Wait(0.1);
  }
  return s.Dump();
}

struct Outcome {
  std::string dump;   // the script's dump at the end of the run
  std::string store;  // --dump-store afterwards
};

Outcome RunTimeAttack(const TempDir& dir, const std::filesystem::path& data, const std::string& name,
                      const std::string& script) {
  const ProcessResult r = RunScript(dir.path() / name, script, {"--data-dir", data.string()});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const ProcessResult store = RunProcess(kApp, {"--dump-store", "--data-dir", data.string()});
  EXPECT_EQ(store.exitCode, 0) << store.err;
  return {r.out, store.out};
}

TEST(AppTimeAttack, BestTimesAreSetOnlyByFasterRunsAndKeptPerLength) {
  TempDir dir;
  const std::filesystem::path data = dir.path() / "data";

  const Outcome first = RunTimeAttack(dir, data, "first.txt", TimeAttackScript("SelectPracticeCanvasButton.TIMEATTACK_5Q", 5, 1, 0));
  ASSERT_EQ(first.dump.substr(0, first.dump.find('\n')), "currentGameScene\tSHOW_RECORD_TIME_ATTACK");
  EXPECT_EQ(DumpedLabel(first.dump, "messageText"), "自己ベスト更新！");
  EXPECT_EQ(DumpedLabel(first.dump, "correctQuizSumTextComponent"), "5/5問");
  const std::string shown = DumpedLabel(first.dump, "timerText");
  EXPECT_EQ(DumpedLabel(first.dump, "bestTimeTextComponent"), shown);
  const std::string stored = StoredValue(first.store, "TimeAttackBestTime_5Q_PrefsKey");
  ASSERT_NE(first.store.find("\nTimeAttackBestTime_5Q_PrefsKey (float): "), std::string::npos) << first.store;
  // The wrong press alone costs 5 s; the run is the shown time, stored as a float.
  EXPECT_GT(Seconds(shown), 5.0);
  EXPECT_NEAR(std::atof(stored.c_str()), Seconds(shown), 0.01) << stored << " vs " << shown;
  EXPECT_EQ(StoredValue(first.store, "TotalQuestionSumPrefsKey"), "5");
  EXPECT_EQ(StoredValue(first.store, "TotalCorrectSumPrefsKey"), "4");
  EXPECT_EQ(StoredValue(first.store, "TimeAttackBestTime_10Q_PrefsKey"), "3.40282347e+38");

  // A slower run on the next start: it ends as finished, and the best stays.
  const Outcome slower = RunTimeAttack(dir, data, "slower.txt", TimeAttackScript("SelectPracticeCanvasButton.TIMEATTACK_5Q", 5, -1, 3));
  EXPECT_EQ(DumpedLabel(slower.dump, "messageText"), "終了！");
  EXPECT_GT(Seconds(DumpedLabel(slower.dump, "timerText")), Seconds(shown));
  EXPECT_EQ(DumpedLabel(slower.dump, "bestTimeTextComponent"), shown);
  EXPECT_EQ(StoredValue(slower.store, "TimeAttackBestTime_5Q_PrefsKey"), stored);
  EXPECT_EQ(StoredValue(slower.store, "TotalQuestionSumPrefsKey"), "10");

  // Ten questions have a best of their own.
  const Outcome ten = RunTimeAttack(dir, data, "ten.txt", TimeAttackScript("SelectPracticeCanvasButton.TIMEATTACK_10Q", 10, -1, 0));
  EXPECT_EQ(DumpedLabel(ten.dump, "messageText"), "自己ベスト更新！");
  EXPECT_EQ(DumpedLabel(ten.dump, "correctQuizSumTextComponent"), "10/10問");
  EXPECT_NEAR(std::atof(StoredValue(ten.store, "TimeAttackBestTime_10Q_PrefsKey").c_str()),
              Seconds(DumpedLabel(ten.dump, "timerText")), 0.01);
  EXPECT_EQ(StoredValue(ten.store, "TimeAttackBestTime_5Q_PrefsKey"), stored);
  EXPECT_EQ(StoredValue(ten.store, "TotalQuestionSumPrefsKey"), "20");
}

}  // namespace
}  // namespace rsd::testing
