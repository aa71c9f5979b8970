#include <gtest/gtest.h>

#include <optional>

#include "AdScene.h"

namespace rsd {
namespace {

using Timing = GameEnum::InterstitialTiming;
const eng::DateTime kNow = eng::DateTime::FromCivil(2026, 3, 1, 12, 0, 0, eng::DateTimeKind::Utc);

struct RuleCase {
  const char* name;
  int count;
  std::optional<double> lastShowMinutesAgo;  // none: never shown this run
  bool debug;
  Timing timing;
  InterstitialDecision expected;
  int countAfter;
};

class InterstitialRuleTable : public ::testing::TestWithParam<RuleCase> {};

TEST_P(InterstitialRuleTable, DecidesAndConsumesTheCount) {
  const RuleCase& c = GetParam();
  int count = c.count;
  const eng::DateTime last =
      c.lastShowMinutesAgo ? kNow.AddMinutes(-*c.lastShowMinutesAgo) : eng::DateTime::MinValue();
  eng::DateTime lastShow = last;
  InterstitialRule rule;
  rule.debugInterstitialAdMode = c.debug;
  const InterstitialDecision d = ShowAdTimeManager::Apply(count, lastShow, kNow, rule, c.timing);
  EXPECT_EQ(d.due, c.expected.due);
  EXPECT_EQ(d.show, c.expected.show);
  EXPECT_EQ(d.preload, c.expected.preload);
  EXPECT_EQ(count, c.countAfter);
  EXPECT_EQ(lastShow, c.expected.due ? kNow : last) << "the interval restarts only when due";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InterstitialRuleTable,
    ::testing::Values(
        RuleCase{"NineQuizzesNotDue", 9, std::nullopt, false, Timing::NORMAL_PRACTICE, {false, false, true}, 9},
        RuleCase{"FirstCheckOfARunIsDueAtOnce", 10, std::nullopt, false, Timing::NORMAL_PRACTICE, {true, true, false}, 0},
        RuleCase{"TenButTwoMinutesAgo", 10, 2.0, false, Timing::NORMAL_PRACTICE, {false, false, true}, 10},
        RuleCase{"ElevenButTwoMinutesAgo", 11, 2.0, false, Timing::NORMAL_PRACTICE, {false, false, true}, 11},
        RuleCase{"JustUnderThreeMinutes", 12, 2.999, false, Timing::TIME_ATTACK_RETRY, {false, false, false}, 12},
        RuleCase{"ExactlyThreeMinutesIsDue", 10, 3.0, false, Timing::NORMAL_PRACTICE, {true, true, false}, 0},
        RuleCase{"ThirteenLeavesTheRemainder", 13, 3.5, false, Timing::NORMAL_PRACTICE, {true, true, false}, 3},
        RuleCase{"TwentyFiveLeavesFive", 25, 10.0, false, Timing::BACK_TO_TITLE_TIME_ATTACK, {true, true, false}, 5},
        RuleCase{"PreloadAtSix", 6, std::nullopt, false, Timing::NORMAL_PRACTICE, {false, false, true}, 6},
        RuleCase{"NoPreloadAtFive", 5, std::nullopt, false, Timing::NORMAL_PRACTICE, {false, false, false}, 5},
        RuleCase{"NoPreloadOutsidePractice", 6, std::nullopt, false, Timing::TIME_ATTACK_RETRY, {false, false, false}, 6},
        RuleCase{"DebugShowsAtPracticeAndPreloads", 0, std::nullopt, true, Timing::NORMAL_PRACTICE, {false, true, true}, 0},
        RuleCase{"DebugShowsAtRetry", 3, 1.0, true, Timing::TIME_ATTACK_RETRY, {false, true, false}, 3},
        RuleCase{"DebugShowsAtBackToTitle", 3, 1.0, true, Timing::BACK_TO_TITLE_TIME_ATTACK, {false, true, false}, 3},
        RuleCase{"DebugStillConsumesWhenDue", 14, 5.0, true, Timing::NORMAL_PRACTICE, {true, true, false}, 4}),
    [](const auto& p) { return std::string(p.param.name); });

// Through the services, as the flows call it: ten quizzes, then ten more within the interval,
// then the interval passes.
TEST(ShowAdTimeManagerFlow, CounterAndIntervalAcrossARun) {
  testing::AdScene s(testing::ManualNetwork());
  s.Start();
  s.h.clock.SetUtc(kNow);
  s.records->AnswerQuizSum_Ad = 10;
  auto d = s.showAdTime->DecideInterstitial(Timing::NORMAL_PRACTICE);
  EXPECT_TRUE(d.show);
  EXPECT_EQ(s.records->AnswerQuizSum_Ad, 0);
  EXPECT_EQ(s.showAdTime->LastShowAdTime, kNow);
  EXPECT_FALSE(s.h.Logged("$$$AdTiming")) << "only the time-attack back-to-title path logs it";

  s.records->AnswerQuizSum_Ad = 10;
  s.h.Advance(120);
  d = s.showAdTime->DecideInterstitial(Timing::BACK_TO_TITLE_TIME_ATTACK);
  EXPECT_FALSE(d.show);
  EXPECT_EQ(s.records->AnswerQuizSum_Ad, 10);
  EXPECT_FALSE(s.h.Logged("$$$AdTiming"));

  s.records->AnswerQuizSum_Ad = 11;
  s.h.Advance(61);
  d = s.showAdTime->DecideInterstitial(Timing::BACK_TO_TITLE_TIME_ATTACK);
  EXPECT_TRUE(d.show);
  EXPECT_EQ(s.records->AnswerQuizSum_Ad, 1);
  EXPECT_TRUE(s.h.Logged("$$$AdTiming"));

  s.debug->isDebugInterstitialAdMode = true;
  d = s.showAdTime->DecideInterstitial(Timing::TIME_ATTACK_RETRY);
  EXPECT_TRUE(d.show);
  EXPECT_FALSE(d.due);
  EXPECT_EQ(s.records->AnswerQuizSum_Ad, 1) << "the debug switch leaves the count alone";
}

}  // namespace
}  // namespace rsd
