#pragma once
// Draws the widget tree of a scene onto any SDL_Renderer: a window's or a software surface's.
//
// The 720 x 1280 canvas is scaled to fit the output and centred (letterboxing); nothing is drawn
// outside it. Colours: image tint x opacity groups (multiplied down the tree). A Gradient colours
// its object's shape through vertex colours: at height v (0 bottom, 1 top) the colour is
// lerp(bottom, top, clamp(v + offset, 0, 1)), so a positive offset moves the blend point down.
#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Scene.h"
#include "engine/Widgets.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/SdlOwners.h"

namespace eng::sdl {

// Where the canvas lands in an output of pixelWidth x pixelHeight.
struct Viewport {
  int pixelWidth = static_cast<int>(kCanvasWidth);
  int pixelHeight = static_cast<int>(kCanvasHeight);
  float scale = 1.0f;  // pixels per canvas unit
  float offsetX = 0, offsetY = 0;  // top-left corner of the canvas, in pixels

  static Viewport Fit(int pixelWidth, int pixelHeight);
  SDL_FRect ToPixels(const Rect& canvasRect) const;
  Vec2 ToCanvas(float px, float py) const;  // pixel (y down) to canvas point (y up)
  SDL_Rect CanvasPixels() const;
};

// A short note drawn on top of everything (e.g. where a shared picture was saved).
class Toast {
 public:
  void Show(std::string text, double seconds = 4.0);
  // The text to draw now; empty once it has timed out.
  std::string Visible() const;

 private:
  std::string text_;
  std::chrono::steady_clock::time_point until_{};
};

class SceneRenderer {
 public:
  // `renderer` is borrowed. Fonts may be shared between renderers; when null a FontLibrary is
  // opened here (throws FontError when no Japanese font is installed).
  SceneRenderer(SDL_Renderer* renderer, std::filesystem::path resourceDir, std::shared_ptr<FontLibrary> fonts = nullptr);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // The surface a software renderer draws into (ARGB8888): translucent fills are then blended
  // straight into it, several times faster than SDL's generic path.
  void SetDirectSurface(SDL_Surface* surface) { directSurface_ = surface; }

  // A change of scale drops cached textures (pictures are prepared for one scale).
  void SetViewport(const Viewport& viewport);
  const Viewport& viewport() const { return viewport_; }

  // Clears the output (bars in `letterboxColor`, the canvas in `canvasColor`) and draws the scene.
  void Render(Scene& scene);
  // Draws the note near the bottom of the canvas.
  void DrawToast(const std::string& text);

  Color canvasColor{0, 0, 0, 1};
  // The screens' own background, which the web page's body also wears (src/platform/web/index.html),
  // so the bars of a window or page of another shape read as part of the app.
  Color letterboxColor = Color::Rgb(0x10, 0x2A, 0x2B);

  // Sprite keys whose pictures could not be loaded (each was logged once).
  const std::set<std::string>& missingSprites() const { return missing_; }
  std::size_t cachedTexts() const { return texts_.size(); }
  std::size_t cachedSprites() const { return sprites_.size(); }
  // Pixel bytes held by the label and picture textures.
  std::size_t cachedTextBytes() const { return textBytes_; }
  std::size_t cachedSpriteBytes() const { return spriteBytes_; }

  // Each cache is trimmed to its budget after every frame, least recently drawn first, never below
  // what that frame drew: a long list or a large window cannot make it grow without bound.
  static constexpr std::size_t kTextBudgetBytes = 12u << 20;
  static constexpr std::size_t kSpriteBudgetBytes = 12u << 20;

 private:
  struct SpriteTexture {
    TextureOwner texture;  // null: picture missing
    int width = 0, height = 0;
    long lastUsed = 0;
    std::size_t bytes = 0;
  };
  struct TextTexture {
    TextureOwner texture;  // null: nothing to draw (empty text)
    int width = 0, height = 0;
    long lastUsed = 0;
    std::size_t bytes = 0;
  };
  struct TextStyle {
    int fontSize = 28;
    bool bold = false;
    bool richText = true;
    float lineSpacing = 1.0f;
    TextAlign alignment = TextAlign::MiddleCenter;
  };
  struct EdgePixel {  // one pixel column of a row, blended by its coverage (in the alpha)
    int x;
    float y0, y1;
    SDL_Color colour;
  };
  struct NodeState {
    float alpha = 1;
    SDL_Rect clip{};       // what this object may draw into
    SDL_Rect childClip{};  // what its children may draw into (narrowed by a scroll view)
  };

  void DrawObject(GameObject& o, const NodeState& st);
  void DrawImage(const GameObject& o, const Image& image, const Gradient* gradient, float alpha);
  void DrawGradientOnly(const GameObject& o, const Gradient& gradient, float alpha);
  void DrawInputField(const GameObject& o, const InputField& field, float alpha);
  void DrawPlaceholder(const GameObject& o, const std::string& key, float alpha);
  // Draws a string in the object's rect; returns the drawn pixel rect (w = 0 when nothing).
  SDL_FRect DrawString(const std::string& text, const TextStyle& style, const GameObject& o, Color color, float alpha);
  SDL_FRect DrawStringInBox(const std::string& text, const TextStyle& style, const SDL_FRect& box, Vec2 worldScale,
                            Vec2 unscaledBox, Color color, float alpha);
  // Fills a (rounded) rect with a vertical two-colour blend, in pixels.
  void FillShape(const SDL_FRect& r, float radius, Color top, Color bottom, float offset, float alpha);
  void FillTextured(SDL_Texture* texture, const SDL_FRect& r, Color top, Color bottom, float offset, float alpha);

  SpriteTexture& Sprite(const std::string& key);
  // Text textures carry their colour (blitting a tinted texture is the slow path in software).
  TextTexture* TextFor(const std::string& text, const TextStyle& style, float wrapWidth, Color color);
  SurfaceOwner LayoutText(const std::string& text, const TextStyle& style, float wrapWidth, SDL_Color rgb);
  void SetClip(const SDL_Rect& clip);
  void ResetClip();
  // Flushes queued drawing; returns the clip within the direct surface.
  SDL_Rect FlushForDirect();
  void BlendRowDirect(const SDL_FRect& rect, SDL_Color c);
  void DrawEdgePixels(const std::vector<EdgePixel>& edges);
  void DropTextures();
  template <class Map>
  void TrimToBudget(Map& cache, std::size_t& bytes, std::size_t budget);

  SDL_Renderer* renderer_;
  SDL_Surface* directSurface_ = nullptr;
  std::filesystem::path resourceDir_;
  std::shared_ptr<FontLibrary> fonts_;
  Viewport viewport_;
  std::unordered_map<std::string, SpriteTexture> sprites_;
  std::unordered_map<std::string, TextTexture> texts_;
  std::set<std::string> missing_;
  std::size_t textBytes_ = 0, spriteBytes_ = 0;
  long frame_ = 0;
  SDL_Rect currentClip_{-1, -1, -1, -1};
};

// Writes the pixels as PNG through a temporary file, so a reader never sees half a picture.
bool WritePngAtomically(SDL_Surface* surface, const std::filesystem::path& path);

}  // namespace eng::sdl
