#pragma once
// Reads a store file through a second connection, as another process would see it.
#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace eng::sqlite::test {

// Each row as its values joined by '|' (NULL for a null) and ended by a line break. A file that
// cannot be opened or a statement that fails gives "error: …", so no expected result can match it.
// Only `create` makes a missing file (to set up a foreign database); otherwise it is an error.
inline std::string Query(const std::filesystem::path& file, const std::string& sql, bool create = false) {
  sqlite3* db = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
  if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    std::string error = "error: " + std::string(db != nullptr ? sqlite3_errmsg(db) : "out of memory");
    sqlite3_close(db);
    return error;
  }
  std::string out;
  char* message = nullptr;
  const int rc = sqlite3_exec(
      db, sql.c_str(),
      [](void* o, int n, char** values, char**) {
        auto& s = *static_cast<std::string*>(o);
        for (int i = 0; i < n; ++i) s += std::string(i > 0 ? "|" : "") + (values[i] != nullptr ? values[i] : "NULL");
        s += '\n';
        return 0;
      },
      &out, &message);
  if (rc != SQLITE_OK) out = "error: " + std::string(message != nullptr ? message : sqlite3_errstr(rc));
  sqlite3_free(message);
  sqlite3_close(db);
  return out;
}

}  // namespace eng::sqlite::test
