#pragma once
// Tile indices, the 34-count hand representation and the text tile codes of the quiz bank.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rsd::quizgen {

// 0-8 characters, 9-17 circles, 18-26 bamboo, 27-30 east..north, 31-33 white, green, red.
using Tile = std::uint8_t;
using TileCounts = std::array<std::uint8_t, 34>;

inline constexpr Tile kEast = 27;
inline constexpr Tile kWhite = 31;
inline constexpr Tile kGreen = 32;
inline constexpr Tile kRed = 33;

[[nodiscard]] constexpr bool isHonor(int t) { return t >= 27; }
[[nodiscard]] constexpr int suitOf(int t) { return t / 9; }  // 3 for honours
[[nodiscard]] constexpr int numberOf(int t) { return t % 9 + 1; }
[[nodiscard]] constexpr bool isTerminal(int t) { return t < 27 && (t % 9 == 0 || t % 9 == 8); }
[[nodiscard]] constexpr bool isYaochu(int t) { return isHonor(t) || isTerminal(t); }
[[nodiscard]] constexpr bool isSimple(int t) { return !isYaochu(t); }
[[nodiscard]] constexpr bool isDragon(int t) { return t >= kWhite; }
[[nodiscard]] constexpr bool isWind(int t) { return t >= kEast && t < kWhite; }
[[nodiscard]] constexpr bool isFive(int t) { return t < 27 && t % 9 == 4; }
[[nodiscard]] constexpr bool isGreen(int t) {
  return t == kGreen || t == 19 || t == 20 || t == 21 || t == 23 || t == 25;
}

// The tile a dora indicator points to.
[[nodiscard]] constexpr Tile doraFromIndicator(int ind) {
  if (ind < 27) return static_cast<Tile>(ind / 9 * 9 + (ind % 9 + 1) % 9);
  if (ind < kWhite) return static_cast<Tile>(kEast + (ind - kEast + 1) % 4);
  return static_cast<Tile>(kWhite + (ind - kWhite + 1) % 3);
}

// "5p", "7j"; red fives add "R"; a role letter may follow.
[[nodiscard]] std::string tileCode(Tile t, bool red = false, char role = 0);

struct ParsedCode {
  Tile tile{};
  bool red{};
  char role{};  // 0 or one of T L C P K M A
};
// Strict parse of one tile code: digit, suit letter, optional R (fives only), optional role letter.
[[nodiscard]] std::optional<ParsedCode> parseTileCode(std::string_view code);

}  // namespace rsd::quizgen
