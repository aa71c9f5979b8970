#pragma once
#include "engine/Engine.h"

namespace rsd {

// Fades a whole screen in and out and switches it on and off around the fade.
class CanvasFader : public eng::Behaviour {
 public:
  eng::GameObject* targetCanvas = nullptr;
  eng::CanvasGroup* targetCanvasGroup = nullptr;

  void Awake() override;
  void FadeIn(float fadeInDuration, eng::Ease ease);
  void FadeOut(float fadeOutDuration, eng::Ease ease);

 private:
  eng::CanvasGroup* Group();
  // A new fade replaces one still running, so two tweens never fight over the opacity.
  eng::Tween running_;
};

// Grows an element vertically from zero height.
class ObjectExpander : public eng::Behaviour {
 public:
  eng::GameObject* targetObject = nullptr;
  void Expand();

 private:
  eng::Tween running_;
};

// Pulses a label endlessly between invisible and fully visible.
class TextFlasher : public eng::Behaviour {
 public:
  eng::Text* richTextComponent = nullptr;
  eng::Text* textComponent = nullptr;
  void Start() override;
};

}  // namespace rsd
