#pragma once
// Links to a hand (the page's #quiz=N, the desktop's --quiz N): a link waits for the title to be up
// (the start's fade, a screen change), then opens the quiz browser on its quiz. One that comes while
// another screen is shown leaves that screen as the Escape key would, step by step, so every screen
// ends the way it ends for the player (a quiz begun is counted as a back press counts it).
#include <optional>
#include <string>

#include "engine/Engine.h"

namespace rsd {

class GameDirectorFacade;

class QuizLinkOpener : public eng::Behaviour {
 public:
  // Screens left on the way to the title before the link gives up waiting for one.
  static constexpr int kMostBackSteps = 8;
  static constexpr float kBackStepSeconds = 0.25f;

  GameDirectorFacade* director = nullptr;

  // A later link replaces one still waiting.
  void Request(std::string link);
  bool Waiting() const { return pending_.has_value(); }
  void Update(float dt) override;

  // The opener of a built game, or null.
  static QuizLinkOpener* Of(eng::Scene& scene);

 private:
  std::optional<std::string> pending_;
  int backSteps_ = 0;
  float nextStepIn_ = 0;
};

}  // namespace rsd
