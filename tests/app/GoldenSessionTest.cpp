// The safety net under refactors that must change nothing a player sees or the store keeps: the
// README's worked example and a long session over two days, played through the executable users
// run, compared byte for byte with the dumps, the stored values and the answer history recorded
// under tests/app/golden/.
//
// The golden files change only when behaviour is meant to change. Then regenerate them on purpose,
// from a build that shows the new behaviour, and review the diff before committing it:
//     RSD_WRITE_GOLDEN=1 build/release/tests/app/rsd_app_tests --gtest_filter='Golden.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "Spawn.h"
#include "platform/sqlite/SqliteAnswerHistory.h"

namespace rsd::testing {
namespace {

const std::filesystem::path kApp = RSD_APP_BINARY;
const std::filesystem::path kGolden = std::filesystem::path(RSD_SOURCE_DIR) / "tests" / "app" / "golden";

// One fixed start: the same clock and the same shuffles on every run.
ProcessResult Play(const std::string& script, const std::filesystem::path& data, const std::string& day) {
  const std::filesystem::path file = data.parent_path() / ("script-" + day + ".txt");
  WriteFile(file, script);
  return RunProcess(kApp, {"--headless", "--script", file.string(), "--data-dir", data.string(), "--now",
                           day + "T09:00:00+09:00", "--seed", "5"});
}

// --dump-store without its first line, which names the (temporary) file.
std::string StoreDump(const std::filesystem::path& data) {
  const ProcessResult r = RunProcess(kApp, {"--dump-store", "--data-dir", data.string()});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  return r.out.substr(r.out.find('\n') + 1);
}

// Every stored first press, one line each, every field.
std::string HistoryDump(const std::filesystem::path& data) {
  eng::sqlite::SqliteStore store(data / eng::sqlite::SqliteStore::kFileName);
  const eng::sqlite::SqliteAnswerHistory history(store);
  std::ostringstream out;
  for (const eng::AnswerEntry& e : history.Entries()) {
    out << e.attempt << '\t' << e.quizNumber << '\t' << static_cast<int>(e.question) << '\t' << e.fuAnswerType
        << '\t' << e.scoreAnswerType << '\t' << e.rules.kiriageMangan << '\t' << e.rules.kuitan << '\t' << e.rules.tsumoPinfu << '\t'
        << e.timeAttack << '\t' << e.correct << '\t' << e.chosen << '\t' << e.answer << '\t' << e.answeredUtcTicks
        << '\n';
  }
  return out.str();
}

// Compares with tests/app/golden/<name>, or writes it there when asked to.
void ExpectGolden(const std::string& name, const std::string& actual) {
  const std::filesystem::path file = kGolden / name;
  if (std::getenv("RSD_WRITE_GOLDEN") != nullptr) {
    WriteFile(file, actual);
    return;
  }
  ASSERT_TRUE(std::filesystem::exists(file)) << file << " is missing: see this file's header to write it";
  const std::string expected = ReadFile(file);
  if (expected == actual) return;
  // Name the first line that differs; the whole text is too long to read in a failure.
  std::istringstream a(actual), b(expected);
  std::string la, lb;
  int line = 1;
  while (std::getline(a, la) && std::getline(b, lb) && la == lb) ++line;
  ADD_FAILURE() << name << " differs from the golden file at line " << line << ":\n  now:    " << la
                << "\n  golden: " << lb;
}

TEST(Golden, TheReadmeExampleGivesTheRecordedDumpsAndStore) {
  const std::string script = ReadmeExampleScript();
  ASSERT_NE(script.find("press TitleCanvasButton.RECORD"), std::string::npos) << "no example found";
  TempDir dir;
  const std::filesystem::path data = dir.path() / "data";
  const ProcessResult r = Play(script, data, "2026-12-23");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  ExpectGolden("readme-example.dump", r.out);
  ExpectGolden("readme-example.store", StoreDump(data));
  ExpectGolden("readme-example.history", HistoryDump(data));
}

// Settings with all three house rules changed, practice with wrong presses, the score table and
// 答えを見る, the time attack, the score table and quiz browsers and the record; the next day the
// review of the missed hands and the record again.
TEST(Golden, ATwoDaySessionGivesTheRecordedDumpsAndStore) {
  TempDir dir;
  const std::filesystem::path data = dir.path() / "data";
  const ProcessResult day1 = Play(ReadFile(kGolden / "session-day1.txt"), data, "2026-12-23");
  ASSERT_EQ(day1.exitCode, 0) << day1.err;
  const ProcessResult day2 = Play(ReadFile(kGolden / "session-day2.txt"), data, "2026-12-24");
  ASSERT_EQ(day2.exitCode, 0) << day2.err;
  ExpectGolden("session-day1.dump", day1.out);
  ExpectGolden("session-day2.dump", day2.out);
  ExpectGolden("session.store", StoreDump(data));
  ExpectGolden("session.history", HistoryDump(data));
}

// Kana, kanji and full-width forms.
bool HasJapanese(const std::string& text, std::string& where) {
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    for (std::size_t i = 0; i + 2 < line.size(); ++i) {
      const auto c = static_cast<unsigned char>(line[i]);
      if ((c & 0xF0u) != 0xE0u) continue;
      const unsigned cp = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(line[i + 1]) & 0x3Fu) << 6) |
                          (static_cast<unsigned char>(line[i + 2]) & 0x3Fu);
      if ((cp >= 0x3000 && cp <= 0x30FF) || (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xFF00 && cp <= 0xFFEF)) {
        where = line;
        return true;
      }
    }
  }
  return false;
}

// The settings' language row pressed `presses` times from a fresh store, then back to the title.
std::string ChooseLanguage(int presses) {
  Script s;
  s.Wait(1.1).Press("TitleCanvasButton.SETTING").Wait(2.1);
  s.Press("SettingCanvasButton.SWITCH_SETTING").Wait(2.1).Press("SettingCanvasButton.SWITCH_SETTING").Wait(2.1);
  for (int i = 0; i < presses; ++i) s.Press("SettingCanvasButton.SETTING_LANGUAGE_FOLLOWING");
  s.Press("SettingCanvasButton.BACK_TO_TITLE").Wait(2.1);
  return s.str();
}

// The two-day session once more after the player chose English, and after choosing English and
// then Japanese again: the English dumps hold no Japanese, the Japanese ones are today's, and
// both runs grade and store alike but for the language itself.
TEST(Golden, TheSessionInEitherLanguageGradesAndStoresAlike) {
  struct Run {
    std::string day1, day2, store, history;
  };
  const auto play = [](int presses) {
    TempDir dir;
    const std::filesystem::path data = dir.path() / "data";
    Run run;
    EXPECT_EQ(Play(ChooseLanguage(presses), data, "2026-12-22").exitCode, 0);
    const ProcessResult day1 = Play(ReadFile(kGolden / "session-day1.txt"), data, "2026-12-23");
    const ProcessResult day2 = Play(ReadFile(kGolden / "session-day2.txt"), data, "2026-12-24");
    EXPECT_EQ(day1.exitCode, 0) << day1.err;
    EXPECT_EQ(day2.exitCode, 0) << day2.err;
    run.day1 = day1.out;
    run.day2 = day2.out;
    run.store = StoreDump(data);
    run.history = HistoryDump(data);
    return run;
  };
  const Run english = play(1);
  const Run japanese = play(2);
  std::string where;
  EXPECT_FALSE(HasJapanese(english.day1, where)) << "day one in English shows: " << where;
  EXPECT_FALSE(HasJapanese(english.day2, where)) << "day two in English shows: " << where;
  EXPECT_NE(japanese.day1.find("\tタイトルへ戻る\n"), std::string::npos);
  EXPECT_EQ(japanese.history, english.history);
  const std::string en = "Setting_Language_PrefsKey (int): 1";
  const std::string ja = "Setting_Language_PrefsKey (int): 0";
  ASSERT_NE(english.store.find(en), std::string::npos) << english.store;
  std::string asJapanese = english.store;
  asJapanese.replace(asJapanese.find(en), en.size(), ja);
  EXPECT_EQ(asJapanese, japanese.store);
}

}  // namespace
}  // namespace rsd::testing
