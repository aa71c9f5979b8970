#include "selection/QuizScoreViewSetter.h"

#include "engine/Log.h"
#include "persistence/GameColor.h"
#include "quizdata/TileCode.h"
#include "scoring/AnswerScoreInfo.h"
#include "selection/CurrentQuizManager.h"
#include "text/Text.h"

namespace rsd {

std::string KiriageTableNote(bool isParent, bool isTsumo) {
  const int mangan = score::RonScore(5, 30, isParent, false).score;
  const std::string total = score::GroupThousands(mangan);
  if (!isTsumo) return tx::Format<tx::scoretable_kiriage_note>(total);
  if (isParent) return tx::Format<tx::scoretable_kiriage_note_all>(total, score::EachPaysAll(mangan));
  return tx::Format<tx::scoretable_kiriage_note_split>(total, score::ChildPays(mangan), score::DealerPays(mangan));
}

void QuizScoreViewSetter::Set() {
  eng::log::Trace("QuizScoreViewSetter", "Set");
  const CurrentQuizManager* current = CurrentQuizManager::Instance();
  if (current == nullptr || !current->HasCurrentQuiz()) return;
  const GameColor* colors = GameColor::Instance();
  Set(current->currentAnswerFuInfo.floorFu, current->currentAnswerFanInfo.fanSum, current->currentQuiz->jikaze,
      current->currentQuiz->agariHai, colors ? colors->GoodTextColor : eng::Color::White(),
      current->currentAnswerScoreInfo.isKiriageMangan);
}

void QuizScoreViewSetter::Set(int floorFu, int fanSum, GameEnum::Kaze jikaze, std::string_view agariHai,
                              eng::Color highlight, bool isKiriageMangan) {
  SetTitle(floorFu);
  const bool isParent = jikaze == GameEnum::Kaze::TON;
  const bool isTsumo = tile::IsLabelledTsumo(agariHai);
  if (kiriageNoteText != nullptr) kiriageNoteText->text = isKiriageMangan ? KiriageTableNote(isParent, isTsumo) : "";
  if (!score::IsTableFu(floorFu)) return;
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

const eng::Text* QuizScoreViewSetter::QuizCell() const {
  const CurrentQuizManager* current = CurrentQuizManager::Instance();
  if (current == nullptr || !current->HasCurrentQuiz()) return nullptr;
  const int fan = current->currentAnswerFanInfo.fanSum;
  if (!score::IsTableFu(current->currentAnswerFuInfo.floorFu) || fan < 1 || fan > 4) return nullptr;
  const TextRow& row = current->currentQuiz->jikaze == GameEnum::Kaze::TON ? scoreTextComponents_parent
                                                                           : scoreTextComponents_child;
  return row[static_cast<std::size_t>(fan - 1)];
}

}  // namespace rsd
