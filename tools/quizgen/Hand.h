#pragma once
// A finished hand as value types: concealed counts, melds, the winning tile and the win context.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "quizgen/Tiles.h"

namespace rsd::quizgen {

enum class MeldKind : std::uint8_t { Chi, Pon, Minkan, Kakan, Ankan };
// Who the taken tile came from; a concealed kong has none.
enum class From : std::uint8_t { Self, Left, Opposite, Right };

struct Meld {
  MeldKind kind{};
  Tile tile{};       // lowest tile of a chow, the tile of any other meld
  Tile taken{};      // the tile taken from another player (for a chow: which of the three)
  From from{From::Self};
  std::uint8_t red{};  // red fives among the meld's tiles
  bool takenRed{};     // the taken tile is itself a red five

  [[nodiscard]] constexpr bool isOpen() const { return kind != MeldKind::Ankan; }
  [[nodiscard]] constexpr bool isKong() const {
    return kind == MeldKind::Minkan || kind == MeldKind::Kakan || kind == MeldKind::Ankan;
  }
  [[nodiscard]] constexpr int size() const { return isKong() ? 4 : 3; }
};

struct Hand {
  TileCounts concealed{};                  // concealed tiles without the winning tile
  std::array<std::uint8_t, 3> concealedRed{};  // red fives among them, per suit
  std::array<Meld, 4> melds{};
  std::uint8_t meldCount{};
  Tile winTile{};
  bool winRed{};

  [[nodiscard]] constexpr bool isOpen() const {
    for (int i = 0; i < meldCount; ++i)
      if (melds[i].isOpen()) return true;
    return false;
  }
  [[nodiscard]] constexpr int kongCount() const {
    int n = 0;
    for (int i = 0; i < meldCount; ++i) n += melds[i].isKong() ? 1 : 0;
    return n;
  }
};

struct WinContext {
  bool tsumo{};
  std::uint8_t roundWind{};  // 0 east .. 3 north
  std::uint8_t seatWind{};   // 0 is the dealer
  std::uint8_t riichi{};     // 0 none, 1 riichi, 2 double riichi
  bool ippatsu{};
  bool lastTile{};   // haitei on a self-draw, houtei on a discard
  bool rinshan{};
  bool chankan{};
  bool firstDraw{};  // tenhou for the dealer, chiihou otherwise
  std::uint8_t dora{};  // dora han from the indicators
  std::uint8_t ura{};   // ura-dora han; counts only with riichi
};

// The house rules that change answers. The bank itself is recorded under Rules{} (the defaults).
// Kept apart from the app's HouseRules and Derive (src/scoring/QuizAnswers.h) on purpose: quizgen
// re-derives every answer from the tiles with its own analyser, and the tests compare the two, so
// neither may borrow the other's arithmetic.
struct Rules {
  bool kuitan = true;
  bool tsumoPinfu = true;
  bool kiriage = false;
  bool doubleWindPairTwoFu = false;  // a pair of the seat wind that is also the round wind: 2 fu, not 4
  bool kazoe = true;                 // 13 han and more is a yakuman (else a sanbaiman)
  bool doubleYakuman = false;        // single-wait suuankou, pure chuuren, 13-wait kokushi, daisuushii: two
  bool yakumanStacking = true;       // different yakuman of one hand add up (else the largest counts)
};

// Every combination of the rules above (128), the bank's own first.
[[nodiscard]] const std::vector<Rules>& everyRuleCombination();
// "kuitan on, tsumo-pinfu on, kiriage off, double-wind pair 4 fu, kazoe on, double yakuman off,
// stacking on"
[[nodiscard]] std::string ruleName(const Rules& rules);

// Every tile of the hand: concealed, winning tile and melds (kongs count four).
[[nodiscard]] TileCounts allTiles(const Hand& hand);
[[nodiscard]] int redFives(const Hand& hand);
// Dora han that the given indicators give this hand.
template <class Range>
[[nodiscard]] int countDora(const TileCounts& all, const Range& indicators) {
  int n = 0;
  for (int ind : indicators) n += all[doraFromIndicator(ind)];
  return n;
}

}  // namespace rsd::quizgen
