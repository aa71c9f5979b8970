#include "quizgen/Analyser.h"

#include <algorithm>
#include <utility>

namespace rsd::quizgen {

TileCounts allTiles(const Hand& hand) {
  TileCounts all = hand.concealed;
  ++all[hand.winTile];
  for (int i = 0; i < hand.meldCount; ++i) {
    const Meld& m = hand.melds[i];
    if (m.kind == MeldKind::Chi) {
      for (int k = 0; k < 3; ++k) ++all[m.tile + k];
    } else {
      all[m.tile] = static_cast<std::uint8_t>(all[m.tile] + m.size());
    }
  }
  return all;
}

int redFives(const Hand& hand) {
  int n = hand.concealedRed[0] + hand.concealedRed[1] + hand.concealedRed[2] + (hand.winRed ? 1 : 0);
  for (int i = 0; i < hand.meldCount; ++i) n += hand.melds[i].red;
  return n;
}

const std::vector<Rules>& everyRuleCombination() {
  static const std::vector<Rules> all = [] {
    std::vector<Rules> v;
    for (int combo = 0; combo < 128; ++combo) {
      Rules r;
      r.kuitan = (combo & 1) == 0;
      r.tsumoPinfu = (combo & 2) == 0;
      r.kiriage = (combo & 4) != 0;
      r.doubleWindPairTwoFu = (combo & 8) != 0;
      r.kazoe = (combo & 16) == 0;
      r.doubleYakuman = (combo & 32) != 0;
      r.yakumanStacking = (combo & 64) == 0;
      v.push_back(r);
    }
    return v;
  }();
  return all;
}

std::string ruleName(const Rules& r) {
  auto onOff = [](bool b) { return b ? "on" : "off"; };
  return std::string("kuitan ") + onOff(r.kuitan) + ", tsumo-pinfu " + onOff(r.tsumoPinfu) + ", kiriage " +
         onOff(r.kiriage) + ", double-wind pair " + (r.doubleWindPairTwoFu ? "2" : "4") + " fu, kazoe " +
         onOff(r.kazoe) + ", double yakuman " + onOff(r.doubleYakuman) + ", stacking " + onOff(r.yakumanStacking);
}

int yakumanMultiple(const YakuList& yakuman, const Rules& rules) {
  int sum = 0, most = 0;
  for (const YakuEntry& e : yakuman) {
    const bool doubled = rules.doubleYakuman && (e.num == 41 || e.num == 46 || e.num == 48 || e.num == 49);
    const int w = doubled ? 2 : 1;
    sum += w;
    most = std::max(most, w);
  }
  return rules.yakumanStacking ? sum : most;
}

int basicPoints(int han, int fu, int yakumanCount, const Rules& rules) {
  if (yakumanCount > 0) return 8000 * yakumanCount;
  if (han >= 13) return rules.kazoe ? 8000 : 6000;
  if (han >= 11) return 6000;
  if (han >= 8) return 4000;
  if (han >= 6) return 3000;
  if (gradeOf(han, fu, 0, rules) == Grade::Mangan) return 2000;
  return fu << (han + 2);
}

Grade gradeOf(int han, int fu, int yakumanCount, const Rules& rules) {
  if (yakumanCount > 0 || (han >= 13 && rules.kazoe)) return Grade::Yakuman;
  if (han >= 11) return Grade::Sanbaiman;
  if (han >= 8) return Grade::Baiman;
  if (han >= 6) return Grade::Haneman;
  if (han == 5 || (han == 4 && fu >= 40) || (han == 3 && fu >= 70)) return Grade::Mangan;
  if (rules.kiriage && ((han == 4 && fu == 30) || (han == 3 && fu == 60))) return Grade::Mangan;
  return Grade::None;
}

namespace {

constexpr int ceil100(int v) { return (v + 99) / 100 * 100; }

}  // namespace

int winnerTotal(int base, bool dealer, bool tsumo) {
  if (!tsumo) return ceil100(base * (dealer ? 6 : 4));
  if (dealer) return 3 * ceil100(2 * base);
  return 2 * ceil100(base) + ceil100(2 * base);
}

namespace {

enum class Wait : std::uint8_t { Ryanmen, Kanchan, Penchan, Tanki, Shanpon };
enum class SetType : std::uint8_t { Seq, Trip, Kong };

struct Set {
  SetType type{};
  Tile tile{};
  bool concealed{};  // counts as a concealed triplet (not called, not completed on a discard)
  std::int8_t meld{-1};
  bool holdsWin{};
};

struct Part {
  bool seq{};
  Tile tile{};
};

// Facts that do not depend on how the tiles are read.
struct HandFacts {
  TileCounts all{};
  TileCounts full{};  // concealed tiles with the winning tile
  bool menzen{};
  bool allSimple{}, allYaochu{}, allHonor{}, allGreen{}, allTerminal{};
  int suitsUsed{};  // how many of the three suits appear
  bool honors{};
  bool chinitsuSuit{};
  int red{};
  bool dealer{};
};

HandFacts factsOf(const Hand& hand, const WinContext& ctx) {
  HandFacts f;
  f.all = allTiles(hand);
  f.full = hand.concealed;
  ++f.full[hand.winTile];
  f.menzen = !hand.isOpen();
  f.allSimple = f.allYaochu = f.allHonor = f.allGreen = f.allTerminal = true;
  bool suit[3] = {false, false, false};
  for (int t = 0; t < 34; ++t) {
    if (f.all[t] == 0) continue;
    if (!isSimple(t)) f.allSimple = false;
    if (!isYaochu(t)) f.allYaochu = false;
    if (!isHonor(t)) f.allHonor = false;
    if (!isGreen(t)) f.allGreen = false;
    if (!isTerminal(t)) f.allTerminal = false;
    if (isHonor(t)) f.honors = true;
    else suit[suitOf(t)] = true;
  }
  f.suitsUsed = int(suit[0]) + int(suit[1]) + int(suit[2]);
  f.red = redFives(hand);
  f.dealer = ctx.seatWind == 0;
  return f;
}

struct Candidate {
  Scoring s;
  bool valid{};
};

[[nodiscard]] bool better(const Scoring& a, const Scoring& b) {
  if (a.score != b.score) return a.score > b.score;
  if ((a.yakumanCount > 0) != (b.yakumanCount > 0)) return a.yakumanCount > 0;
  if (a.han != b.han) return a.han > b.han;
  if (a.fuFloor != b.fuFloor) return a.fuFloor > b.fuFloor;
  return a.fuBefore > b.fuBefore;
}

void addSituational(YakuList& y, const WinContext& ctx, bool menzen) {
  if (menzen && ctx.tsumo) y.add(0, 1);
  if (ctx.riichi == 1) y.add(1, 1);
  if (ctx.ippatsu) y.add(2, 1);
  if (ctx.chankan) y.add(3, 1);
  if (ctx.rinshan) y.add(4, 1);
  if (ctx.lastTile && ctx.tsumo) y.add(5, 1);
  if (ctx.lastTile && !ctx.tsumo) y.add(6, 1);
}

void addDora(YakuList& y, const WinContext& ctx, const HandFacts& f) {
  y.add(52, ctx.dora);
  if (ctx.riichi > 0) y.add(53, ctx.ura);
  y.add(54, f.red);
}

void finish(Scoring& s, const HandFacts& f, const WinContext& ctx, const Rules& rules) {
  s.han = 0;
  for (const YakuEntry& e : s.yaku) s.han += e.han;
  s.base = basicPoints(s.han, s.fuFloor, s.yakumanCount, rules);
  s.grade = gradeOf(s.han, s.fuFloor, s.yakumanCount, rules);
  s.score = winnerTotal(s.base, f.dealer, ctx.tsumo);
}

[[nodiscard]] bool yakuhaiTile(int t, const WinContext& ctx) {
  return isDragon(t) || t == kEast + ctx.seatWind || t == kEast + ctx.roundWind;
}

// Scores one standard reading: four sets, a pair and the wait the winning tile completed.
Candidate evalStandard(const Hand& hand, const WinContext& ctx, const Rules& rules, const HandFacts& f,
                       const std::array<Set, 4>& sets, Tile pair, Wait wait) {
  Candidate c;
  Scoring& s = c.s;
  s.complete = true;
  int ankou = 0, kongs = 0, trips = 0, dragonTrips = 0, windTrips = 0, seqCount = 0;
  std::array<Tile, 4> seqs{};
  for (const Set& st : sets) {
    if (st.type == SetType::Seq) {
      seqs[seqCount++] = st.tile;
      continue;
    }
    ++trips;
    if (st.concealed) ++ankou;
    if (st.type == SetType::Kong) ++kongs;
    if (isDragon(st.tile)) ++dragonTrips;
    if (isWind(st.tile)) ++windTrips;
  }

  // Yakuman first: a yakuman reading lists only its yakuman.
  YakuList ym;
  if (ctx.firstDraw && ctx.tsumo && hand.meldCount == 0) ym.add(f.dealer ? 37 : 38, 13);
  if (dragonTrips == 3) ym.add(39, 13);
  if (ankou == 4) ym.add(wait == Wait::Tanki ? 41 : 40, 13);
  if (f.allHonor) ym.add(42, 13);
  if (f.allGreen) ym.add(43, 13);
  if (f.allTerminal) ym.add(44, 13);
  if (hand.meldCount == 0 && f.suitsUsed == 1 && !f.honors) {
    const int base = suitOf(hand.winTile) * 9;
    bool nine = f.full[base] >= 3 && f.full[base + 8] >= 3;
    for (int k = 1; k < 8; ++k) nine = nine && f.full[base + k] >= 1;
    if (nine) {
      bool pure = hand.concealed[base] == 3 && hand.concealed[base + 8] == 3;
      for (int k = 1; k < 8; ++k) pure = pure && hand.concealed[base + k] == 1;
      ym.add(pure ? 46 : 45, 13);
    }
  }
  if (windTrips == 4) ym.add(49, 13);
  if (windTrips == 3 && isWind(pair)) ym.add(50, 13);
  if (kongs == 4) ym.add(51, 13);
  if (ym.size > 0) {
    // Keep ascending order (the blessing numbers 37/38 come before 39).
    for (int i = 1; i < ym.size; ++i)
      for (int j = i; j > 0 && ym.items[j - 1].num > ym.items[j].num; --j) std::swap(ym.items[j - 1], ym.items[j]);
    s.yaku = ym;
    s.yakumanCount = yakumanMultiple(ym, rules);
    s.hasYaku = true;
    finish(s, f, ctx, rules);
    c.valid = true;
    return c;
  }

  const bool menzen = f.menzen;
  const bool pairValued = yakuhaiTile(pair, ctx);
  const bool pinfu = menzen && seqCount == 4 && !pairValued && wait == Wait::Ryanmen &&
                     (!ctx.tsumo || rules.tsumoPinfu);
  YakuList& y = s.yaku;
  addSituational(y, ctx, menzen);
  if (pinfu) y.add(7, 1);
  if (f.allSimple && (menzen || rules.kuitan)) y.add(8, 1);
  int peikou = 0;
  if (menzen && seqCount >= 2) {
    std::array<Tile, 4> q = seqs;
    for (int i = 1; i < seqCount; ++i)
      for (int j = i; j > 0 && q[j - 1] > q[j]; --j) std::swap(q[j - 1], q[j]);
    for (int i = 0; i + 1 < seqCount;) {
      if (q[i] == q[i + 1]) {
        ++peikou;
        i += 2;
      } else {
        ++i;
      }
    }
  }
  if (peikou == 1) y.add(9, 1);
  for (const Set& st : sets)
    if (st.type != SetType::Seq && st.tile == kEast + ctx.seatWind) y.add(10 + ctx.seatWind, 1);
  for (const Set& st : sets)
    if (st.type != SetType::Seq && st.tile == kEast + ctx.roundWind) y.add(14 + ctx.roundWind, 1);
  for (int d = kWhite; d <= kRed; ++d)
    for (const Set& st : sets)
      if (st.type != SetType::Seq && st.tile == d) y.add(18 + d - kWhite, 1);
  if (ctx.riichi == 2) y.add(21, 2);

  bool allWithYaochu = isYaochu(pair);
  for (const Set& st : sets) {
    const bool has = st.type == SetType::Seq ? (st.tile % 9 == 0 || st.tile % 9 == 6) : isYaochu(st.tile);
    allWithYaochu = allWithYaochu && has;
  }
  if (allWithYaochu && seqCount > 0 && f.honors) y.add(23, menzen ? 2 : 1);
  bool ittsuu = false;
  for (int su = 0; su < 3 && !ittsuu; ++su) {
    bool a = false, b = false, d = false;
    for (int i = 0; i < seqCount; ++i) {
      a = a || seqs[i] == su * 9;
      b = b || seqs[i] == su * 9 + 3;
      d = d || seqs[i] == su * 9 + 6;
    }
    ittsuu = a && b && d;
  }
  if (ittsuu) y.add(24, menzen ? 2 : 1);
  bool sanshoku = false;
  for (int i = 0; i < seqCount && !sanshoku; ++i) {
    const int n = seqs[i] % 9;
    bool in[3] = {false, false, false};
    for (int j = 0; j < seqCount; ++j)
      if (seqs[j] % 9 == n) in[seqs[j] / 9] = true;
    sanshoku = in[0] && in[1] && in[2];
  }
  if (sanshoku) y.add(25, menzen ? 2 : 1);
  bool doukou = false;
  for (int n = 0; n < 9 && !doukou; ++n) {
    bool in[3] = {false, false, false};
    for (const Set& st : sets)
      if (st.type != SetType::Seq && st.tile < 27 && st.tile % 9 == n) in[st.tile / 9] = true;
    doukou = in[0] && in[1] && in[2];
  }
  if (doukou) y.add(26, 2);
  if (kongs == 3) y.add(27, 2);
  if (trips == 4) y.add(28, 2);
  if (ankou == 3) y.add(29, 2);
  if (dragonTrips == 2 && isDragon(pair)) y.add(30, 2);
  if (f.allYaochu) y.add(31, 2);
  if (peikou == 2) y.add(32, 3);
  if (allWithYaochu && seqCount > 0 && !f.honors) y.add(33, menzen ? 3 : 2);
  if (f.suitsUsed == 1 && f.honors) y.add(34, menzen ? 3 : 2);
  if (f.suitsUsed == 1 && !f.honors) y.add(35, menzen ? 6 : 5);
  if (y.size == 0) return c;  // no yaku: not a win under these rules
  s.hasYaku = true;
  addDora(y, ctx, f);

  // Fu.
  if (pinfu && ctx.tsumo) {
    s.special = Special::TsumoPinfu;
    s.fuBefore = s.fuFloor = 20;
  } else {
    int fu = 20;
    if (ctx.tsumo) {
      fu += 2;
      s.manner = MannerFu::Tsumo;
    } else if (menzen) {
      fu += 10;
      s.manner = MannerFu::MenzenRon;
    }
    switch (wait) {
      case Wait::Tanki: s.wait = WaitFu::Tanki; fu += 2; break;
      case Wait::Kanchan: s.wait = WaitFu::Kanchan; fu += 2; break;
      case Wait::Penchan: s.wait = WaitFu::Penchan; fu += 2; break;
      default: break;
    }
    std::array<FuGroup, 5> meldGroups{}, concealedGroups{};
    int nm = 0, nc = 0;
    bool pairPlaced = false;
    int pairFu = 0;
    if (isDragon(pair)) pairFu += 2;
    if (pair == kEast + ctx.seatWind) pairFu += 2;
    if (pair == kEast + ctx.roundWind) pairFu += rules.doubleWindPairTwoFu && ctx.seatWind == ctx.roundWind ? 0 : 2;
    const FuGroup pairGroup{FuGroup::Kind::Pair, pair, -1, wait == Wait::Tanki, static_cast<std::uint8_t>(pairFu)};
    for (const Set& st : sets) {
      if (st.type == SetType::Seq) continue;
      int g = 2;
      if (isYaochu(st.tile)) g *= 2;
      if (st.concealed) g *= 2;
      if (st.type == SetType::Kong) g *= 4;
      fu += g;
      const FuGroup grp{st.type == SetType::Kong ? FuGroup::Kind::Kong : FuGroup::Kind::Triplet, st.tile, st.meld,
                        st.holdsWin, static_cast<std::uint8_t>(g)};
      if (st.meld >= 0) {
        meldGroups[nm++] = grp;
      } else {
        if (!pairPlaced && pairFu > 0 && pair < st.tile) {
          concealedGroups[nc++] = pairGroup;
          pairPlaced = true;
        }
        concealedGroups[nc++] = grp;
      }
    }
    if (!pairPlaced && pairFu > 0) concealedGroups[nc++] = pairGroup;
    fu += pairFu;
    // Melds are listed in meld order.
    for (int i = 1; i < nm; ++i)
      for (int j = i; j > 0 && meldGroups[j - 1].meld > meldGroups[j].meld; --j) std::swap(meldGroups[j - 1], meldGroups[j]);
    for (int i = 0; i < nm; ++i) s.groups[s.groupCount++] = meldGroups[i];
    for (int i = 0; i < nc; ++i) s.groups[s.groupCount++] = concealedGroups[i];
    s.fuBefore = fu;
    if (!menzen && !ctx.tsumo && fu == 20) {
      s.special = Special::KuiPinfu;
      s.fuBefore = 30;
    }
    s.fuFloor = (s.fuBefore + 9) / 10 * 10;
  }
  finish(s, f, ctx, rules);
  c.valid = true;
  return c;
}

template <class F>
void decompose(TileCounts& c, int from, std::array<Part, 4>& parts, int n, int need, F& emit) {
  int i = from;
  while (i < 34 && c[i] == 0) ++i;
  if (i == 34) {
    if (n == need) emit(parts, n);
    return;
  }
  if (n == need) return;
  if (c[i] >= 3) {
    c[i] = static_cast<std::uint8_t>(c[i] - 3);
    parts[n] = {false, static_cast<Tile>(i)};
    decompose(c, i, parts, n + 1, need, emit);
    c[i] = static_cast<std::uint8_t>(c[i] + 3);
  }
  if (i < 27 && i % 9 <= 6 && c[i + 1] > 0 && c[i + 2] > 0) {
    --c[i];
    --c[i + 1];
    --c[i + 2];
    parts[n] = {true, static_cast<Tile>(i)};
    decompose(c, i, parts, n + 1, need, emit);
    ++c[i];
    ++c[i + 1];
    ++c[i + 2];
  }
}

// Every valid reading, when a caller asks for them all.
thread_local std::vector<Scoring>* tAllReadings = nullptr;

void consider(Scoring& best, bool& found, const Candidate& c) {
  if (!c.valid) return;
  if (tAllReadings != nullptr) tAllReadings->push_back(c.s);
  if (!found || better(c.s, best)) {
    best = c.s;
    found = true;
  }
}

}  // namespace

Scoring analyse(const Hand& hand, const WinContext& ctx, const Rules& rules) {
  Scoring best;
  bool found = false;
  bool complete = false;
  const HandFacts f = factsOf(hand, ctx);
  int fullCount = 0;
  for (int t = 0; t < 34; ++t) fullCount += f.full[t];
  if (fullCount + 3 * hand.meldCount != 14) return best;

  // Melds are fixed sets.
  std::array<Set, 4> sets{};
  for (int i = 0; i < hand.meldCount; ++i) {
    const Meld& m = hand.melds[i];
    Set& st = sets[i];
    st.type = m.kind == MeldKind::Chi ? SetType::Seq : (m.isKong() ? SetType::Kong : SetType::Trip);
    st.tile = m.tile;
    st.concealed = m.kind == MeldKind::Ankan;
    st.meld = static_cast<std::int8_t>(i);
  }
  const int need = 4 - hand.meldCount;
  const Tile w = hand.winTile;

  TileCounts work = f.full;
  std::array<Part, 4> parts{};
  for (int p = 0; p < 34; ++p) {
    if (work[p] < 2) continue;
    work[p] = static_cast<std::uint8_t>(work[p] - 2);
    auto emit = [&](const std::array<Part, 4>& ps, int n) {
      complete = true;
      auto build = [&](int slot, Wait wait) {
        std::array<Set, 4> all = sets;
        for (int j = 0; j < n; ++j) {
          Set& st = all[hand.meldCount + j];
          st.type = ps[j].seq ? SetType::Seq : SetType::Trip;
          st.tile = ps[j].tile;
          st.meld = -1;
          st.holdsWin = j == slot;
          st.concealed = !ps[j].seq && !(j == slot && !ctx.tsumo);
        }
        consider(best, found, evalStandard(hand, ctx, rules, f, all, static_cast<Tile>(p), wait));
      };
      if (p == w) build(-1, Wait::Tanki);
      for (int j = 0; j < n; ++j) {
        bool dup = false;
        for (int k = 0; k < j; ++k) dup = dup || (ps[k].seq == ps[j].seq && ps[k].tile == ps[j].tile);
        if (dup) continue;
        if (!ps[j].seq) {
          if (ps[j].tile == w) build(j, Wait::Shanpon);
          continue;
        }
        const int pos = w - ps[j].tile;
        if (pos < 0 || pos > 2) continue;
        if (pos == 1) build(j, Wait::Kanchan);
        else if (pos == 0) build(j, ps[j].tile % 9 == 6 ? Wait::Penchan : Wait::Ryanmen);
        else build(j, ps[j].tile % 9 == 0 ? Wait::Penchan : Wait::Ryanmen);
      }
    };
    decompose(work, 0, parts, 0, need, emit);
    work[p] = static_cast<std::uint8_t>(work[p] + 2);
  }

  if (hand.meldCount == 0) {
    // Seven pairs: seven different pairs.
    int pairs = 0;
    bool exact = true;
    for (int t = 0; t < 34; ++t) {
      if (f.full[t] == 2) ++pairs;
      else if (f.full[t] != 0) exact = false;
    }
    if (exact && pairs == 7) {
      complete = true;
      Candidate c;
      Scoring& s = c.s;
      s.complete = true;
      YakuList ym;
      if (ctx.firstDraw && ctx.tsumo) ym.add(f.dealer ? 37 : 38, 13);
      if (f.allHonor) ym.add(42, 13);
      if (ym.size > 0) {
        s.yaku = ym;
        s.yakumanCount = yakumanMultiple(ym, rules);
      } else {
        YakuList& y = s.yaku;
        addSituational(y, ctx, true);
        if (f.allSimple) y.add(8, 1);
        if (ctx.riichi == 2) y.add(21, 2);
        y.add(22, 2);
        if (f.allYaochu) y.add(31, 2);
        if (f.suitsUsed == 1 && f.honors) y.add(34, 3);
        if (f.suitsUsed == 1 && !f.honors) y.add(35, 6);
        addDora(y, ctx, f);
        s.special = Special::Chiitoitsu;
        s.fuBefore = s.fuFloor = 25;
      }
      s.hasYaku = true;
      finish(s, f, ctx, rules);
      c.valid = true;
      consider(best, found, c);
    }
    // Thirteen orphans.
    bool orphans = true;
    bool allSingles = true;
    for (int t = 0; t < 34; ++t) {
      if (isYaochu(t)) {
        orphans = orphans && f.full[t] >= 1;
        allSingles = allSingles && hand.concealed[t] == 1;
      } else {
        orphans = orphans && f.full[t] == 0;
      }
    }
    if (orphans) {
      complete = true;
      Candidate c;
      Scoring& s = c.s;
      s.complete = true;
      if (ctx.firstDraw && ctx.tsumo) s.yaku.add(f.dealer ? 37 : 38, 13);
      s.yaku.add(allSingles ? 48 : 47, 13);
      s.yakumanCount = yakumanMultiple(s.yaku, rules);
      s.special = Special::Kokushi;
      s.hasYaku = true;
      finish(s, f, ctx, rules);
      c.valid = true;
      consider(best, found, c);
    }
  }
  if (!found) {
    best = Scoring{};
    best.complete = complete;
  }
  return best;
}

std::vector<Scoring> readings(const Hand& hand, const WinContext& ctx, const Rules& rules) {
  std::vector<Scoring> all;
  tAllReadings = &all;
  const Scoring best = analyse(hand, ctx, rules);
  tAllReadings = nullptr;
  (void)best;
  return all;
}

std::optional<FuTie> fuTie(const Hand& hand, const WinContext& ctx, const Rules& rules) {
  const std::vector<Scoring> all = readings(hand, ctx, rules);
  const Scoring* best = nullptr;
  for (const Scoring& s : all)
    if (s.hasYaku && (best == nullptr || better(s, *best))) best = &s;
  if (best == nullptr || best->yakumanCount > 0) return std::nullopt;
  for (const Scoring& s : all) {
    if (!s.hasYaku || s.yakumanCount > 0 || s.score != best->score || s.han != best->han) continue;
    if (s.fuBefore != best->fuBefore || s.special != best->special) return FuTie{*best, s};
  }
  return std::nullopt;
}

}  // namespace rsd::quizgen
