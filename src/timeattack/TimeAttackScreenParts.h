#pragma once
// The small components of the two time-attack screens: the countdown before the first quiz, the
// placeholder tiles shown meanwhile, the two button groups, and the answer area's two faces.
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "quizdata/GameEnum.h"

namespace rsd {

class SEFacade;

// Shows each digit object for CountDownDigitShowDuration in array order, then the start text for
// StartTextShowDuration, with a sound for each.
class CountDownDisplayer : public eng::Behaviour {
 public:
  std::vector<eng::GameObject*> countDownDigits;
  eng::GameObject* startText = nullptr;
  SEFacade* seFacade = nullptr;

  void StartAnimation();
  // Stops the running countdown where it is: whatever is shown stays shown, nothing more plays.
  void StopAnimation();
  // Stops it and hides every digit and the start text: what a run left stopped on screen.
  void Clear();

 private:
  eng::Task Animate();
  eng::SequenceHandle sequence_;
  bool hasSequence_ = false;
};

class CountDownImagesDisplayer : public eng::Behaviour {
 public:
  std::vector<eng::GameObject*> placeHolderHaiImages;
  eng::GameObject* quizNumberTextObject = nullptr;
  std::vector<eng::GameObject*> countdownFigureImageObjects;
  // The placeholders and the number label on or off; the countdown figures always off.
  void Show(bool isActive);
};

class TimeAttackButtonsSwitcher : public eng::Behaviour {
 public:
  std::vector<eng::GameObject*> playingButtons;
  std::vector<eng::GameObject*> finishButtons;
  void Switch(GameEnum::TimeAttackButtonType type);
};

// The answer area shows the answer buttons and hides the shown answer's buttons.
class AnswerAreaReset : public eng::Behaviour {
 public:
  eng::GameObject* answerButtonsObject = nullptr;
  eng::GameObject* scoreViewButtonsObject = nullptr;

 protected:
  void ShowAnswerButtons();
};

class TimeAttackQuizSetter : public AnswerAreaReset {
 public:
  void Set() { ShowAnswerButtons(); }
};

class AnswerButtonsResetter : public AnswerAreaReset {
 public:
  void Reset() { ShowAnswerButtons(); }
};

class TextSetter : public eng::Behaviour {
 public:
  eng::Text* textComponent = nullptr;
  void SetText(const std::string& text);
};

}  // namespace rsd
