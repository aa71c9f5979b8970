#pragma once
// Ad unit identifiers, test devices and request options.
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "quizdata/GameEnum.h"

namespace rsd {

class AdMobConfig : public eng::SingletonService<AdMobConfig> {
 public:
  void Awake() override { CheckInstance(); }

  std::vector<std::string> testDeviceIDs{
      "RSD-TEST-DEVICE-01", "RSD-TEST-DEVICE-02", "RSD-TEST-DEVICE-03", "RSD-TEST-DEVICE-04", "RSD-TEST-DEVICE-05",
      "RSD-TEST-DEVICE-06", "RSD-TEST-DEVICE-07", "RSD-TEST-DEVICE-08", "RSD-TEST-DEVICE-09", "RSD-TEST-DEVICE-10"};
  eng::AdPosition bannerAdPosition = eng::AdPosition::Bottom;

  // The network's published sample units.
  std::string adUnitID_Android_Banner_Test = "ca-app-pub-3940256099942544/6300978111";
  std::string adUnitID_Android_Interstitial_Test = "ca-app-pub-3940256099942544/1033173712";
  std::string adUnitID_Android_Reward_Test = "ca-app-pub-3940256099942544/5224354917";
  std::string adUnitID_iOS_Banner_Test = "ca-app-pub-3940256099942544/2934735716";
  std::string adUnitID_iOS_Interstitial_Test = "ca-app-pub-3940256099942544/4411468910";
  std::string adUnitID_iOS_Reward_Test = "ca-app-pub-3940256099942544/1712485313";

  // Production units: set by the release configuration.
  std::string adUnitID_Android_AdaptiveBanner = "rsd-android-adaptive-banner";
  std::string adUnitID_Android_Interstitial = "rsd-android-interstitial";
  std::string adUnitID_Android_Reward = "rsd-android-reward";
  std::string adUnitID_iOS_AdaptiveBanner = "rsd-ios-adaptive-banner";
  std::string adUnitID_iOS_Interstitial = "rsd-ios-interstitial";
  std::string adUnitID_iOS_Reward = "rsd-ios-reward";

  bool isForChildApp = false;
  // Which platform's units the adapters use.
  GameEnum::OSType targetOS = GameEnum::OSType::ANDROID;

  enum class AdKind { Banner, Interstitial, Reward };
  // The unit an adapter loads: test or production, for the target platform.
  const std::string& UnitFor(AdKind kind, bool testAdMode) const;
  // The request every adapter sends: child-directed tag and the test devices.
  eng::AdRequest BuildRequest() const;
};

}  // namespace rsd
