#pragma once
// The flags that ad network callbacks raise and the per-frame observers carry to the facade.
//
// Callbacks may run on the network's threads, so a flag is an atomic count of raises rather than a
// plain boolean: a raise that lands between an observer's read and its clear is not lost, and two
// rewards before one frame are reported as two.
#include <atomic>

#include "engine/Engine.h"

namespace rsd {

class AdEventFlag {
 public:
  void Set(bool on) {
    if (on) {
      count_.fetch_add(1, std::memory_order_acq_rel);
    } else {
      count_.store(0, std::memory_order_release);
    }
  }
  bool IsSet() const { return count_.load(std::memory_order_acquire) > 0; }
  // How many raises happened since the last take; clears the flag.
  int Take() { return count_.exchange(0, std::memory_order_acq_rel); }

 private:
  std::atomic<int> count_{0};
};

class InterstitialAdFlagManager : public eng::SingletonService<InterstitialAdFlagManager> {
 public:
  void Awake() override { CheckInstance(); }
  bool closeInterstitialAdFlag() const { return closeInterstitialAd.IsSet(); }
  void SetCloseInterstitialAdFlag(bool on);

  AdEventFlag closeInterstitialAd;
};

class RewardFlagManager : public eng::SingletonService<RewardFlagManager> {
 public:
  void Awake() override { CheckInstance(); }
  bool getRewardFlag() const { return getReward.IsSet(); }
  bool closeRewardAdFlag() const { return closeRewardAd.IsSet(); }
  bool showAdErrorFlag() const { return showAdError.IsSet(); }
  void SetGetRewardFlag(bool on);
  void SetCloseRewardAdFlag(bool on);
  void SetShowAdErrorFlag(bool on);

  AdEventFlag getReward;
  AdEventFlag closeRewardAd;
  AdEventFlag showAdError;
};

class IAdMobInterstitialFacade;
class IAdMobRewardFacade;

// Each frame: a raised interstitial-closed flag reaches the facade, once per close.
class InterstitialAdFlagObserver : public eng::Behaviour {
 public:
  void Awake() override;
  void Update(float dt) override;

  eng::GameObject* facadeObject = nullptr;
  IAdMobInterstitialFacade* adMobInterstitialFacade = nullptr;
};

// Each frame, in this order: rewards, then closes, then show errors, each once per raise.
class RewardFlagObserver : public eng::Behaviour {
 public:
  void Awake() override;
  void Update(float dt) override;

  eng::GameObject* facadeObject = nullptr;
  IAdMobRewardFacade* adMobRewardFacade = nullptr;
};

}  // namespace rsd
