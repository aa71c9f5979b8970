#include "quizgen/Situation.h"

#include <algorithm>

namespace rsd::quizgen {

namespace {

struct Rule {
  const char* situation;
  const char* reason;
  bool (*breaks)(const Situation&);
};

bool anyRiichi(const Situation& s) { return s.riichi || s.doubleRiichi; }
bool firstDraw(const Situation& s) { return s.tenhou || s.chiihou; }

// Kept in the order of the README's list.
constexpr Rule kRules[] = {
    {"riichi on an open hand", "riichi is declared only with a closed hand (a concealed kong keeps it closed)",
     [](const Situation& s) { return anyRiichi(s) && s.openMeld; }},
    {"riichi with double riichi", "a hand declares riichi once",
     [](const Situation& s) { return s.riichi && s.doubleRiichi; }},
    {"ippatsu without riichi", "ippatsu is the first turn after a riichi",
     [](const Situation& s) { return s.ippatsu && !anyRiichi(s); }},
    {"ippatsu with houtei",
     "riichi needs four tiles left in the wall, so the last discard never falls in the ippatsu turn",
     [](const Situation& s) { return s.ippatsu && s.houtei; }},
    {"ippatsu with rinshan kaihou", "the kong that draws the replacement tile ends the ippatsu turn",
     [](const Situation& s) { return s.ippatsu && s.rinshan; }},
    {"double riichi with ippatsu and haitei",
     "the turn after a riichi on the first discard is dozens of tiles from the wall's end",
     [](const Situation& s) { return s.doubleRiichi && s.ippatsu && s.haitei; }},
    {"double riichi with ippatsu and a kong",
     "a kong before the first discard rules out double riichi, one after it ends the ippatsu turn",
     [](const Situation& s) { return s.doubleRiichi && s.ippatsu && s.kongs > 0; }},
    {"double riichi with ippatsu and chankan",
     "the robbed kong was added to a called pung: a call before the first discard rules out double riichi, "
     "one after it ends the ippatsu turn",
     [](const Situation& s) { return s.doubleRiichi && s.ippatsu && s.chankan; }},
    {"chankan on a self-draw", "chankan robs another player's added kong, a win on that player's tile",
     [](const Situation& s) { return s.chankan && s.selfDraw; }},
    {"chankan with houtei", "no kong may be added once the last tile is drawn",
     [](const Situation& s) { return s.chankan && s.houtei; }},
    {"chankan on a tile shown twice", "the other three copies are in the added kong",
     [](const Situation& s) { return s.chankan && s.winTileCopies > 1; }},
    {"rinshan kaihou on a discard", "the winner draws the replacement tile",
     [](const Situation& s) { return s.rinshan && !s.selfDraw; }},
    {"rinshan kaihou without a kong", "only a kong draws a replacement tile",
     [](const Situation& s) { return s.rinshan && s.kongs == 0; }},
    {"rinshan kaihou with haitei", "the replacement tile comes from the dead wall, not the last tile of the wall",
     [](const Situation& s) { return s.rinshan && s.haitei; }},
    {"haitei on a discard", "haitei is the self-drawn last tile; a win on the last discard is houtei",
     [](const Situation& s) { return s.haitei && !s.selfDraw; }},
    {"houtei on a self-draw", "houtei is a win on the last discard; the self-drawn last tile is haitei",
     [](const Situation& s) { return s.houtei && s.selfDraw; }},
    {"tenhou for a non-dealer", "tenhou is the dealer's win on the deal; a non-dealer's first draw is chiihou",
     [](const Situation& s) { return s.tenhou && !s.dealer; }},
    {"chiihou for the dealer", "chiihou is a non-dealer's first draw; the dealer's win on the deal is tenhou",
     [](const Situation& s) { return s.chiihou && s.dealer; }},
    {"tenhou or chiihou after a call or on a discard",
     "it is won on the first self-draw, before any call (a concealed kong too) and any discard of the winner",
     [](const Situation& s) { return firstDraw(s) && (s.melds > 0 || !s.selfDraw); }},
    {"tenhou or chiihou with riichi, ippatsu, chankan, rinshan kaihou, haitei or houtei",
     "each of them comes after a discard or a kong, and the first draw comes before both",
     [](const Situation& s) {
       return firstDraw(s) && (anyRiichi(s) || s.ippatsu || s.chankan || s.rinshan || s.haitei || s.houtei);
     }},
    {"ura dora without riichi", "the ura-dora indicators are turned only for a riichi hand",
     [](const Situation& s) { return s.uraDora && !anyRiichi(s); }},
};

}  // namespace

std::vector<SituationFault> situationFaults(const Situation& s) {
  std::vector<SituationFault> out;
  for (const Rule& r : kRules)
    if (r.breaks(s)) out.push_back({r.situation, r.reason});
  return out;
}

namespace {

void setTiles(Situation& s, const Deal& d) {
  const Hand& h = d.hand;
  s.melds = h.meldCount;
  s.kongs = h.kongCount();
  s.openMeld = h.isOpen();
  int copies = allTiles(h)[h.winTile];
  copies += static_cast<int>(std::count(d.doraIndicators.begin(), d.doraIndicators.end(), h.winTile));
  copies += static_cast<int>(std::count(d.uraIndicators.begin(), d.uraIndicators.end(), h.winTile));
  s.winTileCopies = copies;
}

}  // namespace

Situation situationOfDeal(const Deal& d) {
  Situation s;
  const WinContext& c = d.ctx;
  setTiles(s, d);
  s.selfDraw = c.tsumo;
  s.dealer = c.seatWind == 0;
  s.riichi = c.riichi == 1;
  s.doubleRiichi = c.riichi == 2;
  s.ippatsu = c.ippatsu;
  s.chankan = c.chankan;
  s.rinshan = c.rinshan;
  s.haitei = c.lastTile && c.tsumo;
  s.houtei = c.lastTile && !c.tsumo;
  s.tenhou = c.firstDraw && s.dealer;
  s.chiihou = c.firstDraw && !s.dealer;
  s.uraDora = c.ura > 0 || !d.uraIndicators.empty();
  return s;
}

Situation situationOfRecord(const BankRecord& r, const Deal& d) {
  Situation s;
  setTiles(s, d);
  s.selfDraw = d.ctx.tsumo;
  s.dealer = r.seatWind == 0;
  for (const YakuEntry& e : r.yaku) {
    switch (e.num) {
      case 1: s.riichi = true; break;
      case 2: s.ippatsu = true; break;
      case 3: s.chankan = true; break;
      case 4: s.rinshan = true; break;
      case 5: s.haitei = true; break;
      case 6: s.houtei = true; break;
      case 21: s.doubleRiichi = true; break;
      case 37: s.tenhou = true; break;
      case 38: s.chiihou = true; break;
      case 53: s.uraDora = true; break;
      default: break;
    }
  }
  return s;
}

}  // namespace rsd::quizgen
