#pragma once
// What the director's handler files share: short ways to the flow state every sequence reads.
#include "flow/FlowServices.h"
#include "flow/QuizScreens.h"
#include "engine/Engine.h"
#include "persistence/DebugModeManager.h"
#include "quizdata/MahjongQuizDataManager.h"
#include "quizdata/GameEnum.h"
#include "quizdata/Questions.h"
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

// The open question of a quiz screen's state; the callers have checked that one is open.
inline Question QuestionOf(Scene s) { return QuestionOfScene(s).value_or(Question::Score); }

inline int CorrectButton(Question q) { return CurrentQuizChoicesManager::Instance()->CorrectButton(q); }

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

// A start pressed while the bank is still being read waits for it (under the caller's lock), so
// the candidate list is built from the whole bank.
inline eng::Task WaitForBank() {
  const MahjongQuizDataManager* bank = MahjongQuizDataManager::Instance();
  while (bank != nullptr && !bank->isDataLoaded && !bank->loadError) co_await eng::NextFrame();
}

// False for a bank that failed to load or holds nothing: the player stays where the start was.
inline bool BankHasQuizzes() {
  const MahjongQuizDataManager* bank = MahjongQuizDataManager::Instance();
  return bank != nullptr && !bank->quizDataList.empty();
}

inline int FanSum() { return CurrentQuizManager::Instance()->currentAnswerFanInfo.fanSum; }

}  // namespace rsd::director
