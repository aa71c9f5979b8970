#include "presentation/CurrentQuizSetter.h"

#include <optional>
#include <string>

#include "engine/Log.h"
#include "records/RateText.h"
#include "text/Text.h"

namespace rsd {
namespace {

void Rate(eng::Text* label, bool available, float rate, const StatisticsConstants& c) {
  if (label == nullptr) return;
  const RateLabel r = RateText(available ? std::optional<float>(rate) : std::nullopt, c.goodRateBorder, c.goodTextColor);
  label->text = r.text;
  label->color = r.good ? c.goodTextColor : c.normalTextColor;
}

std::string Breakdown(int correct, int total) {
  return "(" + std::to_string(correct) + "/" + std::to_string(total) + ")";
}

}  // namespace

void CurrentQuizSetter::Draw(const StatisticsSnapshot& s, const StatisticsConstants& c) {
  eng::log::Trace("CurrentQuizSetter", "Set");
  if (answerButtonsObject != nullptr) answerButtonsObject->SetActive(true);
  if (scoreViewButtonsObject != nullptr) scoreViewButtonsObject->SetActive(false);

  Rate(totalAnswerRateTextComponent, s.totalQuestionSum > 0, s.totalAnswerRate, c);
  if (totalAnswerBreakdownTextComponent != nullptr) {
    totalAnswerBreakdownTextComponent->text = Breakdown(s.totalCorrectSum, s.totalQuestionSum);
  }
  Rate(recent10AnswerRateTextComponent, s.totalQuestionSum >= 10 && s.recent10Available, s.recent10AnswerRate, c);
  Rate(recent30AnswerRateTextComponent, s.totalQuestionSum >= 30 && s.recent30Available, s.recent30AnswerRate, c);
  Rate(totalAnswerRateTextComponent_CurrentGame, s.totalQuestionSumCurrentGame > 0, s.currentGameAnswerRate, c);
  if (totalAnswerBreakdownTextComponent_CurrentGame != nullptr) {
    totalAnswerBreakdownTextComponent_CurrentGame->text =
        Breakdown(s.totalCorrectSumCurrentGame, s.totalQuestionSumCurrentGame);
  }
  if (auto* t = consecutiveCorrectAnswersTextComponent) {
    if (s.consecutiveCorrectAnswersSum <= 0) {
      t->text.clear();
      t->color = c.normalTextColor;
    } else {
      t->text = tx::Format<tx::quiz_stats_streak>(s.consecutiveCorrectAnswersSum);
      t->color = s.consecutiveCorrectAnswersSum >= c.consecutiveCorrectAnswersValuateBorder ? c.goodTextColor
                                                                                             : c.normalTextColor;
    }
  }
}

}  // namespace rsd
