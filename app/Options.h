#pragma once
// Command-line options of riichi-score-drill.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/DateTime.h"

namespace app {

// The virtual clock's start as --now gives it: "YYYY-MM-DDTHH:MM[:SS[.fraction]]" (a space may
// stand for the T), local time, optionally followed by "Z" or an offset "+09:00" / "-0500".
struct StartTime {
  eng::DateTime local;
  // The local offset from UTC in ticks when the text names one; else the machine's applies.
  std::optional<std::int64_t> offsetTicks;
};
// False with `error` saying what is wrong.
bool ParseStartTime(const std::string& text, StartTime& out, std::string& error);

struct Options {
  bool help = false;
  bool version = false;
  bool dumpStore = false;
  std::optional<std::string> exportFile;  // --export FILE
  std::optional<std::string> importFile;  // --import FILE
  bool headless = false;
  std::optional<std::string> dataDir;
  std::optional<std::string> resourcesDir;
  std::optional<std::string> script;
  std::optional<StartTime> now;  // --now, read once here
  std::optional<std::uint64_t> seed;
  std::optional<int> language;  // --lang: 0 Japanese, 1 English, for this run alone
  // --quiz N: the quiz to open in the quiz browser, as given (a number, or a link's "#quiz=N"); the
  // game reads it, and one that names no quiz opens the title with the browser's message.
  std::optional<std::string> quizLink;
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the arguments were understood
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string Usage();
// The locale the environment names for messages: LC_ALL, else LC_MESSAGES, else LANG (the first
// that is set and not empty); empty when none is.
std::string LocaleFromEnvironment();


}  // namespace app
