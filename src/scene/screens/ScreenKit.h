#pragma once
// What every screen builder shares: the drawing order of the screens, the references a builder
// fills in, and the makers that wire a button, a fader, an initializer and a facade.
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "flow/GameDirectorFacade.h"
#include "flow/QuizScreens.h"
#include "flow/Screens.h"
#include "scene/GameBuilder.h"
#include "scene/SceneExtras.h"
#include "scene/Shortcuts.h"
#include "scene/Ui.h"
#include "uikit/CanvasFader.h"

namespace rsd {
class AdMobFacade;
class CommonQuizSetter;
class NoAdModeManager;
}  // namespace rsd

namespace rsd::screens {

using eng::GameObject;
using eng::Vec2;
namespace pal = ui::palette;
namespace ty = ui::type;

// Drawing order of the screens: menus, the practice screen under its quiz display, the score
// table over an answer, the ad-free notice on top.
constexpr int kMenuOrder = 10;
constexpr int kQuizOrder = 12;
constexpr int kQuizDisplayOrder = 14;
constexpr int kQuizScoreViewOrder = 16;
constexpr int kNoAdOrder = 40;

template <class E>
std::string ButtonName(E value) {
  return ToQualifiedString(value);
}

template <class Event, class Facade, class E>
GameObject& Wire(GameObject& button, Facade& facade, E value) {
  Event& event = button.AddComponent<Event>();
  event.facade = &facade;
  event.buttonValue = value;
  button.GetComponent<eng::Button>()->onClick = [&event] { event.OnClick(); };
  return button;
}

template <class Event, class Facade, class E>
GameObject& MenuButton(GameObject& parent, Facade& facade, E value, const std::string& label, Vec2 centre, Vec2 size,
                       int fontSize = ty::kButton) {
  return Wire<Event>(ui::MakeGradientButton(parent, ButtonName(value), label, centre, size, fontSize), facade, value);
}

template <class Event, class Facade, class E>
GameObject& MenuButton(GameObject& parent, Facade& facade, E value, tx::Id label, Vec2 centre, Vec2 size,
                       int fontSize = ty::kButton) {
  return Wire<Event>(ui::MakeGradientButton(parent, ButtonName(value), label, centre, size, fontSize), facade, value);
}

inline CanvasFader& AddFader(GameObject& root) {
  CanvasFader& fader = root.AddComponent<CanvasFader>();
  fader.targetCanvas = &root;
  fader.targetCanvasGroup = root.GetComponent<eng::CanvasGroup>();
  return fader;
}

template <class Initializer>
void AddInitializer(GameObject& root, std::vector<GameObject*> unactive = {}) {
  Initializer& init = root.AddComponent<Initializer>();
  init.targetCanvas = &root;
  init.UnactiveObjects = std::move(unactive);
}

template <class Facade>
Facade& AddFacade(GameObject& root, GameDirectorFacade& director) {
  Facade& facade = root.AddComponent<Facade>();
  facade.canvasFader = &AddFader(root);
  facade.gameDirectorFacade = &director;
  return facade;
}

// A heading with a thin accent rule under it, shared by the menu screens.
inline void Heading(GameObject& parent, tx::Id text, float y) {
  ui::MakeText(parent, "Heading", text, {ui::kWidth / 2, y}, {640, 72}, ty::kHeading, pal::kText,
               eng::TextAlign::MiddleCenter, true);
  ui::MakeRect(parent, "HeadingRule", {ui::kWidth / 2, y - 52}, {96, 6}, pal::kAccent, 3);
}

struct Built {
  GameRefs refs;
  GameDirectorFacade* director = nullptr;
  AdMobFacade* adMobFacade = nullptr;
  NoAdModeManager* noAdModeManager = nullptr;
};

// The four answer buttons in two rows, and the shown answer's score-table button in their place.
struct AnswerArea {
  GameObject* answers = nullptr;           // the answer buttons' group
  std::vector<GameObject*> buttons;        // in button order
  std::vector<GameObject*> captions;       // each button's caption object, holding its label
  GameObject* scoreViewButtons = nullptr;  // the shown answer's group
  ScoreViewButtonDisplayer* scoreViewButtonDisplayer = nullptr;
};

// The display's line of the other tables' answer (CommonQuizSetter::presetAnswerText) in its own
// row under the display, where it is as each quiz starts.
void PlacePresetLineInItsRow(eng::Text& line);
// On a shown answer whose hand has that line, the score-table button at `rowY` keeps the right
// part of its row and the line takes the left; otherwise the button spans the row and the line
// has its own.
void ArrangeScoreViewBesidePresetLine(ScoreViewButtonDisplayer& displayer, eng::Text* line, float rowY);

// `values` are the four answer buttons' values in order, `scoreView` the score-table button's.
template <class Event, class Facade, class E>
AnswerArea MakeAnswerArea(GameObject& root, Facade& facade, const E (&values)[4], E scoreView, float scoreViewY) {
  AnswerArea area;
  area.answers = &ui::MakeGroup(root, "answerButtonsObject");
  for (int i = 0; i < 4; ++i) {
    const float x = i % 2 == 0 ? 185.0f : 535.0f;
    // Clear of the quiz display above (its foot at 424) and the bottom row below (its top at 218).
    const float y = i < 2 ? 374.0f : 272.0f;
    const std::string index = "[" + std::to_string(i) + "]";
    const std::string caption = kChoiceCaptionObjectName + index;
    GameObject& button = ui::MakeAnswerButton(*area.answers, ButtonName(values[i]), caption,
                                              kChoiceCaptionTextName + index, {x, y}, {330, 90});
    Wire<Event>(button, facade, values[i]);
    area.buttons.push_back(&button);
    area.captions.push_back(button.Find(caption));
    AddKeyHint(*area.captions.back(), i + 1, {330, 96});
  }
  area.scoreViewButtons = &ui::MakeGroup(root, "scoreViewButtonsObject");
  // ScoreViewButtonDisplayer rewrites the label as the table opens and closes: it is not bound.
  GameObject& button =
      MenuButton<Event>(*area.scoreViewButtons, facade, scoreView, std::string(tx::Get(tx::practice_score_view)),
                        {ui::kWidth / 2, scoreViewY}, {600, 110}, 36);
  GameObject* label = button.Find("Label");
  label->SetName("scoreViewButtonText");
  ScoreViewButtonDisplayer& displayer = root.AddComponent<ScoreViewButtonDisplayer>();
  displayer.answerButtonsObject = area.answers;
  displayer.scoreViewButtonsObject = area.scoreViewButtons;
  displayer.scoreViewButtonText = label->GetComponent<eng::Text>();
  area.scoreViewButtonDisplayer = &displayer;
  return area;
}

// One builder per screen, each in a file of its own.
void BuildTitle(eng::Scene& scene, Built& b);
void BuildSelectPractice(eng::Scene& scene, Built& b);
void BuildCredit(eng::Scene& scene, Built& b);
void BuildReviewRequest(eng::Scene& scene, Built& b);
void BuildSubReviewRequest(eng::Scene& scene, Built& b);
void BuildNoAdNotice(eng::Scene& scene, Built& b);
// The quiz display (hand, dora, situation line, the three answer panels) that the practice and
// the time-attack screens share; returns what states its quiz, which both screens' coaches use.
CommonQuizSetter& BuildCommonQuizDisplay(eng::Scene& scene, Built& b);
void BuildPractice(eng::Scene& scene, Built& b, CommonQuizSetter& quizDisplay);
void BuildTimeAttackRule(eng::Scene& scene, Built& b);
void BuildTimeAttackQuiz(eng::Scene& scene, Built& b, CommonQuizSetter& quizDisplay);
void BuildRecord(eng::Scene& scene, Built& b);
void BuildSetting(eng::Scene& scene, Built& b);
void BuildScoreView(eng::Scene& scene, Built& b);
// Returns the list's root, which the game initializer opens and closes at the first frame.
GameObject& BuildYakuView(eng::Scene& scene, Built& b);
void BuildQuizView(eng::Scene& scene, Built& b);
// The review (ReviewScreens.cpp): the selection screen's 復習 button with its caption centred at
// `y`, and the done panel on the practice screen (built after it).
void BuildReviewButton(GameObject& root, SelectPracticeCanvasFacade& facade, Built& b, float y);
void BuildReviewDonePanel(eng::Scene& scene, Built& b);

}  // namespace rsd::screens
