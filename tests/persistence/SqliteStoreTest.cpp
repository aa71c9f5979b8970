/*
 * Tests a key-value store kept in a SQLite file, and the choice and creation of the folder that
 * holds it, against real files in a temporary folder. Store tests mostly queue writes, flush, then
 * look again through a second store object or raw SQL on a separate connection, so they assert
 * what reached the file and not what the first object still remembers. Failures are brought about
 * for real: a lock held by another connection, a file-size limit, a folder without write
 * permission. Process-wide settings and file modes changed for that are put back before the
 * outcome is asserted.
 */
#include "platform/sqlite/SqliteStore.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <map>
#include <limits>

#include "SqliteQuery.h"
#include "TestSupport.h"
#include "platform/sqlite/DataDir.h"

namespace eng::sqlite {
namespace {

class SqliteStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return dir.path() / SqliteStore::kFileName; }
  // Never creates the file: if no store has made it yet, the result is an "error: " text rather
  // than an empty one.
  std::string Query(const std::string& sql) const { return test::Query(File(), sql); }
  rsd::test::TempDir dir;
};

TEST_F(SqliteStoreTest, PendingWritesAreReadAtOnceAndDurableOnlyAfterFlush) {
  {
    SqliteStore store(File());
    store.SetInt("i", 7);
    store.SetFloat("f", std::numeric_limits<float>::max());
    // The length is needed because the text holds a NUL: 4 + 1 + 3 = 8 bytes. Built from the
    // literal alone, the string would end at "with".
    store.SetText("t", std::string("with\0nul", 8));
    store.SetInt("gone", 1);
    store.DeleteKey("gone");
    EXPECT_EQ(store.GetInt("i"), 7);
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(Query("SELECT count(*) FROM prefs"), "0\n") << "nothing reaches the file before Flush";
    ASSERT_TRUE(store.Flush());
    EXPECT_FALSE(store.HasPendingWrites());
    // Left pending when the scope closes the store. Its absence below shows that destroying a
    // store does not flush it.
    store.SetInt("unflushed", 1);
  }
  SqliteStore store(File());
  EXPECT_EQ(store.GetInt("i"), 7);
  EXPECT_EQ(store.GetFloat("f"), std::numeric_limits<float>::max());
  EXPECT_EQ(store.GetText("t"), std::string("with\0nul", 8));
  EXPECT_FALSE(store.HasKey("unflushed"));
  // The value of t is cut to "with" only here, because sqlite3_exec hands values over as C
  // strings; the check above shows that all 8 bytes were kept.
  EXPECT_EQ(Query("SELECT key, kind, value FROM prefs ORDER BY key"), "f|float|3.40282346638529e+38\ni|int|7\nt|text|with\n");

  store.DeleteKey("i");
  // The key was a float until now, so the flush has to replace the kind along with the value.
  store.SetText("f", "now text");
  ASSERT_TRUE(store.Flush());
  SqliteStore again(File());
  EXPECT_FALSE(again.HasKey("i"));
  EXPECT_EQ(again.GetText("f"), "now text");
}

TEST_F(SqliteStoreTest, AKeyReadAsAnotherKindIsAbsentForThatKind) {
  SqliteStore store(File());
  store.SetInt("k", 1);
  EXPECT_TRUE(store.HasKey("k"));
  // A mismatch gives an empty result, not 1 converted to 1.0f. It is checked while the write is
  // pending and again after a reload, since the value comes from a different place each time.
  EXPECT_FALSE(store.GetFloat("k"));
  EXPECT_FALSE(store.GetText("k"));
  ASSERT_TRUE(store.Flush());
  SqliteStore reopened(File());
  EXPECT_FALSE(reopened.GetFloat("k"));
  EXPECT_EQ(reopened.GetInt("k"), 1);
}

TEST_F(SqliteStoreTest, KeysAreDataNotSql) {
  // Pasted into a statement, this would close the literal and the value list and then drop the
  // table. That "other" survives the flush shows the rest of the table was untouched.
  const std::string key = "x'); DROP TABLE prefs; --";
  SqliteStore store(File());
  store.SetText(key, "'; DELETE FROM prefs; --");
  store.SetInt("other", 2);
  ASSERT_TRUE(store.Flush());
  SqliteStore reopened(File());
  EXPECT_EQ(reopened.GetText(key), "'; DELETE FROM prefs; --");
  EXPECT_EQ(reopened.GetInt("other"), 2);
}

TEST_F(SqliteStoreTest, EntriesMergePendingWritesInKeyOrder) {
  SqliteStore store(File());
  store.SetInt("b", 1);
  store.SetInt("a", 2);
  ASSERT_TRUE(store.Flush());
  // The file now holds a=2 and b=1. The pending writes add c, remove b and turn a into a float, so
  // the merged list is a, c, with the pending a hiding the stored one.
  store.SetText("c", "3");
  store.DeleteKey("b");
  store.SetFloat("a", 4.0f);
  const auto entries = store.Entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].key, "a");
  EXPECT_EQ(entries[0].kind(), ValueKind::Float);
  EXPECT_EQ(entries[1].key, "c");
}

TEST_F(SqliteStoreTest, FileHasTheDocumentedShapeAndModes) {
  { SqliteStore store(File()); }
  // SQLite keeps the text of the CREATE statement, so even a change of spacing in the store's
  // schema fails this comparison.
  EXPECT_EQ(Query("SELECT sql FROM sqlite_master WHERE name = 'prefs'"),
            "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','text')), "
            "value NOT NULL)\n");
  // WAL mode is recorded in the file, which is why a fresh connection reports it after the store
  // has closed.
  EXPECT_EQ(Query("PRAGMA journal_mode"), "wal\n");
}

TEST_F(SqliteStoreTest, UnusableFilesGiveAClearError) {
  struct Case {
    const char* name;
    std::function<void()> make;
    const char* messagePart;
  };
  // The second and third cases are told apart by application_id: a database without the expected
  // id is foreign, while one that carries it gets as far as the check of the table and fails
  // there.
  const Case cases[] = {
      {"not a database",
       [&] { std::ofstream(File()) << std::string(4096, 'z'); }, "file is not a database"},
      {"another program's database",
       [&] { EXPECT_EQ(test::Query(File(), "CREATE TABLE notes(text)", true), ""); }, "foreign SQLite database"},
      {"our file, table changed",
       [&] { EXPECT_EQ(test::Query(File(), "PRAGMA application_id = 1381188657; CREATE TABLE prefs(a, b)", true), ""); }, "unexpected shape"},
      {"a folder in the file's place",
       [&] { std::filesystem::create_directory(File()); }, "cannot open"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs an empty place: otherwise the CREATE TABLE of the second would run against
    // the bytes left by the first. Nothing being there, as on the first pass, is not an error.
    std::filesystem::remove_all(File());
    c.make();
    try {
      SqliteStore store(File());
      ADD_FAILURE() << "opened";
    } catch (const std::runtime_error& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(File().string()), std::string::npos) << what;
      EXPECT_NE(what.find(c.messagePart), std::string::npos) << what;
    }
    // The same bad file must still yield a store that takes writes and flushes, with the reason in
    // error; an empty error, as at the end of this test, means the real file was opened.
    const OpenedStore fallback = OpenStoreOrFallback(dir.path());
    ASSERT_NE(fallback.store, nullptr);
    EXPECT_NE(fallback.error.find(File().string()), std::string::npos);
    fallback.store->SetInt("k", 1);
    EXPECT_TRUE(fallback.store->Flush());
    EXPECT_EQ(fallback.store->GetInt("k"), 1);
  }
  std::filesystem::remove_all(File());
  const OpenedStore good = OpenStoreOrFallback(dir.path());
  EXPECT_TRUE(good.error.empty()) << good.error;
}

TEST_F(SqliteStoreTest, FlushThatCannotCommitKeepsTheWritesPending) {
  SqliteStore store(File());
  store.SetInt("k", 1);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
  // IMMEDIATE takes the write lock at once. A plain BEGIN would take none until its first
  // statement, and the store's flush would succeed.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  rsd::test::LogCapture log;
  EXPECT_FALSE(store.Flush());  // waits out the busy timeout, then gives up
  EXPECT_EQ(store.GetInt("k"), 1);
  EXPECT_TRUE(store.HasPendingWrites());
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("SqliteStore - Flush"), std::string::npos);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // The write is not set again: the one kept from the failed flush goes through once the lock is
  // gone.
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(SqliteStore(File()).GetInt("k"), 1);
}

// Each failed flush is put down to its own cause, not to an earlier one's: after a write that
// found no room, a lock held by another connection is told as a lock (the player is told which
// fault to clear).
TEST_F(SqliteStoreTest, EachFailedFlushNamesItsOwnCause) {
  SqliteStore store(File());
  store.SetInt("k", 1);
  ASSERT_TRUE(store.Flush());
  store.SetText("big", std::string(2 * 1024 * 1024, 'x'));
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  // Passing the size limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
  // write fail with an error that SQLite can report.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit drops, to 256 KiB against a 2 MiB value; keeping the hard limit lets an
  // unprivileged process raise it again.
  const rlimit small{256 * 1024, before.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  // Kept in a variable and asserted after the limit and handler are restored, because a failing
  // ASSERT returns at once and would leave both in force for later tests.
  const bool fullFlushed = store.Flush();
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, oldHandler);
  ASSERT_FALSE(fullFlushed);
  EXPECT_EQ(store.LastFlushProblem(), StoreProblem::DiskFull);

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  store.SetInt("k", 2);
  EXPECT_FALSE(store.Flush());
  EXPECT_EQ(store.LastFlushProblem(), StoreProblem::InUse);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(store.LastFlushProblem(), StoreProblem::None);
  EXPECT_EQ(Query("SELECT value FROM prefs WHERE key = 'k'"), "2\n");
  // 2 * 1024 * 1024 = 2097152, so the value that found no room stayed pending through both
  // failures.
  EXPECT_EQ(Query("SELECT length(value) FROM prefs WHERE key = 'big'"), "2097152\n");
}

// A look at the store (--dump-store) reads it and changes nothing in its folder: not a newer
// version's file, whose journal this build would switch, and not a folder it may not write, where it
// cannot make the shared-memory index.
TEST_F(SqliteStoreTest, AStoreOpenedForReadingChangesNothing) {
  {
    SqliteStore store(File());
    store.SetInt("TotalQuestionSumPrefsKey", 3);
    ASSERT_TRUE(store.Flush());
  }
  // Leaving WAL needs the file to itself, hence the scope that closes the store above. Setting
  // user_version returns no row, so the output is the new journal mode alone.
  ASSERT_EQ(Query("PRAGMA journal_mode=DELETE; PRAGMA user_version=7"), "delete\n");
  // Maps each file name to its bytes, so an added, removed or altered file makes two snapshots
  // differ.
  const auto folder = [this] {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      std::ifstream in(entry.path(), std::ios::binary);
      files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
  };
  const auto before = folder();
  {
    const auto store = SqliteStore::ForReading(File());
    EXPECT_EQ(store->GetInt("TotalQuestionSumPrefsKey"), 3);
    store->SetInt("TotalQuestionSumPrefsKey", 4);
    EXPECT_FALSE(store->Flush());
  }
  EXPECT_TRUE(folder() == before) << "the folder was written";

  // Back in WAL mode, closed cleanly, read by a user who may not write the folder.
  ASSERT_EQ(Query("PRAGMA journal_mode=WAL"), "wal\n");
  chmod(dir.path().c_str(), 0555);
  chmod(File().c_str(), 0444);
  // Dropping root cannot be undone, so it happens in a child process. It is needed because root
  // ignores the modes set above.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (geteuid() == 0) {
      const passwd* nobody = getpwnam("nobody");
      // The group goes first: after setuid the process would no longer have the right to change
      // it.
      if (setgid(nobody != nullptr ? nobody->pw_gid : 65534) != 0 || setuid(nobody != nullptr ? nobody->pw_uid : 65534) != 0) {
        _exit(3);
      }
    }
    try {
      _exit(SqliteStore::ForReading(File())->GetInt("TotalQuestionSumPrefsKey") == 3 ? 0 : 1);
    } catch (...) {
      // No exception may leave the child, or it would carry on as a second copy of the test run;
      // _exit likewise skips destructors and exit handlers.
      _exit(2);
    }
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  chmod(dir.path().c_str(), 0755);
  chmod(File().c_str(), 0644);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: read wrong, 2: refused, 3: no other user";
}

// SQLite keeps a NaN as NULL, which the table refuses: one queued NaN would fail that flush and
// every later one, losing every save after it. Such a float never gets in.
TEST_F(SqliteStoreTest, AFloatThatIsNotFiniteIsRefusedAndBlocksNoOtherWrite) {
  // The rounds share one file, so from the second on "best" and "after" are already stored when
  // the store opens.
  for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity()}) {
    {
      SqliteStore store(File());
      store.SetFloat("best", 42.5f);
      ASSERT_TRUE(store.Flush());
      rsd::test::LogCapture log;
      // A refused value leaves the earlier one in place instead of clearing the key, and logs one
      // line.
      store.SetFloat("best", bad);
      EXPECT_EQ(store.GetFloat("best"), 42.5f) << bad;
      ASSERT_EQ(log.lines.size(), 1u) << bad;
      EXPECT_NE(log.lines[0].find("SqliteStore - best: refused a float that is not finite"), std::string::npos)
          << log.lines[0];
      store.SetFloat("fresh", bad);
      EXPECT_FALSE(store.HasKey("fresh"));
      // An unrelated write after the refused one is on disk after the next flush.
      store.SetInt("after", 7);
      EXPECT_TRUE(store.Flush()) << bad;
    }
    SqliteStore reopened(File());
    EXPECT_EQ(reopened.GetFloat("best"), 42.5f) << bad;
    EXPECT_EQ(reopened.GetInt("after"), 7) << bad;
    EXPECT_FALSE(reopened.HasKey("fresh"));
  }
}

TEST(DataDir, ResolvesOverrideThenXdgThenHome) {
  struct Case {
    std::optional<std::filesystem::path> override;
    const char* xdg;
    const char* home;
    std::filesystem::path expected;
  };
  // An override is used as it stands, while the other bases get a subfolder. A relative, empty or
  // null XDG value falls through to home, and with neither the result is an empty path.
  const Case cases[] = {
      {"/opt/d", "/x", "/h", "/opt/d"},
      {std::nullopt, "/x", "/h", "/x/riichi-score-drill"},
      {std::nullopt, "relative/x", "/h", "/h/.local/share/riichi-score-drill"},
      {std::nullopt, "", "/h", "/h/.local/share/riichi-score-drill"},
      {std::nullopt, nullptr, "/h", "/h/.local/share/riichi-score-drill"},
      {std::nullopt, nullptr, nullptr, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ResolveDataDir(c.override, c.xdg, c.home), c.expected);
}

TEST(DataDir, CreatesTheFolderOrSaysWhyNot) {
  rsd::test::TempDir dir;
  // Neither level exists yet, so the parent has to be created too.
  const auto nested = dir.path() / "a" / "b";
  EXPECT_EQ(DataDir(nested), nested);
  EXPECT_TRUE(std::filesystem::is_directory(nested));
  std::ofstream(dir.path() / "file") << "x";
  // A regular file already holds this path, so no folder can be made there and the call must
  // throw.
  EXPECT_THROW(DataDir(dir.path() / "file"), std::runtime_error);
}

}  // namespace
}  // namespace eng::sqlite
