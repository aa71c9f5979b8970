// The quiz display drawn on fixture quizzes: positions, pictures, markers and texts of the widgets.
#include <gtest/gtest.h>

#include "Fixture.h"
#include "presentation/QuizDisplayBuilder.h"
#include "text/Text.h"

namespace rsd {
namespace {

using testing::DisplayFixture;
using testing::Hand;
using testing::Key;
using testing::kSouth;
using TA = GameEnum::TokushuAgari;
using MI = GameEnum::ManganInfo;

const TileList kThirteen = {"1m", "2m", "3m", "4m", "5m", "6m", "7m", "8m", "9m", "1p", "2p", "3p", "4p"};
const TileList kTen = {"1m", "1m", "1m", "2m", "2m", "2m", "3m", "3m", "3m", "4m"};

constexpr float kUpW = 42, kUpH = 56, kSideW = 56, kSideH = 42;

TEST(HandRow, ConcealedHandStartsAtOriginAndSetsWinningTileApart) {
  DisplayFixture f;
  struct Case {
    const char* agari;
    const char* label;
  };
  for (const Case c : {Case{"5pT", "ツモ"}, Case{"5pL", "ロン"}, Case{"5p", "ロン"}}) {
    SCOPED_TRACE(c.agari);
    f.Draw(Hand({}, kThirteen, c.agari));
    for (int k = 0; k < 13; ++k) {
      EXPECT_FLOAT_EQ(f.pos(f.hai(k)).x, kUpW * static_cast<float>(k));
      EXPECT_FLOAT_EQ(f.pos(f.hai(k)).y, 0);
      EXPECT_FLOAT_EQ(f.size(f.hai(k)).x, kUpW);
      EXPECT_FLOAT_EQ(f.size(f.hai(k)).y, kUpH);
    }
    EXPECT_EQ(f.key(f.hai(0)), Key(0));
    EXPECT_EQ(f.key(f.hai(12)), Key(13));
    EXPECT_FLOAT_EQ(f.pos(f.hai(13)).x, 13 * kUpW + 10);
    EXPECT_EQ(f.key(f.hai(13)), Key(14));
    EXPECT_EQ(f.shownHai(), 14);
    // The label beside the winning tile, where the row has room for it, centred on the tile.
    EXPECT_FLOAT_EQ(f.s->tsumoInfoText->transform.localPosition.x, 14 * kUpW + 10 + 4);
    const eng::Rect label = f.s->tsumoInfoText->WorldRect(), tile = f.hai(13).gameObject().WorldRect();
    EXPECT_NEAR(label.y + label.h / 2, tile.y + tile.h / 2, 0.01f);
    EXPECT_EQ(f.h.TextOf("tsumoInfoText"), c.label);
    EXPECT_FLOAT_EQ(f.s->haiImagesRect->transform.localScale.x, 1.0f);
  }
}

TEST(HandRow, AnyKanShrinksTheRowAndTheNextHandIsFullSizeAgain) {
  DisplayFixture f;
  for (TileList meld : {TileList{"1m", "1m", "1m", "1mA"}, TileList{"1m", "1mM", "1m", "1m"},
                        TileList{"1m", "1mP", "1m", "1mK"}}) {
    SCOPED_TRACE(meld[3]);
    f.Draw(Hand({meld}, kTen, "4mT"));
    EXPECT_FLOAT_EQ(f.s->haiImagesRect->transform.localScale.x, 0.8f);
    EXPECT_FLOAT_EQ(f.s->haiImagesRect->transform.localScale.y, 0.8f);
    f.Draw(Hand({{"5p", "5pP", "5p"}}, kTen, "4mT"));
    EXPECT_FLOAT_EQ(f.s->haiImagesRect->transform.localScale.x, 1.0f);
  }
}

TEST(HandRow, AddedKongStacksOnTheTakenTileAndTakesThreeWidths) {
  DisplayFixture f;
  f.Draw(Hand({{"5p", "5pP", "5p", "5pK"}}, kTen, "4mT"));
  EXPECT_FLOAT_EQ(f.pos(f.hai(0)).x, 0);
  EXPECT_FLOAT_EQ(f.pos(f.hai(1)).x, kUpW);
  EXPECT_EQ(f.key(f.hai(1)), Key(51));
  EXPECT_FLOAT_EQ(f.size(f.hai(1)).x, kSideW);
  EXPECT_FLOAT_EQ(f.size(f.hai(1)).y, kSideH);
  EXPECT_FLOAT_EQ(f.pos(f.hai(2)).x, kUpW + kSideW);
  // The added tile lies on the taken tile, raised by that tile's height.
  EXPECT_FLOAT_EQ(f.pos(f.hai(3)).x, kUpW);
  EXPECT_FLOAT_EQ(f.pos(f.hai(3)).y, kSideH);
  EXPECT_EQ(f.key(f.hai(3)), Key(51));
  EXPECT_FLOAT_EQ(f.s->kakanPosition.x, kUpW);
  EXPECT_FLOAT_EQ(f.s->kakanPosition.y, kSideH);
  // Concealed tiles follow after three widths and the meld gap.
  EXPECT_FLOAT_EQ(f.pos(f.hai(4)).x, 2 * kUpW + kSideW + 10);
}

TEST(HandRow, ConcealedKongShowsBothEndsFaceDownAndMovesTheRedFiveSecond) {
  DisplayFixture f;
  f.Draw(Hand({{"5mR", "5m", "5m", "5mA"}}, kTen, "4mT"));
  EXPECT_EQ(f.key(f.hai(0)), Key(74));
  EXPECT_EQ(f.key(f.hai(1)), Key(9));
  EXPECT_EQ(f.key(f.hai(2)), Key(4));
  EXPECT_EQ(f.key(f.hai(3)), Key(74));
  EXPECT_FALSE(f.marker(0));
  EXPECT_TRUE(f.marker(1));
  EXPECT_FALSE(f.marker(2));
  EXPECT_FALSE(f.marker(3));
  for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(f.pos(f.hai(k)).x, kUpW * static_cast<float>(k));
  EXPECT_FLOAT_EQ(f.pos(f.hai(4)).x, 4 * kUpW + 10);
  // The marker sits inside its own picture, wherever that picture is.
  auto& m = *f.s->pocchiImagesObject[1];
  EXPECT_EQ(m.parent(), &f.hai(1).gameObject());
  EXPECT_FLOAT_EQ(m.transform.localPosition.x, kUpW - 8);
  EXPECT_FLOAT_EQ(m.transform.localPosition.y, kUpH - 8);
}

TEST(HandRow, RedFiveMarkersFollowConcealedAndWinningTilesAndResetBetweenQuizzes) {
  DisplayFixture f;
  TileList tehai = kTen;
  tehai[9] = "5sR";
  f.Draw(Hand({{"5pRC", "6p", "7p"}}, tehai, "5mRL"));
  EXPECT_TRUE(f.marker(0));
  EXPECT_EQ(f.key(f.hai(0)), Key(56));
  EXPECT_FALSE(f.marker(1));
  EXPECT_TRUE(f.marker(12));
  EXPECT_TRUE(f.marker(13));
  EXPECT_EQ(f.key(f.hai(13)), Key(9));
  // Sideways red five: the marker follows the wider picture.
  EXPECT_FLOAT_EQ(f.s->pocchiImagesObject[0]->transform.localPosition.x, kSideW - 8);
  f.Draw(Hand({}, kThirteen, "5pT"));
  for (int k = 0; k < 18; ++k) EXPECT_FALSE(f.marker(k)) << k;
}

TEST(HandRow, LongestHandFitsThePoolAndTheCanvas) {
  DisplayFixture f;
  auto snap = Hand({{"1m", "1mM", "1m", "1m"}, {"2p", "2pP", "2p", "2pK"}, {"3s", "3s", "3s", "3sA"},
                    {"4j", "4j", "4jM", "4j"}},
                   {"5j"}, "5jL");
  f.Draw(snap);
  EXPECT_TRUE(f.s->lastProblems().empty());
  EXPECT_EQ(f.shownHai(), 18);
  // The rightmost picture, in canvas units, stays on the 720-wide canvas.
  float right = 0;
  for (auto* img : f.s->haiImages) {
    const eng::Rect r = img->gameObject().WorldRect();
    right = std::max(right, r.x + r.w);
  }
  EXPECT_LE(right, 720.0f);
}

TEST(HandRow, HandBeyondThePoolIsDrawnAsFarAsItFitsAndReported) {
  DisplayFixture f;
  auto snap = Hand({{"1m", "1mM", "1m", "1m"}, {"2p", "2pM", "2p", "2p"}, {"3s", "3sM", "3s", "3s"},
                    {"4j", "4jM", "4j", "4j"}},
                   {"5j", "6j"}, "5jL");
  f.Draw(snap);
  EXPECT_EQ(f.shownHai(), 18);
  ASSERT_EQ(f.s->lastProblems().size(), 1u);
  EXPECT_NE(f.s->lastProblems()[0].find("19 tiles"), std::string::npos);
  EXPECT_TRUE(f.h.Logged("CommonQuizSetter - " + f.s->lastProblems()[0]));
}

TEST(DoraRow, ShowsOnlyHeldDoraAndSkipsEmptyEntries) {
  struct Case {
    const char* name;
    TileList dora;
    std::vector<std::string> keys;
  };
  const std::vector<Case> cases = {
      {"one held, one not", {"3s", "9m"}, {Key(22)}},
      {"none held", {"9m", "7j"}, {}},
      {"empty entries name no tile", {"", "  "}, {}},
      {"trimmed before the lookup", {" 3s ", "\t4p"}, {Key(22), Key(13)}},
      {"plain five matches a red five", {"5p", "5pR"}, {Key(14), Key(19)}},
  };
  DisplayFixture f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Held: 3s (as a chow's taken tile), 4p, red 5p; no 9m, no 7j.
    f.Draw(Hand({{"3sC", "4s", "5s"}}, {"1m", "1m", "1m", "2m", "2m", "2m", "4p", "4p", "5pR", "6p"}, "7pT", c.dora));
    for (std::size_t n = 0; n < f.s->doraHaiImages.size(); ++n) {
      const eng::Image& img = *f.s->doraHaiImages[n];
      if (n < c.keys.size()) {
        ASSERT_TRUE(f.shown(img)) << n;
        EXPECT_EQ(f.key(img), c.keys[n]);
        const eng::Vec2 o = f.s->doraHaiOrigin->transform.localPosition;
        EXPECT_FLOAT_EQ(f.pos(img).x, o.x + 39.0f * static_cast<float>(n));
        EXPECT_FLOAT_EQ(f.pos(img).y, o.y);
        EXPECT_FLOAT_EQ(f.size(img).x, 39);
        EXPECT_FLOAT_EQ(f.size(img).y, 52);
      } else {
        EXPECT_FALSE(f.shown(img)) << n;
      }
    }
    EXPECT_EQ(f.h.TextOf("doraInfoText"), c.keys.empty() ? "表示牌ドラなし" : "ドラ");
    EXPECT_TRUE(f.s->lastProblems().empty());
  }
}

TEST(HanPanel, SituationLineAndYakuListWithSizeRunsAndDoraSuffix) {
  DisplayFixture f;
  auto snap = Hand({}, kThirteen, "5pT");
  snap.yakuList = {{1, 1}, {0, 1}, {52, 2}, {54, 1}};
  snap.fanSum = 5;
  f.Draw(snap);
  EXPECT_EQ(f.h.TextOf("situationYakuTextComponent"), "立直　門前清自摸和　");
  EXPECT_EQ(f.h.TextOf("fansTextComponent"), "立直<size=23>(1)</size>　門前清自摸和<size=23>(1)</size>　ドラ3");
  EXPECT_EQ(f.s->fansTextComponent->fontSize, 30);
  EXPECT_EQ(f.h.TextOf("fanSumTextComponent"), "5翻");
  const auto runs = eng::ParseRichText(f.s->fansTextComponent->text, f.s->fansTextComponent->fontSize);
  ASSERT_GE(runs.size(), 2u);
  EXPECT_EQ(runs[0].text, "立直");
  EXPECT_EQ(runs[0].size, 30);
  EXPECT_EQ(runs[1].text, "(1)");
  EXPECT_EQ(runs[1].size, 23);

  snap.yakuList = {{28, 2}, {34, 2}};
  snap.fanSum = 999;
  f.Draw(snap);
  EXPECT_EQ(f.h.TextOf("situationYakuTextComponent"), "状況役なし");
  EXPECT_EQ(f.h.TextOf("fanSumTextComponent"), "");
}

// A long list breaks between yaku, never inside one, into as many lines as its box holds at the
// largest size that fits; the longest lists of the bank go down to the smallest text size.
TEST(HanPanel, LongListsBreakBetweenYakuAtTheLargestSizeThatFits) {
  struct Case {
    const char* name;
    std::vector<YakuEntry> yaku;
    int fontSize;
    std::size_t lines;
  };
  const std::vector<Case> cases = {
      {"one line", {{1, 1}, {0, 1}}, 30, 1},
      {"four yaku with dora", {{0, 1}, {1, 1}, {7, 1}, {52, 3}}, 30, 2},
      {"eight yaku", {{1, 1}, {2, 1}, {0, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 2}, {23, 2}, {52, 12}}, eng::kMinTextSize, 3},
  };
  DisplayFixture f;
  const eng::Vec2 box = f.s->fansTextComponent->gameObject().transform.size;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto snap = Hand({}, kThirteen, "5pT");
    snap.yakuList = c.yaku;
    f.Draw(snap);
    const eng::Text& t = *f.s->fansTextComponent;
    EXPECT_EQ(t.fontSize, c.fontSize);
    std::vector<std::string> lines{""};
    for (const char ch : t.text) {
      if (ch == '\n') {
        lines.emplace_back();
      } else {
        lines.back() += ch;
      }
    }
    EXPECT_EQ(lines.size(), c.lines) << t.text;
    EXPECT_LE(static_cast<float>(lines.size()) * kLineEms * static_cast<float>(t.fontSize), box.y);
    for (const std::string& line : lines) {
      const std::string plain = eng::StripRichText(line);
      // Every line starts with a yaku's name and ends after a han count or the dora.
      EXPECT_NE(plain.rfind("(", 0), 0u) << line;
      EXPECT_TRUE(plain.ends_with(")") || plain.ends_with(")　") || plain.find("ドラ") != std::string::npos) << line;
      EXPECT_LE(EstimatedEms(plain) * static_cast<float>(t.fontSize), box.x + static_cast<float>(t.fontSize)) << line;
    }
  }
}

TEST(HanPanel, EntriesWithoutHanOrNameAreLeftOutAndReported) {
  DisplayFixture f;
  auto snap = Hand({}, kThirteen, "5pT");
  snap.yakuList = {{1}, {36, 1}, {7, 1}};
  f.Draw(snap);
  EXPECT_EQ(f.h.TextOf("fansTextComponent"), "平和<size=23>(1)</size>　");
  EXPECT_EQ(f.h.TextOf("situationYakuTextComponent"), "立直　");
  EXPECT_EQ(f.s->lastProblems().size(), 2u);
}

struct FuCase {
  const char* name;
  int fanSum;
  MI mangan;
  TA tokushu;
  GameEnum::TsumoFu tsumoFu;
  GameEnum::TenpaiFu tenpaiFu;
  const char* fuSum;
  const char* basics;
  const char* beforeFu;
  bool rows;
};

TEST(FuPanel, EverySpecialCaseAndTheGeneralBasicsLine) {
  using TF = GameEnum::TsumoFu;
  using TP = GameEnum::TenpaiFu;
  const std::vector<FuCase> cases = {
      {"mangan", 5, MI::MANGAN, TA::NONE, TF::TSUMO_FU, TP::TANKI, "満貫", "", "", false},
      {"yakuman", 999, MI::YAKUMAN, TA::KOKUSHIMUSOU, TF::NONE, TP::NONE, "役満", "", "", false},
      {"haneman over a special case", 6, MI::HANEMAN, TA::CHIHTOITSU, TF::NONE, TP::NONE, "跳満", "", "", false},
      {"open pinfu shape", 2, MI::NONE, TA::KUIPINFU, TF::NONE, TP::NONE, "30符", "(喰いピン形 30符)", "", false},
      {"self-drawn pinfu", 2, MI::NONE, TA::TSUMOPINFU, TF::NONE, TP::NONE, "20符", "(ツモ平和 20符)", "", false},
      {"seven pairs", 2, MI::NONE, TA::CHIHTOITSU, TF::NONE, TP::NONE, "25符", "(七対子 25符)", "", false},
      {"tsumo, single wait", 2, MI::NONE, TA::NONE, TF::TSUMO_FU, TP::TANKI, "40符", "副底：20符　ツモ符：2符　単騎待ち：2符　",
       "(切り上げ前32符)", true},
      {"concealed ron, closed wait", 3, MI::NONE, TA::NONE, TF::MENZEN_KAFU, TP::KANCHAN, "40符",
       "副底：20符　門前加符（ロン符）：10符　嵌張待ち：2符", "(切り上げ前32符)", true},
      {"edge wait", 1, MI::NONE, TA::NONE, TF::NONE, TP::PENCHAN, "40符", "副底：20符　辺張待ち：2符", "(切り上げ前32符)", true},
      {"kokushi below the limit", 4, MI::MANGAN, TA::KOKUSHIMUSOU, TF::NONE, TP::NONE, "40符", "副底：20符　",
       "(切り上げ前32符)", true},
  };
  DisplayFixture f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto snap = Hand({}, kThirteen, "5pT");
    snap.fanSum = c.fanSum;
    snap.manganInfo = c.mangan;
    snap.tokushuAgari = c.tokushu;
    snap.tsumoFu = c.tsumoFu;
    snap.tenpaiFu = c.tenpaiFu;
    snap.beforeFu = 32;
    snap.floorFu = 40;
    snap.mentsuFuList = {MentsuFu({"1m", "1m", "1m"}, 8), MentsuFu({"9p", "9p"}, 2)};
    // A previous quiz's rows must not survive a case that draws none.
    auto previous = snap;
    previous.fanSum = 2;
    previous.tokushuAgari = TA::NONE;
    f.Draw(previous);
    f.Draw(snap);
    EXPECT_EQ(f.h.TextOf("fuSumTextComponent"), c.fuSum);
    EXPECT_EQ(f.h.TextOf("fusTextComponent[0]"), c.basics);
    EXPECT_EQ(f.h.TextOf("beforeFuText"), c.beforeFu);
    EXPECT_EQ(f.h.TextOf("mentsuFuTexts[0]"), c.rows ? "8符" : "");
    EXPECT_EQ(f.h.TextOf("mentsuFuTexts[1]"), c.rows ? "2符" : "");
    EXPECT_EQ(f.shown(*f.s->mentsuFuImages[0]), c.rows);
    EXPECT_EQ(f.shown(*f.s->mentsuFuImages[4]), c.rows);
    for (auto* row : f.s->mentsuFuObjects) EXPECT_FALSE(row->activeSelf());
  }
}

TEST(FuPanel, RowsPlaceTilesLabelsAndStackedOrFaceDownTiles) {
  DisplayFixture f;
  auto snap = Hand({}, kThirteen, "5pT");
  snap.fanSum = 2;
  snap.mentsuFuList = {
      MentsuFu({"2m", "3m", "4mL"}, 2),           // won: the last tile stands apart
      MentsuFu({"5p", "5pP", "5p", "5pK"}, 8),    // added kong
      MentsuFu({"5sR", "5s", "5s", "5sA"}, 32),   // concealed kong with a red five
      MentsuFu({"7j", "7j"}, 2),                  // pair
      MentsuFu({"1s", "1s", "1s", "1s"}, 16),     // four tiles, nothing stacked
  };
  f.Draw(snap);
  EXPECT_TRUE(f.s->lastProblems().empty());
  auto img = [&](int i) -> eng::Image& { return *f.s->mentsuFuImages[static_cast<std::size_t>(i)]; };
  auto label = [&](int r) { return f.s->mentsuFuTexts[static_cast<std::size_t>(r)]->gameObject().transform.localPosition; };
  const eng::Vec2 o = f.pos(img(0));  // the scene's start of row 0; every row starts at the same local place
  // Row 0: 30-wide tiles, the won tile 10 further.
  EXPECT_FLOAT_EQ(f.pos(img(1)).x, o.x + 30);
  EXPECT_FLOAT_EQ(f.pos(img(2)).x, o.x + 70);
  EXPECT_FLOAT_EQ(f.size(img(2)).x, 30);
  // Each figure 4 after its row's last tile, its reason kFuReasonGap after the figure.
  EXPECT_FLOAT_EQ(label(0).x, o.x + 104);
  EXPECT_FLOAT_EQ(label(0).y, 20);
  EXPECT_FLOAT_EQ(f.s->mentsuFuReasonTexts[0]->gameObject().WorldRect().x - f.s->mentsuFuTexts[0]->gameObject().WorldRect().x,
                  kFuReasonGap);
  EXPECT_FALSE(f.shown(img(3)));
  // Row 1: shrunk, the added tile on the taken tile.
  EXPECT_FLOAT_EQ(f.s->mentsuFuObjects[1]->transform.localScale.x, 0.8f);
  EXPECT_FLOAT_EQ(f.pos(img(7)).x, o.x + 30);
  EXPECT_FLOAT_EQ(f.pos(img(7)).y, o.y + 30);
  EXPECT_EQ(f.key(img(7)), Key(51));
  EXPECT_FLOAT_EQ(label(1).x, o.x + 104);  // 30 + a sideways 40 + 30
  // Its figure and reason keep their full size in the shrunk row.
  EXPECT_FLOAT_EQ(f.s->mentsuFuTexts[1]->gameObject().WorldScale().x, 1.0f);
  EXPECT_FLOAT_EQ(f.s->mentsuFuReasonTexts[1]->gameObject().WorldScale().x, 1.0f);
  // Row 2: back, red five, five, back; not shrunk (only an added tile shrinks a fu row).
  EXPECT_EQ(f.key(img(8)), Key(74));
  EXPECT_EQ(f.key(img(9)), Key(29));
  EXPECT_EQ(f.key(img(10)), Key(24));
  EXPECT_EQ(f.key(img(11)), Key(74));
  EXPECT_FLOAT_EQ(f.s->mentsuFuObjects[2]->transform.localScale.x, 1.0f);
  EXPECT_FLOAT_EQ(label(2).x, o.x + 124);
  // Rows 3 and 4.
  EXPECT_FLOAT_EQ(label(3).x, o.x + 64);
  EXPECT_FLOAT_EQ(label(4).x, o.x + 124);
  EXPECT_EQ(f.h.TextOf("mentsuFuTexts[2]"), "32符");
  // A later quiz starts every row at full size.
  snap.mentsuFuList = {MentsuFu({"1m", "1m", "1m"}, 8), MentsuFu({"2m", "2m", "2m"}, 8)};
  f.Draw(snap);
  EXPECT_FLOAT_EQ(f.s->mentsuFuObjects[1]->transform.localScale.x, 1.0f);
  EXPECT_FLOAT_EQ(f.pos(img(4)).x, o.x);
  EXPECT_FALSE(f.shown(img(7)));
}

TEST(FuPanel, MoreGroupsThanRowsAreReported) {
  DisplayFixture f;
  auto snap = Hand({}, kThirteen, "5pT");
  snap.fanSum = 2;
  for (int i = 0; i < 8; ++i) snap.mentsuFuList.push_back(MentsuFu({"1m", "1m", "1m"}, 8));
  f.Draw(snap);
  EXPECT_EQ(f.h.TextOf("mentsuFuTexts[6]"), "8符");
  EXPECT_EQ(f.s->lastProblems().size(), 1u);
}

TEST(ScoreLine, PaymentsAndNotes) {
  using SAT = GameEnum::Setting_ScoreAnswerType;
  struct Case {
    const char* name;
    const char* agari;
    GameEnum::Kaze jikaze;
    int actual, view, fan;
    MI mangan;
    bool kiriage;
    SAT type;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"child self-draw", "5pT", kSouth, 1100, 1000, 1, MI::NONE, false, SAT::ACTUAL,
       "1,100点 (親：500点　子：各300点)"},
      {"dealer self-draw", "5pT", GameEnum::Kaze::TON, 12000, 12000, 6, MI::HANEMAN, false, SAT::ACTUAL,
       "12,000点 (子：各4000点)"},
      {"discard", "5pL", GameEnum::Kaze::SHAH, 8000, 8000, 5, MI::MANGAN, false, SAT::ACTUAL, "8,000点 (放銃者：8000点)"},
      {"kiriage carries no other note", "5pL", kSouth, 8000, 8000, 4, MI::MANGAN, true, SAT::SCORE_VIEW,
       "8,000点 (放銃者：8000点)　[切り上げ満貫]"},
      {"three-han mangan", "5pL", kSouth, 8000, 8000, 3, MI::MANGAN, false, SAT::ACTUAL,
       "8,000点 (放銃者：8000点)　[満貫]"},
      {"score-table note", "5pT", kSouth, 7900, 7700, 4, MI::NONE, false, SAT::SCORE_VIEW,
       "7,900点 (親：3900点　子：各2000点)　[早見表：7700]"},
      {"score-table note, then mangan", "5pT", kSouth, 8000, 8000, 4, MI::MANGAN, false, SAT::SCORE_VIEW,
       "8,000点 (親：4000点　子：各2000点)　[満貫]"},
      {"equal view score adds nothing", "5pL", kSouth, 3900, 3900, 3, MI::NONE, false, SAT::SCORE_VIEW,
       "3,900点 (放銃者：3900点)"},
      {"view note only under the score-table setting", "5pT", kSouth, 1500, 1300, 2, MI::NONE, false,
       SAT::ACTUAL, "1,500点 (親：700点　子：各400点)"},
      {"dealer yakuman", "5pT", GameEnum::Kaze::TON, 48000, 48000, 999, MI::YAKUMAN, false, SAT::ACTUAL,
       "48,000点 (子：各16000点)"},
  };
  DisplayFixture f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto snap = Hand({}, kThirteen, c.agari, {}, c.jikaze);
    snap.actualScore = c.actual;
    snap.viewScore = c.view;
    snap.fanSum = c.fan;
    snap.manganInfo = c.mangan;
    snap.isKiriageMangan = c.kiriage;
    snap.scoreAnswerType = c.type;
    f.Draw(snap);
    EXPECT_EQ(f.h.TextOf("scoreTextComponent"), c.expected);
  }
}

// In English the score line states the payments as players call them: "300-500" (each non-dealer,
// then the dealer) and "4000 all".
TEST(ScoreLine, EnglishPaymentsInTheirCalledOrder) {
  struct Restore {
    ~Restore() { tx::SetLanguage(tx::Language::Japanese); }
  } restore;
  tx::SetLanguage(tx::Language::English);
  struct Case {
    const char* agari;
    GameEnum::Kaze jikaze;
    int actual, fan;
    MI mangan;
    bool kiriage;
    const char* expected;
  };
  const Case cases[] = {
      {"5pT", kSouth, 1100, 1, MI::NONE, false, "1,100 points (300-500)"},
      {"5pT", GameEnum::Kaze::TON, 12000, 6, MI::HANEMAN, false, "12,000 points (4000 all)"},
      {"5pL", kSouth, 8000, 4, MI::MANGAN, true, "8,000 points (discarder pays 8000)  [kiriage mangan]"},
  };
  DisplayFixture f;
  for (const Case& c : cases) {
    auto snap = Hand({}, kThirteen, c.agari, {}, c.jikaze);
    snap.actualScore = snap.viewScore = c.actual;
    snap.fanSum = c.fan;
    snap.manganInfo = c.mangan;
    snap.isKiriageMangan = c.kiriage;
    f.Draw(snap);
    EXPECT_EQ(f.h.TextOf("scoreTextComponent"), c.expected);
  }
}

TEST(QuizDisplay, HeaderTextsPanelsHiddenAndActivation) {
  DisplayFixture f;
  auto snap = Hand({}, kThirteen, "5pT", {}, kSouth);
  snap.quiz.bakaze = GameEnum::Kaze::TON;
  snap.currentQuizNumber = 0;
  f.d.correctFanInfoDisplayer->Show();
  f.d.correctScoreInfoDisplayer->Show();
  f.d.root->SetActive(false);
  f.d.root->GetComponent<eng::CanvasGroup>()->alpha = 0.3f;
  f.Draw(snap, false);
  EXPECT_FALSE(f.d.root->activeSelf());
  f.Draw(snap, true);
  EXPECT_EQ(f.h.TextOf("quizNumberText"), "No.1");
  EXPECT_EQ(f.h.TextOf("kazeInfoText"), "東場・南家");
  for (const char* panel : {"fanSumText", "fansText", "fuSumText", "fusText", "scoreTextObject", "fanSumTextComponent",
                            "scoreTextComponent", "beforeFuText"}) {
    EXPECT_FALSE(f.h.IsVisible(panel)) << panel;
  }
  EXPECT_TRUE(f.h.IsVisible("quizNumberText"));
  EXPECT_FLOAT_EQ(f.s->commonQuizCanvasGroup->alpha, 1.0f);
}

TEST(QuizDisplayBuilder, ObjectsAreNamedAfterTheFieldsThatReferToThem) {
  DisplayFixture f;
  auto& s = *f.s;
  struct Named {
    const char* name;
    const eng::GameObject* object;
  };
  const std::vector<Named> names = {
      {"quizNumberText", &s.quizNumberText->gameObject()},
      {"kazeInfoText", &s.kazeInfoText->gameObject()},
      {"haiOrigin", s.haiOrigin},
      {"haiImages[0]", &s.haiImages[0]->gameObject()},
      {"haiImages[17]", &s.haiImages[17]->gameObject()},
      {"pocchiImagesObject[17]", s.pocchiImagesObject[17]},
      {"doraHaiImages[9]", &s.doraHaiImages[9]->gameObject()},
      {"doraHaiOrigin", s.doraHaiOrigin},
      {"doraInfoText", &s.doraInfoText->gameObject()},
      {"tsumoInfoText", s.tsumoInfoText},
      {"situationYakuTextComponent", &s.situationYakuTextComponent->gameObject()},
      {"fanSumTextComponent", &s.fanSumTextComponent->gameObject()},
      {"fansTextComponent", &s.fansTextComponent->gameObject()},
      {"fuSumTextComponent", &s.fuSumTextComponent->gameObject()},
      {"fusTextComponent[0]", &s.fusTextComponent[0]->gameObject()},
      {"mentsuFuObjects[6]", s.mentsuFuObjects[6]},
      {"mentsuFuImages[27]", &s.mentsuFuImages[27]->gameObject()},
      {"mentsuFuTexts[0]", &s.mentsuFuTexts[0]->gameObject()},
      {"mentsuFuTexts[6]", &s.mentsuFuTexts[6]->gameObject()},
      {"beforeFuText", &s.beforeFuText->gameObject()},
      {"scoreTextComponent", &s.scoreTextComponent->gameObject()},
      {"fansText", s.fansText},
      {"fanSumText", s.fanSumText},
      {"fusText", s.fusText},
      {"fuSumText", s.fuSumText},
      {"scoreTextObject", s.scoreTextObject},
      {"haiImagesRect", s.haiImagesRect},
      {"commonQuizCanvasObject", s.commonQuizCanvasObject},
  };
  for (const auto& n : names) EXPECT_EQ(f.h.Find(n.name), n.object) << n.name;
  EXPECT_EQ(s.haiImages.size(), 18u);
  EXPECT_EQ(s.mentsuFuImages.size(), 4 * s.mentsuFuObjects.size());
  EXPECT_EQ(f.d.correctFuInfoDisplayer->mentsuRowObjects, s.mentsuFuObjects);
  EXPECT_EQ(f.d.correctFanInfoDisplayer->fanSumText, s.fanSumText);
  EXPECT_EQ(f.d.correctScoreInfoDisplayer->scoreText, s.scoreTextObject);
  // Everything the display draws lies on the canvas.
  f.h.scene().Visit([&](eng::GameObject& o) {
    const eng::Rect r = o.WorldRect();
    if (r.w <= 0) return;
    EXPECT_GE(r.x, 0.0f) << o.name();
    EXPECT_LE(r.x + r.w, 720.0f) << o.name();
    EXPECT_GE(r.y, -40.0f) << o.name();
  });
}

}  // namespace
}  // namespace rsd
