// The export file's answer lines: every rule a row was asked under survives a write and a read,
// files older versions wrote still read (their rows under the rules those versions played), and a
// rule field that is not a flag refuses the file.
#include "persistence/ExportFile.h"

#include <gtest/gtest.h>

#include "platform/headless/HeadlessPorts.h"

namespace rsd::exchange {
namespace {

eng::AnswerEntry Row(std::int64_t attempt, int quiz, const eng::HouseRules& rules) {
  eng::AnswerEntry e;
  e.attempt = attempt;
  e.quizNumber = quiz;
  e.question = eng::Question::Score;
  e.rules = rules;
  e.chosen = "7700点";
  e.answer = "8000点";
  e.answeredUtcTicks = 638700000000000000 + quiz;
  e.mistake = "score.kiriage";
  return e;
}

TEST(ExportFile, EverySevenRulesOfARowSurviveAWriteReadAndReplace) {
  const eng::HouseRules rules[] = {
      {},
      // M-League's table.
      {.kiriageMangan = true, .doubleWindPairTwoFu = true, .kazoeYakuman = false},
      // Every rule away from its default.
      {.kiriageMangan = true, .kuitan = false, .tsumoPinfu = false, .doubleWindPairTwoFu = true, .kazoeYakuman = false,
       .doubleYakuman = true, .yakumanStacking = false},
      // One later rule at a time, so no two fields can trade places unseen.
      {.doubleWindPairTwoFu = true},
      {.kazoeYakuman = false},
      {.doubleYakuman = true},
      {.yakumanStacking = false},
  };
  eng::headless::MemoryStore from;
  int attempt = 0;
  for (const eng::HouseRules& r : rules) {
    ++attempt;
    from.history().Add(Row(attempt, attempt * 3, r));
  }
  const std::string text = Write(from, from.history());
  EXPECT_EQ(text.substr(0, text.find('\n')), "riichi-score-drill-export\t3");
  const ReadResult read = Read(text);
  ASSERT_TRUE(read.contents) << read.error;
  EXPECT_EQ(read.contents->answers, from.history().Entries());

  eng::headless::MemoryStore to;
  to.history().Add(Row(1, 1, {}));
  Replace(to, to.history(), *read.contents);
  EXPECT_EQ(to.history().Entries(), from.history().Entries());
}

// Files as the versions before wrote them, kept as they were.
TEST(ExportFile, FilesOfTheEarlierFormatsReadUnderTheRulesThoseVersionsPlayed) {
  struct Case {
    const char* name;
    std::string text;
    const char* firstMistake;
  };
  const Case cases[] = {
      {"format 1",
       "riichi-score-drill-export\t1\nvalue\tTotalQuestionSumPrefsKey\tint\t2\nanswer\t1\t4\t1\t0\t0\t1\t0\t1\t0\t0\t50符\t"
       "40符\t638700000000000004\nanswer\t2\t9\t2\t1\t2\t0\t1\t1\t1\t1\t3900点\t3900点\t638700000000000009\nend\t1\t2\t"
       "5807cd1c\n",
       ""},
      {"format 2",
       "riichi-score-drill-export\t2\nvalue\tTotalQuestionSumPrefsKey\tint\t2\nanswer\t1\t4\t1\t0\t0\t1\t0\t1\t0\t0\t50符\t"
       "40符\t638700000000000004\tfu.open_as_concealed\nanswer\t2\t9\t2\t1\t2\t0\t1\t1\t1\t1\t3900点\t3900点\t"
       "638700000000000009\t\nend\t1\t2\t21fe9d52\n",
       "fu.open_as_concealed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ReadResult read = Read(c.text);
    ASSERT_TRUE(read.contents) << read.error;
    ASSERT_EQ(read.contents->values.size(), 1u);
    const auto& rows = read.contents->answers;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].quizNumber, 4);
    EXPECT_EQ(rows[0].chosen, "50符");
    EXPECT_EQ(rows[0].mistake, c.firstMistake);
    EXPECT_EQ(rows[0].rules, (eng::HouseRules{.kiriageMangan = true, .kuitan = false, .tsumoPinfu = true}));
    EXPECT_EQ(rows[1].rules, eng::HouseRules{});
    EXPECT_TRUE(rows[1].timeAttack);
    EXPECT_EQ(rows[1].scoreAnswerType, 2);
  }
}

TEST(ExportFile, ALaterRuleThatIsNotAFlagOrAMissingOneRefusesTheFile) {
  eng::headless::MemoryStore store;
  store.history().Add(Row(1, 5, {.doubleYakuman = true}));
  const std::string good = Write(store, store.history());
  const std::size_t line = good.find("answer\t");
  const std::size_t lineEnd = good.find('\n', line);
  // Each line is checked as it is read, so the answer line is refused before the closing line's
  // counts and checksum are looked at.
  const auto rewritten = [&](const std::string& answerLine) {
    return good.substr(0, line) + answerLine + "\n" + good.substr(lineEnd + 1);
  };
  const std::string fields = good.substr(line, lineEnd - line);
  const struct {
    const char* name;
    std::string answerLine;
  } cases[] = {
      {"double yakuman of 2", fields.substr(0, fields.size() - 3) + "2\t1"},
      {"a rule left out", fields.substr(0, fields.rfind('\t'))},
      {"a rule too many", fields + "\t1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ReadResult read = Read(rewritten(c.answerLine));
    EXPECT_FALSE(read.contents);
    EXPECT_NE(read.error.find("line 2"), std::string::npos) << read.error;
  }
}

}  // namespace
}  // namespace rsd::exchange
