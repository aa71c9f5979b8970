#pragma once
// The answer history as a table of the settings store's file, committed by the store's Flush.
#include <cstddef>
#include <vector>

#include "engine/ports/AnswerHistory.h"
#include "platform/sqlite/SqliteStore.h"

namespace eng::sqlite {

class SqliteAnswerHistory final : public AnswerHistory, private FlushParticipant {
 public:
  // The version of the tables beside `prefs`, kept in the file's user_version.
  static constexpr int kSchemaVersion = SqliteStore::kFileVersion;
  // The largest attempt number a row may hold (2^53: a quiz a second for 285 million years).
  static constexpr std::int64_t kMaxAttempt = std::int64_t{1} << 53;

  // Creates the table in a store that has none (every store written before the history existed).
  // Throws StoreOpenError when the file's tables come from a newer build, cannot be read, or the
  // table is gone from a store that had one. Rows that do not decode are left out (and counted).
  explicit SqliteAnswerHistory(SqliteStore& store);
  ~SqliteAnswerHistory() override;
  SqliteAnswerHistory(const SqliteAnswerHistory&) = delete;
  SqliteAnswerHistory& operator=(const SqliteAnswerHistory&) = delete;

  void Add(AnswerEntry entry) override;
  void Clear() override;
  const std::vector<AnswerEntry>& Entries() const override { return rows_; }
  bool HasPending() const override { return clearPending_ || firstPending_ < rows_.size(); }
  std::size_t PendingRows() const override { return rows_.size() - firstPending_; }
  // Follows the largest attempt the file has ever held, refused rows included, so numbers are never
  // reused.
  std::int64_t NextAttempt() const override;
  int RefusedRows() const { return refusedRows_; }

 private:
  bool WritePending(sqlite3* db) override;
  void Committed() override;
  bool Reconnected(sqlite3* db) override;
  void Load();

  SqliteStore& store_;
  sqlite3_stmt* insert_ = nullptr;
  std::vector<AnswerEntry> rows_;
  std::size_t firstPending_ = 0;
  bool clearPending_ = false;
  std::int64_t largestStoredAttempt_ = 0;
  int refusedRows_ = 0;
  unsigned laterColumns_ = 0;           // the later columns the table has (maybe not yet committed), a bit each
  unsigned committedLaterColumns_ = 0;  // ... and those in the file for good
};

}  // namespace eng::sqlite
