#include "platform/sqlite/SqliteAnswerHistory.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/DateTime.h"
#include "engine/Log.h"

namespace eng::sqlite {
namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE answer_history(id INTEGER PRIMARY KEY, attempt INTEGER NOT NULL, quiz INTEGER NOT NULL, "
    "question INTEGER NOT NULL CHECK (question IN (0,1,2)), fu_answer_type INTEGER NOT NULL, "
    "score_answer_type INTEGER NOT NULL, kiriage_mangan INTEGER NOT NULL, kuitan INTEGER NOT NULL, "
    "tsumo_pinfu INTEGER NOT NULL, time_attack INTEGER NOT NULL, correct INTEGER NOT NULL, "
    "chosen TEXT NOT NULL, answer TEXT NOT NULL, answered_utc_ticks INTEGER NOT NULL, "
    "mistake TEXT NOT NULL DEFAULT '')";

// The mistake column came later. It is added in place with a default, so a table from before keeps
// every row (each reads as no mistake) and a build from before still reads and writes this one: the
// file's version does not change.
constexpr const char* kAddMistakeColumn = "ALTER TABLE answer_history ADD COLUMN mistake TEXT NOT NULL DEFAULT ''";

std::string Where(const SqliteStore& store) { return store.Path().empty() ? "(in-memory store)" : store.Path(); }

[[noreturn]] void Fail(const SqliteStore& store, const std::string& what) {
  throw StoreOpenError("answer history in " + Where(store) + ": " + what + ": " + sqlite3_errmsg(store.Connection()),
                       ProblemOf(store.Connection()));
}

int ReadInt(const SqliteStore& store, const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  int value = -1;
  if (sqlite3_prepare_v2(store.Connection(), sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
    value = sqlite3_column_int(stmt, 0);
  }
  sqlite3_finalize(stmt);
  if (value < 0) Fail(store, "cannot read the schema");
  return value;
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  return text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)));
}

bool HasMistakeColumn(sqlite3* db) {
  sqlite3_stmt* stmt = nullptr;
  bool found = false;
  if (sqlite3_prepare_v2(db, "SELECT count(*) FROM pragma_table_info('answer_history') WHERE name = 'mistake'", -1,
                         &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW) {
    found = sqlite3_column_int(stmt, 0) > 0;
  }
  sqlite3_finalize(stmt);
  return found;
}

// A table from before the mistake column takes the insert without it until the column can be
// added (a store opened read-only adds it at its first successful write).
bool PrepareInsert(sqlite3* db, sqlite3_stmt*& insert, bool withMistake) {
  return sqlite3_prepare_v2(db,
                            withMistake
                                ? "INSERT INTO answer_history(attempt, quiz, question, fu_answer_type, score_answer_type, "
                                  "kiriage_mangan, kuitan, tsumo_pinfu, time_attack, correct, chosen, answer, "
                                  "answered_utc_ticks, mistake) VALUES(?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,?13,?14)"
                                : "INSERT INTO answer_history(attempt, quiz, question, fu_answer_type, score_answer_type, "
                                  "kiriage_mangan, kuitan, tsumo_pinfu, time_attack, correct, chosen, answer, "
                                  "answered_utc_ticks) VALUES(?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,?13)",
                            -1, &insert, nullptr) == SQLITE_OK;
}

}  // namespace

SqliteAnswerHistory::SqliteAnswerHistory(SqliteStore& store) : store_(store) {
  sqlite3* db = store.Connection();
  const int version = ReadInt(store, "PRAGMA user_version");
  const int tables = ReadInt(store, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'answer_history'");
  if (version > kSchemaVersion) {
    throw StoreOpenError("answer history in " + Where(store) + ": written by a newer version of the app (schema " +
                             std::to_string(version) + ")",
                         StoreProblem::NewerVersion);
  }
  if (tables == 0 && version == kSchemaVersion) {
    // The table was made with this version and is gone: an empty one would stand beside a record
    // that still counts its quizzes.
    throw StoreOpenError("answer history in " + Where(store) + ": the table is missing from a store that had one; " +
                             "the file is left as it is",
                         StoreProblem::Damaged);
  }
  if (tables == 0) {
    const std::string create = std::string("BEGIN IMMEDIATE; ") + kCreateTable +
                               "; PRAGMA user_version=" + std::to_string(kSchemaVersion) + "; COMMIT;";
    if (sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
      const std::string message = sqlite3_errmsg(db);
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      throw StoreOpenError("answer history in " + Where(store) + ": cannot create the table: " + message,
                           ProblemOf(db));
    }
  } else if (version != kSchemaVersion) {
    throw StoreOpenError("answer history in " + Where(store) + ": the table has no schema version",
                         StoreProblem::Damaged);
  }
  hasMistakeColumn_ = HasMistakeColumn(db);
  // Where the file cannot be written now, the column waits for the first write.
  if (!hasMistakeColumn_ && sqlite3_exec(db, kAddMistakeColumn, nullptr, nullptr, nullptr) == SQLITE_OK) {
    hasMistakeColumn_ = true;
  }
  mistakeColumnCommitted_ = hasMistakeColumn_;
  if (!PrepareInsert(db, insert_, hasMistakeColumn_)) {
    Fail(store, "cannot prepare statements");
  }
  try {
    Load();
  } catch (...) {
    sqlite3_finalize(insert_);
    throw;
  }
  store_.SetFlushParticipant(this);
}

SqliteAnswerHistory::~SqliteAnswerHistory() {
  store_.SetFlushParticipant(nullptr);
  sqlite3_finalize(insert_);
}

void SqliteAnswerHistory::Load() {
  sqlite3_stmt* stmt = nullptr;
  const std::string select = std::string(
                                 "SELECT attempt, quiz, question, fu_answer_type, score_answer_type, kiriage_mangan, "
                                 "kuitan, tsumo_pinfu, time_attack, correct, chosen, answer, answered_utc_ticks, id, ") +
                             (hasMistakeColumn_ ? "mistake" : "''") + " FROM answer_history ORDER BY id";
  if (sqlite3_prepare_v2(store_.Connection(), select.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
    Fail(store_, "cannot read the table");
  }
  std::int64_t firstRefusedId = 0;
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const sqlite3_int64 attempt = sqlite3_column_int64(stmt, 0);
    // No session counts that far: a larger number is an outside edit, and the next number after
    // it would pass the largest integer.
    const bool attemptFits = sqlite3_column_type(stmt, 0) == SQLITE_INTEGER && attempt >= 1 && attempt <= kMaxAttempt;
    if (attemptFits) largestStoredAttempt_ = std::max<std::int64_t>(largestStoredAttempt_, attempt);
    // The table's NOT NULL and CHECK rules hold only for what this app wrote; an outside edit can
    // leave text or NULL where a number belongs, which must not read as quiz 0.
    bool decodes = sqlite3_column_type(stmt, 10) == SQLITE_TEXT && sqlite3_column_type(stmt, 11) == SQLITE_TEXT;
    for (int column : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12}) {
      decodes = decodes && sqlite3_column_type(stmt, column) == SQLITE_INTEGER;
    }
    const sqlite3_int64 question = sqlite3_column_int64(stmt, 2);
    const sqlite3_int64 quiz = sqlite3_column_int64(stmt, 1);
    const sqlite3_int64 ticks = sqlite3_column_int64(stmt, 12);
    decodes = decodes && attemptFits && question >= 0 && question <= 2 && quiz >= 0 && quiz <= INT32_MAX &&
              ticks >= 0 && ticks <= DateTime::kMaxTicks;
    if (!decodes) {
      if (refusedRows_++ == 0) firstRefusedId = sqlite3_column_int64(stmt, 13);
      continue;
    }
    AnswerEntry e;
    e.attempt = attempt;
    e.quizNumber = static_cast<int>(quiz);
    e.question = static_cast<Question>(question);
    e.fuAnswerType = sqlite3_column_int(stmt, 3);
    e.scoreAnswerType = sqlite3_column_int(stmt, 4);
    e.rules.kiriageMangan = sqlite3_column_int(stmt, 5) != 0;
    e.rules.kuitan = sqlite3_column_int(stmt, 6) != 0;
    e.rules.tsumoPinfu = sqlite3_column_int(stmt, 7) != 0;
    e.timeAttack = sqlite3_column_int(stmt, 8) != 0;
    e.correct = sqlite3_column_int(stmt, 9) != 0;
    e.chosen = ColumnText(stmt, 10);
    e.answer = ColumnText(stmt, 11);
    e.answeredUtcTicks = ticks;
    // Anything but text (an outside edit) reads as no mistake: the row itself is still good.
    if (sqlite3_column_type(stmt, 14) == SQLITE_TEXT) e.mistake = ColumnText(stmt, 14);
    rows_.push_back(std::move(e));
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) Fail(store_, "cannot read the table");
  if (refusedRows_ > 0) {
    log::Write("SqliteAnswerHistory - " + std::to_string(refusedRows_) +
               " rows of the answer history do not decode (the first has id " + std::to_string(firstRefusedId) +
               "); they are left out and kept in the file");
  }
  firstPending_ = rows_.size();
}

std::int64_t SqliteAnswerHistory::NextAttempt() const {
  const std::int64_t last = rows_.empty() ? 0 : rows_.back().attempt;
  return std::max(last, largestStoredAttempt_) + 1;
}

void SqliteAnswerHistory::Add(AnswerEntry entry) { rows_.push_back(std::move(entry)); }

void SqliteAnswerHistory::Clear() {
  rows_.clear();
  firstPending_ = 0;
  clearPending_ = true;
}

bool SqliteAnswerHistory::WritePending(sqlite3* db) {
  if (!mistakeColumnCommitted_ && firstPending_ < rows_.size() && !HasMistakeColumn(db)) {
    // Inside the flush's transaction, so the column and the rows land together or not at all (a
    // failed flush takes the column back with it, and the next one adds it again).
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_exec(db, kAddMistakeColumn, nullptr, nullptr, nullptr) != SQLITE_OK || !PrepareInsert(db, insert, true)) {
      return false;
    }
    sqlite3_finalize(insert_);
    insert_ = insert;
    hasMistakeColumn_ = true;
  }
  if (clearPending_ && sqlite3_exec(db, "DELETE FROM answer_history", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  for (std::size_t i = firstPending_; i < rows_.size(); ++i) {
    const AnswerEntry& e = rows_[i];
    sqlite3_reset(insert_);
    sqlite3_clear_bindings(insert_);
    sqlite3_bind_int64(insert_, 1, e.attempt);
    sqlite3_bind_int(insert_, 2, e.quizNumber);
    sqlite3_bind_int(insert_, 3, static_cast<int>(e.question));
    sqlite3_bind_int(insert_, 4, e.fuAnswerType);
    sqlite3_bind_int(insert_, 5, e.scoreAnswerType);
    sqlite3_bind_int(insert_, 6, e.rules.kiriageMangan ? 1 : 0);
    sqlite3_bind_int(insert_, 7, e.rules.kuitan ? 1 : 0);
    sqlite3_bind_int(insert_, 8, e.rules.tsumoPinfu ? 1 : 0);
    sqlite3_bind_int(insert_, 9, e.timeAttack ? 1 : 0);
    sqlite3_bind_int(insert_, 10, e.correct ? 1 : 0);
    sqlite3_bind_text(insert_, 11, e.chosen.data(), static_cast<int>(e.chosen.size()), SQLITE_STATIC);
    sqlite3_bind_text(insert_, 12, e.answer.data(), static_cast<int>(e.answer.size()), SQLITE_STATIC);
    sqlite3_bind_int64(insert_, 13, e.answeredUtcTicks);
    if (hasMistakeColumn_) sqlite3_bind_text(insert_, 14, e.mistake.data(), static_cast<int>(e.mistake.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(insert_);
    sqlite3_reset(insert_);
    if (rc != SQLITE_DONE) return false;
  }
  return true;
}

bool SqliteAnswerHistory::Reconnected(sqlite3* db) {
  sqlite3_stmt* insert = nullptr;
  hasMistakeColumn_ = HasMistakeColumn(db);
  mistakeColumnCommitted_ = hasMistakeColumn_;
  if (!PrepareInsert(db, insert, hasMistakeColumn_)) return false;
  sqlite3_finalize(insert_);
  insert_ = insert;
  return true;
}

void SqliteAnswerHistory::Committed() {
  firstPending_ = rows_.size();
  mistakeColumnCommitted_ = hasMistakeColumn_;
  if (clearPending_ && refusedRows_ > 0) {
    // The rows that could not be read went with the rest.
    refusedRows_ = 0;
    store_.Health().refusedRows = 0;
    ++store_.Health().version;
  }
  clearPending_ = false;
}

}  // namespace eng::sqlite
