#pragma once
// The mobile ads SDK as the app sees it. Events may arrive on any thread.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct AdRequest {
  std::vector<std::string> testDevices;
};

enum class AdPosition { Top, Bottom };

struct AdEvents {
  std::function<void()> onLoaded;
  std::function<void(const std::string& message)> onFailedToLoad;
  std::function<void(const std::string& message)> onFailedToShow;
  std::function<void()> onOpening;
  std::function<void()> onClosed;
  std::function<void(const std::string& type, double amount)> onUserEarnedReward;
};

class BannerAd {
 public:
  virtual ~BannerAd() = default;
  virtual void Load(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
};

class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;
  virtual void Load(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  virtual void Destroy() = 0;
};

class MobileAds {
 public:
  virtual ~MobileAds() = default;
  virtual void Initialize(std::function<void()> onInitialized) = 0;
  virtual std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId, AdPosition position, AdEvents events) = 0;
  virtual std::unique_ptr<FullScreenAd> CreateInterstitial(const std::string& unitId, AdEvents events) = 0;
  virtual std::unique_ptr<FullScreenAd> CreateRewarded(const std::string& unitId, AdEvents events) = 0;
};

}  // namespace eng
