#pragma once
// The iOS tracking-authorization answer; status 0 (not yet answered) holds banner and interstitial
// requests back. Nothing reports a status on other platforms, so it stays -1.
#include <atomic>
#include <cstdint>

#include "engine/Engine.h"

namespace rsd {

class AttAuthorizationManager : public eng::SingletonService<AttAuthorizationManager> {
 public:
  void Awake() override { CheckInstance(); }

  void OnAppStart_Back();
  // The system's answer may arrive on another thread.
  void SetAuthorizationStatus(std::int32_t status);
  void SetAuthorizationStatusFlag(bool set);
  bool IsAuthorizationNotDetermined();

  bool isIOS = false;
  std::atomic<std::int32_t> authorizationStatus{-1};
  std::atomic<bool> authorizationStatusSetFlag{false};
};

}  // namespace rsd
