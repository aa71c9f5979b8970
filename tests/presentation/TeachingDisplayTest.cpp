// What the quiz display adds so an answer can be checked without a rule book: the indicators and
// the dora breakdown, the reason of every fu row and the waiting shape, the base points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "Fixture.h"
#include "presentation/TeachingTexts.h"
#include "scoring/FuGroup.h"
#include "scoring/QuizAnswers.h"
#include "quizdata/QuizParser.h"
#include "text/Text.h"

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
  for (const Case& c : cases) EXPECT_EQ(FuGroupOf(c.group).reason, c.reason) << c.group.haiList[0];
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

BasePointsInputs Inputs(int fan, int fu, bool parent, bool ron, bool kiriage = false) {
  BasePointsInputs in;
  in.fanSum = fan;
  in.floorFu = fu;
  in.isParent = parent;
  in.isRon = ron;
  in.isKiriageMangan = kiriage;
  return in;
}

// Each step written out: the base points, each payment as base points times its share, and the
// round-up to 100 where the product is not a round hundred; a limit named with its own base points.
TEST(BasePointsLine, EveryPaymentWithItsRoundingAndTheLimitNamed) {
  struct Case {
    BasePointsInputs in;
    const char* line;
  };
  const Case cases[] = {
      {Inputs(2, 40, false, true), "基本点 40符 × 2^(2+2) = 640\n子ロン 640 × 4 = 2,560 → 2,600点"},
      {Inputs(1, 40, true, true), "基本点 40符 × 2^(1+2) = 320\n親ロン 320 × 6 = 1,920 → 2,000点"},
      // A dealer's self-draw: what each non-dealer pays.
      {Inputs(2, 30, true, false), "基本点 30符 × 2^(2+2) = 480\n親ツモ 480 × 2 = 960 → 1,000点オール"},
      // A non-dealer's self-draw: the dealer's share, then each non-dealer's.
      {Inputs(1, 30, false, false), "基本点 30符 × 2^(1+2) = 240\n子ツモ 親 240 × 2 = 480 → 500点・子 240 → 300点"},
      {Inputs(2, 20, false, false), "基本点 20符 × 2^(2+2) = 320\n子ツモ 親 320 × 2 = 640 → 700点・子 320 → 400点"},
      // A product that is already a round hundred needs no arrow.
      {Inputs(2, 25, false, true), "基本点 25符 × 2^(2+2) = 400\n子ロン 400 × 4 = 1,600点"},
      {Inputs(3, 25, false, false), "基本点 25符 × 2^(3+2) = 800\n子ツモ 親 800 × 2 = 1,600点・子 800点"},
      // Limits: reached through the fu (the formula passes the cap), rounded up by the house rule,
      // or by the han alone.
      {Inputs(4, 40, false, true), "基本点 40符 × 2^(4+2) = 2,560 → 満貫 2,000\n子ロン 2,000 × 4 = 8,000点"},
      {Inputs(3, 70, true, false), "基本点 70符 × 2^(3+2) = 2,240 → 満貫 2,000\n親ツモ 2,000 × 2 = 4,000点オール"},
      {Inputs(4, 30, false, true, true), "基本点 30符 × 2^(4+2) = 1,920 → 切り上げ満貫 2,000\n子ロン 2,000 × 4 = 8,000点"},
      {Inputs(4, 30, false, true), "基本点 30符 × 2^(4+2) = 1,920\n子ロン 1,920 × 4 = 7,680 → 7,700点"},
      {Inputs(6, 30, true, false), "跳満 基本点 3,000\n親ツモ 3,000 × 2 = 6,000点オール"},
      {Inputs(8, 40, false, false), "倍満 基本点 4,000\n子ツモ 親 4,000 × 2 = 8,000点・子 4,000点"},
      {Inputs(11, 30, false, true), "三倍満 基本点 6,000\n子ロン 6,000 × 4 = 24,000点"},
      {Inputs(AnswerFanInfo::kYakumanFanSum, 0, true, true), "役満 基本点 8,000\n親ロン 8,000 × 6 = 48,000点"},
      // A hand without yaku wins nothing.
      {Inputs(0, 30, false, true), ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BasePointsLine(c.in), c.line) << c.in.fanSum << " han " << c.in.floorFu << " fu";
  }
}

// English orders the payments its own way ("1000-2000": each non-dealer's share first, then the
// dealer's) and names what Japanese writes with 親 / 子; the figures are the Japanese working's.
TEST(BasePointsLine, EnglishWorkingKeepsEachFigureInItsPlace) {
  struct Restore {
    ~Restore() { tx::SetLanguage(tx::Language::Japanese); }
  } restore;
  tx::SetLanguage(tx::Language::English);
  const std::pair<BasePointsInputs, const char*> cases[] = {
      {Inputs(2, 40, false, true), "Base points 40 fu × 2^(2+2) = 640\nNon-dealer ron 640 × 4 = 2,560 → 2,600"},
      {Inputs(2, 30, true, false), "Base points 30 fu × 2^(2+2) = 480\nDealer tsumo 480 × 2 = 960 → 1,000 all"},
      {Inputs(1, 30, false, false),
       "Base points 30 fu × 2^(1+2) = 240\nNon-dealer tsumo: dealer 240 × 2 = 480 → 500, others 240 → 300"},
      {Inputs(4, 30, false, true, true),
       "Base points 30 fu × 2^(4+2) = 1,920 → kiriage mangan 2,000\nNon-dealer ron 2,000 × 4 = 8,000"},
      {Inputs(8, 40, false, false), "Baiman: base points 4,000\nNon-dealer tsumo: dealer 4,000 × 2 = 8,000, others 4,000"},
  };
  for (const auto& [in, line] : cases) EXPECT_EQ(BasePointsLine(in), line) << in.fanSum << " han " << in.floorFu << " fu";
}

// The figure ending just before `end` in `text` ("2,560" of "… = 2,560 →"), its commas skipped.
long long FigureBefore(const std::string& text, std::size_t end) {
  std::size_t begin = end;
  while (begin > 0 && (std::isdigit(static_cast<unsigned char>(text[begin - 1])) != 0 || text[begin - 1] == ',')) --begin;
  std::string digits = text.substr(begin, end - begin);
  digits.erase(std::remove(digits.begin(), digits.end(), ','), digits.end());
  return digits.empty() ? -1 : std::stoll(digits);
}
// The figure starting at `at`, read like FigureBefore.
long long FigureAt(const std::string& text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) != 0 || text[end] == ',')) ++end;
  return FigureBefore(text, end);
}

// Over every score-table cell, each side, each way of winning and both round-up rules, the working
// is true arithmetic (base × share = product, each arrow a round-up to the next 100) and its payments
// are the ones the quiz takes as the right answer.
TEST(BasePointsLine, TheWorkingAddsUpToTheAnswerInEveryCell) {
  const std::string times = " × ", equals = " = ", arrow = " → ", points = "点";
  int lines = 0;
  for (const int fu : {20, 25, 30, 40, 50, 60, 70, 80, 90, 100, 110}) {
    for (int fan = 1; fan <= 13; ++fan) {
      for (const bool parent : {true, false}) {
        for (const bool ron : {true, false}) {
          for (const bool kiriage : {false, true}) {
            const std::string line = BasePointsLine(Inputs(fan, fu, parent, ron, kiriage));
            SCOPED_TRACE(line);
            ++lines;
            const std::size_t newline = line.find('\n');
            ASSERT_NE(newline, std::string::npos);
            const std::string payments = line.substr(newline + 1);
            for (std::size_t at = payments.find(times); at != std::string::npos; at = payments.find(times, at + 1)) {
              const std::size_t product = payments.find(equals, at) + equals.size();
              EXPECT_EQ(FigureBefore(payments, at) * FigureAt(payments, at + times.size()), FigureAt(payments, product));
            }
            for (std::size_t at = payments.find(arrow); at != std::string::npos; at = payments.find(arrow, at + 1)) {
              const long long before = FigureBefore(payments, at), after = FigureAt(payments, at + arrow.size());
              EXPECT_EQ(after, score::RoundUp100(static_cast<int>(before)));
              EXPECT_NE(after, before);
            }
            // The payments are the figures before 点, in the line's order.
            std::vector<int> written;
            for (std::size_t at = payments.find(points); at != std::string::npos; at = payments.find(points, at + 1)) {
              written.push_back(static_cast<int>(FigureBefore(payments, at)));
            }
            const AnswerScoreInfo answer(parent ? GameEnum::Kaze::TON : testing::kSouth, ron ? "5mL" : "5mT", fan, fu,
                                         kiriage);
            std::vector<int> expected = answer.callScores;
            if (answer.scoreCallType == GameEnum::ScoreCallType::SPLIT) std::swap(expected[0], expected[1]);
            EXPECT_EQ(written, expected);
          }
        }
      }
    }
  }
  EXPECT_EQ(lines, 11 * 13 * 8);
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
  snap.fanSum = 2;
  snap.floorFu = 40;
  snap.actualScore = snap.viewScore = 2600;
  f.Draw(snap);
  EXPECT_EQ(f.s->scoreTextComponent->text, "2,600点 (放銃者：2600点)");
  EXPECT_FALSE(f.h.IsVisible("basePointsText"));
  f.d.correctScoreInfoDisplayer->Show();
  EXPECT_TRUE(f.h.IsVisible("basePointsText"));
  EXPECT_EQ(f.s->basePointsText->text, "基本点 40符 × 2^(2+2) = 640\n子ロン 640 × 4 = 2,560 → 2,600点");
  // A dealer's self-draw, a non-dealer's, and a rounded-up mangan: the drawing passes the seat,
  // the way of winning and the rule's verdict through.
  snap.quiz.jikaze = GameEnum::Kaze::TON;
  snap.quiz.agariHai = "8sT";
  snap.fanSum = 2;
  snap.floorFu = 30;
  f.Draw(snap);
  EXPECT_EQ(f.s->basePointsText->text, "基本点 30符 × 2^(2+2) = 480\n親ツモ 480 × 2 = 960 → 1,000点オール");
  snap.quiz.jikaze = testing::kSouth;
  snap.fanSum = 1;
  f.Draw(snap);
  EXPECT_EQ(f.s->basePointsText->text, "基本点 30符 × 2^(1+2) = 240\n子ツモ 親 240 × 2 = 480 → 500点・子 240 → 300点");
  snap.quiz.agariHai = "8sL";
  snap.fanSum = 4;
  snap.manganInfo = GameEnum::ManganInfo::MANGAN;
  snap.isKiriageMangan = true;
  snap.actualScore = snap.viewScore = 8000;
  f.Draw(snap);
  EXPECT_EQ(f.s->basePointsText->text, "基本点 30符 × 2^(4+2) = 1,920 → 切り上げ満貫 2,000\n子ロン 2,000 × 4 = 8,000点");
  EXPECT_EQ(f.s->scoreTextComponent->text, "8,000点 (放銃者：8000点)　[切り上げ満貫]");
}

// A hand the house rules leave without yaku (only the quiz browser shows one) says so and why, and
// shows no score it could not win.
TEST(QuizDisplayNoYaku, SaysWhichRuleTookItsOnlyYakuAndShowsNoScore) {
  const QuizLineResult parsed =
      ParseQuizLines("1,2@[2m,3mP,4m]/3p,4p,5p,6s,7s,2s,2s,2s,5m,5m/8sL@[8,1],[52,1]@0@1p@@2p",
                     "fan:2,before:24,after:30,score:2000,fuhtei_fu:20,[2s/2s/2s]:4", 0);
  ASSERT_TRUE(parsed.ok) << parsed.error.ToString();
  const QuizData& quiz = parsed.quiz;
  const auto [fan, fu, score] = Derive(quiz, HouseRules{.kuitan = false});
  ASSERT_EQ(fan.fanSum, 0);
  DisplayFixture f;
  f.Draw(MakeQuizDisplaySnapshot(0, quiz, fan, fu, score, GameEnum::Setting_ScoreAnswerType::ACTUAL));
  EXPECT_EQ(f.s->fanSumTextComponent->text, "役なし");
  EXPECT_EQ(f.s->fansTextComponent->text, "喰いタンなし\n鳴いた断幺九は役になりません");
  EXPECT_EQ(f.s->scoreTextComponent->text, "役なしのため和了できません（喰いタンなし）");
  EXPECT_EQ(f.s->basePointsText->text, "");
  // With the rule on, the same hand has its yaku and its score.
  const QuizAnswers withKuitan = Derive(quiz, HouseRules{.kuitan = true});
  f.Draw(MakeQuizDisplaySnapshot(0, quiz, withKuitan.fan, withKuitan.fu, withKuitan.score,
                                 GameEnum::Setting_ScoreAnswerType::ACTUAL));
  EXPECT_EQ(f.s->fanSumTextComponent->text, "2翻");
  EXPECT_EQ(f.s->scoreTextComponent->text, "2,000点 (放銃者：2000点)");
}

// Each rule that took the yaku has its name and reason; two are joined, and a hand that simply has
// none says so. The same flags give the English lines.
TEST(QuizDisplayNoYaku, EachRuleThatTookTheYakuIsNamedInEitherLanguage) {
  struct Restore {
    ~Restore() { tx::SetLanguage(tx::Language::Japanese); }
  } restore;
  struct Case {
    tx::Language language;
    bool tanyao, pinfu;
    const char* reason;
    const char* score;
  };
  const Case cases[] = {
      {tx::Language::Japanese, false, true, "ツモ平和なし\nツモの平和は役になりません",
       "役なしのため和了できません（ツモ平和なし）"},
      {tx::Language::Japanese, true, true,
       "喰いタンなし\n鳴いた断幺九は役になりません\nツモ平和なし\nツモの平和は役になりません",
       "役なしのため和了できません（喰いタンなし・ツモ平和なし）"},
      {tx::Language::Japanese, false, false, "役がありません", "役なしのため和了できません"},
      {tx::Language::English, true, true,
       "No kuitan\nAn open Tanyao is not a yaku\nNo tsumo pinfu\nA self-drawn Pinfu is not a yaku",
       "No yaku, so the hand cannot win (No kuitan, No tsumo pinfu)"},
  };
  DisplayFixture f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    tx::SetLanguage(c.language);
    auto snap = testing::Hand({}, {"2m", "3m", "4m", "5p", "6p", "7p", "2s", "3s", "4s", "6s", "7s", "9m", "9m"}, "8sT");
    snap.fanSum = 0;
    snap.isTanyaoDropped = c.tanyao;
    snap.isPinfuDropped = c.pinfu;
    f.Draw(snap);
    EXPECT_EQ(f.s->fansTextComponent->text, c.reason);
    EXPECT_EQ(f.s->scoreTextComponent->text, c.score);
  }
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
