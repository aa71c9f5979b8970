#include "quizgen/Check.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <sstream>

#include "quizgen/Situation.h"

namespace rsd::quizgen {

namespace {

std::string yakuText(const std::vector<YakuEntry>& ys) {
  std::string s;
  for (const YakuEntry& e : ys) {
    s += '[';
    s += std::to_string(e.num);
    s += ',';
    s += std::to_string(e.han);
    s += ']';
  }
  return s.empty() ? "(none)" : s;
}

// Yaku compared as a set: files may list them in any order.
std::vector<YakuEntry> sorted(std::vector<YakuEntry> v) {
  std::sort(v.begin(), v.end(), [](const YakuEntry& a, const YakuEntry& b) {
    return a.num != b.num ? a.num < b.num : a.han < b.han;
  });
  return v;
}
std::vector<YakuEntry> toVector(const YakuList& y) { return sorted({y.begin(), y.end()}); }

// Groups compared by their tiles (sorted, role letters dropped), whether the discard completed
// them, and their fu.
std::vector<std::string> normalisedRecordGroups(const std::vector<std::pair<std::string, int>>& groups) {
  std::vector<std::string> out;
  for (const auto& [key, fu] : groups) {
    std::vector<int> tiles;
    bool won = false;
    for (const std::string_view piece : split(key, '/')) {
      const auto code = parseTileCode(piece);
      if (code) {
        tiles.push_back(code->tile);
        won = won || code->role == 'L';
      } else {
        tiles.push_back(-1);
      }
    }
    std::sort(tiles.begin(), tiles.end());
    std::string s;
    for (int t : tiles) s += t < 0 ? std::string("??") : tileCode(static_cast<Tile>(t));
    out.push_back(s + (won ? "L" : "") + ":" + std::to_string(fu));
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::string> normalisedGroups(const Scoring& s, bool tsumo) {
  std::vector<std::string> out;
  for (int i = 0; i < s.groupCount; ++i) {
    const FuGroup& g = s.groups[i];
    const int n = g.kind == FuGroup::Kind::Pair ? 2 : (g.kind == FuGroup::Kind::Kong ? 4 : 3);
    std::string t;
    for (int k = 0; k < n; ++k) t += tileCode(g.tile);
    out.push_back(t + (g.holdsWinTile && !tsumo ? "L" : "") + ":" + std::to_string(g.fu));
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The same comparisons without building text, for the records that agree: yaku as a set, and
// groups by their sorted tiles, whether the discard completed them, and their fu.
bool sameYaku(const std::vector<YakuEntry>& file, const YakuList& analyser) {
  if (file.size() != analyser.size) return false;
  std::array<std::uint16_t, 24> a{}, b{};
  for (std::size_t i = 0; i < file.size(); ++i) {
    a[i] = static_cast<std::uint16_t>(file[i].num << 8 | file[i].han);
    b[i] = static_cast<std::uint16_t>(analyser.items[i].num << 8 | analyser.items[i].han);
  }
  // Both hold as many entries, so the zeros past them pad both alike.
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  return a == b;
}

// Up to four tiles (6 bits each, 0 for none), the discard flag and the fu in one number.
std::uint32_t groupKey(std::array<int, 4> tiles, int count, bool won, int fu) {
  for (int k = count; k < 4; ++k) tiles[static_cast<std::size_t>(k)] = 99;  // sorted past the tiles
  std::sort(tiles.begin(), tiles.end());
  std::uint32_t key = 0;
  for (int k = 0; k < 4; ++k) key = key << 6 | static_cast<std::uint32_t>(k < count ? tiles[static_cast<std::size_t>(k)] + 1 : 0);
  return key << 7 | (won ? 64u : 0u) | static_cast<std::uint32_t>(fu & 63);
}

bool sameGroups(const std::vector<std::pair<std::string, int>>& groups, const Scoring& s, bool tsumo) {
  if (groups.size() != s.groupCount) return false;
  std::array<std::uint32_t, 5> a{}, b{};
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const auto& [key, fu] = groups[i];
    std::array<int, 4> tiles{};
    int count = 0;
    bool won = false, readable = true;
    Pieces pieces(key, '/');
    for (std::string_view piece; pieces.next(piece);) {
      const auto code = parseTileCode(piece);
      if (!code || count == 4) {
        readable = false;
        break;
      }
      tiles[static_cast<std::size_t>(count++)] = code->tile;
      won = won || code->role == 'L';
    }
    if (!readable || fu < 0 || fu > 63) return false;  // no reading has such a group
    a[i] = groupKey(tiles, count, won, fu);
  }
  for (int i = 0; i < s.groupCount; ++i) {
    const FuGroup& g = s.groups[static_cast<std::size_t>(i)];
    const int n = g.kind == FuGroup::Kind::Pair ? 2 : (g.kind == FuGroup::Kind::Kong ? 4 : 3);
    b[static_cast<std::size_t>(i)] = groupKey({g.tile, g.tile, g.tile, g.tile}, n, g.holdsWinTile && !tsumo, g.fu);
  }
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  return a == b;
}

std::string list(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& x : v) s += (s.empty() ? "" : " ") + x;
  return s.empty() ? "(none)" : s;
}

const char* specialName(Special s) {
  switch (s) {
    case Special::KuiPinfu: return "kui_pinfu_fu";
    case Special::TsumoPinfu: return "tsumo_pinfu_fu";
    case Special::Chiitoitsu: return "chihtoi_fu";
    default: return "none";
  }
}
const char* mannerName(MannerFu m) {
  return m == MannerFu::Tsumo ? "tsumo_fu" : (m == MannerFu::MenzenRon ? "menzenkafu_fu" : "none");
}
const char* waitName(WaitFu w) {
  switch (w) {
    case WaitFu::Tanki: return "tanki_fu";
    case WaitFu::Kanchan: return "kanchan_fu";
    case WaitFu::Penchan: return "penchan_fu";
    default: return "none";
  }
}

void differ(std::vector<Disagreement>& out, const std::string& field, const std::string& file,
            const std::string& analyser) {
  if (file != analyser) out.push_back({field, file, analyser});
}

// The record's deal, or nothing with the reason added to `out`.
std::optional<Deal> scorableDeal(const BankRecord& r, std::vector<Disagreement>& out) {
  if (const auto excess = tileExcess(r)) {
    out.push_back({"tile count", *excess, excess->find(" x") != std::string::npos ? "at most 4" : "at most 18"});
    return std::nullopt;
  }
  std::string error;
  auto deal = dealOfCountedRecord(r, error);
  if (!deal) out.push_back({"tiles", error, "cannot score"});
  return deal;
}


std::string readingText(const Scoring& s) {
  std::string t = std::to_string(s.fuBefore) + " fu before rounding";
  if (s.special != Special::None) t += std::string(" ") + specialName(s.special);
  if (s.wait != WaitFu::None) t += std::string(" ") + waitName(s.wait);
  return t;
}

}  // namespace

std::vector<Disagreement> checkFuTies(const Deal& deal) {
  std::vector<Disagreement> out;
  for (const Rules& rules : everyRuleCombination()) {
    // The limit rules (kazoe, double yakuman, stacking) never change a fu reading: a tie on points
    // and han under them is a tie under the bank's limits too.
    if (!rules.kazoe || rules.doubleYakuman || !rules.yakumanStacking) continue;
    if (const auto tie = fuTie(deal.hand, deal.ctx, rules)) {
      const std::string name = "two fu readings (" + ruleName(rules) + ")";
      out.push_back({name, readingText(tie->chosen), readingText(tie->other) + " ties on points and han"});
      break;  // one line per hand names the two readings
    }
  }
  return out;
}


std::vector<Disagreement> checkSituation(const BankRecord& r, const Deal& deal) {
  std::vector<Disagreement> out;
  for (const SituationFault& f : situationFaults(situationOfRecord(r, deal)))
    out.push_back({kImpossibleSituation, f.situation, f.reason});
  return out;
}

std::vector<Disagreement> checkRecord(const BankRecord& r, const CheckOptions& options) {
  std::vector<Disagreement> out;
  const auto deal = scorableDeal(r, out);
  if (!deal) return out;
  for (auto& d : checkTileCounts(*deal)) out.push_back(d);
  for (auto& d : checkSituation(r, *deal)) out.push_back(d);
  if (options.fuTies)
    for (auto& d : checkFuTies(*deal)) out.push_back(d);
  const Scoring s = analyse(deal->hand, deal->ctx);
  if (!s.complete) {
    out.push_back({"hand", "a winning hand", "not a winning shape"});
    return out;
  }
  if (!s.hasYaku) {
    out.push_back({"yaku", yakuText(r.yaku), "no yaku"});
    return out;
  }
  // Every field is compared as a number first; its text is made only for a line that is printed.
  auto differNumber = [&](const char* field, int file, int analyser) {
    if (file != analyser) out.push_back({field, std::to_string(file), std::to_string(analyser)});
  };
  auto differName = [&](const char* field, const char* file, const char* analyser) {
    if (std::strcmp(file, analyser) != 0) out.push_back({field, file, analyser});
  };
  const bool yakuman = s.yakumanCount > 0;
  if (!sameYaku(r.yaku, s.yaku)) out.push_back({"yaku", yakuText(sorted(r.yaku)), yakuText(toVector(s.yaku))});
  if (yakuman && s.yakumanCount > 1) out.push_back({"yaku", yakuText(r.yaku), "more than one yakuman"});
  differNumber("fan", r.fan, yakuman ? 999 : s.han);
  differNumber("grade", r.grade, static_cast<int>(s.grade));
  if (!r.score) out.push_back({"score", "(none)", std::to_string(s.score)});
  else differNumber("score", *r.score, s.score);
  if (yakuman) {
    differName("yakuman field", r.yakumanField ? "plain number" : "list", "plain number");
    return out;
  }
  differNumber("before", r.before, s.fuBefore);
  differNumber("after", r.after, s.fuFloor);
  differName("special", specialName(r.special), specialName(s.special));
  if (s.special != Special::Chiitoitsu) {
    differNumber("fuhtei_fu", r.futei, 20);
    differName("tsumo fu", mannerName(r.tsumoFu), mannerName(s.manner));
    differName("tenpai fu", waitName(r.tenpaiFu), waitName(s.wait));
    if (!sameGroups(r.groups, s, deal->ctx.tsumo))
      out.push_back({"groups", list(normalisedRecordGroups(r.groups)), list(normalisedGroups(s, deal->ctx.tsumo))});
  }
  return out;
}

std::vector<Disagreement> checkHouseRules(const BankRecord& r) {
  std::vector<Disagreement> out;
  const auto deal = scorableDeal(r, out);
  if (!deal) return out;
  const bool tsumo = deal->ctx.tsumo;
  for (const Rules& rules : everyRuleCombination()) {
    const AppAnswer a = deriveAppAnswer(r, rules);
    const Scoring s = analyse(deal->hand, deal->ctx, rules);
    // Numbers first: the texts below are made only for a combination that disagrees.
    const bool yakumanReading = s.yakumanCount > 0;
    const bool agrees =
        s.hasYaku && a.fanSum == (yakumanReading ? 999 : s.han) && sameYaku(a.yakuList, s.yaku) &&
        a.grade == s.grade && a.actualScore == s.score &&
        (yakumanReading ||
         (a.beforeFu == s.fuBefore && a.floorFu == s.fuFloor && a.special == s.special &&
          (s.special == Special::Chiitoitsu ||
           (a.tsumoFu == s.manner && a.tenpaiFu == s.wait && sameGroups(a.groups, s, tsumo)))));
    if (agrees) continue;
    const std::string name = ruleName(rules) + ": ";
    if (!s.hasYaku) {
      differ(out, name + "han", std::to_string(a.fanSum) + " " + yakuText(a.yakuList), "0 (none)");
      continue;
    }
    const bool yakuman = s.yakumanCount > 0;
    differ(out, name + "han", std::to_string(a.fanSum), yakuman ? "999" : std::to_string(s.han));
    differ(out, name + "yaku", yakuText(sorted(a.yakuList)), yakuText(toVector(s.yaku)));
    differ(out, name + "grade", std::to_string(static_cast<int>(a.grade)), std::to_string(static_cast<int>(s.grade)));
    differ(out, name + "score", std::to_string(a.actualScore), std::to_string(s.score));
    if (yakuman) continue;
    differ(out, name + "before", std::to_string(a.beforeFu), std::to_string(s.fuBefore));
    differ(out, name + "after", std::to_string(a.floorFu), std::to_string(s.fuFloor));
    differ(out, name + "special", specialName(a.special), specialName(s.special));
    if (s.special != Special::Chiitoitsu) {
      differ(out, name + "tsumo fu", mannerName(a.tsumoFu), mannerName(s.manner));
      differ(out, name + "tenpai fu", waitName(a.tenpaiFu), waitName(s.wait));
      differ(out, name + "groups", list(normalisedRecordGroups(a.groups)), list(normalisedGroups(s, deal->ctx.tsumo)));
    }
  }
  return out;
}

std::vector<Disagreement> checkTileCounts(const Deal& deal) {
  std::vector<Disagreement> out;
  TileCounts all = allTiles(deal.hand);
  for (Tile t : deal.doraIndicators) ++all[t];
  for (Tile t : deal.uraIndicators) ++all[t];
  for (int t = 0; t < 34; ++t)
    if (all[t] > 4)
      out.push_back({"tile count", tileCode(static_cast<Tile>(t)) + " x" + std::to_string(all[t]), "at most 4"});
  return out;
}

std::vector<Disagreement> checkDisplay(const BankRecord& r, const DisplayLimits& limits) {
  std::vector<Disagreement> out;
  std::size_t handTiles = r.concealed.size() + 1;
  for (const auto& m : r.melds) {
    handTiles += m.size();
    for (std::size_t k = 0; k < m.size(); ++k) {
      if (m[k].find('A') != std::string::npos && !(m.size() == 4 && k == 3))
        out.push_back({"meld", "'A' on tile " + std::to_string(k + 1), "only on the fourth tile of a concealed kong"});
      if (m[k].find('K') != std::string::npos &&
          std::none_of(m.begin(), m.begin() + static_cast<long>(k), [](const std::string& c) {
            return c.find('P') != std::string::npos;
          }))
        out.push_back({"meld", "'K' before its 'P' tile", "'K' after the pung's taken tile"});
    }
  }
  if (static_cast<int>(handTiles) > limits.handTiles)
    out.push_back({"hand tiles", std::to_string(handTiles), "at most " + std::to_string(limits.handTiles)});
  if (static_cast<int>(r.doraTiles.size()) > limits.doraTiles)
    out.push_back({"dora tiles", std::to_string(r.doraTiles.size()), "at most " + std::to_string(limits.doraTiles)});
  if (static_cast<int>(r.groups.size()) > limits.fuRows)
    out.push_back({"fu rows", std::to_string(r.groups.size()), "at most " + std::to_string(limits.fuRows)});
  for (const auto& [key, fu] : r.groups) {
    std::vector<std::string> codes;
    std::stringstream ss(key);
    std::string c;
    while (std::getline(ss, c, '/')) codes.push_back(c);
    if (static_cast<int>(codes.size()) > limits.tilesPerRow)
      out.push_back({"fu row", key, "at most " + std::to_string(limits.tilesPerRow) + " tiles"});
    for (std::size_t k = 0; k < codes.size(); ++k) {
      if (codes[k].find('L') != std::string::npos && k + 1 != codes.size())
        out.push_back({"fu row", key, "the 'L' tile last"});
      if (codes[k].find('A') != std::string::npos && k != 3)
        out.push_back({"fu row", key, "'A' only on the fourth tile"});
    }
  }
  return out;
}

}  // namespace rsd::quizgen
