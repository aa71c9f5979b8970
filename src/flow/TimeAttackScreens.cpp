#include "flow/TimeAttackScreens.h"

#include "flow/FlowServices.h"
#include "flow/GameDirectorFacade.h"
#include "flow/QuizScreens.h"
#include "presentation/AnswerPanels.h"
#include "presentation/QuizCoach.h"
#include "selection/CurrentQuizChoiceDisplayer.h"
#include "timeattack/TimeAttackScreenParts.h"
#include "timeattack/TimeAttackTimer.h"

namespace rsd {

void TimeAttackRuleFacade::SetTimeText() {
  if (timeAttackTimeSetter != nullptr) timeAttackTimeSetter->SetText();
}

void TimeAttackRuleFacade::ShowStartNotice(const std::string& reason) {
  if (startNoticeText != nullptr) startNoticeText->text = reason;
  if (startNoticeObject != nullptr) startNoticeObject->SetActive(true);
}

void TimeAttackRuleFacade::HideStartNotice() {
  if (startNoticeObject != nullptr) startNoticeObject->SetActive(false);
}

void TimeAttackRuleFacade::OnClick(GameEnum::TimeAttackRuleButton button) {
  if (gameDirectorFacade != nullptr) gameDirectorFacade->OnClick(button);
}

void TimeAttackQuizFacade::SetTimer() {
  if (timeAttackTimerSetter != nullptr) timeAttackTimerSetter->ResetTime();
}

void TimeAttackQuizFacade::StartCountDown() {
  if (countDownDisplayer != nullptr) countDownDisplayer->StartAnimation();
}

void TimeAttackQuizFacade::StopAnimation() {
  if (countDownDisplayer != nullptr) countDownDisplayer->StopAnimation();
}

void TimeAttackQuizFacade::ClearCountDown() {
  if (countDownDisplayer != nullptr) countDownDisplayer->Clear();
}

void TimeAttackQuizFacade::HideAnswerButtons() {
  if (choiceButtonsTextDeleter != nullptr) choiceButtonsTextDeleter->DeleteText();
  if (quizCoach != nullptr) quizCoach->BeginQuiz();
}

void TimeAttackQuizFacade::SetAndShowQuiz() {
  if (timeAttackQuizSetter != nullptr) timeAttackQuizSetter->Set();
  if (quizCoach != nullptr) quizCoach->BeginQuiz();
}

void TimeAttackQuizFacade::ShowCountdownImages() {
  if (countDownImagesDisplayer != nullptr) countDownImagesDisplayer->Show(true);
}

void TimeAttackQuizFacade::DeletePlaceHolderImages() {
  if (countDownImagesDisplayer != nullptr) countDownImagesDisplayer->Show(false);
}

void TimeAttackQuizFacade::ShowChoices() {
  if (currentQuizChoiceDisplayer != nullptr) {
    currentQuizChoiceDisplayer->Show(CurrentSceneManager::Instance()->currentGameScene);
  }
  if (quizCoach != nullptr) quizCoach->OpenQuestionOf(CurrentSceneManager::Instance()->currentGameScene);
}

void TimeAttackQuizFacade::ResetMessage() { SetMessage(""); }

void TimeAttackQuizFacade::SetMessage(const std::string& message) {
  if (messageTextSetter != nullptr) messageTextSetter->SetText(message);
}

void TimeAttackQuizFacade::SetBestTime() {
  if (bestTimeTextSetter != nullptr) bestTimeTextSetter->Set();
}

void TimeAttackQuizFacade::FlashQuizResultMark(int buttonNumber, GameEnum::QuizResult quizResult) {
  if (quizResultMarkFlasher != nullptr) quizResultMarkFlasher->FlashAnimate(buttonNumber, quizResult);
  if (quizCoach != nullptr) quizCoach->Press(buttonNumber, quizResult);
}

void TimeAttackQuizFacade::DeleteChoiceButtonsText() {
  if (choiceButtonsTextDeleter != nullptr) choiceButtonsTextDeleter->DeleteText();
  if (quizCoach != nullptr) quizCoach->EndQuiz();
}

void TimeAttackQuizFacade::ShowNextButton() {
  if (nextQuestionButtonDisplayer != nullptr) nextQuestionButtonDisplayer->Show();
}

void TimeAttackQuizFacade::DeleteNextButtonText() {
  if (nextQuestionButtonDisplayer != nullptr) nextQuestionButtonDisplayer->DeleteText();
}

void TimeAttackQuizFacade::SetCorrectQuizSum() {
  if (correctQuizSumSetter != nullptr) correctQuizSumSetter->SetText();
}

void TimeAttackQuizFacade::GeneratePenaltyEffect(int buttonNum) {
  if (penaltyEffectGenerator != nullptr) penaltyEffectGenerator->Generate(buttonNum);
}

void TimeAttackQuizFacade::SwitchButtons(GameEnum::TimeAttackButtonType type) {
  if (timeAttackButtonsSwitcher != nullptr) timeAttackButtonsSwitcher->Switch(type);
}

void TimeAttackQuizFacade::ShowScoreViewButton() {
  if (scoreViewButtonDisplayer != nullptr) scoreViewButtonDisplayer->Show();
}

void TimeAttackQuizFacade::ResetAnswerButtons() {
  if (answerButtonsResetter != nullptr) answerButtonsResetter->Reset();
}

void TimeAttackQuizFacade::OnClick(GameEnum::TimeAttackQuizButton button) {
  if (gameDirectorFacade != nullptr) gameDirectorFacade->OnClick(button);
}

void TimeAttackQuizInitializer::Initialize(bool isActive) {
  if (timeAttackQuizCanvas != nullptr) timeAttackQuizCanvas->SetActive(isActive);
  for (eng::GameObject* o : unactiveObjects) {
    if (o != nullptr) o->SetActive(false);
  }
}

}  // namespace rsd
