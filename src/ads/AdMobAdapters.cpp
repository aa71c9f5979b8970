/*
 * Runs banner, interstitial and rewarded ads against the SDK port. Each adapter requests an ad,
 * learns through its handlers whether the ad loaded, and asks again from Update while none is
 * loaded and the last request is more than a minute old. Closing a full-screen ad raises a flag
 * for the facade's observer and requestAfterClose_, which the next Update turns into a request.
 * Banner and interstitial objects are owned here and rebuilt for a new request, while the rewarded
 * video is shared, borrowed from the SDK and only has its handlers set and cleared.
 */
#include "ads/AdMobAdapters.h"

#include <sstream>

#include "ads/AdMobConfig.h"
#include "ads/AttAuthorizationManager.h"

namespace rsd {
namespace {

// Default stream formatting drops trailing zeros: 10.0 gives "10" and 0.5 gives "0.5", where
// std::to_string would give "10.000000".
std::string DecimalText(double value) {
  std::ostringstream os;
  os << value;
  return os.str();
}

}  // namespace

// ---- shared ----

void AdMobAdapterBase::SetIsTestAdMode(bool testAdMode) {
  eng::log::Trace(className_, "SetIsTestAdMode");
  isTestAdMode = testAdMode;
}

// Only a status of 0 holds requests back. A missing manager and the initial -1 both count as
// determined, so requests go ahead.
bool AdMobAdapterBase::AuthorizationNotDetermined() const {
  auto* att = AttAuthorizationManager::Instance();
  return att != nullptr && att->IsAuthorizationNotDetermined();
}

void AdMobAdapterBase::InitializeSdk() {
  if (Sdk() != nullptr) Sdk()->Initialize({});
}

void AdMobAdapterBase::CacheServices() {
  // Each pointer is looked up only while it is null, so a service that was missing at Start can
  // still be found by a later request.
  if (config_ == nullptr) config_ = AdMobConfig::Instance();
  if (interstitialFlags_.load() == nullptr) interstitialFlags_ = InterstitialAdFlagManager::Instance();
  if (rewardFlags_.load() == nullptr) rewardFlags_ = RewardFlagManager::Instance();
}

// ---- banner ----

// The view goes first, while the members its handlers write still exist.
AdMobBanner::~AdMobBanner() { bannerView.reset(); }

void AdMobBanner::OnDestroy() { DestroyBannerView(); }

void AdMobBanner::SetIsNoAdMode(bool noAdMode) {
  eng::log::Trace(className_, "SetIsNoAdMode");
  isNoAdMode = noAdMode;
}

void AdMobBanner::SetAdPosition(eng::AdPosition position) {
  eng::log::Trace(className_, "SetAdPosition");
  bannerAdPosition = position;
}

void AdMobBanner::Start() {
  CacheServices();
  InitializeSdk();
  MyDebugger::Log("isNoAdMode", isNoAdMode);
  if (!isNoAdMode) RequestBanner();
}

void AdMobBanner::ShowBannerAd() {
  eng::log::Trace(className_, "ShowBannerAd");
  RequestBanner();
}

void AdMobBanner::DestroyBannerView() {
  if (bannerView) {
    bannerView->Destroy();
    bannerView.reset();
  }
  // Cleared even when there was no view, so once ads are allowed Update sees a missing banner and
  // requests one.
  isBannerLoaded = false;
}

void AdMobBanner::RequestBanner() {
  CacheServices();
  eng::log::Write("!!!Show Banner!!!");
  eng::log::Write("RequestBanner");
  // Stamped before the early returns, so a request held back below also waits a full minute.
  // Without this, Update would try again in every frame.
  lastRequestTime = NowLocal();
  // These checks come before the old view is destroyed, so a request that is held back leaves the
  // current banner on screen.
  if (AuthorizationNotDetermined()) return;
  if (Sdk() == nullptr || config_ == nullptr) return;
  // The earlier view may never have loaded; it goes before the new one comes.
  DestroyBannerView();
  bannerView = Sdk()->CreateBanner(config_->UnitFor(AdMobConfig::AdKind::Banner, isTestAdMode),
                                   eng::AdSize::AnchoredAdaptive(eng::AdOrientation::Portrait), bannerAdPosition,
                                   Events());
  const eng::AdRequest request = config_->BuildRequest();
  // ShowBannerAd gets here without the check in Start, so the ad-free state is tested again. The
  // view then exists but loads nothing.
  if (!isNoAdMode) bannerView->LoadAd(request);
}

eng::AdEvents AdMobBanner::Events() {
  eng::AdEvents e;
  e.onLoaded = [this] {
    eng::log::Write("HandleAdLoaded event received");
    isBannerLoaded = true;
  };
  e.onFailedToLoad = [this](const std::string& message) {
    eng::log::Write("HandleFailedToReceiveAd event received with message: " + message);
    isBannerLoaded = false;
  };
  e.onOpening = [] { eng::log::Write("HandleAdOpened event received"); };
  e.onClosed = [] { eng::log::Write("HandleAdClosed event received"); };
  e.onLeavingApplication = [] { eng::log::Write("HandleAdLeavingApplication event received"); };
  return e;
}

void AdMobBanner::Update(float /*dt*/) {
  // isBannerLoaded is also false while a load is still running, so one that takes over a minute is
  // dropped and replaced. After a request at 12:00:00 the retry is not due at 12:01:00 exactly,
  // only later.
  if (!isNoAdMode && !isBannerLoaded && RetryDue()) {
    eng::log::Write("バナーが表示されてないのでリクエスト");
    RequestBanner();
  }
}

// ---- interstitial ----

// As for the banner: the ad goes before the members its handlers write.
AdMobInterstitial::~AdMobInterstitial() { interstitial.reset(); }

void AdMobInterstitial::OnDestroy() {
  if (interstitial) interstitial->Destroy();
  // With the pointer null, a later ShowAd returns early and the destructor has nothing left to
  // free.
  interstitial.reset();
}

void AdMobInterstitial::Awake() {
  eng::log::Trace(className_, "Awake");
  if (facadeObject != nullptr) adMobFacade = facadeObject->GetComponent<IAdMobInterstitialFacade>();
}

void AdMobInterstitial::Start() {
  eng::log::Trace(className_, "Start");
  CacheServices();
  if (!isNoAdMode) RequestInterstitial();
}

void AdMobInterstitial::SetIsNoAdMode(bool noAdMode) {
  eng::log::Trace(className_, "SetIsNoAdMode");
  isNoAdMode = noAdMode;
}

void AdMobInterstitial::RequestInterstitial() {
  CacheServices();
  eng::log::Trace(className_, "RequestInterstitial");
  // As for the banner, the time is stamped before the checks, which spaces out requests that are
  // held back as well.
  lastRequestTime = NowLocal();
  if (AuthorizationNotDetermined()) return;
  if (Sdk() == nullptr || config_ == nullptr) return;
  if (interstitial) {
    interstitial->Destroy();
    interstitial.reset();
  }
  // Cleared before LoadAd. Clearing it afterwards could wipe out an onLoaded that arrives quickly
  // on another thread.
  isAdLoaded = false;
  interstitial = Sdk()->CreateInterstitial(config_->UnitFor(AdMobConfig::AdKind::Interstitial, isTestAdMode), Events());
  const eng::AdRequest request = config_->BuildRequest();
  eng::log::Write("Request Interstitial!!!");
  interstitial->LoadAd(request);
}

void AdMobInterstitial::RequestInterstitialAd() {
  // Asks the ad object itself, not isAdLoaded. An ad that is still loading does not count and is
  // replaced by a fresh request.
  if (interstitial && interstitial->IsLoaded()) return;
  RequestInterstitial();
}

void AdMobInterstitial::ShowAd() {
  eng::log::Trace(className_, "ShowAd");
  if (!interstitial) return;
  const bool loaded = interstitial->IsLoaded();
  eng::log::Write(std::string("Ad Is Loaded ? : ") + (loaded ? "True" : "False"));
  // The facade hears of a failure when an ad object exists but is not loaded or the ad-free period
  // is on. With no ad object at all, the return above reports nothing.
  if (!loaded || isNoAdMode) {
    if (adMobFacade != nullptr) adMobFacade->OnInterstitialAdFailedToShow();
    return;
  }
  interstitial->Show();
}

eng::AdEvents AdMobInterstitial::Events() {
  eng::AdEvents e;
  e.onLoaded = [this] {
    eng::log::Write("HandleAdLoaded event received");
    isAdLoaded = true;
  };
  e.onFailedToLoad = [this](const std::string& message) {
    eng::log::Write("HandleFailedToReceiveAd event received with message: " + message);
    isAdLoaded = false;
  };
  e.onOpening = [] { eng::log::Write("HandleAdOpened event received"); };
  e.onClosed = [this] {
    eng::log::Write("HandleAdClosed event received");
    // The facade is not called from here, since this may be a network thread.
    // InterstitialAdFlagObserver passes the close on in a frame.
    if (auto* flags = interstitialFlags_.load()) flags->SetCloseInterstitialAdFlag(true);
    isAdLoaded = false;
    requestAfterClose_ = true;
  };
  e.onLeavingApplication = [] { eng::log::Write("HandleAdLeavingApplication event received"); };
  return e;
}

void AdMobInterstitial::Update(float /*dt*/) {
  // exchange reads and clears in one step, so a close that lands in between is kept for the next
  // frame. The request stamps lastRequestTime, which keeps the retry below from firing in the same
  // frame.
  if (requestAfterClose_.exchange(false)) RequestInterstitial();
  if (!isNoAdMode && !isAdLoaded && RetryDue()) {
    eng::log::Write("インタースティシャルが表示されてないのでリクエスト");
    RequestInterstitial();
  }
}

// ---- rewarded video ----

AdMobReward::~AdMobReward() { Unsubscribe(); }

void AdMobReward::OnDestroy() { Unsubscribe(); }

// The video belongs to the SDK and can outlive this adapter, so empty handlers replace the ones
// that captured this. The null pointer makes a second call, from the destructor after OnDestroy,
// do nothing.
void AdMobReward::Unsubscribe() {
  if (rewardBasedVideo != nullptr) rewardBasedVideo->SetEvents({});
  rewardBasedVideo = nullptr;
}

void AdMobReward::Awake() {
  if (facadeObject != nullptr) adMobRewardFacade = facadeObject->GetComponent<IAdMobRewardFacade>();
}

void AdMobReward::Start() {
  CacheServices();
  InitializeSdk();
  if (Sdk() != nullptr) {
    rewardBasedVideo = &Sdk()->SharedRewardedVideo();
    // Handlers are set after CacheServices, so they find the flag service, and before the first
    // LoadAd, so its result is not missed.
    rewardBasedVideo->SetEvents(Events());
  }
  RequestRewardBasedVideo();
}

void AdMobReward::RequestRewardBasedVideo() {
  CacheServices();
  eng::log::Trace(className_, "RequestRewardBasedVideo");
  lastRequestTime = NowLocal();
  if (rewardBasedVideo == nullptr || config_ == nullptr) return;
  // A loaded video is kept, but the request time has already moved on. There is no authorization
  // check here, unlike the other two adapters.
  if (rewardBasedVideo->IsLoaded()) {
    eng::log::Write("リワード広告読み込み済みです");
    return;
  }
  const std::string& unit = config_->UnitFor(AdMobConfig::AdKind::Reward, isTestAdMode);
  const eng::AdRequest request = config_->BuildRequest();
  MyDebugger::Log("adUnitId_Reward", unit);
  rewardBasedVideo->LoadAd(request, unit);
}

void AdMobReward::ShowRewardAd() {
  CacheServices();
  eng::log::Trace(className_, "ShowRewardAd");
  if (rewardBasedVideo != nullptr && rewardBasedVideo->IsLoaded()) {
    eng::log::Write("リワード読み込み成功");
    rewardBasedVideo->Show();
    return;
  }
  eng::log::Write("リワード読み込み失敗");
  // The error takes the same flag route as the handlers' events, so the facade hears of it from
  // RewardFlagObserver and not inside this call.
  if (auto* flags = rewardFlags_.load()) flags->SetShowAdErrorFlag(true);
}

eng::AdEvents AdMobReward::Events() {
  eng::AdEvents e;
  e.onLoaded = [this] {
    eng::log::Write("HandleRewardBasedVideoLoaded event received");
    eng::log::Write("リワード広告の読み込みに成功したよ！");
    isAdLoaded = true;
  };
  e.onFailedToLoad = [this](const std::string& message) {
    eng::log::Write("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
    eng::log::Write("リワード広告の読み込みに失敗したよ！");
    isAdLoaded = false;
  };
  e.onOpening = [] { eng::log::Write("HandleRewardBasedVideoOpened event received"); };
  e.onStarted = [] { eng::log::Write("HandleRewardBasedVideoStarted event received"); };
  e.onRewarded = [this](const eng::AdReward& reward) {
    eng::log::Write("HandleRewardBasedVideoRewarded event received for " + DecimalText(reward.amount) + " " +
                    reward.type);
    eng::log::Write("リワード広告見たよ！");
    MyDebugger::Log("type", reward.type);
    MyDebugger::Log("amount", reward.amount);
    if (auto* flags = rewardFlags_.load()) flags->SetGetRewardFlag(true);
    isAdLoaded = false;
  };
  e.onClosed = [this] {
    eng::log::Write("HandleRewardBasedVideoClosed event received");
    eng::log::Write("リワード広告閉じたよ！");
    // A video closed before it paid out has not been through onRewarded, so isAdLoaded may still
    // be true and the minute retry would not fire. This flag makes the next Update request
    // regardless.
    requestAfterClose_ = true;
    if (auto* flags = rewardFlags_.load()) flags->SetCloseRewardAdFlag(true);
  };
  e.onLeavingApplication = [] { eng::log::Write("HandleRewardBasedVideoLeftApplication event received"); };
  return e;
}

void AdMobReward::Update(float /*dt*/) {
  if (requestAfterClose_.exchange(false)) RequestRewardBasedVideo();
  if (!isAdLoaded && RetryDue()) {
    eng::log::Write("リワードが準備されてないのでリクエスト");
    RequestRewardBasedVideo();
  }
}

}  // namespace rsd
