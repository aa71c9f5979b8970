#include "flow/QuizScreens.h"

#include "flow/FlowServices.h"
#include "flow/GameDirectorFacade.h"
#include "presentation/AnswerPanels.h"
#include "presentation/QuizCoach.h"
#include "presentation/CommonQuizSetter.h"
#include "presentation/CurrentQuizSetter.h"
#include "records/GameSettingManager.h"
#include "selection/QuizScoreViewSetter.h"
#include "selection/CurrentQuizChoiceDisplayer.h"
#include "text/Text.h"

namespace rsd {

void ScoreViewButtonDisplayer::Show() {
  eng::log::Trace("ScoreViewButtonDisplayer", "Show");
  if (answerButtonsObject != nullptr) answerButtonsObject->SetActive(false);
  if (scoreViewButtonsObject != nullptr) scoreViewButtonsObject->SetActive(true);
  if (scoreViewButtonText == nullptr) return;
  const GameEnum::GameScene state = CurrentSceneManager::Instance()->currentGameScene;
  const bool open =
      state == GameEnum::GameScene::QUIZ_SCORE_VIEW || state == GameEnum::GameScene::QUIZ_SCORE_VIEW_TIME_ATTACK;
  scoreViewButtonText->text = tx::Get(open ? tx::quiz_score_table_close : tx::quiz_score_table_open);
  if (arrange) arrange();
}

void QuizCanvasFacade::SetAndShowQuiz() {
  eng::log::Trace(ClassName(), "SetAndShowQuiz");
  if (currentQuizSetter != nullptr) currentQuizSetter->Set();
  if (quizCoach != nullptr) quizCoach->BeginQuiz();
}

void QuizCanvasFacade::ShowChoices() {
  if (currentQuizChoiceDisplayer != nullptr) {
    currentQuizChoiceDisplayer->Show(CurrentSceneManager::Instance()->currentGameScene);
  }
  if (quizCoach != nullptr) quizCoach->OpenQuestionOf(CurrentSceneManager::Instance()->currentGameScene);
}

void QuizCanvasFacade::FlashQuizResultMark(int buttonNumber, GameEnum::QuizResult quizResult) {
  if (quizResultMarkFlasher != nullptr) quizResultMarkFlasher->FlashAnimate(buttonNumber, quizResult);
  if (quizCoach != nullptr) quizCoach->Press(buttonNumber, quizResult);
}

void QuizCanvasFacade::DeleteChoiceButtonsText() {
  if (choiceButtonsTextDeleter != nullptr) choiceButtonsTextDeleter->DeleteText();
  if (quizCoach != nullptr) quizCoach->EndQuiz();
}

void QuizCanvasFacade::ShowScoreViewButton() {
  if (scoreViewButtonDisplayer != nullptr) scoreViewButtonDisplayer->Show();
}

void QuizCanvasFacade::OnClick(GameEnum::QuizCanvasButton button) {
  if (gameDirectorFacade != nullptr) gameDirectorFacade->OnClick(button);
}

void CommonQuizCanvasFacade::SetCurrentQuiz(bool isCanvasActivate) {
  eng::log::Trace(ClassName(), "SetCurrentQuiz");
  if (placePresetLine) placePresetLine();
  if (commonQuizSetter != nullptr) commonQuizSetter->Set(isCanvasActivate);
}

void CommonQuizCanvasFacade::ShowCorrectFanInfo(bool isForceShow) {
  const GameSettingManager* settings = GameSettingManager::Instance();
  if (isForceShow || settings->Setting_FanPractice != GameEnum::Setting_FanPractice::OffWithoutShow) {
    if (correctFanInfoDisplayer != nullptr) correctFanInfoDisplayer->Show();
  }
}

void CommonQuizCanvasFacade::ShowCorrectFuInfo(bool isForceShow) {
  const GameSettingManager* settings = GameSettingManager::Instance();
  if (isForceShow || settings->Setting_FuPractice != GameEnum::Setting_FuPractice::OffWithoutShow) {
    if (correctFuInfoDisplayer != nullptr) correctFuInfoDisplayer->Show();
  }
}

void CommonQuizCanvasFacade::ShowCorrectScoreInfo() {
  if (correctScoreInfoDisplayer != nullptr) correctScoreInfoDisplayer->Show();
}

void CommonQuizCanvasFacade::Initialize(bool isCanvasActive) {
  eng::log::Trace(ClassName(), "Initialize");
  if (commonQuizCanvasObject != nullptr) commonQuizCanvasObject->SetActive(isCanvasActive);
  for (eng::GameObject* o : unactiveObjects) {
    if (o != nullptr) o->SetActive(false);
  }
  if (quizNumberText != nullptr) quizNumberText->text = "No.";
}

void CommonQuizCanvasInitializer::Start() {
  if (commonQuizCanvasFacade != nullptr) commonQuizCanvasFacade->Initialize(false);
}

void QuizScoreViewFacade::SetScoreView() {
  eng::log::Trace(ClassName(), "SetScoreView");
  if (quizScoreViewSetter != nullptr) quizScoreViewSetter->Set();
}

}  // namespace rsd
