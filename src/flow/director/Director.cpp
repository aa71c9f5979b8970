// The director's start-up and the helpers its handlers share.
#include "flow/GameDirectorFacade.h"

#include <string>

#include "ads/AdMobFacade.h"
#include "ads/AttAuthorizationManager.h"
#include "ads/NoAdModeManager.h"
#include "ads/ShowAdTimeManager.h"
#include "engagement/AppReview.h"
#include "engagement/ReviewRecords.h"
#include "engagement/ScreenshotShare.h"
#include "flow/FlowServices.h"
#include "flow/QuizScreens.h"
#include "flow/Screens.h"
#include "flow/director/DirectorSupport.h"
#include "persistence/DebugModeManager.h"
#include "persistence/GameConfig.h"
#include "quizdata/MahjongQuizDataManager.h"
#include "records/GameRecordManagers.h"
#include "records/GameSettingManager.h"
#include "selection/CurrentQuizChoicesManager.h"
#include "selection/CurrentQuizManager.h"
#include "uikit/sound/Sound.h"

namespace rsd {

using namespace director;

void GameDirectorFacade::Awake() {
  const DebugModeManager* debug = DebugModeManager::Instance();
  eng::log::SetEnabled(debug != nullptr && debug->LogEnabled);
  eng::log::Trace(kClass, "Awake");
  if (adMobFacade != nullptr) adMobFacade->OnAwakeApp_Back();
}

void GameDirectorFacade::Start() {
  eng::log::Trace(kClass, "Start");
  Begin(StartUp(), "GameDirectorFacade.StartUp");
}

bool GameDirectorFacade::InputLocked() const {
  const AnimationStateManager* locks = AnimationStateManager::Instance();
  return locks == nullptr || locks->IsAnimating_StartPractice;
}

bool GameDirectorFacade::MarkLocked() const {
  const AnimationStateManager* locks = AnimationStateManager::Instance();
  return locks == nullptr || locks->isAnimating_FlashMark;
}

void GameDirectorFacade::Begin(eng::Task task, const char* name) {
  scene().StartSequence(std::move(task), &gameObject(), name);
}

void GameDirectorFacade::PlaySE(GameEnum::GameSE se) {
  if (seFacade != nullptr) seFacade->PlaySE(se);
}

void GameDirectorFacade::OpenUrl(const std::string& url) {
  // A platform that cannot open the address leaves the screen as it is.
  if (ports().url != nullptr) ports().url->Open(url);
}

eng::Task GameDirectorFacade::StartUp() {
  if (AttAuthorizationManager* att = AttAuthorizationManager::Instance()) att->OnAppStart_Back();
  LockHold hold(&AnimationStateManager::IsAnimating_StartPractice);
  titleCanvasFacade->FadeInCanvas();
  co_await eng::Wait(FadeDuration());
}

}  // namespace rsd
