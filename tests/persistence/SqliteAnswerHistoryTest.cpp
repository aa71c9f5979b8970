#include "platform/sqlite/SqliteAnswerHistory.h"

#include <gtest/gtest.h>

#include "SqliteQuery.h"
#include "TestSupport.h"

namespace eng::sqlite {
namespace {

AnswerEntry Row(std::int64_t attempt, int quiz, Question q, bool correct) {
  AnswerEntry e;
  e.attempt = attempt;
  e.quizNumber = quiz;
  e.question = q;
  e.fuAnswerType = 1;
  e.scoreAnswerType = 2;
  e.kiriageMangan = true;
  e.kuitan = false;
  e.tsumoPinfu = true;
  e.timeAttack = quiz % 2 == 1;
  e.correct = correct;
  e.chosen = correct ? "40符" : "";
  e.answer = "40符";
  e.answeredUtcTicks = 638700000000000000 + quiz;
  return e;
}

class SqliteAnswerHistoryTest : public ::testing::Test {
 protected:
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
  ASSERT_EQ(Query("SELECT count(*) FROM sqlite_master WHERE name = 'answer_history'"), "0\n");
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

TEST_F(SqliteAnswerHistoryTest, AStoreFromANewerBuildRunsInMemoryAndIsLeftAsItWas) {
  {
    SqliteStore store(File());
    SqliteAnswerHistory history(store);
    store.SetInt("TotalQuestionSumPrefsKey", 3);
    ASSERT_TRUE(store.Flush());
  }
  ASSERT_EQ(Query("PRAGMA user_version=2"), "");
  const OpenedStore opened = OpenStoreOrFallback(dir.path());
  EXPECT_NE(opened.error.find("newer version"), std::string::npos) << opened.error;
  ASSERT_NE(opened.history, nullptr);
  EXPECT_FALSE(opened.store->HasKey("TotalQuestionSumPrefsKey"));
  EXPECT_EQ(Query("SELECT value FROM prefs"), "3\n");
}

// Rows an outside edit left undecodable: each is left out of what the app reads (never quiz 0 or a
// due review), counted for the notice, kept in the file, and its attempt number is not reused.
TEST_F(SqliteAnswerHistoryTest, ARowThatDoesNotDecodeIsLeftOutCountedAndKept) {
  struct Case {
    const char* name;
    const char* edit;  // applied to the second of three rows, attempt 2 of 1, 2, 3
  };
  const Case cases[] = {
      {"quiz as text", "quiz = 'abc'"},
      {"quiz NULL", "quiz = NULL"},
      {"question out of range", "question = 7"},
      {"attempt as text", "attempt = 'x'"},
      {"correct as a real", "correct = 0.5"},
      {"chosen NULL", "chosen = NULL"},
      {"answer as a blob", "answer = x'00ff'"},
      {"quiz past 32 bits", "quiz = 4294967296"},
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
    const std::int64_t next = std::string(c.name) == "attempt as text" ? 4 : 10;
    EXPECT_EQ(opened.history->NextAttempt(), next) << "an attempt number the file holds is never given again";
    EXPECT_EQ(test::Query(file, "SELECT count(*) FROM answer_history"), "3\n");
  }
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

}  // namespace
}  // namespace eng::sqlite
