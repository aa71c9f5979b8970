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

}  // namespace
}  // namespace rsd::testing
