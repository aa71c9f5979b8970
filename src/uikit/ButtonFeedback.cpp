#include "uikit/ButtonFeedback.h"

#include "persistence/GameColor.h"
#include "persistence/GameConfig.h"

namespace rsd {

namespace {

eng::GameObject* Child(eng::GameObject* parent, std::string_view name) {
  if (parent == nullptr) return nullptr;
  for (eng::GameObject* c : parent->children()) {
    if (c->name() == name) return c;
  }
  return nullptr;
}

}  // namespace

void UtilButtonEvent::Apply(eng::Color top, eng::Color bottom, float offset, eng::Color under) {
  eng::GameObject* gradation = Child(&gameObject(), "ButtonGradation");
  if (eng::GameObject* up = Child(gradation, "GradationUp")) {
    if (eng::Gradient* g = up->GetComponent<eng::Gradient>()) {
      g->top = top;
      g->bottom = bottom;
      g->offset = offset;
    }
  }
  if (eng::GameObject* down = Child(gradation, "GradationDown")) {
    if (eng::Image* image = down->GetComponent<eng::Image>()) image->color = under;
  }
}

void UtilButtonEvent::OnPointerDown() {
  eng::log::Write("OnPointerDown");
  const GameColor* color = GameColor::Instance();
  const GameConfig* config = GameConfig::Instance();
  if (color == nullptr || config == nullptr) return;
  Apply(color->GradationTopColorOnDown, color->GradationBottomColorOnDown, config->GradationOffsetOnDown,
        color->UnderGradationColorOnDown);
}

void UtilButtonEvent::OnPointerUp() {
  eng::log::Write("OnPointerUp");
  const GameColor* color = GameColor::Instance();
  const GameConfig* config = GameConfig::Instance();
  if (color == nullptr || config == nullptr) return;
  Apply(color->GradationTopColorOnUp, color->GradationBottomColorOnUp, config->GradationOffsetOnUp,
        color->UnderGradationColorOnUp);
}

void UtilAnswerButtonEvent::OnPointerDown(eng::GameObject& element) {
  const GameColor* color = GameColor::Instance();
  eng::GameObject* background = Child(&element, "BackgroundImage");
  if (color == nullptr || background == nullptr) return;
  if (eng::Image* image = background->GetComponent<eng::Image>()) image->color = color->AnswerButtonColorOnDown;
}

void UtilAnswerButtonEvent::OnPointerUp(eng::GameObject& element) {
  const GameColor* color = GameColor::Instance();
  eng::GameObject* background = Child(&element, "BackgroundImage");
  if (color == nullptr || background == nullptr) return;
  if (eng::Image* image = background->GetComponent<eng::Image>()) image->color = color->AnswerButtonColorOnUp;
}

}  // namespace rsd
