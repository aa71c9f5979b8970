#pragma once
// The advertising part of the game on the headless ports and the local test network: the services,
// the facade with its three adapters and observers, and a director that does what the game's
// director does with the facade's calls.
#include <memory>

#include "ads/AdFlags.h"
#include "ads/AdMobAdapters.h"
#include "ads/AdMobConfig.h"
#include "ads/AdMobFacade.h"
#include "ads/AttAuthorizationManager.h"
#include "ads/NoAdModeManager.h"
#include "ads/ShowAdTimeManager.h"
#include "persistence/DebugModeManager.h"
#include "persistence/GameConfig.h"
#include "platform/headless/Harness.h"
#include "platform/testads/TestAdNetwork.h"
#include "records/GameRecordManagers.h"

namespace rsd::testing {

class TestDirector : public eng::Behaviour, public IAdMobDirector {
 public:
  void Awake() override {
    if (facade != nullptr) facade->OnAwakeApp_Back();
  }
  void RetryTimeAttack() override { ++retries; }
  void FinishNoAdMode() override {
    ++finishes;
    NoAdModeManager::Instance()->EndPeriod();
    facade->FinishNoAdMode_CallBack();
  }
  void OnWatchedRewardAd() override {
    ++rewards;
    NoAdModeManager::Instance()->StartRewardedPeriod();
    facade->RewardNoAd();
  }
  AdMobFacade* facade = nullptr;
  int retries = 0;
  int finishes = 0;
  int rewards = 0;
};

struct AdScene {
  explicit AdScene(eng::testads::NetworkConfig netConfig, std::shared_ptr<eng::KeyValueStore> store = nullptr)
      : net(netConfig), h(std::move(store)) {
    h.ports().ads = &net;
    // The director comes first, so its creation step runs before the ad-free state's own.
    eng::GameObject& dir = h.scene().CreateObject("Director");
    director = &dir.AddComponent<TestDirector>();

    eng::GameObject& services = h.scene().CreateObject("Services");
    config = &services.AddComponent<GameConfig>();
    debug = &services.AddComponent<DebugModeManager>();
    debug->LogEnabled = true;  // the tests read the log
    records = &services.AddComponent<CurrentGameRecordManager>();
    adConfig = &services.AddComponent<AdMobConfig>();
    att = &services.AddComponent<AttAuthorizationManager>();
    interstitialFlags = &services.AddComponent<InterstitialAdFlagManager>();
    rewardFlags = &services.AddComponent<RewardFlagManager>();
    noAd = &services.AddComponent<NoAdModeManager>();
    showAdTime = &services.AddComponent<ShowAdTimeManager>();
    eng::GameObject& label1 = services.CreateChild("NoAdModeText");
    noAd->noAdModeTextComponent = &label1.AddComponent<eng::Text>();
    eng::GameObject& label2 = services.CreateChild("NoAdTillDateTimeText");
    noAd->noAdTillDateTimeTextComponent = &label2.AddComponent<eng::Text>();

    eng::GameObject& ads = h.scene().CreateObject("AdMob");
    facade = &ads.AddComponent<AdMobFacade>();
    banner = &ads.AddComponent<AdMobBanner>();
    interstitial = &ads.AddComponent<AdMobInterstitial>();
    interstitial->facadeObject = &ads;
    reward = &ads.AddComponent<AdMobReward>();
    reward->facadeObject = &ads;
    interstitialObserver = &ads.AddComponent<InterstitialAdFlagObserver>();
    interstitialObserver->facadeObject = &ads;
    rewardObserver = &ads.AddComponent<RewardFlagObserver>();
    rewardObserver->facadeObject = &ads;
    expiry = &ads.AddComponent<NoAdModeManagerObserver_AdMob>();
    expiry->adMobFacade = facade;
    facade->adMobBanner = banner;
    facade->adMobInterstitial = interstitial;
    facade->adMobReward = reward;
    facade->gameDirectorFacade = director;
    director->facade = facade;
  }

  // Start-up, then one frame.
  void Start() {
    h.Start();
    h.Step();
  }
  // Lets the network answer, then runs one frame so the main thread sees it.
  void Deliver() {
    net.DeliverPending();
    h.Step();
  }
  long LoadsOf(eng::testads::AdKind kind) const {
    long n = 0;
    for (const auto& l : net.loads()) n += l.kind == kind ? 1 : 0;
    return n;
  }

  eng::testads::TestAdNetwork net;
  eng::headless::Harness h;
  TestDirector* director = nullptr;
  GameConfig* config = nullptr;
  DebugModeManager* debug = nullptr;
  CurrentGameRecordManager* records = nullptr;
  AdMobConfig* adConfig = nullptr;
  AttAuthorizationManager* att = nullptr;
  InterstitialAdFlagManager* interstitialFlags = nullptr;
  RewardFlagManager* rewardFlags = nullptr;
  NoAdModeManager* noAd = nullptr;
  ShowAdTimeManager* showAdTime = nullptr;
  AdMobFacade* facade = nullptr;
  AdMobBanner* banner = nullptr;
  AdMobInterstitial* interstitial = nullptr;
  AdMobReward* reward = nullptr;
  InterstitialAdFlagObserver* interstitialObserver = nullptr;
  RewardFlagObserver* rewardObserver = nullptr;
  NoAdModeManagerObserver_AdMob* expiry = nullptr;
};

inline eng::testads::NetworkConfig ManualNetwork(double fill = 1.0) {
  eng::testads::NetworkConfig c;
  c.delivery = eng::testads::Delivery::Manual;
  c.fillRate = fill;
  return c;
}

}  // namespace rsd::testing
