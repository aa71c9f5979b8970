/*
 * Passes the screen flow's ad requests to the adapters and the adapters' events back to the
 * director. A reward makes a round trip: OnGetAdReward tells the director, which answers through
 * RewardNoAd. The end of the period does the same through FinishNoAdMode and
 * FinishNoAdMode_CallBack. The banner and interstitial adapters keep their own copy of the ad-free
 * state, so these steps must keep it in line with NoAdModeManager.
 */
#include "ads/AdMobFacade.h"

#include "ads/AdMobConfig.h"
#include "ads/NoAdModeManager.h"
#include "persistence/DebugModeManager.h"

namespace rsd {
namespace {
constexpr const char* kClass = "AdMobFacade";
}

// Reads the manager at the time of the call, not the adapters' copies. A missing manager counts as
// no ad-free period.
bool AdMobFacade::NoAdModeRunning() const {
  auto* noAd = NoAdModeManager::Instance();
  return noAd != nullptr && noAd->IsNoAdMode;
}

void AdMobFacade::OnAwakeApp_Back() {
  eng::log::Trace(kClass, "OnAwakeApp_Back");
  auto* debug = DebugModeManager::Instance();
  const bool testAds = debug != nullptr && debug->TestAdModeFlag;
  // The ad-free state may not have been loaded yet: creation steps run in no fixed order.
  auto* noAd = NoAdModeManager::Instance();
  if (noAd != nullptr) noAd->EnsureLoaded();
  const bool noAdMode = noAd != nullptr && noAd->IsNoAdMode;
  // The adapters read these switches when they make a request, so this must run before their Start
  // for the first ads to use the right units and respect the ad-free state.
  if (adMobBanner != nullptr) adMobBanner->SetIsTestAdMode(testAds);
  if (adMobInterstitial != nullptr) adMobInterstitial->SetIsTestAdMode(testAds);
  if (adMobReward != nullptr) adMobReward->SetIsTestAdMode(testAds);
  if (adMobBanner != nullptr) adMobBanner->SetIsNoAdMode(noAdMode);
  if (adMobInterstitial != nullptr) adMobInterstitial->SetIsNoAdMode(noAdMode);
  auto* config = AdMobConfig::Instance();
  if (adMobBanner != nullptr && config != nullptr) adMobBanner->SetAdPosition(config->bannerAdPosition);
}

void AdMobFacade::ShowInterstitialAd(GameEnum::InterstitialTiming interstitialTiming) {
  eng::log::Trace(kClass, "ShowInterstitialAd");
  if (!NoAdModeRunning()) {
    if (adMobInterstitial != nullptr) adMobInterstitial->ShowAd();
    return;
  }
  if (interstitialTiming == GameEnum::InterstitialTiming::TIME_ATTACK_RETRY && gameDirectorFacade != nullptr) {
    gameDirectorFacade->RetryTimeAttack();
  }
}

void AdMobFacade::RequestInterstitialAd() {
  if (!NoAdModeRunning() && adMobInterstitial != nullptr) adMobInterstitial->RequestInterstitialAd();
}

void AdMobFacade::ShowNoAdReward() {
  eng::log::Trace(kClass, "ShowNoAdReward");
  if (adMobReward != nullptr) adMobReward->ShowRewardAd();
}

void AdMobFacade::RewardNoAd() {
  eng::log::Trace(kClass, "RewardNoAd");
  if (adMobBanner != nullptr) {
    // Setting the mode alone would only stop further requests; a banner already on screen has to
    // be removed explicitly.
    adMobBanner->DestroyBannerView();
    adMobBanner->SetIsNoAdMode(true);
  }
  if (adMobInterstitial != nullptr) adMobInterstitial->SetIsNoAdMode(true);
}

void AdMobFacade::FinishNoAdMode() {
  eng::log::Trace(kClass, "FinishNoAdMode");
  if (gameDirectorFacade != nullptr) gameDirectorFacade->FinishNoAdMode();
}

void AdMobFacade::FinishNoAdMode_CallBack() {
  eng::log::Trace(kClass, "FinishNoAdMode_CallBack");
  // The modes are switched off before the requests below, because RequestBanner creates a view but
  // loads nothing while isNoAdMode is set.
  if (adMobBanner != nullptr) adMobBanner->SetIsNoAdMode(false);
  if (adMobInterstitial != nullptr) adMobInterstitial->SetIsNoAdMode(false);
  if (adMobBanner != nullptr) adMobBanner->ShowBannerAd();
  // An interstitial loaded before the period began is kept, since this call requests only when
  // none is ready.
  if (adMobInterstitial != nullptr) adMobInterstitial->RequestInterstitialAd();
  if (adMobReward != nullptr) adMobReward->RequestRewardBasedVideo();
}

void AdMobFacade::OnInterstitialAdFailedToShow() { eng::log::Trace(kClass, "OnInterstitialAdFailedToShow"); }
void AdMobFacade::OnObserveCloseInterstitialAdFlag() { eng::log::Trace(kClass, "OnObserveCloseInterstitialAdFlag"); }

void AdMobFacade::OnGetAdReward() {
  eng::log::Trace(kClass, "OnGetAdReward");
  if (gameDirectorFacade != nullptr) gameDirectorFacade->OnWatchedRewardAd();
}

void AdMobFacade::OnCloseRewardAdFlag() { eng::log::Trace(kClass, "OnCloseRewardAdFlag"); }
void AdMobFacade::OnErrorShowRewardAd() { eng::log::Trace(kClass, "OnErrorShowRewardAd"); }
void AdMobFacade::OnSetAttAuthorizationStatus() { eng::log::Trace(kClass, "OnSetAttAuthorizationStatus"); }

}  // namespace rsd
