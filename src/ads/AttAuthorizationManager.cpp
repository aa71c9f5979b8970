/*
 * Keeps the last reported tracking-authorization status and tells the ad adapters whether it is
 * still 0, the undecided state.
 */
#include "ads/AttAuthorizationManager.h"

#include <string>

namespace rsd {

void AttAuthorizationManager::OnAppStart_Back() {
  eng::log::Trace("AttAuthorizationManager", "OnAppStart_Back");
  isIOS = false;
}

void AttAuthorizationManager::SetAuthorizationStatus(std::int32_t status) {
  eng::log::Trace("AttAuthorizationManager", "SetAuthorizationStatus");
  eng::log::Write("ATT最新状況 --> " + std::to_string(status));
  // The status is stored before the flag, so a thread that sees the flag raised by this call also
  // sees this status or a later one.
  authorizationStatus = status;
  authorizationStatusSetFlag = true;
}

void AttAuthorizationManager::SetAuthorizationStatusFlag(bool set) {
  eng::log::Trace("AttAuthorizationManager", "SetAuthorizationStatusFlag");
  authorizationStatusSetFlag = set;
}

bool AttAuthorizationManager::IsAuthorizationNotDetermined() {
  eng::log::Trace("AttAuthorizationManager", "IsAuthorizationNotDetermined");
  return authorizationStatus.load() == 0;
}

}  // namespace rsd
