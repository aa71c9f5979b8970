#pragma once
// The correct score answer of one quiz: the table score, then the payments derived from it.
#include <string_view>
#include <vector>

#include "quizdata/GameEnum.h"

namespace rsd {

// Score-table arithmetic shared by the answers and the score-table pages.
namespace score {

// Raised to the next multiple of 100 unless it already is one.
constexpr int RoundUp100(int value) {
  const int q = value / 100;
  return (q * 100 == value || value < 0) ? q * 100 : (q + 1) * 100;
}

// A yakuman quiz's han is this marker (999), never a count: anything at or above 100.
constexpr bool IsYakumanMarker(int fan) { return fan >= 100; }

struct TableScore {
  int score = 0;
  bool isKiriageMangan = false;
};

// fu × 2^(fan + 2), with no doubling when fan + 2 is below 1.
long long BasePoints(int fan, int fu);

// The win-on-discard value for han and rounded fu; limits first, then base × 4 (child) or × 6
// (dealer) rounded up.
TableScore RonScore(int fan, int fu, bool isParent, bool isKiriageMangan);
// The same under the limit rules too: without counted yakuman 13 han and more is a sanbaiman; a
// yakuman quiz (its marker as the han) is paid `yakumanMultiple` times (at least once).
TableScore RonScore(int fan, int fu, bool isParent, bool isKiriageMangan, bool isKazoeYakumanOn, int yakumanMultiple);

// Self-draw payments derived from an already rounded table score.
int ChildPays(int score);   // score / 4, rounded up to 100
int DealerPays(int score);  // score / 2, rounded up to 100
int EachPaysAll(int score);  // dealer's self-draw: score raised to a multiple of 300, / 3

}  // namespace score

class AnswerScoreInfo {
 public:
  AnswerScoreInfo() = default;
  AnswerScoreInfo(GameEnum::Kaze jikaze, std::string_view agariHai, int fanSum, int floorFu, bool isKiriageManganOn,
                  bool isKazoeYakumanOn = true, int yakumanMultiple = 1);

  int actualScore = 0;
  int viewScore = 0;
  GameEnum::ScoreCallType scoreCallType = GameEnum::ScoreCallType::SEKININ;
  std::vector<int> callScores;
  bool isKiriageMangan = false;
};

}  // namespace rsd
