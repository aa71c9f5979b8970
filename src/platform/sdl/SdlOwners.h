#pragma once
// Owners of SDL's objects: each frees its object when it goes, so no path out of a function
// (an early return, an exception) frees one by hand or leaks it.
#include <SDL.h>

#include <memory>

namespace eng::sdl {

struct SdlFree {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using WindowOwner = std::unique_ptr<SDL_Window, SdlFree>;
// Declared after the window it draws into, so that it goes first.
using RendererOwner = std::unique_ptr<SDL_Renderer, SdlFree>;
using TextureOwner = std::unique_ptr<SDL_Texture, SdlFree>;
using SurfaceOwner = std::unique_ptr<SDL_Surface, SdlFree>;

}  // namespace eng::sdl
