#pragma once
// The mobile ads SDK as the app sees it: a banner view, interstitials and the one shared rewarded
// video, each with its events, and the request builder's content.
//
// Threading contract, as with a real SDK: every event handler may run on a thread of the SDK's own.
// Calls from the app come from the main thread. Once Destroy() (or the ad object's destructor, or
// SetEvents on the rewarded video) has returned, none of the replaced handlers is running or will
// run again, so an owner may free what its handlers capture right after that call.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct AdRequest {
  std::vector<std::string> testDevices;
  bool tagForChildDirectedTreatment = false;
};

enum class AdPosition { Top, Bottom };
enum class AdOrientation { Portrait, Landscape };

struct AdSize {
  static constexpr int kFullWidth = -1;
  int width = kFullWidth;  // device-independent units; kFullWidth spans the screen
  int height = 0;          // 0 for an adaptive size: the network picks the height
  bool anchoredAdaptive = true;
  AdOrientation orientation = AdOrientation::Portrait;

  static AdSize AnchoredAdaptive(AdOrientation o, int width = kFullWidth) { return {width, 0, true, o}; }
};

struct AdReward {
  std::string type;
  double amount = 0;
};

// Any handler may be empty.
struct AdEvents {
  std::function<void()> onLoaded;
  std::function<void(const std::string& message)> onFailedToLoad;
  std::function<void()> onOpening;
  std::function<void()> onStarted;  // rewarded video only
  std::function<void(const AdReward& reward)> onRewarded;  // rewarded video only
  std::function<void()> onClosed;
  std::function<void()> onLeavingApplication;
};

// A banner is shown by the network as soon as it has loaded, until hidden or destroyed.
class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
};

class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  virtual void Destroy() = 0;
};

// The SDK keeps one rewarded-video object for the whole process; the unit goes with each load.
class RewardedVideoAd {
 public:
  virtual ~RewardedVideoAd() = default;
  virtual void SetEvents(AdEvents events) = 0;
  virtual void LoadAd(const AdRequest& request, const std::string& unitId) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
};

class MobileAds {
 public:
  virtual ~MobileAds() = default;
  // The completion may run on another thread; callers that need it must hand it over themselves.
  virtual void Initialize(std::function<void()> onInitialized) = 0;
  virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position,
                                                   AdEvents events) = 0;
  virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId, AdEvents events) = 0;
  virtual RewardedVideoAd& SharedRewardedVideo() = 0;
};

}  // namespace eng
