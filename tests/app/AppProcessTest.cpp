// The app as users start it: the built executable in headless mode with a script, its exit
// status and messages, and what it leaves in the store, read back with --dump-store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Spawn.h"
#include "quizdata/GameConverter.h"

namespace rsd::testing {
namespace {

const std::filesystem::path kApp = RSD_APP_BINARY;

// The value printed for `key` by --dump-store ("key (kind): value"), or "<absent>".
std::string StoredValue(const std::string& dump, const std::string& key) {
  const auto at = dump.find("\n" + key + " (");
  if (at == std::string::npos) return "<absent>";
  const auto colon = dump.find("): ", at);
  const auto end = dump.find('\n', colon);
  return dump.substr(colon + 3, end - colon - 3);
}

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

// The part of a script's output written by its n-th dump (0-based).
std::string NthDump(const std::string& out, int n) {
  std::size_t at = 0;
  for (int i = 0; i <= n; ++i) {
    at = out.find("currentGameScene\t", i == 0 ? 0 : at + 1);
    if (at == std::string::npos) return "";
  }
  const std::size_t end = out.find("currentGameScene\t", at + 1);
  return out.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// The values of the lines of `dump` whose name starts with `prefix`, in order.
std::vector<std::string> Values(const std::string& dump, const std::string& prefix) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while ((at = dump.find("\n" + prefix, at)) != std::string::npos) {
    const std::size_t tab = dump.find('\t', at);
    const std::size_t end = dump.find('\n', tab);
    out.push_back(dump.substr(tab + 1, end - tab - 1));
    at = end;
  }
  return out;
}

// Looking things up: the score table to its last page, the yaku list to the yakuman page with one
// explanation page opened, and one quiz by its number with its whole answer. None of it is a
// played quiz, so the store is the same as after a start that did nothing.
TEST(AppHeadless, BrowsingTheTablesTheYakuAndAQuizLeavesTheRecordAsItWas) {
  TempDir dir;
  const std::filesystem::path data = dir.path() / "data";
  const std::vector<std::string> common = {"--headless", "--data-dir", data.string(), "--now",
                                           "2026-12-23T09:00:00+09:00", "--seed", "7"};
  WriteFile(dir.path() / "idle.txt", "wait 1.1\n");
  std::vector<std::string> idle = common;
  idle.insert(idle.end(), {"--script", (dir.path() / "idle.txt").string()});
  ASSERT_EQ(RunProcess(kApp, idle).exitCode, 0);
  const std::string before = DumpStore(data);

  std::string script = "wait 1.1\npress TitleCanvasButton.SCORE_VIEW\nwait 2.1\n";
  for (int i = 0; i < 8; ++i) script += "press ScoreViewCanvasButton.FOLLOWING_FU\n";
  script += "dump\npress ScoreViewCanvasButton.BACK_TO_TITLE\nwait 2.1\n";
  script += "press TitleCanvasButton.YAKU_VIEW\nwait 2.2\n";
  for (int i = 0; i < 4; ++i) script += "press YakuViewCanvasButton.FOLLOWING_FAN\n";
  script += "press YakuViewCanvasButton.SUHANKOH\ndump\npress YakuViewCanvasButton.BACK_TO_TITLE\nwait 2.1\n";
  script += "press TitleCanvasButton.VIEW_QUIZ\nwait 2.1\ntype 173\ndump\npress QuizViewButton.BACK\nwait 2.1\n";
  WriteFile(dir.path() / "browse.txt", script);
  std::vector<std::string> browse = common;
  browse.insert(browse.end(), {"--script", (dir.path() / "browse.txt").string()});
  const ProcessResult r = RunProcess(kApp, browse);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");

  const std::string table = NthDump(r.out, 0);
  EXPECT_EQ(table.substr(0, table.find('\n')), "currentGameScene\tSCORE_VIEW");
  EXPECT_NE(table.find("\ntitleTextComponent\t110符 点数表\n"), std::string::npos) << table;
  EXPECT_NE(table.find("\tタイトルへ戻る\n"), std::string::npos) << table;

  const std::string yaku = NthDump(r.out, 1);
  EXPECT_EQ(yaku.substr(0, yaku.find('\n')), "currentGameScene\tYAKU_VIEW");
  EXPECT_NE(yaku.find("\nYakuPageTitle\t役満\n"), std::string::npos) << yaku;
  EXPECT_NE(yaku.find("\nYakuName\t四暗刻\n"), std::string::npos) << yaku;
  // The explanation page is reported where the press was, before the dump after it.
  const std::size_t opened = r.out.find("# opened https://riichi.wiki/Suuankou\n");
  EXPECT_NE(opened, std::string::npos) << r.out;
  EXPECT_LT(opened, r.out.find(yaku));

  // Quiz 173 of the bank: an added kong of nine of bamboo, a concealed kong of white dragons,
  // 2p 3p 3p 3p 4p 2s 2s and a self-drawn 3p.
  const std::string quiz = NthDump(r.out, 2);
  EXPECT_EQ(quiz.substr(0, quiz.find('\n')), "currentGameScene\tQUIZ_VIEW");
  EXPECT_NE(quiz.find("\nquizNumberText\tNo.173\n"), std::string::npos) << quiz;
  EXPECT_NE(quiz.find("\nkazeInfoText\t南場・西家\n"), std::string::npos) << quiz;
  const std::vector<std::string> hand = Values(quiz, "haiImages[");
  ASSERT_EQ(hand.size(), 16u) << quiz;
  std::vector<std::string> concealed;
  for (const char* code : {"2p", "3p", "3p", "3p", "4p", "2s", "2s", "3pT"}) {
    concealed.push_back("[" + rsd::GameConverter::ConvertToSprite(code).key + "]");
  }
  EXPECT_EQ(std::vector<std::string>(hand.end() - 8, hand.end()), concealed);
  EXPECT_EQ(Values(quiz, "tsumoInfoText"), std::vector<std::string>{"ツモ"});
  EXPECT_EQ(Values(quiz, "fanSumTextComponent"), std::vector<std::string>{"2翻"});
  ASSERT_EQ(Values(quiz, "fansTextComponent").size(), 1u);
  EXPECT_NE(Values(quiz, "fansTextComponent")[0].find("嶺上開花"), std::string::npos);
  EXPECT_EQ(Values(quiz, "fuSumTextComponent"), std::vector<std::string>{"80符"});
  EXPECT_EQ(Values(quiz, "scoreTextComponent"), std::vector<std::string>{"5,200点 (親：2600点　子：各1300点)"});
  EXPECT_EQ(quiz.find("outOfRangeMessageObject"), std::string::npos);

  EXPECT_EQ(DumpStore(data), before);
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
