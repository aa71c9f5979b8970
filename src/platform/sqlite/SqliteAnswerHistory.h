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
  static constexpr int kSchemaVersion = 1;

  // Creates the table in a store that has none (every store written before the history existed).
  // Throws std::runtime_error when the file's tables come from a newer build or cannot be read.
  explicit SqliteAnswerHistory(SqliteStore& store);
  ~SqliteAnswerHistory() override;
  SqliteAnswerHistory(const SqliteAnswerHistory&) = delete;
  SqliteAnswerHistory& operator=(const SqliteAnswerHistory&) = delete;

  void Add(AnswerEntry entry) override;
  void Clear() override;
  const std::vector<AnswerEntry>& Entries() const override { return rows_; }
  bool HasPending() const override { return clearPending_ || firstPending_ < rows_.size(); }

 private:
  bool WritePending(sqlite3* db) override;
  void Committed() override;
  void Load();

  SqliteStore& store_;
  sqlite3_stmt* insert_ = nullptr;
  std::vector<AnswerEntry> rows_;
  std::size_t firstPending_ = 0;
  bool clearPending_ = false;
};

}  // namespace eng::sqlite
