#pragma once
// Where a label's text lands, from the fonts' metrics alone: the renderer's sizes (font size times
// the window's scale, rounded to whole pixels), its wrapping at the label's width, its line heights
// and its alignment, with no picture drawn. Header-only: for test targets that link the SDL platform.
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/Engine.h"
#include "platform/sdl/Fonts.h"

namespace rsd::testing {

// The two windows every text must read at: a 390-px-wide phone and a 1366 × 768 browser window,
// each with its smallest size in CSS pixels.
struct ReadingWindow {
  const char* name;
  float scale;  // CSS px per canvas unit
  int minPx;
};
inline const std::vector<ReadingWindow>& ReadingWindows() {
  static const std::vector<ReadingWindow> windows = {
      {"390 × 844 phone", std::min(390.0f / eng::kCanvasWidth, 844.0f / eng::kCanvasHeight), 12},
      {"1366 × 768 window", std::min(1366.0f / eng::kCanvasWidth, 768.0f / eng::kCanvasHeight), 13},
  };
  return windows;
}

class TextMetrics {
 public:
  TextMetrics() : fonts_(std::make_unique<eng::sdl::FontLibrary>()) {}

  struct Extent {
    eng::Rect drawn;  // canvas units, y up
    int smallestPx = 0;  // the smallest run's pixel size, after the label's world scale
    int lines = 0;
  };

  // The drawn extent of `t` in a window of `scale` px per unit.
  Extent Measure(const eng::Text& t, float scale) {
    const eng::GameObject& o = t.gameObject();
    const eng::Vec2 ws = o.WorldScale();
    const float sx = std::fabs(ws.x), sy = std::fabs(ws.y);
    const Laid& laid = Lay(t.text, t.fontSize, t.bold, t.richText, t.lineSpacing, o.transform.size.x * scale, scale);
    const eng::Rect box = o.WorldRect();
    const float tw = static_cast<float>(laid.width) / scale * sx, th = static_cast<float>(laid.height) / scale * sy;
    const float ax = AlignX(t.alignment), ayDown = AlignY(t.alignment);
    Extent e;
    e.drawn = {box.x + (box.w - tw) * ax, box.y + (box.h - th) * (1 - ayDown), tw, th};
    e.smallestPx = static_cast<int>(std::floor(static_cast<float>(laid.smallestPx) * std::min(sx, sy) + 0.01f));
    e.lines = laid.lines;
    return e;
  }

 private:
  struct Laid {
    int width = 0, height = 0, smallestPx = 0, lines = 0;
  };

  static float AlignX(eng::TextAlign a) {
    using A = eng::TextAlign;
    if (a == A::UpperLeft || a == A::MiddleLeft || a == A::LowerLeft) return 0.0f;
    if (a == A::UpperCenter || a == A::MiddleCenter || a == A::LowerCenter) return 0.5f;
    return 1.0f;
  }
  // From the top, as the renderer places it.
  static float AlignY(eng::TextAlign a) {
    using A = eng::TextAlign;
    if (a == A::UpperLeft || a == A::UpperCenter || a == A::UpperRight) return 0.0f;
    if (a == A::MiddleLeft || a == A::MiddleCenter || a == A::MiddleRight) return 0.5f;
    return 1.0f;
  }

  int Advance(char32_t cp, int px, bool bold, std::size_t* face) {
    const auto key = std::make_tuple(cp, px, bold);
    auto it = advances_.find(key);
    if (it == advances_.end()) {
      const std::size_t f = fonts_->FaceFor(cp, px, bold);
      int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
      TTF_Font* font = fonts_->Get(f, px, bold);
      if (font == nullptr || TTF_GlyphMetrics32(font, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance) != 0) {
        advance = 0;
      }
      it = advances_.emplace(key, std::make_pair(advance, f)).first;
    }
    *face = it->second.second;
    return it->second.first;
  }

  const Laid& Lay(const std::string& text, int size, bool bold, bool rich, float lineSpacing, float wrapPx, float scale) {
    std::string key = text;
    key += '\x1f';
    key += std::to_string(size) + (bold ? 'b' : 'r') + (rich ? 'R' : 'P') + std::to_string(std::lround(lineSpacing * 100)) +
           '/' + std::to_string(std::lround(wrapPx)) + '/' + std::to_string(std::lround(scale * 10000));
    if (auto it = laid_.find(key); it != laid_.end()) return it->second;
    const std::vector<eng::TextRun> runs = rich ? eng::ParseRichText(text, size) : std::vector<eng::TextRun>{{text, size}};
    const auto pixels = [&](int s) { return std::max(1, static_cast<int>(std::lround(static_cast<float>(s) * scale))); };
    struct Glyph {
      int advance, px;
      std::size_t face;
      bool space;
    };
    std::vector<std::vector<Glyph>> lines(1);
    std::vector<int> basePx{pixels(size)};
    Laid out;
    out.smallestPx = pixels(size);
    for (const eng::TextRun& run : runs) {
      const int px = pixels(run.size);
      bool any = false;
      for (std::size_t i = 0; i < run.text.size();) {
        const char32_t cp = eng::sdl::NextCodePoint(run.text, i);
        if (cp == '\r' || cp == '\n') {
          if (cp == '\r' && i < run.text.size() && run.text[i] == '\n') ++i;
          lines.emplace_back();
          basePx.push_back(px);
          continue;
        }
        std::size_t face = 0;
        const int advance = Advance(cp, px, bold, &face);
        lines.back().push_back({advance, px, face, cp == ' ' || cp == 0x3000});
        any = true;
      }
      if (any) out.smallestPx = std::min(out.smallestPx, px);
    }
    // Wrapped as the renderer does: after the last space of the line when there is one, else
    // before the glyph that does not fit.
    std::vector<std::vector<Glyph>> wrapped;
    for (const auto& line : lines) {
      std::vector<Glyph> current;
      int x = 0;
      for (const Glyph& g : line) {
        if (wrapPx >= 1.0f && !current.empty() && x + g.advance > static_cast<int>(wrapPx) && !g.space) {
          std::size_t cut = current.size();
          for (std::size_t k = current.size(); k-- > 1;) {
            if (current[k - 1].space) {
              cut = k;
              break;
            }
          }
          std::vector<Glyph> next(current.begin() + static_cast<std::ptrdiff_t>(cut), current.end());
          current.resize(cut);
          wrapped.push_back(std::move(current));
          current = std::move(next);
          x = 0;
          for (const Glyph& k : current) x += k.advance;
        }
        current.push_back(g);
        x += g.advance;
      }
      wrapped.push_back(std::move(current));
    }
    for (std::size_t i = 0; i < wrapped.size(); ++i) {
      int w = 0, ascent = 0, descent = 0, skip = 0;
      const auto metrics = [&](std::size_t face, int px) {
        if (TTF_Font* f = fonts_->Get(face, px, bold); f != nullptr) {
          ascent = std::max(ascent, TTF_FontAscent(f));
          descent = std::max(descent, -TTF_FontDescent(f));
          skip = std::max(skip, TTF_FontLineSkip(f));
        }
      };
      for (const Glyph& g : wrapped[i]) {
        w += g.advance;
        metrics(g.face, g.px);
      }
      if (wrapped[i].empty()) metrics(0, basePx[std::min(i, basePx.size() - 1)]);
      out.width = std::max(out.width, w);
      const int lineH = ascent + descent;
      out.height += i + 1 < wrapped.size()
                        ? std::max(lineH, static_cast<int>(std::lround(static_cast<float>(skip) * lineSpacing)))
                        : lineH;
    }
    out.lines = static_cast<int>(wrapped.size());
    return laid_.emplace(std::move(key), out).first->second;
  }

  std::unique_ptr<eng::sdl::FontLibrary> fonts_;
  std::map<std::tuple<char32_t, int, bool>, std::pair<int, std::size_t>> advances_;
  std::unordered_map<std::string, Laid> laid_;
};

}  // namespace rsd::testing
