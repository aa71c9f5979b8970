// Weak points from a scripted history over fixture hands.
#include "records/WeakPoints.h"
#include "AnswerRows.h"
#include "FixtureHands.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace rsd {
namespace {

using E = GameEnum;

// The three fixture hands (tests/support/FixtureHands.h).
std::vector<QuizData> WeakBank() { return support::ThreeFixtureHands(); }

using support::Answer;

TEST(WeakPoints, OnlyClosedTerminalPungsMissedMakeThatTheWorstBarAtTheScriptedRate) {
  const std::vector<QuizData> bank = WeakBank();
  std::vector<eng::AnswerEntry> history;
  std::int64_t attempt = 0;
  for (int round = 0; round < 20; ++round) {
    for (int quiz = 0; quiz < 3; ++quiz) {
      ++attempt;
      // The first hand's fu is missed in three rounds of four.
      const bool missed = quiz == 0 && round % 4 != 0;
      history.push_back(Answer(attempt, quiz, eng::Question::Fan, true));
      history.push_back(Answer(attempt, quiz, eng::Question::Fu, !missed));
      history.push_back(Answer(attempt, quiz, eng::Question::Score, true));
    }
  }
  const std::vector<WeakPoint> points = WeakPoints(history, bank);
  ASSERT_FALSE(points.empty());
  EXPECT_EQ(points[0].key, "fu.closed_pung_terminal");
  EXPECT_EQ(points[0].answers, 20);
  EXPECT_EQ(points[0].correct, 5);
  EXPECT_EQ(points[0].RatePercent(), 25);
  // Shared with the right-answered hands: 5 of 20 plus 20 of 20 for the wait, 45 of 60 for the tsumo fu.
  auto find = [&](const char* key) {
    return *std::find_if(points.begin(), points.end(), [&](const WeakPoint& p) { return p.key == key; });
  };
  EXPECT_EQ(find("fu.wait_kanchan").RatePercent(), 63);
  EXPECT_EQ(find("fu.tsumo").answers, 60);
  EXPECT_EQ(find("fu.tsumo").correct, 45);
  EXPECT_EQ(find("score.non_dealer").RatePercent(), 100);
  EXPECT_EQ(WeakestLine(points, 90).substr(0, std::string("暗刻・么九牌の符 25%、").size()), "暗刻・么九牌の符 25%、");
}

TEST(WeakPoints, RatesTakeTheLatestHundredAndFewAnswersAreTooFew) {
  const std::vector<QuizData> bank = WeakBank();
  std::vector<eng::AnswerEntry> history;
  for (int i = 0; i < 150; ++i) history.push_back(Answer(i + 1, 0, eng::Question::Fu, i >= 50));
  for (int i = 0; i < 4; ++i) history.push_back(Answer(200 + i, 2, eng::Question::Fu, false));
  history.push_back(Answer(300, 99, eng::Question::Fu, false));  // a quiz no longer in the bank
  const std::vector<WeakPoint> points = WeakPoints(history, bank);
  const auto pung = std::find_if(points.begin(), points.end(), [](const WeakPoint& p) { return p.key == "fu.closed_pung_terminal"; });
  ASSERT_NE(pung, points.end());
  EXPECT_EQ(pung->answers, 100);
  EXPECT_EQ(pung->correct, 100);
  const auto open = std::find_if(points.begin(), points.end(), [](const WeakPoint& p) { return p.key == "fu.open_pung_terminal"; });
  ASSERT_NE(open, points.end());
  EXPECT_EQ(open->answers, 4);
  EXPECT_FALSE(open->Enough());
  EXPECT_GT(open - points.begin(), pung - points.begin()) << "too few answers are listed after every rate";
  EXPECT_EQ(WeakestLine(WeakPoints({}, bank), 90), "");
}

// The chart's order is fixed whatever the tally's own order: equal rates list more answers first,
// then by key, and the concepts with too few answers follow by key. Hand 0 shares its wait, its
// self-draw and its rounding with hand 1, which gives rates that tie.
TEST(WeakPoints, EqualRatesListMoreAnswersFirstThenByKey) {
  const std::vector<QuizData> bank = WeakBank();
  std::vector<eng::AnswerEntry> history;
  std::int64_t attempt = 0;
  for (int i = 0; i < 10; ++i) history.push_back(Answer(++attempt, 1, eng::Question::Fu, false));
  for (int i = 0; i < 5; ++i) history.push_back(Answer(++attempt, 2, eng::Question::Fu, false));
  for (int i = 0; i < 3; ++i) history.push_back(Answer(++attempt, 0, eng::Question::Fu, true));
  for (int i = 0; i < 2; ++i) history.push_back(Answer(++attempt, 0, eng::Question::Score, true));
  const std::vector<WeakPoint> points = WeakPoints(history, bank);
  std::string listed;
  for (const WeakPoint& p : points) listed += p.key + " " + std::to_string(p.correct) + "/" + std::to_string(p.answers) + "; ";
  int ties = 0;
  int fewSeen = 0;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const WeakPoint& a = points[i];
    const WeakPoint& b = points[i + 1];
    ASSERT_FALSE(!a.Enough() && b.Enough()) << a.key << " before " << b.key;
    if (!a.Enough()) {
      EXPECT_LT(a.key, b.key);
      ++fewSeen;
      continue;
    }
    if (!b.Enough() || a.correct * b.answers != b.correct * a.answers) continue;
    ++ties;
    EXPECT_GE(a.answers, b.answers) << a.key << " before " << b.key;
    if (a.answers == b.answers) {
      EXPECT_LT(a.key, b.key);
    }
  }
  EXPECT_GE(ties, 3) << "the history must give equal rates to order: " << listed;
  EXPECT_GE(fewSeen, 1) << "and more than one concept with too few answers: " << listed;
  // 0 of 10 before 0 of 5; of the two 0-of-5s, the open terminal pung's key comes first.
  ASSERT_GE(points.size(), 3u) << listed;
  EXPECT_EQ(points[0].key, "fu.closed_pung_simple") << listed;
  EXPECT_EQ(points[1].key, "fu.open_pung_terminal") << listed;
  EXPECT_EQ(points[2].key, "fu.wait_tanki") << listed;
}

// The line names only concepts whose shown rate is below the border, at most three, and never one
// with too few answers; points are given in the chart's order, worst first.
TEST(WeakPoints, TheLineNamesOnlyRatesBelowTheBorder) {
  const auto point = [](const char* label, int correct, int answers) {
    WeakPoint p;
    p.key = label;
    p.label = label;
    p.correct = correct;
    p.answers = answers;
    return p;
  };
  struct Case {
    const char* what;
    std::vector<WeakPoint> points;
    std::string line;
  };
  const Case cases[] = {
      {"every rate at 100 %", {point("赤ドラ", 122, 122), point("立直", 100, 100), point("門前清自摸和", 40, 40)}, ""},
      {"a mixed record",
       {point("暗刻・么九牌の符", 1, 5), point("嵌張待ちの符", 17, 20), point("ツモ符", 9, 10), point("立直", 10, 10)},
       "暗刻・么九牌の符 20%、嵌張待ちの符 85%"},
      // 8 of 9 shows as 89 %, 179 of 199 rounds to 90 %: the shown figure decides.
      {"at the border", {point("A", 8, 9), point("B", 179, 199), point("C", 9, 10)}, "A 89%"},
      {"more than three weak", {point("A", 0, 5), point("B", 1, 5), point("C", 2, 5), point("D", 3, 5)},
       "A 0%、B 20%、C 40%"},
      {"weak but too few answers", {point("A", 10, 10), point("B", 0, 4)}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WeakestLine(c.points, 90), c.line) << c.what;
  }
  // A stricter border names more.
  EXPECT_EQ(WeakestLine(cases[0].points, 101), "赤ドラ 100%、立直 100%、門前清自摸和 100%");
}

}  // namespace
}  // namespace rsd
