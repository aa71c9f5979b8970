// The director's handlers of the title and the small menu screens, and the ad-free reward.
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
#include "flow/RecordScreens.h"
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

// Turns presses on the title, practice selection, credit and review request screens into screen
// changes, and switches the ad-free period on and off. Each press handler returns at once while
// input is locked, and otherwise hands a coroutine to Begin. A fade between two of these screens
// keeps one order: the old canvas fades out, one fade is waited for, CurrentScene changes, the new
// canvas fades in and a second fade is waited for. BackToTitle is the shared way back, and
// starting practice or review goes on to StartPractice.
void GameDirectorFacade::OnClick(GameEnum::TitleCanvasButton button) {
  eng::log::Trace(kClass, "OnClick");
  if (InputLocked()) return;
  Begin(TitleSequence(button), "OnClick(TitleCanvasButton)");
}

// Works through two switches over the same button. The first finishes the presses that need no
// title fade here and returns; the five that break out share the sound, lock and fade-out, and the
// second switch then opens their screen. SETTING, for example, breaks out, waits for the title to
// fade, then sets SETTING1. A new screen button therefore needs a case in both.
eng::Task GameDirectorFacade::TitleSequence(GameEnum::TitleCanvasButton button) {
  using B = GameEnum::TitleCanvasButton;
  switch (button) {
    case B::SHARE_THIS_APP:
      eng::log::Write("SHARE");
      // No quiz number is passed here, unlike the share made from a shown answer.
      if (screenshotShareFacade != nullptr) screenshotShareFacade->ShareScreenshot();
      co_return;
    case B::PRIVACY_POLICY:
      titleCanvasFacade->ShowPrivacyPolicy();
      co_return;
    case B::CLOSE_PRIVACY_POLICY:
      titleCanvasFacade->HidePrivacyPolicy();
      co_return;
    case B::LINK_MARROWIND:
    case B::LINK_TALLYFORGE:
      // No sister app is published: the title offers no such link, and there is nothing to open.
      co_return;
    case B::START_PRACTICE:
    case B::SETTING:
    case B::RECORD:
    case B::REVIEW_BUG_REPORT:
    case B::CREDIT:
      break;
    case B::SCORE_VIEW:
    case B::YAKU_VIEW:
    case B::VIEW_QUIZ:
      co_await EnterBrowsing(button);
      co_return;
    default:
      // Unknown values end here.
      co_return;
  }

  PlaySE(GameEnum::GameSE::CURSOR);
  // The hold lives in the coroutine's frame, so it spans both waits. It is taken after the first
  // switch, so the presses that return there never take it.
  LockHold hold(&AnimationStateManager::IsAnimating_StartPractice);
  titleCanvasFacade->HideQuizLinkMessage();
  titleCanvasFacade->FadeOutCanvas();
  // The scene still says title during this wait; it changes only when the old canvas has had its
  // time to fade.
  co_await eng::Wait(FadeDuration());

  switch (button) {
    case B::START_PRACTICE:
      CurrentScene() = Scene::SELECT_PRACTICE;
      // This button and the review button are brought up to date before the fade-in, so the canvas
      // appears with their present state.
      selectPracticeCanvasFacade->ActivateTimeAttackButton();
      RefreshReviewButton();
      selectPracticeCanvasFacade->FadeInCanvas();
      break;
    case B::SETTING:
      CurrentScene() = Scene::SETTING1;
      settingCanvasFacade->SetSetting1();
      settingCanvasFacade->FadeInCanvas();
      settingCanvasFacade->ExpandObjects();
      break;
    case B::RECORD:
      CurrentScene() = Scene::CONFIRM_RECORD;
      recordCanvasFacade->SetPlayerRecord();
      recordCanvasFacade->FadeInCanvas();
      recordCanvasFacade->ExpandObjects();
      break;
    case B::REVIEW_BUG_REPORT:
      CurrentScene() = Scene::REVIEW_REQUEST;
      reviewRequestCanvasFacade->FadeInCanvas();
      reviewRequestCanvasFacade->ExpandObjects();
      break;
    case B::CREDIT:
      CurrentScene() = Scene::CREDIT;
      creditCanvasFacade->FadeInCanvas();
      creditCanvasFacade->ExpandObjects();
      break;
    // Not reached: the first switch has already returned for every value without a case here.
    default:
      break;
  }
  co_await eng::Wait(FadeDuration());
}

// The canvas passed in is used without a null check, and only before the first wait. The scene
// becomes TITLE between the two fades.
eng::Task GameDirectorFacade::BackToTitle(CanvasFacade* from) {
  PlaySE(GameEnum::GameSE::CURSOR);
  LockHold hold(&AnimationStateManager::IsAnimating_StartPractice);
  from->FadeOutCanvas();
  co_await eng::Wait(FadeDuration());
  CurrentScene() = Scene::TITLE;
  titleCanvasFacade->FadeInCanvas();
  co_await eng::Wait(FadeDuration());
}

void GameDirectorFacade::OnClick(GameEnum::SelectPracticeCanvasButton button) {
  eng::log::Trace(kClass, "OnClick");
  if (InputLocked()) return;
  Begin(SelectPracticeSequence(button), "OnClick(SelectPracticeCanvasButton)");
}

eng::Task GameDirectorFacade::SelectPracticeSequence(GameEnum::SelectPracticeCanvasButton button) {
  using B = GameEnum::SelectPracticeCanvasButton;
  switch (button) {
    case B::BACK_TO_TITLE:
      co_await BackToTitle(selectPracticeCanvasFacade);
      co_return;
    case B::NORMAL_PRACTICE:
      // Drops the review's fixed pool and relearning queue, so normal practice does not draw from
      // them and PracticeMode answers Practice.
      EndReviewRun();
      co_await StartPractice();
      co_return;
    case B::REVIEW:
      // No EndReviewRun first: StartReview puts its own pool in place and then goes through the
      // same StartPractice.
      co_await StartReview();
      co_return;
    case B::TIMEATTACK_5Q:
      eng::log::Write("5問タイムアタック");
      co_await EnterTimeAttackRule(GameEnum::TimeAttackRule::_5Q);
      co_return;
    case B::TIMEATTACK_10Q:
      co_await EnterTimeAttackRule(GameEnum::TimeAttackRule::_10Q);
      co_return;
    default:
      co_return;
  }
}

void GameDirectorFacade::OnClick(GameEnum::CreditCanvasButton button) {
  eng::log::Trace(kClass, "OnClick");
  if (InputLocked()) return;
  Begin(CreditSequence(button), "OnClick(CreditCanvasButton)");
}

eng::Task GameDirectorFacade::CreditSequence(GameEnum::CreditCanvasButton button) {
  if (button == GameEnum::CreditCanvasButton::BACK_TO_TITLE) co_await BackToTitle(creditCanvasFacade);
  // NO_AD_CLICK: nothing.
}

void GameDirectorFacade::OnClick(GameEnum::ReviewRequestCanvasButton button) {
  eng::log::Trace(kClass, "OnClick");
  if (InputLocked()) return;
  Begin(ReviewRequestSequence(button), "OnClick(ReviewRequestCanvasButton)");
}

eng::Task GameDirectorFacade::ReviewRequestSequence(GameEnum::ReviewRequestCanvasButton button) {
  using B = GameEnum::ReviewRequestCanvasButton;
  switch (button) {
    case B::BACK_TO_TITLE:
      co_await BackToTitle(reviewRequestCanvasFacade);
      co_return;
    case B::REVIEW: {
      UserReviewedManager* reviewed = UserReviewedManager::Instance();
      // Set and saved before the review page is asked for, so the mark stays even if the app is
      // left there. It records the press, not that a review was written.
      reviewed->IsUserReviewed = true;
      reviewed->SaveData();
      eng::log::Write("レビュー画面へ遷移なりなんなり");
      if (appReviewFacade != nullptr) appReviewFacade->TransitReview();
      co_return;
    }
    case B::BUG_REPORT:
      eng::log::Write("バグ報告");
      OpenUrl(GameConfig::Instance()->BugReportUrl);
      co_return;
    default:
      co_return;
  }
}

// Works out the end of the ad-free period from the local time, the debug switch and the two
// configured spans; a missing debug manager counts as the switch being off. The mode is stored
// before the ad facade is told, so RewardNoAd runs with it already on.
void GameDirectorFacade::OnWatchedRewardAd() {
  eng::log::Trace(kClass, "OnWatchedRewardAd");
  const GameConfig* config = GameConfig::Instance();
  const DebugModeManager* debug = DebugModeManager::Instance();
  const eng::DateTime end =
      NoAdModeManager::NoAdPeriodEnd(ports().clock->NowLocal(), debug != nullptr && debug->IsDebugNoAdReward(),
                                     config->NoAdRewardDateSpan, config->NoAdRewardSecondSpan_Test);
  NoAdModeManager::Instance()->SetIsNoAdMode(true, end);
  if (adMobFacade != nullptr) adMobFacade->RewardNoAd();
}

// The reverse of OnWatchedRewardAd, in the same order: the mode goes off first, with the minimum
// date as its end, and then the ad facade is called back.
void GameDirectorFacade::FinishNoAdMode() {
  eng::log::Trace(kClass, "FinishNoAdMode");
  NoAdModeManager::Instance()->SetIsNoAdMode(false, eng::DateTime::MinValue());
  if (adMobFacade != nullptr) adMobFacade->FinishNoAdMode_CallBack();
}

}  // namespace rsd
