#pragma once
// One frame of a scene in a window, the same code for the desktop's loop and the browser's frame
// callback: the output followed (viewport, input mapping, the window's surface), the events turned
// into input, the scene's frame drawn when the pacer says so, the capture, the toast, the present.
// What paces the frames (the loop's wait, the browser's repaints) stays with the caller.
#include <SDL.h>

#include <algorithm>

#include "engine/FramePacer.h"
#include "engine/Scene.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/Window.h"

namespace eng::sdl {

// The smallest window (logical size) either platform makes: 9:16 at its smallest.
inline constexpr int kSmallestWindowWidth = 90;
inline constexpr int kSmallestWindowHeight = 160;

inline SDL_Point AtLeastSmallestWindow(int width, int height) {
  return {std::max(kSmallestWindowWidth, width), std::max(kSmallestWindowHeight, height)};
}

class WindowFrames {
 public:
  // `options`, `window`, `renderer` and `core` are borrowed and outlive this. With
  // `drawIntoWindowSurface` the scene is blended straight into the window's surface where its
  // pixels are laid out for that (SDL's software renderer). The scene draws through this until it
  // is destroyed; the frame clock starts now.
  WindowFrames(Scene& scene, const WindowOptions& options, SDL_Window* window, SDL_Renderer* renderer,
               SceneRenderer& core, bool drawIntoWindowSurface);
  ~WindowFrames();
  WindowFrames(const WindowFrames&) = delete;
  WindowFrames& operator=(const WindowFrames&) = delete;

  // Runs one frame. False, with nothing of the frame run, when the window was asked to close.
  bool Step();

  long frame() const { return frame_; }
  // Whether the last frame was drawn (and presented).
  bool drawn() const { return drawn_; }
  // The performance counter when the last frame began its time step.
  Uint64 frameStart() const { return last_; }
  double frequency() const { return frequency_; }
  const FramePacer& pacer() const { return pacer_; }
  // Output pixels per window coordinate, as of the last frame.
  float pixelsPerPoint() const { return pixelsPerPoint_; }
  const Viewport& viewport() const { return core_.viewport(); }

 private:
  void SyncOutput();
  void Draw(Scene& scene);

  Scene& scene_;
  const WindowOptions& options_;
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SceneRenderer& core_;
  bool drawIntoWindowSurface_;
  InputRouter input_;
  FramePacer pacer_;
  double frequency_;
  Uint64 last_;
  long frame_ = 0;
  double lastDt_ = 0;
  int lastW_ = -1, lastH_ = -1, lastPointsW_ = -1;
  float pixelsPerPoint_ = 1;
  // Set by anything that may change the picture (input, exposure, a resize); the next draw
  // decision takes it.
  bool outputChanged_ = false;
  bool drawn_ = false;
};

}  // namespace eng::sdl
