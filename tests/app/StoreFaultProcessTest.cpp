// The app under store faults, through the real executable: a store it cannot open, saves that fail
// while it plays (a full disk, a lock held by another process) and a second start on the same
// folder. Each time the player is told on screen, play goes on, and once the fault is gone what was
// played is on disk.
#include <gtest/gtest.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>

#include "Spawn.h"
#include "platform/sqlite/SqliteAnswerHistory.h"

namespace rsd::testing {
namespace {

const std::filesystem::path kApp = RSD_APP_BINARY;

using support::StartNormalPractice;
using support::ToNormalPractice;

// `count` quizzes answered right on the practice screen, each followed by the next one.
Script RightQuizzes(int count) {
  Script s;
  for (int q = 0; q < count; ++q) {
    s.Right().Wait(1.1).Right().Wait(1.1).Right().Wait(1.1).Press("QuizCanvasButton.NEXT_QUIZ").Wait(0.1);
  }
  return s;
}

Script BackToTitle() { return Script().Press("QuizCanvasButton.BACK_TO_TITLE").Wait(2.1); }

// The headless game fed a line at a time, so the test can change the world between lines.
class LiveGame {
 public:
  // `beforeExec` runs in the child (a file-size limit, another user).
  explicit LiveGame(const std::filesystem::path& data, std::function<void()> beforeExec = {}) {
    int in[2], out[2], err[2];
    if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("pipe");
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], STDIN_FILENO);
      dup2(out[1], STDOUT_FILENO);
      dup2(err[1], STDERR_FILENO);
      for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
      if (beforeExec) beforeExec();
      const std::string dataArg = data.string();
      execl(kApp.c_str(), kApp.c_str(), "--headless", "--data-dir", dataArg.c_str(), "--seed", "5", "--now",
            "2026-12-23T09:00:00+09:00", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    in_ = in[1];
    out_ = out[0];
    err_ = err[0];
  }
  ~LiveGame() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      Finish();
    }
  }
  LiveGame(const LiveGame&) = delete;
  LiveGame& operator=(const LiveGame&) = delete;

  // Sends the lines and a `dump`, and returns the dump once the game has printed it.
  std::string Play(const std::string& lines) {
    const std::string all = lines + "dump\ndump\n";
    if (write(in_, all.data(), all.size()) != static_cast<ssize_t>(all.size())) return "<write failed>";
    // The second dump's first line closes the first.
    dumps_ += 2;
    while (Count("currentGameScene\t") < dumps_) {
      if (!ReadSome()) return "<the game ended: " + err + ">";
    }
    const std::size_t last = NthFrom(dumps_ - 1), first = NthFrom(dumps_ - 2);
    return out.substr(first, last - first);
  }

  // Closes the input and waits for the exit status.
  int Finish() {
    if (in_ >= 0) close(in_);
    in_ = -1;
    while (ReadSome()) {
    }
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  pid_t pid() const { return pid_; }
  std::string out;
  std::string err;

 private:
  int Count(const std::string& what) const {
    int n = 0;
    for (std::size_t at = out.find(what); at != std::string::npos; at = out.find(what, at + 1)) ++n;
    return n;
  }
  std::size_t NthFrom(int n) const {
    std::size_t at = out.find("currentGameScene\t");
    for (int i = 0; i < n; ++i) at = out.find("currentGameScene\t", at + 1);
    return at;
  }
  // Reads what either stream has; false once both are closed.
  bool ReadSome() {
    pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
    if (out_ < 0 && err_ < 0) return false;
    if (poll(fds, 2, 60000) <= 0) return false;
    char buf[4096];
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || (fds[i].revents & (POLLIN | POLLHUP)) == 0) continue;
      const ssize_t n = read(fds[i].fd, buf, sizeof buf);
      if (n > 0) {
        (i == 0 ? out : err).append(buf, static_cast<std::size_t>(n));
      } else {
        close(fds[i].fd);
        (i == 0 ? out_ : err_) = -1;
      }
    }
    return true;
  }

  pid_t pid_ = -1;
  int in_ = -1, out_ = -1, err_ = -1;
  int dumps_ = 0;
};

struct Kept {
  int total = 0;
  int correct = 0;
  std::map<std::int64_t, int> rowsByAttempt;
};

Kept ReadKept(const std::filesystem::path& data) {
  eng::sqlite::SqliteStore store(data / eng::sqlite::SqliteStore::kFileName);
  eng::sqlite::SqliteAnswerHistory history(store);
  Kept kept;
  kept.total = store.GetInt("TotalQuestionSumPrefsKey").value_or(0);
  kept.correct = store.GetInt("TotalCorrectSumPrefsKey").value_or(0);
  for (const auto& row : history.Entries()) kept.rowsByAttempt[row.attempt] += 1;
  return kept;
}

// Plays `quizzes` right quizzes in a fresh run and leaves it.
void PlayRun(const std::filesystem::path& data, int quizzes) {
  LiveGame game(data);
  game.Play(ToNormalPractice().Then(RightQuizzes(quizzes)).Then(BackToTitle()));
  ASSERT_EQ(game.Finish(), 0) << game.err;
}

std::string Notice(const std::string& dump) { return DumpedLabel(dump, "StoreNoticeText"); }

// A store from a newer version: told why on the title, played on memory, the file left as it was.
TEST(StoreFaultProcess, AStoreFromANewerVersionIsToldOnTheTitleAndLeftUntouched) {
  TempDir dir;
  const std::filesystem::path data = dir.path() / "data";
  PlayRun(data, 2);
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((data / eng::sqlite::SqliteStore::kFileName).c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA user_version=2", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  LiveGame game(data);
  const std::string title = game.Play(Script().Wait(1.1));
  EXPECT_NE(Notice(title).find("新しい版のアプリのデータです"), std::string::npos) << title;
  EXPECT_EQ(DumpedLabel(title, "StoreNoticeDetail"), "この回の成績と設定は保存されません");
  const std::string played = game.Play(StartNormalPractice().Then(RightQuizzes(1)));
  EXPECT_EQ(Notice(played), "<absent>") << "the notice stays on the title";
  game.Play(BackToTitle());
  EXPECT_EQ(game.Finish(), 1);
  EXPECT_NE(game.err.find("newer version"), std::string::npos) << game.err;
  const std::string dump = RunProcess(kApp, {"--dump-store", "--data-dir", data.string()}).out;
  EXPECT_EQ(StoredValue(dump, "TotalQuestionSumPrefsKey"), "2");
}

// Runs the child as a user the folder's modes apply to (root's writes ignore them).
std::function<void()> AsOrdinaryUser() {
  return [] {
    if (geteuid() != 0) return;
    const passwd* nobody = getpwnam("nobody");
    const uid_t uid = nobody != nullptr ? nobody->pw_uid : 65534;
    const gid_t gid = nobody != nullptr ? nobody->pw_gid : 65534;
    if (setgid(gid) != 0 || setuid(uid) != 0) _exit(126);
  };
}

// What the record screen shows of the quizzes kept, "(correct/total)", from the title and back.
std::string RecordShown(LiveGame& game) {
  const std::string record = game.Play(Script().Press("TitleCanvasButton.RECORD").Wait(2.1));
  game.Play(Script().Press("RecordCanvasButton.BACK_TO_TITLE").Wait(2.1));
  return DumpedLabel(record, "totalBreakdownTextComponent");
}

// A store that can be read but not yet written: the record it holds shows, the title says saves
// wait, play goes on, and once the fault is cleared a retry opens the file for writing and stores
// everything that was played with its history.
struct NotWritableCase {
  const char* name;
  const char* cause;  // in the title's notice
  const char* terminal;  // on stderr
  std::function<void(const std::filesystem::path& data)> makeFault;
  std::function<void()> beforeExec;  // in the child
  std::function<void(const std::filesystem::path& data, pid_t game)> clearFault;
};

TEST(StoreFaultProcess, AStoreThatCannotBeWrittenYetShowsItsRecordAndKeepsThePlayOnceCleared) {
  const NotWritableCase cases[] = {
      {"a read-only folder and file", "書き込みできません", "read-only",
       [](const std::filesystem::path& data) {
         // The folder and the store readable by all, writable by none.
         chmod(data.parent_path().c_str(), 0755);
         for (const auto& entry : std::filesystem::directory_iterator(data)) chmod(entry.path().c_str(), 0444);
         chmod(data.c_str(), 0555);
       },
       AsOrdinaryUser(),
       [](const std::filesystem::path& data, pid_t) {
         for (const auto& entry : std::filesystem::directory_iterator(data)) chmod(entry.path().c_str(), 0666);
         chmod(data.c_str(), 0777);
       }},
      // No room even for the shared-memory index the store is written through.
      {"a file-size limit", "ディスクの空きがありません", "the disk is full", [](const std::filesystem::path&) {},
       [] {
         const rlimit limit{4096, RLIM_INFINITY};
         setrlimit(RLIMIT_FSIZE, &limit);
       },
       [](const std::filesystem::path&, pid_t game) {
         const rlimit lifted{RLIM_INFINITY, RLIM_INFINITY};
         ASSERT_EQ(prlimit(game, RLIMIT_FSIZE, &lifted, nullptr), 0);
       }},
  };
  for (const NotWritableCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::filesystem::path data = dir.path() / "data";
    PlayRun(data, 3);
    c.makeFault(data);
    LiveGame game(data, c.beforeExec);
    const std::string title = game.Play(Script().Wait(1.1));
    EXPECT_EQ(Notice(title), std::string("まだ保存できていない記録があります（") + c.cause + "）") << title << game.err;
    EXPECT_EQ(DumpedLabel(title, "StoreNoticeDetail"), "自動でくり返し保存を試みています");
    EXPECT_EQ(RecordShown(game), "(3/3)") << "the record kept so far shows";
    const std::string played = game.Play(StartNormalPractice().Then(RightQuizzes(2)));
    EXPECT_NE(played.find("currentGameScene\tQUIZ_FAN"), std::string::npos) << played;
    EXPECT_NE(Notice(played).find(c.cause), std::string::npos) << "the saves still fail: " << played;
    EXPECT_NE(game.err.find(c.terminal), std::string::npos) << game.err;
    EXPECT_EQ(game.err.find("not a readable SQLite database"), std::string::npos) << game.err;
    EXPECT_EQ(game.err.find("in-memory"), std::string::npos) << game.err;
    c.clearFault(data, game.pid());
    EXPECT_EQ(Notice(game.Play(Script().Wait(3.5))), "記録を保存しました") << game.err;
    game.Play(BackToTitle());
    EXPECT_EQ(RecordShown(game), "(5/5)");
    ASSERT_EQ(game.Finish(), 0) << game.err;
    const Kept kept = ReadKept(data);
    EXPECT_EQ(kept.total, 5);
    EXPECT_EQ(kept.correct, 5);
    ASSERT_EQ(kept.rowsByAttempt.size(), 5u);
    std::int64_t expected = 1;
    for (const auto& [attempt, rows] : kept.rowsByAttempt) {
      EXPECT_EQ(attempt, expected++);
      EXPECT_EQ(rows, 3);
    }
  }
}

// A fault that is never cleared: the session plays on the record it read, and at exit what could
// not be written is named (and nothing when nothing changed); the file is as it was.
TEST(StoreFaultProcess, AReadOnlyFolderThatStaysSoNamesWhatWasNotKept) {
  TempDir dir;
  const std::filesystem::path data = dir.path() / "data";
  PlayRun(data, 1);
  const std::string before = RunProcess(kApp, {"--dump-store", "--data-dir", data.string()}).out;
  chmod(dir.path().c_str(), 0755);
  for (const auto& entry : std::filesystem::directory_iterator(data)) chmod(entry.path().c_str(), 0444);
  chmod(data.c_str(), 0555);
  {
    LiveGame looked(data, AsOrdinaryUser());
    looked.Play(Script().Wait(1.1));
    EXPECT_EQ(RecordShown(looked), "(1/1)");
    EXPECT_EQ(looked.Finish(), 0) << "a look that changed nothing lost nothing: " << looked.err;
    EXPECT_EQ(looked.err.find("could not be saved"), std::string::npos) << looked.err;
  }
  LiveGame game(data, AsOrdinaryUser());
  game.Play(ToNormalPractice().Then(RightQuizzes(2)).Then(BackToTitle()));
  EXPECT_EQ(game.Finish(), 1);
  EXPECT_NE(game.err.find("could not be saved (the folder or the file is read-only)"), std::string::npos) << game.err;
  EXPECT_NE(game.err.find("TotalQuestionSumPrefsKey"), std::string::npos) << game.err;
  EXPECT_NE(game.err.find("6 answer-history rows"), std::string::npos) << game.err;
  chmod(data.c_str(), 0755);
  EXPECT_EQ(RunProcess(kApp, {"--dump-store", "--data-dir", data.string()}).out, before);
}

// Saves past a file-size limit fail (the process is not killed by SIGXFSZ); the notice says so at
// once, and when the limit is lifted the retries write everything that was played.
TEST(StoreFaultProcess, AFullDiskFailsSavesAloudAndTheRetriesKeepEverythingOnceItClears) {
  TempDir dir;
  const std::filesystem::path data = dir.path() / "data";
  PlayRun(data, 1);
  const auto size = std::filesystem::file_size(data / eng::sqlite::SqliteStore::kFileName);
  // Room for the store as it is and its shared-memory index, not for the saves' log to grow.
  const rlim_t room = std::max<rlim_t>(static_cast<rlim_t>(size), 32 * 1024) + 8 * 1024;
  LiveGame game(data, [room] {
    const rlimit limit{room, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
  });
  const std::string failed = game.Play(ToNormalPractice().Then(RightQuizzes(5)));
  EXPECT_NE(Notice(failed).find("ディスクの空きがありません"), std::string::npos) << failed << game.err;
  EXPECT_NE(failed.find("currentGameScene\tQUIZ_FAN"), std::string::npos) << "play goes on";
  const rlimit lifted{RLIM_INFINITY, RLIM_INFINITY};
  ASSERT_EQ(prlimit(game.pid(), RLIMIT_FSIZE, &lifted, nullptr), 0);
  const std::string saved = game.Play(Script().Wait(3.5));
  EXPECT_EQ(Notice(saved), "記録を保存しました") << saved;
  game.Play(BackToTitle());
  ASSERT_EQ(game.Finish(), 0) << game.err;
  const Kept kept = ReadKept(data);
  EXPECT_EQ(kept.total, 6);
  EXPECT_EQ(kept.correct, 6);
  ASSERT_EQ(kept.rowsByAttempt.size(), 6u);
  for (const auto& [attempt, rows] : kept.rowsByAttempt) EXPECT_EQ(rows, 3) << "attempt " << attempt;
}

class HeldWriteLock {
 public:
  explicit HeldWriteLock(const std::filesystem::path& file) {
    sqlite3_open(file.c_str(), &db_);
    ok_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~HeldWriteLock() { Release(); }
  bool ok() const { return ok_; }
  void Release() {
    if (db_ == nullptr) return;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
  }

 private:
  sqlite3* db_ = nullptr;
  bool ok_ = false;
};

double SecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Another process holding the write lock: the quizzes take no longer than without it (a busy wait
// of 2 s a save used to freeze every one), the notice names the cause, and the lock's release lets
// the retries store them.
TEST(StoreFaultProcess, AHeldLockNeitherSlowsPlayNorLosesItsQuizzes) {
  TempDir dir;
  const std::filesystem::path data = dir.path() / "data";
  const std::filesystem::path file = data / eng::sqlite::SqliteStore::kFileName;
  PlayRun(data, 1);
  LiveGame game(data);
  game.Play(ToNormalPractice());
  // Four, so that the session's ten quizzes stop short of the interstitial.
  std::string free;
  const double unlocked = SecondsOf([&] { free = game.Play(RightQuizzes(4)); });
  EXPECT_EQ(Notice(free), "<absent>") << free;
  HeldWriteLock lock(file);
  ASSERT_TRUE(lock.ok());
  std::string held;
  const double locked = SecondsOf([&] { held = game.Play(RightQuizzes(5)); });
  // Five quizzes save at least five times; any wait on the lock would show as whole seconds.
  EXPECT_LT(locked, unlocked * 5 / 4 + 1.0) << "four unlocked " << unlocked << " s, five locked " << locked << " s";
  EXPECT_NE(Notice(held).find("ほかのアプリが使用中です"), std::string::npos) << held;
  lock.Release();
  EXPECT_EQ(Notice(game.Play(Script().Wait(3.5))), "記録を保存しました");
  game.Play(BackToTitle());
  ASSERT_EQ(game.Finish(), 0) << game.err;
  const Kept kept = ReadKept(data);
  EXPECT_EQ(kept.total, 10);
  EXPECT_EQ(kept.rowsByAttempt.size(), 10u);
}

// A fault that outlasts the session: what could not be written is named at exit.
TEST(StoreFaultProcess, AtExitTheWritesThatCouldNotBeKeptAreNamed) {
  TempDir dir;
  const std::filesystem::path data = dir.path() / "data";
  PlayRun(data, 1);
  HeldWriteLock lock(data / eng::sqlite::SqliteStore::kFileName);
  ASSERT_TRUE(lock.ok());
  LiveGame game(data);
  game.Play(ToNormalPractice().Then(RightQuizzes(2)));
  EXPECT_EQ(game.Finish(), 1);
  EXPECT_NE(game.err.find("another process holds a lock"), std::string::npos) << game.err;
  EXPECT_NE(game.err.find("TotalQuestionSumPrefsKey"), std::string::npos) << game.err;
  EXPECT_NE(game.err.find("6 answer-history rows"), std::string::npos) << game.err;
}

// A second start on the same folder is refused by name; the first session keeps exactly what it
// played, with attempt numbers of its own.
TEST(StoreFaultProcess, ASecondStartOnTheSameFolderIsRefusedAndTheFirstKeepsItsRecord) {
  TempDir dir;
  const std::filesystem::path data = dir.path() / "data";
  PlayRun(data, 2);
  LiveGame first(data);
  first.Play(ToNormalPractice().Then(RightQuizzes(3)));
  const ProcessResult second = RunScript(dir.path() / "second.txt",
                                         ToNormalPractice().Then(RightQuizzes(2)).Then(BackToTitle()),
                                         {"--data-dir", data.string()});
  EXPECT_EQ(second.exitCode, 1);
  EXPECT_NE(second.err.find("the data folder " + data.string() + " is in use"), std::string::npos) << second.err;
  first.Play(RightQuizzes(1).Then(BackToTitle()));
  ASSERT_EQ(first.Finish(), 0) << first.err;
  const Kept kept = ReadKept(data);
  EXPECT_EQ(kept.total, 6);
  EXPECT_EQ(kept.correct, 6);
  ASSERT_EQ(kept.rowsByAttempt.size(), 6u);
  std::int64_t expected = 1;
  for (const auto& [attempt, rows] : kept.rowsByAttempt) {
    EXPECT_EQ(attempt, expected++);
    EXPECT_EQ(rows, 3);
  }
}


// The lock dies with its process however it ends: a start killed mid-session leaves nothing behind
// that would refuse the next one, which goes on from what the killed one saved.
TEST(StoreFaultProcess, AKilledStartLeavesNoLockBehind) {
  TempDir dir;
  const std::filesystem::path data = dir.path() / "data";
  {
    LiveGame killed(data);
    killed.Play(ToNormalPractice().Then(RightQuizzes(2)));
    ASSERT_EQ(kill(killed.pid(), SIGKILL), 0);
    killed.Finish();
  }
  LiveGame next(data);
  const std::string title = next.Play(Script().Wait(1.1));
  EXPECT_EQ(Notice(title), "<absent>") << title << next.err;
  next.Play(StartNormalPractice().Then(RightQuizzes(1)).Then(BackToTitle()));
  ASSERT_EQ(next.Finish(), 0) << next.err;
  const Kept kept = ReadKept(data);
  EXPECT_EQ(kept.total, 3);
  ASSERT_EQ(kept.rowsByAttempt.size(), 3u);
  EXPECT_EQ(kept.rowsByAttempt.rbegin()->first, 3) << "the next start numbers on from the killed one";
}

}  // namespace
}  // namespace rsd::testing
