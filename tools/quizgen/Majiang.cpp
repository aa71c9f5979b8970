#include "quizgen/Majiang.h"

#include <algorithm>
#include <utility>

namespace rsd::quizgen {

namespace {

std::optional<int> suitBase(char c) {
  switch (c) {
    case 'm': return 0;
    case 'p': return 9;
    case 's': return 18;
    case 'z': return 27;
    default: return std::nullopt;
  }
}

// A tile "m5" / "z3" / "p0" (red five), optionally followed by a direction sign.
std::optional<std::pair<Tile, bool>> singleTile(std::string_view s) {
  if (s.size() < 2) return std::nullopt;
  const auto base = suitBase(s[0]);
  if (!base || s[1] < '0' || s[1] > '9') return std::nullopt;
  const int d = s[1] - '0';
  if (*base == 27 && (d < 1 || d > 7)) return std::nullopt;
  if (d == 0 && *base == 27) return std::nullopt;
  const int n = d == 0 ? 5 : d;
  return std::pair<Tile, bool>{static_cast<Tile>(*base + n - 1), d == 0};
}

From fromSign(char c) {
  switch (c) {
    case '-': return From::Left;
    case '=': return From::Opposite;
    case '+': return From::Right;
    default: return From::Self;
  }
}

std::optional<Meld> meldOf(std::string_view s) {
  if (s.empty()) return std::nullopt;
  const auto base = suitBase(s[0]);
  if (!base) return std::nullopt;
  struct Digit {
    int n;
    bool red;
    char sign;
  };
  std::vector<Digit> ds;
  std::size_t signPos = 0;  // number of digits before the sign
  for (std::size_t i = 1; i < s.size(); ++i) {
    const char c = s[i];
    if (c >= '0' && c <= '9') {
      ds.push_back({c == '0' ? 5 : c - '0', c == '0', 0});
    } else if ((c == '-' || c == '=' || c == '+') && !ds.empty() && ds.back().sign == 0) {
      ds.back().sign = c;
      signPos = ds.size();
    } else {
      return std::nullopt;
    }
  }
  if (ds.size() != 3 && ds.size() != 4) return std::nullopt;
  Meld m;
  int lowest = 10;
  int signs = 0;
  for (const Digit& d : ds) {
    if (*base == 27 && d.n > 7) return std::nullopt;
    lowest = std::min(lowest, d.n);
    m.red = static_cast<std::uint8_t>(m.red + (d.red ? 1 : 0));
    if (d.sign != 0) {
      ++signs;
      m.taken = static_cast<Tile>(*base + d.n - 1);
      m.takenRed = d.red;
      m.from = fromSign(d.sign);
    }
  }
  bool same = true;
  for (const Digit& d : ds) same = same && d.n == ds[0].n;
  if (ds.size() == 3) {
    if (signs != 1) return std::nullopt;
    if (same) {
      m.kind = MeldKind::Pon;
      m.tile = static_cast<Tile>(*base + ds[0].n - 1);
      return m;
    }
    if (*base == 27 || m.from != From::Left) return std::nullopt;
    int ns[3] = {ds[0].n, ds[1].n, ds[2].n};
    std::sort(ns, ns + 3);
    if (ns[1] != ns[0] + 1 || ns[2] != ns[0] + 2) return std::nullopt;
    m.kind = MeldKind::Chi;
    m.tile = static_cast<Tile>(*base + lowest - 1);
    return m;
  }
  if (!same || signs > 1) return std::nullopt;
  m.tile = static_cast<Tile>(*base + ds[0].n - 1);
  if (signs == 0) {
    m.kind = MeldKind::Ankan;
    m.from = From::Self;
    m.taken = m.tile;
  } else {
    m.kind = signPos == 4 ? MeldKind::Minkan : MeldKind::Kakan;
  }
  return m;
}

}  // namespace

std::optional<MajiangDeal> fromMajiang(std::string_view shoupai, std::string_view rongpai,
                                       const MajiangSituation& situation) {
  MajiangDeal deal;
  Hand& hand = deal.hand;
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = shoupai.find(',', start);
    parts.push_back(shoupai.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  std::vector<std::pair<Tile, bool>> tiles;
  std::optional<int> base;
  for (char c : parts[0]) {
    if (auto b = suitBase(c)) {
      base = b;
    } else if (c >= '0' && c <= '9' && base) {
      const int d = c - '0';
      if ((*base == 27 && (d < 1 || d > 7))) return std::nullopt;
      tiles.push_back({static_cast<Tile>(*base + (d == 0 ? 5 : d) - 1), d == 0});
    } else {
      return std::nullopt;
    }
  }
  for (std::size_t i = 1; i < parts.size(); ++i) {
    if (parts[i].empty()) continue;
    if (hand.meldCount == 4) return std::nullopt;
    auto m = meldOf(parts[i]);
    if (!m) return std::nullopt;
    hand.melds[hand.meldCount++] = *m;
  }
  deal.ctx.tsumo = rongpai.empty();
  std::pair<Tile, bool> win{};
  if (deal.ctx.tsumo) {
    if (tiles.empty()) return std::nullopt;
    win = tiles.back();
    tiles.pop_back();
  } else {
    auto t = singleTile(rongpai);
    if (!t) return std::nullopt;
    win = *t;
  }
  if (tiles.size() + 3 * hand.meldCount != 13) return std::nullopt;
  hand.winTile = win.first;
  hand.winRed = win.second;
  for (auto [t, red] : tiles) {
    ++hand.concealed[t];
    if (red) ++hand.concealedRed[suitOf(t)];
  }
  WinContext& ctx = deal.ctx;
  if (situation.roundWind < 0 || situation.roundWind > 3 || situation.seatWind < 0 || situation.seatWind > 3)
    return std::nullopt;
  ctx.roundWind = static_cast<std::uint8_t>(situation.roundWind);
  ctx.seatWind = static_cast<std::uint8_t>(situation.seatWind);
  ctx.riichi = static_cast<std::uint8_t>(situation.riichi);
  ctx.ippatsu = situation.ippatsu;
  ctx.chankan = situation.chankan;
  ctx.rinshan = situation.rinshan;
  ctx.lastTile = situation.lastTile != 0;
  ctx.firstDraw = situation.blessing != 0;
  const TileCounts all = allTiles(hand);
  auto count = [&](const std::vector<std::string>& inds) -> std::optional<int> {
    int n = 0;
    for (const std::string& s : inds) {
      auto t = singleTile(s);
      if (!t) return std::nullopt;
      n += all[doraFromIndicator(t->first)];
    }
    return n;
  };
  const auto dora = count(situation.dora);
  const auto ura = count(situation.ura);
  if (!dora || !ura) return std::nullopt;
  ctx.dora = static_cast<std::uint8_t>(*dora);
  ctx.ura = static_cast<std::uint8_t>(*ura);
  return deal;
}

int yakuNumberOfMajiangName(std::string_view name) {
  static const std::pair<std::string_view, int> kNames[] = {
      {"門前清自摸和", 0}, {"立直", 1}, {"一発", 2}, {"槍槓", 3}, {"嶺上開花", 4}, {"海底摸月", 5},
      {"河底撈魚", 6}, {"平和", 7}, {"断幺九", 8}, {"一盃口", 9}, {"自風 東", 10}, {"自風 南", 11},
      {"自風 西", 12}, {"自風 北", 13}, {"場風 東", 14}, {"場風 南", 15}, {"場風 西", 16}, {"場風 北", 17},
      {"翻牌 白", 18}, {"翻牌 發", 19}, {"翻牌 中", 20}, {"ダブル立直", 21}, {"七対子", 22},
      {"混全帯幺九", 23}, {"一気通貫", 24}, {"三色同順", 25}, {"三色同刻", 26}, {"三槓子", 27},
      {"対々和", 28}, {"三暗刻", 29}, {"小三元", 30}, {"混老頭", 31}, {"二盃口", 32}, {"純全帯幺九", 33},
      {"混一色", 34}, {"清一色", 35}, {"天和", 37}, {"地和", 38}, {"大三元", 39}, {"四暗刻", 40},
      {"四暗刻単騎", 41}, {"字一色", 42}, {"緑一色", 43}, {"清老頭", 44}, {"九蓮宝燈", 45},
      {"純正九蓮宝燈", 46}, {"国士無双", 47}, {"国士無双十三面", 48}, {"大四喜", 49}, {"小四喜", 50},
      {"四槓子", 51}, {"ドラ", 52}, {"裏ドラ", 53}, {"赤ドラ", 54},
  };
  for (const auto& [n, v] : kNames)
    if (n == name) return v;
  return -1;
}

}  // namespace rsd::quizgen
