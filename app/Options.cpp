#include "Options.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <stdexcept>

namespace app {

std::string Usage() {
  return "Usage: riichi-score-drill [options]\n"
         "\n"
         "  --help               show this help and exit\n"
         "  --version            print the version and exit\n"
         "  --dump-store         print every stored setting and record with its decoded value, then exit\n"
         "  --export FILE        write the settings, records and answer history to FILE, then exit\n"
         "                       (docs/export-format.md; the web page's export is the same file)\n"
         "  --import FILE        replace the settings, records and answer history with FILE's, then exit;\n"
         "                       a damaged, foreign or newer file is refused and nothing changes\n"
         "  --data-dir DIR       keep stored settings in DIR (default: $XDG_DATA_HOME/riichi-score-drill)\n"
         "  --resources DIR      read quiz data, tiles and sounds from DIR\n"
         "  --headless           run without a window, on virtual time\n"
         "  --script FILE        with --headless: run the commands of FILE (default: standard input), then exit\n"
         "  --now DATETIME       with --headless: start the virtual clock at this local time\n"
         "                       (2026-12-23T09:00:00; add Z or +09:00 to fix the offset from UTC)\n"
         "  --seed N             seed the random generator (repeatable runs)\n"
         "  --quiz N             open the quiz browser on quiz No.N (also a link's #quiz=N or its whole address);\n"
         "                       a number that names no quiz opens the title, which says the numbers there are\n"
         "  --lang ja|en         show the game in Japanese or English for this run (the stored language\n"
         "                       setting is kept; without one, the first start follows LC_ALL / LC_MESSAGES / LANG)\n"
         "\n"
         "Script commands (one a line; # starts a comment):\n"
         "  press <Enum>.<VALUE>   click the visible button carrying that value, e.g. press TitleCanvasButton.CREDIT\n"
         "  answer right|wrong     press an answer button with / without the right choice of the open question\n"
         "  answer wrong 2|3       press the second / third wrong choice\n"
         "                         (practice or time attack)\n"
         "  key <name>             press a keyboard shortcut as in the window: 1-4 (answers), Enter (next quiz),\n"
         "                         Escape (closes a full-screen ad first, then goes back)\n"
         "  wait <seconds>         let virtual time pass (the title takes 1 s to fade in; a screen change 2 s)\n"
         "  type <text>            type into the visible text input, then end the edit\n"
         "  dump                   print currentGameScene, every visible label (name, tab, text) and picture\n"
         "  screenshot <file.png>  save a picture of the screen (needs a build with the renderer)\n";
}

namespace {

// Reads exactly `digits` decimal digits at `pos`.
bool ReadNumber(const std::string& s, std::size_t& pos, int digits, int& value) {
  if (pos + static_cast<std::size_t>(digits) > s.size()) return false;
  value = 0;
  for (int i = 0; i < digits; ++i) {
    const char c = s[pos + static_cast<std::size_t>(i)];
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    value = value * 10 + (c - '0');
  }
  pos += static_cast<std::size_t>(digits);
  return true;
}

bool Expect(const std::string& s, std::size_t& pos, char c) {
  if (pos >= s.size() || s[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

bool ParseStartTime(const std::string& text, StartTime& out, std::string& error) {
  const std::string shape = "'" + text + "' is not a date-time like 2026-12-23T09:00:00";
  std::size_t pos = 0;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!ReadNumber(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadNumber(text, pos, 2, month) ||
      !Expect(text, pos, '-') || !ReadNumber(text, pos, 2, day)) {
    error = shape;
    return false;
  }
  if (pos >= text.size() || (text[pos] != 'T' && text[pos] != ' ')) {
    error = shape;
    return false;
  }
  ++pos;
  if (!ReadNumber(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadNumber(text, pos, 2, minute)) {
    error = shape;
    return false;
  }
  std::int64_t fractionTicks = 0;
  if (pos < text.size() && text[pos] == ':') {
    ++pos;
    if (!ReadNumber(text, pos, 2, second)) {
      error = shape;
      return false;
    }
    if (pos < text.size() && text[pos] == '.') {
      ++pos;
      std::int64_t scale = eng::DateTime::kTicksPerSecond;
      const std::size_t start = pos;
      while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
        scale /= 10;
        fractionTicks += (text[pos] - '0') * scale;
        ++pos;
      }
      if (pos == start || pos - start > 7) {
        error = shape + " (up to 7 digits after the point)";
        return false;
      }
    }
  }
  std::optional<std::int64_t> offset;
  if (pos < text.size() && text[pos] == 'Z') {
    ++pos;
    offset = 0;
  } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    const int sign = text[pos] == '-' ? -1 : 1;
    ++pos;
    int oh = 0, om = 0;
    if (!ReadNumber(text, pos, 2, oh)) {
      error = shape;
      return false;
    }
    Expect(text, pos, ':');
    if (!ReadNumber(text, pos, 2, om) || oh > 14 || om > 59) {
      error = "'" + text + "' has an offset from UTC that is not like +09:00";
      return false;
    }
    offset = sign * (oh * eng::DateTime::kTicksPerHour + om * eng::DateTime::kTicksPerMinute);
  }
  if (pos != text.size()) {
    error = shape;
    return false;
  }
  try {
    out.local = eng::DateTime::FromCivil(year, month, day, hour, minute, second, eng::DateTimeKind::Local)
                    .AddTicks(fractionTicks);
  } catch (const std::out_of_range&) {
    error = "'" + text + "' is not a real date and time";
    return false;
  }
  out.offsetTicks = offset;
  return true;
}

std::string LocaleFromEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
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
    } else if (a == "--export") {
      if (auto v = needValue(i, a)) r.options.exportFile = *v;
    } else if (a == "--import") {
      if (auto v = needValue(i, a)) r.options.importFile = *v;
    } else if (a == "--headless") {
      r.options.headless = true;
    } else if (a == "--data-dir") {
      if (auto v = needValue(i, a)) r.options.dataDir = *v;
    } else if (a == "--resources") {
      if (auto v = needValue(i, a)) r.options.resourcesDir = *v;
    } else if (a == "--script") {
      if (auto v = needValue(i, a)) r.options.script = *v;
    } else if (a == "--now") {
      if (auto v = needValue(i, a)) {
        StartTime start;
        std::string why;
        if (ParseStartTime(*v, start, why)) {
          r.options.now = start;
        } else {
          r.error = "--now: " + why;
        }
      }
    } else if (a == "--quiz") {
      if (auto v = needValue(i, a)) r.options.quizLink = *v;
    } else if (a == "--lang") {
      if (auto v = needValue(i, a)) {
        if (*v == "ja") {
          r.options.language = 0;
        } else if (*v == "en") {
          r.options.language = 1;
        } else {
          r.error = "--lang needs ja or en, not '" + *v + "'";
        }
      }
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
  if (r.error.empty() && r.options.now && !r.options.headless) r.error = "--now runs only with --headless";
  return r;
}

}  // namespace app
