#pragma once
// What the director's handler files share: short ways to the flow state every sequence reads.
#include "flow/FlowServices.h"
#include "flow/QuizScreens.h"
#include "persistence/DebugModeManager.h"
#include "quizdata/GameEnum.h"
#include "selection/CurrentQuizChoicesManager.h"
#include "selection/CurrentQuizManager.h"

namespace rsd::director {

inline constexpr const char* kClass = "GameDirectorFacade";
using Scene = GameEnum::GameScene;

inline Scene& CurrentScene() { return CurrentSceneManager::Instance()->currentGameScene; }
inline AnimationStateManager& Locks() { return *AnimationStateManager::Instance(); }
inline CurrentQuizIsAnsweredManager& Answered() { return *CurrentQuizIsAnsweredManager::Instance(); }

inline bool DebugInterstitial() {
  const DebugModeManager* debug = DebugModeManager::Instance();
  return debug != nullptr && debug->IsDebugInterstitialAdMode();
}

// What an open question asks, on either quiz screen.
enum class Question { Fan, Fu, Score };

inline Question QuestionOf(Scene s) {
  if (s == Scene::QUIZ_FAN || s == Scene::QUIZ_FAN_TIME_ATTACK) return Question::Fan;
  if (s == Scene::QUIZ_FU || s == Scene::QUIZ_FU_TIME_ATTACK) return Question::Fu;
  return Question::Score;
}

inline int CorrectButton(Question q) {
  const CurrentQuizChoicesManager* choices = CurrentQuizChoicesManager::Instance();
  return q == Question::Fan  ? choices->q1CorrectButtonNumber
         : q == Question::Fu ? choices->q2CorrectButtonNumber
                             : choices->q3CorrectButtonNumber;
}

inline void ShowAllPanels(CommonQuizCanvasFacade& display) {
  display.ShowCorrectFanInfo(true);
  display.ShowCorrectFuInfo(true);
  display.ShowCorrectScoreInfo();
}

// A right answer shows its own panel; the score question's shows them all.
inline void ShowAnsweredPanel(CommonQuizCanvasFacade& display, Question q) {
  if (q == Question::Fan) {
    display.ShowCorrectFanInfo(false);
  } else if (q == Question::Fu) {
    display.ShowCorrectFuInfo(false);
  } else {
    ShowAllPanels(display);
  }
}

inline int FanSum() { return CurrentQuizManager::Instance()->currentAnswerFanInfo.fanSum; }

}  // namespace rsd::director
