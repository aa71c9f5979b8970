#pragma once
// Press feedback: buttons take their pressed look while held and their released look afterwards.
// The parts to recolour are found by fixed child names, which are part of each button's layout.
#include "engine/Engine.h"

namespace rsd {

// Menu buttons: a two-colour gradient "ButtonGradation"/"GradationUp" over an underlay image
// "ButtonGradation"/"GradationDown".
class UtilButtonEvent : public eng::Behaviour {
 public:
  void OnPointerDown();
  void OnPointerUp();

 private:
  void Apply(eng::Color top, eng::Color bottom, float offset, eng::Color under);
};

// Answer buttons: the background image "BackgroundImage" under the given element.
class UtilAnswerButtonEvent : public eng::Behaviour {
 public:
  void OnPointerDown(eng::GameObject& gameObject);
  void OnPointerUp(eng::GameObject& gameObject);
};

}  // namespace rsd
