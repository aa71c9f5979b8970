// What the quiz display adds so an answer can be checked without a rule book: the indicators and
// the dora breakdown, the reason of every fu row and the waiting shape, the base points.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Fixture.h"
#include "presentation/TeachingTexts.h"
#include "quizdata/QuizParser.h"

namespace rsd {
namespace {

using testing::DisplayFixture;
using testing::Hand;
using testing::Key;

TEST(FuGroupReason, EveryKindOfGroup) {
  struct Case {
    MentsuFu group;
    const char* reason;
  };
  const Case cases[] = {
      {MentsuFu({"2m", "2m", "2m"}, 4), "暗刻・中張牌"},
      {MentsuFu({"2m", "2mP", "2m"}, 2), "明刻・中張牌"},
      {MentsuFu({"1p", "1p", "1pL"}, 4), "明刻・么九牌"},  // a pung completed on a discard is open
      {MentsuFu({"6j", "6j", "6jT"}, 8), "暗刻・么九牌"},  // on a self-draw it stays concealed
      {MentsuFu({"5mR", "5m", "5m", "5mA"}, 16), "暗槓・中張牌"},
      {MentsuFu({"9s", "9s", "9s", "9sA"}, 32), "暗槓・么九牌"},
      {MentsuFu({"3p", "3pP", "3p", "3pK"}, 8), "明槓・中張牌"},
      {MentsuFu({"1jM", "1j", "1j", "1j"}, 16), "明槓・么九牌"},
      {MentsuFu({"5j", "5j"}, 2), "雀頭（役牌）"},
      {MentsuFu({"1j", "1jL"}, 4), "雀頭（連風牌）"},
      // A figure no group can have is not explained away.
      {MentsuFu({"2m", "2m", "2m"}, 6), ""},
      {MentsuFu({"2m"}, 2), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FuGroupReason(c.group), c.reason) << c.group.haiList[0];
}

TEST(WaitShapeOf, EachWaitWithItsTiles) {
  using TF = GameEnum::TenpaiFu;
  struct Case {
    TF wait;
    const char* agari;
    std::optional<std::pair<std::string, TileList>> shape;
  };
  const Case cases[] = {
      {TF::KANCHAN, "5mRL", std::pair{std::string("嵌張待ち"), TileList{"4m", "5mRL", "6m"}}},
      {TF::PENCHAN, "3sT", std::pair{std::string("辺張待ち"), TileList{"1s", "2s", "3sT"}}},
      {TF::PENCHAN, "7pL", std::pair{std::string("辺張待ち"), TileList{"7pL", "8p", "9p"}}},
      {TF::TANKI, "6jL", std::pair{std::string("単騎待ち"), TileList{"6j", "6jL"}}},
      {TF::KANCHAN, "1mL", std::nullopt},  // no tile below one
      {TF::KANCHAN, "3jL", std::nullopt},  // honours make no runs
      {TF::PENCHAN, "5pT", std::nullopt},
      {TF::NONE, "5pT", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto got = WaitShapeOf(c.wait, c.agari);
    ASSERT_EQ(got.has_value(), c.shape.has_value()) << c.agari;
    if (!got) continue;
    EXPECT_EQ(got->name, c.shape->first);
    EXPECT_EQ(got->tiles, c.shape->second) << c.agari;
  }
}

TEST(BasePointsLine, NonDealerRonDealerTsumoAndARoundedUpMangan) {
  auto line = [](int fan, int fu, bool parent, bool ron, bool kiriage = false,
                 GameEnum::ManganInfo limit = GameEnum::ManganInfo::NONE) {
    BasePointsInputs in;
    in.fanSum = fan;
    in.floorFu = fu;
    in.isParent = parent;
    in.isRon = ron;
    in.isKiriageMangan = kiriage;
    in.manganInfo = kiriage ? GameEnum::ManganInfo::MANGAN : limit;
    return BasePointsLine(in);
  };
  EXPECT_EQ(line(3, 40, false, true), "40符×2^(3+2)=1280 → 子ロン×4 = 5200点");
  EXPECT_EQ(line(2, 30, true, false), "30符×2^(2+2)=480 → 親ツモ×2 = 1000点オール");
  EXPECT_EQ(line(1, 30, false, false), "30符×2^(1+2)=240 → 子ツモ×1/×2 = 300/500点");
  EXPECT_EQ(line(1, 40, true, true), "40符×2^(1+2)=320 → 親ロン×6 = 2000点");
  EXPECT_EQ(line(4, 30, false, true, true), "30符×2^(4+2)=1920 → 子ロン×4 = 7700点 → 切り上げ満貫");
  // A hand left without yaku still shows how its number comes about.
  EXPECT_EQ(line(0, 30, false, true), "30符×2^(0+2)=120 → 子ロン×4 = 500点");
  // A limit hand's score is the limit's; there is nothing to write out.
  EXPECT_EQ(line(4, 40, false, true, false, GameEnum::ManganInfo::MANGAN), "");
  EXPECT_EQ(line(6, 30, false, true, false, GameEnum::ManganInfo::HANEMAN), "");
}

QuizDisplaySnapshot RiichiHand(bool riichi) {
  auto snap = Hand({}, {"2m", "3m", "4m", "5p", "6p", "7p", "2s", "3s", "4s", "6s", "7s", "9m", "9m"}, "8sL",
                   {"2m", "5p"});
  snap.quiz.doraIndicatorList = {"1m"};
  snap.quiz.uraIndicatorList = {"4p"};
  snap.yakuList = riichi ? std::vector<YakuEntry>{{1, 1}, {7, 1}, {52, 1}, {53, 1}, {54, 1}}
                         : std::vector<YakuEntry>{{7, 1}, {52, 1}};
  snap.fanSum = riichi ? 5 : 2;
  return snap;
}

TEST(QuizDisplayIndicators, TheIndicatorRowAndARiichiHandsUraDora) {
  DisplayFixture f;
  f.Draw(RiichiHand(true));
  EXPECT_EQ(f.s->doraIndicatorInfoText->text, "表示牌");
  EXPECT_TRUE(f.shown(*f.s->doraIndicatorImages[0]));
  EXPECT_EQ(f.key(*f.s->doraIndicatorImages[0]), Key(0));  // 1m
  EXPECT_FALSE(f.shown(*f.s->doraIndicatorImages[1]));
  // The indicators start after the dora row and stay on its line.
  const eng::Rect firstIndicator = f.s->doraIndicatorImages[0]->gameObject().WorldRect();
  const eng::Rect lastDora = f.s->doraHaiImages[1]->gameObject().WorldRect();
  EXPECT_GT(firstIndicator.x, lastDora.x + lastDora.w);
  EXPECT_FLOAT_EQ(firstIndicator.y, lastDora.y);
  // Ura dora wait for the han panel.
  EXPECT_FALSE(f.h.IsVisible("uraDoraObject"));
  EXPECT_FALSE(f.h.IsVisible("doraBreakdownText"));
  f.d.correctFanInfoDisplayer->Show();
  EXPECT_TRUE(f.h.IsVisible("uraDoraObject"));
  EXPECT_EQ(f.s->uraDoraInfoText->text, "裏ドラ");
  EXPECT_EQ(f.key(*f.s->uraIndicatorImages[0]), Key(13));  // 4p
  EXPECT_EQ(f.s->uraDoraFanText->text, "1翻");
  const eng::Rect ura = f.s->uraIndicatorImages[0]->gameObject().WorldRect();
  EXPECT_GT(ura.x, firstIndicator.x + firstIndicator.w);
  EXPECT_FLOAT_EQ(ura.y, firstIndicator.y);
  EXPECT_EQ(f.s->doraBreakdownText->text, "ドラ内訳　ドラ 1翻　赤ドラ 1翻　裏ドラ 1翻");
  // The yaku list keeps its own text, the dora total at its end.
  EXPECT_EQ(eng::StripRichText(f.s->fansTextComponent->text).find("ドラ3"),
            eng::StripRichText(f.s->fansTextComponent->text).size() - std::string("ドラ3").size());
}

TEST(QuizDisplayIndicators, WithoutRiichiNoUraAndWithoutIndicatorsNoRow) {
  DisplayFixture f;
  f.Draw(RiichiHand(true));
  f.Draw(RiichiHand(false));
  f.d.correctFanInfoDisplayer->Show();
  EXPECT_FALSE(f.h.IsVisible("uraDoraObject"));
  EXPECT_EQ(f.s->doraBreakdownText->text, "ドラ内訳　ドラ 1翻　赤ドラ 0翻");
  auto bare = RiichiHand(false);
  bare.quiz.doraIndicatorList = {};
  bare.yakuList = {{7, 1}};
  f.Draw(bare);
  f.d.correctFanInfoDisplayer->Show();
  EXPECT_EQ(f.s->doraIndicatorInfoText->text, "");
  for (auto* img : f.s->doraIndicatorImages) EXPECT_FALSE(f.shown(*img));
  EXPECT_EQ(f.s->doraBreakdownText->text, "");
}

TEST(QuizDisplayFuReasons, EveryRowHasItsReasonAndTheWaitGetsARowOfItsOwn) {
  DisplayFixture f;
  auto snap = Hand({{"3p", "3pP", "3p", "3pK"}}, {"6j", "6j", "6j", "7p", "8p", "9s", "9s", "9s", "1j"}, "1jL");
  snap.fanSum = 2;
  snap.floorFu = 50;
  snap.beforeFu = 50;
  snap.tenpaiFu = GameEnum::TenpaiFu::TANKI;
  snap.mentsuFuList = {MentsuFu({"3p", "3pP", "3p", "3pK"}, 8), MentsuFu({"6j", "6j", "6j"}, 8),
                       MentsuFu({"9s", "9s", "9s"}, 8), MentsuFu({"1j", "1jL"}, 4)};
  f.Draw(snap);
  const char* reasons[] = {"明槓・中張牌", "暗刻・么九牌", "暗刻・么九牌", "雀頭（連風牌）"};
  for (std::size_t r = 0; r < 4; ++r) {
    EXPECT_EQ(f.s->mentsuFuReasonTexts[r]->text, reasons[r]) << r;
    // The figure beside the tiles keeps its text.
    EXPECT_EQ(f.s->mentsuFuTexts[r]->text, std::to_string(snap.mentsuFuList[r].fu) + "符");
  }
  EXPECT_EQ(f.s->mentsuFuReasonTexts[4]->text, "");
  EXPECT_FALSE(f.h.IsVisible("tenpaiFuObject"));
  f.d.correctFuInfoDisplayer->Show(4);
  ASSERT_TRUE(f.h.IsVisible("tenpaiFuObject"));
  EXPECT_EQ(f.s->tenpaiFuReasonText->text, "単騎待ち");
  EXPECT_EQ(f.s->tenpaiFuText->text, "2符");
  EXPECT_EQ(f.key(*f.s->tenpaiFuImages[0]), Key(30));
  EXPECT_EQ(f.key(*f.s->tenpaiFuImages[1]), Key(30));
  EXPECT_FALSE(f.shown(*f.s->tenpaiFuImages[2]));
  // In the slot of the fifth row, which stays hidden.
  EXPECT_FALSE(f.h.IsVisible("mentsuFuObjects[4]"));
  const eng::Vec2 slot = f.s->mentsuFuObjects[4]->WorldRect().Center();
  const eng::Vec2 wait = f.s->tenpaiFuObject->WorldRect().Center();
  EXPECT_FLOAT_EQ(wait.x, slot.x);
  EXPECT_FLOAT_EQ(wait.y, slot.y);
  // A hand whose wait earned nothing has no wait row; nor has a special fu case.
  snap.tenpaiFu = GameEnum::TenpaiFu::NONE;
  f.Draw(snap);
  f.d.correctFuInfoDisplayer->Show(4);
  EXPECT_FALSE(f.h.IsVisible("tenpaiFuObject"));
  snap.tenpaiFu = GameEnum::TenpaiFu::TANKI;
  snap.tokushuAgari = GameEnum::TokushuAgari::CHIHTOITSU;
  f.Draw(snap);
  f.d.correctFuInfoDisplayer->Show(4);
  EXPECT_FALSE(f.h.IsVisible("tenpaiFuObject"));
  EXPECT_EQ(f.s->mentsuFuReasonTexts[0]->text, "");
}

TEST(QuizDisplayBasePoints, UnderTheScoreLineOnceTheScorePanelIsShown) {
  DisplayFixture f;
  auto snap = Hand({}, {"2m", "3m", "4m", "5p", "6p", "7p", "2s", "3s", "4s", "6s", "7s", "9m", "9m"}, "8sL");
  snap.fanSum = 3;
  snap.floorFu = 40;
  snap.actualScore = snap.viewScore = 5200;
  f.Draw(snap);
  EXPECT_EQ(f.s->scoreTextComponent->text, "5,200点 (放銃者：5200点)");
  EXPECT_FALSE(f.h.IsVisible("basePointsText"));
  f.d.correctScoreInfoDisplayer->Show();
  EXPECT_TRUE(f.h.IsVisible("basePointsText"));
  EXPECT_EQ(f.s->basePointsText->text, "40符×2^(3+2)=1280 → 子ロン×4 = 5200点");
  // A dealer's self-draw, and a rounded-up mangan.
  snap.quiz.jikaze = GameEnum::Kaze::TON;
  snap.quiz.agariHai = "8sT";
  snap.fanSum = 2;
  snap.floorFu = 30;
  f.Draw(snap);
  EXPECT_EQ(f.s->basePointsText->text, "30符×2^(2+2)=480 → 親ツモ×2 = 1000点オール");
  snap.quiz.jikaze = testing::kSouth;
  snap.quiz.agariHai = "8sL";
  snap.fanSum = 4;
  snap.manganInfo = GameEnum::ManganInfo::MANGAN;
  snap.isKiriageMangan = true;
  snap.actualScore = snap.viewScore = 8000;
  f.Draw(snap);
  EXPECT_EQ(f.s->basePointsText->text, "30符×2^(4+2)=1920 → 子ロン×4 = 7700点 → 切り上げ満貫");
  EXPECT_EQ(f.s->scoreTextComponent->text, "8,000点 (放銃者：8000点)　[切り上げ満貫]");
}

TEST(QuizParserIndicators, FieldsFourAndFiveAreReadLeniently) {
  const char* answer = "fan:1,before:30,after:30,score:1000,fuhtei_fu:20";
  auto parse = [&](const std::string& four, const std::string& five) {
    return ParseQuizLines("1,2@/1m,2m,3m,4p,5p,6p,7s,8s,9s,2j,2j,2j,5m/5mL@[1,1]@0@" + four + "@" + five + "@1m",
                          answer, 0);
  };
  const QuizLineResult r = parse("4j,6p", "5sR");
  ASSERT_TRUE(r.ok) << r.error.ToString();
  EXPECT_EQ(r.quiz.doraIndicatorList, (TileList{"4j", "6p"}));
  EXPECT_EQ(r.quiz.uraIndicatorList, (TileList{"5sR"}));
  // Empty fields give no indicators; a piece that names no tile is left out and the quiz loads.
  const QuizLineResult odd = parse("", " 9j,3m ,x");
  ASSERT_TRUE(odd.ok) << odd.error.ToString();
  EXPECT_EQ(odd.quiz.doraIndicatorList.size(), 0u);
  EXPECT_EQ(odd.quiz.uraIndicatorList, (TileList{"3m"}));
}

}  // namespace
}  // namespace rsd
