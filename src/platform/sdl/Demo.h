#pragma once
// Scenes that use every widget kind the renderer draws: for screenshot tests, the window check
// and the frame benchmark, before the game's own screens exist.
#include <array>
#include <memory>

#include "engine/Scene.h"
#include "engine/Widgets.h"

namespace eng::sdl {

// The 75 tile pictures in index order ("hai_00".."hai_74"): upright 60 x 80, sideways 80 x 60,
// the back 60 x 80 (canvas units).
const std::array<Sprite, 75>& TileSprites();

struct DemoScene {
  GameObject* root = nullptr;
  GameObject* title = nullptr;         // Japanese heading
  GameObject* uprightTiles = nullptr;  // row of upright tiles, children hai_00.. in order
  GameObject* sidewaysTile = nullptr;  // hai_40
  GameObject* backTile = nullptr;      // hai_74
  GameObject* missingTile = nullptr;   // a key with no picture: the placeholder
  GameObject* richText = nullptr;      // size runs and a line break
  GameObject* gradientButton = nullptr;
  GameObject* gradient = nullptr;      // "ButtonGradation"/"GradationUp"
  GameObject* halfGroup = nullptr;     // opacity group at 0.5
  GameObject* halfGroupPanel = nullptr;
  GameObject* expandPanel = nullptr;   // vertical scale 0.5
  GameObject* scrollView = nullptr;
  GameObject* scrollContent = nullptr;
  GameObject* input = nullptr;
  std::shared_ptr<int> buttonClicks = std::make_shared<int>(0);
};

// Builds the demo under a new root object. Colours are fixed so tests can check pixels:
// background (20, 90, 60), opacity panel pure red over a black backdrop, expand panel (240, 240,
// 220), scroll rows alternate (200, 60, 60) and (60, 60, 200), gradient red top, yellow bottom.
DemoScene BuildDemoScene(Scene& scene);

// A busy quiz-like screen: `tiles` tiles and `labels` text labels (for the frame benchmark).
GameObject& BuildBusyScene(Scene& scene, int tiles = 40, int labels = 30);

}  // namespace eng::sdl
