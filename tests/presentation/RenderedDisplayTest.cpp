// The drawn quiz through the real renderer: pictures land where the layout arithmetic puts them,
// stacked and face-down tiles and red-five markers show on screen.
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "Fixture.h"
#include "platform/sdl/Offscreen.h"

namespace rsd {
namespace {

SDL_Color TileColour(int index) {
  return {static_cast<Uint8>(20 + 3 * index), static_cast<Uint8>(230 - 3 * index), static_cast<Uint8>(60 + index), 255};
}

// One solid picture per tile index, so a pixel tells which picture was drawn there.
std::filesystem::path SolidTiles() {
  static const std::filesystem::path dir = [] {
    const auto d = std::filesystem::temp_directory_path() / ("rsd-presentation-tiles-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d / "tiles");
    for (int i = 0; i < 75; ++i) {
      const bool sideways = i >= 37 && i < 74;
      for (int scale : {2, 4}) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, (sideways ? 80 : 60) * scale, (sideways ? 60 : 80) * scale,
                                                        32, SDL_PIXELFORMAT_ARGB8888);
        const SDL_Color c = TileColour(i);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, 255));
        IMG_SavePNG(s, (d / "tiles" / (testing::Key(i) + "@" + std::to_string(scale) + "x.png")).string().c_str());
        SDL_FreeSurface(s);
      }
    }
    return d;
  }();
  return dir;
}

bool Near(SDL_Color a, SDL_Color b) {
  auto d = [](int x, int y) { return std::abs(x - y) <= 3; };
  return d(a.r, b.r) && d(a.g, b.g) && d(a.b, b.b);
}

TEST(RenderedDisplay, TilesMarkersAndStackedTilesAreWhereTheLayoutSays) {
  testing::DisplayFixture f;
  std::unique_ptr<eng::sdl::OffscreenRenderer> r;
  try {
    r = std::make_unique<eng::sdl::OffscreenRenderer>(720, 1280, SolidTiles());
  } catch (const std::exception& e) {
    GTEST_SKIP() << "no off-screen renderer: " << e.what();
  }
  f.Draw(testing::Hand({{"5p", "5pP", "5p", "5pK"}, {"5mR", "5m", "5m", "5mA"}},
                       {"1s", "1s", "1s", "7j", "7j", "2m"}, "5sRL"),
         true);
  f.h.Step();
  r->Render(f.h.scene());
  const std::vector<std::pair<int, int>> expected = {{0, 14}, {1, 51}, {2, 14}, {3, 51}, {4, 74}, {5, 9},
                                                     {6, 4},  {7, 74}, {8, 20}, {13, 1}, {14, 29}};
  for (const auto& [k, index] : expected) {
    const eng::Rect rect = f.hai(k).gameObject().WorldRect();
    // Left of centre: the marker dot sits in the top-right corner.
    const SDL_Color px = r->PixelAtCanvas({rect.x + rect.w * 0.3f, rect.y + rect.h * 0.4f});
    EXPECT_TRUE(Near(px, TileColour(index))) << "picture " << k << " shows " << int(px.r) << "," << int(px.g) << ","
                                             << int(px.b);
  }
  // The added tile really lies above the taken tile, not over it.
  EXPECT_GT(f.hai(3).gameObject().WorldRect().y, f.hai(1).gameObject().WorldRect().y + 1);
  for (int k : {5, 14}) {
    const eng::Vec2 dot = f.s->pocchiImagesObject[static_cast<std::size_t>(k)]->WorldRect().Center();
    EXPECT_TRUE(Near(r->PixelAtCanvas(dot), {226, 58, 52, 255})) << "marker " << k;
  }
}

}  // namespace
}  // namespace rsd
