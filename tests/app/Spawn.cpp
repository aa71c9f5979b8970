#include "Spawn.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace rsd::testing {

ProcessResult RunProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const std::optional<std::filesystem::path>& stdinFile,
                         const std::vector<std::string>& environment) {
  TempDir capture;
  const std::string outFile = (capture.path() / "out").string();
  const std::string errFile = (capture.path() / "err").string();
  const std::string inFile = stdinFile ? stdinFile->string() : std::string("/dev/null");

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inFile.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

  const std::string programText = program.string();
  std::vector<std::string> argv0{programText};
  argv0.insert(argv0.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : argv0) argv.push_back(a.data());
  argv.push_back(nullptr);

  std::vector<std::string> envText;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string_view entry(*e);
    if (entry.starts_with("LC_ALL=") || entry.starts_with("LC_MESSAGES=") || entry.starts_with("LANG=")) continue;
    envText.emplace_back(entry);
  }
  envText.insert(envText.end(), environment.begin(), environment.end());
  std::vector<char*> envp;
  for (std::string& e : envText) envp.push_back(e.data());
  envp.push_back(nullptr);

  pid_t pid = 0;
  const int rc = posix_spawn(&pid, programText.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) throw std::runtime_error("cannot start " + programText);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error("cannot wait for " + programText);
  }
  ProcessResult result;
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = ReadFile(outFile);
  result.err = ReadFile(errFile);
  return result;
}

std::string StoredValue(const std::string& storeDump, const std::string& key) {
  const auto at = storeDump.find("\n" + key + " (");
  if (at == std::string::npos) return "<absent>";
  const auto colon = storeDump.find("): ", at);
  const auto end = storeDump.find('\n', colon);
  return storeDump.substr(colon + 3, end - colon - 3);
}

std::string DumpedLabel(const std::string& dump, const std::string& name) {
  const auto at = dump.find("\n" + name + "\t");
  if (at == std::string::npos) return "<absent>";
  const auto begin = at + name.size() + 2;
  return dump.substr(begin, dump.find('\n', begin) - begin);
}

ProcessResult RunScript(const std::filesystem::path& scriptFile, const std::string& script,
                        const std::vector<std::string>& args) {
  WriteFile(scriptFile, script);
  std::vector<std::string> all{"--headless", "--script", scriptFile.string()};
  all.insert(all.end(), args.begin(), args.end());
  return RunProcess(RSD_APP_BINARY, all);
}

std::string ReadmeExampleScript() {
  std::ifstream in(std::filesystem::path(RSD_SOURCE_DIR) / "README.md");
  std::string line, script;
  bool inBlock = false, seen = false;
  while (std::getline(in, line)) {
    if (!seen) {
      seen = line == "<!-- example script -->";
      continue;
    }
    if (line.rfind("    ", 0) == 0) {
      inBlock = true;
      script += line.substr(4) + "\n";
    } else if (inBlock && !line.empty()) {
      break;
    }
  }
  return script;
}

}  // namespace rsd::testing
