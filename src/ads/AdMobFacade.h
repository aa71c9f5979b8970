#pragma once
// The only way from the screen flows into advertising, and the only receiver of the adapters'
// notifications.
#include "ads/AdMobAdapters.h"
#include "ads/AdMobInterfaces.h"
#include "engine/Engine.h"
#include "quizdata/GameEnum.h"

namespace rsd {

class AdMobFacade : public eng::Behaviour,
                    public IAdMobInterstitialFacade,
                    public IAdMobRewardFacade,
                    public IAdMobFacade {
 public:
  // Director at creation: hands the test-ad switch, the ad-free state and the banner position on.
  void OnAwakeApp_Back();
  // At an interstitial decision; during an ad-free period only the retry moment does anything
  // (the director restarts the time attack at once).
  void ShowInterstitialAd(GameEnum::InterstitialTiming interstitialTiming);
  void RequestInterstitialAd();
  void ShowNoAdReward();
  void RewardNoAd();
  void FinishNoAdMode();
  void FinishNoAdMode_CallBack();

  void OnInterstitialAdFailedToShow() override;
  void OnObserveCloseInterstitialAdFlag() override;
  void OnGetAdReward() override;
  void OnCloseRewardAdFlag() override;
  void OnErrorShowRewardAd() override;
  void OnSetAttAuthorizationStatus() override;

  AdMobBanner* adMobBanner = nullptr;
  AdMobInterstitial* adMobInterstitial = nullptr;
  AdMobReward* adMobReward = nullptr;
  IAdMobDirector* gameDirectorFacade = nullptr;

 private:
  bool NoAdModeRunning() const;
};

}  // namespace rsd
