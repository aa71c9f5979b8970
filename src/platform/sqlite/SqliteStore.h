#pragma once
// The stored settings in one SQLite file. Writes go to an in-memory overlay that reads see at
// once; Flush commits the whole overlay in one transaction, so a crash leaves the state before or
// after a save, never part of one.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/ports/AnswerHistory.h"
#include "engine/ports/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng::sqlite {

// A store file that cannot be used, with the cause the player is told.
class StoreOpenError : public std::runtime_error {
 public:
  StoreOpenError(const std::string& message, StoreProblem problem) : std::runtime_error(message), problem(problem) {}
  StoreProblem problem;
};

// The cause behind the connection's last error, from SQLite's code and the system's errno.
StoreProblem ProblemOf(sqlite3* db);
// Plain words for a cause, for messages on the terminal ("the disk is full").
const char* CauseText(StoreProblem problem);

// Rows kept in other tables of the store file that must commit together with the settings.
class FlushParticipant {
 public:
  virtual ~FlushParticipant() = default;
  virtual bool HasPending() const = 0;
  virtual std::size_t PendingRows() const = 0;
  // Writes the pending rows inside the store's open transaction; false when a write failed.
  virtual bool WritePending(sqlite3* db) = 0;
  // The transaction committed: the pending rows are now durable.
  virtual void Committed() = 0;
  // The store moved to a new connection to the same file (read-only until now): prepares what
  // WritePending needs on `db` and lets go of the old connection's statements; false (the old ones
  // kept) when it cannot.
  virtual bool Reconnected(sqlite3* db) = 0;
};

class SqliteStore final : public KeyValueStore {
 public:
  static constexpr const char* kFileName = "prefs.sqlite3";
  // The newest layout of the file this build knows, kept in its user_version; a file with a larger
  // one was written by a newer version of the app and is never written by this one.
  static constexpr int kFileVersion = 1;

  // Opens or creates the store file. Throws StoreOpenError naming the path, the cause and SQLite's
  // message when it cannot be opened or is not a store of this app (corrupt or foreign file).
  explicit SqliteStore(const std::filesystem::path& file);
  // A store that lives only as long as the object (the fallback when the file cannot be used).
  static std::unique_ptr<SqliteStore> InMemory();
  // An existing store file opened only to be read (--dump-store): nothing in its folder is created
  // or changed, so a newer version's file or a read-only folder can be looked at too. Throws
  // StoreOpenError when it cannot be read or is not a store of this app; its flushes fail.
  static std::unique_ptr<SqliteStore> ForReading(const std::filesystem::path& file);
  // A store file that cannot be written yet (`cause`: a read-only folder or file, a full disk),
  // opened for reading so its records show. Each flush first tries to open it for writing as the
  // constructor does, and fails (the writes kept pending) until that succeeds.
  static std::unique_ptr<SqliteStore> WritableLater(const std::filesystem::path& file, StoreProblem cause);
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  bool HasKey(std::string_view key) const override;
  std::optional<std::int32_t> GetInt(std::string_view key) const override;
  std::optional<float> GetFloat(std::string_view key) const override;
  std::optional<std::string> GetText(std::string_view key) const override;
  void SetInt(std::string_view key, std::int32_t value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetText(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  // Never waits for another connection's lock: a locked file fails the flush at once (the writes
  // stay pending), so the frame that saves is never held up; the next save or the retry timer
  // tries again.
  bool Flush() override;
  StoreProblem LastFlushProblem() const override { return lastProblem_; }
  std::vector<Entry> Entries() const override;
  // What a failed flush left unwritten, named: "" when nothing is pending.
  std::string UnsavedSummary() const;

  // "" for an in-memory store.
  const std::string& Path() const { return path_; }
  // Opened by WritableLater and not yet open for writing.
  bool WaitingToWrite() const { return waitingToWrite_; }
  bool HasPendingWrites() const { return !pending_.empty(); }

  // The connection other tables of the file share, and the one participant whose pending rows each
  // Flush commits in its own transaction (null to detach).
  sqlite3* Connection() const { return db_; }
  void SetFlushParticipant(FlushParticipant* participant) { participant_ = participant; }

 private:
  struct InMemoryTag {};
  explicit SqliteStore(InMemoryTag);
  struct ReadingTag {};
  SqliteStore(const std::filesystem::path& file, ReadingTag);
  void Open(const std::string& target, int flags);
  bool OpenForWriting();
  void PrepareSchema();
  void LoadCommitted();
  [[noreturn]] void Fail(const std::string& what, bool withSqliteMessage = true) const;
  const Value* Find(std::string_view key) const;
  void Set(std::string_view key, Value value);

  std::string path_;
  bool reading_ = false;
  bool waitingToWrite_ = false;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  FlushParticipant* participant_ = nullptr;
  StoreProblem lastProblem_ = StoreProblem::None;
  std::map<std::string, Value, std::less<>> committed_;
  std::map<std::string, std::optional<Value>, std::less<>> pending_;  // nullopt: deleted
};

struct OpenedStore {
  std::unique_ptr<KeyValueStore> store;
  // The answer history in the same file (or in the same in-memory store); destroy it before `store`.
  std::unique_ptr<AnswerHistory> history;
  // Empty when the file store opened; otherwise why the app runs on an in-memory store.
  std::string error;
  // Empty unless the file could be read but not written (a read-only folder or file, a full disk):
  // why. The record shows, the saves wait, and each retry tries to open the file for writing.
  std::string notWritable;
  // What the player is told (also in the store's Health()).
  StoreProblem problem = StoreProblem::None;
};

// The store file in `dataDir`; when it can only be read, the file read and its saves failing until
// it can be written; when it cannot be used, an in-memory store and the reason, so the app can
// report the problem and still start. The store's Health() carries the cause and the
// history rows that were refused.
OpenedStore OpenStoreOrFallback(const std::filesystem::path& dataDir);

}  // namespace eng::sqlite
