#pragma once
// What the ad adapters tell the facade, and what the facade asks of the screen-flow director.

namespace rsd {

class IAdMobInterstitialFacade {
 public:
  virtual ~IAdMobInterstitialFacade() = default;
  virtual void OnInterstitialAdFailedToShow() = 0;
  virtual void OnObserveCloseInterstitialAdFlag() = 0;
};

class IAdMobRewardFacade {
 public:
  virtual ~IAdMobRewardFacade() = default;
  virtual void OnGetAdReward() = 0;
  virtual void OnCloseRewardAdFlag() = 0;
  virtual void OnErrorShowRewardAd() = 0;
};

class IAdMobFacade {
 public:
  virtual ~IAdMobFacade() = default;
  virtual void OnSetAttAuthorizationStatus() = 0;
};

// Implemented by the director (GameDirectorFacade).
class IAdMobDirector {
 public:
  virtual ~IAdMobDirector() = default;
  // Restarts the time attack at once (an ad-free period skips the retry interstitial).
  virtual void RetryTimeAttack() = 0;
  // The ad-free period has run out: end it, then call AdMobFacade::FinishNoAdMode_CallBack.
  virtual void FinishNoAdMode() = 0;
  // A rewarded video paid out: start the ad-free period, then call AdMobFacade::RewardNoAd.
  virtual void OnWatchedRewardAd() = 0;
};

}  // namespace rsd
