#pragma once
// One adapter per kind of ad, each talking only to the MobileAds port.
//
// Threading: the network may run the event handlers on its own threads. A handler only logs and
// sets atomic booleans and the flag services. A handler's "request the next one at once" is passed
// to the main thread the same way, as a flag the adapter's next Update acts on first, so the SDK
// objects and the request times are only touched on the main thread.
#include <atomic>
#include <memory>
#include <string>

#include "ads/AdFlags.h"
#include "ads/AdMobInterfaces.h"
#include "engine/Engine.h"

namespace rsd {

class AdMobConfig;
class AttAuthorizationManager;

// The shared part of the three adapters: the once-a-minute rule and the services they use.
class AdMobAdapterBase : public eng::Behaviour {
 public:
  static constexpr double kRetryMinutes = 1.0;

  void SetIsTestAdMode(bool testAdMode);

  eng::DateTime lastRequestTime;  // local time of the last request
  bool isTestAdMode = false;

 protected:
  explicit AdMobAdapterBase(const char* className) : className_(className) {}
  eng::MobileAds* Sdk() const { return ports().ads; }
  eng::DateTime NowLocal() const { return ports().clock->NowLocal(); }
  // True once a minute has passed since the last request (strictly).
  bool RetryDue() const { return lastRequestTime.AddMinutes(kRetryMinutes) < NowLocal(); }
  bool AuthorizationNotDetermined() const;
  void InitializeSdk();
  // Resolves the services the handlers use, on the main thread, before any handler can run.
  void CacheServices();

  const char* className_;
  AdMobConfig* config_ = nullptr;
  // Read by the handlers on the network's threads.
  std::atomic<InterstitialAdFlagManager*> interstitialFlags_{nullptr};
  std::atomic<RewardFlagManager*> rewardFlags_{nullptr};
};

class AdMobBanner : public AdMobAdapterBase {
 public:
  AdMobBanner() : AdMobAdapterBase("AdMobBanner") {}
  ~AdMobBanner() override;

  void Start() override;
  void Update(float dt) override;
  void OnDestroy() override;

  void SetIsNoAdMode(bool noAdMode);
  void SetAdPosition(eng::AdPosition position);
  void ShowBannerAd();
  void RequestBanner();
  // Removes the banner from the screen (the ad-free period starts).
  void DestroyBannerView();

  std::unique_ptr<eng::BannerView> bannerView;
  std::atomic<bool> isBannerLoaded{false};
  bool isNoAdMode = false;
  eng::AdPosition bannerAdPosition = eng::AdPosition::Bottom;

 private:
  eng::AdEvents Events();
};

class AdMobInterstitial : public AdMobAdapterBase {
 public:
  AdMobInterstitial() : AdMobAdapterBase("AdMobInterstitial") {}
  ~AdMobInterstitial() override;

  void Awake() override;
  void Start() override;
  void Update(float dt) override;
  void OnDestroy() override;

  void SetIsNoAdMode(bool noAdMode);
  void RequestInterstitial();
  // Requests only when no loaded interstitial is waiting.
  void RequestInterstitialAd();
  void ShowAd();

  std::unique_ptr<eng::InterstitialAd> interstitial;
  std::atomic<bool> isAdLoaded{false};
  bool isNoAdMode = false;
  eng::GameObject* facadeObject = nullptr;
  IAdMobInterstitialFacade* adMobFacade = nullptr;

 private:
  eng::AdEvents Events();
  std::atomic<bool> requestAfterClose_{false};
};

class AdMobReward : public AdMobAdapterBase {
 public:
  AdMobReward() : AdMobAdapterBase("AdMobReward") {}
  ~AdMobReward() override;

  void Awake() override;
  void Start() override;
  void Update(float dt) override;
  void OnDestroy() override;

  void RequestRewardBasedVideo();
  void RequestRewardAd() { RequestRewardBasedVideo(); }
  void ShowRewardAd();

  eng::RewardedVideoAd* rewardBasedVideo = nullptr;
  std::atomic<bool> isAdLoaded{false};
  const bool isNoAdMode = false;  // rewarded videos are offered during an ad-free period too
  eng::GameObject* facadeObject = nullptr;
  IAdMobRewardFacade* adMobRewardFacade = nullptr;

 private:
  eng::AdEvents Events();
  void Unsubscribe();
  std::atomic<bool> requestAfterClose_{false};
};

}  // namespace rsd
