#pragma once
// The scene renderer on a software surface: real pictures with no display (tests, scripts, the
// headless mode). Needs no SDL video subsystem.
#include <SDL.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/Scene.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/SdlOwners.h"

namespace eng::sdl {

class OffscreenRenderer {
 public:
  // Throws FontError when no Japanese font is installed, std::runtime_error when SDL cannot make
  // the surface.
  OffscreenRenderer(int width, int height, std::filesystem::path resourceDir, std::shared_ptr<FontLibrary> fonts = nullptr);
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  void Render(Scene& scene);
  // Makes the scene draw here at the end of each of its frames (until Detach or destruction).
  void Attach(Scene& scene);
  void Detach();

  // The whole surface; SaveCanvasPng only the canvas without the letterbox bars.
  bool SavePng(const std::filesystem::path& path) const;
  bool SaveCanvasPng(const std::filesystem::path& path) const;
  // For RecordingCapture::writer: writes the last rendered frame.
  std::function<bool(const std::filesystem::path&)> CaptureWriter();

  // Pixel (x right, y down) of the last frame; {0,0,0,0} outside the surface.
  SDL_Color PixelAt(int x, int y) const;
  // Pixel under a canvas point (y up).
  SDL_Color PixelAtCanvas(Vec2 canvasPoint) const;

  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  SDL_Surface* surface() const { return surface_.get(); }
  SceneRenderer& renderer() { return *scene_renderer_; }
  const Viewport& viewport() const { return scene_renderer_->viewport(); }

  // Drawn on top of every frame while it shows something.
  Toast* toast = nullptr;

 private:
  SurfaceOwner surface_;
  RendererOwner renderer_;  // draws into the surface
  std::unique_ptr<SceneRenderer> scene_renderer_;
  Scene* attached_ = nullptr;
};

// A copy of the canvas part of a surface; null when SDL could not make one.
SurfaceOwner CropToCanvas(SDL_Surface* frame, const Viewport& viewport);

}  // namespace eng::sdl
