// --export and --import on the executable: a round trip into a new data folder gives back every
// stored value and history row, and a damaged, cut-off, foreign or newer file, or one holding
// what this app never stores, is refused with the store left as it was.
#include <gtest/gtest.h>

#include "Spawn.h"
#include "persistence/ExportFile.h"
#include "platform/headless/HeadlessPorts.h"
#include "platform/sqlite/SqliteAnswerHistory.h"
#include "platform/sqlite/SqliteStore.h"

namespace rsd::testing {
namespace {

const std::filesystem::path kApp = RSD_APP_BINARY;

// --dump-store without its first line (which names the folder).
std::string Dump(const std::filesystem::path& data) {
  const ProcessResult r = RunProcess(kApp, {"--dump-store", "--data-dir", data.string()});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  return r.out.substr(r.out.find('\n') + 1);
}

std::vector<eng::AnswerEntry> History(const std::filesystem::path& data) {
  eng::sqlite::SqliteStore store(data / eng::sqlite::SqliteStore::kFileName);
  return eng::sqlite::SqliteAnswerHistory(store).Entries();
}

// A data folder after the README's worked example: practice with wrong presses, a time attack,
// settings changed.
std::filesystem::path Played(const TempDir& dir, const std::string& name) {
  const std::filesystem::path data = dir.path() / name;
  const std::filesystem::path script = dir.path() / (name + ".txt");
  WriteFile(script, ReadmeExampleScript());
  const ProcessResult r = RunProcess(kApp, {"--headless", "--script", script.string(), "--data-dir", data.string(),
                                            "--now", "2026-12-23T09:00:00+09:00", "--seed", "5"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  return data;
}

TEST(ExchangeProcess, ARoundTripIntoANewFolderGivesBackEveryValueAndRow) {
  TempDir dir;
  const std::filesystem::path from = Played(dir, "from");
  const std::filesystem::path file = dir.path() / "records.rsd.txt";
  const ProcessResult out = RunProcess(kApp, {"--export", file.string(), "--data-dir", from.string()});
  ASSERT_EQ(out.exitCode, 0) << out.err;
  const std::vector<eng::AnswerEntry> rows = History(from);
  ASSERT_GE(rows.size(), 6u);
  EXPECT_NE(out.out.find(std::to_string(rows.size()) + " answer-history rows"), std::string::npos) << out.out;

  const std::filesystem::path to = dir.path() / "to";
  const ProcessResult in = RunProcess(kApp, {"--import", file.string(), "--data-dir", to.string()});
  ASSERT_EQ(in.exitCode, 0) << in.err;
  EXPECT_NE(in.out.find("replaces the 0 settings and records and 0 answer-history rows"), std::string::npos) << in.out;
  EXPECT_EQ(Dump(to), Dump(from));
  EXPECT_EQ(History(to), rows);

  // The imported folder exports the same file, and an import over a folder with its own record
  // replaces it whole.
  const std::filesystem::path again = dir.path() / "again.rsd.txt";
  ASSERT_EQ(RunProcess(kApp, {"--export", again.string(), "--data-dir", to.string()}).exitCode, 0);
  EXPECT_EQ(ReadFile(again), ReadFile(file));
  const std::filesystem::path other = Played(dir, "other");
  ASSERT_EQ(RunProcess(kApp, {"--import", file.string(), "--data-dir", other.string()}).exitCode, 0);
  EXPECT_EQ(Dump(other), Dump(from));
  EXPECT_EQ(History(other), rows);
}

TEST(ExchangeProcess, AFaultyFileIsRefusedWithItsReasonAndTheStoreUnchanged) {
  TempDir dir;
  const std::filesystem::path data = Played(dir, "data");
  const std::filesystem::path exported = dir.path() / "good.txt";
  ASSERT_EQ(RunProcess(kApp, {"--export", exported.string(), "--data-dir", data.string()}).exitCode, 0);
  const std::string good = ReadFile(exported);

  // Files written by our own writer but holding what the app never stores: a key it does not know,
  // a flag that is neither 0 nor 1.
  const auto written = [](const char* key, std::int32_t value) {
    eng::headless::MemoryStore store;
    store.SetInt(key, value);
    return exchange::Write(store, store.history());
  };
  std::string flipped = good;
  flipped[flipped.find("\tint\t") + 5] ^= 1;  // one figure changed
  std::string newer = good;
  const std::string newerFormat = std::to_string(exchange::kFormatVersion + 1);
  newer.replace(0, newer.find('\n'), std::string(exchange::kMagic) + "\t" + newerFormat);
  const std::string newerReason = "newer version of the app (format " + newerFormat;
  const struct {
    const char* name;
    std::string text;
    const char* reason;
  } cases[] = {
      {"one figure changed", flipped, "checksum does not match"},
      {"cut off", good.substr(0, good.size() / 2), "damaged"},
      {"without its closing line", good.substr(0, good.rfind("end\t")), "before its closing line"},
      {"a line dropped", good.substr(0, good.find('\n') + 1) + good.substr(good.find('\n', good.find('\n') + 1) + 1),
       "damaged"},
      {"another program's", "PNG\x1a\n", "not a riichi-score-drill export file"},
      {"empty", "", "not a riichi-score-drill export file"},
      {"a newer format", newer, newerReason.c_str()},
      {"a key the app never stores", written("SomeOtherAppsKey", 3), "no setting or record of this app"},
      {"a flag of 2", written("Setting_IsSEOn_PrefsKey", 2), "not a value Setting_IsSEOn_PrefsKey holds"},
  };
  const std::string dumpBefore = Dump(data);
  const std::vector<eng::AnswerEntry> rowsBefore = History(data);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path file = dir.path() / "faulty.txt";
    WriteFile(file, c.text);
    const ProcessResult r = RunProcess(kApp, {"--import", file.string(), "--data-dir", data.string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("nothing was changed"), std::string::npos) << r.err;
    EXPECT_EQ(Dump(data), dumpBefore);
    EXPECT_EQ(History(data), rowsBefore);
  }
  // A file that is not there is refused the same way.
  const ProcessResult missing = RunProcess(kApp, {"--import", (dir.path() / "none.txt").string(), "--data-dir", data.string()});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.err.find("nothing was changed"), std::string::npos) << missing.err;
  EXPECT_EQ(Dump(data), dumpBefore);
}

}  // namespace
}  // namespace rsd::testing
