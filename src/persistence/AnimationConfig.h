#pragma once
// Animation durations, in seconds unless noted.
#include "engine/Singleton.h"

namespace rsd {

class AnimationConfig : public eng::SingletonService<AnimationConfig> {
 public:
  void Awake() override { CheckInstance(); }
  float FadeDuration = 1.0f;
  float LabelFlashDuration = 1.0f;
  float TimerStartWaitDuration = 0.3f;
  float CountDownDigitShowDuration = 1.0f;
  float StartTextShowDuration = 0.5f;
  float PenaltyTextMoveY = 30.0f;  // layout units
  float PenaltyTextActiveDuration = 1.0f;
};

}  // namespace rsd
