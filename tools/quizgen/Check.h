#pragma once
// Re-scores bank records and compares them with what the files say.

#include <string>
#include <vector>

#include "quizgen/Bank.h"

namespace rsd::quizgen {

struct Disagreement {
  std::string field;
  std::string file;
  std::string analyser;
};

struct CheckOptions {
  // Also score every reading under every combination of the fu-changing house rules and report
  // two fu readings that tie on points and han (the fu convention). Not needed to decide whether
  // a record agrees.
  bool fuTies = false;
  // Also compare what the app derives from the record with the analyser's reading under every
  // combination of the house rules (checkHouseRules).
  bool houseRules = false;
};

// Bank rules: the record's own fields against the analyser's reading of its tiles, and whether
// its situation can happen at a table.
[[nodiscard]] std::vector<Disagreement> checkRecord(const BankRecord& record, const CheckOptions& options = {});

// A situation no table gives (ippatsu with houtei, ...): one disagreement per rule it breaks, its
// field kImpossibleSituation.
inline constexpr const char* kImpossibleSituation = "impossible situation";
[[nodiscard]] std::vector<Disagreement> checkSituation(const BankRecord& record, const Deal& deal);

// Every house-rule combination (all 128 of everyRuleCombination): what the app derives from the record against the analyser's best
// reading under those rules. Names the combination in `field`.
[[nodiscard]] std::vector<Disagreement> checkHouseRules(const BankRecord& record);

// Readings that tie on points and han but differ in fu before rounding or the special case, under
// any house-rule combination: one disagreement naming both readings.
[[nodiscard]] std::vector<Disagreement> checkFuTies(const Deal& deal);

// Legality of the tiles: no tile more than four times (dora indicators are not in a record).
[[nodiscard]] std::vector<Disagreement> checkTileCounts(const Deal& deal);

// Display limits of the quiz screen.
struct DisplayLimits {
  int handTiles = 18;
  int doraTiles = 10;
  int fuRows = 5;
  int tilesPerRow = 4;
};
[[nodiscard]] std::vector<Disagreement> checkDisplay(const BankRecord& record, const DisplayLimits& limits = {});

}  // namespace rsd::quizgen
