#pragma once
// Runs a program with an argument vector (no shell in between), optionally with a file as its
// standard input, and collects its exit status and output.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Script.h"
#include "Support.h"

namespace rsd::testing {

struct ProcessResult {
  int exitCode = -1;  // -1 when it did not exit normally
  std::string out;
  std::string err;
};

// The program sees this process's environment without its locale (LC_ALL, LC_MESSAGES, LANG), so
// the game's first language is Japanese whatever the machine's; `environment` adds "NAME=value"s.
ProcessResult RunProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const std::optional<std::filesystem::path>& stdinFile = std::nullopt,
                         const std::vector<std::string>& environment = {});

// Writes `script` to `scriptFile` and runs it in the headless app, with `args` after the script's.
ProcessResult RunScript(const std::filesystem::path& scriptFile, const std::string& script,
                        const std::vector<std::string>& args);

using support::ReadFile;
using support::Script;
using support::TempDir;
using support::WriteFile;

// The value printed for `key` by --dump-store ("key (kind): value"), or "<absent>".
std::string StoredValue(const std::string& storeDump, const std::string& key);
// The text of the label `name` in a script's `dump` ("name<TAB>text"), or "<absent>".
std::string DumpedLabel(const std::string& dump, const std::string& name);
// The README's worked example: the indented block after its example marker, without its indent.
std::string ReadmeExampleScript();

}  // namespace rsd::testing
