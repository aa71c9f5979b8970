#pragma once
// What every screen builder shares: the drawing order of the screens, the references a builder
// fills in, and the makers that wire a button, a fader, an initializer and a facade.
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "flow/GameDirectorFacade.h"
#include "flow/Screens.h"
#include "scene/GameBuilder.h"
#include "scene/Ui.h"
#include "uikit/CanvasFader.h"

namespace rsd {
class AdMobFacade;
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
inline void Heading(GameObject& parent, const std::string& text, float y) {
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

// One builder per screen, each in a file of its own.
void BuildTitle(eng::Scene& scene, Built& b);
void BuildSelectPractice(eng::Scene& scene, Built& b);
void BuildCredit(eng::Scene& scene, Built& b);
void BuildReviewRequest(eng::Scene& scene, Built& b);
void BuildSubReviewRequest(eng::Scene& scene, Built& b);
void BuildNoAdNotice(eng::Scene& scene, Built& b);
void BuildPractice(eng::Scene& scene, Built& b);
void BuildScoreView(eng::Scene& scene, Built& b);
// Returns the list's root, which the game initializer opens and closes at the first frame.
GameObject& BuildYakuView(eng::Scene& scene, Built& b);
void BuildQuizView(eng::Scene& scene, Built& b);

}  // namespace rsd::screens
