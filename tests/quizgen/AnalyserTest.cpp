// Well-known scoring cases: every fu component, every yaku and yakuman, and hands with two readings.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quizgen/Analyser.h"
#include "quizgen/Bank.h"
#include "quizgen/Majiang.h"

namespace rsd::quizgen {
namespace {

struct TableSituation {
  int seat = 1;  // south: a non-dealer, so east is only the round wind
  int round = 0;
  int riichi = 0;
  bool ippatsu = false, chankan = false, rinshan = false;
  int last = 0, blessing = 0;
  std::vector<std::string> dora, ura;
};

Scoring scoreOf(const std::string& shoupai, const std::string& rong, const TableSituation& s = {}, const Rules& rules = {}) {
  MajiangSituation m;
  m.seatWind = s.seat;
  m.roundWind = s.round;
  m.riichi = s.riichi;
  m.ippatsu = s.ippatsu;
  m.chankan = s.chankan;
  m.rinshan = s.rinshan;
  m.lastTile = s.last;
  m.blessing = s.blessing;
  m.dora = s.dora;
  m.ura = s.ura;
  const auto deal = fromMajiang(shoupai, rong, m);
  EXPECT_TRUE(deal.has_value()) << shoupai;
  if (!deal) return {};
  return analyse(deal->hand, deal->ctx, rules);
}

std::vector<std::pair<int, int>> yakuOf(const Scoring& s) {
  std::vector<std::pair<int, int>> v;
  for (const YakuEntry& e : s.yaku) v.push_back({e.num, e.han});
  return v;
}

using Y = std::vector<std::pair<int, int>>;

struct FuCase {
  const char* what;
  const char* shoupai;
  const char* rong;
  TableSituation sit;
  int before, after;
  Special special;
  MannerFu manner;
  WaitFu wait;
};

void PrintTo(const FuCase& c, std::ostream* os) { *os << c.what; }

class FuComponents : public ::testing::TestWithParam<FuCase> {};

TEST_P(FuComponents, CountsTheStandardWay) {
  const FuCase& c = GetParam();
  const Scoring s = scoreOf(c.shoupai, c.rong, c.sit);
  ASSERT_TRUE(s.hasYaku) << c.what;
  EXPECT_EQ(s.fuBefore, c.before) << c.what;
  EXPECT_EQ(s.fuFloor, c.after) << c.what;
  EXPECT_EQ(s.special, c.special) << c.what;
  EXPECT_EQ(s.manner, c.manner) << c.what;
  EXPECT_EQ(s.wait, c.wait) << c.what;
}

TableSituation riichi() {
  TableSituation s;
  s.riichi = 1;
  return s;
}
TableSituation dealerEast(int riichiKind) {
  TableSituation s;
  s.seat = 0;
  s.riichi = riichiKind;
  return s;
}
TableSituation rinshan() {
  TableSituation s;
  s.rinshan = true;
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    Fu, FuComponents,
    ::testing::Values(
        FuCase{"pinfu on a discard: 20 + 10", "m123456p23499s67", "s8-", {}, 30, 30, Special::None, MannerFu::MenzenRon, WaitFu::None},
        FuCase{"self-drawn pinfu: 20 flat", "m123456p23499s67s8", "", {}, 20, 20, Special::TsumoPinfu, MannerFu::None, WaitFu::None},
        FuCase{"closed wait", "m123456p23499s68", "s7-", riichi(), 32, 40, Special::None, MannerFu::MenzenRon, WaitFu::Kanchan},
        FuCase{"edge wait", "m123456p23499s12", "s3-", riichi(), 32, 40, Special::None, MannerFu::MenzenRon, WaitFu::Penchan},
        FuCase{"single wait", "m123456p234s678p9", "p9-", riichi(), 32, 40, Special::None, MannerFu::MenzenRon, WaitFu::Tanki},
        FuCase{"triplet completed on a discard is open: 2", "m123456p234s55p99", "s5-", riichi(), 32, 40, Special::None, MannerFu::MenzenRon, WaitFu::None},
        FuCase{"concealed terminal triplet 8, self-draw 2", "m111456p234s67p99s8", "", riichi(), 30, 30, Special::None, MannerFu::Tsumo, WaitFu::None},
        FuCase{"concealed terminal kong 32", "m234567p5s678,m9999", "p5-", riichi(), 64, 70, Special::None, MannerFu::MenzenRon, WaitFu::Tanki},
        FuCase{"open simple kong 8", "m234567p5s678,p6666=", "p5-", {}, 30, 30, Special::None, MannerFu::None, WaitFu::Tanki},
        FuCase{"open honour triplet 4 and concealed simple kong 16", "m234p5s678,z777-,p6666", "p5-", {}, 42, 50, Special::None, MannerFu::None, WaitFu::Tanki},
        FuCase{"pair of a double wind: 4", "m123456p234s678z1", "z1-", dealerEast(1), 36, 40, Special::None, MannerFu::MenzenRon, WaitFu::Tanki},
        FuCase{"dragon pair: 2", "m123456p234s678z5", "z5-", riichi(), 34, 40, Special::None, MannerFu::MenzenRon, WaitFu::Tanki},
        FuCase{"seat-wind pair: 2", "m123456p234s678z2", "z2-", riichi(), 34, 40, Special::None, MannerFu::MenzenRon, WaitFu::Tanki},
        FuCase{"round-wind pair: 2", "m123456p234s678z1", "z1-", riichi(), 34, 40, Special::None, MannerFu::MenzenRon, WaitFu::Tanki},
        FuCase{"pair of an off wind: 0", "m123456p234s678z4", "z4-", riichi(), 32, 40, Special::None, MannerFu::MenzenRon, WaitFu::Tanki},
        FuCase{"concealed simple triplet 4", "m222456p234s67p99s8", "", riichi(), 26, 30, Special::None, MannerFu::Tsumo, WaitFu::None},
        FuCase{"open honour kong 16", "m234567p5s678,z7777=", "p5-", {}, 38, 40, Special::None, MannerFu::None, WaitFu::Tanki},
        FuCase{"concealed honour kong 32, open terminal triplet 4", "m234p5s678,m999-,z5555", "p5-", {}, 58, 60, Special::None, MannerFu::None, WaitFu::Tanki},
        FuCase{"open hand without fu on a discard: 30", "m234567p22s67,p345-", "s5-", {}, 30, 30, Special::KuiPinfu, MannerFu::None, WaitFu::None},
        FuCase{"open hand without fu by self-draw: 22", "m234567p22s67s8,p345-", "", {}, 22, 30, Special::None, MannerFu::Tsumo, WaitFu::None},
        FuCase{"seven pairs: 25", "m1133p2255s4477z1", "z1-", riichi(), 25, 25, Special::Chiitoitsu, MannerFu::None, WaitFu::None},
        FuCase{"rinshan kaihou is a self-draw", "m234567p5s678p5,p6666=", "", rinshan(), 32, 40, Special::None, MannerFu::Tsumo, WaitFu::Tanki}));

struct YakuCase {
  const char* what;
  const char* shoupai;
  const char* rong;
  TableSituation sit;
  Y yaku;
  int fu;  // 0: not checked (yakuman)
};

void PrintTo(const YakuCase& c, std::ostream* os) { *os << c.what; }

class Yaku : public ::testing::TestWithParam<YakuCase> {};

TEST_P(Yaku, IsRecognisedWithItsHan) {
  const YakuCase& c = GetParam();
  const Scoring s = scoreOf(c.shoupai, c.rong, c.sit);
  ASSERT_TRUE(s.hasYaku) << c.what;
  EXPECT_EQ(yakuOf(s), c.yaku) << c.what;
  if (c.fu > 0) {
    EXPECT_EQ(s.fuFloor, c.fu) << c.what;
  }
  int han = 0;
  for (auto [n, h] : c.yaku) han += h;
  EXPECT_EQ(s.han, han) << c.what;
}

TableSituation with(std::initializer_list<std::pair<const char*, int>> flags, int seat = 1, int round = 0) {
  TableSituation s;
  s.seat = seat;
  s.round = round;
  for (auto [k, v] : flags) {
    const std::string f = k;
    if (f == "riichi") s.riichi = v;
    if (f == "ippatsu") s.ippatsu = v != 0;
    if (f == "chankan") s.chankan = v != 0;
    if (f == "rinshan") s.rinshan = v != 0;
    if (f == "last") s.last = v;
    if (f == "blessing") s.blessing = v;
  }
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    Situational, Yaku,
    ::testing::Values(
        YakuCase{"riichi", "m123456p234s678p9", "p9-", with({{"riichi", 1}}), {{1, 1}}, 40},
        YakuCase{"ippatsu", "m123456p234s678p9", "p9-", with({{"riichi", 1}, {"ippatsu", 1}}), {{1, 1}, {2, 1}}, 40},
        YakuCase{"double riichi", "m123456p234s678p9", "p9-", with({{"riichi", 2}}), {{21, 2}}, 40},
        YakuCase{"menzen tsumo", "m123456p234s678p9p9", "", {}, {{0, 1}}, 30},
        YakuCase{"chankan", "m123456p234s678p9", "p9-", with({{"chankan", 1}}), {{3, 1}}, 40},
        YakuCase{"rinshan with a concealed dragon kong", "m123456p234p9p9,z5555", "", with({{"rinshan", 1}}), {{0, 1}, {4, 1}, {18, 1}}, 60},
        YakuCase{"haitei", "m123456p234s678p9p9", "", with({{"last", 1}}), {{0, 1}, {5, 1}}, 30},
        YakuCase{"houtei", "m123456p234s678p9", "p9-", with({{"last", 2}}), {{6, 1}}, 40}));

INSTANTIATE_TEST_SUITE_P(
    Hand, Yaku,
    ::testing::Values(
        YakuCase{"pinfu and all simples", "m234567p234s6788", "s5-", {}, {{7, 1}, {8, 1}}, 30},
        YakuCase{"iipeikou", "m112233p456s6799", "s8-", {}, {{7, 1}, {9, 1}}, 30},
        YakuCase{"seat wind south", "m123456p234s5,z222=", "s5=", {}, {{11, 1}}, 30},
        YakuCase{"round wind east", "m123456p234s5,z111=", "s5=", {}, {{14, 1}}, 30},
        YakuCase{"double east for the dealer", "m123456p234s5,z111=", "s5=", with({}, 0, 0), {{10, 1}, {14, 1}}, 30},
        YakuCase{"west seat in the south round", "m123456p234s5,z333=", "s5=", with({}, 2, 1), {{12, 1}}, 30},
        YakuCase{"north seat, north round", "m123456p234s5,z444=", "s5=", with({}, 3, 3), {{13, 1}, {17, 1}}, 30},
        YakuCase{"south round wind", "m123456p234s5,z222=", "s5=", with({}, 3, 1), {{15, 1}}, 30},
        YakuCase{"west round wind", "m123456p234s5,z333=", "s5=", with({}, 3, 2), {{16, 1}}, 30},
        YakuCase{"white", "m123456p234s5,z555=", "s5=", {}, {{18, 1}}, 30},
        YakuCase{"green", "m123456p234s5,z666=", "s5=", {}, {{19, 1}}, 30},
        YakuCase{"red", "m123456p234s5,z777=", "s5=", {}, {{20, 1}}, 30},
        YakuCase{"seven pairs with riichi", "m1133p2255s4477z1", "z1-", with({{"riichi", 1}}), {{1, 1}, {22, 2}}, 25},
        YakuCase{"open chanta", "m123789p789s9,z444-", "s9-", {}, {{23, 1}}, 30},
        YakuCase{"ittsuu with pinfu", "m123456789p23s99", "p1-", {}, {{7, 1}, {24, 2}}, 30},
        YakuCase{"sanshoku with pinfu", "m234p234s23478p55", "s9-", {}, {{7, 1}, {25, 2}}, 30},
        YakuCase{"sanshoku doukou, sanankou, all simples", "m222p222s2225678", "s8-", {}, {{8, 1}, {26, 2}, {29, 2}}, 50},
        YakuCase{"sankantsu", "m234p5,s2222=,p3333-,z6666", "p5-", {}, {{19, 1}, {27, 2}}, 70},
        YakuCase{"toitoi", "m222p555s8,z444-,m999=", "s8-", {}, {{28, 2}}, 40},
        YakuCase{"shousangen with chanta", "m123s999z55566677", "", {}, {{0, 1}, {18, 1}, {19, 1}, {23, 2}, {29, 2}, {30, 2}}, 0},
        YakuCase{"honroutou and toitoi", "m111999p11z22,z777-", "p1-", {}, {{20, 1}, {28, 2}, {31, 2}}, 50},
        YakuCase{"ryanpeikou over seven pairs", "m112233p44556s22", "p6-", {}, {{7, 1}, {32, 3}}, 30},
        YakuCase{"junchan, sanshoku, pinfu", "m123789p789s7899", "s9-", {}, {{7, 1}, {25, 2}, {33, 3}}, 30},
        YakuCase{"honitsu and ittsuu, the single-wait reading", "m1234567899z444", "m9-", {}, {{24, 2}, {34, 3}}, 40},
        YakuCase{"open chinitsu", "s1123456778,s999=", "s6-", {}, {{35, 5}}, 30}));

INSTANTIATE_TEST_SUITE_P(
    Yakuman, Yaku,
    ::testing::Values(
        YakuCase{"daisangen", "m123s9z555666777", "s9-", {}, {{39, 13}}, 0},
        YakuCase{"suuankou by self-draw", "m111p222s333z5577z5", "", {}, {{40, 13}}, 0},
        YakuCase{"suuankou single wait", "m111p222s333z555z7", "z7-", {}, {{41, 13}}, 0},
        YakuCase{"tsuuiisou", "z1112223335577", "z5-", {}, {{42, 13}}, 0},
        YakuCase{"ryuuiisou", "s2233446668z666", "s8-", {}, {{43, 13}}, 0},
        YakuCase{"chinroutou", "m111999p111s9,s111=", "s9-", {}, {{44, 13}}, 0},
        YakuCase{"chuuren poutou", "m1113456789999", "m2-", {}, {{45, 13}}, 0},
        YakuCase{"chuuren nine-sided wait", "m1112345678999", "m5-", {}, {{46, 13}}, 0},
        YakuCase{"kokushi", "m119p19s19z123456", "z7-", {}, {{47, 13}}, 0},
        YakuCase{"kokushi thirteen-sided wait", "m19p19s19z1234567", "m1-", {}, {{48, 13}}, 0},
        YakuCase{"daisuushii", "z111222333m1,z444=", "m1-", {}, {{49, 13}}, 0},
        YakuCase{"shousuushii", "z11122233344m12", "m3-", {}, {{50, 13}}, 0},
        YakuCase{"suukantsu", "m1,z1111,p2222=,s3333-,m4444+", "m1-", {}, {{51, 13}}, 0},
        YakuCase{"tenhou", "m123456p234s678p9p9", "", with({{"blessing", 1}}, 0), {{37, 13}}, 0},
        YakuCase{"chiihou", "m123456p234s678p9p9", "", with({{"blessing", 2}}, 2), {{38, 13}}, 0}));

TEST(Dora, IndicatorsUraOnlyWithRiichiAndRedFivesFromTheTiles) {
  TableSituation s;
  s.riichi = 1;
  s.dora = {"m1"};  // dora m2
  s.ura = {"p8"};   // ura p9: the pair
  const Scoring r = scoreOf("m123456p234s678p9", "p9-", s);
  EXPECT_EQ(yakuOf(r), (Y{{1, 1}, {52, 1}, {53, 2}}));

  s.riichi = 0;
  s.seat = 1;
  const Scoring dama = scoreOf("m123456p234s678p9p9", "", s);
  EXPECT_EQ(yakuOf(dama), (Y{{0, 1}, {52, 1}})) << "ura dora count only for riichi hands";

  const Scoring red = scoreOf("m123406p234s678p9p9", "", TableSituation{});
  EXPECT_EQ(yakuOf(red), (Y{{0, 1}, {54, 1}}));
}

TEST(Dora, AloneIsNoYaku) {
  TableSituation s;
  s.dora = {"m1"};
  const Scoring r = scoreOf("m123456p234s678p9", "p9-", s);
  EXPECT_TRUE(r.complete);
  EXPECT_FALSE(r.hasYaku);
}

TEST(Readings, TripletsBeatSequencesWhenTheyScoreMore) {
  // 111222333m read as three concealed triplets (sanankou, 50 fu) beats three identical runs
  // (pinfu and iipeikou, 30 fu).
  const Scoring s = scoreOf("m111222333p45s99", "p6-", TableSituation{});
  EXPECT_EQ(yakuOf(s), (Y{{29, 2}}));
  EXPECT_EQ(s.fuFloor, 50);
  EXPECT_EQ(s.score, 3200);
}

TEST(Readings, PinfuBeatsTheClosedWaitReadingUntilSelfDrawPinfuIsOff) {
  // m2345 + m3: the 3 completes 345 (two-sided) or 234 (closed).
  const Scoring on = scoreOf("m23445p234567s99m3", "", TableSituation{});
  EXPECT_EQ(on.special, Special::TsumoPinfu);
  EXPECT_EQ(yakuOf(on), (Y{{0, 1}, {7, 1}}));

  Rules off;
  off.tsumoPinfu = false;
  const Scoring o = scoreOf("m23445p234567s99m3", "", TableSituation{}, off);
  EXPECT_EQ(yakuOf(o), (Y{{0, 1}}));
  EXPECT_EQ(o.wait, WaitFu::Kanchan) << "with pinfu gone the closed wait gives the most fu";
  EXPECT_EQ(o.fuBefore, 24);
  EXPECT_EQ(o.fuFloor, 30);
}

TEST(Readings, HighestScoreThenHanThenFu) {
  // Honitsu + ittsuu is a mangan either as a single wait or as a two-sided wait; the single
  // wait has more fu before rounding.
  const Scoring s = scoreOf("m1234567899z444", "m9-", TableSituation{});
  EXPECT_EQ(s.wait, WaitFu::Tanki);
  EXPECT_EQ(s.grade, Grade::Mangan);
}

TEST(Limits, CountedYakumanIsScoredAsYakumanWithItsYaku) {
  TableSituation s;
  s.riichi = 1;
  const Scoring r = scoreOf("p2233445566778p8", "", s);
  EXPECT_EQ(yakuOf(r), (Y{{0, 1}, {1, 1}, {7, 1}, {8, 1}, {32, 3}, {35, 6}}));
  EXPECT_EQ(r.han, 13);
  EXPECT_EQ(r.yakumanCount, 0);
  EXPECT_EQ(r.grade, Grade::Yakuman);
  EXPECT_EQ(r.score, 32000);
}

TEST(Limits, ThirtyFuFourHanIsNotAManganUnlessRoundedUp) {
  EXPECT_EQ(gradeOf(4, 30, 0, Rules{}), Grade::None);
  EXPECT_EQ(basicPoints(4, 30, 0, Rules{}), 1920);
  Rules kiriage;
  kiriage.kiriage = true;
  EXPECT_EQ(gradeOf(4, 30, 0, kiriage), Grade::Mangan);
  EXPECT_EQ(gradeOf(3, 60, 0, kiriage), Grade::Mangan);
  EXPECT_EQ(gradeOf(3, 70, 0, Rules{}), Grade::Mangan);
}

TEST(Limits, NotAWinningShape) {
  const Scoring s = scoreOf("m123456p234s678p1", "p9-", TableSituation{});
  EXPECT_FALSE(s.complete);
  EXPECT_FALSE(s.hasYaku);
}

// The winner's total from basic points agrees with the app's way of deriving the payments from the
// rounded win-on-discard score, at every han and fu of the table.
TEST(Points, WinnerTotalAgreesWithTheAppArithmetic) {
  for (int han = 1; han <= 13; ++han) {
    for (int fu : {20, 25, 30, 40, 50, 60, 70, 80, 90, 100, 110}) {
      for (int seat : {0, 1}) {
        for (bool tsumo : {false, true}) {
          BankRecord r;
          r.seatWind = seat;
          r.fan = han;
          r.before = r.after = fu;
          r.winTile = tsumo ? "1mT" : "1mL";
          const AppAnswer a = deriveAppAnswer(r, Rules{});
          const int mine = winnerTotal(basicPoints(han, fu, 0, Rules{}), seat == 0, tsumo);
          EXPECT_EQ(a.actualScore, mine) << han << " han " << fu << " fu seat " << seat << " tsumo " << tsumo;
        }
      }
    }
  }
  // Worked values.
  EXPECT_EQ(winnerTotal(basicPoints(1, 30, 0, Rules{}), false, true), 1100);
  EXPECT_EQ(winnerTotal(basicPoints(2, 20, 0, Rules{}), false, true), 1500);
  EXPECT_EQ(winnerTotal(basicPoints(4, 30, 0, Rules{}), false, true), 7900);
  EXPECT_EQ(winnerTotal(basicPoints(2, 30, 0, Rules{}), true, true), 3000);
  EXPECT_EQ(winnerTotal(basicPoints(1, 40, 0, Rules{}), true, true), 2100);
  EXPECT_EQ(winnerTotal(basicPoints(3, 25, 0, Rules{}), false, false), 3200);
}

}  // namespace
}  // namespace rsd::quizgen
