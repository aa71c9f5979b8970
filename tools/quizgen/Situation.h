#pragma once
// The situation a quiz is won in, as far as the tiles cannot show it, and the combinations no
// table can produce (riichi needs four tiles left in the wall, a kong ends the ippatsu turn, ...).

#include <string>
#include <vector>

#include "quizgen/Bank.h"

namespace rsd::quizgen {

struct Situation {
  bool selfDraw = false;
  bool dealer = false;
  bool riichi = false;
  bool doubleRiichi = false;
  bool ippatsu = false;
  bool chankan = false;
  bool rinshan = false;
  bool haitei = false;
  bool houtei = false;
  bool tenhou = false;
  bool chiihou = false;
  bool uraDora = false;
  bool openMeld = false;  // a chow, pung or open kong: a concealed kong keeps the hand closed
  int melds = 0;          // concealed kongs included
  int kongs = 0;
  int winTileCopies = 1;  // copies of the winning tile the quiz shows (hand and indicators)
};

struct SituationFault {
  const char* situation;  // what the quiz claims, e.g. "ippatsu with houtei"
  const char* reason;     // why no table gives it
};

// Every rule the situation breaks, in the order tools/quizgen/README.md lists them.
[[nodiscard]] std::vector<SituationFault> situationFaults(const Situation& situation);

// A dealt hand's situation, from its win context.
[[nodiscard]] Situation situationOfDeal(const Deal& deal);
// A record's situation, from its own yaku numbers (haitei and houtei told apart as the file writes
// them) and the tiles of its deal.
[[nodiscard]] Situation situationOfRecord(const BankRecord& record, const Deal& deal);

}  // namespace rsd::quizgen
