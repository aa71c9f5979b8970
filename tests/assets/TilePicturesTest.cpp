// Checks the 75 generated tile pictures: presence, sizes, transparency, turning, and content cues.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kTileDir = std::filesystem::path(RSD_BUILD_RESOURCE_DIR) / "tiles";

constexpr int kUpright = 37;
constexpr int kBack = 74;

bool IsSideways(int index) { return index >= kUpright && index < kBack; }

struct Rgba {
  std::uint8_t r, g, b, a;
};

struct Picture {
  int width = 0;
  int height = 0;
  bool hasAlpha = false;
  std::vector<Rgba> px;
  const Rgba& at(int x, int y) const { return px[static_cast<std::size_t>(y * width + x)]; }
};

std::string FileName(int index, int scale) {
  char name[32];
  std::snprintf(name, sizeof name, "hai_%02d@%dx.png", index, scale);
  return name;
}

// Loads through SDL2_image, as the app does, and copies out plain RGBA.
Picture Load(int index, int scale) {
  Picture p;
  const auto path = (kTileDir / FileName(index, scale)).string();
  SDL_Surface* raw = IMG_Load(path.c_str());
  if (!raw) {
    ADD_FAILURE() << path << ": " << IMG_GetError();
    return p;
  }
  p.hasAlpha = SDL_ISPIXELFORMAT_ALPHA(raw->format->format);
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!s) {
    ADD_FAILURE() << path << ": " << SDL_GetError();
    return p;
  }
  p.width = s->w;
  p.height = s->h;
  p.px.resize(static_cast<std::size_t>(s->w * s->h));
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
    for (int x = 0; x < s->w; ++x) {
      p.px[static_cast<std::size_t>(y * s->w + x)] = {row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]};
    }
  }
  SDL_FreeSurface(s);
  return p;
}

// Mean premultiplied luminance over a grid of blocks: a small fingerprint that survives
// anti-aliasing differences but not a wrong picture or a wrong turn.
std::vector<double> Signature(const Picture& p, int blocksX, int blocksY) {
  std::vector<double> sig(static_cast<std::size_t>(blocksX * blocksY), 0.0);
  const int bw = p.width / blocksX;
  const int bh = p.height / blocksY;
  for (int by = 0; by < blocksY; ++by) {
    for (int bx = 0; bx < blocksX; ++bx) {
      double sum = 0.0;
      for (int y = by * bh; y < (by + 1) * bh; ++y) {
        for (int x = bx * bw; x < (bx + 1) * bw; ++x) {
          const Rgba& c = p.at(x, y);
          sum += (0.299 * c.r + 0.587 * c.g + 0.114 * c.b) * c.a / 255.0;
        }
      }
      sig[static_cast<std::size_t>(by * blocksX + bx)] = sum / (bw * bh);
    }
  }
  return sig;
}

double MaxDifference(const std::vector<double>& a, const std::vector<double>& b) {
  double worst = 0.0;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) worst = std::max(worst, std::abs(a[i] - b[i]));
  return worst;
}

// The upright picture turned a quarter counter-clockwise (its top to the left).
Picture TurnedLeft(const Picture& up) {
  Picture t;
  t.width = up.height;
  t.height = up.width;
  t.px.resize(up.px.size());
  for (int y = 0; y < t.height; ++y) {
    for (int x = 0; x < t.width; ++x) t.px[static_cast<std::size_t>(y * t.width + x)] = up.at(up.width - 1 - y, x);
  }
  return t;
}

// Strongly red pixels, weighted by coverage.
double Redness(const Picture& p) {
  double red = 0.0;
  for (const Rgba& c : p.px) {
    if (c.r > 150 && c.r > c.g + 70 && c.r > c.b + 70) red += c.a / 255.0;
  }
  return red;
}

class TilePictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    for (int scale : {2, 4}) {
      auto& set = scale == 2 ? pictures2x_ : pictures4x_;
      set.clear();
      for (int i = 0; i <= kBack; ++i) set.push_back(Load(i, scale));
    }
  }
  static const Picture& Get(int index, int scale) {
    return (scale == 2 ? pictures2x_ : pictures4x_)[static_cast<std::size_t>(index)];
  }
  static inline std::vector<Picture> pictures2x_;
  static inline std::vector<Picture> pictures4x_;
};

TEST_F(TilePictures, EveryIndexAtBothScalesHasItsSizeAndRoundedTransparentCorners) {
  for (int scale : {2, 4}) {
    for (int i = 0; i <= kBack; ++i) {
      SCOPED_TRACE(FileName(i, scale));
      const Picture& p = Get(i, scale);
      ASSERT_FALSE(p.px.empty());
      EXPECT_EQ(p.width, (IsSideways(i) ? 80 : 60) * scale);
      EXPECT_EQ(p.height, (IsSideways(i) ? 60 : 80) * scale);
      EXPECT_TRUE(p.hasAlpha);
      for (auto [x, y] : std::array<std::pair<int, int>, 4>{
               {{0, 0}, {p.width - 1, 0}, {0, p.height - 1}, {p.width - 1, p.height - 1}}}) {
        EXPECT_EQ(p.at(x, y).a, 0) << "corner " << x << "," << y;
      }
      EXPECT_EQ(p.at(p.width / 2, p.height / 2).a, 255) << "centre";
      EXPECT_EQ(p.at(p.width / 2, 1).a, 255) << "middle of the top edge";
    }
  }
}

TEST_F(TilePictures, SidewaysIsTheUprightTurnedLeft) {
  for (int scale : {2, 4}) {
    for (int i = 0; i < kUpright; ++i) {
      SCOPED_TRACE(FileName(kUpright + i, scale));
      const Picture& up = Get(i, scale);
      const Picture& side = Get(kUpright + i, scale);
      ASSERT_EQ(side.width, up.height);
      ASSERT_EQ(side.height, up.width);
      EXPECT_LT(MaxDifference(Signature(side, 16, 12), Signature(TurnedLeft(up), 16, 12)), 4.0);
    }
  }
}

TEST_F(TilePictures, BothScalesShowTheSamePicture) {
  for (int i = 0; i <= kBack; ++i) {
    SCOPED_TRACE(i);
    const int bx = IsSideways(i) ? 16 : 12;
    const int by = IsSideways(i) ? 12 : 16;
    EXPECT_LT(MaxDifference(Signature(Get(i, 2), bx, by), Signature(Get(i, 4), bx, by)), 4.0);
  }
}

// Sideways pictures are tied to their upright ones above, so the upright faces and the back
// cover every distinct picture.
TEST_F(TilePictures, NoTwoIndexesShareAPicture) {
  std::vector<int> distinct;
  for (int i = 0; i < kUpright; ++i) distinct.push_back(i);
  distinct.push_back(kBack);
  for (std::size_t a = 0; a < distinct.size(); ++a) {
    for (std::size_t b = a + 1; b < distinct.size(); ++b) {
      EXPECT_GT(MaxDifference(Signature(Get(distinct[a], 2), 12, 16), Signature(Get(distinct[b], 2), 12, 16)), 8.0)
          << distinct[a] << " and " << distinct[b];
    }
  }
}

// The artwork's gloss (upper left) and shadow (lower right) come from masks that a renderer
// silently drops when their region is wrong; a flat front is the symptom.
TEST_F(TilePictures, FrontHasGlossAndShadow) {
  for (int scale : {2, 4}) {
    SCOPED_TRACE(scale);
    const Picture& p = Get(34, scale);  // white dragon: the bare front
    const auto lum = [&](double fx, double fy) {
      const Rgba& c = p.at(static_cast<int>(fx * p.width), static_cast<int>(fy * p.height));
      return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
    };
    const double centre = lum(0.5, 0.5);
    EXPECT_GT(lum(0.05, 0.1), centre + 2.0) << "gloss";
    EXPECT_LT(lum(0.94, 0.9), centre - 8.0) << "shadow";
  }
}

TEST_F(TilePictures, RedFivesAreRedAndTheBackIsNotAFace) {
  struct FiveCase {
    int plain;
    int red;
  };
  // The plain five of characters is partly red already (its suit sign), so the red one must
  // add a clear share of the tile's area on top of being redder overall.
  const auto clearlyRedder = [](double red, double plain, double area) {
    return red > 1.5 * plain && red - plain > 0.05 * area;
  };
  for (const FiveCase c : {FiveCase{4, 9}, FiveCase{14, 19}, FiveCase{24, 29}}) {
    SCOPED_TRACE(c.red);
    const Picture& plainPicture = Get(c.plain, 4);
    const double area = static_cast<double>(plainPicture.px.size());
    const double plain = Redness(plainPicture);
    EXPECT_TRUE(clearlyRedder(Redness(Get(c.red, 4)), plain, area)) << Redness(Get(c.red, 4)) << " vs " << plain;
    EXPECT_TRUE(clearlyRedder(Redness(Get(kUpright + c.red, 4)), plain, area)) << "sideways";
    EXPECT_FALSE(clearlyRedder(Redness(Get(kUpright + c.plain, 4)), plain, area)) << "plain sideways";
  }

  // The front of a face is ivory; the back is a coloured tile with no face at its centre.
  const Picture& front = Get(34, 4);  // white dragon: the plain front
  const Picture& back = Get(kBack, 4);
  const Rgba f = front.at(front.width / 2, front.height / 2);
  const Rgba b = back.at(back.width / 2, back.height / 2);
  EXPECT_GT(f.r, 220);
  EXPECT_GT(f.g, 220);
  EXPECT_GT(f.b, 210);
  EXPECT_GT(std::abs(f.r - b.r) + std::abs(f.g - b.g) + std::abs(f.b - b.b), 150);
}

}  // namespace
