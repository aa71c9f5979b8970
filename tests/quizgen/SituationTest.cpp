// The situation rules: each with a situation a table can give and one it cannot.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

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

}  // namespace
}  // namespace rsd::quizgen
