// The app as users start it: the built executable in headless mode with a script, its exit
// status and messages, and what it leaves in the store, read back with --dump-store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Spawn.h"

namespace rsd::testing {
namespace {

const std::filesystem::path kApp = RSD_APP_BINARY;

std::string DumpStore(const std::filesystem::path& dataDir) {
  const ProcessResult r = RunProcess(kApp, {"--dump-store", "--data-dir", dataDir.string()});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  return r.out;
}

constexpr const char* kToPractice =
    "wait 1.1\n"
    "press TitleCanvasButton.START_PRACTICE\n"
    "wait 2.1\n"
    "press SelectPracticeCanvasButton.NORMAL_PRACTICE\n"
    "wait 2.1\n";

// Twenty quizzes under the default settings (han, fu and score asked): every second one has a
// wrong press first, on the han question or on the fu question; the quiz after the tenth finished
// one opens behind an interstitial, which the script closes.
std::string TwentyQuizzes() {
  std::string s = std::string("# twenty quizzes, some with a wrong press\n") + kToPractice;
  for (int q = 0; q < 20; ++q) {
    if (q % 4 == 1) s += "answer wrong\nwait 1.1\n";
    s += "answer right\nwait 1.1\n";
    if (q % 4 == 3) s += "answer wrong\nwait 1.1\n";
    s += "answer right\nwait 1.1\nanswer right\nwait 1.1\n";
    if (q < 19) s += "press QuizCanvasButton.NEXT_QUIZ\nwait 0.1\n";
    if (q == 9) s += "press TestAdInterstitialClose\nwait 0.1\n";
  }
  s += "press QuizCanvasButton.BACK_TO_TITLE\nwait 2.1\ndump\n";
  return s;
}

TEST(AppHeadless, TwentyPractisedQuizzesAreStoredAndSurviveTheNextStart) {
  TempDir dir;
  const std::filesystem::path data = dir.path() / "data";
  WriteFile(dir.path() / "twenty.txt", TwentyQuizzes());
  const ProcessResult run = RunProcess(kApp, {"--headless", "--script", (dir.path() / "twenty.txt").string(),
                                              "--data-dir", data.string(), "--now", "2026-12-23T09:00:00+09:00",
                                              "--seed", "5"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "currentGameScene\tTITLE");

  const std::string dump = DumpStore(data);
  EXPECT_EQ(StoredValue(dump, "TotalQuestionSumPrefsKey"), "20");
  EXPECT_EQ(StoredValue(dump, "TotalCorrectSumPrefsKey"), "10");
  // Newest first: quiz 19 had a wrong press, quiz 18 none, and so on back to quiz 0.
  std::string recent = "[";
  for (int q = 19; q >= 0; --q) recent += std::string(q % 2 == 1 ? "false" : "true") + (q > 0 ? ", " : "]");
  EXPECT_EQ(StoredValue(dump, "RecentResultsPrefsKey"), recent);
  EXPECT_EQ(StoredValue(dump, "ConsecutiveCorrectAnswersPrefsKey"), "0");
  EXPECT_EQ(StoredValue(dump, "LongestConsecutiveCorrectAnswersPrefsKey"), "1");
  EXPECT_EQ(StoredValue(dump, "StartAppDateTimePrefsKey"), "2026-12-23T00:00:00.0000000Z (UTC)");

  // The next start reads the record and adds to it: a revealed answer counts as wrong.
  WriteFile(dir.path() / "reveal.txt", std::string(kToPractice) + "press QuizCanvasButton.SHOW_ANSWER\nwait 0.1\n");
  const ProcessResult again =
      RunProcess(kApp, {"--headless", "--script", (dir.path() / "reveal.txt").string(), "--data-dir", data.string()});
  ASSERT_EQ(again.exitCode, 0) << again.err;
  const std::string after = DumpStore(data);
  EXPECT_EQ(StoredValue(after, "TotalQuestionSumPrefsKey"), "21");
  EXPECT_EQ(StoredValue(after, "TotalCorrectSumPrefsKey"), "10");
  EXPECT_EQ(StoredValue(after, "RecentResultsPrefsKey"), "[false, " + recent.substr(1));
  EXPECT_EQ(StoredValue(after, "StartAppDateTimePrefsKey"), "2026-12-23T00:00:00.0000000Z (UTC)");
}

TEST(AppHeadless, AFailingLineStopsTheRunWithItsNumberAndKeepsWhatWasDoneBeforeIt) {
  TempDir dir;
  const std::filesystem::path data = dir.path() / "data";
  // Line 9 is wrong: after a reveal no question is open. Line 10 never runs.
  WriteFile(dir.path() / "s.txt", std::string(kToPractice) +
                                      "answer wrong\n"
                                      "wait 1.1\n"
                                      "press QuizCanvasButton.SHOW_ANSWER\n"
                                      "answer right\n"
                                      "dump\n");
  const ProcessResult r =
      RunProcess(kApp, {"--headless", "--script", (dir.path() / "s.txt").string(), "--data-dir", data.string()});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err,
            "riichi-score-drill: script line 9: cannot answer: no question is open (currentGameScene SHOW_ANSWER)\n");
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(StoredValue(DumpStore(data), "TotalQuestionSumPrefsKey"), "1");
}

TEST(AppHeadless, WithoutAScriptFileTheCommandsComeFromStandardInput) {
  TempDir dir;
  WriteFile(dir.path() / "in.txt", "wait 1.1\r\npress TitleCanvasButton.CREDIT\r\nwait 2.1\r\ndump\r\n");
  const ProcessResult r = RunProcess(kApp, {"--headless", "--data-dir", (dir.path() / "data").string()},
                                     dir.path() / "in.txt");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "currentGameScene\tCREDIT");
  EXPECT_NE(r.out.find("\nCreditText\t麻雀点数計算ドリル\\n\\n"), std::string::npos) << r.out;
}

// Problems outside the script: each ends the run with a message and a failure status, and an
// unusable store file is left as it was.
TEST(AppHeadless, MissingBankUnreadableScriptAndBrokenStoreAreReportedNotHidden) {
  TempDir dir;
  std::filesystem::create_directories(dir.path() / "empty");
  WriteFile(dir.path() / "ok.txt", "wait 1.1\ndump\n");
  const std::string script = (dir.path() / "ok.txt").string();
  const std::string data = (dir.path() / "data").string();

  const ProcessResult noBank = RunProcess(
      kApp, {"--headless", "--script", script, "--data-dir", data, "--resources", (dir.path() / "empty").string()});
  EXPECT_EQ(noBank.exitCode, 1);
  EXPECT_NE(noBank.err.find("no quiz bank under " + (dir.path() / "empty").string()), std::string::npos)
      << noBank.err;

  const ProcessResult noScript =
      RunProcess(kApp, {"--headless", "--script", (dir.path() / "missing.txt").string(), "--data-dir", data});
  EXPECT_EQ(noScript.exitCode, 1);
  EXPECT_NE(noScript.err.find("cannot read the script"), std::string::npos) << noScript.err;

  const std::filesystem::path broken = dir.path() / "broken";
  std::filesystem::create_directories(broken);
  const std::string garbage = "this is not a database, but somebody's file\n";
  WriteFile(broken / "prefs.sqlite3", garbage);
  const ProcessResult badStore =
      RunProcess(kApp, {"--headless", "--script", script, "--data-dir", broken.string()});
  EXPECT_EQ(badStore.exitCode, 1);
  EXPECT_NE(badStore.err.find("will not be kept"), std::string::npos) << badStore.err;
  EXPECT_EQ(badStore.out.substr(0, badStore.out.find('\n')), "currentGameScene\tTITLE");
  EXPECT_EQ(ReadFile(broken / "prefs.sqlite3"), garbage);

  const ProcessResult badNow = RunProcess(kApp, {"--headless", "--now", "2026-02-30T09:00:00"});
  EXPECT_EQ(badNow.exitCode, 2);
  EXPECT_NE(badNow.err.find("not a real date and time"), std::string::npos) << badNow.err;
}

}  // namespace
}  // namespace rsd::testing
