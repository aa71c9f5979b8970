// A history row keeps the table it was answered under across a restart: the weak points re-score
// it under that table's rules, not under the defaults.
#include <gtest/gtest.h>

#include <algorithm>

#include "AnswerRows.h"
#include "FixtureHands.h"
#include "Support.h"
#include "platform/sqlite/SqliteAnswerHistory.h"
#include "records/WeakPoints.h"
#include "scoring/QuizAnswers.h"
#include "scoring/RulePresets.h"

namespace rsd {
namespace {

using E = GameEnum;

// A double-wind pair (4 fu) and a closed pung of simples, self-drawn on a two-sided wait: 30 fu
// exactly with the pair at 4, 28 rounded up to 30 where it counts 2.
QuizData DoubleWindHand() {
  return support::FixtureHand({MentsuFu({"2j", "2j"}, 4), MentsuFu({"5p", "5p", "5p"}, 4)}, E::TenpaiFu::NONE,
                              E::TsumoFu::TSUMO_FU, 30, "3mT");
}

bool Has(const std::vector<WeakPoint>& points, const char* key) {
  return std::any_of(points.begin(), points.end(), [key](const WeakPoint& p) { return p.key == key; });
}

TEST(HistoryRules, ARowAnsweredUnderMLeagueIsReScoredUnderMLeagueAfterARestart) {
  const std::vector<QuizData> bank = {DoubleWindHand()};
  const HouseRules mLeague = FindRulePreset(RulePreset::M_LEAGUE)->rules;
  ASSERT_EQ(Derive(bank[0], mLeague).fu.beforeFu, 28);
  ASSERT_EQ(Derive(bank[0], HouseRules{}).fu.beforeFu, 30);

  support::TempDir dir;
  const std::filesystem::path file = dir.path() / eng::sqlite::SqliteStore::kFileName;
  {
    eng::sqlite::SqliteStore store(file);
    eng::sqlite::SqliteAnswerHistory history(store);
    for (int i = 1; i <= WeakPoint::kEnough; ++i) history.Add(support::Answer(i, 0, eng::Question::Fu, false).Under(mLeague));
    ASSERT_TRUE(store.Flush());
  }
  eng::sqlite::SqliteStore store(file);
  eng::sqlite::SqliteAnswerHistory history(store);
  ASSERT_EQ(history.Entries().size(), static_cast<std::size_t>(WeakPoint::kEnough));
  EXPECT_EQ(history.Entries().front().rules, mLeague);
  const std::vector<WeakPoint> points = WeakPoints(history.Entries(), bank);
  EXPECT_TRUE(Has(points, "fu.round_up")) << "28 fu rounds up under M-League";
  EXPECT_FALSE(Has(points, "fu.round_exact")) << "30 fu exactly is the default rules' answer";
}

}  // namespace
}  // namespace rsd
