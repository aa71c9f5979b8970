#pragma once
// The composition root: builds the whole game — every service, every screen with its layout and
// the references between components — on a scene. Tests, the headless runner and the window all
// call the same function.
#include <optional>
#include <string>

#include "engine/Engine.h"

namespace eng::testads {
class TestAdNetwork;
}

namespace rsd {

class GameDirectorFacade;
class DebugModeManager;
class GameConfig;
class AnimationConfig;

struct GameResources {
  // Shown by the version label.
  const char* version = RSD_VERSION;
  // When set, the test network's creatives (banner strip, interstitial, rewarded video) are drawn
  // over every screen.
  eng::testads::TestAdNetwork* testAds = nullptr;
  // The debug configuration the scene ships with: everything off. Tests switch logging on to read
  // the trace.
  bool logEnabled = false;
  // A link to a hand to open once the title is up (--quiz, the page's #quiz=N).
  std::optional<std::string> quizLink;
};

// The objects a caller may want to reach before start-up (debug switches, timing) or afterwards.
struct GameRefs {
  GameDirectorFacade* director = nullptr;
  DebugModeManager* debugModeManager = nullptr;
  GameConfig* gameConfig = nullptr;
  AnimationConfig* animationConfig = nullptr;
};

// Builds everything on an empty scene; the caller then runs scene.Start(). The log switch is set
// from the debug configuration at once, so a silent build writes no line at all.
GameRefs BuildGame(eng::Scene& scene, const GameResources& resources = {});

}  // namespace rsd
