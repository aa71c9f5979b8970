#pragma once
// The practice quiz screen, the quiz display it shares with the other quiz screens, and the score
// table shown over an answer.
#include <functional>
#include <vector>

#include "engine/Engine.h"
#include "flow/Screens.h"
#include "quizdata/GameEnum.h"

namespace rsd {

class CurrentQuizSetter;
class CurrentQuizChoiceDisplayer;
class QuizResultMarkFlasher;
class QuizCoach;
class ChoiceButtonsTextDeleter;
class CommonQuizSetter;
class CorrectFanInfoDisplayer;
class CorrectFuInfoDisplayer;
class CorrectScoreInfoDisplayer;
class QuizScoreViewSetter;

// Switches the answer area from the answer buttons to the buttons of a shown answer, and names the
// score-table button after what pressing it will do.
class ScoreViewButtonDisplayer : public eng::Behaviour {
 public:
  eng::GameObject* answerButtonsObject = nullptr;
  eng::GameObject* scoreViewButtonsObject = nullptr;
  eng::Text* scoreViewButtonText = nullptr;
  // Lays out the shown buttons beside what else the shown answer puts in their row (the screen
  // decides how).
  std::function<void()> arrange;
  void Show();
};

class QuizCanvasFacade : public CanvasFacade {
 public:
  CurrentQuizSetter* currentQuizSetter = nullptr;
  CurrentQuizChoiceDisplayer* currentQuizChoiceDisplayer = nullptr;
  QuizResultMarkFlasher* quizResultMarkFlasher = nullptr;
  QuizCoach* quizCoach = nullptr;  // the stated question, tried choices and verdict (may be unset)
  ChoiceButtonsTextDeleter* choiceButtonsTextDeleter = nullptr;
  ScoreViewButtonDisplayer* scoreViewButtonDisplayer = nullptr;

  void SetAndShowQuiz();
  void ShowChoices();
  void FlashQuizResultMark(int buttonNumber, GameEnum::QuizResult quizResult);
  void DeleteChoiceButtonsText();
  void ShowScoreViewButton();
  void OnClick(GameEnum::QuizCanvasButton button);

 protected:
  const char* ClassName() const override { return "QuizCanvasFacade"; }
};

class CommonQuizCanvasFacade : public CanvasFacade {
 public:
  CommonQuizSetter* commonQuizSetter = nullptr;
  CorrectFanInfoDisplayer* correctFanInfoDisplayer = nullptr;
  CorrectFuInfoDisplayer* correctFuInfoDisplayer = nullptr;
  CorrectScoreInfoDisplayer* correctScoreInfoDisplayer = nullptr;
  // What Initialize resets: the display's root, the sub-objects hidden at the start, the number label.
  eng::GameObject* commonQuizCanvasObject = nullptr;
  std::vector<eng::GameObject*> unactiveObjects;
  eng::Text* quizNumberText = nullptr;
  // Puts the line of the other tables' answer in its own row under the display, as every quiz
  // starts (a shown answer may have moved it beside the score-table button).
  std::function<void()> placePresetLine;

  void SetCurrentQuiz(bool isCanvasActivate);
  void ShowCorrectFanInfo(bool isForceShow);
  void ShowCorrectFuInfo(bool isForceShow);
  void ShowCorrectScoreInfo();
  void Initialize(bool isCanvasActive);

 protected:
  const char* ClassName() const override { return "CommonQuizCanvasFacade"; }
};

class CommonQuizCanvasInitializer : public eng::Behaviour {
 public:
  CommonQuizCanvasFacade* commonQuizCanvasFacade = nullptr;
  void Start() override;
};

class QuizScoreViewFacade : public CanvasFacade {
 public:
  QuizScoreViewSetter* quizScoreViewSetter = nullptr;
  void SetScoreView();

 protected:
  const char* ClassName() const override { return "QuizScoreViewFacade"; }
};

class QuizCanvasEvent : public CanvasButtonEvent<QuizCanvasFacade, GameEnum::QuizCanvasButton> {};

}  // namespace rsd
