#pragma once
// The two time-attack screens' facades (the director's only way into them), their button
// components and initializers.
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "flow/Screens.h"
#include "quizdata/GameEnum.h"

namespace rsd {

class TimeAttackTimeSetter;
class TimeAttackTimerSetter;
class CountDownDisplayer;
class CountDownImagesDisplayer;
class TimeAttackQuizSetter;
class CurrentQuizChoiceDisplayer;
class TextSetter;
class BestTimeTextSetter;
class QuizResultMarkFlasher;
class QuizCoach;
class ChoiceButtonsTextDeleter;
class NextQuestionButtonDisplayer;
class CorrectQuizSumSetter;
class PenaltyEffectGenerator;
class TimeAttackButtonsSwitcher;
class ScoreViewButtonDisplayer;
class AnswerButtonsResetter;

class TimeAttackRuleFacade : public CanvasFacade {
 public:
  TimeAttackTimeSetter* timeAttackTimeSetter = nullptr;
  // Why a start could not begin, on the rule screen itself.
  eng::GameObject* startNoticeObject = nullptr;
  eng::Text* startNoticeText = nullptr;
  void SetTimeText();
  void ShowStartNotice(const std::string& reason);
  void HideStartNotice();
  void OnClick(GameEnum::TimeAttackRuleButton button);

 protected:
  const char* ClassName() const override { return "TimeAttackRuleFacade"; }
};

class TimeAttackQuizFacade : public CanvasFacade {
 public:
  TimeAttackTimerSetter* timeAttackTimerSetter = nullptr;
  CountDownDisplayer* countDownDisplayer = nullptr;
  TimeAttackQuizSetter* timeAttackQuizSetter = nullptr;
  CountDownImagesDisplayer* countDownImagesDisplayer = nullptr;
  CurrentQuizChoiceDisplayer* currentQuizChoiceDisplayer = nullptr;
  TextSetter* messageTextSetter = nullptr;
  BestTimeTextSetter* bestTimeTextSetter = nullptr;
  QuizResultMarkFlasher* quizResultMarkFlasher = nullptr;
  QuizCoach* quizCoach = nullptr;  // the stated question, tried choices and verdict (may be unset)
  ChoiceButtonsTextDeleter* choiceButtonsTextDeleter = nullptr;
  NextQuestionButtonDisplayer* nextQuestionButtonDisplayer = nullptr;
  CorrectQuizSumSetter* correctQuizSumSetter = nullptr;
  PenaltyEffectGenerator* penaltyEffectGenerator = nullptr;
  TimeAttackButtonsSwitcher* timeAttackButtonsSwitcher = nullptr;
  ScoreViewButtonDisplayer* scoreViewButtonDisplayer = nullptr;
  AnswerButtonsResetter* answerButtonsResetter = nullptr;

  void SetTimer();
  void StartCountDown();
  void StopAnimation();
  // The countdown stopped and every digit and the start text hidden.
  void ClearCountDown();
  // The answer buttons and the marks of tried choices hidden, as before a run's first question.
  void HideAnswerButtons();
  void SetAndShowQuiz();
  void ShowCountdownImages();
  void DeletePlaceHolderImages();
  void ShowChoices();
  void ResetMessage();
  void SetMessage(const std::string& message);
  void SetBestTime();
  void FlashQuizResultMark(int buttonNumber, GameEnum::QuizResult quizResult);
  void DeleteChoiceButtonsText();
  void ShowNextButton();
  void DeleteNextButtonText();
  void SetCorrectQuizSum();
  void GeneratePenaltyEffect(int buttonNum);
  void SwitchButtons(GameEnum::TimeAttackButtonType type);
  void ShowScoreViewButton();
  void ResetAnswerButtons();
  void OnClick(GameEnum::TimeAttackQuizButton button);

 protected:
  const char* ClassName() const override { return "TimeAttackQuizFacade"; }
};

class TimeAttackRuleInitializer : public CanvasInitializer {};

// Hides the quiz screen's root and the sub-objects listed in `unactiveObjects` at the first frame.
class TimeAttackQuizInitializer : public eng::Behaviour {
 public:
  eng::GameObject* timeAttackQuizCanvas = nullptr;
  std::vector<eng::GameObject*> unactiveObjects;
  void Start() override { Initialize(false); }
  void Initialize(bool isActive);
};

class TimeAttackRuleEvent : public CanvasButtonEvent<TimeAttackRuleFacade, GameEnum::TimeAttackRuleButton> {};
class TimeAttackQuizEvent : public CanvasButtonEvent<TimeAttackQuizFacade, GameEnum::TimeAttackQuizButton> {};

}  // namespace rsd
