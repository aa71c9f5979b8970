#include "timeattack/TimeAttackScreenParts.h"

#include "persistence/AnimationConfig.h"
#include "uikit/sound/Sound.h"

namespace rsd {

namespace {
void Activate(eng::GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}
}  // namespace

void CountDownDisplayer::StartAnimation() {
  eng::log::Trace("CountDownDisplayer", "StartAnimation");
  for (eng::GameObject* digit : countDownDigits) Activate(digit, false);
  Activate(startText, false);
  sequence_ = scene().StartSequence(Animate(), &gameObject(), "CountDownDisplayer");
  hasSequence_ = true;
}

void CountDownDisplayer::StopAnimation() {
  if (!hasSequence_) return;
  eng::log::Trace("CountDownDisplayer", "StopAnimation");
  sequence_.Stop();
}

void CountDownDisplayer::Clear() {
  StopAnimation();
  for (eng::GameObject* digit : countDownDigits) Activate(digit, false);
  Activate(startText, false);
}

eng::Task CountDownDisplayer::Animate() {
  const AnimationConfig* config = AnimationConfig::Instance();
  const float digitSeconds = config != nullptr ? config->CountDownDigitShowDuration : 1.0f;
  const float startSeconds = config != nullptr ? config->StartTextShowDuration : 0.5f;
  for (eng::GameObject* digit : countDownDigits) {
    Activate(digit, true);
    if (seFacade != nullptr) seFacade->PlaySE(GameEnum::GameSE::CHANGE_SETTING_PREVIOUS);
    co_await eng::Wait(digitSeconds);
    Activate(digit, false);
  }
  Activate(startText, true);
  if (seFacade != nullptr) seFacade->PlaySE(GameEnum::GameSE::CHANGE_SETTING_FOLLOWING);
  co_await eng::Wait(startSeconds);
  Activate(startText, false);
}

void CountDownImagesDisplayer::Show(bool isActive) {
  for (eng::GameObject* tile : placeHolderHaiImages) Activate(tile, isActive);
  Activate(quizNumberTextObject, isActive);
  for (eng::GameObject* figure : countdownFigureImageObjects) Activate(figure, false);
}

void TimeAttackButtonsSwitcher::Switch(GameEnum::TimeAttackButtonType type) {
  for (eng::GameObject* b : playingButtons) Activate(b, false);
  for (eng::GameObject* b : finishButtons) Activate(b, false);
  const auto& shown = type == GameEnum::TimeAttackButtonType::PLAYING ? playingButtons : finishButtons;
  for (eng::GameObject* b : shown) Activate(b, true);
}

void AnswerAreaReset::ShowAnswerButtons() {
  Activate(answerButtonsObject, true);
  Activate(scoreViewButtonsObject, false);
}

void TextSetter::SetText(const std::string& text) {
  if (textComponent != nullptr) textComponent->text = text;
}

}  // namespace rsd
