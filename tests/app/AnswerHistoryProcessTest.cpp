// The answer history as the app leaves it in the store file: one row for each first press of
// each asked question, and always in agreement with the stored record, even when killed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <random>
#include <thread>

#include "Spawn.h"
#include "engine/DateTime.h"
#include "platform/sqlite/SqliteAnswerHistory.h"

namespace rsd::testing {
namespace {

// The build supplies this path as a macro, so the tests start the real executable as a separate
// process.
const std::filesystem::path kApp = RSD_APP_BINARY;

// Quiz q's wrong presses: on the han question when q % 3 == 1, on the score question when
// q % 5 == 2.
bool WrongOnHan(int q) { return q % 3 == 1; }
// The two rules meet where q % 15 is 7. Of thirty quizzes, ten miss the han question and six the
// score question, with quizzes 7 and 22 missing both, so 14 are missed and 16 are right.
bool WrongOnScore(int q) { return q % 5 == 2; }

std::string Quizzes(int count) {
  Script s = support::ToNormalPractice();
  for (int q = 0; q < count; ++q) {
    if (WrongOnHan(q)) s.Wrong().Wait(1.1);
    s.Right().Wait(1.1).Right().Wait(1.1);
    if (WrongOnScore(q)) s.Wrong().Wait(1.1);
    s.Right().Wait(1.1);
    if (q + 1 < count) s.Press("QuizCanvasButton.NEXT_QUIZ").Wait(0.1);
    // The quiz after the tenth finished one opens behind an interstitial.
    if (q == 9 && q + 1 < count) s.Press("TestAdInterstitialClose").Wait(0.1);
  }
  s.Press("QuizCanvasButton.BACK_TO_TITLE").Wait(2.1);
  return s;
}

// Totals for one played quiz. allRight starts true and one wrong row turns it off for good.
struct Attempt {
  int rows = 0;
  bool allRight = true;
};

// Groups rows by attempt number, so the map's size is the number of quizzes in the history. Rows
// right, wrong, right under attempt 1 become one entry with rows 3 and allRight false.
std::map<std::int64_t, Attempt> Attempts(const std::vector<eng::AnswerEntry>& rows) {
  std::map<std::int64_t, Attempt> out;
  for (const auto& r : rows) {
    Attempt& a = out[r.attempt];
    a.rows += 1;
    a.allRight = a.allRight && r.correct;
  }
  return out;
}

TEST(AnswerHistoryProcess, ThirtyQuizzesLeaveOneRowPerFirstPressWithTheirValues) {
  TempDir dir;
  const std::filesystem::path data = dir.path() / "data";
  const ProcessResult run = RunScript(dir.path() / "thirty.txt", Quizzes(30),
                                     {"--data-dir", data.string(), "--now", "2026-12-23T09:00:00+09:00",
                                      "--seed", "11"});
  ASSERT_EQ(run.exitCode, 0) << run.err;

  eng::sqlite::SqliteStore store(data / eng::sqlite::SqliteStore::kFileName);
  eng::sqlite::SqliteAnswerHistory history(store);
  const auto& rows = history.Entries();
  ASSERT_EQ(rows.size(), 30u * 3u);
  const std::int64_t start = eng::DateTime::FromCivil(2026, 12, 23, 0, 0, 0, eng::DateTimeKind::Utc).Ticks();
  for (int q = 0; q < 30; ++q) {
    SCOPED_TRACE("quiz " + std::to_string(q));
    for (int k = 0; k < 3; ++k) {
      const eng::AnswerEntry& r = rows[static_cast<std::size_t>(q * 3 + k)];
      EXPECT_EQ(r.attempt, q + 1);
      EXPECT_EQ(r.question, static_cast<eng::Question>(k));
      EXPECT_EQ(r.quizNumber, rows[static_cast<std::size_t>(q * 3)].quizNumber);
      const bool wrong = (k == 0 && WrongOnHan(q)) || (k == 2 && WrongOnScore(q));
      EXPECT_EQ(r.correct, !wrong);
      EXPECT_FALSE(r.answer.empty());
      EXPECT_FALSE(r.chosen.empty());
      EXPECT_EQ(r.chosen == r.answer, !wrong) << r.chosen << " / " << r.answer;
      EXPECT_FALSE(r.timeAttack);
      EXPECT_GE(r.answeredUtcTicks, start);
      EXPECT_LT(r.answeredUtcTicks, start + eng::DateTime::kTicksPerHour);
    }
  }
  // The history says what the record says.
  int right = 0;
  for (const auto& [attempt, a] : Attempts(rows)) right += a.allRight ? 1 : 0;
  EXPECT_EQ(store.GetInt("TotalQuestionSumPrefsKey"), 30);
  EXPECT_EQ(store.GetInt("TotalCorrectSumPrefsKey"), right);
}

TEST(AnswerHistoryProcess, GivingUpIsKeptAsAMissAndDeletingTheRecordEmptiesTheHistory) {
  TempDir dir;
  const std::filesystem::path data = dir.path() / "data";
  const Script giveUp = support::ToNormalPractice()
                           .Right()
                           .Wait(1.1)
                           .Press("QuizCanvasButton.SHOW_ANSWER")
                           .Wait(0.1)
                           .Press("QuizCanvasButton.BACK_TO_TITLE")
                           .Wait(2.1);
  ASSERT_EQ(RunScript(dir.path() / "giveup.txt", giveUp, {"--data-dir", data.string(), "--seed", "3"}).exitCode, 0);
  {
    eng::sqlite::SqliteStore store(data / eng::sqlite::SqliteStore::kFileName);
    eng::sqlite::SqliteAnswerHistory history(store);
    ASSERT_EQ(history.Entries().size(), 2u);
    EXPECT_TRUE(history.Entries()[0].correct);
    EXPECT_EQ(history.Entries()[1].question, eng::Question::Fu);
    EXPECT_FALSE(history.Entries()[1].correct);
    EXPECT_EQ(history.Entries()[1].chosen, "");
    EXPECT_EQ(store.GetInt("TotalQuestionSumPrefsKey"), 1);
    EXPECT_EQ(store.GetInt("TotalCorrectSumPrefsKey"), 0);
  }
  const Script deleteRecord = support::ToRecord()
                                 .Press("RecordCanvasButton.DELETE_RECORD")
                                 .Wait(0.5)
                                 .Press("RecordCanvasButton.DELETE_CONFIRM_OK")
                                 .Wait(0.5);
  const ProcessResult del = RunScript(dir.path() / "delete.txt", deleteRecord, {"--data-dir", data.string()});
  ASSERT_EQ(del.exitCode, 0) << del.err;
  eng::sqlite::SqliteStore store(data / eng::sqlite::SqliteStore::kFileName);
  eng::sqlite::SqliteAnswerHistory history(store);
  EXPECT_TRUE(history.Entries().empty());
  EXPECT_EQ(store.GetInt("TotalQuestionSumPrefsKey"), 0);
}

// Killed at random moments of a long session, each start going on from the last, every other one
// with its saves failing for a while: the history's quizzes are always the record's quizzes, right
// and wrong alike.
TEST(AnswerHistoryProcess, KilledAtRandomTheHistoryAlwaysAgreesWithTheRecord) {
  TempDir dir;
  const std::filesystem::path data = dir.path() / "data";
  const std::filesystem::path script = dir.path() / "long.txt";
  WriteFile(script, Quizzes(60));
  std::mt19937 rng(21);
  constexpr int kKills = 50;
  int lastTotal = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const std::string scriptArg = script.string(), dataArg = data.string();
      execl(kApp.c_str(), kApp.c_str(), "--headless", "--script", scriptArg.c_str(), "--data-dir", dataArg.c_str(),
            static_cast<char*>(nullptr));
      _exit(127);
    }
    // Spread wide enough that on a loaded machine many kills still come after the first quizzes.
    const auto life = std::chrono::milliseconds(30 + rng() % 1200);
    if (kill % 2 == 1 && std::filesystem::exists(data / eng::sqlite::SqliteStore::kFileName)) {
      // Every other run meets a failing store: another connection holds the write lock for part of
      // its life, so saves fail, stay queued and are retried while the kill can come at any point.
      const auto held = std::chrono::milliseconds(rng() % static_cast<unsigned>(life.count()));
      sqlite3* db = nullptr;
      sqlite3_open((data / eng::sqlite::SqliteStore::kFileName).c_str(), &db);
      const bool locked = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
      std::this_thread::sleep_for(held);
      if (locked) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      sqlite3_close(db);
      std::this_thread::sleep_for(life - held);
    } else {
      std::this_thread::sleep_for(life);
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);

    if (!std::filesystem::exists(data / eng::sqlite::SqliteStore::kFileName)) continue;
    eng::sqlite::SqliteStore store(data / eng::sqlite::SqliteStore::kFileName);
    eng::sqlite::SqliteAnswerHistory history(store);
    const auto attempts = Attempts(history.Entries());
    int right = 0;
    for (const auto& [n, a] : attempts) {
      ASSERT_GE(a.rows, 1);
      right += a.allRight ? 1 : 0;
    }
    const int total = store.GetInt("TotalQuestionSumPrefsKey").value_or(0);
    ASSERT_EQ(static_cast<int>(attempts.size()), total) << "kill " << kill;
    ASSERT_EQ(store.GetInt("TotalCorrectSumPrefsKey").value_or(0), right) << "kill " << kill;
    EXPECT_GE(total, lastTotal);
    lastTotal = total;
  }
  EXPECT_GT(lastTotal, 0) << "no kill came after a recorded quiz";
}

}  // namespace
}  // namespace rsd::testing
