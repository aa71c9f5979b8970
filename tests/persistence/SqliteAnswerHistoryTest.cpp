#include "platform/sqlite/SqliteAnswerHistory.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>

#include "SqliteQuery.h"
#include "TestSupport.h"
#include "AnswerRows.h"

namespace eng::sqlite {
namespace {

AnswerEntry Row(std::int64_t attempt, int quiz, Question q, bool correct) {
  rsd::support::Answer e(attempt, quiz, q, correct);
  // Every rule away from its default, so a rule the store drops shows.
  e.Under({.kiriageMangan = true, .kuitan = false, .tsumoPinfu = true, .doubleWindPairTwoFu = true, .kazoeYakuman = false,
           .doubleYakuman = true, .yakumanStacking = false});
  e.fuAnswerType = 1;
  e.scoreAnswerType = 2;
  e.timeAttack = quiz % 2 == 1;
  e.chosen = correct ? "40符" : "";
  e.answer = "40符";
  e.answeredUtcTicks = 638700000000000000 + quiz;
  e.mistake = correct ? "" : "fu.open_as_concealed";
  return e;
}

class SqliteAnswerHistoryTest : public ::testing::Test {
 protected:
  // Uses the store's own file name, so OpenStoreOrFallback, which gets only the folder, finds the
  // same file.
  std::filesystem::path File() const { return dir.path() / SqliteStore::kFileName; }
  std::string Query(const std::string& sql) const { return test::Query(File(), sql); }
  rsd::test::TempDir dir;
};

TEST_F(SqliteAnswerHistoryTest, StoreOfAnEarlierBuildGainsTheTableAndKeepsItsSettings) {
  {
    SqliteStore before(File());  // as every build before the history wrote it
    before.SetInt("TotalQuestionSumPrefsKey", 7);
    ASSERT_TRUE(before.Flush());
  }
  // A store alone does not make the table, so its presence later is the work of the history's
  // constructor.
  ASSERT_EQ(Query("SELECT count(*) FROM sqlite_master WHERE name = 'answer_history'"), "0\n");
  // Keeps the CREATE text, so that a settings table rebuilt in another form would show.
  const std::string prefsBefore = Query("SELECT sql FROM sqlite_master WHERE name = 'prefs'");
  {
    SqliteStore store(File());
    SqliteAnswerHistory history(store);
    EXPECT_TRUE(history.Entries().empty());
    EXPECT_EQ(store.GetInt("TotalQuestionSumPrefsKey"), 7);
  }
  EXPECT_EQ(Query("SELECT count(*) FROM sqlite_master WHERE name = 'answer_history'"), "1\n");
  EXPECT_EQ(Query("PRAGMA user_version"), "1\n");
  EXPECT_EQ(Query("SELECT sql FROM sqlite_master WHERE name = 'prefs'"), prefsBefore);
  EXPECT_EQ(Query("SELECT key, kind, value FROM prefs"), "TotalQuestionSumPrefsKey|int|7\n");
}

// The first table, before any later column, and its insert.
constexpr const char* kFirstTable =
    "CREATE TABLE answer_history(id INTEGER PRIMARY KEY, attempt INTEGER NOT NULL, quiz INTEGER NOT NULL, "
    "question INTEGER NOT NULL CHECK (question IN (0,1,2)), fu_answer_type INTEGER NOT NULL, "
    "score_answer_type INTEGER NOT NULL, kiriage_mangan INTEGER NOT NULL, kuitan INTEGER NOT NULL, "
    "tsumo_pinfu INTEGER NOT NULL, time_attack INTEGER NOT NULL, correct INTEGER NOT NULL, "
    "chosen TEXT NOT NULL, answer TEXT NOT NULL, answered_utc_ticks INTEGER NOT NULL";
constexpr const char* kFirstInsert =
    "INSERT INTO answer_history(attempt, quiz, question, fu_answer_type, score_answer_type, kiriage_mangan,"
    " kuitan, tsumo_pinfu, time_attack, correct, chosen, answer, answered_utc_ticks";

// A file whose history table comes from before the mistake column, or from before the four later
// rules: every row is kept and reads as no mistake under the rules every earlier build played, the
// columns are added in place (the file's version unchanged), new rows keep their mistake and all
// seven rules, and the build before still writes rows that read back under those same rules.
TEST_F(SqliteAnswerHistoryTest, AHistoryFromBeforeTheLaterColumnsKeepsEveryRowAndGainsThem) {
  struct Case {
    const char* name;
    std::string table;      // the table as that build made it
    std::string oldInsert;  // that build's insert, up to its values
    std::string oldValues;  // the values it adds after the first 13
  };
  const Case cases[] = {
      {"before the mistake", std::string(kFirstTable) + ")", std::string(kFirstInsert) + ")", ""},
      {"before the four rules", std::string(kFirstTable) + ", mistake TEXT NOT NULL DEFAULT '')",
       std::string(kFirstInsert) + ", mistake)", ", 'fu.open_as_concealed'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rsd::test::TempDir here;
    const std::filesystem::path file = here.path() / SqliteStore::kFileName;
    {
      SqliteStore before(file);
      before.SetInt("TotalQuestionSumPrefsKey", 2);
      ASSERT_TRUE(before.Flush());
    }
    ASSERT_EQ(test::Query(file, c.table + ";" + c.oldInsert +
                                    " VALUES (1, 4, 0, 0, 0, 1, 0, 1, 0, 0, '5翻', '4翻', 638700000000000004" +
                                    c.oldValues + "), (2, 9, 2, 0, 0, 0, 1, 1, 0, 1, '3900点', '3900点', 638700000000000009" +
                                    c.oldValues + "); PRAGMA user_version = 1;"),
              "");
    // Rows as every earlier build scored them: its three rules as stored, the rest as it played.
    const HouseRules firstRow{.kiriageMangan = true, .kuitan = false, .tsumoPinfu = true};
    AnswerEntry added = Row(3, 11, Question::Fu, false);
    {
      SqliteStore store(file);
      SqliteAnswerHistory history(store);
      ASSERT_EQ(history.Entries().size(), 2u);
      EXPECT_EQ(history.Entries()[0].chosen, "5翻");
      EXPECT_EQ(history.Entries()[0].rules, firstRow);
      EXPECT_EQ(history.Entries()[1].quizNumber, 9);
      EXPECT_EQ(history.Entries()[1].rules, HouseRules{});
      EXPECT_EQ(history.Entries()[1].mistake, c.oldValues.empty() ? "" : "fu.open_as_concealed");
      history.Add(added);
      ASSERT_TRUE(store.Flush());
    }
    EXPECT_EQ(test::Query(file, "PRAGMA user_version"), "1\n");
    EXPECT_EQ(test::Query(file, "SELECT quiz, double_wind_pair_two_fu, kazoe_yakuman, double_yakuman, yakuman_stacking "
                                "FROM answer_history ORDER BY id"),
              "4|0|1|0|1\n9|0|1|0|1\n11|1|0|1|0\n");
    // The build before writes into the upgraded table as it always did.
    ASSERT_EQ(test::Query(file, c.oldInsert + " VALUES (4, 12, 1, 0, 0, 1, 1, 1, 0, 1, '30符', '30符', 638700000000000012" +
                                    c.oldValues + ")"),
              "");
    SqliteStore store(file);
    SqliteAnswerHistory history(store);
    ASSERT_EQ(history.Entries().size(), 4u);
    EXPECT_EQ(history.Entries()[2], added);
    EXPECT_EQ(history.Entries()[3].quizNumber, 12);
    EXPECT_EQ(history.Entries()[3].rules, HouseRules{.kiriageMangan = true});
    EXPECT_EQ(store.GetInt("TotalQuestionSumPrefsKey"), 2);
  }
}

TEST_F(SqliteAnswerHistoryTest, RowsCommitWithTheSettingsFlushAndReadBackWhole) {
  const std::vector<AnswerEntry> rows = {Row(1, 4, Question::Fan, true), Row(1, 4, Question::Fu, false),
                                         Row(2, 9, Question::Score, true)};
  {
    SqliteStore store(File());
    SqliteAnswerHistory history(store);
    for (const auto& r : rows) history.Add(r);
    EXPECT_TRUE(history.HasPending());
    EXPECT_EQ(history.Entries(), rows) << "pending rows are read at once";
    store.SetInt("TotalQuestionSumPrefsKey", 2);
    ASSERT_TRUE(store.Flush());
    EXPECT_FALSE(history.HasPending());
    // A flush with nothing else pending still carries new rows.
    history.Add(Row(3, 2, Question::Fan, false));
    ASSERT_TRUE(store.Flush());
    history.Add(Row(4, 5, Question::Fan, true));  // never flushed: a killed process loses it
  }
  SqliteStore store(File());
  SqliteAnswerHistory history(store);
  std::vector<AnswerEntry> expected = rows;
  expected.push_back(Row(3, 2, Question::Fan, false));
  EXPECT_EQ(history.Entries(), expected);
  EXPECT_EQ(history.NextAttempt(), 4);
}

TEST_F(SqliteAnswerHistoryTest, ClearTakesEffectWithTheNextFlushOnly) {
  {
    SqliteStore store(File());
    SqliteAnswerHistory history(store);
    history.Add(Row(1, 4, Question::Fan, true));
    ASSERT_TRUE(store.Flush());
    history.Clear();
    EXPECT_TRUE(history.Entries().empty());
    EXPECT_EQ(history.NextAttempt(), 1);
  }
  {
    SqliteStore store(File());
    SqliteAnswerHistory history(store);
    ASSERT_EQ(history.Entries().size(), 1u) << "an unflushed clear is lost like any unflushed write";
    history.Clear();
    history.Add(Row(1, 8, Question::Fu, false));
    store.SetInt("TotalQuestionSumPrefsKey", 0);
    ASSERT_TRUE(store.Flush());
  }
  EXPECT_EQ(Query("SELECT attempt, quiz, question, correct FROM answer_history"), "1|8|1|0\n");
}

TEST_F(SqliteAnswerHistoryTest, AFailedFlushKeepsRowsAndSettingsPendingTogether) {
  SqliteStore store(File());
  SqliteAnswerHistory history(store);
  history.Add(Row(1, 4, Question::Fan, true));
  store.SetInt("TotalQuestionSumPrefsKey", 1);
  // Another connection holds the write lock: the flush cannot begin.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
  sqlite3_busy_timeout(store.Connection(), 0);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_FALSE(store.Flush());
  EXPECT_TRUE(history.HasPending());
  EXPECT_TRUE(store.HasPendingWrites());
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(Query("SELECT count(*) FROM answer_history"), "1\n");
  EXPECT_EQ(Query("SELECT value FROM prefs"), "1\n");
}

// A newer build's file, however it changed the file: told as newer (not as damaged), run on memory,
// and not a byte of it written.
TEST_F(SqliteAnswerHistoryTest, AStoreFromANewerBuildRunsInMemoryAndIsLeftAsItWas) {
  struct Case {
    const char* name;
    const char* edit;
  };
  const Case cases[] = {
      {"a newer history", "PRAGMA user_version=2"},
      {"newer settings too", "PRAGMA user_version=2; ALTER TABLE prefs ADD COLUMN changed INTEGER"},
      {"another journal", "PRAGMA journal_mode=DELETE; PRAGMA user_version=2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rsd::test::TempDir here;
    const std::filesystem::path file = here.path() / SqliteStore::kFileName;
    {
      SqliteStore store(file);
      SqliteAnswerHistory history(store);
      store.SetInt("TotalQuestionSumPrefsKey", 3);
      ASSERT_TRUE(store.Flush());
    }
    test::Query(file, c.edit);
    const auto bytes = [&file] {
      std::ifstream in(file, std::ios::binary);
      return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = bytes();
    {
      const OpenedStore opened = OpenStoreOrFallback(here.path());
      EXPECT_NE(opened.error.find("newer version"), std::string::npos) << opened.error;
      EXPECT_EQ(opened.problem, StoreProblem::NewerVersion);
      ASSERT_NE(opened.history, nullptr);
      EXPECT_FALSE(opened.store->HasKey("TotalQuestionSumPrefsKey"));
    }
    EXPECT_TRUE(bytes() == before) << "the file was written";
    EXPECT_EQ(test::Query(file, "SELECT value FROM prefs"), "3\n");
  }
}

// Rows an outside edit left undecodable: each is left out of what the app reads (never quiz 0 or a
// due review), counted for the notice, kept in the file, and its attempt number is not reused.
TEST_F(SqliteAnswerHistoryTest, ARowThatDoesNotDecodeIsLeftOutCountedAndKept) {
  struct Case {
    const char* name;
    const char* edit;  // applied to the second of three rows, attempt 2 of 1, 2, 3, made 9 first
    std::int64_t next = 10;  // the attempt number the next quiz takes
  };
  const Case cases[] = {
      {"quiz as text", "quiz = 'abc'"},
      {"quiz NULL", "quiz = NULL"},
      {"question out of range", "question = 7"},
      {"attempt as text", "attempt = 'x'", 4},
      {"correct as a real", "correct = 0.5"},
      {"chosen NULL", "chosen = NULL"},
      {"answer as a blob", "answer = x'00ff'"},
      {"quiz past 32 bits", "quiz = 4294967296"},
      // No session could count that far: the next number would pass the largest integer.
      {"attempt at the largest integer", "attempt = 9223372036854775807", 4},
      {"attempt far past any count", "attempt = 9000000000000000000", 4},
      {"attempt zero", "attempt = 0", 4},
      {"answered before year 1", "answered_utc_ticks = -1"},
      {"answered past year 9999", "answered_utc_ticks = 9223372036854775807"},
      // A rule it cannot tell would re-score the row under rules it was not answered under.
      {"double yakuman as text", "double_yakuman = 'on'"},
      {"kazoe yakuman NULL", "kazoe_yakuman = NULL"},
      {"double-wind pair as a real", "double_wind_pair_two_fu = 0.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rsd::test::TempDir here;
    const std::filesystem::path file = here.path() / SqliteStore::kFileName;
    {
      SqliteStore store(file);
      SqliteAnswerHistory history(store);
      history.Add(Row(1, 4, Question::Fan, true));
      history.Add(Row(2, 5, Question::Fu, true));
      history.Add(Row(3, 6, Question::Score, false));
      ASSERT_TRUE(store.Flush());
    }
    // The table's own rules would refuse these edits: an outside tool rebuilt it without them.
    ASSERT_EQ(test::Query(file,
                          "CREATE TABLE loose AS SELECT * FROM answer_history; DROP TABLE answer_history; "
                          "ALTER TABLE loose RENAME TO answer_history; UPDATE answer_history SET attempt = 9 "
                          "WHERE quiz = 5; UPDATE answer_history SET " +
                              std::string(c.edit) + " WHERE quiz = 5"),
              "");
    const OpenedStore opened = OpenStoreOrFallback(here.path());
    ASSERT_EQ(opened.error, "");
    const auto& rows = opened.history->Entries();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].quizNumber, 4);
    EXPECT_EQ(rows[1].quizNumber, 6);
    EXPECT_EQ(opened.store->Health().refusedRows, 1);
    EXPECT_EQ(opened.history->NextAttempt(), c.next) << "an attempt number the file holds is never given again";
    EXPECT_EQ(test::Query(file, "SELECT count(*) FROM answer_history"), "3\n");
  }
}

// Deleting the record deletes the rows that could not be read with the rest: from then on the
// notice has no left-out rows to count.
TEST_F(SqliteAnswerHistoryTest, DeletingTheHistoryEndsTheCountOfRefusedRows) {
  {
    SqliteStore store(File());
    SqliteAnswerHistory history(store);
    history.Add(Row(1, 4, Question::Fan, true));
    history.Add(Row(2, 5, Question::Fan, true));
    ASSERT_TRUE(store.Flush());
  }
  ASSERT_EQ(Query("CREATE TABLE loose AS SELECT * FROM answer_history; DROP TABLE answer_history; "
                  "ALTER TABLE loose RENAME TO answer_history; UPDATE answer_history SET quiz = 'x' WHERE quiz = 5"),
            "");
  const OpenedStore opened = OpenStoreOrFallback(dir.path());
  ASSERT_EQ(opened.store->Health().refusedRows, 1);
  const std::uint64_t version = opened.store->Health().version;
  opened.history->Clear();
  EXPECT_EQ(opened.store->Health().refusedRows, 1) << "nothing is deleted before the flush";
  ASSERT_TRUE(opened.store->Save());
  EXPECT_EQ(Query("SELECT count(*) FROM answer_history"), "0\n");
  EXPECT_EQ(opened.store->Health().refusedRows, 0);
  EXPECT_NE(opened.store->Health().version, version) << "the notice redraws";
}

// The table gone from a store that had one: an empty table would sit beside a record that still
// counts its quizzes, so the file is reported as damaged and left alone.
TEST_F(SqliteAnswerHistoryTest, AMissingTableUnderItsVersionIsReportedNotRecreated) {
  {
    SqliteStore store(File());
    SqliteAnswerHistory history(store);
    history.Add(Row(1, 4, Question::Fan, true));
    store.SetInt("TotalQuestionSumPrefsKey", 75);
    ASSERT_TRUE(store.Flush());
  }
  ASSERT_EQ(Query("DROP TABLE answer_history"), "");
  const OpenedStore opened = OpenStoreOrFallback(dir.path());
  EXPECT_NE(opened.error.find("missing"), std::string::npos) << opened.error;
  EXPECT_EQ(opened.problem, StoreProblem::Damaged);
  EXPECT_EQ(opened.store->Health().openProblem, StoreProblem::Damaged);
  EXPECT_FALSE(opened.store->HasKey("TotalQuestionSumPrefsKey"));
  EXPECT_EQ(Query("SELECT count(*) FROM sqlite_master WHERE name = 'answer_history'"), "0\n");
  EXPECT_EQ(Query("SELECT value FROM prefs WHERE key = 'TotalQuestionSumPrefsKey'"), "75\n");
}

// What a store in a folder nobody may write opens as, seen by a user the folder's modes apply to
// (root's writes ignore them): "<problem> <notWritable?> <failing?> <total or ->".
std::string OpenedInAReadOnlyFolder(const std::filesystem::path& dir) {
  chmod(dir.c_str(), 0555);
  for (const auto& entry : std::filesystem::directory_iterator(dir)) chmod(entry.path().c_str(), 0444);
  int out[2];
  if (pipe(out) != 0) return "<pipe>";
  const pid_t child = fork();
  if (child == 0) {
    close(out[0]);
    if (geteuid() == 0) {
      const passwd* nobody = getpwnam("nobody");
      if (setgid(nobody != nullptr ? nobody->pw_gid : 65534) != 0 || setuid(nobody != nullptr ? nobody->pw_uid : 65534) != 0) {
        _exit(3);
      }
    }
    const OpenedStore opened = OpenStoreOrFallback(dir);
    const auto total = opened.store->GetInt("TotalQuestionSumPrefsKey");
    const std::string seen = std::to_string(static_cast<int>(opened.problem)) + (opened.notWritable.empty() ? " -" : " w") +
                             (opened.store->Health().failing ? " f " : " - ") + (total ? std::to_string(*total) : "-");
    _exit(write(out[1], seen.data(), seen.size()) == static_cast<ssize_t>(seen.size()) ? 0 : 4);
  }
  close(out[1]);
  std::string seen;
  char buf[256];
  for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) seen.append(buf, static_cast<std::size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  chmod(dir.c_str(), 0755);
  for (const auto& entry : std::filesystem::directory_iterator(dir)) chmod(entry.path().c_str(), 0644);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seen : "<child " + std::to_string(status) + ">";
}

// A read-only folder is read, not written, and only when this build could later write the file as
// it is: a newer version's file and a damaged one stay refused by their own cause, and a store that
// would need its history table made runs on memory (a record with no history to match it).
TEST_F(SqliteAnswerHistoryTest, AReadOnlyFolderIsReadOnlyWhenTheFileCouldBeWrittenAsItIs) {
  const auto store = [this](const char* extra) {
    {
      SqliteStore s(File());
      SqliteAnswerHistory history(s);
      history.Add(Row(1, 4, Question::Fan, true));
      s.SetInt("TotalQuestionSumPrefsKey", 75);
      ASSERT_TRUE(s.Flush());
    }
    if (*extra != '\0') {
      ASSERT_EQ(Query(extra), "");
    }
  };
  const auto n = [](StoreProblem p) { return std::to_string(static_cast<int>(p)); };
  struct Case {
    const char* name;
    std::function<void()> make;
    std::string seen;
  };
  const Case cases[] = {
      {"a store of this version", [&] { store(""); }, n(StoreProblem::None) + " w f 75"},
      {"a store from a newer version", [&] { store("PRAGMA user_version=2"); }, n(StoreProblem::NewerVersion) + " - - -"},
      {"a damaged file", [&] { std::ofstream(File()) << std::string(4096, 'z'); }, n(StoreProblem::Damaged) + " - - -"},
      {"a store from before the history",
       [&] {
         SqliteStore before(File());
         before.SetInt("TotalQuestionSumPrefsKey", 7);
         ASSERT_TRUE(before.Flush());
       },
       n(StoreProblem::ReadOnly) + " - - -"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(dir.path());
    std::filesystem::create_directories(dir.path());
    c.make();
    const auto bytes = [this] {
      std::ifstream in(File(), std::ios::binary);
      return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = bytes();
    EXPECT_EQ(OpenedInAReadOnlyFolder(dir.path()), c.seen);
    EXPECT_TRUE(bytes() == before) << "the file was written";
  }
}

// No room to open the store for writing: its record and history are read, the saves fail and stay
// queued, and the first flush after room comes back opens the file for writing and commits the
// record and the history together.
TEST_F(SqliteAnswerHistoryTest, AStoreWithNoRoomIsReadAndWrittenOnceThereIsRoom) {
  {
    SqliteStore store(File());
    SqliteAnswerHistory history(store);
    history.Add(Row(1, 4, Question::Fan, true));
    store.SetInt("TotalQuestionSumPrefsKey", 1);
    ASSERT_TRUE(store.Flush());
  }
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  const rlimit small{4096, before.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  OpenedStore opened = OpenStoreOrFallback(dir.path());
  opened.history->Add(Row(2, 5, Question::Fu, false));
  opened.store->SetInt("TotalQuestionSumPrefsKey", 2);
  const bool flushedWithoutRoom = opened.store->Flush();
  const StoreProblem problem = opened.store->LastFlushProblem();
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(opened.error, "");
  EXPECT_NE(opened.notWritable.find("the disk is full"), std::string::npos) << opened.notWritable;
  EXPECT_EQ(opened.store->Health().saveProblem, StoreProblem::DiskFull);
  ASSERT_EQ(opened.history->Entries().size(), 2u);
  EXPECT_EQ(opened.history->Entries()[0].quizNumber, 4) << "the history was read";
  EXPECT_FALSE(flushedWithoutRoom);
  EXPECT_EQ(problem, StoreProblem::DiskFull);
  EXPECT_EQ(Query("SELECT count(*) FROM answer_history"), "1\n");

  ASSERT_TRUE(opened.store->Save());
  EXPECT_FALSE(opened.store->Health().failing);
  EXPECT_EQ(Query("SELECT quiz FROM answer_history ORDER BY id"), "4\n5\n");
  EXPECT_EQ(Query("SELECT value FROM prefs WHERE key = 'TotalQuestionSumPrefsKey'"), "2\n");
  opened.history->Add(Row(3, 6, Question::Score, true));
  ASSERT_TRUE(opened.store->Flush()) << "later saves go through the new connection";
  EXPECT_EQ(Query("SELECT count(*) FROM answer_history"), "3\n");
  opened.history.reset();
  opened.store.reset();
  EXPECT_EQ(Query("PRAGMA journal_mode"), "wal\n");
}

}  // namespace
}  // namespace eng::sqlite
