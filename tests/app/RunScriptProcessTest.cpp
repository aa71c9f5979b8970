// scripts/run.sh as a newcomer meets it: started from a fresh copy of the tree, from another folder.
// Installing and compiling are not repeated here (the suite's own build has done both): the copy's
// installer only notes that it ran, and a stand-in `cmake` on the PATH configures for real, asking
// CMake for its target graph, but only records what it is asked to build. The build plan is then
// read from that graph, and the app this suite built stands where the copy's build would put it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Spawn.h"

namespace rsd::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kApp = RSD_APP_BINARY;

// Writes `file`, making its folders first.
void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  WriteFile(file, text);
}

void MakeExecutable(const fs::path& file, const std::string& text) {
  Write(file, text);
  fs::permissions(file, fs::perms::owner_all, fs::perm_options::add);
}

// The source tree as a clone has it: no build folder, no git data, no installed npm modules.
void CopySourceTree(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);  // a top-level file may come before any folder
  for (auto it = fs::recursive_directory_iterator(from); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path rel = fs::relative(it->path(), from);
    const std::string name = it->path().filename().string();
    const bool top = it.depth() == 0;
    if ((top && (name == "build" || name == ".git")) || name == "node_modules") {
      if (it->is_directory()) it.disable_recursion_pending();
      continue;
    }
    if (it->is_directory()) {
      fs::create_directories(to / rel);
    } else if (it->is_regular_file()) {
      fs::copy_file(it->path(), to / rel);
    }
  }
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

class RunScript : public ::testing::Test {
 protected:
  void SetUp() override {
    CopySourceTree(RSD_SOURCE_DIR, clone_);
    // Noted, not run: this machine has what the suite's build needed.
    MakeExecutable(clone_ / "scripts/install-deps.sh", "#!/bin/sh\necho install-deps >>\"$RSD_RUN_LOG\"\n");
    MakeExecutable(dir_.path() / "bin/cmake",
                   "#!/bin/sh\n"
                   "echo \"cmake $*\" >>\"$RSD_RUN_LOG\"\n"
                   "[ \"$1\" = --build ] && exit 0\n"
                   "exec \"" RSD_CMAKE_COMMAND "\" \"$@\"\n");
    // CMake writes its target graph where this query asks for it.
    Write(clone_ / "build/release/.cmake/api/v1/query/codemodel-v2", "");
    fs::create_directories(clone_ / "build/release/app");
    fs::create_symlink(fs::absolute(kApp), clone_ / "build/release/app/riichi-score-drill");
  }

  // run.sh started from `cwd` as `script` (a path from there), with no display.
  ProcessResult Run(const fs::path& cwd, const std::string& script, const std::vector<std::string>& args) {
    std::vector<std::string> all{"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "-C", cwd.string(),
                                 "PATH=" + (dir_.path() / "bin").string() + ":" + std::getenv("PATH"),
                                 "RSD_RUN_LOG=" + log_.string(), script};
    all.insert(all.end(), args.begin(), args.end());
    return RunProcess("/usr/bin/env", all);
  }

  std::vector<std::string> Log() const { return Lines(ReadFile(log_)); }

  // The targets the logged build asks for; "all" when it names none.
  std::vector<std::string> BuiltTargets() const {
    std::vector<std::string> targets;
    for (const std::string& line : Log()) {
      if (line.rfind("cmake --build", 0) != 0) continue;
      const std::vector<std::string> w = Words(line);
      bool named = false;
      for (std::size_t i = 0; i < w.size(); ++i) {
        if (w[i] == "--target" || w[i] == "-t") {
          named = true;
          for (std::size_t j = i + 1; j < w.size() && w[j].rfind("-", 0) != 0; ++j) targets.push_back(w[j]);
        }
      }
      if (!named) targets.push_back("all");
    }
    return targets;
  }

  TempDir dir_;
  const fs::path clone_ = dir_.path() / "clone";
  const fs::path log_ = dir_.path() / "run.log";
};

// Every target of the configured tree by name, with its source folder, sources and dependencies.
struct Target {
  std::string folder;
  std::vector<std::string> sources;
  std::vector<std::string> dependencies;
};

std::map<std::string, Target> TargetGraph(const fs::path& buildDir) {
  const fs::path reply = buildDir / ".cmake/api/v1/reply";
  fs::path codemodel;
  for (const auto& e : fs::directory_iterator(reply)) {
    if (e.path().filename().string().rfind("codemodel-v2-", 0) == 0) codemodel = e.path();
  }
  const auto model = nlohmann::json::parse(ReadFile(codemodel));
  std::map<std::string, std::string> nameOfId;
  for (const auto& t : model["configurations"][0]["targets"]) nameOfId[t["id"]] = t["name"];
  std::map<std::string, Target> graph;
  for (const auto& t : model["configurations"][0]["targets"]) {
    const auto detail = nlohmann::json::parse(ReadFile(reply / t["jsonFile"].get<std::string>()));
    Target& target = graph[t["name"]];
    target.folder = detail["paths"]["source"];
    for (const auto& s : detail.value("sources", nlohmann::json::array())) target.sources.push_back(s["path"]);
    for (const auto& d : detail.value("dependencies", nlohmann::json::array())) {
      target.dependencies.push_back(nameOfId[d["id"]]);
    }
  }
  return graph;
}

bool UnderTestsOrBench(const std::string& path) {
  return path == "tests" || path == "bench" || path.rfind("tests/", 0) == 0 || path.rfind("bench/", 0) == 0;
}

TEST_F(RunScript, HelpFromAFreshTreeBuildsOnlyTheAppAndItsAssets) {
  const ProcessResult r = Run(dir_.path(), (clone_ / "scripts/run.sh").string(), {"--help"});
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(r.out.rfind("Usage: riichi-score-drill", 0), 0u) << r.out;

  const std::vector<std::string> log = Log();
  ASSERT_GE(log.size(), 3u) << ReadFile(log_);
  EXPECT_EQ(log[0], "install-deps");
  EXPECT_EQ(log[1], "cmake --preset release");
  const std::vector<std::string> requested = BuiltTargets();
  ASSERT_FALSE(requested.empty()) << ReadFile(log_);
  ASSERT_EQ(std::count(requested.begin(), requested.end(), "all"), 0)
      << "run.sh builds every target, the suites and benchmarks with them:\n" << ReadFile(log_);

  const std::map<std::string, Target> graph = TargetGraph(clone_ / "build/release");
  // The tree does hold the suites and the benchmarks: the plan below leaves them out by choice.
  ASSERT_TRUE(graph.contains("rsd_app_tests"));
  std::set<std::string> planned;
  std::vector<std::string> todo = requested;
  while (!todo.empty()) {
    const std::string name = todo.back();
    todo.pop_back();
    ASSERT_TRUE(graph.contains(name)) << "run.sh builds '" << name << "', which is no single target of the tree";
    if (!planned.insert(name).second) continue;
    const Target& t = graph.at(name);
    EXPECT_FALSE(UnderTestsOrBench(t.folder)) << name << " (" << t.folder << ") is built";
    for (const std::string& s : t.sources) EXPECT_FALSE(UnderTestsOrBench(s)) << name << " compiles " << s;
    todo.insert(todo.end(), t.dependencies.begin(), t.dependencies.end());
  }
  EXPECT_TRUE(planned.contains("riichi-score-drill"));
  EXPECT_TRUE(planned.contains("rsd_assets")) << "the app would start without its pictures and sounds";
}

TEST_F(RunScript, WithoutADisplayItSaysSoBeforeInstallingOrBuilding) {
  const ProcessResult r = Run(dir_.path(), (clone_ / "scripts/run.sh").string(), {});
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_NE(r.err.find("No display available"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("scripts/run.sh --headless --script FILE"), std::string::npos) << r.err;
  EXPECT_EQ(ReadFile(log_), "");
}

TEST_F(RunScript, RelativePathsAreReadFromTheCallersFolder) {
  const fs::path here = dir_.path() / "elsewhere";
  Write(here / "mine/play.txt", Script().Wait(1.1).Press("TitleCanvasButton.START_PRACTICE").Wait(2.1).Dump());
  // Started by a relative path too, from a folder outside the tree.
  const ProcessResult r =
      Run(here, "../clone/scripts/run.sh", {"--headless", "--script", "mine/play.txt", "--data-dir", "store"});
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("currentGameScene\tSELECT_PRACTICE"), std::string::npos) << r.out;
  EXPECT_TRUE(fs::exists(here / "store/prefs.sqlite3"));
  EXPECT_FALSE(fs::exists(clone_ / "store"));
}

}  // namespace
}  // namespace rsd::testing
