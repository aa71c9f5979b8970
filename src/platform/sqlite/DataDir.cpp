#include "platform/sqlite/DataDir.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace eng::sqlite {

std::filesystem::path ResolveDataDir(const std::optional<std::filesystem::path>& overrideDir,
                                     const char* xdgDataHome, const char* home) {
  if (overrideDir && !overrideDir->empty()) return *overrideDir;
  // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
  if (xdgDataHome != nullptr && *xdgDataHome != '\0' && std::filesystem::path(xdgDataHome).is_absolute()) {
    return std::filesystem::path(xdgDataHome) / kAppFolderName;
  }
  if (home != nullptr && *home != '\0') return std::filesystem::path(home) / ".local" / "share" / kAppFolderName;
  return {};
}

DataDirLock::DataDirLock(const std::filesystem::path& dir) {
  // The folder itself carries the lock: nothing to create, so a read-only folder can be locked too
  // and its store reported for what it is.
  fd_ = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) throw std::runtime_error("cannot open the data folder " + dir.string() + ": " + std::strerror(errno));
  if (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    close(fd_);
    fd_ = -1;
    if (error == EWOULDBLOCK) {
      throw std::runtime_error("the data folder " + dir.string() +
                               " is in use by another riichi-score-drill that is running; only one may keep the "
                               "records at a time, so this one does not start (close the other first)");
    }
    // A file system without locks (some network mounts) still gets to play.
  }
}

DataDirLock::~DataDirLock() {
  if (fd_ >= 0) close(fd_);
}

std::filesystem::path DataDir(const std::optional<std::filesystem::path>& overrideDir) {
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') {
    if (const passwd* pw = getpwuid(getuid()); pw != nullptr) home = pw->pw_dir;
  }
  const std::filesystem::path dir = ResolveDataDir(overrideDir, std::getenv("XDG_DATA_HOME"), home);
  if (dir.empty()) throw std::runtime_error("no data folder: neither XDG_DATA_HOME nor HOME is set");
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) throw std::runtime_error("cannot create the data folder " + dir.string() + ": " + ec.message());
  if (!std::filesystem::is_directory(dir, ec)) throw std::runtime_error("data folder " + dir.string() + " is not a folder");
  return dir;
}

}  // namespace eng::sqlite
