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
#include "scoring/RulePresets.h"
#include "scoring/ScoreTable.h"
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

using support::ToNormalPractice;

// Twenty quizzes under the default settings (han, fu and score asked): every second one has a
// wrong press first, on the han question or on the fu question; the quiz after the tenth finished
// one opens behind an interstitial, which the script closes.
std::string TwentyQuizzes() {
  Script s;
  s.Comment("twenty quizzes, some with a wrong press").Then(ToNormalPractice());
  for (int q = 0; q < 20; ++q) {
    if (q % 4 == 1) s.Wrong().Wait(1.1);
    s.Right().Wait(1.1);
    if (q % 4 == 3) s.Wrong().Wait(1.1);
    s.Right().Wait(1.1).Right().Wait(1.1);
    if (q < 19) s.Press("QuizCanvasButton.NEXT_QUIZ").Wait(0.1);
    if (q == 9) s.Press("TestAdInterstitialClose").Wait(0.1);
  }
  return s.Press("QuizCanvasButton.BACK_TO_TITLE").Wait(2.1).Dump();
}

TEST(AppHeadless, TwentyPractisedQuizzesAreStoredAndSurviveTheNextStart) {
  TempDir dir;
  const std::filesystem::path data = dir.path() / "data";
  const ProcessResult run = RunScript(dir.path() / "twenty.txt", TwentyQuizzes(),
                                     {"--data-dir", data.string(), "--now", "2026-12-23T09:00:00+09:00",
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
  const ProcessResult again = RunScript(dir.path() / "reveal.txt",
                                        ToNormalPractice().Press("QuizCanvasButton.SHOW_ANSWER").Wait(0.1),
                                        {"--data-dir", data.string()});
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
  const std::vector<std::string> common = {"--data-dir", data.string(), "--now", "2026-12-23T09:00:00+09:00", "--seed",
                                           "7"};
  ASSERT_EQ(RunScript(dir.path() / "idle.txt", Script().Wait(1.1), common).exitCode, 0);
  const std::string before = DumpStore(data);

  Script script;
  script.Wait(1.1).Press("TitleCanvasButton.SCORE_VIEW").Wait(2.1);
  for (int i = 0; i < 8; ++i) script.Press("ScoreViewCanvasButton.FOLLOWING_FU");
  script.Dump().Press("ScoreViewCanvasButton.BACK_TO_TITLE").Wait(2.1);
  script.Press("TitleCanvasButton.YAKU_VIEW").Wait(2.2);
  for (int i = 0; i < 4; ++i) script.Press("YakuViewCanvasButton.FOLLOWING_FAN");
  script.Press("YakuViewCanvasButton.SUHANKOH").Dump().Press("YakuViewCanvasButton.BACK_TO_TITLE").Wait(2.1);
  script.Press("TitleCanvasButton.VIEW_QUIZ").Wait(2.1).Type("173").Dump().Press("QuizViewButton.BACK").Wait(2.1);
  const ProcessResult r = RunScript(dir.path() / "browse.txt", script, common);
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

// --quiz N, as a link to a hand opens the page: the quiz browser on that hand once the title is up,
// its copy button giving the hand's link; a number that names no quiz leaves the player on the title
// with the browser's own out-of-range message, and the run ends as any other.
TEST(AppHeadless, QuizOpensTheBrowserOnThatHandAndABadNumberTheTitleWithTheBrowsersMessage) {
  TempDir dir;
  const std::filesystem::path data = dir.path() / "data";
  const ProcessResult r = RunScript(dir.path() / "link.txt", Script().Wait(3.5).Dump().Press("QuizViewButton.COPY_LINK").Dump(),
                                    {"--data-dir", data.string(), "--quiz", "1234"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string opened = NthDump(r.out, 0);
  EXPECT_EQ(opened.substr(0, opened.find('\n')), "currentGameScene\tQUIZ_VIEW");
  EXPECT_NE(opened.find("\nquizNumberText\tNo.1234\n"), std::string::npos) << opened;
  EXPECT_EQ(opened.find("outOfRangeMessageObject"), std::string::npos) << opened;
  // Built with no published address, the desktop's link is the part the page and --quiz both take.
  EXPECT_NE(NthDump(r.out, 1).find("\noutOfRangeMessageObject\tこの問題へのリンクをコピーしました\\n#quiz=1234\n"),
            std::string::npos)
      << NthDump(r.out, 1);

  for (const char* bad : {"0", "12176", "-3", "abc", "", "99999999999", "12x"}) {
    const ProcessResult b = RunScript(dir.path() / "bad.txt", Script().Wait(3.5).Dump(), {"--data-dir", data.string(), "--quiz", bad});
    ASSERT_EQ(b.exitCode, 0) << bad << ": " << b.err;
    const std::string title = NthDump(b.out, 0);
    EXPECT_EQ(title.substr(0, title.find('\n')), "currentGameScene\tTITLE") << bad;
    EXPECT_NE(title.find("\nquizLinkMessageText\t1〜12,175の番号を入力してください\n"), std::string::npos) << bad << "\n" << title;
  }
  // The browsing touched no record.
  const std::string played = StoredValue(DumpStore(data), "TotalQuestionSumPrefsKey");
  EXPECT_TRUE(played == "<absent>" || played == "0") << played;
}

TEST(AppHeadless, AFailingLineStopsTheRunWithItsNumberAndKeepsWhatWasDoneBeforeIt) {
  TempDir dir;
  const std::filesystem::path data = dir.path() / "data";
  // Line 9 is wrong: after a reveal no question is open. Line 10 never runs.
  const ProcessResult r = RunScript(
      dir.path() / "s.txt", ToNormalPractice().Wrong().Wait(1.1).Press("QuizCanvasButton.SHOW_ANSWER").Right().Dump(),
      {"--data-dir", data.string()});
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
  WriteFile(dir.path() / "ok.txt", Script().Wait(1.1).Dump());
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
  Script settings;
  settings.Wait(1.1).Press("TitleCanvasButton.SETTING").Wait(2.1);
  settings.Press("SettingCanvasButton.SETTING_QUIZ_SUM_FOLLOWING");         // 10 quizzes
  settings.Press("SettingCanvasButton.SETTING_QUIZ_ORDER_PREVIOUS");        // random → in order
  settings.Press("SettingCanvasButton.SWITCH_SETTING").Wait(2.1);
  settings.Press("SettingCanvasButton.SETTING_FU_ANSWER_TYPE_FOLLOWING");   // fu before rounding
  settings.Press("SettingCanvasButton.SETTING_SCORE_ANSWER_TYPE_PREVIOUS");  // score as called
  settings.Press("SettingCanvasButton.SETTING_KUITAN_FOLLOWING");           // no open all-simples
  settings.Press("SettingCanvasButton.BACK_TO_TITLE").Wait(2.1).Dump();
  const ProcessResult change =
      RunScript(dir.path() / "change.txt", settings, {"--data-dir", data.string(), "--seed", "5"});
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

  Script look;
  look.Wait(1.1).Press("TitleCanvasButton.SETTING").Wait(2.1).Dump();
  look.Press("SettingCanvasButton.SWITCH_SETTING").Wait(2.1).Dump();
  look.Press("SettingCanvasButton.BACK_TO_TITLE").Wait(2.1).Then(support::StartNormalPractice());
  look.Right().Wait(1.1).Dump().Right().Wait(1.1).Dump().Right().Wait(1.1);
  look.Press("QuizCanvasButton.NEXT_QUIZ").Wait(0.1).Dump();
  const ProcessResult again = RunScript(dir.path() / "again.txt", look, {"--data-dir", data.string(), "--seed", "6"});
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

// A rule preset through the real executable: M-League chosen on the settings' rule page changes
// the answers of known hands (kiriage on quiz 33, the 2-fu double-wind pair on quiz 1144), both
// carry the rule badge and name the other tables' answer; the stored keys read back after a
// restart, and a rule changed by hand shows カスタム.
TEST(AppHeadless, TheMLeaguePresetChangesKnownAnswersAndAHandChangedRuleShowsCustom) {
  TempDir dir;
  const std::filesystem::path data = dir.path() / "data";
  const std::vector<std::string> common = {"--data-dir", data.string(), "--seed", "7"};
  const auto toRulePage = [](Script& s) {
    s.Press("TitleCanvasButton.SETTING").Wait(2.1);
    for (int i = 0; i < 3; ++i) s.Press("SettingCanvasButton.SWITCH_SETTING").Wait(2.1);
  };
  Script choose;
  choose.Wait(1.1);
  toRulePage(choose);
  for (int i = 0; i < 3; ++i) choose.Press("SettingCanvasButton.SETTING_RULE_PRESET_FOLLOWING");  // カスタム → Mリーグ
  choose.Dump().Press("SettingCanvasButton.BACK_TO_TITLE").Wait(2.1);
  for (const char* number : {"33", "1144"}) {
    choose.Press("TitleCanvasButton.VIEW_QUIZ").Wait(2.1).Type(number).Dump().Press("QuizViewButton.BACK").Wait(2.1);
  }
  const ProcessResult r = RunScript(dir.path() / "choose.txt", choose, common);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(NthDump(r.out, 0).find("\nsettingRulePresetTextComponent\tMリーグ\n"), std::string::npos) << r.out;
  EXPECT_NE(NthDump(r.out, 0).find("\nsettingDoubleWindPairFuTextComponent\t2符\n"), std::string::npos) << r.out;

  const HouseRules mleague = FindRulePreset(RulePreset::M_LEAGUE)->rules;
  const HouseRules tenhou = FindRulePreset(RulePreset::TENHOU)->rules;
  struct Known {
    int index;
    int mleaguePoints;
    int tenhouPoints;
  };
  // Worked by hand: 30 fu 4 han on a discard, 8,000 with kiriage / 7,700; the east dealer's east
  // pair self-drawn, 50 fu 3 han 3,200 all at 2 fu / 60 fu 3,900 all.
  const Known known[] = {{32, 8000, 7700}, {1143, 9600, 11700}};
  for (std::size_t k = 0; k < 2; ++k) {
    const QuizData quiz = ShippedQuiz(known[k].index);
    ASSERT_EQ(Derive(quiz, mleague).score.actualScore, known[k].mleaguePoints);
    ASSERT_EQ(Derive(quiz, tenhou).score.actualScore, known[k].tenhouPoints);
    const std::string dump = NthDump(r.out, static_cast<int>(k) + 1);
    ASSERT_EQ(Values(dump, "scoreTextComponent").size(), 1u) << dump;
    EXPECT_EQ(Values(dump, "scoreTextComponent")[0].rfind(score::GroupThousands(known[k].mleaguePoints) + "点", 0), 0u)
        << dump;
    EXPECT_EQ(Values(dump, "ruleBadgeText"), std::vector<std::string>{"ルール差あり"}) << dump;
    ASSERT_EQ(Values(dump, "presetAnswerText").size(), 1u) << dump;
    EXPECT_NE(Values(dump, "presetAnswerText")[0].find("天鳳・雀魂・EMA: "), std::string::npos) << dump;
    EXPECT_NE(Values(dump, "presetAnswerText")[0].find(score::GroupThousands(known[k].tenhouPoints) + "点"),
              std::string::npos)
        << dump;
  }

  const std::string stored = DumpStore(data);
  EXPECT_EQ(StoredValue(stored, "Setting_RulePreset_PrefsKey"), "3");
  EXPECT_EQ(StoredValue(stored, "Setting_DoubleWindPairFu_PrefsKey"), "1");
  EXPECT_EQ(StoredValue(stored, "Setting_IsKazoeYakumanOn_PrefsKey"), "0");
  EXPECT_EQ(StoredValue(stored, "Setting_IsDoubleYakumanOn_PrefsKey"), "0");
  EXPECT_EQ(StoredValue(stored, "Setting_IsYakumanStackingOn_PrefsKey"), "1");
  EXPECT_EQ(StoredValue(stored, "Setting_IsKiriageManganOn_PrefsKey"), "true");

  // After a restart: the preset as stored; then double yakuman turned on by hand.
  Script change;
  change.Wait(1.1);
  toRulePage(change);
  change.Dump().Press("SettingCanvasButton.SETTING_DOUBLE_YAKUMAN_FOLLOWING").Dump();
  change.Press("SettingCanvasButton.BACK_TO_TITLE").Wait(2.1);
  const ProcessResult again = RunScript(dir.path() / "change.txt", change, common);
  ASSERT_EQ(again.exitCode, 0) << again.err;
  EXPECT_NE(NthDump(again.out, 0).find("\nsettingRulePresetTextComponent\tMリーグ\n"), std::string::npos) << again.out;
  const std::string custom = NthDump(again.out, 1);
  EXPECT_NE(custom.find("\nsettingRulePresetTextComponent\tカスタム\n"), std::string::npos) << custom;
  EXPECT_NE(custom.find("\nsettingIsDoubleYakumanOnTextComponent\tあり\n"), std::string::npos) << custom;
  const std::string after = DumpStore(data);
  EXPECT_EQ(StoredValue(after, "Setting_RulePreset_PrefsKey"), "0");
  EXPECT_EQ(StoredValue(after, "Setting_IsDoubleYakumanOn_PrefsKey"), "1");
  EXPECT_EQ(StoredValue(after, "Setting_DoubleWindPairFu_PrefsKey"), "1");  // the rest of M-League stays
}

// The ad-free reward through the real executable: the settings screen's button, the test
// network's video waited out and closed with Escape, the period on disk and on the title, and the
// ads back once the period has run out.
TEST(AppHeadless, TheRewardedVideoHidesTheAdsUntilMidnightOfTheEighthDay) {
  TempDir dir;
  const std::filesystem::path data = dir.path() / "data";
  const ProcessResult reward = RunScript(dir.path() / "reward.txt",
                                         Script()
                                             .Wait(1.1)
                                             .Press("TitleCanvasButton.SETTING")
                                             .Wait(2.1)
                                             .Press("SettingCanvasButton.NO_AD_REWARD")
                                             .Wait(0.5)
                                             .Dump()
                                             .Wait(5)
                                             .Key("Escape")
                                             .Wait(0.2)
                                             .Press("SettingCanvasButton.BACK_TO_TITLE")
                                             .Wait(2.1)
                                             .Dump(),
                                         {"--data-dir", data.string(), "--now", "2026-12-23T21:15:00+09:00"});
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
  const ProcessResult lastDay = RunScript(dir.path() / "look.txt", Script().Wait(1.1).Dump(),
                                          {"--data-dir", data.string(), "--now", "2026-12-30T23:59:00+09:00"});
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
  const Script play = ToNormalPractice()
                         .Right()
                         .Wait(1.1)
                         .Right()
                         .Wait(1.1)
                         .Right()
                         .Wait(1.1)
                         .Press("QuizCanvasButton.BACK_TO_TITLE")
                         .Wait(2.1);
  ASSERT_EQ(RunScript(dir.path() / "play.txt", play, {"--data-dir", data.string()}).exitCode, 0);
  ASSERT_EQ(StoredValue(DumpStore(data), "TotalQuestionSumPrefsKey"), "1");
  const Script deleteRecord = support::ToRecord()
                                 .Press("RecordCanvasButton.DELETE_RECORD")
                                 .Press("RecordCanvasButton.DELETE_CONFIRM_OK")
                                 .Dump();
  const ProcessResult del = RunScript(dir.path() / "delete.txt", deleteRecord, {"--data-dir", data.string()});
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
