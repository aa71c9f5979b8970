#include "flow/Screens.h"

#include "flow/GameDirectorFacade.h"
#include "persistence/AnimationConfig.h"
#include "records/GameSettingManager.h"
#include "uikit/CanvasFader.h"

namespace rsd {

float FadeDuration() {
  if (const AnimationConfig* config = AnimationConfig::Instance()) return config->FadeDuration;
  return 1.0f;
}

void CanvasFacade::FadeInCanvas() {
  eng::log::Trace(ClassName(), "FadeInCanvas");
  if (canvasFader != nullptr) canvasFader->FadeIn(FadeDuration(), eng::Ease::Linear);
}

void CanvasFacade::FadeOutCanvas() {
  eng::log::Trace(ClassName(), "FadeOutCanvas");
  if (canvasFader != nullptr) canvasFader->FadeOut(FadeDuration(), eng::Ease::Linear);
}

void CanvasFacade::HideCanvas() {
  eng::log::Trace(ClassName(), "HideCanvas");
  if (canvasFader != nullptr) canvasFader->FadeOut(0.0f, eng::Ease::Linear);
}

void CanvasFacade::ExpandObjects() {
  eng::log::Trace(ClassName(), "ExpandObjects");
  if (objectExpander != nullptr) objectExpander->Expand();
}

void TitleCanvasFacade::OnClick(GameEnum::TitleCanvasButton button) {
  if (gameDirectorFacade != nullptr) gameDirectorFacade->OnClick(button);
}

void TitleCanvasFacade::ShowPrivacyPolicy() {
  eng::log::Trace(ClassName(), "ShowPrivacyPolicy");
  if (privacyPolicyPanel != nullptr) privacyPolicyPanel->SetActive(true);
}

void TitleCanvasFacade::HidePrivacyPolicy() {
  if (privacyPolicyPanel != nullptr) privacyPolicyPanel->SetActive(false);
}

void TitleCanvasFacade::ShowQuizLinkMessage(const std::string& text) {
  eng::log::Trace(ClassName(), "ShowQuizLinkMessage");
  if (quizLinkMessageText == nullptr) return;
  quizLinkMessageText->text = text;
  quizLinkMessageText->gameObject().SetActive(true);
}

void TitleCanvasFacade::HideQuizLinkMessage() {
  if (quizLinkMessageText != nullptr) quizLinkMessageText->gameObject().SetActive(false);
}

void TimeAttackButtonActivator::Activate() {
  eng::log::Trace("TimeAttackButtonActivator", "Activate");
  const GameSettingManager* settings = GameSettingManager::Instance();
  const bool anyAsked = settings != nullptr && settings->Asked().Any();
  for (eng::GameObject* button : timeAttackButtons) {
    if (button != nullptr) button->SetActive(anyAsked);
  }
  if (warningMessage != nullptr) warningMessage->SetActive(!anyAsked);
}

void SelectPracticeCanvasFacade::ActivateTimeAttackButton() {
  if (timeAttackButtonActivator != nullptr) timeAttackButtonActivator->Activate();
}

void SelectPracticeCanvasFacade::OnClick(GameEnum::SelectPracticeCanvasButton button) {
  if (gameDirectorFacade != nullptr) gameDirectorFacade->OnClick(button);
}

void CreditCanvasFacade::OnClick(GameEnum::CreditCanvasButton button) {
  if (gameDirectorFacade != nullptr) gameDirectorFacade->OnClick(button);
}

void ReviewRequestCanvasFacade::OnClick(GameEnum::ReviewRequestCanvasButton button) {
  if (gameDirectorFacade != nullptr) gameDirectorFacade->OnClick(button);
}

void SubReviewRequestFacade::OnClick(GameEnum::SubReviewRequestButton /*button*/) {}

void NoAdCanvasFacade::ShowCanvas() {
  eng::log::Trace("NoAdCanvasFacade", "ShowCanvas");
  scene().StartSequence(ShowSequence(), &gameObject(), "NoAdCanvasFacade.ShowCanvas");
}

eng::Task NoAdCanvasFacade::ShowSequence() {
  if (noAdCanvasFader == nullptr) co_return;
  noAdCanvasFader->FadeIn(FadeDuration(), eng::Ease::Linear);
  co_await eng::Wait(3.0);
  noAdCanvasFader->FadeOut(FadeDuration(), eng::Ease::Linear);
}

void CanvasInitializer::Start() {
  if (targetCanvas != nullptr) targetCanvas->SetActive(visibleAtStart);
  for (eng::GameObject* o : UnactiveObjects) {
    if (o != nullptr) o->SetActive(false);
  }
}

void GameInitializer::Start() {
  if (YakuViewCanvas == nullptr) return;
  YakuViewCanvas->SetActive(true);
  YakuViewCanvas->SetActive(false);
}

}  // namespace rsd
