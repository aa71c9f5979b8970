#include "scene/QuizLinkOpener.h"

#include "flow/BrowsingScreens.h"
#include "flow/GameDirectorFacade.h"
#include "persistence/GameConfig.h"
#include "scene/Shortcuts.h"

namespace rsd {

void QuizLinkOpener::Request(std::string link) {
  eng::log::Write("QuizLinkOpener - link " + link);
  pending_ = std::move(link);
  backSteps_ = 0;
  nextStepIn_ = 0;
}

void QuizLinkOpener::Update(float dt) {
  if (!pending_ || director == nullptr) return;
  if (director->TakesQuizLink()) {
    const GameConfig* config = GameConfig::Instance();
    const QuizLinkTarget target = ReadQuizLink(*pending_, config != nullptr ? config->AllQuizSum : 0);
    pending_.reset();
    director->OpenQuizLink(target);
    return;
  }
  // Another screen: back as the Escape key goes back, once each screen change has settled.
  nextStepIn_ -= dt;
  if (nextStepIn_ > 0 || backSteps_ >= kMostBackSteps || director->InputLocked()) return;
  nextStepIn_ = kBackStepSeconds;
  eng::GameObject* back = PressableButton(scene(), ShortcutTargets("Escape", scene()));
  if (back == nullptr) return;  // a screen change or a mark under way: the next step looks again
  ++backSteps_;
  const eng::Vec2 centre = back->WorldRect().Center();
  scene().PointerDown(centre);
  scene().PointerUp(centre);
}

QuizLinkOpener* QuizLinkOpener::Of(eng::Scene& scene) { return scene.FindObjectOfType<QuizLinkOpener>(); }

}  // namespace rsd
