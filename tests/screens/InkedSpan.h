// The horizontal extent of a label's ink in an off-screen screenshot, for the screen tests.
#pragma once

#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/sdl/Offscreen.h"

namespace rsdtest {

// Columns of `box` (canvas units) holding pixels near `colour`: first and last, or -1 for none.
inline std::pair<float, float> InkedSpan(const eng::sdl::OffscreenRenderer& out, const eng::Rect& box,
                                         eng::Color colour) {
  float first = -1, last = -1;
  for (float x = box.x; x < box.x + box.w; x += 1) {
    for (float y = box.y; y < box.y + box.h; y += 1) {
      const SDL_Color c = out.PixelAtCanvas({x + 0.5f, y + 0.5f});
      if (std::abs(c.r - colour.r * 255) <= 50 && std::abs(c.g - colour.g * 255) <= 50 &&
          std::abs(c.b - colour.b * 255) <= 50) {
        if (first < 0) first = x;
        last = x;
        break;
      }
    }
  }
  return {first, last};
}

}  // namespace rsdtest
