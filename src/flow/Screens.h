#pragma once
// The screens the director drives: their facades (the director's only way into a screen), the
// initializers that set each screen's state at the first frame, and the button components that
// forward a press with the button's value.
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "quizdata/GameEnum.h"

namespace rsd {

class CanvasFader;
class ObjectExpander;
class GameDirectorFacade;

// Fade duration of every screen change; the configured value when the service is present.
float FadeDuration();

// What every screen facade shares: its fader, optionally an expander for its content, and the
// director it forwards presses to.
class CanvasFacade : public eng::Behaviour {
 public:
  CanvasFader* canvasFader = nullptr;
  ObjectExpander* objectExpander = nullptr;
  GameDirectorFacade* gameDirectorFacade = nullptr;

  void FadeInCanvas();
  void FadeOutCanvas();
  // Out at once, without a fade.
  void HideCanvas();
  void ExpandObjects();

 protected:
  virtual const char* ClassName() const = 0;
};

class TitleCanvasFacade : public CanvasFacade {
 public:
  void OnClick(GameEnum::TitleCanvasButton button);
  // The privacy note, laid over the title (its backdrop takes the presses meant for the title).
  void ShowPrivacyPolicy();
  void HidePrivacyPolicy();
  // Why a link to a hand opened the title instead (the quiz browser's word for it); it stays
  // until the title is left.
  void ShowQuizLinkMessage(const std::string& text);
  void HideQuizLinkMessage();

  eng::GameObject* privacyPolicyPanel = nullptr;
  eng::Text* quizLinkMessageText = nullptr;

 protected:
  const char* ClassName() const override { return "TitleCanvasFacade"; }
};

// Shows the two time-attack buttons, or a warning in their place when no question is asked.
class TimeAttackButtonActivator : public eng::Behaviour {
 public:
  std::vector<eng::GameObject*> timeAttackButtons;
  eng::GameObject* warningMessage = nullptr;
  void Activate();
};

class SelectPracticeCanvasFacade : public CanvasFacade {
 public:
  TimeAttackButtonActivator* timeAttackButtonActivator = nullptr;
  void ActivateTimeAttackButton();
  void OnClick(GameEnum::SelectPracticeCanvasButton button);

 protected:
  const char* ClassName() const override { return "SelectPracticeCanvasFacade"; }
};

class CreditCanvasFacade : public CanvasFacade {
 public:
  void OnClick(GameEnum::CreditCanvasButton button);

 protected:
  const char* ClassName() const override { return "CreditCanvasFacade"; }
};

class ReviewRequestCanvasFacade : public CanvasFacade {
 public:
  void OnClick(GameEnum::ReviewRequestCanvasButton button);

 protected:
  const char* ClassName() const override { return "ReviewRequestCanvasFacade"; }
};

// A screen nothing shows; its buttons are wired but lead nowhere.
class SubReviewRequestFacade : public CanvasFacade {
 public:
  void OnClick(GameEnum::SubReviewRequestButton button);

 protected:
  const char* ClassName() const override { return "SubReviewRequestFacade"; }
};

// The ad-free notice: fades in, stays three seconds, fades out.
class NoAdCanvasFacade : public eng::Behaviour {
 public:
  CanvasFader* noAdCanvasFader = nullptr;
  void ShowCanvas();

 private:
  eng::Task ShowSequence();
};

// Puts a screen into its first-frame state: the root shown or hidden, listed sub-objects hidden.
class CanvasInitializer : public eng::Behaviour {
 public:
  eng::GameObject* targetCanvas = nullptr;
  bool visibleAtStart = false;
  std::vector<eng::GameObject*> UnactiveObjects;
  void Start() override;
};

class TitleCanvasInitializer : public CanvasInitializer {
 public:
  TitleCanvasInitializer() { visibleAtStart = true; }
};
class SelectPracticeCanvasInitializer : public CanvasInitializer {};
class QuizCanvasInitializer : public CanvasInitializer {};
class QuizScoreViewInitializer : public CanvasInitializer {};
class ReviewRequestCanvasInitializer : public CanvasInitializer {};
class SubReviewRequestInitializer : public CanvasInitializer {};
class CreditCanvasInitializer : public CanvasInitializer {};
class NoAdCanvasInitializer : public CanvasInitializer {};

// Opens the yaku-list root once and closes it again at the first frame, so its contents have run
// their creation steps before the list is first shown.
class GameInitializer : public eng::Behaviour {
 public:
  eng::GameObject* YakuViewCanvas = nullptr;
  void Start() override;
};

// One component per on-screen button: the press goes to the screen's facade with the button's value.
template <class Facade, class ButtonEnum>
class CanvasButtonEvent : public eng::Behaviour {
 public:
  Facade* facade = nullptr;
  ButtonEnum buttonValue{};
  void OnClick() {
    if (facade != nullptr) facade->OnClick(buttonValue);
  }
};

class TitleCanvasButtonEvent : public CanvasButtonEvent<TitleCanvasFacade, GameEnum::TitleCanvasButton> {};
class SelectPracticeCanvasEvent
    : public CanvasButtonEvent<SelectPracticeCanvasFacade, GameEnum::SelectPracticeCanvasButton> {};
class CreditCanvasEvent : public CanvasButtonEvent<CreditCanvasFacade, GameEnum::CreditCanvasButton> {};
class ReviewRequestCanvasEvent
    : public CanvasButtonEvent<ReviewRequestCanvasFacade, GameEnum::ReviewRequestCanvasButton> {};
class SubReviewRequestEvent : public CanvasButtonEvent<SubReviewRequestFacade, GameEnum::SubReviewRequestButton> {};

}  // namespace rsd
