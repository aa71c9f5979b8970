#pragma once
// Score-table pages: one page per fu value with the 1..4 han scores of the dealer and a non-dealer,
// their self-draw payments and the spoken names of the scores.
#include <array>
#include <string>
#include <string_view>

#include "engine/Singleton.h"
#include "engine/Widgets.h"
#include "quizdata/GameEnum.h"

namespace rsd {

namespace score {

// The eleven fu values that have a page.
bool IsTableFu(int fu);
// "11,600"
std::string GroupThousands(long long value);
// "【ピンピンロク】" for a named score; empty when the score has no traditional name.
std::string_view SpokenName(int score);

struct ScoreTableCell {
  bool exists = true;  // false: no winning hand of this shape ("----")
  bool isMangan = false;
  int score = 0;       // win-on-discard value, round-up-mangan rule off
  std::string tsumoText;  // "(700オール)", "(400-700)", or empty
  std::string fuchouText;
};

struct ScoreTablePage {
  int fu = 0;
  std::array<ScoreTableCell, 4> parent;  // 1..4 han
  std::array<ScoreTableCell, 4> child;
};

// Throws std::invalid_argument when `fu` has no page.
ScoreTablePage BuildScoreTablePage(int fu);

// The score-table browser's caption. The table's numbers are always the rule-free ones; with the
// round-up-mangan rule on, the caption says which cells that rule makes a mangan.
std::string_view ScoreTableCaption(bool isKiriageManganOn);

// Size of the spoken-name labels, which hold two lines.
inline constexpr int kNameFontSize = 24;
// The name size, made smaller when `text` would not fit `width` on one line; a name too long for
// one line at the smallest text size takes two, at the largest size at which they fit with an em to
// spare for where the line breaks (never below the smallest text size). Widths are estimated
// from the characters, a little above the Japanese UI font's: full-width one em, ASCII punctuation
// 0.4 em, other ASCII 0.6 em; half a pixel of slack covers the rounding of scaled font sizes.
int NameFontSize(std::string_view text, float width);

}  // namespace score

using TextRow = std::array<eng::Text*, 4>;

// The labels both score-table screens share, and the row writers that fill them.
class ScoreTableLabels : public eng::Behaviour {
 public:
  eng::Text* titleTextComponent = nullptr;
  TextRow scoreTextComponents_parent{};
  TextRow tsumoScoreTextComponents_parent{};
  TextRow fuchouTextComponents_parent{};
  TextRow scoreTextComponents_child{};
  TextRow tsumoScoreTextComponents_child{};
  TextRow fuchouTextComponents_child{};

  // A score of 0 or less is a cell without a winning hand and reads "----".
  static void SetScore(const TextRow& row, const std::array<int, 4>& scores);
  static void SetTsumoScore(const TextRow& row, const std::array<std::string, 4>& texts);
  // Each name at score::NameFontSize for its label's width, so a long name stays on one line.
  static void SetFuchou(const TextRow& row, const std::array<std::string, 4>& texts);
  // Quiz variants: every label white first, then the `fan` column in `highlight` when the row is the
  // winner's and 1 <= fan <= 4.
  static void SetScore(const TextRow& row, const std::array<int, 4>& scores, int fan, bool isHighlightRow,
                       eng::Color highlight);
  static void SetTsumoScore(const TextRow& row, const std::array<std::string, 4>& texts, int fan,
                            bool isHighlightRow, eng::Color highlight);
  static void SetFuchou(const TextRow& row, const std::array<std::string, 4>& texts, int fan, bool isHighlightRow,
                        eng::Color highlight);

 protected:
  void SetTitle(int fu);
};

class CurrentScoreViewManager : public eng::SingletonService<CurrentScoreViewManager> {
 public:
  void Awake() override { CheckInstance(); }
  void Previous();
  void Following();

  GameEnum::ScoreViewFu currentScoreViewFu = GameEnum::ScoreViewFu::_30;
};

// The score-table viewer reached from the title screen.
class ScoreViewSetter : public ScoreTableLabels {
 public:
  eng::Text* previousButtonText = nullptr;
  eng::Text* followingButtonText = nullptr;

  void Set();
  static GameEnum::ScoreViewFu GetPreviousFu(GameEnum::ScoreViewFu fu);
  static GameEnum::ScoreViewFu GetFollowingFu(GameEnum::ScoreViewFu fu);
};

// Page texts split into the row writers' arguments.
struct ScoreTableRows {
  std::array<int, 4> scores{};
  std::array<std::string, 4> tsumo;
  std::array<std::string, 4> fuchou;
};
ScoreTableRows RowsOf(const std::array<score::ScoreTableCell, 4>& cells);

}  // namespace rsd
