#include "platform/sqlite/SqliteStore.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <stdexcept>

#include "engine/Log.h"
#include "platform/sqlite/SqliteAnswerHistory.h"

namespace eng::sqlite {
namespace {

// Marks a file as this app's store ("RSD1"), so a foreign SQLite database is not mistaken for one.
constexpr int kApplicationId = 0x52534431;

constexpr const char* kCreateStoreTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','text')), "
    "value NOT NULL)";

class Statement {
 public:
  Statement(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  sqlite3_stmt* get() const { return stmt_; }
  explicit operator bool() const { return stmt_ != nullptr; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

// Long enough to ride out another connection's checkpoint at start-up, before any frame is drawn.
constexpr int kOpenBusyMs = 500;

}  // namespace

namespace {

// SQLite keeps the errno of a failed write only on the file it wrote, so a write error is put down
// to a full disk when the disk (or the process's file-size limit) leaves no room.
bool NoRoomFor(sqlite3* db) {
  rlimit limit{};
  if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) return true;
  const char* file = sqlite3_db_filename(db, "main");
  if (file == nullptr || *file == '\0') return false;
  struct statvfs disk {};
  const std::string folder = std::filesystem::path(file).parent_path().string();
  return statvfs(folder.empty() ? "." : folder.c_str(), &disk) == 0 &&
         static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize < 1024 * 1024;
}

}  // namespace

StoreProblem ProblemOf(sqlite3* db) {
  if (db == nullptr) return StoreProblem::Unreadable;
  const int extended = sqlite3_extended_errcode(db);
  const int code = extended & 0xff;
  // SQLite sets the errno only when a file could not be opened or read or written; after any other
  // error it still holds an earlier fault's, which must not name this one.
  const int error = code == SQLITE_IOERR || code == SQLITE_CANTOPEN || code == SQLITE_FULL ? sqlite3_system_errno(db) : 0;
  if (code == SQLITE_FULL || error == ENOSPC || error == EFBIG || error == EDQUOT) return StoreProblem::DiskFull;
  if ((extended == SQLITE_IOERR_WRITE || extended == SQLITE_IOERR_TRUNCATE || extended == SQLITE_IOERR_SHMSIZE ||
       extended == SQLITE_IOERR_SHMMAP || extended == SQLITE_IOERR) &&
      NoRoomFor(db)) {
    return StoreProblem::DiskFull;
  }
  if (code == SQLITE_READONLY || error == EROFS || error == EACCES || error == EPERM) return StoreProblem::ReadOnly;
  if (code == SQLITE_BUSY || code == SQLITE_LOCKED) return StoreProblem::InUse;
  if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_FORMAT) return StoreProblem::Damaged;
  return StoreProblem::Unreadable;
}

const char* CauseText(StoreProblem problem) {
  switch (problem) {
    case StoreProblem::None: return "no problem";
    case StoreProblem::NewerVersion: return "written by a newer version of the app";
    case StoreProblem::Damaged: return "the file is damaged";
    case StoreProblem::ReadOnly: return "the folder or the file is read-only";
    case StoreProblem::DiskFull: return "the disk is full (or a file-size limit was reached)";
    case StoreProblem::InUse: return "another process holds a lock on it";
    case StoreProblem::Unreadable: break;
  }
  return "it cannot be read";
}

SqliteStore::SqliteStore(const std::filesystem::path& file) : path_(file.string()) {
  try {
    // SQLite would open a read-only file for reading only and fail later in words that hide why.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    std::error_code ec;
    if ((std::filesystem::is_directory(folder, ec) && access(folder.c_str(), W_OK) != 0) || (std::filesystem::exists(file, ec) && access(file.c_str(), W_OK) != 0)) {
      throw StoreOpenError("settings store " + path_ + ": " + CauseText(StoreProblem::ReadOnly),
                           StoreProblem::ReadOnly);
    }
    Open(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  } catch (...) {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(delete_);
    sqlite3_close(db_);
    throw;
  }
}

SqliteStore::SqliteStore(InMemoryTag) {
  Open(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

namespace {

// `file` as an SQLite URI that reads it as it lies, without the locks and the shared-memory index
// a read-only folder cannot hold.
std::string ImmutableUri(const std::string& file) {
  std::string uri = "file:";
  for (const char ch : file) {
    const auto c = static_cast<unsigned char>(ch);
    if (std::isalnum(c) != 0 || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      uri.push_back(ch);
    } else {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      uri += buf;
    }
  }
  return uri + "?immutable=1";
}

}  // namespace

SqliteStore::SqliteStore(const std::filesystem::path& file, ReadingTag) : path_(file.string()), reading_(true) {
  try {
    if (!std::filesystem::is_regular_file(file)) {
      throw StoreOpenError("settings store " + path_ + ": no such file", StoreProblem::Unreadable);
    }
    // Reading a store in WAL mode takes its shared-memory index, which only a writable folder can
    // make; without one the file is read as it lies (a store closed cleanly keeps everything there).
    const std::string shm = path_ + "-shm";
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    const bool asItLies = access(folder.c_str(), W_OK) != 0 && access(shm.c_str(), R_OK) != 0;
    try {
      Open(asItLies ? ImmutableUri(path_) : path_, SQLITE_OPEN_READONLY | (asItLies ? SQLITE_OPEN_URI : 0));
    } catch (const StoreOpenError& e) {
      // A full disk leaves no room for the index either; the file alone is the whole store when
      // no log of later commits lies beside it.
      std::error_code ec;
      const std::filesystem::path wal = path_ + "-wal";
      const bool walEmpty = !std::filesystem::exists(wal, ec) || std::filesystem::file_size(wal, ec) == 0;
      if (asItLies || e.problem != StoreProblem::DiskFull || !walEmpty) throw;
      sqlite3_finalize(upsert_);
      sqlite3_finalize(delete_);
      sqlite3_close(db_);
      upsert_ = delete_ = nullptr;
      db_ = nullptr;
      committed_.clear();
      Open(ImmutableUri(path_), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    }
  } catch (...) {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(delete_);
    sqlite3_close(db_);
    throw;
  }
}

std::unique_ptr<SqliteStore> SqliteStore::ForReading(const std::filesystem::path& file) {
  return std::unique_ptr<SqliteStore>(new SqliteStore(file, ReadingTag{}));
}

std::unique_ptr<SqliteStore> SqliteStore::WritableLater(const std::filesystem::path& file, StoreProblem cause) {
  std::unique_ptr<SqliteStore> store(new SqliteStore(file, ReadingTag{}));
  store->waitingToWrite_ = true;
  store->lastProblem_ = cause;
  return store;
}

bool SqliteStore::OpenForWriting() {
  try {
    SqliteStore writable{std::filesystem::path(path_)};
    if (participant_ != nullptr && !participant_->Reconnected(writable.db_)) {
      lastProblem_ = ProblemOf(writable.db_);
      log::Write("SqliteStore - " + path_ + ": open for writing, but the answer history cannot use it: " +
                 sqlite3_errmsg(writable.db_) + "; writes kept pending");
      return false;
    }
    // The reading connection and its statements go with `writable`.
    std::swap(db_, writable.db_);
    std::swap(upsert_, writable.upsert_);
    std::swap(delete_, writable.delete_);
    reading_ = false;
    waitingToWrite_ = false;
    log::Write("SqliteStore - " + path_ + ": open for writing now");
    return true;
  } catch (const StoreOpenError& e) {
    lastProblem_ = e.problem;
    log::Write(std::string("SqliteStore - still cannot write: ") + e.what() + "; writes kept pending");
  } catch (const std::exception& e) {
    lastProblem_ = StoreProblem::Unreadable;
    log::Write(std::string("SqliteStore - still cannot write: ") + e.what() + "; writes kept pending");
  }
  return false;
}

std::unique_ptr<SqliteStore> SqliteStore::InMemory() { return std::unique_ptr<SqliteStore>(new SqliteStore(InMemoryTag{})); }

SqliteStore::~SqliteStore() {
  if (!pending_.empty()) log::Write("SqliteStore - closing with unflushed writes; they are dropped");
  sqlite3_finalize(upsert_);
  sqlite3_finalize(delete_);
  sqlite3_close(db_);
}

void SqliteStore::Fail(const std::string& what, bool withSqliteMessage) const {
  const std::string shown = path_.empty() ? "(in-memory store)" : path_;
  const StoreProblem problem = withSqliteMessage ? ProblemOf(db_) : StoreProblem::Damaged;
  std::string message = "settings store " + shown + ": " + what;
  if (withSqliteMessage) {
    if (problem != StoreProblem::Damaged && problem != StoreProblem::Unreadable) message += std::string(" (") + CauseText(problem) + ")";
    message += std::string(": ") + (db_ ? sqlite3_errmsg(db_) : "out of memory");
  }
  throw StoreOpenError(message, problem);
}

void SqliteStore::Open(const std::string& target, int flags) {
  if (sqlite3_open_v2(target.c_str(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    Fail("cannot open");
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kOpenBusyMs);
  PrepareSchema();
  if (sqlite3_prepare_v2(db_,
                         "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                         "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                         -1, &upsert_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &delete_, nullptr) != SQLITE_OK) {
    Fail("cannot prepare statements");
  }
  LoadCommitted();
  sqlite3_busy_timeout(db_, 0);
}

void SqliteStore::PrepareSchema() {
  // The first read of the file is where a corrupt or non-SQLite file shows itself. Each statement
  // is finished before the journal mode changes, which no open read may overlap.
  auto readInt = [this](const char* sql) {
    Statement stmt(db_, sql);
    if (!stmt || sqlite3_step(stmt.get()) != SQLITE_ROW) {
      Fail(ProblemOf(db_) == StoreProblem::Damaged ? "not a readable SQLite database" : "cannot read the file");
    }
    return sqlite3_column_int(stmt.get(), 0);
  };
  const int id = readInt("PRAGMA application_id");
  const int objects = readInt("SELECT count(*) FROM sqlite_master");

  if (id != kApplicationId) {
    if (id != 0 || objects != 0 || reading_) Fail("not a settings store of this app (a foreign SQLite database)", false);
    // A new file: WAL must be chosen before the first table is written.
    if (sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) != SQLITE_OK) Fail("cannot set WAL");
    const std::string create = std::string("BEGIN IMMEDIATE; ") + kCreateStoreTable + "; PRAGMA application_id=" +
                               std::to_string(kApplicationId) + "; COMMIT;";
    if (sqlite3_exec(db_, create.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      Fail("cannot create the prefs table");
    }
  } else {
    // Before anything is checked or changed: a newer version may have reshaped the file as it
    // likes, and switching its journal would already be a write.
    if (const int version = readInt("PRAGMA user_version"); version > kFileVersion && !reading_) {
      throw StoreOpenError("settings store " + path_ + ": written by a newer version of the app (schema " +
                               std::to_string(version) + ")",
                           StoreProblem::NewerVersion);
    }
    {
      Statement columns(db_, "SELECT group_concat(name, ',') FROM pragma_table_info('prefs')");
      if (!columns || sqlite3_step(columns.get()) != SQLITE_ROW) Fail("cannot read the prefs table");
      const auto* names = reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 0));
      if (names == nullptr || std::string(names) != "key,kind,value") Fail("the prefs table has an unexpected shape", false);
    }
    if (reading_) return;
    if (sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) != SQLITE_OK) Fail("cannot set WAL");
  }
  // WAL commits survive a killed process; NORMAL only risks the last commits on power loss.
  if (sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
    Fail("cannot set synchronous mode");
  }
}

void SqliteStore::LoadCommitted() {
  Statement rows(db_, "SELECT key, kind, value FROM prefs");
  if (!rows) Fail("cannot read the prefs table");
  int rc;
  while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0));
    const auto* kindText = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 1));
    if (keyText == nullptr || kindText == nullptr) continue;
    const std::string key(keyText, static_cast<std::size_t>(sqlite3_column_bytes(rows.get(), 0)));
    const std::string kind(kindText);
    const int type = sqlite3_column_type(rows.get(), 2);
    if (kind == "int" && type == SQLITE_INTEGER) {
      const sqlite3_int64 v = sqlite3_column_int64(rows.get(), 2);
      if (v >= INT32_MIN && v <= INT32_MAX) {
        committed_.emplace(key, static_cast<std::int32_t>(v));
        continue;
      }
    } else if (kind == "float" && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
      committed_.emplace(key, static_cast<float>(sqlite3_column_double(rows.get(), 2)));
      continue;
    } else if (kind == "text" && type == SQLITE_TEXT) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 2));
      committed_.emplace(key, std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(rows.get(), 2))));
      continue;
    }
    // Only an outside edit gets here; the row stays in the file until the key is written again.
    log::Write("SqliteStore - " + key + ": row of kind " + kind + " holds a value of another type; ignored");
  }
  if (rc != SQLITE_DONE) Fail("cannot read the prefs table");
}

const KeyValueStore::Value* SqliteStore::Find(std::string_view key) const {
  if (auto p = pending_.find(key); p != pending_.end()) return p->second ? &*p->second : nullptr;
  if (auto c = committed_.find(key); c != committed_.end()) return &c->second;
  return nullptr;
}

bool SqliteStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

std::optional<std::int32_t> SqliteStore::GetInt(std::string_view key) const { return ValueAs<std::int32_t>(Find(key)); }
std::optional<float> SqliteStore::GetFloat(std::string_view key) const { return ValueAs<float>(Find(key)); }
std::optional<std::string> SqliteStore::GetText(std::string_view key) const { return ValueAs<std::string>(Find(key)); }

void SqliteStore::Set(std::string_view key, Value value) {
  auto it = pending_.find(key);
  if (it == pending_.end()) {
    pending_.emplace(std::string(key), std::move(value));
  } else {
    it->second = std::move(value);
  }
}
void SqliteStore::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
void SqliteStore::SetFloat(std::string_view key, float value) {
  if (RefusedFloat("SqliteStore", key, value)) return;
  Set(key, value);
}
void SqliteStore::SetText(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void SqliteStore::DeleteKey(std::string_view key) {
  auto it = pending_.find(key);
  if (it == pending_.end()) {
    pending_.emplace(std::string(key), std::nullopt);
  } else {
    it->second.reset();
  }
}

bool SqliteStore::Flush() {
  if (waitingToWrite_ && !OpenForWriting()) return false;
  const bool rows = participant_ != nullptr && participant_->HasPending();
  if (pending_.empty() && !rows) return true;
  auto fail = [this](const char* what) {
    lastProblem_ = ProblemOf(db_);
    log::Write(std::string("SqliteStore - Flush: ") + what + " (" + CauseText(lastProblem_) + "): " + sqlite3_errmsg(db_) +
               " (code " + std::to_string(sqlite3_extended_errcode(db_)) + ", errno " +
               std::to_string(sqlite3_system_errno(db_)) + "); writes kept pending");
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  };
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return fail("cannot begin");
  for (const auto& [key, value] : pending_) {
    sqlite3_stmt* stmt = value ? upsert_ : delete_;
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value) {
      const std::string_view kind = ValueKindName(static_cast<ValueKind>(value->index()));
      sqlite3_bind_text(stmt, 2, kind.data(), static_cast<int>(kind.size()), SQLITE_STATIC);
      if (const auto* i = std::get_if<std::int32_t>(&*value)) {
        sqlite3_bind_int(stmt, 3, *i);
      } else if (const auto* f = std::get_if<float>(&*value)) {
        sqlite3_bind_double(stmt, 3, static_cast<double>(*f));
      } else {
        const auto& s = std::get<std::string>(*value);
        sqlite3_bind_text(stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
      }
    }
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE) return fail("cannot write");
  }
  if (rows && !participant_->WritePending(db_)) return fail("cannot write the answer history");
  if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return fail("cannot commit");
  if (rows) participant_->Committed();
  for (auto& [key, value] : pending_) {
    if (value) {
      committed_.insert_or_assign(key, std::move(*value));
    } else {
      committed_.erase(key);
    }
  }
  pending_.clear();
  lastProblem_ = StoreProblem::None;
  return true;
}

std::string SqliteStore::UnsavedSummary() const {
  const std::size_t rows = participant_ != nullptr ? participant_->PendingRows() : 0;
  const bool cleared = participant_ != nullptr && participant_->HasPending() && rows == 0;
  if (pending_.empty() && rows == 0 && !cleared) return "";
  std::string out;
  if (!pending_.empty()) {
    out = std::to_string(pending_.size()) + (pending_.size() == 1 ? " setting or record (" : " settings and records (");
    bool first = true;
    for (const auto& [key, value] : pending_) {
      out += (first ? "" : ", ") + key;
      first = false;
    }
    out += ")";
  }
  if (rows > 0) out += (out.empty() ? "" : " and ") + std::to_string(rows) + " answer-history rows";
  if (cleared) out += std::string(out.empty() ? "" : " and ") + "the deletion of the answer history";
  return out;
}

std::vector<KeyValueStore::Entry> SqliteStore::Entries() const {
  std::map<std::string_view, const Value*> merged;
  for (const auto& [key, value] : committed_) merged[key] = &value;
  for (const auto& [key, value] : pending_) {
    if (value) {
      merged[key] = &*value;
    } else {
      merged.erase(key);
    }
  }
  std::vector<Entry> out;
  out.reserve(merged.size());
  for (const auto& [key, value] : merged) out.push_back(Entry{std::string(key), *value});
  return out;
}

namespace {

// The store file read until it can be written, with its history; null (and `error` says why)
// when it cannot even be read, is not one this build may write, or lacks a table it would have to
// create.
std::unique_ptr<SqliteStore> ReadUntilWritable(const std::filesystem::path& file, StoreProblem cause,
                                               std::unique_ptr<AnswerHistory>& history, StoreProblem& problem,
                                               std::string& error) {
  std::unique_ptr<SqliteStore> store;
  try {
    store = SqliteStore::WritableLater(file, cause);
    history = std::make_unique<SqliteAnswerHistory>(*store);
    return store;
  } catch (const std::exception& e) {
    history.reset();
    const auto* refused = dynamic_cast<const StoreOpenError*>(&e);
    // A cause that stays (a newer version, a damaged file) is the one to tell; one from writing
    // to a read-only connection is the first cause again.
    if (refused != nullptr && (refused->problem == StoreProblem::NewerVersion || refused->problem == StoreProblem::Damaged)) {
      problem = refused->problem;
      error = e.what();
    }
    return nullptr;
  }
}

}  // namespace

OpenedStore OpenStoreOrFallback(const std::filesystem::path& dataDir) {
  OpenedStore opened;
  std::unique_ptr<SqliteStore> store;
  const std::filesystem::path file = dataDir / SqliteStore::kFileName;
  try {
    try {
      store = std::make_unique<SqliteStore>(file);
      opened.history = std::make_unique<SqliteAnswerHistory>(*store);
    } catch (const StoreOpenError& e) {
      if (e.problem != StoreProblem::ReadOnly && e.problem != StoreProblem::DiskFull) throw;
      opened.history.reset();
      store.reset();
      StoreProblem problem = e.problem;
      std::string error = e.what();
      store = ReadUntilWritable(file, e.problem, opened.history, problem, error);
      if (store == nullptr) throw StoreOpenError(error, problem);
      opened.notWritable = e.what();
      // Nothing is unsaved yet, but the retries must run and the title must say saves wait.
      store->Health().failing = true;
      store->Health().saveProblem = e.problem;
      ++store->Health().version;
    }
  } catch (const std::exception& e) {
    // A history that cannot be used takes the settings with it to memory: writing the record to the
    // file without its history would let the two disagree.
    const auto* cause = dynamic_cast<const StoreOpenError*>(&e);
    opened.problem = cause != nullptr ? cause->problem : StoreProblem::Unreadable;
    opened.history.reset();
    store = SqliteStore::InMemory();
    opened.history = std::make_unique<SqliteAnswerHistory>(*store);
    opened.error = e.what();
  }
  store->Health().openProblem = opened.problem;
  if (const auto* rows = dynamic_cast<const SqliteAnswerHistory*>(opened.history.get())) {
    store->Health().refusedRows = rows->RefusedRows();
  }
  opened.store = std::move(store);
  return opened;
}

}  // namespace eng::sqlite
