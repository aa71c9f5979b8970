#include "platform/sdl/Renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/sdl/Diagnostics.h"

namespace eng::sdl {

// ---- viewport ----

Viewport Viewport::Fit(int pixelWidth, int pixelHeight) {
  Viewport v;
  v.pixelWidth = std::max(1, pixelWidth);
  v.pixelHeight = std::max(1, pixelHeight);
  v.scale = std::min(static_cast<float>(v.pixelWidth) / kCanvasWidth, static_cast<float>(v.pixelHeight) / kCanvasHeight);
  // Whole-pixel offsets keep edges and text crisp.
  v.offsetX = std::floor((static_cast<float>(v.pixelWidth) - kCanvasWidth * v.scale) / 2);
  v.offsetY = std::floor((static_cast<float>(v.pixelHeight) - kCanvasHeight * v.scale) / 2);
  return v;
}

SDL_FRect Viewport::ToPixels(const Rect& r) const {
  return {offsetX + r.x * scale, offsetY + (kCanvasHeight - (r.y + r.h)) * scale, r.w * scale, r.h * scale};
}

Vec2 Viewport::ToCanvas(float px, float py) const { return {(px - offsetX) / scale, kCanvasHeight - (py - offsetY) / scale}; }

SDL_Rect Viewport::CanvasPixels() const {
  const int x = static_cast<int>(offsetX), y = static_cast<int>(offsetY);
  const int w = std::min(pixelWidth - x, static_cast<int>(std::lround(kCanvasWidth * scale)));
  const int h = std::min(pixelHeight - y, static_cast<int>(std::lround(kCanvasHeight * scale)));
  return {x, y, w, h};
}

// ---- toast ----

void Toast::Show(std::string text, double seconds) {
  text_ = std::move(text);
  until_ = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}

std::string Toast::Visible() const {
  if (text_.empty() || std::chrono::steady_clock::now() >= until_) return {};
  return text_;
}

// ---- helpers ----

namespace {

Uint8 To8(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(Color c, float alpha) { return {To8(c.r), To8(c.g), To8(c.b), To8(c.a * alpha)}; }

Color Lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out{};
  if (SDL_IntersectRect(&a, &b, &out) == SDL_FALSE) return {0, 0, 0, 0};
  return out;
}

SDL_Rect Enclosing(const SDL_FRect& r) {
  const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
  const int x1 = static_cast<int>(std::ceil(r.x + r.w)), y1 = static_cast<int>(std::ceil(r.y + r.h));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Horizontal fractions of the free space left of the text, and vertical above it.
float AlignX(TextAlign a) {
  switch (a) {
    case TextAlign::UpperLeft: case TextAlign::MiddleLeft: case TextAlign::LowerLeft: return 0.0f;
    case TextAlign::UpperCenter: case TextAlign::MiddleCenter: case TextAlign::LowerCenter: return 0.5f;
    default: return 1.0f;
  }
}
float AlignY(TextAlign a) {
  switch (a) {
    case TextAlign::UpperLeft: case TextAlign::UpperCenter: case TextAlign::UpperRight: return 0.0f;
    case TextAlign::MiddleLeft: case TextAlign::MiddleCenter: case TextAlign::MiddleRight: return 0.5f;
    default: return 1.0f;
  }
}

bool IsTileKey(const std::string& key) {
  return key.size() == 6 && key.compare(0, 4, "hai_") == 0 && std::isdigit(static_cast<unsigned char>(key[4])) &&
         std::isdigit(static_cast<unsigned char>(key[5]));
}

// Keys name files under the resources folder; anything that could leave it is refused.
bool SafeKey(const std::string& key) {
  if (key.empty() || key.front() == '/' || key.find("..") != std::string::npos || key.find('\\') != std::string::npos) return false;
  return std::none_of(key.begin(), key.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

// Area-averaging reduction (premultiplied, so transparent edges do not darken).
SurfaceOwner Downscale(SDL_Surface* src, int dw, int dh) {
  SurfaceOwner dst(SDL_CreateRGBSurfaceWithFormat(0, dw, dh, 32, SDL_PIXELFORMAT_ARGB8888));
  if (dst == nullptr) return nullptr;
  const int sw = src->w, sh = src->h;
  for (int y = 0; y < dh; ++y) {
    const int sy0 = y * sh / dh, sy1 = std::max(sy0 + 1, (y + 1) * sh / dh);
    auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + y * dst->pitch);
    for (int x = 0; x < dw; ++x) {
      const int sx0 = x * sw / dw, sx1 = std::max(sx0 + 1, (x + 1) * sw / dw);
      double a = 0, r = 0, g = 0, b = 0;
      int n = 0;
      for (int yy = sy0; yy < sy1; ++yy) {
        const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + yy * src->pitch);
        for (int xx = sx0; xx < sx1; ++xx) {
          const Uint32 p = in[xx];
          const double pa = static_cast<double>((p >> 24) & 0xFF);
          a += pa;
          r += pa * static_cast<double>((p >> 16) & 0xFF);
          g += pa * static_cast<double>((p >> 8) & 0xFF);
          b += pa * static_cast<double>(p & 0xFF);
          ++n;
        }
      }
      Uint32 value = 0;
      if (a > 0) {
        const auto c = [&](double v) { return static_cast<Uint32>(std::clamp(std::lround(v / a), 0L, 255L)); };
        value = (static_cast<Uint32>(std::lround(a / n)) << 24) | (c(r) << 16) | (c(g) << 8) | c(b);
      }
      out[x] = value;
    }
  }
  return dst;
}

}  // namespace

bool WritePngAtomically(SDL_Surface* surface, const std::filesystem::path& path) {
  if (surface == nullptr) return false;
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  const std::filesystem::path temp = path.string() + ".part";
  if (IMG_SavePNG(surface, temp.string().c_str()) != 0) {
    Warn("Could not write " + path.string() + ": " + IMG_GetError());
    std::filesystem::remove(temp, ec);
    return false;
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    Warn("Could not write " + path.string() + ": " + ec.message());
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

// ---- renderer ----

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, std::filesystem::path resourceDir, std::shared_ptr<FontLibrary> fonts)
    : renderer_(renderer), resourceDir_(std::move(resourceDir)), fonts_(fonts ? std::move(fonts) : std::make_shared<FontLibrary>()) {
  int w = 0, h = 0;
  if (renderer_ != nullptr && SDL_GetRendererOutputSize(renderer_, &w, &h) == 0) viewport_ = Viewport::Fit(w, h);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::DropTextures() {
  sprites_.clear();
  texts_.clear();
  spriteBytes_ = 0;
  textBytes_ = 0;
}

void SceneRenderer::SetViewport(const Viewport& viewport) {
  if (viewport.scale != viewport_.scale) DropTextures();
  viewport_ = viewport;
}

void SceneRenderer::SetClip(const SDL_Rect& clip) {
  if (clip.x == currentClip_.x && clip.y == currentClip_.y && clip.w == currentClip_.w && clip.h == currentClip_.h) return;
  currentClip_ = clip;
  SDL_RenderSetClipRect(renderer_, &clip);
}

void SceneRenderer::ResetClip() {
  SDL_RenderSetClipRect(renderer_, nullptr);
  currentClip_ = {-1, -1, -1, -1};
}

void SceneRenderer::Render(Scene& scene) {
  ++frame_;
  ResetClip();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  const SDL_Color bars = ToSdl(letterboxColor, 1.0f);
  SDL_SetRenderDrawColor(renderer_, bars.r, bars.g, bars.b, 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect canvas = viewport_.CanvasPixels();
  const SDL_Color bg = ToSdl(canvasColor, 1.0f);
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  SDL_RenderFillRect(renderer_, &canvas);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

  const std::vector<GameObject*> order = scene.DrawOrder();
  std::unordered_map<const GameObject*, NodeState> states;
  states.reserve(order.size());
  const NodeState root{1.0f, canvas, canvas};
  for (GameObject* o : order) {
    const NodeState* parent = &root;
    if (o->parent() != nullptr) {
      if (auto it = states.find(o->parent()); it != states.end()) parent = &it->second;
    }
    NodeState st;
    st.alpha = parent->alpha;
    if (const CanvasGroup* g = o->GetComponent<CanvasGroup>(); g != nullptr && g->enabled) st.alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
    st.clip = parent->childClip;
    st.childClip = st.clip;
    if (const ScrollRect* sr = o->GetComponent<ScrollRect>(); sr != nullptr && sr->enabled) {
      st.childClip = Intersect(st.clip, Enclosing(viewport_.ToPixels(o->WorldRect())));
    }
    states.emplace(o, st);
    if (st.alpha <= 0.0f || st.clip.w <= 0 || st.clip.h <= 0) continue;
    DrawObject(*o, st);
  }
  ResetClip();

  // Labels that change every frame (a stopwatch) must not pile up textures, nor the labels of a
  // screen that has closed.
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (frame_ - it->second.lastUsed > 30) {
      textBytes_ -= it->second.bytes;
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
  TrimToBudget(texts_, textBytes_, kTextBudgetBytes);
  TrimToBudget(sprites_, spriteBytes_, kSpriteBudgetBytes);
}

template <class Map>
void SceneRenderer::TrimToBudget(Map& cache, std::size_t& bytes, std::size_t budget) {
  // Least recently drawn first; what this frame drew stays whatever the budget.
  while (bytes > budget) {
    auto oldest = cache.end();
    for (auto it = cache.begin(); it != cache.end(); ++it) {
      if (it->second.texture != nullptr && it->second.lastUsed < frame_ && (oldest == cache.end() || it->second.lastUsed < oldest->second.lastUsed)) {
        oldest = it;
      }
    }
    if (oldest == cache.end()) return;
    bytes -= oldest->second.bytes;
    cache.erase(oldest);
  }
}

void SceneRenderer::DrawObject(GameObject& o, const NodeState& st) {
  const Vec2 ws = o.WorldScale();
  if (ws.x == 0.0f || ws.y == 0.0f) return;
  SetClip(st.clip);
  const Gradient* gradient = o.GetComponent<Gradient>();
  if (gradient != nullptr && !gradient->enabled) gradient = nullptr;
  if (const Image* image = o.GetComponent<Image>(); image != nullptr && image->enabled) {
    DrawImage(o, *image, gradient, st.alpha);
  } else if (gradient != nullptr) {
    DrawGradientOnly(o, *gradient, st.alpha);
  }
  if (const InputField* field = o.GetComponent<InputField>(); field != nullptr && field->enabled) {
    DrawInputField(o, *field, st.alpha);
  } else if (const Text* text = o.GetComponent<Text>(); text != nullptr && text->enabled) {
    TextStyle style{text->fontSize, text->bold, text->richText, text->lineSpacing, text->alignment};
    DrawString(text->text, style, o, text->color, st.alpha);
  }
}

void SceneRenderer::DrawImage(const GameObject& o, const Image& image, const Gradient* gradient, float alpha) {
  const SDL_FRect r = viewport_.ToPixels(o.WorldRect());
  if (r.w <= 0 || r.h <= 0) return;
  if (image.sprite != nullptr && !image.sprite->key.empty()) {
    SpriteTexture& s = Sprite(image.sprite->key);
    if (s.texture == nullptr) {
      DrawPlaceholder(o, image.sprite->key, alpha);
      return;
    }
    if (gradient != nullptr) {
      FillTextured(s.texture.get(), r, Multiply(gradient->top, image.color), Multiply(gradient->bottom, image.color), gradient->offset, alpha);
      return;
    }
    const SDL_Color c = ToSdl(image.color, alpha);
    SDL_SetTextureColorMod(s.texture.get(), c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(s.texture.get(), c.a);
    SDL_RenderCopyF(renderer_, s.texture.get(), nullptr, &r);
    return;
  }
  const Vec2 ws = o.WorldScale();
  const float radius = image.cornerRadius * viewport_.scale * std::min(std::fabs(ws.x), std::fabs(ws.y));
  if (gradient != nullptr) {
    FillShape(r, radius, Multiply(gradient->top, image.color), Multiply(gradient->bottom, image.color), gradient->offset, alpha);
  } else {
    FillShape(r, radius, image.color, image.color, 0.0f, alpha);
  }
}

void SceneRenderer::DrawGradientOnly(const GameObject& o, const Gradient& gradient, float alpha) {
  const SDL_FRect r = viewport_.ToPixels(o.WorldRect());
  if (r.w <= 0 || r.h <= 0) return;
  FillShape(r, 0.0f, gradient.top, gradient.bottom, gradient.offset, alpha);
}

void SceneRenderer::DrawPlaceholder(const GameObject& o, const std::string& key, float alpha) {
  const SDL_FRect r = viewport_.ToPixels(o.WorldRect());
  const float radius = std::min(r.w, r.h) * 0.12f;
  FillShape(r, radius, Color::Rgb(90, 90, 90), Color::Rgb(90, 90, 90), 0, alpha);
  const float inset = std::max(1.0f, std::min(r.w, r.h) * 0.05f);
  const SDL_FRect inner{r.x + inset, r.y + inset, r.w - 2 * inset, r.h - 2 * inset};
  FillShape(inner, std::max(0.0f, radius - inset), Color::Rgb(200, 200, 200), Color::Rgb(200, 200, 200), 0, alpha);
  const Vec2 ws = o.WorldScale();
  const Vec2 unscaled{o.transform.size.x * viewport_.scale, o.transform.size.y * viewport_.scale};
  TextStyle style;
  style.richText = false;
  style.fontSize = std::max(6, static_cast<int>(std::min(o.transform.size.x, o.transform.size.y) / 4.5f));
  DrawStringInBox(key, style, r, ws, unscaled, Color::Rgb(40, 40, 40), alpha);
}

SDL_FRect SceneRenderer::DrawString(const std::string& text, const TextStyle& style, const GameObject& o, Color color, float alpha) {
  const SDL_FRect box = viewport_.ToPixels(o.WorldRect());
  const Vec2 unscaled{o.transform.size.x * viewport_.scale, o.transform.size.y * viewport_.scale};
  return DrawStringInBox(text, style, box, o.WorldScale(), unscaled, color, alpha);
}

SDL_FRect SceneRenderer::DrawStringInBox(const std::string& text, const TextStyle& style, const SDL_FRect& box, Vec2 ws,
                                         Vec2 unscaledBox, Color color, float alpha) {
  if (text.empty()) return {box.x, box.y, 0, 0};
  TextTexture* t = TextFor(text, style, unscaledBox.x, color);
  if (t == nullptr || t->texture == nullptr) return {box.x, box.y, 0, 0};
  const float sx = std::fabs(ws.x), sy = std::fabs(ws.y);
  const float tw = static_cast<float>(t->width), th = static_cast<float>(t->height);
  SDL_FRect dst{box.x + (unscaledBox.x - tw) * AlignX(style.alignment) * sx, box.y + (unscaledBox.y - th) * AlignY(style.alignment) * sy,
                tw * sx, th * sy};
  // Unscaled glyphs land on whole pixels.
  if (sx == 1.0f && sy == 1.0f) {
    dst.x = std::round(dst.x);
    dst.y = std::round(dst.y);
  }
  // The colour is in the texture; only fading labels pay for alpha modulation.
  SDL_SetTextureAlphaMod(t->texture.get(), To8(color.a * alpha));
  SDL_RenderCopyF(renderer_, t->texture.get(), nullptr, &dst);
  return dst;
}

void SceneRenderer::DrawInputField(const GameObject& o, const InputField& field, float alpha) {
  TextStyle style;
  style.richText = false;
  style.alignment = TextAlign::MiddleLeft;
  Color color = Color::Rgb(50, 50, 50);
  if (const Text* t = o.GetComponent<Text>(); t != nullptr) {
    style.fontSize = t->fontSize;
    style.bold = t->bold;
    style.alignment = t->alignment;
    color = t->color;
  }
  // A selected text gives way to the input method's pending text, which will replace it.
  const std::string committed = field.allSelected() && !field.composition.empty() ? std::string() : field.text;
  const std::string shown = committed + field.composition;
  if (shown.empty()) {
    if (!field.placeholder.empty()) {
      Color faded = color;
      faded.a *= 0.5f;
      DrawString(field.placeholder, style, o, faded, alpha);
    }
  }
  const SDL_FRect drawn = shown.empty() ? SDL_FRect{} : DrawString(shown, style, o, color, alpha);
  const SDL_FRect box = viewport_.ToPixels(o.WorldRect());
  const float sy = std::fabs(o.WorldScale().y);
  const float lineH = static_cast<float>(style.fontSize) * viewport_.scale * sy;
  const float midY = box.y + box.h * 0.5f;
  const SDL_Color c = ToSdl(color, alpha);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  float end = drawn.w > 0 ? drawn.x + drawn.w : box.x + box.w * AlignX(style.alignment);
  if (field.focused() && field.allSelected() && field.composition.empty() && drawn.w > 0) {
    // The selection: a light wash over the whole text, which typing will replace.
    const SDL_Color wash = ToSdl(Color{0.2f, 0.55f, 1.0f, 0.3f}, alpha);
    SDL_SetRenderDrawColor(renderer_, wash.r, wash.g, wash.b, wash.a);
    const SDL_FRect selection{drawn.x - 2, midY - lineH * 0.6f, drawn.w + 4, lineH * 1.2f};
    SDL_RenderFillRectF(renderer_, &selection);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  }
  if (!field.composition.empty() && drawn.w > 0) {
    // The input method's pending text is underlined, as desktop IMEs show it.
    float committedW = 0;
    if (!committed.empty()) {
      if (TextTexture* t = TextFor(committed, style, o.transform.size.x * viewport_.scale, color); t != nullptr) {
        committedW = static_cast<float>(t->width) * std::fabs(o.WorldScale().x);
      }
    }
    const SDL_FRect underline{drawn.x + committedW, drawn.y + drawn.h - std::max(1.0f, lineH * 0.06f), end - drawn.x - committedW,
                              std::max(1.0f, lineH * 0.06f)};
    SDL_RenderFillRectF(renderer_, &underline);
  }
  if (field.focused()) {
    const SDL_FRect caret{end + 1, midY - lineH * 0.55f, std::max(1.0f, viewport_.scale * 2), lineH * 1.1f};
    SDL_RenderFillRectF(renderer_, &caret);
  }
}

void SceneRenderer::FillShape(const SDL_FRect& r, float radius, Color top, Color bottom, float offset, float alpha) {
  radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
  // Opaque shapes need no blending, and the software renderer's blended paths cost many times
  // more per pixel.
  const bool opaque = top.a * alpha >= 1.0f && bottom.a * alpha >= 1.0f;
  if (radius < 0.5f && top == bottom) {
    const SDL_Color c = ToSdl(top, alpha);
    SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &r);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return;
  }
  // One colour per pixel row (the blend is vertical): each row is filled as one span, cut to the
  // corner arcs, with the pixels the arcs cross blended by how much of them the shape covers.
  // Filled spans cost far less than triangles in the software renderer and are exact everywhere;
  // rows of equal colour and span are merged.
  const auto colourAt = [&](float localY) {
    if (top == bottom) return ToSdl(top, alpha);
    const float v = 1 - localY / r.h;
    return ToSdl(Lerp(bottom, top, std::clamp(v + offset, 0.0f, 1.0f)), alpha);
  };
  const auto scaled = [](SDL_Color c, float coverage) {
    c.a = static_cast<Uint8>(std::lround(static_cast<float>(c.a) * std::clamp(coverage, 0.0f, 1.0f)));
    return c;
  };
  struct Run {
    SDL_FRect rect;
    SDL_Color colour;
  };
  std::vector<Run> runs;
  std::vector<EdgePixel> edges;
  runs.reserve(static_cast<std::size_t>(r.h) + 2);
  const float cxL = r.x + radius, cxR = r.x + r.w - radius;
  const int minX = static_cast<int>(std::floor(r.x)), maxX = static_cast<int>(std::ceil(r.x + r.w));
  const int first = static_cast<int>(std::floor(r.y)), last = static_cast<int>(std::ceil(r.y + r.h));
  for (int row = first; row < last; ++row) {
    const float y0 = std::max(static_cast<float>(row), r.y), y1 = std::min(static_cast<float>(row + 1), r.y + r.h);
    if (y1 <= y0) continue;
    const float mid = (y0 + y1) / 2 - r.y;
    SDL_Color c = colourAt(mid);
    SDL_FRect span{r.x, y0, r.w, y1 - y0};
    float dy = -1;
    if (radius >= 0.5f && mid < radius) dy = radius - mid;
    if (radius >= 0.5f && mid > r.h - radius) dy = mid - (r.h - radius);
    if (dy > 0) {
      const float outer = std::sqrt(std::max(0.0f, (radius + 0.5f) * (radius + 0.5f) - dy * dy));
      const float inner = radius - 0.5f > dy ? std::sqrt((radius - 0.5f) * (radius - 0.5f) - dy * dy) : 0.0f;
      const int fullL = std::max(minX, static_cast<int>(std::ceil(cxL - inner - 0.5f)));
      const int fullR = std::min(maxX, static_cast<int>(std::floor(cxR + inner + 0.5f)));  // exclusive
      const auto coverage = [&](int px) {
        const float x = static_cast<float>(px) + 0.5f;
        const float dx = x < cxL ? cxL - x : (x > cxR ? x - cxR : 0.0f);
        return radius + 0.5f - std::sqrt(dx * dx + dy * dy);
      };
      for (int px = std::max(minX, static_cast<int>(std::floor(cxL - outer))); px < fullL; ++px) {
        if (const float k = coverage(px); k > 0.004f) edges.push_back({px, y0, y1, scaled(c, k)});
      }
      for (int px = std::max(fullR, fullL); px < std::min(maxX, static_cast<int>(std::ceil(cxR + outer))); ++px) {
        if (const float k = coverage(px); k > 0.004f) edges.push_back({px, y0, y1, scaled(c, k)});
      }
      if (fullR <= fullL) continue;
      span.x = static_cast<float>(fullL);
      span.w = static_cast<float>(fullR - fullL);
      // The outermost row may be only partly inside the shape along its whole length.
      c = scaled(c, radius + 0.5f - dy);
    }
    if (!runs.empty()) {
      Run& prev = runs.back();
      const bool same = prev.colour.r == c.r && prev.colour.g == c.g && prev.colour.b == c.b && prev.colour.a == c.a;
      if (same && std::fabs(prev.rect.x - span.x) < 0.01f && std::fabs(prev.rect.w - span.w) < 0.01f &&
          std::fabs(prev.rect.y + prev.rect.h - y0) < 0.01f) {
        prev.rect.h = y1 - prev.rect.y;
        continue;
      }
    }
    runs.push_back({span, c});
  }
  for (const Run& run : runs) {
    if (directSurface_ != nullptr && run.colour.a < 255) {
      BlendRowDirect(run.rect, run.colour);
      continue;
    }
    SDL_SetRenderDrawBlendMode(renderer_, run.colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, run.colour.r, run.colour.g, run.colour.b, run.colour.a);
    SDL_RenderFillRectF(renderer_, &run.rect);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  DrawEdgePixels(edges);
}

void SceneRenderer::DrawEdgePixels(const std::vector<EdgePixel>& edges) {
  if (edges.empty()) return;
  if (directSurface_ != nullptr) {
    SDL_Surface* s = directSurface_;
    const SDL_Rect clip = FlushForDirect();
    for (const EdgePixel& e : edges) {
      const int yStart = std::max(clip.y, static_cast<int>(std::lround(e.y0)));
      const int yEnd = std::min(clip.y + clip.h, static_cast<int>(std::lround(e.y1)));
      if (e.x < clip.x || e.x >= clip.x + clip.w) continue;
      const Uint32 a = e.colour.a, inv = 255 - a;
      for (int y = yStart; y < yEnd; ++y) {
        Uint32& d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[e.x];
        const auto mix = [&](int shift, Uint32 src) { return ((src * a + ((d >> shift) & 0xFF) * inv + 127) / 255) << shift; };
        d = mix(24, 255) | mix(16, e.colour.r) | mix(8, e.colour.g) | mix(0, e.colour.b);
      }
    }
    return;
  }
  // Other renderers: one quad per pixel, all in one call.
  std::vector<SDL_Vertex> verts;
  std::vector<int> idx;
  verts.reserve(edges.size() * 4);
  idx.reserve(edges.size() * 6);
  for (const EdgePixel& e : edges) {
    const float x0 = static_cast<float>(e.x), x1 = x0 + 1;
    const int a = static_cast<int>(verts.size());
    for (SDL_FPoint p : {SDL_FPoint{x0, e.y0}, SDL_FPoint{x1, e.y0}, SDL_FPoint{x0, e.y1}, SDL_FPoint{x1, e.y1}}) {
      verts.push_back({p, e.colour, {0, 0}});
    }
    idx.insert(idx.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
  }
  SDL_RenderGeometry(renderer_, nullptr, verts.data(), static_cast<int>(verts.size()), idx.data(), static_cast<int>(idx.size()));
}

SDL_Rect SceneRenderer::FlushForDirect() {
  // Everything queued so far must reach the surface first.
  SDL_RenderFlush(renderer_);
  const SDL_Rect whole{0, 0, directSurface_->w, directSurface_->h};
  return Intersect(currentClip_.w >= 0 ? currentClip_ : whole, whole);
}

void SceneRenderer::BlendRowDirect(const SDL_FRect& fr, SDL_Color c) {
  SDL_Surface* s = directSurface_;
  const SDL_Rect clip = FlushForDirect();
  const Uint32 a = c.a, inv = 255 - a;
  // Two channels at a time: (red, blue) and (alpha, green) pairs of 8 bits in 16-bit lanes.
  const Uint32 srcRB = ((static_cast<Uint32>(c.r) << 16) | c.b) * a;
  const Uint32 srcAG = ((255u << 16) | c.g) * a;
  const int x0 = std::max(clip.x, static_cast<int>(std::lround(fr.x)));
  const int x1 = std::min(clip.x + clip.w, static_cast<int>(std::lround(fr.x + fr.w)));
  const int y0 = std::max(clip.y, static_cast<int>(std::lround(fr.y)));
  const int y1 = std::min(clip.y + clip.h, static_cast<int>(std::lround(fr.y + fr.h)));
  for (int y = y0; y < y1; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = x0; x < x1; ++x) {
      const Uint32 d = row[x];
      Uint32 rb = srcRB + (d & 0x00FF00FF) * inv;
      Uint32 ag = srcAG + ((d >> 8) & 0x00FF00FF) * inv;
      // Divide each lane by 255 with rounding.
      rb = ((rb + 0x00800080 + ((rb >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
      ag = ((ag + 0x00800080 + ((ag >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
      row[x] = rb | (ag << 8);
    }
  }
}

void SceneRenderer::FillTextured(SDL_Texture* texture, const SDL_FRect& r, Color top, Color bottom, float offset, float alpha) {
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  std::vector<float> ys{0.0f, r.h};
  for (float v : {-offset, 1.0f - offset}) {
    if (v > 0 && v < 1) ys.push_back(r.h * (1 - v));
  }
  std::sort(ys.begin(), ys.end());
  std::vector<SDL_Vertex> verts;
  std::vector<int> idx;
  for (float y : ys) {
    const float v = 1 - y / r.h;
    const SDL_Color c = ToSdl(Lerp(bottom, top, std::clamp(v + offset, 0.0f, 1.0f)), alpha);
    verts.push_back({{r.x, r.y + y}, c, {0, y / r.h}});
    verts.push_back({{r.x + r.w, r.y + y}, c, {1, y / r.h}});
  }
  for (int i = 0; i + 1 < static_cast<int>(ys.size()); ++i) {
    const int a = 2 * i;
    idx.insert(idx.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
  }
  SDL_RenderGeometry(renderer_, texture, verts.data(), static_cast<int>(verts.size()), idx.data(), static_cast<int>(idx.size()));
}

SceneRenderer::SpriteTexture& SceneRenderer::Sprite(const std::string& key) {
  if (auto it = sprites_.find(key); it != sprites_.end()) {
    it->second.lastUsed = frame_;
    return it->second;
  }
  SpriteTexture& entry = sprites_[key];
  entry.lastUsed = frame_;
  if (!SafeKey(key)) {
    if (missing_.insert(key).second) Warn("Picture key refused (outside the resources folder): " + key);
    return entry;
  }
  const std::filesystem::path dir = IsTileKey(key) ? resourceDir_ / "tiles" : resourceDir_;
  // The sharper picture only when the output needs it; @2x otherwise (the files hold that many
  // pixels per canvas unit).
  const int order[2] = {viewport_.scale > 2.0f ? 4 : 2, viewport_.scale > 2.0f ? 2 : 4};
  SurfaceOwner loaded;
  float filePixelsPerUnit = 1;
  std::error_code ec;
  for (int n : order) {
    const std::filesystem::path p = dir / (key + "@" + std::to_string(n) + "x.png");
    if (!std::filesystem::exists(p, ec)) continue;
    loaded.reset(IMG_Load(p.string().c_str()));
    if (loaded != nullptr) {
      filePixelsPerUnit = static_cast<float>(n);
      break;
    }
    Warn("Picture could not be decoded: " + p.string() + " (" + IMG_GetError() + ")");
  }
  if (loaded == nullptr) {
    const std::filesystem::path p = dir / (key + ".png");
    if (std::filesystem::exists(p, ec)) loaded.reset(IMG_Load(p.string().c_str()));
  }
  if (loaded == nullptr) {
    if (missing_.insert(key).second) {
      Warn("Picture missing: " + key + " (looked for " + (dir / (key + "@2x.png")).string() + ")");
    }
    return entry;
  }
  SurfaceOwner argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  loaded.reset();
  if (argb == nullptr) return entry;
  const float reduce = filePixelsPerUnit / viewport_.scale;
  if (reduce >= 1.5f) {
    const int dw = std::max(1, static_cast<int>(std::lround(static_cast<float>(argb->w) / reduce)));
    const int dh = std::max(1, static_cast<int>(std::lround(static_cast<float>(argb->h) / reduce)));
    if (SurfaceOwner small = Downscale(argb.get(), dw, dh); small != nullptr) argb = std::move(small);
  }
  entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, argb.get()));
  entry.width = argb->w;
  entry.height = argb->h;
  if (entry.texture != nullptr) {
    entry.bytes = static_cast<std::size_t>(argb->w) * static_cast<std::size_t>(argb->h) * 4;
    spriteBytes_ += entry.bytes;
  }
  if (entry.texture != nullptr) {
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
  }
  return entry;
}

SceneRenderer::TextTexture* SceneRenderer::TextFor(const std::string& text, const TextStyle& style, float wrapWidth, Color color) {
  const SDL_Color rgb = ToSdl(color, 1.0f);
  std::string key = text;
  key += '\x1f';
  key += std::to_string((rgb.r << 16) | (rgb.g << 8) | rgb.b) + '/';
  key += std::to_string(style.fontSize) + '/' + (style.bold ? 'b' : 'r') + (style.richText ? 'R' : 'P') + '/' +
         std::to_string(std::lround(style.lineSpacing * 100)) + '/' + std::to_string(static_cast<int>(style.alignment)) + '/' +
         std::to_string(std::lround(wrapWidth));
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    TextTexture t;
    if (SurfaceOwner s = LayoutText(text, style, wrapWidth, rgb); s != nullptr) {
      t.texture.reset(SDL_CreateTextureFromSurface(renderer_, s.get()));
      t.width = s->w;
      t.height = s->h;
      if (t.texture != nullptr) {
        t.bytes = static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h) * 4;
        textBytes_ += t.bytes;
      }
      if (t.texture) SDL_SetTextureBlendMode(t.texture.get(), SDL_BLENDMODE_BLEND);
    }
    it = texts_.emplace(std::move(key), std::move(t)).first;
  }
  it->second.lastUsed = frame_;
  return &it->second;
}

namespace {

bool IsClosingMark(char32_t c) {
  static constexpr std::u32string_view kMarks =
      U"、。，．,.!?！？:;：；・ー～）)]｝}」』】〕〉》〙〗ゝゞヽヾ々ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ";
  return kMarks.find(c) != std::u32string_view::npos;
}

bool IsOpeningMark(char32_t c) {
  static constexpr std::u32string_view kMarks = U"（([｛{「『【〔〈《〘〖";
  return kMarks.find(c) != std::u32string_view::npos;
}

}  // namespace

SurfaceOwner SceneRenderer::LayoutText(const std::string& text, const TextStyle& style, float wrapWidth, SDL_Color rgb) {
  struct Glyph {
    std::size_t begin, end;  // bytes in the run's text
    const std::string* source;
    std::size_t face;
    int px;
    int advance;
    bool space;
    bool closing = false;  // never starts a line: 。、」） and the like
    bool opening = false;  // never ends one: 「（【 and the like
  };
  struct Line {
    std::vector<Glyph> glyphs;
    int basePx;  // size of an empty line
  };
  const std::vector<TextRun> runs = style.richText ? ParseRichText(text, style.fontSize) : std::vector<TextRun>{{text, style.fontSize}};
  const auto pixels = [&](int size) { return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * viewport_.scale))); };

  std::vector<Line> lines(1);
  lines.back().basePx = pixels(style.fontSize);
  for (const TextRun& run : runs) {
    const int px = pixels(run.size);
    if (lines.back().glyphs.empty()) lines.back().basePx = px;
    for (std::size_t i = 0; i < run.text.size();) {
      const std::size_t begin = i;
      const char32_t cp = NextCodePoint(run.text, i);
      if (cp == '\r' || cp == '\n') {
        if (cp == '\r' && i < run.text.size() && run.text[i] == '\n') ++i;
        lines.push_back({{}, px});
        continue;
      }
      const std::size_t face = fonts_->FaceFor(cp, px, style.bold);
      TTF_Font* font = fonts_->Get(face, px, style.bold);
      if (font == nullptr) continue;
      int minx, maxx, miny, maxy, advance = 0;
      if (TTF_GlyphMetrics32(font, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance) != 0) advance = 0;
      lines.back().glyphs.push_back({begin, i, &run.text, face, px, advance, cp == ' ' || cp == 0x3000,
                                     IsClosingMark(cp), IsOpeningMark(cp)});
    }
  }

  // Wrap at the rect's width: after the last space when there is one, else between characters
  // (Japanese has no spaces).
  if (wrapWidth >= 1.0f) {
    std::vector<Line> wrapped;
    for (Line& line : lines) {
      Line current{{}, line.basePx};
      int x = 0;
      for (const Glyph& g : line.glyphs) {
        if (!current.glyphs.empty() && x + g.advance > static_cast<int>(wrapWidth) && !g.space) {
          std::size_t cut = current.glyphs.size();
          bool atSpace = false;
          for (std::size_t k = current.glyphs.size(); k-- > 1;) {
            if (current.glyphs[k - 1].space) {
              cut = k;
              atSpace = true;
              break;
            }
          }
          // Between characters, the Japanese line-breaking rules: a closing mark takes the
          // character before it down to the next line, and an opening mark goes down with what
          // follows it (a few characters at most, so a run of marks cannot empty the line).
          for (int moved = 0; !atSpace && cut > 1 && moved < 3; ++moved) {
            const Glyph& first = cut < current.glyphs.size() ? current.glyphs[cut] : g;
            if (!first.closing && !current.glyphs[cut - 1].opening) break;
            --cut;
          }
          Line next{{current.glyphs.begin() + static_cast<std::ptrdiff_t>(cut), current.glyphs.end()}, g.px};
          current.glyphs.resize(cut);
          wrapped.push_back(std::move(current));
          current = std::move(next);
          x = 0;
          for (const Glyph& k : current.glyphs) x += k.advance;
        }
        current.glyphs.push_back(g);
        x += g.advance;
      }
      wrapped.push_back(std::move(current));
    }
    lines = std::move(wrapped);
  }

  // Pieces of one font and size; every piece of a line sits on the line's one baseline. A piece
  // names its face and size rather than holding the font: the font is shared by all sizes.
  struct Piece {
    std::size_t face;
    int px;
    std::string utf8;
    int x, w;
  };
  struct LaidLine {
    std::vector<Piece> pieces;
    int width = 0, ascent = 0, descent = 0, skip = 0;
  };
  std::vector<LaidLine> laid;
  for (const Line& line : lines) {
    LaidLine l;
    for (std::size_t i = 0; i < line.glyphs.size();) {
      const Glyph& g0 = line.glyphs[i];
      Piece p{g0.face, g0.px, {}, l.width, 0};
      std::size_t j = i;
      while (j < line.glyphs.size() && line.glyphs[j].face == g0.face && line.glyphs[j].px == g0.px) {
        p.utf8.append(*line.glyphs[j].source, line.glyphs[j].begin, line.glyphs[j].end - line.glyphs[j].begin);
        ++j;
      }
      i = j;
      int w = 0, h = 0;
      TTF_Font* font = fonts_->Get(p.face, p.px, style.bold);
      if (font == nullptr || TTF_SizeUTF8(font, p.utf8.c_str(), &w, &h) != 0) continue;
      p.w = w;
      l.width += w;
      l.ascent = std::max(l.ascent, TTF_FontAscent(font));
      l.descent = std::max(l.descent, -TTF_FontDescent(font));
      l.skip = std::max(l.skip, TTF_FontLineSkip(font));
      l.pieces.push_back(std::move(p));
    }
    if (l.pieces.empty()) {
      if (TTF_Font* f = fonts_->Get(0, line.basePx, style.bold); f != nullptr) {
        l.ascent = TTF_FontAscent(f);
        l.descent = -TTF_FontDescent(f);
        l.skip = TTF_FontLineSkip(f);
      }
    }
    laid.push_back(std::move(l));
  }
  int width = 0, height = 0;
  for (std::size_t i = 0; i < laid.size(); ++i) {
    width = std::max(width, laid[i].width);
    const int lineH = laid[i].ascent + laid[i].descent;
    height += i + 1 < laid.size() ? std::max(lineH, static_cast<int>(std::lround(static_cast<float>(laid[i].skip) * style.lineSpacing))) : lineH;
  }
  if (width <= 0 || height <= 0) return nullptr;
  SurfaceOwner out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (out == nullptr) return nullptr;
  // Transparent pixels of the text's own colour, so blended glyph edges keep that colour.
  SDL_FillRect(out.get(), nullptr, (static_cast<Uint32>(rgb.r) << 16) | (static_cast<Uint32>(rgb.g) << 8) | rgb.b);
  const float fx = AlignX(style.alignment);
  int top = 0;
  for (std::size_t i = 0; i < laid.size(); ++i) {
    const LaidLine& l = laid[i];
    const int lineX = static_cast<int>(std::lround(static_cast<float>(width - l.width) * fx));
    for (const Piece& p : l.pieces) {
      TTF_Font* font = fonts_->Get(p.face, p.px, style.bold);
      if (font == nullptr) continue;
      const SurfaceOwner glyphs(TTF_RenderUTF8_Blended(font, p.utf8.c_str(), SDL_Color{rgb.r, rgb.g, rgb.b, 255}));
      if (glyphs == nullptr) continue;
      SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_BLEND);
      SDL_Rect dst{lineX + p.x, top + l.ascent - TTF_FontAscent(font), glyphs->w, glyphs->h};
      SDL_BlitSurface(glyphs.get(), nullptr, out.get(), &dst);
    }
    const int lineH = l.ascent + l.descent;
    top += std::max(lineH, static_cast<int>(std::lround(static_cast<float>(l.skip) * style.lineSpacing)));
  }
  return out;
}

void SceneRenderer::DrawToast(const std::string& text) {
  if (text.empty()) return;
  TextStyle style;
  style.fontSize = 24;
  style.richText = false;
  style.alignment = TextAlign::MiddleCenter;
  const float maxW = 600 * viewport_.scale;
  TextTexture* t = TextFor(text, style, maxW, Color::White());
  if (t == nullptr || t->texture == nullptr) return;
  ResetClip();
  const float pad = 18 * viewport_.scale;
  const float w = static_cast<float>(t->width) + 2 * pad, h = static_cast<float>(t->height) + 2 * pad;
  const SDL_Rect canvas = viewport_.CanvasPixels();
  const SDL_FRect back{static_cast<float>(canvas.x) + (static_cast<float>(canvas.w) - w) / 2,
                       static_cast<float>(canvas.y + canvas.h) - 140 * viewport_.scale - h, w, h};
  FillShape(back, 16 * viewport_.scale, Color::Rgb(16, 22, 24, 0.94f), Color::Rgb(16, 22, 24, 0.94f), 0, 1);
  const SDL_FRect dst{std::round(back.x + pad), std::round(back.y + pad), static_cast<float>(t->width), static_cast<float>(t->height)};
  SDL_SetTextureAlphaMod(t->texture.get(), 255);
  SDL_RenderCopyF(renderer_, t->texture.get(), nullptr, &dst);
}

}  // namespace eng::sdl
