#include <gtest/gtest.h>

#include "scoring/AnswerFanInfo.h"
#include "scoring/AnswerFuInfo.h"
#include "scoring/AnswerScoreInfo.h"

namespace rsd {
namespace {

using E = GameEnum;
constexpr E::Kaze kChild = E::Kaze::SHAH;
constexpr E::Kaze kParent = E::Kaze::TON;

struct ScoreCase {
  const char* name;
  E::Kaze jikaze;
  const char* agariHai;
  int fan;
  int fu;
  bool kiriage;
  int view;
  int actual;
  E::ScoreCallType call;
  std::vector<int> payments;
  bool isKiriage;
};

TEST(AnswerScoreInfo, WorkedValues) {
  using C = E::ScoreCallType;
  const ScoreCase cases[] = {
      {"30fu 1han discard", kChild, "3mL", 1, 30, false, 1000, 1000, C::SEKININ, {1000}, false},
      {"30fu 1han self-draw", kChild, "3mT", 1, 30, false, 1000, 1100, C::SPLIT, {300, 500}, false},
      {"20fu 2han self-draw", kChild, "3mT", 2, 20, false, 1300, 1500, C::SPLIT, {400, 700}, false},
      {"25fu 3han discard", kChild, "3mL", 3, 25, false, 3200, 3200, C::SEKININ, {3200}, false},
      {"40fu 3han discard", kChild, "3mL", 3, 40, false, 5200, 5200, C::SEKININ, {5200}, false},
      {"30fu 4han off discard", kChild, "3mL", 4, 30, false, 7700, 7700, C::SEKININ, {7700}, false},
      {"30fu 4han off self-draw", kChild, "3mT", 4, 30, false, 7700, 7900, C::SPLIT, {2000, 3900}, false},
      {"30fu 4han on self-draw", kChild, "3mT", 4, 30, true, 8000, 8000, C::SPLIT, {2000, 4000}, true},
      {"parent 30fu 2han self-draw", kParent, "3mT", 2, 30, false, 2900, 3000, C::ALL, {1000}, false},
      {"parent 60fu 3han on discard", kParent, "3mL", 3, 60, true, 12000, 12000, C::SEKININ, {12000}, true},
      {"parent 40fu 1han self-draw", kParent, "3mT", 1, 40, false, 2000, 2100, C::ALL, {700}, false},
      {"any 6han self-draw", kChild, "3mT", 6, 40, false, 12000, 12000, C::SPLIT, {3000, 6000}, false},
      {"parent yakuman self-draw", kParent, "3mT", 999, 0, false, 48000, 48000, C::ALL, {16000}, false},
      // Edges of the limit rows.
      {"40fu 4han is a mangan either way", kChild, "3mL", 4, 40, true, 8000, 8000, C::SEKININ, {8000}, false},
      {"60fu 3han rule off", kChild, "3mL", 3, 60, false, 7700, 7700, C::SEKININ, {7700}, false},
      {"60fu 3han rule on", kChild, "3mL", 3, 60, true, 8000, 8000, C::SEKININ, {8000}, true},
      {"70fu 3han regardless", kChild, "3mL", 3, 70, false, 8000, 8000, C::SEKININ, {8000}, false},
      {"parent 30fu 4han rule on", kParent, "3mL", 4, 30, true, 12000, 12000, C::SEKININ, {12000}, true},
      {"11 han", kChild, "3mL", 11, 30, false, 24000, 24000, C::SEKININ, {24000}, false},
      {"8 han parent", kParent, "3mL", 8, 30, false, 24000, 24000, C::SEKININ, {24000}, false},
      // No yaku left under the house rules: still a number (fu × 4 × 4 rounded up).
      {"0 han", kChild, "3mL", 0, 30, false, 500, 500, C::SEKININ, {500}, false},
      // A winning tile without "L" is a self-draw.
      {"no role letter", kChild, "3m", 1, 30, false, 1000, 1100, C::SPLIT, {300, 500}, false},
      // Self-draw totals above the table value.
      {"parent 90fu 2han self-draw", kParent, "3mT", 2, 90, false, 8700, 8700, C::ALL, {2900}, false},
      {"parent 110fu 2han self-draw", kParent, "3mT", 2, 110, false, 10600, 10800, C::ALL, {3600}, false},
      {"110fu 2han self-draw", kChild, "3mT", 2, 110, false, 7100, 7200, C::SPLIT, {1800, 3600}, false},
      // Base points cap at 2000: 2 han 130 fu is a mangan, not 8,400 / 12,500.
      {"130fu 2han", kChild, "3mL", 2, 130, false, 8000, 8000, C::SEKININ, {8000}, false},
      {"parent 130fu 2han", kParent, "3mT", 2, 130, false, 12000, 12000, C::ALL, {4000}, false},
      {"120fu 2han is not capped", kParent, "3mL", 2, 120, true, 11600, 11600, C::SEKININ, {11600}, false},
  };
  for (const ScoreCase& c : cases) {
    const AnswerScoreInfo s(c.jikaze, c.agariHai, c.fan, c.fu, c.kiriage);
    EXPECT_EQ(s.viewScore, c.view) << c.name;
    EXPECT_EQ(s.actualScore, c.actual) << c.name;
    EXPECT_EQ(s.scoreCallType, c.call) << c.name;
    EXPECT_EQ(s.callScores, c.payments) << c.name;
    EXPECT_EQ(s.isKiriageMangan, c.isKiriage) << c.name;
  }
}

TEST(AnswerScoreInfo, PaymentsEqualThoseFromTheBasePoints) {
  for (int fu : {20, 25, 30, 40, 50, 60, 70, 80, 90, 100, 110}) {
    for (int fan = 1; fan <= 4; ++fan) {
      const long base = static_cast<long>(fu) << (fan + 2);
      if (base >= 2000) continue;  // limit hands pay fixed amounts
      const AnswerScoreInfo child(kChild, "1mT", fan, fu, false);
      const AnswerScoreInfo parent(kParent, "1mT", fan, fu, false);
      EXPECT_EQ(child.callScores[0], score::RoundUp100(static_cast<int>(base))) << fu << "/" << fan;
      EXPECT_EQ(child.callScores[1], score::RoundUp100(static_cast<int>(2 * base))) << fu << "/" << fan;
      EXPECT_EQ(parent.callScores[0], score::RoundUp100(static_cast<int>(2 * base))) << fu << "/" << fan;
      EXPECT_LE(child.actualScore - child.viewScore, 200);
      EXPECT_LE(parent.actualScore - parent.viewScore, 200);
    }
  }
}

struct Hand {
  std::vector<YakuEntry> yaku;
  std::vector<TileList> melds;
};

TEST(AnswerFanInfo, HouseRules) {
  const Hand tsumoPinfu{{{0, 1}, {7, 1}}, {}};
  const Hand openTanyao{{{8, 1}}, {{"3sC", "4s", "5s"}}};
  const Hand openTanyaoDora{{{8, 1}, {52, 2}}, {{"3sC", "4s", "5s"}}};
  const Hand concealedKongTanyao{{{8, 1}}, {{"2m", "2m", "2m", "2mA"}}};
  const Hand addedKongTanyao{{{8, 1}, {21, 2}}, {{"4pP", "4p", "4p", "4pK"}}};
  const Hand yakuman{{{40, 13}}, {}};
  struct Case {
    const char* name;
    const Hand& hand;
    int orgFan;
    bool kuitan;
    bool tsumoPinfu;
    int fan;
    std::vector<YakuEntry> kept;
  };
  const Case cases[] = {
      {"self-drawn pinfu, rule off", tsumoPinfu, 2, true, false, 1, {{0, 1}}},
      {"self-drawn pinfu, rule on", tsumoPinfu, 2, true, true, 2, {{0, 1}, {7, 1}}},
      {"open tanyao, kuitan off", openTanyao, 1, false, true, 0, {}},
      {"open tanyao, kuitan on", openTanyao, 1, true, true, 1, {{8, 1}}},
      {"open tanyao with dora only left", openTanyaoDora, 3, false, true, 0, {}},
      {"concealed kong is not open", concealedKongTanyao, 1, false, true, 1, {{8, 1}}},
      {"added kong holds its pung tile", addedKongTanyao, 3, false, true, 2, {{21, 2}}},
      {"yakuman", yakuman, 999, false, false, 999, {{40, 13}}},
  };
  for (const Case& c : cases) {
    const AnswerFanInfo info(c.orgFan, c.hand.yaku, c.hand.melds, c.kuitan, c.tsumoPinfu);
    EXPECT_EQ(info.fanSum, c.fan) << c.name;
    EXPECT_EQ(info.yakuList.ToVector(), c.kept) << c.name;
    EXPECT_EQ(info.yakuList.size(), c.kept.size()) << c.name;
  }
  // The kept entries are the record's own objects.
  const AnswerFanInfo shared(2, tsumoPinfu.yaku, {}, true, false);
  EXPECT_EQ(&shared.yakuList[0], &tsumoPinfu.yaku[0]);
  EXPECT_THROW(shared.yakuList[1], std::out_of_range);
}

TEST(AnswerFuInfo, TsumoPinfuRuleAndLimitGrades) {
  const std::vector<MentsuFu> groups = {MentsuFu{{"1m", "1m", "1m"}, 8}};
  const AnswerFuInfo off(1, 20, 20, E::TokushuAgari::TSUMOPINFU, 20, E::TsumoFu::NONE, E::TenpaiFu::NONE, groups,
                         false, false);
  EXPECT_EQ(off.beforeFu, 22);
  EXPECT_EQ(off.floorFu, 30);
  EXPECT_EQ(off.tsumoFu, E::TsumoFu::TSUMO_FU);
  EXPECT_EQ(off.tokushuAgari, E::TokushuAgari::NONE);
  EXPECT_EQ(off.mentsuFuList.data(), groups.data());
  const AnswerFuInfo on(2, 20, 20, E::TokushuAgari::TSUMOPINFU, 20, E::TsumoFu::NONE, E::TenpaiFu::NONE, groups,
                        false, true);
  EXPECT_EQ(on.beforeFu, 20);
  EXPECT_EQ(on.floorFu, 20);
  EXPECT_EQ(on.tokushuAgari, E::TokushuAgari::TSUMOPINFU);
  const AnswerFuInfo odd(2, 30, 30, static_cast<E::TokushuAgari>(7), 20, E::TsumoFu::NONE, E::TenpaiFu::KANCHAN,
                         groups, false, true);
  EXPECT_EQ(odd.tokushuAgari, E::TokushuAgari::NONE);
  EXPECT_EQ(odd.tenpaiFu, E::TenpaiFu::KANCHAN);

  struct Grade {
    int fan;
    int fu;
    bool kiriage;
    E::ManganInfo grade;
  };
  using M = E::ManganInfo;
  for (const Grade g : {Grade{999, 0, false, M::YAKUMAN}, Grade{13, 30, false, M::YAKUMAN},
                        Grade{12, 30, false, M::SANBAIMAN}, Grade{11, 30, false, M::SANBAIMAN},
                        Grade{10, 30, false, M::BAIMAN}, Grade{8, 30, false, M::BAIMAN}, Grade{7, 30, false, M::HANEMAN},
                        Grade{6, 30, false, M::HANEMAN}, Grade{5, 30, false, M::MANGAN}, Grade{4, 40, false, M::MANGAN},
                        Grade{4, 30, false, M::NONE}, Grade{4, 30, true, M::MANGAN}, Grade{3, 60, false, M::NONE},
                        Grade{3, 60, true, M::MANGAN}, Grade{3, 70, false, M::MANGAN}, Grade{2, 110, true, M::NONE}, Grade{2, 130, false, M::MANGAN}, Grade{1, 140, false, M::NONE},
                        Grade{0, 30, true, M::NONE}}) {
    const AnswerFuInfo info(g.fan, g.fu, g.fu, E::TokushuAgari::NONE, 20, E::TsumoFu::NONE, E::TenpaiFu::NONE, groups,
                            g.kiriage, true);
    EXPECT_EQ(info.manganInfo, g.grade) << g.fan << " han " << g.fu << " fu";
    // The grade is a limit exactly when the score is a limit value.
    const AnswerScoreInfo s(kChild, "1mL", g.fan, g.fu, g.kiriage);
    EXPECT_EQ(info.manganInfo != M::NONE, s.viewScore >= 8000) << g.fan << " han " << g.fu << " fu";
  }
}

}  // namespace
}  // namespace rsd
