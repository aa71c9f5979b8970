// The two setters' entry points: gather the current quiz, settings and records from their services.
#include "engine/Log.h"
#include "presentation/AnswerPanels.h"
#include "presentation/CommonQuizSetter.h"
#include "presentation/CurrentQuizSetter.h"
#include "presentation/PresentationConfig.h"
#include "records/GameRecordManagers.h"
#include "records/GameSettingManager.h"
#include "scoring/RulePresets.h"
#include "selection/CurrentQuizManager.h"

namespace rsd {

void CommonQuizSetter::Set(bool isActivate) {
  const CurrentQuizManager* current = CurrentQuizManager::Instance();
  if (current == nullptr || !current->HasCurrentQuiz()) {
    // Nothing to draw: the display keeps what it shows rather than inventing a quiz.
    eng::log::Write("CommonQuizSetter - Set: no current quiz");
    return;
  }
  const GameSettingManager* settings = GameSettingManager::Instance();
  const auto scoreAnswerType =
      settings != nullptr ? settings->setting_ScoreAnswerType : GameEnum::Setting_ScoreAnswerType::ACTUAL;
  QuizDisplaySnapshot snapshot =
      MakeQuizDisplaySnapshot(current->currentQuizNumber, *current->currentQuiz, current->currentAnswerFanInfo,
                              current->currentAnswerFuInfo, current->currentAnswerScoreInfo, scoreAnswerType);
  snapshot.isRuleDependent = IsRuleDependent(*current->currentQuiz);
  snapshot.presetAnswerLine =
      PresetAnswerLine(*current->currentQuiz, settings != nullptr ? settings->HouseRules() : HouseRules{});
  Draw(snapshot, DisplayConstants(Config()), isActivate);
}

void CurrentQuizSetter::Set() {
  StatisticsSnapshot s;
  if (const TotalGameRecordManager* total = TotalGameRecordManager::Instance()) {
    s.totalQuestionSum = total->TotalQuestionSum;
    s.totalCorrectSum = total->TotalCorrectSum;
    if (s.totalQuestionSum > 0) s.totalAnswerRate = total->GetTotalAnswerRate();
    // A store whose recent list is shorter than its totals has no recent figure to show yet.
    s.recent10Available = total->IsRecentAvailable(10);
    s.recent30Available = total->IsRecentAvailable(30);
    if (s.totalQuestionSum >= 10 && s.recent10Available) s.recent10AnswerRate = total->GetRecent10AnswerRate();
    if (s.totalQuestionSum >= 30 && s.recent30Available) s.recent30AnswerRate = total->GetRecent30AnswerRate();
    s.consecutiveCorrectAnswersSum = total->ConsecutiveCorrectAnswersSum;
  }
  if (const CurrentGameRecordManager* run = CurrentGameRecordManager::Instance()) {
    s.totalQuestionSumCurrentGame = run->TotalQuestionSum_CurrentGame;
    s.totalCorrectSumCurrentGame = run->TotalCorrectSum_CurrentGame;
    if (s.totalQuestionSumCurrentGame > 0) s.currentGameAnswerRate = run->GetTotalAnswerRate();
  }
  Draw(s, StatisticsColours(Config()));
}

void CorrectFuInfoDisplayer::Show() {
  const CurrentQuizManager* current = CurrentQuizManager::Instance();
  Show(current != nullptr ? static_cast<int>(current->currentAnswerFuInfo.mentsuFuList.size()) : 0);
}

}  // namespace rsd
