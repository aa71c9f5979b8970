#pragma once
// Command-line options of riichi-score-drill.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool help = false;
  bool version = false;
  bool dumpStore = false;
  bool headless = false;
  std::optional<std::string> dataDir;
  std::optional<std::string> resourcesDir;
  std::optional<std::string> script;
  std::optional<std::string> now;  // ISO local date-time for the virtual clock
  std::optional<std::uint64_t> seed;
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the arguments were understood
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string Usage();

}  // namespace app
