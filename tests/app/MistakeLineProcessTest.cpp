// A wrong press names the mistake behind it, through the executable players run: the line under
// the question names the pressed value, a second wrong press replaces it, and the full answer
// lists both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Spawn.h"
#include "platform/sqlite/SqliteAnswerHistory.h"

namespace rsd::testing {
namespace {

// The dumps of one run, one per `dump` line of the script.
std::vector<std::string> Dumps(const std::string& out) {
  std::vector<std::string> dumps;
  for (std::size_t at = out.find("currentGameScene\t"); at != std::string::npos;) {
    const std::size_t next = out.find("currentGameScene\t", at + 1);
    dumps.push_back("\n" + out.substr(at, next == std::string::npos ? std::string::npos : next - at));
    at = next;
  }
  return dumps;
}

std::vector<std::string> ButtonLabels(const std::string& dump) {
  std::vector<std::string> labels;
  for (int k = 0; k < 4; ++k) labels.push_back(DumpedLabel(dump, "buttonTextComponents[" + std::to_string(k) + "]"));
  return labels;
}

// The pressed value the line starts with ("7翻" of "7翻：…", "5200点" of "5200点＝…").
std::string PressedValue(const std::string& line) {
  const std::size_t end = std::min(line.find("："), line.find("＝"));
  return line.substr(0, end);
}

TEST(MistakeLineProcess, EachWrongPressNamesItsValueAndTheFullAnswerListsThemAll) {
  TempDir dir;
  const Script script = support::ToNormalPractice()
                            .Wrong()
                            .Wait(1.1)
                            .Dump()
                            .Line2Wrong()
                            .Wait(1.1)
                            .Dump()
                            .Right()
                            .Wait(1.1)
                            .Right()
                            .Wait(1.1)
                            .Right()
                            .Wait(1.1)
                            .Dump()
                            .Press("QuizCanvasButton.BACK_TO_TITLE")
                            .Wait(2.1);
  // Seed 3 opens on a 6-han hand whose dora indicator's tile is in the hand.
  const ProcessResult run =
      RunScript(dir.path() / "mistakes.txt", script, {"--data-dir", (dir.path() / "data").string(), "--seed", "3"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> dumps = Dumps(run.out);
  ASSERT_EQ(dumps.size(), 3u) << run.out;

  const std::string first = DumpedLabel(dumps[0], "quizMistakeText");
  const std::string second = DumpedLabel(dumps[1], "quizMistakeText");
  const std::vector<std::string> labels = ButtonLabels(dumps[0]);
  ASSERT_NE(first, "<absent>");
  ASSERT_NE(second, "<absent>");
  // Each line starts with the value pressed, one of the question's own buttons, and the first names
  // its mistake (the indicator tile counted as dora).
  EXPECT_NE(std::find(labels.begin(), labels.end(), PressedValue(first)), labels.end()) << first;
  EXPECT_NE(std::find(labels.begin(), labels.end(), PressedValue(second)), labels.end()) << second;
  EXPECT_EQ(first, "7翻：ドラ表示牌そのものをドラに数えていませんか？");
  EXPECT_NE(PressedValue(first), PressedValue(second));
  EXPECT_NE(first, second);
  // The question stays open until the right press; the line is gone with it.
  EXPECT_EQ(DumpedLabel(dumps[1], "currentGameScene").substr(0, 8), "QUIZ_FAN");
  EXPECT_EQ(DumpedLabel(dumps[2], "quizMistakeText"), "<absent>");
  // Each by the part it concerns; a named mistake by its short name, so each keeps to one line.
  EXPECT_EQ(DumpedLabel(dumps[2], "quizMistakeListText"), "翻　7翻：表示牌をドラに\\n翻　" + second);

  // The history's row of the first press keeps the mistake it matched; the right ones keep none.
  eng::sqlite::SqliteStore store(dir.path() / "data" / eng::sqlite::SqliteStore::kFileName);
  eng::sqlite::SqliteAnswerHistory history(store);
  const auto& rows = history.Entries();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].question, eng::Question::Fan);
  EXPECT_FALSE(rows[0].correct);
  EXPECT_EQ(rows[0].chosen, "7翻");
  EXPECT_EQ(rows[0].mistake, "han.indicator_as_dora");
  EXPECT_EQ(rows[1].mistake, "");
  EXPECT_EQ(rows[2].mistake, "");
}

}  // namespace
}  // namespace rsd::testing
