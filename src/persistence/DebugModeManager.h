#pragma once
// Debug switches. The values here are the shipped configuration: every switch off and the
// test-mode label hidden; a debug build of the scene sets the switches it needs on this object.
#include "engine/GameObject.h"
#include "engine/Singleton.h"

namespace rsd {

class DebugModeManager : public eng::SingletonService<DebugModeManager> {
 public:
  void Awake() override { CheckInstance(); }
  // Switches the log output by LogEnabled; shows the test-mode label only in debug mode.
  void Start() override;

  bool IsDebugNoAdReward() const { return isDebugNoAdReward; }
  bool IsDebugInterstitialAdMode() const { return isDebugInterstitialAdMode; }

  bool DebugModeFlag = false;
  bool LogEnabled = false;
  eng::GameObject* testModeTextObject = nullptr;
  bool KuipinCheck = false;
  bool KuitanCheck = false;
  bool PinDumoCheck = false;
  bool AllQuestionCheckMode = false;
  bool ResetNoAdFlag = false;
  bool TestAdModeFlag = false;
  bool isDebugNoAdReward = false;
  bool isDebugInterstitialAdMode = false;
};

}  // namespace rsd
