// The app as users start it: the built executable in headless mode with a script, its exit
// status and messages, and what it leaves in the store, read back with --dump-store.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Spawn.h"
#include "quizdata/GameConverter.h"
#include "quizdata/QuizParser.h"
#include "scoring/QuizAnswers.h"
#include "selection/CurrentQuizManager.h"

namespace rsd::testing {
namespace {

const std::filesystem::path kApp = RSD_APP_BINARY;

// A quiz of the shipped bank as the ascending order asks it with open all-simples off, fu before
// rounding and the score as called: read with the app's own parser and answers, so a regenerated
// bank does not move what the test expects.
struct AskedQuiz {
  int number = -1;
  int beforeFu = 0;
  std::string callLabel;
};

std::string ReadBankFile(const char* name) {
  std::ifstream in(std::filesystem::path(RSD_SOURCE_DIR) / "resources/QuestionData" / name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Quiz `number` (0-based) of the shipped bank, read with the app's parser.
QuizData ShippedQuiz(int number) {
  const std::string handText = ReadBankFile("agari_app.txt");
  const std::string answerText = ReadBankFile("answer_app.txt");
  const auto hands = SplitLines(handText);
  const auto answers = SplitLines(answerText);
  const QuizLineResult r = ParseQuizLines(hands.at(number), answers.at(number), number);
  EXPECT_TRUE(r.ok);
  return r.quiz;
}

std::vector<AskedQuiz> FirstAskedWithKuitanOff(int count) {
  const std::string handText = ReadBankFile("agari_app.txt");
  const std::string answerText = ReadBankFile("answer_app.txt");
  const auto hands = SplitLines(handText);
  const auto answers = SplitLines(answerText);
  SelectionSettings settings;
  settings.houseRules.kuitan = false;
  std::vector<AskedQuiz> asked;
  for (std::size_t i = 0; i < hands.size() && static_cast<int>(asked.size()) < count && !hands[i].empty(); ++i) {
    const QuizLineResult r = ParseQuizLines(hands[i], answers[i], static_cast<int>(i));
    if (!r.ok || !TargetQuizListManager::HasYakuUnder(r.quiz, settings)) continue;
    const QuizData& q = r.quiz;
    const auto [fan, fu, score] = Derive(q, settings.houseRules);
    AskedQuiz a;
    a.number = static_cast<int>(i);
    a.beforeFu = fu.beforeFu;
    if (score.scoreCallType == GameEnum::ScoreCallType::SPLIT) {
      a.callLabel = std::to_string(score.callScores[0]) + "-" + std::to_string(score.callScores[1]);
    } else if (score.scoreCallType == GameEnum::ScoreCallType::ALL) {
      a.callLabel = std::to_string(score.callScores[0]) + "オール";
    } else {
      a.callLabel = std::to_string(score.callScores[0]) + "責任払い";
    }
    asked.push_back(a);
  }
  return asked;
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

  // Quiz No.173 of the bank as the parser reads it: its number, its concealed tiles and winning
  // tile last in the hand row, and the whole answer out.
  const QuizData shipped = ShippedQuiz(172);
  const std::string quiz = NthDump(r.out, 2);
  EXPECT_EQ(quiz.substr(0, quiz.find('\n')), "currentGameScene\tQUIZ_VIEW");
  EXPECT_NE(quiz.find("\nquizNumberText\tNo.173\n"), std::string::npos) << quiz;
  const std::vector<std::string> hand = Values(quiz, "haiImages[");
  std::vector<std::string> concealed;
  for (const TileCode& code : shipped.tehaiList) concealed.push_back("[" + GameConverter::ConvertToSprite(code.str()).key + "]");
  concealed.push_back("[" + GameConverter::ConvertToSprite(shipped.agariHai.str()).key + "]");
  ASSERT_GE(hand.size(), concealed.size()) << quiz;
  EXPECT_EQ(std::vector<std::string>(hand.end() - static_cast<long>(concealed.size()), hand.end()), concealed);
  ASSERT_EQ(Values(quiz, "fanSumTextComponent").size(), 1u);
  ASSERT_EQ(Values(quiz, "scoreTextComponent").size(), 1u);
  EXPECT_NE(Values(quiz, "scoreTextComponent")[0].find("点"), std::string::npos);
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

// The settings screen through the real executable: values changed on both pages are on disk, come
// back on the next start, and the practice that follows asks what they say.
TEST(AppHeadless, SettingsChangedOnBothPagesSurviveARestartAndShapeThePractice) {
  TempDir dir;
  const std::filesystem::path data = dir.path() / "data";
  WriteFile(dir.path() / "change.txt",
            "wait 1.1\n"
            "press TitleCanvasButton.SETTING\n"
            "wait 2.1\n"
            "press SettingCanvasButton.SETTING_QUIZ_SUM_FOLLOWING\n"          // 10 quizzes
            "press SettingCanvasButton.SETTING_QUIZ_ORDER_PREVIOUS\n"         // random → in order
            "press SettingCanvasButton.SWITCH_SETTING\n"
            "wait 2.1\n"
            "press SettingCanvasButton.SETTING_FU_ANSWER_TYPE_FOLLOWING\n"    // fu before rounding
            "press SettingCanvasButton.SETTING_SCORE_ANSWER_TYPE_PREVIOUS\n"  // score as called
            "press SettingCanvasButton.SETTING_KUITAN_FOLLOWING\n"            // no open all-simples
            "press SettingCanvasButton.BACK_TO_TITLE\n"
            "wait 2.1\n"
            "dump\n");
  const ProcessResult change = RunProcess(kApp, {"--headless", "--script", (dir.path() / "change.txt").string(),
                                                 "--data-dir", data.string(), "--seed", "5"});
  ASSERT_EQ(change.exitCode, 0) << change.err;
  EXPECT_EQ(change.out.substr(0, change.out.find('\n')), "currentGameScene\tTITLE");
  const std::string stored = DumpStore(data);
  EXPECT_EQ(StoredValue(stored, "Setting_QuizSum_PrefsKey"), "1");
  EXPECT_EQ(StoredValue(stored, "Setting_QuizOrder_PrefsKey"), "2");
  EXPECT_EQ(StoredValue(stored, "Setting_FuAnswerType_PrefsKey"), "1");
  EXPECT_EQ(StoredValue(stored, "Setting_ScoreAnswerType_PrefsKey"), "2");
  EXPECT_EQ(StoredValue(stored, "Setting_IsKuitanOn_PrefsKey"), "false");
  // Untouched settings keep their defaults.
  EXPECT_EQ(StoredValue(stored, "Setting_QuizScope_PrefsKey"), "0");
  EXPECT_EQ(StoredValue(stored, "Setting_IsTsumoPinfuOn_PrefsKey"), "true");

  WriteFile(dir.path() / "again.txt",
            "wait 1.1\n"
            "press TitleCanvasButton.SETTING\n"
            "wait 2.1\n"
            "dump\n"
            "press SettingCanvasButton.SWITCH_SETTING\n"
            "wait 2.1\n"
            "dump\n"
            "press SettingCanvasButton.BACK_TO_TITLE\n"
            "wait 2.1\n" +
                std::string(kToPractice).substr(std::string("wait 1.1\n").size()) +
                "answer right\nwait 1.1\ndump\n"
                "answer right\nwait 1.1\ndump\n"
                "answer right\nwait 1.1\n"
                "press QuizCanvasButton.NEXT_QUIZ\nwait 0.1\ndump\n");
  const ProcessResult again = RunProcess(kApp, {"--headless", "--script", (dir.path() / "again.txt").string(),
                                                "--data-dir", data.string(), "--seed", "6"});
  ASSERT_EQ(again.exitCode, 0) << again.err;
  const std::string& out = again.out;
  for (const char* line : {"\nsettingTitleText\tアプリ設定 1\n", "\nsettingQuizSumTextComponent\t10問\n",
                           "\nsettingQuizOrderTextComponent\t順番に\n", "\nsettingTitleText\tアプリ設定 2\n",
                           "\nsettingFuAnswerTypeTextComponent\t切り上げ前\\nの符\n",
                           "\nsettingScoreAnswerTypeTextComponent\tコール形式の\\n点数\n",
                           "\nsettingIsKuitanOnTextComponent\tなし\n"}) {
    EXPECT_NE(out.find(line), std::string::npos) << line << out;
  }
  // In order: the first quiz that has a yaku without open all-simples, then the next. Its fu asked
  // before rounding and its score as called at the table.
  const std::vector<AskedQuiz> expected = FirstAskedWithKuitanOff(2);
  ASSERT_EQ(expected.size(), 2u);
  const auto fu = out.find("currentGameScene\tQUIZ_FU\n");
  const auto score = out.find("currentGameScene\tQUIZ_SCORE\n");
  const auto next = out.rfind("currentGameScene\t");
  ASSERT_NE(fu, std::string::npos) << out;
  ASSERT_NE(score, std::string::npos) << out;
  const std::string fuDump = out.substr(fu, score - fu);
  const std::string scoreDump = out.substr(score, next - score);
  const auto numberLine = [](const AskedQuiz& a) { return "\nquizNumberText\tNo." + std::to_string(a.number + 1) + "\n"; };
  EXPECT_NE(fuDump.find(numberLine(expected[0])), std::string::npos) << fuDump;
  EXPECT_NE(fuDump.find("\t" + std::to_string(expected[0].beforeFu) + "符\n"), std::string::npos) << fuDump;
  EXPECT_NE(scoreDump.find("\t" + expected[0].callLabel + "\n"), std::string::npos) << scoreDump;
  EXPECT_NE(out.substr(next).find(numberLine(expected[1])), std::string::npos) << out.substr(next);
}

// The ad-free reward through the real executable: the settings screen's button, the test
// network's video waited out and closed with Escape, the period on disk and on the title, and the
// ads back once the period has run out.
TEST(AppHeadless, TheRewardedVideoHidesTheAdsUntilMidnightOfTheEighthDay) {
  TempDir dir;
  const std::filesystem::path data = dir.path() / "data";
  WriteFile(dir.path() / "reward.txt",
            "wait 1.1\n"
            "press TitleCanvasButton.SETTING\n"
            "wait 2.1\n"
            "press SettingCanvasButton.NO_AD_REWARD\n"
            "wait 0.5\n"
            "dump\n"
            "wait 5\n"
            "key Escape\n"
            "wait 0.2\n"
            "press SettingCanvasButton.BACK_TO_TITLE\n"
            "wait 2.1\n"
            "dump\n");
  const ProcessResult reward = RunProcess(kApp, {"--headless", "--script", (dir.path() / "reward.txt").string(),
                                                 "--data-dir", data.string(), "--now", "2026-12-23T21:15:00+09:00"});
  ASSERT_EQ(reward.exitCode, 0) << reward.err;
  const auto title = reward.out.rfind("currentGameScene\t");
  const std::string during = reward.out.substr(0, title);
  const std::string after = reward.out.substr(title);
  // The video counts down before it offers its close button.
  EXPECT_NE(during.find("\nTestAdRewardedCountdown\t5\n"), std::string::npos) << during;
  EXPECT_EQ(after.substr(0, after.find('\n')), "currentGameScene\tTITLE");
  EXPECT_NE(after.find("\nnoAdTillDateTimeTextComponent\t'26/12/30まで広告非表示\n"), std::string::npos) << after;
  EXPECT_EQ(after.find("TestAdBanner"), std::string::npos) << after;
  const std::string stored = DumpStore(data);
  EXPECT_EQ(StoredValue(stored, "IsNoAdMode_PrefsKey"), "true");
  EXPECT_EQ(StoredValue(stored, "NoAdTillDateTime_PrefsKey"), "2026-12-31T00:00:00.0000000 (unspecified)");

  // The day before the end the period still runs; a second past midnight the ads are back.
  WriteFile(dir.path() / "look.txt", "wait 1.1\ndump\n");
  const ProcessResult lastDay = RunProcess(kApp, {"--headless", "--script", (dir.path() / "look.txt").string(),
                                                  "--data-dir", data.string(), "--now", "2026-12-30T23:59:00+09:00"});
  ASSERT_EQ(lastDay.exitCode, 0) << lastDay.err;
  EXPECT_NE(lastDay.out.find("\nnoAdTillDateTimeTextComponent\t'26/12/30まで広告非表示\n"), std::string::npos)
      << lastDay.out;
  EXPECT_EQ(lastDay.out.find("TestAdBanner"), std::string::npos) << lastDay.out;
  const ProcessResult over = RunProcess(kApp, {"--headless", "--script", (dir.path() / "look.txt").string(),
                                               "--data-dir", data.string(), "--now", "2026-12-31T00:00:01+09:00"});
  ASSERT_EQ(over.exitCode, 0) << over.err;
  EXPECT_EQ(over.out.find("広告非表示"), std::string::npos) << over.out;
  EXPECT_NE(over.out.find("\nTestAdBannerLabel\t"), std::string::npos) << over.out;
  const std::string ended = DumpStore(data);
  EXPECT_EQ(StoredValue(ended, "IsNoAdMode_PrefsKey"), "false");
  EXPECT_EQ(StoredValue(ended, "NoAdTillDateTime_PrefsKey"), "0001-01-01T00:00:00.0000000 (unspecified)");
}

// Deleting the record from the record screen leaves the empty record on disk.
TEST(AppHeadless, ADeletedRecordIsEmptyOnDisk) {
  TempDir dir;
  const std::filesystem::path data = dir.path() / "data";
  WriteFile(dir.path() / "play.txt", std::string(kToPractice) +
                                         "answer right\nwait 1.1\nanswer right\nwait 1.1\nanswer right\nwait 1.1\n"
                                         "press QuizCanvasButton.BACK_TO_TITLE\nwait 2.1\n");
  ASSERT_EQ(RunProcess(kApp, {"--headless", "--script", (dir.path() / "play.txt").string(), "--data-dir",
                              data.string()})
                .exitCode,
            0);
  ASSERT_EQ(StoredValue(DumpStore(data), "TotalQuestionSumPrefsKey"), "1");
  WriteFile(dir.path() / "delete.txt",
            "wait 1.1\n"
            "press TitleCanvasButton.RECORD\n"
            "wait 2.1\n"
            "press RecordCanvasButton.DELETE_RECORD\n"
            "press RecordCanvasButton.DELETE_CONFIRM_OK\n"
            "dump\n");
  const ProcessResult del = RunProcess(kApp, {"--headless", "--script", (dir.path() / "delete.txt").string(),
                                              "--data-dir", data.string()});
  ASSERT_EQ(del.exitCode, 0) << del.err;
  EXPECT_NE(del.out.find("\ntotalBreakdownTextComponent\t(0/0)\n"), std::string::npos) << del.out;
  EXPECT_NE(del.out.find("\nrecordValuateTextComponent\tF\n"), std::string::npos) << del.out;
  const std::string stored = DumpStore(data);
  EXPECT_EQ(StoredValue(stored, "TotalQuestionSumPrefsKey"), "0");
  EXPECT_EQ(StoredValue(stored, "TotalCorrectSumPrefsKey"), "0");
  EXPECT_EQ(StoredValue(stored, "RecentResultsPrefsKey"), "[]");
  EXPECT_EQ(StoredValue(stored, "CorrectQuizNumberListPrefsKey"), "[]");
  EXPECT_EQ(StoredValue(stored, "LongestConsecutiveCorrectAnswersPrefsKey"), "0");
  EXPECT_EQ(StoredValue(stored, "TimeAttackBestTime_5Q_PrefsKey"), "3.40282347e+38");
}

}  // namespace
}  // namespace rsd::testing
