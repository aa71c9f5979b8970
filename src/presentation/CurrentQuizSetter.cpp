#include "presentation/CurrentQuizSetter.h"

#include <cstdio>
#include <string>

#include "engine/Log.h"

namespace rsd {
namespace {

void Rate(eng::Text* label, bool available, float rate, const StatisticsConstants& c) {
  if (label == nullptr) return;
  if (!available) {
    label->text = "----%";
    label->color = c.normalTextColor;
    return;
  }
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f%%", static_cast<double>(rate));
  label->text = buf;
  label->color = rate >= c.goodRateBorder * 100.0f ? c.goodTextColor : c.normalTextColor;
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
  Rate(recent10AnswerRateTextComponent, s.totalQuestionSum >= 10, s.recent10AnswerRate, c);
  Rate(recent30AnswerRateTextComponent, s.totalQuestionSum >= 30, s.recent30AnswerRate, c);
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
      t->text = std::to_string(s.consecutiveCorrectAnswersSum) + "問連続正解中";
      t->color = s.consecutiveCorrectAnswersSum >= c.consecutiveCorrectAnswersValuateBorder ? c.goodTextColor
                                                                                             : c.normalTextColor;
    }
  }
}

}  // namespace rsd
