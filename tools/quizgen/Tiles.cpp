#include "quizgen/Tiles.h"

namespace rsd::quizgen {

std::string tileCode(Tile t, bool red, char role) {
  static constexpr char kSuit[] = {'m', 'p', 's', 'j'};
  std::string s;
  s.reserve(4);
  s.push_back(static_cast<char>('0' + (t < 27 ? numberOf(t) : t - 26)));
  s.push_back(kSuit[suitOf(t)]);
  if (red) s.push_back('R');
  if (role != 0) s.push_back(role);
  return s;
}

std::optional<ParsedCode> parseTileCode(std::string_view code) {
  if (code.size() < 2 || code.size() > 4) return std::nullopt;
  const char d = code[0];
  if (d < '1' || d > '9') return std::nullopt;
  const int n = d - '0';
  ParsedCode out;
  switch (code[1]) {
    case 'm': out.tile = static_cast<Tile>(n - 1); break;
    case 'p': out.tile = static_cast<Tile>(9 + n - 1); break;
    case 's': out.tile = static_cast<Tile>(18 + n - 1); break;
    case 'j':
      if (n > 7) return std::nullopt;
      out.tile = static_cast<Tile>(26 + n);
      break;
    default: return std::nullopt;
  }
  std::size_t i = 2;
  if (i < code.size() && code[i] == 'R') {
    if (!isFive(out.tile)) return std::nullopt;
    out.red = true;
    ++i;
  }
  if (i < code.size()) {
    const char r = code[i];
    if (r != 'T' && r != 'L' && r != 'C' && r != 'P' && r != 'K' && r != 'M' && r != 'A') return std::nullopt;
    out.role = r;
    ++i;
  }
  if (i != code.size()) return std::nullopt;
  return out;
}

}  // namespace rsd::quizgen
