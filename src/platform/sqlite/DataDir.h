#pragma once
// The folder that holds the app's stored settings.
#include <filesystem>
#include <optional>
#include <string>

namespace eng::sqlite {

inline constexpr const char* kAppFolderName = "riichi-score-drill";

// Pure resolution: the override when given; else $XDG_DATA_HOME/riichi-score-drill when that is an
// absolute path; else $HOME/.local/share/riichi-score-drill. Empty when none applies.
std::filesystem::path ResolveDataDir(const std::optional<std::filesystem::path>& overrideDir,
                                     const char* xdgDataHome, const char* home);

// The one-writer lock on a data folder, held while the object lives (and by the system until the
// process ends, however it ends).
class DataDirLock {
 public:
  // Throws std::runtime_error naming the folder when another process holds it.
  explicit DataDirLock(const std::filesystem::path& dir);
  ~DataDirLock();
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;

 private:
  int fd_ = -1;
};

// Resolves from the environment (HOME falling back to the password database) and creates the
// folder if missing. Throws std::runtime_error naming the folder when it cannot be found or made.
std::filesystem::path DataDir(const std::optional<std::filesystem::path>& overrideDir = std::nullopt);

}  // namespace eng::sqlite
