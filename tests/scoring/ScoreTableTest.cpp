/*
 * Checks the score tables from the arithmetic up to the labels on screen. The pages built for each
 * fu value are compared with tables written out by hand, then with their spoken names and the
 * number formatter. A headless scene then runs the viewer: the manager holds the current page and
 * moves it, and the labels follow only when the setter's Set is called, so the tests page first,
 * call Set and then read the texts. The last tests call the label helpers directly for
 * highlighting and font size.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/headless/Harness.h"
#include "scoring/ScoreTable.h"

namespace rsd {
namespace {

using E = GameEnum;
// The order of the rows in the four tables below, which are read with the same index; a fu value
// added here needs a row in each of them.
constexpr int kFus[] = {20, 25, 30, 40, 50, 60, 70, 80, 90, 100, 110};

// The standard tables, written out independently of the arithmetic. 0: no such hand.
constexpr int kChildRon[11][4] = {
    {0, 1300, 2600, 5200},    {0, 1600, 3200, 6400},    {1000, 2000, 3900, 7700}, {1300, 2600, 5200, 8000},
    {1600, 3200, 6400, 8000}, {2000, 3900, 7700, 8000}, {2300, 4500, 8000, 8000}, {2600, 5200, 8000, 8000},
    {2900, 5800, 8000, 8000}, {3200, 6400, 8000, 8000}, {3600, 7100, 8000, 8000}};
// A dealer's win on a discard is fu x 2^(han + 2) x 6, rounded up to the next 100 and held at
// 12,000 up to 4 han. For 30 fu 4 han that is 30 x 64 = 1,920, times 6 = 11,520, so 11,600. For 40
// fu 4 han the 2,560 is over the 2,000 of a mangan, so the cell is 12,000.
constexpr int kParentRon[11][4] = {
    {0, 2000, 3900, 7700},      {0, 2400, 4800, 9600},      {1500, 2900, 5800, 11600}, {2000, 3900, 7700, 12000},
    {2400, 4800, 9600, 12000},  {2900, 5800, 11600, 12000}, {3400, 6800, 12000, 12000}, {3900, 7700, 12000, 12000},
    {4400, 8700, 12000, 12000}, {4800, 9600, 12000, 12000}, {5300, 10600, 12000, 12000}};
// The smaller payment comes from each non-dealer, the larger from the dealer, and each is rounded
// up by itself. At 30 fu 1 han the base is 240, giving 300 and, doubled, 500. Together that is
// 1,100 and not the 1,000 of a discard, so these texts cannot be had by splitting the other table.
const char* const kChildTsumo[11][4] = {
    {"", "(400-700)", "(700-1300)", "(1300-2600)"},     {"", "(400-800)", "(800-1600)", "(1600-3200)"},
    {"(300-500)", "(500-1000)", "(1000-2000)", "(2000-3900)"}, {"(400-700)", "(700-1300)", "(1300-2600)", "(2000-4000)"},
    {"(400-800)", "(800-1600)", "(1600-3200)", "(2000-4000)"}, {"(500-1000)", "(1000-2000)", "(2000-3900)", "(2000-4000)"},
    {"(600-1200)", "(1200-2300)", "(2000-4000)", "(2000-4000)"}, {"(700-1300)", "(1300-2600)", "(2000-4000)", "(2000-4000)"},
    {"(800-1500)", "(1500-2900)", "(2000-4000)", "(2000-4000)"}, {"(800-1600)", "(1600-3200)", "(2000-4000)", "(2000-4000)"},
    {"(900-1800)", "(1800-3600)", "(2000-4000)", "(2000-4000)"}};
// What each of the three others pays a dealer: twice the base, rounded up. At 30 fu 1 han 480
// becomes 500. The only zeros are 1 han at 20 and at 25 fu.
constexpr int kParentAll[11][4] = {
    {0, 700, 1300, 2600},     {0, 800, 1600, 3200},     {500, 1000, 2000, 3900},  {700, 1300, 2600, 4000},
    {800, 1600, 3200, 4000},  {1000, 2000, 3900, 4000}, {1200, 2300, 4000, 4000}, {1300, 2600, 4000, 4000},
    {1500, 2900, 4000, 4000}, {1600, 3200, 4000, 4000}, {1800, 3600, 4000, 4000}};

TEST(ScoreTablePage, EveryPageMatchesTheStandardTable) {
  for (int p = 0; p < 11; ++p) {
    const score::ScoreTablePage page = score::BuildScoreTablePage(kFus[p]);
    for (int h = 0; h < 4; ++h) {
      const auto& child = page.child[static_cast<std::size_t>(h)];
      const auto& parent = page.parent[static_cast<std::size_t>(h)];
      const std::string where = std::to_string(kFus[p]) + " fu " + std::to_string(h + 1) + " han";
      // The score of a cell that does not exist is ignored and read as 0, which matches the zeros
      // in the tables.
      EXPECT_EQ(child.exists ? child.score : 0, kChildRon[p][h]) << where;
      EXPECT_EQ(parent.exists ? parent.score : 0, kParentRon[p][h]) << where;
      EXPECT_EQ(child.tsumoText, kChildTsumo[p][h]) << where;
      // The expected text is built from the number, and a 0 stands for an empty text, not for a
      // payment of nothing.
      const std::string all = kParentAll[p][h] ? "(" + std::to_string(kParentAll[p][h]) + "オール)" : "";
      EXPECT_EQ(parent.tsumoText, all) << where;
      if (!child.exists) {
        EXPECT_EQ(child.fuchouText, "(アガリ形なし)");
        EXPECT_EQ(parent.fuchouText, "(アガリ形なし)");
      } else if (child.isMangan) {
        // At most 4 han are on a page, so a limit reached here is a mangan and nothing higher.
        EXPECT_EQ(child.fuchouText, "(満貫)") << where;
      }
    }
  }
}

TEST(ScoreTablePage, SpokenNames) {
  const score::ScoreTablePage p30 = score::BuildScoreTablePage(30);
  // The index is the han count less one, so 3 is the 4 han cell.
  EXPECT_EQ(p30.parent[3].fuchouText, "【ピンピンロク】");
  EXPECT_EQ(p30.child[3].fuchouText, "【チッチ/ナナナナ】");
  EXPECT_EQ(p30.child[0].fuchouText, "【セン】");
  EXPECT_EQ(p30.parent[0].fuchouText, "【イチゴ】");
  const score::ScoreTablePage p110 = score::BuildScoreTablePage(110);
  // The 1 and 2 han cells of the 110 fu page are real hands with a score but have no spoken name.
  // From 3 han on, the name is that of the limit.
  for (int h : {0, 1}) {
    EXPECT_EQ(p110.child[static_cast<std::size_t>(h)].fuchouText, "");
    EXPECT_EQ(p110.parent[static_cast<std::size_t>(h)].fuchouText, "");
  }
  EXPECT_EQ(p110.child[2].fuchouText, "(満貫)");
  // Every non-limit cell outside the 110-fu page has a name.
  for (int fu : kFus) {
    if (fu == 110) continue;
    const auto page = score::BuildScoreTablePage(fu);
    for (const auto* side : {&page.child, &page.parent}) {
      for (const auto& cell : *side) {
        if (cell.exists) {
          EXPECT_FALSE(cell.fuchouText.empty()) << fu << " fu " << cell.score;
        }
      }
    }
  }
  // A fu value without a page is refused with an exception and not rounded to a neighbour.
  EXPECT_THROW(score::BuildScoreTablePage(35), std::invalid_argument);
  EXPECT_EQ(score::GroupThousands(11600), "11,600");
  EXPECT_EQ(score::GroupThousands(1000000), "1,000,000");
  EXPECT_EQ(score::GroupThousands(900), "900");
  // The one formatter also serves counters and payments: negatives and the extremes of its range.
  EXPECT_EQ(score::GroupThousands(-1234567), "-1,234,567");
  // The smallest value has no positive counterpart in its type, so a formatter that simply negated
  // its input would overflow here.
  EXPECT_EQ(score::GroupThousands(std::numeric_limits<long long>::min()), "-9,223,372,036,854,775,808");
}

// The viewer screen with every label as a Text widget.
struct ViewerFixture : ::testing::Test {
  // The scene lives in the harness; the two pointers below refer to components inside it and own
  // nothing.
  eng::headless::Harness h;
  CurrentScoreViewManager* manager = nullptr;
  ScoreViewSetter* setter = nullptr;
  void SetUp() override {
    manager = &h.scene().CreateObject("CurrentScoreViewManager").AddComponent<CurrentScoreViewManager>();
    eng::GameObject& screen = h.scene().CreateObject("ScoreViewCanvas");
    setter = &screen.AddComponent<ScoreViewSetter>();
    // Makes a named child with a text on it. The name is what TextOf looks up later, so it must be
    // unique on the screen.
    auto label = [&](const std::string& name) { return &screen.CreateChild(name).AddComponent<eng::Text>(); };
    setter->titleTextComponent = label("title");
    setter->previousButtonText = label("previous");
    setter->followingButtonText = label("following");
    // In the names s, t and f stand for score, self-draw payment and spoken name, then p or c for
    // dealer or non-dealer, then the han count less one: "tc0" is a non-dealer's 1 han self-draw.
    for (int k = 0; k < 4; ++k) {
      const std::string n = std::to_string(k);
      setter->scoreTextComponents_parent[k] = label("sp" + n);
      setter->tsumoScoreTextComponents_parent[k] = label("tp" + n);
      setter->fuchouTextComponents_parent[k] = label("fp" + n);
      setter->scoreTextComponents_child[k] = label("sc" + n);
      setter->tsumoScoreTextComponents_child[k] = label("tc" + n);
      setter->fuchouTextComponents_child[k] = label("fc" + n);
    }
    // Comes last, so that the scene starts with the manager present and all labels connected.
    h.Start();
  }
};

TEST_F(ViewerFixture, StartPageIsThirtyFu) {
  EXPECT_EQ(manager->currentScoreViewFu, E::ScoreViewFu::_30);
  setter->Set();
  EXPECT_EQ(h.TextOf("title"), "30符 点数表");
  EXPECT_EQ(h.TextOf("sp3"), "11,600");
  EXPECT_EQ(h.TextOf("fp3"), "【ピンピンロク】");
  EXPECT_EQ(h.TextOf("tc0"), "(300-500)");
  EXPECT_EQ(h.TextOf("tp0"), "(500オール)");
  EXPECT_EQ(h.TextOf("previous"), "<< 25符");
  EXPECT_EQ(h.TextOf("following"), "40符 >>");
}

TEST_F(ViewerFixture, PagingStopsAtBothEnds) {
  // Two steps lead from 30 over 25 to 20; the other three must leave the page where it is.
  for (int i = 0; i < 5; ++i) manager->Previous();
  EXPECT_EQ(manager->currentScoreViewFu, E::ScoreViewFu::_20);
  setter->Set();
  EXPECT_EQ(h.TextOf("previous"), "");
  EXPECT_EQ(h.TextOf("following"), "25符 >>");
  EXPECT_EQ(h.TextOf("sc0"), "----");
  EXPECT_EQ(h.TextOf("tc0"), "");
  EXPECT_EQ(h.TextOf("fc0"), "(アガリ形なし)");
  EXPECT_EQ(h.TextOf("sc1"), "1,300");
  // Ten steps are enough from 20 to 110, so the rest push against the upper end.
  for (int i = 0; i < 20; ++i) manager->Following();
  EXPECT_EQ(manager->currentScoreViewFu, E::ScoreViewFu::_110);
  setter->Set();
  EXPECT_EQ(h.TextOf("following"), "");
  EXPECT_EQ(h.TextOf("previous"), "<< 100符");
  EXPECT_EQ(h.TextOf("sp1"), "10,600");
  // The lookup does return NONE past an end. The setter shows that as an empty button text, and
  // the manager never moves onto it.
  EXPECT_EQ(ScoreViewSetter::GetPreviousFu(E::ScoreViewFu::_20), E::ScoreViewFu::NONE);
  EXPECT_EQ(ScoreViewSetter::GetFollowingFu(E::ScoreViewFu::_110), E::ScoreViewFu::NONE);
}

TEST_F(ViewerFixture, NonePageOnlyChangesTheTitle) {
  // Fills the labels with the 30 fu page first, so that the check after the second Set can tell
  // kept texts from empty ones.
  setter->Set();
  manager->currentScoreViewFu = E::ScoreViewFu::NONE;
  setter->Set();
  EXPECT_EQ(h.TextOf("title"), "0符 点数表");
  EXPECT_EQ(h.TextOf("sp3"), "11,600");
}

TEST(ScoreTableLabels, HighlightPaintsOnlyTheWinnersColumn) {
  eng::headless::Harness h;
  eng::GameObject& o = h.scene().CreateObject("row");
  TextRow row{};
  for (auto& t : row) {
    t = &o.CreateChild("t").AddComponent<eng::Text>();
    // Starts from black, so that white labels afterwards prove that the call resets the columns it
    // does not highlight.
    t->color = eng::Color{0, 0, 0, 1};
  }
  const eng::Color good{1, 0.8f, 0, 1};
  // The han count is 1-based: 2 paints index 1. The 0 in the first column is shown as dashes.
  ScoreTableLabels::SetScore(row, {0, 2600, 5200, 8000}, 2, true, good);
  EXPECT_EQ(row[0]->text, "----");
  EXPECT_EQ(row[1]->color, good);
  EXPECT_EQ(row[0]->color, eng::Color::White());
  ScoreTableLabels::SetScore(row, {1, 2, 3, 4}, 5, true, good);  // 5 han and more: nothing
  for (auto* t : row) EXPECT_EQ(t->color, eng::Color::White());
  // The same han count that painted a score leaves all four names white.
  ScoreTableLabels::SetFuchou(row, {"a", "b", "c", "d"}, 2, true, good);
  for (auto* t : row) EXPECT_EQ(t->color, eng::Color::White());
}

// Only a name too long for its label is set smaller (or on two lines), and the next page's names are back at the
// full size: a shrunk size does not stick to the label.
TEST(ScoreTableLabels, LongNamesShrinkForTheirPageOnly) {
  eng::headless::Harness h;
  eng::GameObject& o = h.scene().CreateObject("row");
  TextRow row{};
  for (auto& t : row) {
    eng::GameObject& label = o.CreateChild("name");
    // The width decides whether a name fits, so each label gets a fixed size before any name is
    // set.
    label.transform.size = {128, 32};
    t = &label.AddComponent<eng::Text>();
    t->fontSize = score::kNameFontSize;
  }
  const ScoreTableRows thirty = RowsOf(score::BuildScoreTablePage(30).child);
  ASSERT_EQ(thirty.fuchou[3], "【チッチ/ナナナナ】");
  ScoreTableLabels::SetFuchou(row, thirty.fuchou);
  for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(row[k]->fontSize, score::kNameFontSize) << thirty.fuchou[k];
  // Too long for one line at a readable size, it takes the label's two lines, at most the full
  // size and never under the smallest text size, even in a narrower label.
  EXPECT_LE(row[3]->fontSize, score::kNameFontSize);
  EXPECT_GE(row[3]->fontSize, eng::kMinTextSize);
  EXPECT_EQ(score::NameFontSize(thirty.fuchou[3], 80), eng::kMinTextSize);
  // Writes to the same labels again, which is what shows that the size is worked out anew for each
  // page.
  ScoreTableLabels::SetFuchou(row, RowsOf(score::BuildScoreTablePage(40).child).fuchou);
  for (auto* t : row) EXPECT_EQ(t->fontSize, score::kNameFontSize) << t->text;
  // A wider label holds the long name at the full size, as does one without a width (drawn
  // unwrapped); an empty name keeps it too.
  row[2]->gameObject().transform.size.x = 200;
  row[3]->gameObject().transform.size.x = 0;
  ScoreTableLabels::SetFuchou(row, {"", "", "【チッチ/ナナナナ】", "【チッチ/ナナナナ】"});
  for (auto* t : row) EXPECT_EQ(t->fontSize, score::kNameFontSize) << t->text;
}

}  // namespace
}  // namespace rsd
