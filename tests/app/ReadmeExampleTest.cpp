// The README's worked example, run as written through the executable users run.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Spawn.h"

namespace rsd::testing {
namespace {

const std::filesystem::path kApp = RSD_APP_BINARY;

// The indented block after the README's example marker, without its indent.
std::string ExampleScript() {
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

TEST(Readme, TheWorkedExampleRunsAsWritten) {
  const std::string script = ExampleScript();
  ASSERT_NE(script.find("press TitleCanvasButton.RECORD"), std::string::npos) << "no example found:\n" << script;
  TempDir dir;
  WriteFile(dir.path() / "example.txt", script);
  const ProcessResult r = RunProcess(kApp, {"--headless", "--script", (dir.path() / "example.txt").string(),
                                            "--data-dir", (dir.path() / "data").string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "currentGameScene\tCONFIRM_RECORD");
  // What the README says it shows: six quizzes, five correct, and the 5-question best.
  EXPECT_EQ(DumpedLabel(r.out, "totalBreakdownTextComponent"), "(5/6)") << r.out;
  const std::string best = DumpedLabel(r.out, "timeAttackBestTime_Q5_TextComponent");
  EXPECT_NE(best, "<absent>");
  EXPECT_NE(best, "99:59.00");
}

}  // namespace
}  // namespace rsd::testing
