#pragma once
// Small fixtures shared by the persistence tests.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/ports/Clock.h"

namespace rsd::test {

// A zone whose offset changes once, like a daylight-saving start: `before` until the UTC instant
// `switchUtc`, `after` from then on.
class SwitchingZoneClock : public eng::Clock {
 public:
  SwitchingZoneClock(std::int64_t switchUtc, std::int64_t before, std::int64_t after)
      : switchUtc_(switchUtc), before_(before), after_(after) {}
  eng::DateTime NowUtc() const override { return eng::DateTime(switchUtc_, eng::DateTimeKind::Utc); }
  eng::DateTime NowLocal() const override { return eng::DateTime(switchUtc_ + after_, eng::DateTimeKind::Local); }
  std::int64_t UtcOffsetAtUtc(std::int64_t utc) const override { return utc < switchUtc_ ? before_ : after_; }
  std::int64_t UtcOffsetAtLocal(std::int64_t local) const override {
    return local - before_ < switchUtc_ ? before_ : after_;
  }

 private:
  std::int64_t switchUtc_, before_, after_;
};

// Collects log lines while alive.
class LogCapture {
 public:
  LogCapture() {
    eng::log::SetEnabled(true);
    eng::log::SetSink([this](std::string_view line) { lines.emplace_back(line); });
  }
  ~LogCapture() { eng::log::ResetSink(); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  std::vector<std::string> lines;
};

// A fresh, empty folder under the system temp folder, removed afterwards.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "rsd-persist-XXXXXX").string();
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (char* made = ::mkdtemp(buf.data())) path_ = made;
}
inline TempDir::~TempDir() {
  std::error_code ec;
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

}  // namespace rsd::test
