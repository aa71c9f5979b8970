// The quiz browser's rule filter through the real executable: turned on it moves to the first
// hand that carries the rule badge and the next button steps through those hands only, wrapping at
// the last; a typed number outside the filter still shows its hand and says it has no rule
// difference; turned off, the next button steps by one again; and the browser opens with it off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Spawn.h"
#include "scoring/RulePresets.h"

namespace rsd::testing {
namespace {

const std::filesystem::path kApp = RSD_APP_BINARY;

// Each `dump` of a script's output, in order.
std::vector<std::string> Dumps(const std::string& out) {
  std::vector<std::string> dumps;
  const std::string mark = "currentGameScene\t";
  for (std::size_t at = out.find(mark); at != std::string::npos;) {
    const std::size_t next = out.find(mark, at + 1);
    dumps.push_back(out.substr(at, next == std::string::npos ? std::string::npos : next - at));
    at = next;
  }
  return dumps;
}

std::string Number(int index) { return "No." + std::to_string(index + 1); }

TEST(QuizBrowserFilter, StepsThroughTheRuleDependentHandsAndShowsATypedHandOutsideThem) {
  // The hands the badge marks, by the app's own definition.
  const std::vector<QuizData>& bank = support::ShippedBankQuizzes();
  std::vector<int> marked;
  for (int i = 0; i < static_cast<int>(bank.size()); ++i) {
    if (IsRuleDependent(bank[static_cast<std::size_t>(i)])) marked.push_back(i);
  }
  ASSERT_GE(marked.size(), 4u);
  ASSERT_FALSE(IsRuleDependent(bank[0])) << "the browser opens on No.1, outside the filter";
  const int plain = 0;
  const int last = marked.back();

  Script s;
  s.Wait(1.1).Press("TitleCanvasButton.VIEW_QUIZ").Wait(2.1).Dump();    // 0: off, No.1
  s.Press("QuizViewButton.RULE_DEPENDENT_ONLY").Dump();                  // 1: on, the first marked
  s.Press("QuizViewButton.NEXT_QUIZ").Dump();                            // 2: the second
  s.Press("QuizViewButton.NEXT_QUIZ").Dump();                            // 3: the third
  s.Type(std::to_string(plain + 1)).Dump();                              // 4: No.1 anyway, with the note
  s.Press("QuizViewButton.NEXT_QUIZ").Dump();                            // 5: the first marked again
  s.Type(std::to_string(last + 1)).Press("QuizViewButton.NEXT_QUIZ").Dump();  // 6: past the last, the first
  s.Type(std::to_string(marked[2] + 1)).Dump();                          // 7: a marked hand, no note
  s.Press("QuizViewButton.RULE_DEPENDENT_ONLY").Press("QuizViewButton.NEXT_QUIZ").Dump();  // 8: off, by one
  s.Press("QuizViewButton.BACK").Wait(2.1).Press("TitleCanvasButton.VIEW_QUIZ").Wait(2.1).Dump();  // 9: off again
  TempDir dir;
  const ProcessResult r = RunScript(dir.path() / "filter.txt", s, {"--data-dir", (dir.path() / "data").string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::vector<std::string> d = Dumps(r.out);
  ASSERT_EQ(d.size(), 10u) << r.out;

  const struct {
    int dump;
    int shows;
    const char* state;
    bool badge;
    const char* message;  // "" for none
  } expected[] = {
      {0, plain, "オフ", false, ""},
      {1, marked[0], "オン", true, ""},
      {2, marked[1], "オン", true, ""},
      {3, marked[2], "オン", true, ""},
      {4, plain, "オン", false, "ルール差のない問題です"},
      {5, marked[0], "オン", true, ""},
      {6, marked[0], "オン", true, ""},
      {7, marked[2], "オン", true, ""},
      {8, marked[2] + 1, "オフ", IsRuleDependent(bank[static_cast<std::size_t>(marked[2] + 1)]), ""},
      {9, plain, "オフ", false, ""},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE("dump " + std::to_string(e.dump));
    const std::string& dump = d[static_cast<std::size_t>(e.dump)];
    EXPECT_EQ(dump.substr(0, dump.find('\n')), "currentGameScene\tQUIZ_VIEW");
    EXPECT_EQ(DumpedLabel(dump, "quizNumberText"), Number(e.shows)) << dump;
    EXPECT_EQ(DumpedLabel(dump, "ruleFilterCaption"), "ルール差ありのみ");
    EXPECT_EQ(DumpedLabel(dump, "ruleFilterStateText"), e.state);
    EXPECT_EQ(DumpedLabel(dump, "ruleBadgeText") == "ルール差あり", e.badge) << dump;
    EXPECT_EQ(DumpedLabel(dump, "outOfRangeMessageObject"), *e.message == '\0' ? "<absent>" : e.message) << dump;
  }
}

}  // namespace
}  // namespace rsd::testing
