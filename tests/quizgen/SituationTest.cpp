// The situation rules: each with a situation a table can give and one it cannot.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "quizgen/Generator.h"
#include "quizgen/Situation.h"

namespace rsd::quizgen {
namespace {

// A closed non-dealer hand won on a discard after riichi, changed by `edit`.
Situation riichiRon(const std::function<void(Situation&)>& edit = {}) {
  Situation s;
  s.riichi = true;
  if (edit) edit(s);
  return s;
}
void withConcealedKong(Situation& s) {
  s.melds = 1;
  s.kongs = 1;
}

struct RuleCase {
  const char* rule;
  Situation legal;
  Situation illegal;
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.rule; }

class SituationRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(SituationRules, TheLegalCasePassesAndTheIllegalOneBreaksExactlyThatRule) {
  const RuleCase& c = GetParam();
  for (const SituationFault& f : situationFaults(c.legal)) ADD_FAILURE() << "legal case breaks: " << f.situation;
  const auto faults = situationFaults(c.illegal);
  ASSERT_EQ(faults.size(), 1u) << (faults.empty() ? "no rule broken" : faults[0].situation);
  EXPECT_STREQ(faults[0].situation, c.rule);
  EXPECT_GT(std::string(faults[0].reason).size(), 10u);
}

INSTANTIATE_TEST_SUITE_P(
    EachRule, SituationRules,
    ::testing::Values(
        RuleCase{"riichi on an open hand", riichiRon(withConcealedKong),
                 riichiRon([](Situation& s) { s.melds = 1; s.openMeld = true; })},
        RuleCase{"riichi with double riichi", riichiRon([](Situation& s) { s.riichi = false; s.doubleRiichi = true; }),
                 riichiRon([](Situation& s) { s.doubleRiichi = true; })},
        RuleCase{"ippatsu without riichi", riichiRon([](Situation& s) { s.ippatsu = true; }),
                 riichiRon([](Situation& s) { s.riichi = false; s.ippatsu = true; })},
        RuleCase{"ippatsu with houtei",
                 riichiRon([](Situation& s) { s.ippatsu = true; s.selfDraw = true; s.haitei = true; }),
                 riichiRon([](Situation& s) { s.ippatsu = true; s.houtei = true; })},
        RuleCase{"ippatsu with rinshan kaihou",
                 riichiRon([](Situation& s) { withConcealedKong(s); s.selfDraw = true; s.rinshan = true; }),
                 riichiRon([](Situation& s) { withConcealedKong(s); s.selfDraw = true; s.rinshan = true; s.ippatsu = true; })},
        RuleCase{"double riichi with ippatsu and haitei",
                 riichiRon([](Situation& s) { s.ippatsu = true; s.selfDraw = true; s.haitei = true; }),
                 riichiRon([](Situation& s) {
                   s.riichi = false; s.doubleRiichi = true; s.ippatsu = true; s.selfDraw = true; s.haitei = true;
                 })},
        RuleCase{"double riichi with ippatsu and a kong", riichiRon([](Situation& s) { withConcealedKong(s); s.ippatsu = true; }),
                 riichiRon([](Situation& s) { withConcealedKong(s); s.riichi = false; s.doubleRiichi = true; s.ippatsu = true; })},
        RuleCase{"double riichi with ippatsu and chankan", riichiRon([](Situation& s) { s.ippatsu = true; s.chankan = true; }),
                 riichiRon([](Situation& s) { s.riichi = false; s.doubleRiichi = true; s.ippatsu = true; s.chankan = true; })},
        RuleCase{"chankan on a self-draw", riichiRon([](Situation& s) { s.chankan = true; }),
                 riichiRon([](Situation& s) { s.chankan = true; s.selfDraw = true; })},
        RuleCase{"chankan with houtei", riichiRon([](Situation& s) { s.houtei = true; }),
                 riichiRon([](Situation& s) { s.chankan = true; s.houtei = true; })},
        RuleCase{"chankan on a tile shown twice", riichiRon([](Situation& s) { s.chankan = true; s.winTileCopies = 1; }),
                 riichiRon([](Situation& s) { s.chankan = true; s.winTileCopies = 2; })},
        RuleCase{"rinshan kaihou on a discard", riichiRon([](Situation& s) { withConcealedKong(s); s.rinshan = true; s.selfDraw = true; }),
                 riichiRon([](Situation& s) { withConcealedKong(s); s.rinshan = true; })},
        RuleCase{"rinshan kaihou without a kong", riichiRon([](Situation& s) { withConcealedKong(s); s.rinshan = true; s.selfDraw = true; }),
                 riichiRon([](Situation& s) { s.rinshan = true; s.selfDraw = true; })},
        RuleCase{"rinshan kaihou with haitei", riichiRon([](Situation& s) { withConcealedKong(s); s.haitei = true; s.selfDraw = true; }),
                 riichiRon([](Situation& s) { withConcealedKong(s); s.rinshan = true; s.haitei = true; s.selfDraw = true; })},
        RuleCase{"haitei on a discard", riichiRon([](Situation& s) { s.haitei = true; s.selfDraw = true; }),
                 riichiRon([](Situation& s) { s.haitei = true; })},
        RuleCase{"houtei on a self-draw", riichiRon([](Situation& s) { s.houtei = true; }),
                 riichiRon([](Situation& s) { s.houtei = true; s.selfDraw = true; })},
        RuleCase{"tenhou for a non-dealer", Situation{.selfDraw = true, .dealer = true, .tenhou = true},
                 Situation{.selfDraw = true, .tenhou = true}},
        RuleCase{"chiihou for the dealer", Situation{.selfDraw = true, .chiihou = true},
                 Situation{.selfDraw = true, .dealer = true, .chiihou = true}},
        RuleCase{"tenhou or chiihou after a call or on a discard", Situation{.selfDraw = true, .dealer = true, .tenhou = true},
                 Situation{.selfDraw = true, .dealer = true, .tenhou = true, .melds = 1, .kongs = 1}},
        RuleCase{"tenhou or chiihou with riichi, ippatsu, chankan, rinshan kaihou, haitei or houtei",
                 Situation{.selfDraw = true, .chiihou = true}, Situation{.selfDraw = true, .riichi = true, .chiihou = true}},
        RuleCase{"ura dora without riichi", riichiRon([](Situation& s) { s.uraDora = true; }),
                 riichiRon([](Situation& s) { s.riichi = false; s.uraDora = true; })}));

// A record's situation comes from its own yaku numbers: haitei and houtei as the file writes them,
// however the analyser would read the win.
TEST(SituationOfRecord, ReadsTheYakuNumbersAndTheTiles) {
  std::string error;
  const auto record = parseRecord("1,1@[2m,2m,2m,2mA]/3m,4m,5m,6p,7p,8p,3s,4s,5s,9s/9sL@[5,1],[21,2],[2,1],[53,1]@0@2p@3m@3p,4m",
                                  "fan:5,before:40,after:40,score:12000", error);
  ASSERT_TRUE(record.has_value()) << error;
  const auto deal = dealOfRecord(*record, error);
  ASSERT_TRUE(deal.has_value()) << error;
  const Situation s = situationOfRecord(*record, *deal);
  EXPECT_TRUE(s.haitei && !s.houtei && !s.selfDraw && s.dealer && s.doubleRiichi && s.ippatsu && s.uraDora);
  EXPECT_EQ(s.kongs, 1);
  EXPECT_FALSE(s.openMeld);
  std::set<std::string> broken;
  for (const SituationFault& f : situationFaults(s)) broken.insert(f.situation);
  EXPECT_EQ(broken, (std::set<std::string>{"double riichi with ippatsu and haitei", "double riichi with ippatsu and a kong",
                                           "haitei on a discard"}));
}


// A dealer's closed hand with a concealed kong won on a discard, its situational yaku `yaku`.
Quiz kongHandQuiz(const std::string& yaku) {
  std::string error;
  const auto record = parseRecord("1,1@[2m,2m,2m,2mA]/3m,4m,5m,6p,7p,8p,3s,4s,5s,9s/9sL@" + yaku + "@0@2p@@3p",
                                  "fan:1,before:40,after:40,score:2000", error);
  EXPECT_TRUE(record.has_value()) << error;
  Quiz q;
  if (!record) return q;
  const auto deal = dealOfRecord(*record, error);
  EXPECT_TRUE(deal.has_value()) << error;
  if (deal) q.deal = *deal;
  q.scoring = analyse(q.deal.hand, q.deal.ctx);
  q.lines = formatQuiz(q.deal, q.scoring);
  return q;
}

// The generator's last word on a fit deal: ippatsu and the last tile that cannot meet are settled
// by dropping one, and any other impossible draw is not written at all.
TEST(SettledSituation, KeepsPossibleDealsSettlesIppatsuWithTheLastTileAndDropsTheRest) {
  struct Case {
    const char* what;
    const char* yaku;
    bool forIppatsu;
    bool kept;
    bool ippatsu, lastTile;  // of the kept deal
  };
  const Case cases[] = {
      {"riichi, ippatsu and a kong declared before it", "[1,1],[2,1]", false, true, true, false},
      {"ippatsu with houtei, drawn by chance", "[1,1],[2,1],[6,1]", false, true, false, true},
      {"ippatsu with houtei, dealt for ippatsu", "[1,1],[2,1],[6,1]", true, true, true, false},
      {"double riichi with ippatsu and a kong", "[21,2],[2,1]", false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Quiz q = kongHandQuiz(c.yaku);
    const auto settled = settledSituation(q, c.forIppatsu);
    ASSERT_EQ(settled.has_value(), c.kept);
    if (!settled) continue;
    EXPECT_EQ(settled->deal.ctx.ippatsu, c.ippatsu);
    EXPECT_EQ(settled->deal.ctx.lastTile, c.lastTile);
    EXPECT_TRUE(situationFaults(situationOfDeal(settled->deal)).empty());
  }
}

}  // namespace
}  // namespace rsd::quizgen
