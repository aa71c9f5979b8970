#pragma once
// Driving the app's real window from its frame hooks, as a player would: clicks on objects, keys,
// closing the window. The window is half the canvas (canvas units / 2 points).
#include <SDL.h>

#include <string>

#include "engine/Engine.h"

namespace windowcheck {

// A click at the object's centre, `barWidth` points from the window's left edge to the canvas, or
// at `windowX` points across at the same height when that is given.
inline void Click(eng::Scene& scene, const std::string& name, int barWidth = 0, int windowX = -1) {
  eng::GameObject* o = scene.FindByName(name);
  if (o == nullptr) return;
  const eng::Vec2 c = o->WorldRect().Center();
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = windowX >= 0 ? windowX : barWidth + static_cast<int>(c.x / 2);
    e.button.y = static_cast<int>((eng::kCanvasHeight - c.y) / 2);
    SDL_PushEvent(&e);
  }
}

inline void Key(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  SDL_PushEvent(&e);
}

inline void Quit() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
}

}  // namespace windowcheck
