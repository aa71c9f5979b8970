#pragma once
// The score table of the current quiz: its own fu page with the quiz's cells highlighted.
#include <string>
#include <string_view>

#include "quizdata/GameEnum.h"
#include "scoring/ScoreTable.h"

namespace rsd {

// What the table means for a hand the round-up-mangan rule makes a mangan: the table keeps the
// rule-free numbers, so the note gives the mangan this hand is paid at the table.
// "切り上げ満貫あり：この手は満貫 8,000点（2000-4000）\n表の点数は切り上げ前のものです"
std::string KiriageTableNote(bool isParent, bool isTsumo);

class QuizScoreViewSetter : public ScoreTableLabels {
 public:
  eng::Text* kiriageNoteText = nullptr;  // empty unless the quiz is a rounded-up mangan

  // From CurrentQuizManager (derived floor fu and han, seat wind, winning tile, whether the house
  // rule rounds it up to a mangan) and GameColor.
  void Set();
  void Set(int floorFu, int fanSum, GameEnum::Kaze jikaze, std::string_view agariHai, eng::Color highlight,
           bool isKiriageMangan = false);

  // The win-on-discard label of the current quiz's cell (the winner's row, the han's column); null
  // when the quiz has no cell on its page.
  const eng::Text* QuizCell() const;
};

}  // namespace rsd
