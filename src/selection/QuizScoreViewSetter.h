#pragma once
// The score table of the current quiz: its own fu page with the quiz's cells highlighted.
#include <string_view>

#include "quizdata/GameEnum.h"
#include "scoring/ScoreTable.h"

namespace rsd {

class QuizScoreViewSetter : public ScoreTableLabels {
 public:
  // From CurrentQuizManager (derived floor fu and han, seat wind, winning tile) and GameColor.
  void Set();
  void Set(int floorFu, int fanSum, GameEnum::Kaze jikaze, std::string_view agariHai, eng::Color highlight);
};

}  // namespace rsd
