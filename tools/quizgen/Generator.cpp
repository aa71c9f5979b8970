#include "quizgen/Generator.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>

#include "quizgen/Check.h"
#include "quizgen/Situation.h"

namespace rsd::quizgen {

Rng::Rng(std::uint64_t seed) {
  for (auto& v : s_) {
    seed += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = seed;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    v = z ^ (z >> 31);
  }
}

std::uint64_t Rng::next() {
  const auto rotl = [](std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); };
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

int Rng::below(int n) {
  const auto un = static_cast<std::uint64_t>(n);
  const std::uint64_t limit = (0 - un) % un;  // values below it would bias the remainder
  while (true) {
    const std::uint64_t r = next();
    if (r >= limit) return static_cast<int>(r % un);
  }
}

namespace {

enum class Call : std::uint8_t { Concealed, Chi, Pon, Minkan, Kakan, Ankan };

struct PlanSet {
  bool seq{};
  Tile tile{};
  Call call{Call::Concealed};
};

enum class Shape : std::uint8_t { Standard, SevenPairs, Orphans, Counts };

struct Plan {
  Shape shape{Shape::Standard};
  std::array<PlanSet, 4> sets{};
  Tile pair{};
  int winSet = -2;  // -2 any concealed tile, -1 the pair, 0..3 that set
  int winPos = 0;   // position of the winning tile in a sequence
  std::array<Tile, 7> pairs{};
  Tile orphanDup{};
  bool winOnDup{};
  TileCounts counts{};  // Shape::Counts: the 14 concealed tiles
  int countsWin = -1;
};

struct Options {
  int tsumo = -1;  // -1 random, 0 discard, 1 self-draw
  int riichiPercent = 60;
  int roundWind = -1;
  int seatWind = -1;
  bool ippatsu = false, doubleRiichi = false, lastTile = false, rinshan = false, chankan = false;
  bool firstDraw = false, forceRiichi = false, noRiichi = false;
};

constexpr Tile suitTile(int suit, int num) { return static_cast<Tile>(suit * 9 + num - 1); }

Tile randomTile(Rng& rng, int honorPercent) {
  if (rng.percent(honorPercent)) return static_cast<Tile>(27 + rng.below(7));
  return suitTile(rng.below(3), 1 + rng.below(9));
}
Tile randomYaochu(Rng& rng, int honorPercent) {
  if (rng.percent(honorPercent)) return static_cast<Tile>(27 + rng.below(7));
  return suitTile(rng.below(3), rng.percent(50) ? 1 : 9);
}
PlanSet seqSet(Tile start) { return {true, start, Call::Concealed}; }
PlanSet tripSet(Tile t) { return {false, t, Call::Concealed}; }
PlanSet randomSeq(Rng& rng, int suit = -1, int lo = 1, int hi = 7) {
  return seqSet(suitTile(suit < 0 ? rng.below(3) : suit, lo + rng.below(hi - lo + 1)));
}
PlanSet randomSet(Rng& rng, int seqPercent, int honorPercent) {
  if (rng.percent(seqPercent)) return randomSeq(rng);
  return tripSet(randomTile(rng, honorPercent));
}

void shuffleSets(Rng& rng, Plan& p) {
  for (int i = 3; i > 0; --i) std::swap(p.sets[static_cast<std::size_t>(i)], p.sets[static_cast<std::size_t>(rng.below(i + 1))]);
}

// Calls between lo and hi of the sets (a triplet may become an open kong).
void callSome(Rng& rng, Plan& p, int lo, int hi, int kongPercent) {
  const int n = lo + rng.below(hi - lo + 1);
  std::array<int, 4> order{0, 1, 2, 3};
  for (int i = 3; i > 0; --i) std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(rng.below(i + 1))]);
  for (int k = 0; k < n; ++k) {
    PlanSet& s = p.sets[static_cast<std::size_t>(order[static_cast<std::size_t>(k)])];
    if (s.call != Call::Concealed) continue;
    if (s.seq) s.call = Call::Chi;
    else if (rng.percent(kongPercent)) s.call = rng.percent(50) ? Call::Minkan : Call::Kakan;
    else s.call = Call::Pon;
  }
}
void concealedKongs(Rng& rng, Plan& p, int percent) {
  for (PlanSet& s : p.sets)
    if (!s.seq && s.call == Call::Concealed && rng.percent(percent)) s.call = Call::Ankan;
}
Tile valuedTile(Rng& rng, int& seat, int& round) {
  const int r = rng.below(10);
  if (r < 6) return static_cast<Tile>(kWhite + rng.below(3));
  if (r < 8) return static_cast<Tile>(kEast + (seat >= 0 ? seat : (seat = rng.below(4))));
  return static_cast<Tile>(kEast + (round >= 0 ? round : (round = rng.below(4) == 0 ? 1 : 0)));
}

// ---- Recipes: each fills a plan and the situation it is dealt in. ----

enum class Recipe : std::uint8_t {
  Plain, Pinfu, OpenTanyao, ClosedTanyao, Yakuhai, Honitsu, Chinitsu, Toitoi, SevenPairs, Ittsuu, Sanshoku,
  Doukou, Chanta, Junchan, Iipeikou, Ryanpeikou, Sanankou, Sankantsu, Shousangen, Honroutou, FuHeavy, OpenPinfu,
  WithKong, HighFu,
};

void plainOpenOrClosed(Rng& rng, Plan& p, int openPercent) {
  if (rng.percent(openPercent)) callSome(rng, p, 1, 3, 10);
  else concealedKongs(rng, p, 4);
}

Plan recipePlan(Recipe r, Rng& rng, Options& o) {
  Plan p;
  switch (r) {
    case Recipe::Plain:
      for (auto& s : p.sets) s = randomSet(rng, 78, 30);
      p.pair = randomTile(rng, 22);
      plainOpenOrClosed(rng, p, 30);
      break;
    case Recipe::WithKong:
      for (auto& s : p.sets) s = randomSet(rng, 70, 30);
      p.sets[0] = tripSet(randomTile(rng, 30));
      p.sets[0].call = rng.percent(50) ? Call::Ankan : (rng.percent(50) ? Call::Minkan : Call::Kakan);
      p.pair = randomTile(rng, 22);
      if (rng.percent(30)) callSome(rng, p, 1, 2, 0);
      shuffleSets(rng, p);
      break;
    case Recipe::Pinfu: {
      for (auto& s : p.sets) s = randomSeq(rng);
      do {
        p.pair = randomTile(rng, 12);
      } while (isDragon(p.pair));
      p.winSet = rng.below(4);
      const int num = numberOf(p.sets[static_cast<std::size_t>(p.winSet)].tile);
      p.winPos = num == 1 ? 0 : (num == 7 ? 2 : (rng.percent(50) ? 0 : 2));
      o.noRiichi = false;
      break;
    }
    case Recipe::OpenTanyao:
    case Recipe::ClosedTanyao:
      for (auto& s : p.sets) s = rng.percent(72) ? randomSeq(rng, -1, 2, 6) : tripSet(suitTile(rng.below(3), 2 + rng.below(7)));
      p.pair = suitTile(rng.below(3), 2 + rng.below(7));
      if (r == Recipe::OpenTanyao) callSome(rng, p, 1, 3, 8);
      else concealedKongs(rng, p, 4);
      break;
    case Recipe::OpenPinfu: {
      // An open hand of sequences won on a discard: the 30-fu open pinfu shape.
      const int kind = rng.below(3);
      const int suit = rng.below(3);
      for (auto& s : p.sets) s = kind == 0 ? randomSeq(rng, -1, 2, 6) : randomSeq(rng, kind == 2 ? suit : -1);
      if (kind == 1) {
        const int n = 1 + rng.below(7);
        for (int k = 0; k < 3; ++k) p.sets[static_cast<std::size_t>(k)] = seqSet(suitTile(k, n));
      }
      p.pair = kind == 0 ? suitTile(rng.below(3), 2 + rng.below(7))
                         : (kind == 2 ? (rng.percent(60) ? suitTile(suit, 1 + rng.below(9)) : static_cast<Tile>(28 + rng.below(3)))
                                      : suitTile(rng.below(3), 1 + rng.below(9)));
      shuffleSets(rng, p);
      callSome(rng, p, 1, 3, 0);
      o.tsumo = 0;
      for (int i = 0; i < 4; ++i) {
        if (p.sets[static_cast<std::size_t>(i)].call == Call::Concealed) {
          p.winSet = i;
          const int num = numberOf(p.sets[static_cast<std::size_t>(i)].tile);
          p.winPos = num == 1 ? 0 : (num == 7 ? 2 : (rng.percent(50) ? 0 : 2));
          break;
        }
      }
      if (p.winSet < 0) p.winSet = -1;
      break;
    }
    case Recipe::Yakuhai: {
      for (auto& s : p.sets) s = randomSet(rng, 75, 15);
      p.sets[0] = tripSet(valuedTile(rng, o.seatWind, o.roundWind));
      p.pair = randomTile(rng, 20);
      if (rng.percent(70)) {
        if (rng.percent(60)) p.sets[0].call = rng.percent(8) ? Call::Minkan : Call::Pon;
        callSome(rng, p, 0, 2, 6);
      } else {
        concealedKongs(rng, p, 5);
      }
      shuffleSets(rng, p);
      break;
    }
    case Recipe::Honitsu:
    case Recipe::Chinitsu: {
      const int suit = rng.below(3);
      for (auto& s : p.sets) {
        if (r == Recipe::Honitsu && rng.percent(25)) s = tripSet(static_cast<Tile>(27 + rng.below(7)));
        else if (rng.percent(72)) s = randomSeq(rng, suit);
        else s = tripSet(suitTile(suit, 1 + rng.below(9)));
      }
      p.pair = (r == Recipe::Honitsu && rng.percent(35)) ? static_cast<Tile>(27 + rng.below(7)) : suitTile(suit, 1 + rng.below(9));
      if (r == Recipe::Honitsu) p.sets[0] = tripSet(static_cast<Tile>(27 + rng.below(7)));
      plainOpenOrClosed(rng, p, r == Recipe::Honitsu ? 55 : 40);
      shuffleSets(rng, p);
      break;
    }
    case Recipe::Toitoi:
      for (auto& s : p.sets) s = tripSet(randomTile(rng, 30));
      p.pair = randomTile(rng, 30);
      if (rng.percent(80)) callSome(rng, p, 2, 4, 10);
      break;
    case Recipe::SevenPairs: {
      p.shape = Shape::SevenPairs;
      const int theme = rng.below(10);
      const int suit = rng.below(3);
      std::array<bool, 34> used{};
      for (auto& t : p.pairs) {
        do {
          if (theme < 3) t = suitTile(rng.below(3), 2 + rng.below(7));
          else if (theme == 3) t = rng.percent(70) ? suitTile(suit, 1 + rng.below(9)) : static_cast<Tile>(27 + rng.below(7));
          else if (theme == 4) t = randomYaochu(rng, 45);
          else t = randomTile(rng, 22);
        } while (used[t]);
        used[t] = true;
      }
      break;
    }
    case Recipe::Ittsuu: {
      const int suit = rng.below(3);
      for (int k = 0; k < 3; ++k) p.sets[static_cast<std::size_t>(k)] = seqSet(suitTile(suit, 1 + 3 * k));
      p.sets[3] = randomSet(rng, 60, 30);
      p.pair = randomTile(rng, 25);
      shuffleSets(rng, p);
      plainOpenOrClosed(rng, p, 40);
      break;
    }
    case Recipe::Sanshoku: {
      const int n = 1 + rng.below(7);
      for (int k = 0; k < 3; ++k) p.sets[static_cast<std::size_t>(k)] = seqSet(suitTile(k, n));
      p.sets[3] = randomSet(rng, 60, 30);
      p.pair = randomTile(rng, 25);
      shuffleSets(rng, p);
      plainOpenOrClosed(rng, p, 40);
      break;
    }
    case Recipe::Doukou: {
      const int n = 1 + rng.below(9);
      for (int k = 0; k < 3; ++k) p.sets[static_cast<std::size_t>(k)] = tripSet(suitTile(k, n));
      p.sets[3] = randomSet(rng, 60, 30);
      p.pair = randomTile(rng, 25);
      shuffleSets(rng, p);
      plainOpenOrClosed(rng, p, 50);
      break;
    }
    case Recipe::Chanta:
    case Recipe::Junchan: {
      const int honor = r == Recipe::Chanta ? 35 : 0;
      for (auto& s : p.sets) s = rng.percent(60) ? randomSeq(rng, -1, 1, 1) : tripSet(randomYaochu(rng, honor));
      for (auto& s : p.sets)
        if (s.seq && rng.percent(50)) s.tile = static_cast<Tile>(s.tile + 6);
      p.pair = randomYaochu(rng, honor);
      if (r == Recipe::Chanta && !isHonor(p.pair)) p.sets[3] = tripSet(static_cast<Tile>(27 + rng.below(7)));
      if (p.sets[0].call == Call::Concealed && !p.sets[0].seq) p.sets[0] = randomSeq(rng, -1, 1, 1);
      shuffleSets(rng, p);
      plainOpenOrClosed(rng, p, 40);
      break;
    }
    case Recipe::Iipeikou:
    case Recipe::Ryanpeikou: {
      p.sets[0] = randomSeq(rng);
      p.sets[1] = p.sets[0];
      if (r == Recipe::Ryanpeikou) {
        p.sets[2] = randomSeq(rng);
        p.sets[3] = p.sets[2];
      } else {
        p.sets[2] = randomSet(rng, 75, 25);
        p.sets[3] = randomSet(rng, 75, 25);
      }
      p.pair = randomTile(rng, 20);
      shuffleSets(rng, p);
      break;
    }
    case Recipe::Sanankou:
      for (int k = 0; k < 3; ++k) p.sets[static_cast<std::size_t>(k)] = tripSet(randomTile(rng, 25));
      p.sets[3] = randomSet(rng, 70, 20);
      p.pair = randomTile(rng, 25);
      if (rng.percent(40)) p.sets[3].call = p.sets[3].seq ? Call::Chi : Call::Pon;
      concealedKongs(rng, p, 8);
      shuffleSets(rng, p);
      break;
    case Recipe::Sankantsu:
      for (int k = 0; k < 3; ++k) {
        p.sets[static_cast<std::size_t>(k)] = tripSet(randomTile(rng, 30));
        const int c = rng.below(3);
        p.sets[static_cast<std::size_t>(k)].call = c == 0 ? Call::Ankan : (c == 1 ? Call::Minkan : Call::Kakan);
      }
      p.sets[3] = randomSet(rng, 60, 25);
      p.pair = randomTile(rng, 25);
      shuffleSets(rng, p);
      break;
    case Recipe::Shousangen: {
      const int missing = rng.below(3);
      int k = 0;
      for (int d = 0; d < 3; ++d)
        if (d != missing) p.sets[static_cast<std::size_t>(k++)] = tripSet(static_cast<Tile>(kWhite + d));
      p.sets[2] = randomSet(rng, 70, 15);
      p.sets[3] = randomSet(rng, 70, 15);
      p.pair = static_cast<Tile>(kWhite + missing);
      shuffleSets(rng, p);
      plainOpenOrClosed(rng, p, 60);
      break;
    }
    case Recipe::Honroutou:
      for (auto& s : p.sets) s = tripSet(randomYaochu(rng, 45));
      p.pair = randomYaochu(rng, 45);
      if (rng.percent(75)) callSome(rng, p, 1, 3, 8);
      break;
    case Recipe::HighFu: {
      // Two concealed kongs of terminals or honours: the road to 100 fu and more at few han.
      for (int k = 0; k < 2; ++k) {
        p.sets[static_cast<std::size_t>(k)] = tripSet(randomYaochu(rng, 40));
        p.sets[static_cast<std::size_t>(k)].call = rng.percent(85) ? Call::Ankan : Call::Minkan;
      }
      p.sets[2] = rng.percent(70) ? tripSet(randomYaochu(rng, 40)) : randomSeq(rng);
      p.sets[3] = randomSeq(rng, -1, 2, 6);
      if (rng.percent(50)) {
        o.seatWind = rng.below(2);
        o.roundWind = o.seatWind;
        p.pair = static_cast<Tile>(kEast + o.seatWind);
      } else {
        p.pair = randomTile(rng, 40);
      }
      o.forceRiichi = rng.percent(70);
      shuffleSets(rng, p);
      break;
    }
    case Recipe::FuHeavy: {
      int kongs = 0;
      for (auto& s : p.sets) {
        const int k = rng.below(100);
        if (k < 30) {
          s = randomSeq(rng);
        } else {
          s = tripSet(rng.percent(60) ? randomYaochu(rng, 40) : randomTile(rng, 0));
          if (k >= 72 && kongs < 2) {
            ++kongs;
            const int c = rng.below(100);
            s.call = c < 60 ? Call::Ankan : (c < 80 ? Call::Minkan : Call::Kakan);
          } else if (rng.percent(30)) {
            s.call = Call::Pon;
          }
        }
      }
      p.pair = rng.percent(45) ? static_cast<Tile>(27 + rng.below(7)) : randomTile(rng, 0);
      if (rng.percent(20)) callSome(rng, p, 1, 1, 0);
      break;
    }
  }
  return p;
}

// ---- From a plan to a dealt quiz. ----

std::optional<Hand> handOf(Rng& rng, const Plan& p) {
  Hand h;
  TileCounts conc{};
  if (p.shape == Shape::SevenPairs) {
    for (Tile t : p.pairs) conc[t] = static_cast<std::uint8_t>(conc[t] + 2);
    const Tile w = p.pairs[static_cast<std::size_t>(rng.below(7))];
    --conc[w];
    h.concealed = conc;
    h.winTile = w;
    return h;
  }
  if (p.shape == Shape::Orphans) {
    for (int t = 0; t < 34; ++t)
      if (isYaochu(t)) conc[t] = 1;
    ++conc[p.orphanDup];
    Tile w = p.orphanDup;
    if (!p.winOnDup) {
      do {
        w = static_cast<Tile>(rng.below(34));
      } while (!isYaochu(w) || w == p.orphanDup);
    }
    --conc[w];
    h.concealed = conc;
    h.winTile = w;
    return h;
  }
  if (p.shape == Shape::Counts) {
    conc = p.counts;
    const Tile w = static_cast<Tile>(p.countsWin);
    if (conc[w] == 0) return std::nullopt;
    --conc[w];
    h.concealed = conc;
    h.winTile = w;
    return h;
  }
  for (const PlanSet& s : p.sets) {
    if (s.seq && (isHonor(s.tile) || numberOf(s.tile) > 7)) return std::nullopt;
    if (s.call == Call::Concealed) {
      if (s.seq) {
        for (int k = 0; k < 3; ++k) ++conc[s.tile + k];
      } else {
        conc[s.tile] = static_cast<std::uint8_t>(conc[s.tile] + 3);
      }
      continue;
    }
    Meld m;
    m.tile = s.tile;
    m.taken = s.tile;
    switch (s.call) {
      case Call::Chi:
        m.kind = MeldKind::Chi;
        m.taken = static_cast<Tile>(s.tile + rng.below(3));
        m.from = From::Left;
        break;
      case Call::Pon: m.kind = MeldKind::Pon; break;
      case Call::Minkan: m.kind = MeldKind::Minkan; break;
      case Call::Kakan: m.kind = MeldKind::Kakan; break;
      default: m.kind = MeldKind::Ankan; break;
    }
    if (m.kind != MeldKind::Chi && m.kind != MeldKind::Ankan) m.from = static_cast<From>(1 + rng.below(3));
    h.melds[h.meldCount++] = m;
  }
  conc[p.pair] = static_cast<std::uint8_t>(conc[p.pair] + 2);
  Tile w;
  if (p.winSet == -1) {
    w = p.pair;
  } else if (p.winSet >= 0) {
    const PlanSet& s = p.sets[static_cast<std::size_t>(p.winSet)];
    if (s.call != Call::Concealed) return std::nullopt;
    w = static_cast<Tile>(s.tile + (s.seq ? p.winPos : 0));
  } else {
    int total = 0;
    for (int t = 0; t < 34; ++t) total += conc[t];
    int pick = rng.below(total);
    int t = 0;
    while (pick >= conc[t]) pick -= conc[t++];
    w = static_cast<Tile>(t);
  }
  --conc[w];
  h.concealed = conc;
  h.winTile = w;
  return h;
}

int redFivesOfSuit(const Hand& h, int suit) {
  int n = h.concealedRed[static_cast<std::size_t>(suit)] + (h.winRed && suitOf(h.winTile) == suit ? 1 : 0);
  for (int i = 0; i < h.meldCount; ++i) n += suitOf(h.melds[i].tile) == suit ? h.melds[i].red : 0;
  return n;
}

// One red five per suit: each five of the hand is the red one with the odds of the real set.
void placeRedFives(Rng& rng, Hand& h) {
  for (int suit = 0; suit < 3; ++suit) {
    const Tile five = suitTile(suit, 5);
    // Copies in order: concealed, winning tile, then each meld's copies.
    int copies = h.concealed[five] + (h.winTile == five ? 1 : 0);
    for (int i = 0; i < h.meldCount; ++i) {
      const Meld& m = h.melds[i];
      if (m.kind == MeldKind::Chi) copies += (m.tile <= five && five <= m.tile + 2) ? 1 : 0;
      else if (m.tile == five) copies += m.size();
    }
    if (copies == 0 || rng.below(4) >= copies) continue;  // the red five is elsewhere
    int k = rng.below(copies);
    if (k < h.concealed[five]) {
      h.concealedRed[static_cast<std::size_t>(suit)] = 1;
      continue;
    }
    k -= h.concealed[five];
    if (h.winTile == five) {
      if (k == 0) {
        h.winRed = true;
        continue;
      }
      --k;
    }
    for (int i = 0; i < h.meldCount; ++i) {
      Meld& m = h.melds[i];
      const int n = m.kind == MeldKind::Chi ? ((m.tile <= five && five <= m.tile + 2) ? 1 : 0) : (m.tile == five ? m.size() : 0);
      if (k < n) {
        m.red = 1;
        // The taken tile is one particular copy.
        m.takenRed = m.kind != MeldKind::Ankan && (m.kind == MeldKind::Chi ? m.taken == five : k == 0);
        break;
      }
      k -= n;
    }
  }
}

std::optional<Quiz> dealPlan(Rng& rng, const Plan& plan, const Options& o) {
  auto hand = handOf(rng, plan);
  if (!hand) return std::nullopt;
  Quiz q;
  Deal& d = q.deal;
  d.hand = *hand;
  Hand& h = d.hand;
  TileCounts used = allTiles(h);
  for (int t = 0; t < 34; ++t)
    if (used[t] > 4) return std::nullopt;
  placeRedFives(rng, h);

  WinContext& c = d.ctx;
  c.roundWind = static_cast<std::uint8_t>(o.roundWind >= 0 ? o.roundWind : (rng.percent(62) ? 0 : (rng.percent(90) ? 1 : 2)));
  c.seatWind = static_cast<std::uint8_t>(o.seatWind >= 0 ? o.seatWind : rng.below(4));
  c.tsumo = o.tsumo >= 0 ? o.tsumo == 1 : rng.percent(44);
  const bool concealed = !h.isOpen();
  if (o.firstDraw) {
    if (!concealed || h.meldCount > 0) return std::nullopt;
    c.firstDraw = true;
    c.tsumo = true;
  } else if (concealed && !o.noRiichi && (o.forceRiichi || o.doubleRiichi || o.ippatsu || rng.percent(o.riichiPercent))) {
    c.riichi = (o.doubleRiichi || rng.percent(3)) ? 2 : 1;
    c.ippatsu = o.ippatsu || rng.percent(16);
  }
  if (o.ippatsu && c.riichi == 0) return std::nullopt;
  const bool kong = h.kongCount() > 0;
  if (o.rinshan || (kong && c.tsumo && !c.ippatsu && rng.percent(20))) {
    if (!kong || c.ippatsu) return std::nullopt;
    c.tsumo = true;
    c.rinshan = true;
  }
  if (o.chankan || (!c.tsumo && !c.ippatsu && rng.percent(2))) {
    if (used[h.winTile] != 1 || c.tsumo || c.ippatsu) {
      if (o.chankan) return std::nullopt;
    } else {
      c.chankan = true;
    }
  }
  if (o.lastTile || (!c.rinshan && !c.chankan && !c.firstDraw && rng.percent(3))) {
    if (c.rinshan || c.chankan || c.firstDraw) return std::nullopt;
    c.lastTile = true;
  }
  if (o.tsumo == 0 && c.tsumo) return std::nullopt;

  // Indicators: one, plus one per kong; the ura indicators of a riichi hand likewise.
  auto draw = [&](std::vector<Tile>& into, int n) {
    for (int i = 0; i < n; ++i) {
      int free = 0;
      for (int t = 0; t < 34; ++t) free += 4 - used[t];
      while (true) {
        int pick = rng.below(free);
        int t = 0;
        while (pick >= 4 - used[t]) pick -= 4 - used[t++];
        // The last five of a suit whose red five is not in the hand would have to be the red one.
        if (isFive(t) && used[t] == 3 && redFivesOfSuit(h, suitOf(t)) == 0) continue;
        ++used[t];
        into.push_back(static_cast<Tile>(t));
        break;
      }
    }
  };
  const int indicators = 1 + h.kongCount();
  draw(d.doraIndicators, indicators);
  if (c.riichi > 0) draw(d.uraIndicators, indicators);
  if (c.chankan && used[h.winTile] != 1) return std::nullopt;
  const TileCounts all = allTiles(h);
  c.dora = static_cast<std::uint8_t>(countDora(all, d.doraIndicators));
  c.ura = static_cast<std::uint8_t>(countDora(all, d.uraIndicators));

  q.scoring = analyse(h, c);
  if (!q.scoring.hasYaku) return std::nullopt;
  q.lines = formatQuiz(d, q.scoring);
  return q;
}

Plan yakumanPlan(int num, Rng& rng, Options& o) {
  Plan p;
  switch (num) {
    case 37:
    case 38: {
      Options ignored;
      p = recipePlan(rng.percent(8) ? Recipe::SevenPairs : Recipe::Plain, rng, ignored);
      for (auto& s : p.sets) s.call = Call::Concealed;
      o.firstDraw = true;
      o.seatWind = num == 37 ? 0 : 1 + rng.below(3);
      break;
    }
    case 39:
      for (int d = 0; d < 3; ++d) p.sets[static_cast<std::size_t>(d)] = tripSet(static_cast<Tile>(kWhite + d));
      p.sets[3] = randomSet(rng, 70, 0);
      p.pair = randomTile(rng, 10);
      shuffleSets(rng, p);
      if (rng.percent(70)) callSome(rng, p, 1, 2, 5);
      break;
    case 40:
    case 41:
      for (auto& s : p.sets) s = tripSet(randomTile(rng, 25));
      p.pair = randomTile(rng, 25);
      concealedKongs(rng, p, 5);
      if (num == 40) {
        o.tsumo = 1;
        p.winSet = rng.below(4);
      } else {
        p.winSet = -1;
      }
      break;
    case 42: {
      if (rng.percent(25)) {
        p.shape = Shape::SevenPairs;
        for (int k = 0; k < 7; ++k) p.pairs[static_cast<std::size_t>(k)] = static_cast<Tile>(27 + k);
        break;
      }
      // Two winds and two dragons: no second yakuman.
      const int missingDragon = rng.below(3);
      int k = 0;
      for (int d = 0; d < 3; ++d)
        if (d != missingDragon && k < 2) p.sets[static_cast<std::size_t>(k++)] = tripSet(static_cast<Tile>(kWhite + d));
      const int w1 = rng.below(4);
      const int w2 = (w1 + 1 + rng.below(3)) % 4;
      p.sets[2] = tripSet(static_cast<Tile>(kEast + w1));
      p.sets[3] = tripSet(static_cast<Tile>(kEast + w2));
      p.pair = rng.percent(50) ? static_cast<Tile>(kWhite + missingDragon) : static_cast<Tile>(kEast + (w2 + 1 + rng.below(2)) % 4);
      if (p.pair == kEast + w1) p.pair = static_cast<Tile>(kWhite + missingDragon);
      callSome(rng, p, 1, 3, 5);
      shuffleSets(rng, p);
      break;
    }
    case 43: {
      static constexpr Tile kGreenTrips[] = {19, 20, 21, 23, 25, kGreen};
      for (auto& s : p.sets) s = rng.percent(45) ? seqSet(19) : tripSet(kGreenTrips[rng.below(6)]);
      p.pair = kGreenTrips[rng.below(6)];
      if (rng.percent(60)) callSome(rng, p, 1, 2, 0);
      break;
    }
    case 44:
      for (auto& s : p.sets) s = tripSet(randomYaochu(rng, 0));
      p.pair = randomYaochu(rng, 0);
      if (rng.percent(80)) callSome(rng, p, 1, 2, 5);
      else o.tsumo = 0;
      break;
    case 45:
    case 46: {
      p.shape = Shape::Counts;
      const int suit = rng.below(3);
      static constexpr int kBase[9] = {3, 1, 1, 1, 1, 1, 1, 1, 3};
      for (int n = 0; n < 9; ++n) p.counts[static_cast<std::size_t>(suit * 9 + n)] = static_cast<std::uint8_t>(kBase[n]);
      const int extra = rng.below(9);
      ++p.counts[static_cast<std::size_t>(suit * 9 + extra)];
      if (num == 46) {
        p.countsWin = suit * 9 + extra;
      } else {
        int w;
        do {
          w = rng.below(9);
        } while (w == extra);
        p.countsWin = suit * 9 + w;
      }
      break;
    }
    case 47:
    case 48:
      p.shape = Shape::Orphans;
      p.orphanDup = randomYaochu(rng, 50);
      p.winOnDup = num == 48;
      break;
    case 49:
      for (int k = 0; k < 4; ++k) p.sets[static_cast<std::size_t>(k)] = tripSet(static_cast<Tile>(kEast + k));
      p.pair = randomTile(rng, 0);
      callSome(rng, p, 1, 3, 5);
      break;
    case 50: {
      const int missing = rng.below(4);
      int k = 0;
      for (int w = 0; w < 4; ++w)
        if (w != missing) p.sets[static_cast<std::size_t>(k++)] = tripSet(static_cast<Tile>(kEast + w));
      p.sets[3] = randomSet(rng, 60, 0);
      p.pair = static_cast<Tile>(kEast + missing);
      shuffleSets(rng, p);
      if (rng.percent(75)) callSome(rng, p, 1, 2, 5);
      break;
    }
    case 51:
      for (auto& s : p.sets) {
        s = tripSet(randomTile(rng, 20));
        const int c = rng.below(3);
        s.call = c == 0 ? Call::Ankan : (c == 1 ? Call::Minkan : Call::Kakan);
      }
      p.sets[static_cast<std::size_t>(rng.below(4))].call = Call::Minkan;
      p.pair = randomTile(rng, 20);
      break;
    default: break;
  }
  return p;
}

Recipe recipeForYaku(int num, Rng& rng, Options& o) {
  switch (num) {
    case 2: o.ippatsu = true; return Recipe::Plain;
    case 3: o.chankan = true; o.tsumo = 0; return Recipe::Plain;
    case 4: o.rinshan = true; o.tsumo = 1; return Recipe::WithKong;
    case 5: o.lastTile = true; o.tsumo = 1; return Recipe::Plain;
    case 6: o.lastTile = true; o.tsumo = 0; return Recipe::Plain;
    case 21: o.doubleRiichi = true; return Recipe::Plain;
    case 7: return Recipe::Pinfu;
    case 8: return rng.percent(50) ? Recipe::OpenTanyao : Recipe::ClosedTanyao;
    case 9: return Recipe::Iipeikou;
    case 10: case 11: case 12: case 13: o.seatWind = num - 10; return Recipe::Yakuhai;
    case 14: case 15: case 16: case 17: o.roundWind = num - 14; return Recipe::Yakuhai;
    case 18: case 19: case 20: return Recipe::Yakuhai;
    case 22: return Recipe::SevenPairs;
    case 23: return Recipe::Chanta;
    case 24: return Recipe::Ittsuu;
    case 25: return Recipe::Sanshoku;
    case 26: return Recipe::Doukou;
    case 27: return Recipe::Sankantsu;
    case 28: return Recipe::Toitoi;
    case 29: return Recipe::Sanankou;
    case 30: return Recipe::Shousangen;
    case 31: return rng.percent(25) ? Recipe::SevenPairs : Recipe::Honroutou;
    case 32: return Recipe::Ryanpeikou;
    case 33: return Recipe::Junchan;
    case 34: return Recipe::Honitsu;
    case 35: return Recipe::Chinitsu;
    default: return Recipe::Plain;
  }
}

Recipe generalRecipe(Rng& rng) {
  static constexpr std::pair<Recipe, int> kMix[] = {
      {Recipe::Plain, 400}, {Recipe::Pinfu, 110}, {Recipe::OpenTanyao, 90}, {Recipe::ClosedTanyao, 40},
      {Recipe::Yakuhai, 140}, {Recipe::Honitsu, 40}, {Recipe::Chinitsu, 8}, {Recipe::Toitoi, 20},
      {Recipe::SevenPairs, 40}, {Recipe::Ittsuu, 10}, {Recipe::Sanshoku, 14}, {Recipe::Chanta, 10},
      {Recipe::Iipeikou, 20}, {Recipe::FuHeavy, 40}, {Recipe::OpenPinfu, 15}, {Recipe::WithKong, 15},
      {Recipe::Sanankou, 5},
  };
  int total = 0;
  for (const auto& [r, w] : kMix) total += w;
  int pick = rng.below(total);
  for (const auto& [r, w] : kMix) {
    if (pick < w) return r;
    pick -= w;
  }
  return Recipe::Plain;
}

int hanOf(const Quiz& q) { return q.scoring.yakumanCount > 0 ? 99 : q.scoring.han; }

// The fu answers of hands below 5 han.
constexpr int kFu[] = {20, 25, 30, 40, 50, 60, 70, 80, 90, 100, 110};

}  // namespace

std::string unfitReason(const Quiz& q) {
  for (const auto& f : situationFaults(situationOfDeal(q.deal))) return std::string("situation: ") + f.situation;
  return unfitBesidesSituation(q);
}

std::string unfitBesidesSituation(const Quiz& q) {
  const Scoring& s = q.scoring;
  if (!s.hasYaku) return "no yaku";
  if (s.yakumanCount > 1) return "more than one yakuman";
  if (s.yakumanCount == 0 && s.han > 13) return "more than 13 han";
  // The fu question offers 20 to 110 fu.
  if (s.yakumanCount == 0 && s.han <= 4 && s.fuFloor > 110) return "more than 110 fu";
  for (const auto& d : checkTileCounts(q.deal)) return d.field + " " + d.file;
  for (int suit = 0; suit < 3; ++suit)
    if (redFivesOfSuit(q.deal.hand, suit) > 1) return "two red fives of a suit";
  std::string error;
  const auto record = parseRecord(q.lines.hand, q.lines.answer, error);
  if (!record) return "unreadable record: " + error;
  for (const auto& d : checkRecord(*record, CheckOptions{.fuTies = true}))
    if (d.field != kImpossibleSituation) return "record: " + d.field;
  for (const auto& d : checkDisplay(*record)) return "display: " + d.field;
  for (const auto& d : checkHouseRules(*record)) return "house rules: " + d.field;
  return {};
}

void addToStats(BankStats& st, const Quiz& q) {
  const Scoring& s = q.scoring;
  ++st.total;
  ++st.byHan[hanOf(q)];
  for (const YakuEntry& e : s.yaku) ++st.byYaku[e.num];
  ++st.bySpecial[static_cast<std::size_t>(std::min<int>(static_cast<int>(s.special), 3))];
  if (q.deal.ctx.seatWind == 0) ++st.dealer;
  if (q.deal.ctx.tsumo) ++st.tsumo;
  else ++st.ron;
  if (s.yakumanCount == 0 && s.han <= 4) {
    ++st.byFu[s.fuFloor];
    ++st.byHanFu[{s.han, s.fuFloor}];
    if (s.fuFloor >= 50 && s.grade == Grade::None) ++st.fu50BelowMangan;
  }
  if (s.yaku.has(8) && q.deal.hand.isOpen()) ++st.openTanyao;
  if (s.special == Special::TsumoPinfu) ++st.tsumoPinfu;
}

// The last discard never falls in the ippatsu turn, nor the last draw in a double riichi's; the
// independent draws of ippatsu and of the last tile can still meet there. Settled without another
// random number and re-scored: ippatsu gives way unless it is what the deal is for, else the last
// tile; the first of the two that makes a fit quiz is kept. The other draws can meet in a way no
// table gives too (a double riichi's ippatsu with a kong in the hand): such a deal is not kept.
std::optional<Quiz> settledSituation(const Quiz& q, bool forIppatsu) {
  const WinContext& c = q.deal.ctx;
  if (!(c.ippatsu && c.lastTile && (!c.tsumo || c.riichi == 2))) {
    if (!situationFaults(situationOfDeal(q.deal)).empty()) return std::nullopt;
    return q;
  }
  for (const bool dropIppatsu : {!forIppatsu, forIppatsu}) {
    Quiz s = q;
    (dropIppatsu ? s.deal.ctx.ippatsu : s.deal.ctx.lastTile) = false;
    s.scoring = analyse(s.deal.hand, s.deal.ctx);
    s.lines = formatQuiz(s.deal, s.scoring);
    if (unfitReason(s).empty()) return s;
  }
  return std::nullopt;
}

std::vector<Quiz> generateBank(std::uint64_t seed, int count, BankStats* statsOut) {
  Rng rng(seed);
  std::vector<Quiz> bank;
  bank.reserve(static_cast<std::size_t>(count));
  BankStats st;

  auto run = [&](int need, const std::function<int()>& have, const std::function<Plan(Options&)>& makePlan,
                 const std::function<bool(const Quiz&)>& wanted, std::uint64_t budget) {
    for (std::uint64_t tries = 0; tries < budget && have() < need && static_cast<int>(bank.size()) < count; ++tries) {
      Options o;
      const Plan p = makePlan(o);
      ++st.dealt;
      auto q = dealPlan(rng, p, o);
      // The choice and the targets see the deal as drawn, so settling its situation leaves the
      // seed's stream, and with it every other quiz, as it was.
      if (!q || !wanted(*q) || !unfitBesidesSituation(*q).empty()) continue;
      auto kept = settledSituation(*q, o.ippatsu);
      if (!kept) continue;
      addToStats(st, *q);
      bank.push_back(std::move(*kept));
    }
  };
  auto yakuCount = [&](int num) { return [&st, num] { return st.byYaku[num]; }; };
  auto hasYaku = [](int num) { return [num](const Quiz& q) { return q.scoring.yaku.has(num); }; };

  // Yakuman, ten of each number.
  for (int num = 37; num <= 51; ++num)
    run(10, yakuCount(num), [&, num](Options& o) { return yakumanPlan(num, rng, o); }, hasYaku(num), 200000);
  // Every yaku at least 36 times.
  for (int num = 0; num <= 54; ++num) {
    if (num == 36 || (num >= 37 && num <= 51)) continue;
    run(36, yakuCount(num), [&, num](Options& o) { return recipePlan(recipeForYaku(num, rng, o), rng, o); },
        hasYaku(num), 200000);
  }
  // The special fu cases, and enough hands that the two house rules act on.
  run(40, [&] { return st.bySpecial[1]; }, [&](Options& o) { return recipePlan(Recipe::OpenPinfu, rng, o); },
      [](const Quiz& q) { return q.scoring.special == Special::KuiPinfu; }, 100000);
  run(700, [&] { return st.tsumoPinfu; }, [&](Options& o) { o.tsumo = 1; return recipePlan(Recipe::Pinfu, rng, o); },
      [](const Quiz& q) { return q.scoring.special == Special::TsumoPinfu; }, 100000);
  run(900, [&] { return st.openTanyao; }, [&](Options& o) { return recipePlan(Recipe::OpenTanyao, rng, o); },
      [](const Quiz& q) { return q.scoring.yaku.has(8) && q.deal.hand.isOpen(); }, 100000);
  // Every fu value at every han count from 1 to 4.
  auto cellWanted = [&](const Quiz& q) {
    const Scoring& s = q.scoring;
    return s.yakumanCount == 0 && s.han <= 4 && st.byHanFu[{s.han, s.fuFloor}] < 4;
  };
  auto cellsMissing = [&] {
    int missing = 0;
    for (int han = 1; han <= 4; ++han)
      for (int fu : kFu)
        if (!(han == 1 && fu <= 25) && st.byHanFu[{han, fu}] < 4) ++missing;
    return missing;
  };
  run(1, [&] { return cellsMissing() == 0 ? 1 : 0; },
      [&](Options& o) {
        const int r = rng.below(100);
        return recipePlan(r < 50 ? Recipe::FuHeavy : (r < 85 ? Recipe::HighFu : Recipe::SevenPairs), rng, o);
      },
      cellWanted, 300000);
  // Plenty of 50 fu and more below a mangan.
  run(900, [&] { return st.fu50BelowMangan; }, [&](Options& o) { return recipePlan(Recipe::FuHeavy, rng, o); },
      [](const Quiz& q) { return q.scoring.yakumanCount == 0 && q.scoring.fuFloor >= 50 && q.scoring.grade == Grade::None; },
      200000);
  // The rest: the mix of the table.
  run(count, [&] { return static_cast<int>(bank.size()); }, [&](Options& o) { return recipePlan(generalRecipe(rng), rng, o); },
      [](const Quiz&) { return true; }, 10000000);

  // Spread the targeted hands through the bank.
  for (std::size_t i = bank.size(); i > 1; --i) std::swap(bank[i - 1], bank[static_cast<std::size_t>(rng.below(static_cast<int>(i)))]);
  if (statsOut) {
    // The spread of the bank as written.
    *statsOut = BankStats{};
    for (const Quiz& q : bank) addToStats(*statsOut, q);
    statsOut->dealt = st.dealt;
  }
  return bank;
}

std::string statsTable(const BankStats& st) {
  std::ostringstream os;
  os << "quizzes " << st.total << " (hands dealt " << st.dealt << ")\n";
  os << "dealer " << st.dealer << ", self-draw " << st.tsumo << ", discard " << st.ron << "\n";
  os << "50 fu and more below mangan " << st.fu50BelowMangan << ", open all-simples " << st.openTanyao
     << ", self-drawn pinfu " << st.tsumoPinfu << "\n";
  os << "special: open pinfu shape " << st.bySpecial[1] << ", self-drawn pinfu " << st.bySpecial[2] << ", seven pairs "
     << st.bySpecial[3] << "\n";
  os << "han:";
  for (const auto& [h, n] : st.byHan) os << " " << (h == 99 ? std::string("yakuman") : std::to_string(h)) << "=" << n;
  os << "\nfu (1-4 han):";
  for (const auto& [f, n] : st.byFu) os << " " << f << "=" << n;
  os << "\nhan x fu:\n";
  for (int han = 1; han <= 4; ++han) {
    os << "  " << han << ":";
    for (int fu : kFu) {
      const auto it = st.byHanFu.find({han, fu});
      os << " " << fu << "=" << (it == st.byHanFu.end() ? 0 : it->second);
    }
    os << "\n";
  }
  os << "yaku:";
  for (const auto& [y, n] : st.byYaku) os << " " << y << "=" << n;
  os << "\n";
  return os.str();
}

}  // namespace rsd::quizgen
