#pragma once
// Tests on tile codes ("5pR", "3sC", "7jL", "1mA"). They are plain substring tests: nothing else in a
// code is validated, so a code the bank writes in a new way still answers these questions the same.
#include <string>
#include <string_view>
#include <vector>

namespace rsd::tile {

inline bool Contains(std::string_view code, char letter) { return code.find(letter) != std::string_view::npos; }

// A tile taken from another player (chow, pung, open kong) opens the hand; "K" and "A" do not.
inline bool IsCalledTile(std::string_view code) {
  return Contains(code, 'C') || Contains(code, 'P') || Contains(code, 'M');
}

// Won on a discard only when the winning tile says so; anything else scores as a self-draw.
inline bool IsWonOnDiscard(std::string_view agariHai) { return Contains(agariHai, 'L'); }

// The screen says "ツモ" only for a "T" tile (a tile with neither letter is labelled "ロン").
inline bool IsLabelledTsumo(std::string_view agariHai) { return Contains(agariHai, 'T'); }

inline bool IsRed(std::string_view code) { return Contains(code, 'R'); }

inline bool IsOpenHand(const std::vector<std::vector<std::string>>& furoHaiList) {
  for (const auto& meld : furoHaiList) {
    for (const auto& code : meld) {
      if (IsCalledTile(code)) return true;
    }
  }
  return false;
}

}  // namespace rsd::tile
