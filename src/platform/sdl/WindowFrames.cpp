#include "platform/sdl/WindowFrames.h"

#include <algorithm>

#include "platform/sdl/SdlPorts.h"

namespace eng::sdl {

WindowFrames::WindowFrames(Scene& scene, const WindowOptions& options, SDL_Window* window, SDL_Renderer* renderer,
                           SceneRenderer& core, bool drawIntoWindowSurface)
    : scene_(scene),
      options_(options),
      window_(window),
      renderer_(renderer),
      core_(core),
      drawIntoWindowSurface_(drawIntoWindowSurface),
      input_(scene, options.onKey),
      pacer_(options.rest),
      frequency_(static_cast<double>(SDL_GetPerformanceFrequency())),
      last_(SDL_GetPerformanceCounter()) {
  // The scene draws at the end of its frame, after its updates; a still frame is not drawn.
  scene_.SetRenderer([this](Scene& s) { Draw(s); });
}

WindowFrames::~WindowFrames() { scene_.SetRenderer(nullptr); }

void WindowFrames::Draw(Scene& s) {
  const bool woken = outputChanged_ || (options_.capture != nullptr && options_.capture->pending());
  const bool toastShown = options_.toast != nullptr && !options_.toast->Visible().empty();
  drawn_ = pacer_.Draw(s.Animating() || toastShown, woken, lastDt_, [&s] { return PictureHash(s); });
  outputChanged_ = false;
  if (drawn_) core_.Render(s);
}

// Follows the output size (viewport and input mapping) and the window surface drawn into: that
// is replaced whenever the window is resized, which can happen while events are polled, so it is
// looked up again right before every frame.
void WindowFrames::SyncOutput() {
  int w = 0, h = 0, pw = 0, ph = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_GetWindowSize(window_, &pw, &ph);
  if (w != lastW_ || h != lastH_ || pw != lastPointsW_) {
    outputChanged_ = true;
    const Viewport v = Viewport::Fit(w, h);
    core_.SetViewport(v);
    pixelsPerPoint_ = pw > 0 ? static_cast<float>(w) / static_cast<float>(pw) : 1.0f;
    input_.SetViewport(v, pixelsPerPoint_);
    lastW_ = w;
    lastH_ = h;
    lastPointsW_ = pw;
  }
  if (!drawIntoWindowSurface_) return;
  core_.SetDirectSurface(nullptr);
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  // Blend straight into it when its pixels are laid out as the direct path expects.
  if (surface != nullptr && (surface->format->format == SDL_PIXELFORMAT_ARGB8888 || surface->format->format == SDL_PIXELFORMAT_RGB888)) {
    core_.SetDirectSurface(surface);
  }
}

bool WindowFrames::Step() {
  SyncOutput();
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
    input_.Handle(e);
    outputChanged_ = true;  // any event may change the picture: input, exposure, a resize
  }
  if (input_.quitRequested()) return false;
  input_.Update();

  ++frame_;
  if (options_.beforeFrame) options_.beforeFrame(frame_);
  const Uint64 now = SDL_GetPerformanceCounter();
  // A long stall (dragging the window, a debugger, a hidden tab that got no frames) must not
  // fast-forward the game.
  const double dt = std::clamp(static_cast<double>(now - last_) / frequency_, 0.0, 0.25);
  lastDt_ = dt;
  last_ = now;
  if (options_.capture != nullptr) {
    FrameCapture* capture = options_.capture;
    scene_.AtEndOfFrame([this, capture] { capture->WriteFrame(renderer_, core_.viewport()); });
  }
  SyncOutput();
  scene_.Frame(dt);
  if (drawn_) {
    if (options_.toast != nullptr) core_.DrawToast(options_.toast->Visible());
    SDL_RenderPresent(renderer_);
  }
  if (options_.afterFrame) options_.afterFrame(frame_, drawn_);
  return true;
}

}  // namespace eng::sdl
