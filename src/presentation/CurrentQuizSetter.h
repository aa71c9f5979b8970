#pragma once
// Fills the statistics strip of the practice screen: lifetime, recent and this-run correct rates,
// and the current streak.
#include "engine/Engine.h"
#include "persistence/ConfigValues.h"

namespace rsd {

// The record figures the strip shows, read from the record services.
struct StatisticsSnapshot {
  int totalQuestionSum = 0;
  int totalCorrectSum = 0;
  float totalAnswerRate = 0;     // read only when totalQuestionSum > 0
  float recent10AnswerRate = 0;  // read only when totalQuestionSum >= 10
  float recent30AnswerRate = 0;  // read only when totalQuestionSum >= 30
  // Whether the record holds the last 10 / 30 results at all.
  bool recent10Available = true;
  bool recent30Available = true;
  int totalQuestionSumCurrentGame = 0;
  int totalCorrectSumCurrentGame = 0;
  float currentGameAnswerRate = 0;  // read only when totalQuestionSumCurrentGame > 0
  int consecutiveCorrectAnswersSum = 0;
};

struct StatisticsConstants {
  float goodRateBorder = 0.9f;
  int consecutiveCorrectAnswersValuateBorder = 30;
  eng::Color goodTextColor = config::kGoodTextColor;
  eng::Color normalTextColor = eng::Color::White();
};

class CurrentQuizSetter : public eng::Behaviour {
 public:
  eng::Text* totalAnswerRateTextComponent = nullptr;
  eng::Text* totalAnswerBreakdownTextComponent = nullptr;
  eng::Text* recent10AnswerRateTextComponent = nullptr;
  eng::Text* recent30AnswerRateTextComponent = nullptr;
  eng::Text* consecutiveCorrectAnswersTextComponent = nullptr;
  eng::Text* totalAnswerRateTextComponent_CurrentGame = nullptr;
  eng::Text* totalAnswerBreakdownTextComponent_CurrentGame = nullptr;
  eng::GameObject* answerButtonsObject = nullptr;
  eng::GameObject* scoreViewButtonsObject = nullptr;

  // Reads the record services and the configuration.
  void Set();
  void Draw(const StatisticsSnapshot& s, const StatisticsConstants& c);
};

}  // namespace rsd
