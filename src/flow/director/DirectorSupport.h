#pragma once
// What the director's handler files share: short ways to the flow state every sequence reads.
#include "flow/FlowServices.h"
#include "persistence/DebugModeManager.h"
#include "quizdata/GameEnum.h"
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

inline int FanSum() { return CurrentQuizManager::Instance()->currentAnswerFanInfo.fanSum; }

}  // namespace rsd::director
