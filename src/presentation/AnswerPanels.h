#pragma once
// Small display components the quiz flows switch while a quiz is answered: the answer panels, the
// result marks over the answer buttons, clearing of the answer captions, the time-attack
// next-question caption and the count-up label of the collection size.
#include <vector>

#include "engine/Engine.h"
#include "quizdata/GameEnum.h"

namespace rsd {

class CorrectFanInfoDisplayer : public eng::Behaviour {
 public:
  eng::GameObject* fanSumText = nullptr;
  eng::GameObject* fansText = nullptr;
  void Show();
};

class CorrectFuInfoDisplayer : public eng::Behaviour {
 public:
  eng::GameObject* fuSumText = nullptr;
  eng::GameObject* fusText = nullptr;
  std::vector<eng::GameObject*> mentsuRowObjects;
  // Shows the totals and the rows of the current quiz's tile groups.
  void Show();
  // Shows the totals and the first `groupCount` rows (never more rows than there are).
  void Show(int groupCount);
};

class CorrectScoreInfoDisplayer : public eng::Behaviour {
 public:
  eng::GameObject* scoreText = nullptr;
  void Show();
};

class QuizResultMarkFlasher : public eng::Behaviour {
 public:
  std::vector<eng::GameObject*> correctMarks;
  std::vector<eng::GameObject*> wrongMarks;
  // Shows the mark over the button for the configured flashing time; returns at once.
  void FlashAnimate(int buttonNumber, GameEnum::QuizResult quizResult);
  void FlashAnimate(int buttonNumber, GameEnum::QuizResult quizResult, double seconds);
};

class ChoiceButtonsTextDeleter : public eng::Behaviour {
 public:
  std::vector<eng::GameObject*> textObjects;
  eng::GameObject* screenshotTextObject = nullptr;
  void DeleteText();
};

class NextQuestionButtonDisplayer : public eng::Behaviour {
 public:
  eng::GameObject* nextQuestionButtonText = nullptr;
  void Show();
  void DeleteText();
};

class QuizSumCountDisplayer : public eng::Behaviour {
 public:
  int displayCounter = 0;
  eng::Text* textComponent = nullptr;
  // The collection size to count up to; the configured one unless a scene sets it.
  int allQuizSum = -1;
  void Start() override;
  void FixedUpdate() override;
  bool Animating() const override { return displayCounter < QuizSumLimit(); }

 private:
  int QuizSumLimit() const;
};

}  // namespace rsd
