#include "uikit/CanvasFader.h"

#include "persistence/AnimationConfig.h"

namespace rsd {

void CanvasFader::Awake() {
  if (targetCanvasGroup == nullptr && targetCanvas != nullptr) targetCanvasGroup = targetCanvas->GetComponent<eng::CanvasGroup>();
}

eng::CanvasGroup* CanvasFader::Group() {
  if (targetCanvasGroup == nullptr && targetCanvas != nullptr) targetCanvasGroup = targetCanvas->GetComponent<eng::CanvasGroup>();
  if (targetCanvasGroup == nullptr && targetCanvas != nullptr) targetCanvasGroup = &targetCanvas->AddComponent<eng::CanvasGroup>();
  return targetCanvasGroup;
}

void CanvasFader::FadeIn(float fadeInDuration, eng::Ease ease) {
  eng::log::Trace("CanvasFader", "FadeIn");
  if (targetCanvas == nullptr) return;
  running_.Kill();
  targetCanvas->SetActive(true);
  eng::CanvasGroup* group = Group();
  if (fadeInDuration == 0.0f) {
    group->alpha = 1.0f;
    return;
  }
  group->alpha = 0.0f;
  running_ = scene()
                 .tweens()
                 .FromTo(0.0f, 1.0f, fadeInDuration, [group](float a) { group->alpha = a; }, targetCanvas->lifetime())
                 .SetEase(ease);
}

void CanvasFader::FadeOut(float fadeOutDuration, eng::Ease ease) {
  eng::log::Trace("CanvasFader", "FadeOut");
  if (targetCanvas == nullptr) return;
  running_.Kill();
  targetCanvas->SetActive(true);
  eng::CanvasGroup* group = Group();
  eng::GameObject* root = targetCanvas;
  if (fadeOutDuration == 0.0f) {
    group->alpha = 0.0f;
    root->SetActive(false);
    return;
  }
  running_ = scene()
                 .tweens()
                 .To([group] { return group->alpha; }, 0.0f, fadeOutDuration, [group](float a) { group->alpha = a; },
                     targetCanvas->lifetime())
                 .SetEase(ease)
                 .OnComplete([root] { root->SetActive(false); });
}

void ObjectExpander::Expand() {
  if (targetObject == nullptr) return;
  running_.Kill();
  eng::GameObject* target = targetObject;
  target->transform.localScale = {1.0f, 0.0f, 1.0f};
  running_ = scene()
                 .tweens()
                 .FromTo(0.0f, 1.0f, AnimationConfig::Instance()->FadeDuration,
                         [target](float y) { target->transform.localScale.y = y; }, target->lifetime())
                 .SetEase(eng::Ease::InOutCubic);
}

void TextFlasher::Start() {
  const float period = AnimationConfig::Instance()->LabelFlashDuration;
  for (eng::Text* label : {richTextComponent, textComponent}) {
    if (label == nullptr) continue;
    label->color.a = 0.0f;
    scene()
        .tweens()
        .FromTo(0.0f, 1.0f, period, [label](float a) { label->color.a = a; }, label->gameObject().lifetime())
        .SetEase(eng::Ease::OutSine)
        .SetEndlessYoyo();
  }
}

}  // namespace rsd
