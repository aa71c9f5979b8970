#include "Options.h"

#include <charconv>

namespace app {

std::string Usage() {
  return "Usage: riichi-score-drill [options]\n"
         "\n"
         "  --help               show this help and exit\n"
         "  --version            print the version and exit\n"
         "  --dump-store         print every stored setting and record with its decoded value, then exit\n"
         "  --data-dir DIR       keep stored settings in DIR (default: $XDG_DATA_HOME/riichi-score-drill)\n"
         "  --resources DIR      read quiz data, tiles and sounds from DIR\n"
         "  --headless           run without a window, on virtual time\n"
         "  --script FILE        with --headless: run the commands of FILE, then exit\n"
         "  --now DATETIME       with --headless: start the virtual clock at this local time (2026-12-23T09:00:00)\n"
         "  --seed N             seed the random generator (repeatable runs)\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult r;
  auto needValue = [&](std::size_t& i, const std::string& flag) -> std::optional<std::string> {
    if (i + 1 >= args.size()) {
      r.error = flag + " needs a value";
      return std::nullopt;
    }
    return args[++i];
  };
  for (std::size_t i = 0; i < args.size() && r.error.empty(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      r.options.help = true;
    } else if (a == "--version") {
      r.options.version = true;
    } else if (a == "--dump-store") {
      r.options.dumpStore = true;
    } else if (a == "--headless") {
      r.options.headless = true;
    } else if (a == "--data-dir") {
      if (auto v = needValue(i, a)) r.options.dataDir = *v;
    } else if (a == "--resources") {
      if (auto v = needValue(i, a)) r.options.resourcesDir = *v;
    } else if (a == "--script") {
      if (auto v = needValue(i, a)) r.options.script = *v;
    } else if (a == "--now") {
      if (auto v = needValue(i, a)) r.options.now = *v;
    } else if (a == "--seed") {
      if (auto v = needValue(i, a)) {
        std::uint64_t seed = 0;
        auto [ptr, ec] = std::from_chars(v->data(), v->data() + v->size(), seed);
        if (ec != std::errc() || ptr != v->data() + v->size()) {
          r.error = "--seed needs a whole number, not '" + *v + "'";
        } else {
          r.options.seed = seed;
        }
      }
    } else {
      r.error = "unknown option '" + a + "'";
    }
  }
  if (r.error.empty() && r.options.script && !r.options.headless) r.error = "--script runs only with --headless";
  return r;
}

}  // namespace app
