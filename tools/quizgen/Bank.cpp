#include "quizgen/Bank.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <span>

namespace rsd::quizgen {

namespace {

std::string joined(const std::vector<std::string>& parts, char sep) {
  std::string s;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) s.push_back(sep);
    s += parts[i];
  }
  return s;
}

// `s` with each `between` (a bracket pair around a separator) made '@' and every other bracket
// dropped, in one pass: "[1m,2m][3p]" gives "1m,2m@3p".
std::string groupedWithoutBrackets(std::string_view s, std::string_view between) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] == between[0] && s.substr(i, between.size()) == between) {
      out.push_back('@');
      i += between.size();
    } else {
      if (s[i] != '[' && s[i] != ']') out.push_back(s[i]);
      ++i;
    }
  }
  return out;
}

std::string withoutBrackets(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s)
    if (c != '[' && c != ']') out.push_back(c);
  return out;
}

// The first N pieces and how many there are in all.
template <std::size_t N>
struct FirstPieces {
  std::array<std::string_view, N> at{};
  std::size_t count = 0;
};
template <std::size_t N>
FirstPieces<N> firstPieces(std::string_view s, char sep) {
  FirstPieces<N> out;
  Pieces pieces(s, sep);
  for (std::string_view piece; pieces.next(piece); ++out.count)
    if (out.count < N) out.at[out.count] = piece;
  return out;
}

// `s` itself when it holds no bracket, else its brackets dropped into `buffer`.
std::string_view unbracketed(std::string_view s, std::string& buffer) {
  for (const char c : s) {
    if (c == '[' || c == ']') {
      buffer = withoutBrackets(s);
      return buffer;
    }
  }
  return s;
}

std::optional<int> toInt(std::string_view s) {
  // Nearly every number of a record is a few plain digits.
  if (!s.empty() && s.size() <= 6) {
    int v = 0;
    bool digits = true;
    for (const char c : s) {
      if (c < '0' || c > '9') {
        digits = false;
        break;
      }
      v = v * 10 + (c - '0');
    }
    if (digits) return v;
  }
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  int v = 0;
  const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

}  // namespace

std::optional<std::string> tileExcess(const BankRecord& r) {
  // Counted wide, before the hand's 8-bit counts see them: 256 extra tiles must not wrap round to
  // a legal count.
  std::array<long, 34> counts{};
  long total = 0;
  auto count = [&](const std::string& code) {
    if (const auto p = parseTileCode(code)) {
      ++counts[p->tile];
      ++total;
    }
  };
  for (const auto& codes : r.melds)
    for (const auto& c : codes) count(c);
  for (const auto& c : r.concealed) count(c);
  count(r.winTile);
  if (total > 18) return std::to_string(total) + " tiles";
  for (int t = 0; t < 34; ++t) {
    if (counts[static_cast<std::size_t>(t)] > 4)
      return tileCode(static_cast<Tile>(t)) + " x" + std::to_string(counts[static_cast<std::size_t>(t)]);
  }
  return std::nullopt;
}

long long dealerSelfDrawTotal(long long score) {
  // Each of three pays a third rounded up to 100: the total is the score rounded up to 300.
  if (score <= 0) return 0;
  return (score + 299) / 300 * 300;
}

std::vector<std::string_view> split(std::string_view s, char sep) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  while (true) {
    const std::size_t p = s.find(sep, start);
    if (p == std::string_view::npos) {
      out.push_back(s.substr(start));
      return out;
    }
    out.push_back(s.substr(start, p - start));
    start = p + 1;
  }
}

std::vector<std::string> meldCodes(const Meld& m) {
  std::vector<std::string> codes;
  int reds = m.red - (m.takenRed ? 1 : 0);
  auto plain = [&](Tile t) {
    const bool red = isFive(t) && reds > 0;
    if (red) --reds;
    return tileCode(t, red);
  };
  switch (m.kind) {
    case MeldKind::Chi: {
      codes.push_back(tileCode(m.taken, m.takenRed, 'C'));
      for (int k = 0; k < 3; ++k)
        if (m.tile + k != m.taken) codes.push_back(plain(static_cast<Tile>(m.tile + k)));
      break;
    }
    case MeldKind::Pon:
    case MeldKind::Kakan: {
      const int at = m.from == From::Left ? 0 : (m.from == From::Opposite ? 1 : 2);
      for (int k = 0; k < 3; ++k) codes.push_back(k == at ? tileCode(m.tile, m.takenRed, 'P') : plain(m.tile));
      if (m.kind == MeldKind::Kakan) codes.push_back(tileCode(m.tile, isFive(m.tile) && reds-- > 0, 'K'));
      break;
    }
    case MeldKind::Minkan: {
      const int at = m.from == From::Left ? 0 : (m.from == From::Opposite ? 1 : 3);
      for (int k = 0; k < 4; ++k) codes.push_back(k == at ? tileCode(m.tile, m.takenRed, 'M') : plain(m.tile));
      break;
    }
    case MeldKind::Ankan: {
      for (int k = 0; k < 3; ++k) codes.push_back(plain(m.tile));
      codes.push_back(tileCode(m.tile, isFive(m.tile) && reds-- > 0, 'A'));
      break;
    }
  }
  return codes;
}

std::vector<std::string> groupCodes(const Hand& hand, bool tsumo, const FuGroup& g) {
  if (g.meld >= 0) return meldCodes(hand.melds[static_cast<std::size_t>(g.meld)]);
  const int copies = g.kind == FuGroup::Kind::Pair ? 2 : 3;
  int reds = isFive(g.tile) ? hand.concealedRed[static_cast<std::size_t>(suitOf(g.tile))] : 0;
  std::vector<std::string> codes;
  const int plainCopies = copies - (g.holdsWinTile ? 1 : 0);
  for (int k = 0; k < plainCopies; ++k) {
    const bool red = reds > 0;
    if (red) --reds;
    codes.push_back(tileCode(g.tile, red));
  }
  if (g.holdsWinTile) codes.push_back(tileCode(g.tile, hand.winRed, tsumo ? 0 : 'L'));
  return codes;
}

QuizLines formatQuiz(const Deal& deal, const Scoring& s) {
  const Hand& hand = deal.hand;
  const WinContext& ctx = deal.ctx;
  QuizLines out;
  std::string& h = out.hand;
  h += std::to_string(ctx.roundWind + 1) + "," + std::to_string(ctx.seatWind + 1) + "@";
  for (int i = 0; i < hand.meldCount; ++i) {
    h += '[';
    h += joined(meldCodes(hand.melds[i]), ',');
    h += ']';
  }
  h += "/";
  std::vector<std::string> concealed;
  for (int t = 0; t < 34; ++t) {
    int reds = isFive(t) ? hand.concealedRed[static_cast<std::size_t>(suitOf(t))] : 0;
    for (int k = 0; k < hand.concealed[t]; ++k) {
      concealed.push_back(tileCode(static_cast<Tile>(t), reds > 0));
      if (reds > 0) --reds;
    }
  }
  h += joined(concealed, ',');
  h += "/" + tileCode(hand.winTile, hand.winRed, ctx.tsumo ? 'T' : 'L') + "@";
  if (s.yakumanCount > 0) {
    h += std::to_string(s.yaku.items[0].num);
  } else {
    bool first = true;
    for (const YakuEntry& e : s.yaku) {
      if (!first) h += ",";
      first = false;
      h += '[';
      h += std::to_string(e.num);
      h += ',';
      h += std::to_string(e.han);
      h += ']';
    }
  }
  h += "@" + std::to_string(static_cast<int>(s.grade)) + "@";
  std::vector<std::string> ind, ura, dora;
  for (Tile t : deal.doraIndicators) {
    ind.push_back(tileCode(t));
    dora.push_back(tileCode(doraFromIndicator(t)));
  }
  for (Tile t : deal.uraIndicators) {
    ura.push_back(tileCode(t));
    dora.push_back(tileCode(doraFromIndicator(t)));
  }
  h += joined(ind, ',') + "@" + joined(ura, ',') + "@" + joined(dora, ',');

  std::string& a = out.answer;
  if (s.yakumanCount > 0) {
    a = "yakuman:" + std::to_string(s.yakumanCount) + ",score:" + std::to_string(s.score);
    return out;
  }
  a = "fan:" + std::to_string(s.han) + ",before:" + std::to_string(s.fuBefore) + ",after:" +
      std::to_string(s.fuFloor) + ",score:" + std::to_string(s.score);
  if (s.special == Special::Chiitoitsu) {
    a += ",chihtoi_fu:25";
    return out;
  }
  a += ",fuhtei_fu:20";
  if (s.special == Special::KuiPinfu) a += ",kui_pinfu_fu:30";
  if (s.special == Special::TsumoPinfu) a += ",tsumo_pinfu_fu:20";
  if (s.manner == MannerFu::Tsumo) a += ",tsumo_fu:2";
  if (s.manner == MannerFu::MenzenRon) a += ",menzenkafu_fu:10";
  if (s.wait == WaitFu::Tanki) a += ",tanki_fu:2";
  if (s.wait == WaitFu::Kanchan) a += ",kanchan_fu:2";
  if (s.wait == WaitFu::Penchan) a += ",penchan_fu:2";
  for (int i = 0; i < s.groupCount; ++i) {
    a += ",[";
    a += joined(groupCodes(hand, ctx.tsumo, s.groups[i]), '/');
    a += "]:";
    a += std::to_string(s.groups[i].fu);
  }
  return out;
}

std::optional<BankRecord> parseRecord(std::string_view handLine, std::string_view answerLine, std::string& error) {
  BankRecord r;
  const auto fields = firstPieces<7>(handLine, '@');
  if (fields.count < 7) {
    error = "hand line has " + std::to_string(fields.count) + " fields, needs 7";
    return std::nullopt;
  }
  const auto& f = fields.at;
  const auto winds = firstPieces<2>(f[0], ',');
  if (winds.count < 2) {
    error = "field 0 is not two winds";
    return std::nullopt;
  }
  const auto rw = toInt(winds.at[0]), sw = toInt(winds.at[1]);
  if (!rw || !sw || *rw < 1 || *rw > 4 || *sw < 1 || *sw > 4) {
    error = "wind outside 1..4 in field 0";
    return std::nullopt;
  }
  r.roundWind = *rw - 1;
  r.seatWind = *sw - 1;
  const auto tileFields = firstPieces<3>(f[1], '/');
  if (tileFields.count < 3) {
    error = "field 1 needs melds, concealed and winning parts";
    return std::nullopt;
  }
  const auto& tiles = tileFields.at;
  std::string buffer;
  std::string_view piece;
  if (!tiles[0].empty()) {
    const std::string groups = groupedWithoutBrackets(tiles[0], "][");
    r.melds.reserve(4);
    Pieces melds(groups, '@');
    for (std::string_view g; melds.next(g);) {
      std::vector<std::string>& meld = r.melds.emplace_back();
      meld.reserve(4);
      for (Pieces codes(g, ','); codes.next(piece);) meld.emplace_back(piece);
    }
  }
  r.concealed.reserve(14);
  for (Pieces codes(unbracketed(tiles[1], buffer), ','); codes.next(piece);) r.concealed.emplace_back(piece);
  r.winTile = unbracketed(tiles[2], buffer);

  const std::string_view yf = f[2];
  if (yf.find('[') != std::string_view::npos) {
    const std::string entries = groupedWithoutBrackets(yf, "],[");
    r.yaku.reserve(16);
    Pieces entryPieces(entries, '@');
    for (std::string_view e; entryPieces.next(e);) {
      const auto pieces = firstPieces<2>(e, ',');
      if (pieces.count >= 2 && pieces.at[1] == "0") continue;
      if (pieces.count < 2) {
        error = "yaku entry without han";
        return std::nullopt;
      }
      const auto n = toInt(pieces.at[0]), han = toInt(pieces.at[1]);
      if (pieces.count > 2) {
        Pieces rest(e, ',');
        for (std::size_t k = 0; rest.next(piece); ++k) {
          if (k >= 2 && !toInt(piece)) {
            error = "yaku entry holds a piece that is not an integer";
            return std::nullopt;
          }
        }
      }
      if (!n || !han || *n < 0 || *n > 54 || *n == 36) {
        error = "yaku entry is not a named yaku number";
        return std::nullopt;
      }
      if (*han < 1 || *han > (*n >= 52 ? 20 : 13)) {
        error = "yaku entry with " + std::to_string(*han) + " han";
        return std::nullopt;
      }
      r.yaku.push_back({static_cast<std::uint8_t>(*n), static_cast<std::uint8_t>(*han)});
    }
  } else {
    const auto n = toInt(yf);
    if (!n || *n < 0 || *n > 54 || *n == 36) {
      error = "field 2 is not a yaku number";
      return std::nullopt;
    }
    r.yaku.push_back({static_cast<std::uint8_t>(*n), 13});
    r.yakumanField = true;
  }
  const auto grade = toInt(f[3]);
  if (!grade) {
    error = "field 3 is not an integer";
    return std::nullopt;
  }
  r.grade = (*grade >= 1 && *grade <= 5) ? *grade : 0;
  r.doraTiles.reserve(10);
  for (Pieces codes(f[6], ','); codes.next(piece);) r.doraTiles.emplace_back(piece);
  for (Pieces codes(f[4], ','); codes.next(piece);)
    if (parseTileCode(piece)) r.doraIndicators.emplace_back(piece);
  for (Pieces codes(f[5], ','); codes.next(piece);)
    if (parseTileCode(piece)) r.uraIndicators.emplace_back(piece);

  r.groups.reserve(5);
  for (Pieces items(answerLine, ','); items.next(piece);) {
    const std::string_view item = piece;
    const std::size_t colon = item.find(':');
    if (colon == std::string_view::npos) {
      error = "answer item without ':': " + std::string(item);
      return std::nullopt;
    }
    const std::string_view key = item.substr(0, colon);
    const std::string_view value = item.substr(colon + 1, item.find(':', colon + 1) - (colon + 1));
    // The app's bounds: what a hand can reach, so no arithmetic on a record can overflow. `also`
    // is one more accepted value (the yakuman marker, or 0 for no fu).
    auto number = [&](int& into, int lo, int hi, std::optional<int> also = std::nullopt) {
      const auto v = toInt(value);
      if (!v) {
        error = "answer item " + std::string(key) + " is not an integer";
        return false;
      }
      if ((*v < lo || *v > hi) && v != also) {
        error = "answer item " + std::string(key) + " " + std::to_string(*v) + " is outside " + std::to_string(lo) +
                ".." + std::to_string(hi);
        return false;
      }
      into = *v;
      return true;
    };
    int scratch = 0;
    if (key == "fan") {
      if (!number(r.fan, 1, 99, 999)) return std::nullopt;
    } else if (key == "before") {
      if (!number(r.before, 20, 170, 0)) return std::nullopt;
    } else if (key == "after") {
      if (!number(r.after, 20, 170, 0)) return std::nullopt;
    } else if (key == "score") {
      if (!number(scratch, 100, 192000)) return std::nullopt;
      r.score = scratch;
    } else if (key == "fuhtei_fu") {
      r.futei = 20;
    } else if (key == "tsumo_fu") {
      r.tsumoFu = MannerFu::Tsumo;
    } else if (key == "menzenkafu_fu") {
      r.tsumoFu = MannerFu::MenzenRon;
    } else if (key == "tanki_fu") {
      r.tenpaiFu = WaitFu::Tanki;
    } else if (key == "kanchan_fu") {
      r.tenpaiFu = WaitFu::Kanchan;
    } else if (key == "penchan_fu") {
      r.tenpaiFu = WaitFu::Penchan;
    } else if (key == "kui_pinfu_fu") {
      r.special = Special::KuiPinfu;
    } else if (key == "tsumo_pinfu_fu") {
      r.special = Special::TsumoPinfu;
    } else if (key == "chihtoi_fu") {
      r.special = Special::Chiitoitsu;
    } else if (!key.empty() && key.front() == '[') {
      if (!number(scratch, 2, 32)) return std::nullopt;
      r.groups.emplace_back(withoutBrackets(key), scratch);
    }
    // Any other key is ignored, as the app ignores it.
  }
  if (r.special == Special::KuiPinfu) r.before = r.after = 30;
  if (r.special == Special::TsumoPinfu) r.before = r.after = 20;
  if (r.special == Special::Chiitoitsu) r.before = r.after = 25;
  return r;
}

std::optional<Deal> dealOfRecord(const BankRecord& r, std::string& error) {
  if (r.melds.size() > 4) {
    error = "more than four melds";
    return std::nullopt;
  }
  if (const auto excess = tileExcess(r)) {
    error = *excess;
    return std::nullopt;
  }
  return dealOfCountedRecord(r, error);
}

std::optional<Deal> dealOfCountedRecord(const BankRecord& r, std::string& error) {
  Deal d;
  Hand& hand = d.hand;
  auto parse = [&](const std::string& code) -> std::optional<ParsedCode> {
    auto p = parseTileCode(code);
    if (!p) error = "unreadable tile code '" + code + "'";
    return p;
  };
  if (r.melds.size() > 4) {
    error = "more than four melds";
    return std::nullopt;
  }
  for (const auto& codes : r.melds) {
    // Only melds of three or four tiles are read; a longer one is refused below.
    std::array<ParsedCode, 4> parsed{};
    std::size_t count = 0;
    for (const auto& c : codes) {
      auto p = parse(c);
      if (!p) return std::nullopt;
      if (count < parsed.size()) parsed[count] = *p;
      ++count;
    }
    const std::span<const ParsedCode> ps(parsed.data(), std::min(count, parsed.size()));
    if (count > parsed.size()) {
      error = "meld [" + joined(codes, ',') + "] is not a chow, pung or kong";
      return std::nullopt;
    }
    Meld m;
    int roleAt[128] = {};
    int roles = 0;
    for (std::size_t k = 0; k < ps.size(); ++k) {
      m.red = static_cast<std::uint8_t>(m.red + (ps[k].red ? 1 : 0));
      if (ps[k].role != 0) {
        roleAt[static_cast<unsigned char>(ps[k].role)] = static_cast<int>(k) + 1;
        ++roles;
      }
    }
    bool same = true;
    for (const auto& p : ps) same = same && p.tile == ps[0].tile;
    auto takenAt = [&](char role) { return roleAt[static_cast<unsigned char>(role)] - 1; };
    auto fromPos = [&](int pos, int last) {
      return pos == 0 ? From::Left : (pos == last ? From::Right : From::Opposite);
    };
    if (ps.size() == 3 && roles == 1 && takenAt('C') >= 0) {
      Tile lo = 255;
      for (const auto& p : ps) lo = std::min(lo, p.tile);
      std::array<Tile, 3> ts{ps[0].tile, ps[1].tile, ps[2].tile};
      std::sort(ts.begin(), ts.end());
      if (isHonor(lo) || ts[1] != lo + 1 || ts[2] != lo + 2 || suitOf(ts[2]) != suitOf(lo)) {
        error = "chow is not three consecutive tiles of a suit";
        return std::nullopt;
      }
      m.kind = MeldKind::Chi;
      m.tile = lo;
      m.taken = ps[static_cast<std::size_t>(takenAt('C'))].tile;
      m.takenRed = ps[static_cast<std::size_t>(takenAt('C'))].red;
      m.from = From::Left;
    } else if (ps.size() == 3 && roles == 1 && takenAt('P') >= 0 && same) {
      m.kind = MeldKind::Pon;
      m.tile = m.taken = ps[0].tile;
      m.takenRed = ps[static_cast<std::size_t>(takenAt('P'))].red;
      m.from = fromPos(takenAt('P'), 2);
    } else if (ps.size() == 4 && roles == 1 && takenAt('A') == 3 && same) {
      m.kind = MeldKind::Ankan;
      m.tile = m.taken = ps[0].tile;
    } else if (ps.size() == 4 && roles == 1 && takenAt('M') >= 0 && same) {
      m.kind = MeldKind::Minkan;
      m.tile = m.taken = ps[0].tile;
      m.takenRed = ps[static_cast<std::size_t>(takenAt('M'))].red;
      m.from = fromPos(takenAt('M'), 3);
    } else if (ps.size() == 4 && roles == 2 && takenAt('P') >= 0 && takenAt('K') >= 0 && same) {
      m.kind = MeldKind::Kakan;
      m.tile = m.taken = ps[0].tile;
      m.takenRed = ps[static_cast<std::size_t>(takenAt('P'))].red;
      int pos = 0;  // position of the taken tile among the pung's three
      for (int k = 0; k < takenAt('P'); ++k) pos += ps[static_cast<std::size_t>(k)].role == 'K' ? 0 : 1;
      m.from = fromPos(pos, 2);
    } else {
      error = "meld [" + joined(codes, ',') + "] is not a chow, pung or kong";
      return std::nullopt;
    }
    hand.melds[hand.meldCount++] = m;
  }
  for (const auto& c : r.concealed) {
    auto p = parse(c);
    if (!p) return std::nullopt;
    if (p->role != 0) {
      error = "concealed tile '" + c + "' carries a role letter";
      return std::nullopt;
    }
    ++hand.concealed[p->tile];
    if (p->red) ++hand.concealedRed[static_cast<std::size_t>(suitOf(p->tile))];
  }
  auto w = parse(r.winTile);
  if (!w) return std::nullopt;
  hand.winTile = w->tile;
  hand.winRed = w->red;
  WinContext& ctx = d.ctx;
  ctx.tsumo = w->role != 'L';
  ctx.roundWind = static_cast<std::uint8_t>(r.roundWind);
  ctx.seatWind = static_cast<std::uint8_t>(r.seatWind);
  for (const YakuEntry& e : r.yaku) {
    switch (e.num) {
      case 1: ctx.riichi = 1; break;
      case 21: ctx.riichi = 2; break;
      case 2: ctx.ippatsu = true; break;
      case 3: ctx.chankan = true; break;
      case 4: ctx.rinshan = true; break;
      case 5:
      case 6: ctx.lastTile = true; break;
      case 37:
      case 38: ctx.firstDraw = true; break;
      case 52: ctx.dora = e.han; break;
      case 53: ctx.ura = e.han; break;
      default: break;
    }
  }
  // The indicators are tiles of the same 136: a chankan's tile among them, or a fifth copy, is a
  // deal no table gives. The app shows the ura ones only for a riichi hand.
  auto indicators = [&](const std::vector<std::string>& codes, std::vector<Tile>& into, const char* what) {
    if (codes.size() > 5) {
      error = std::to_string(codes.size()) + " " + what + ", a hand turns at most 5";
      return false;
    }
    for (const std::string& code : codes)
      if (const auto p = parseTileCode(code)) into.push_back(p->tile);
    return true;
  };
  if (!indicators(r.doraIndicators, d.doraIndicators, "dora indicators")) return std::nullopt;
  if (ctx.riichi > 0 && !indicators(r.uraIndicators, d.uraIndicators, "ura-dora indicators")) return std::nullopt;
  return d;
}

AppAnswer deriveAppAnswer(const BankRecord& r, const Rules& rules) {
  AppAnswer a;
  a.yakuList = r.yaku;
  bool has0 = false, has7 = false, has8 = false;
  int doraHan = 0;
  for (const YakuEntry& e : r.yaku) {
    has0 = has0 || e.num == 0;
    has7 = has7 || e.num == 7;
    has8 = has8 || e.num == 8;
    if (e.num >= 52) doraHan += e.han;
  }
  bool open = false;
  for (const auto& meld : r.melds)
    for (const auto& c : meld)
      open = open || c.find_first_of("CPM") != std::string::npos;
  int fan = r.fan;
  auto drop = [&](int num) {
    a.yakuList.erase(std::remove_if(a.yakuList.begin(), a.yakuList.end(), [&](const YakuEntry& e) { return e.num == num; }),
                     a.yakuList.end());
    --fan;
  };
  if (has0 && has7 && !rules.tsumoPinfu) drop(7);
  if (has8 && open && !rules.kuitan) drop(8);
  if (fan == doraHan) {
    a.yakuList.clear();
    fan = 0;
  }
  a.fanSum = fan;

  a.beforeFu = r.before;
  a.floorFu = r.after;
  a.tsumoFu = r.tsumoFu;
  a.tenpaiFu = r.tenpaiFu;
  a.special = r.special;
  if (r.special == Special::TsumoPinfu && !rules.tsumoPinfu) {
    a.tsumoFu = MannerFu::Tsumo;
    a.special = Special::None;
    a.beforeFu = 22;
    a.floorFu = 30;
  }
  a.groups = r.groups;
  if (rules.doubleWindPairTwoFu) {
    // A pair row of 4 fu can only be the double wind: every other pair is worth 2 at most.
    for (auto& [key, groupFu] : a.groups) {
      if (groupFu == 4 && std::count(key.begin(), key.end(), '/') == 1) {
        groupFu = 2;
        a.beforeFu -= 2;
        a.floorFu = (a.beforeFu + 9) / 10 * 10;
      }
    }
  }
  const bool yakuman = fan == 999;
  int multiple = 0;
  if (yakuman) {
    int most = 0;
    for (const YakuEntry& e : r.yaku) {
      if (e.num < 37 || e.num > 51) continue;
      const int w = rules.doubleYakuman && (e.num == 41 || e.num == 46 || e.num == 48 || e.num == 49) ? 2 : 1;
      multiple += w;
      most = std::max(most, w);
    }
    if (!rules.yakumanStacking) multiple = most;
  }
  const int fu = a.floorFu;
  if (yakuman || (fan >= 13 && rules.kazoe)) a.grade = Grade::Yakuman;
  else if (fan >= 11) a.grade = Grade::Sanbaiman;
  else if (fan >= 8) a.grade = Grade::Baiman;
  else if (fan >= 6) a.grade = Grade::Haneman;
  else if (fan == 5 || (fan == 4 && fu >= 40) || (fan == 3 && fu >= 70)) a.grade = Grade::Mangan;
  else if (rules.kiriage && ((fan == 4 && fu == 30) || (fan == 3 && fu == 60))) a.grade = Grade::Mangan;
  else if (fan + 2 >= 1 && static_cast<long long>(fu) << (fan + 2) > 2000) a.grade = Grade::Mangan;

  // Score as the app computes it: the win-on-discard value first, the payments from it.
  const bool dealer = r.seatWind == 0;
  int score;
  if (yakuman) score = (dealer ? 48000 : 32000) * std::max(1, multiple);
  else if (fan >= 13 && rules.kazoe) score = dealer ? 48000 : 32000;
  else if (fan >= 11) score = dealer ? 36000 : 24000;
  else if (fan >= 8) score = dealer ? 24000 : 16000;
  else if (fan >= 6) score = dealer ? 18000 : 12000;
  else if (a.grade == Grade::Mangan) score = dealer ? 12000 : 8000;
  else {
    const long long base = static_cast<long long>(fu) * (fan + 2 >= 1 ? (1LL << std::min(fan + 2, 20)) : 1);
    // Base points above a mangan's 2000 are a mangan, as in the app.
    const long long raw = base > 2000 ? 2000 * (dealer ? 6 : 4) : base * (dealer ? 6 : 4);
    score = static_cast<int>((raw + 99) / 100 * 100);
  }
  a.viewScore = score;
  const bool ron = r.winTile.find('L') != std::string::npos;
  if (ron) {
    a.actualScore = score;
  } else if (!dealer) {
    const int c = score / 400 * 100 + (score / 400 * 100 != score / 4 ? 100 : 0);
    const int d = score / 200 * 100 + (score / 200 * 100 != score / 2 ? 100 : 0);
    a.actualScore = d + 2 * c;
  } else {
    a.actualScore = static_cast<int>(dealerSelfDrawTotal(score));
  }
  return a;
}

}  // namespace rsd::quizgen
