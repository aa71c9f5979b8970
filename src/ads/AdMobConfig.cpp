/*
 * Picks the ad unit for a kind of ad from the target platform and the test switch, and fills in
 * the request options the adapters share.
 */
#include "ads/AdMobConfig.h"

namespace rsd {

const std::string& AdMobConfig::UnitFor(AdKind kind, bool testAdMode) const {
  const bool ios = targetOS == GameEnum::OSType::IOS;
  switch (kind) {
    case AdKind::Banner:
      if (ios) return testAdMode ? adUnitID_iOS_Banner_Test : adUnitID_iOS_AdaptiveBanner;
      return testAdMode ? adUnitID_Android_Banner_Test : adUnitID_Android_AdaptiveBanner;
    case AdKind::Interstitial:
      if (ios) return testAdMode ? adUnitID_iOS_Interstitial_Test : adUnitID_iOS_Interstitial;
      return testAdMode ? adUnitID_Android_Interstitial_Test : adUnitID_Android_Interstitial;
    // Reward leaves the switch and is answered below, so the function still returns a unit if no
    // case has returned.
    case AdKind::Reward:
      break;
  }
  if (ios) return testAdMode ? adUnitID_iOS_Reward_Test : adUnitID_iOS_Reward;
  return testAdMode ? adUnitID_Android_Reward_Test : adUnitID_Android_Reward;
}

eng::AdRequest AdMobConfig::BuildRequest() const {
  eng::AdRequest request;
  request.tagForChildDirectedTreatment = isForChildApp;
  request.testDevices = testDeviceIDs;
  return request;
}

}  // namespace rsd
