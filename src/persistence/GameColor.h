#pragma once
// Button and text colours; the values live in ConfigValues.h.
#include "engine/Math.h"
#include "engine/Singleton.h"
#include "persistence/ConfigValues.h"

namespace rsd {

class GameColor : public eng::SingletonService<GameColor> {
 public:
  void Awake() override { CheckInstance(); }
  eng::Color GradationTopColorOnDown = config::kGradationTopColorOnDown;
  eng::Color GradationBottomColorOnDown = config::kGradationBottomColorOnDown;
  eng::Color UnderGradationColorOnDown = config::kUnderGradationColorOnDown;
  eng::Color GradationTopColorOnUp = config::kGradationTopColorOnUp;
  eng::Color GradationBottomColorOnUp = config::kGradationBottomColorOnUp;
  eng::Color UnderGradationColorOnUp = config::kUnderGradationColorOnUp;
  eng::Color AnswerButtonColorOnDown = config::kAnswerButtonColorOnDown;
  eng::Color AnswerButtonColorOnUp = config::kAnswerButtonColorOnUp;
  eng::Color GoodTextColor = config::kGoodTextColor;
};

}  // namespace rsd
