#pragma once
// The riichi analyser: every reading of a finished hand, the best one under the given rules.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "quizgen/Hand.h"

namespace rsd::quizgen {

// Numbers as the quiz bank writes them.
enum class Special : std::uint8_t { None = 0, KuiPinfu = 1, TsumoPinfu = 2, Chiitoitsu = 3, Kokushi = 4 };
enum class MannerFu : std::uint8_t { None = 0, Tsumo = 1, MenzenRon = 2 };
enum class WaitFu : std::uint8_t { Tanki = 0, Kanchan = 1, Penchan = 2, None = 3 };
enum class Grade : std::uint8_t { None = 0, Mangan, Haneman, Baiman, Sanbaiman, Yakuman };

struct YakuEntry {
  std::uint8_t num{};
  std::uint8_t han{};
  friend constexpr bool operator==(const YakuEntry&, const YakuEntry&) = default;
};

struct YakuList {
  std::array<YakuEntry, 24> items{};
  std::uint8_t size{};
  constexpr void add(int num, int han) {
    if (han > 0) items[size++] = {static_cast<std::uint8_t>(num), static_cast<std::uint8_t>(han)};
  }
  [[nodiscard]] constexpr bool has(int num) const {
    for (int i = 0; i < size; ++i)
      if (items[i].num == num) return true;
    return false;
  }
  [[nodiscard]] constexpr const YakuEntry* begin() const { return items.data(); }
  [[nodiscard]] constexpr const YakuEntry* end() const { return items.data() + size; }
  friend constexpr bool operator==(const YakuList& a, const YakuList& b) {
    if (a.size != b.size) return false;
    for (int i = 0; i < a.size; ++i)
      if (!(a.items[i] == b.items[i])) return false;
    return true;
  }
};

// One fu-carrying group of the chosen reading.
struct FuGroup {
  enum class Kind : std::uint8_t { Pair, Triplet, Kong };
  Kind kind{};
  Tile tile{};
  std::int8_t meld{-1};      // index of the meld, -1 for concealed tiles
  bool holdsWinTile{};       // the winning tile completed this group
  std::uint8_t fu{};
  friend constexpr bool operator==(const FuGroup&, const FuGroup&) = default;
};

struct Scoring {
  bool complete{};   // the tiles form a winning shape
  bool hasYaku{};    // ... and it has at least one yaku under the rules
  YakuList yaku;     // ascending yaku number, dora kinds last; a yakuman hand lists only its yakuman
  int han{};         // dora included; 13 per yakuman
  int yakumanCount{};  // how many yakuman the hand is paid as under the rules (0 below a yakuman)
  int fuBefore{};
  int fuFloor{};
  Special special{Special::None};
  MannerFu manner{MannerFu::None};
  WaitFu wait{WaitFu::None};
  std::array<FuGroup, 5> groups{};
  std::uint8_t groupCount{};
  int base{};        // basic points after limits
  int score{};       // the winner's total
  Grade grade{Grade::None};
};

[[nodiscard]] Scoring analyse(const Hand& hand, const WinContext& ctx, const Rules& rules = {});

// Every reading of the hand that forms a winning shape, in the order they are tried.
[[nodiscard]] std::vector<Scoring> readings(const Hand& hand, const WinContext& ctx, const Rules& rules = {});

// Two readings that tie on points and han but differ in fu before rounding or in the special fu
// case: the fu question would then have two defensible answers. `chosen` is the analyser's pick.
struct FuTie {
  Scoring chosen;
  Scoring other;
};
[[nodiscard]] std::optional<FuTie> fuTie(const Hand& hand, const WinContext& ctx, const Rules& rules = {});

// Basic points of han/fu under the rules (limits applied); yakuman given separately.
[[nodiscard]] int basicPoints(int han, int fu, int yakumanCount, const Rules& rules);
[[nodiscard]] Grade gradeOf(int han, int fu, int yakumanCount, const Rules& rules);
// Total the winner receives.
[[nodiscard]] int winnerTotal(int base, bool dealer, bool tsumo);

}  // namespace rsd::quizgen
