#include "selection/QuizScoreViewSetter.h"

#include "engine/Log.h"
#include "persistence/GameColor.h"
#include "quizdata/TileCode.h"
#include "selection/CurrentQuizManager.h"

namespace rsd {

void QuizScoreViewSetter::Set() {
  eng::log::Trace("QuizScoreViewSetter", "Set");
  const CurrentQuizManager* current = CurrentQuizManager::Instance();
  if (current == nullptr || !current->HasCurrentQuiz()) return;
  const GameColor* colors = GameColor::Instance();
  Set(current->currentAnswerFuInfo.floorFu, current->currentAnswerFanInfo.fanSum, current->currentQuiz->jikaze,
      current->currentQuiz->agariHai, colors ? colors->GoodTextColor : eng::Color::White());
}

void QuizScoreViewSetter::Set(int floorFu, int fanSum, GameEnum::Kaze jikaze, std::string_view agariHai,
                              eng::Color highlight) {
  SetTitle(floorFu);
  if (!score::IsTableFu(floorFu)) return;
  const bool isParent = jikaze == GameEnum::Kaze::TON;
  const bool isTsumo = tile::IsLabelledTsumo(agariHai);
  const score::ScoreTablePage page = score::BuildScoreTablePage(floorFu);
  const ScoreTableRows parent = RowsOf(page.parent);
  const ScoreTableRows child = RowsOf(page.child);
  SetScore(scoreTextComponents_parent, parent.scores, fanSum, isParent, highlight);
  SetTsumoScore(tsumoScoreTextComponents_parent, parent.tsumo, fanSum, isParent && isTsumo, highlight);
  SetFuchou(fuchouTextComponents_parent, parent.fuchou, fanSum, false, highlight);
  SetScore(scoreTextComponents_child, child.scores, fanSum, !isParent, highlight);
  SetTsumoScore(tsumoScoreTextComponents_child, child.tsumo, fanSum, !isParent && isTsumo, highlight);
  SetFuchou(fuchouTextComponents_child, child.fuchou, fanSum, false, highlight);
}

}  // namespace rsd
