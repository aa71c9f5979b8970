#include "platform/sdl/Offscreen.h"

#include <cmath>
#include <stdexcept>

namespace eng::sdl {

SurfaceOwner CropToCanvas(SDL_Surface* frame, const Viewport& viewport) {
  SDL_Rect area = viewport.CanvasPixels();
  SurfaceOwner out(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (out == nullptr) return nullptr;
  SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(frame, &area, out.get(), nullptr);
  return out;
}

OffscreenRenderer::OffscreenRenderer(int width, int height, std::filesystem::path resourceDir, std::shared_ptr<FontLibrary> fonts) {
  surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888));
  if (surface_ == nullptr) throw std::runtime_error(std::string("Off-screen surface: ") + SDL_GetError());
  renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  if (renderer_ == nullptr) throw std::runtime_error(std::string("Software renderer: ") + SDL_GetError());
  scene_renderer_ = std::make_unique<SceneRenderer>(renderer_.get(), std::move(resourceDir), std::move(fonts));
  scene_renderer_->SetViewport(Viewport::Fit(surface_->w, surface_->h));
  scene_renderer_->SetDirectSurface(surface_.get());
}

OffscreenRenderer::~OffscreenRenderer() { Detach(); }

void OffscreenRenderer::Render(Scene& scene) {
  scene_renderer_->Render(scene);
  if (toast != nullptr) scene_renderer_->DrawToast(toast->Visible());
  SDL_RenderPresent(renderer_.get());
}

void OffscreenRenderer::Attach(Scene& scene) {
  Detach();
  attached_ = &scene;
  scene.SetRenderer([this](Scene& s) { Render(s); });
}

void OffscreenRenderer::Detach() {
  if (attached_ != nullptr) attached_->SetRenderer(nullptr);
  attached_ = nullptr;
}

bool OffscreenRenderer::SavePng(const std::filesystem::path& path) const { return WritePngAtomically(surface_.get(), path); }

bool OffscreenRenderer::SaveCanvasPng(const std::filesystem::path& path) const {
  return WritePngAtomically(CropToCanvas(surface_.get(), scene_renderer_->viewport()).get(), path);
}

std::function<bool(const std::filesystem::path&)> OffscreenRenderer::CaptureWriter() {
  return [this](const std::filesystem::path& path) { return SaveCanvasPng(path); };
}

SDL_Color OffscreenRenderer::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
  const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
  SDL_Color c;
  SDL_GetRGBA(row[x], surface_->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

SDL_Color OffscreenRenderer::PixelAtCanvas(Vec2 p) const {
  const Viewport& v = scene_renderer_->viewport();
  return PixelAt(static_cast<int>(std::floor(v.offsetX + p.x * v.scale)), static_cast<int>(std::floor(v.offsetY + (kCanvasHeight - p.y) * v.scale)));
}

}  // namespace eng::sdl
