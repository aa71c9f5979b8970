// The README's worked example, run as written through the executable users run.
#include <gtest/gtest.h>

#include <string>

#include "Spawn.h"

namespace rsd::testing {
namespace {

const std::filesystem::path kApp = RSD_APP_BINARY;

TEST(Readme, TheWorkedExampleRunsAsWritten) {
  const std::string script = ReadmeExampleScript();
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
