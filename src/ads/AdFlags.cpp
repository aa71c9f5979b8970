#include "ads/AdFlags.h"

#include "ads/AdMobInterfaces.h"

namespace rsd {

void InterstitialAdFlagManager::SetCloseInterstitialAdFlag(bool on) {
  eng::log::Trace("InterstitialAdFlagManager", "SetCloseInterstitialAdFlag");
  closeInterstitialAd.Set(on);
}

void RewardFlagManager::SetGetRewardFlag(bool on) {
  eng::log::Trace("RewardFlagManager", "SetGetRewardFlag");
  getReward.Set(on);
}

void RewardFlagManager::SetCloseRewardAdFlag(bool on) {
  eng::log::Trace("RewardFlagManager", "SetCloseRewardAdFlag");
  closeRewardAd.Set(on);
}

void RewardFlagManager::SetShowAdErrorFlag(bool on) {
  eng::log::Trace("RewardFlagManager", "SetShowAdErrorFlag");
  showAdError.Set(on);
}

void InterstitialAdFlagObserver::Awake() {
  if (facadeObject != nullptr) adMobInterstitialFacade = facadeObject->GetComponent<IAdMobInterstitialFacade>();
}

void InterstitialAdFlagObserver::Update(float /*dt*/) {
  auto* flags = InterstitialAdFlagManager::Instance();
  if (flags == nullptr || adMobInterstitialFacade == nullptr) return;
  for (int n = flags->closeInterstitialAd.Take(); n > 0; --n) adMobInterstitialFacade->OnObserveCloseInterstitialAdFlag();
}

void RewardFlagObserver::Awake() {
  if (facadeObject != nullptr) adMobRewardFacade = facadeObject->GetComponent<IAdMobRewardFacade>();
}

void RewardFlagObserver::Update(float /*dt*/) {
  auto* flags = RewardFlagManager::Instance();
  if (flags == nullptr || adMobRewardFacade == nullptr) return;
  for (int n = flags->getReward.Take(); n > 0; --n) adMobRewardFacade->OnGetAdReward();
  for (int n = flags->closeRewardAd.Take(); n > 0; --n) adMobRewardFacade->OnCloseRewardAdFlag();
  for (int n = flags->showAdError.Take(); n > 0; --n) adMobRewardFacade->OnErrorShowRewardAd();
}

}  // namespace rsd
