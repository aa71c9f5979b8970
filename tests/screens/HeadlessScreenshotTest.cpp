// `screenshot` in a headless script draws the game with the off-screen renderer: real pictures of
// the frame the script has reached, and a clear failure when the file cannot be written.
#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "WindowRun.h"
#include "scene/Ui.h"

namespace {

SDL_Color PixelOf(SDL_Surface* s, int x, int y) {
  SDL_Color c{};
  const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
  SDL_GetRGBA(row[x], s->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

bool Near(SDL_Color a, eng::Color b) {
  const auto d = [](int x, float y) { return std::abs(x - static_cast<int>(std::lround(y * 255))) <= 3; };
  return d(a.r, b.r) && d(a.g, b.g) && d(a.b, b.b);
}

class HeadlessScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("rsd-headless-shot-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    options.headless = true;
    options.dataDir = (dir / "data").string();
    options.resourcesDir = RSD_REAL_RESOURCE_DIR;
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  int Run(const std::string& script) {
    std::istringstream in(script);
    return app::RunHeadless(options, in, out, err, app::OffscreenHeadlessHooks());
  }

  std::filesystem::path dir;
  app::Options options;
  std::ostringstream out, err;
};

TEST_F(HeadlessScreenshot, WritesThePictureOfTheFrameTheScriptReached) {
  const auto title = dir / "title.png", mode = dir / "mode.png";
  ASSERT_EQ(Run("wait 3\nscreenshot " + title.string() + "\npress TitleCanvasButton.START_PRACTICE\nwait 2.2\nscreenshot " +
                mode.string() + "\n"),
            0)
      << err.str();
  SDL_Surface* a = IMG_Load(title.string().c_str());
  SDL_Surface* b = IMG_Load(mode.string().c_str());
  ASSERT_NE(a, nullptr) << IMG_GetError();
  ASSERT_NE(b, nullptr) << IMG_GetError();
  SDL_Surface* t = SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_Surface* m = SDL_ConvertSurfaceFormat(b, SDL_PIXELFORMAT_ARGB8888, 0);
  EXPECT_EQ(t->w, 720);
  EXPECT_EQ(t->h, 1280);
  // The title band at the top of the title; the plain screen colour there once the mode screen is in.
  EXPECT_TRUE(Near(PixelOf(t, 5, 20), rsd::ui::palette::kFelt));
  EXPECT_TRUE(Near(PixelOf(m, 5, 20), rsd::ui::palette::kBackground));
  SDL_FreeSurface(t);
  SDL_FreeSurface(m);
  SDL_FreeSurface(a);
  SDL_FreeSurface(b);
}

// The share button's capture lands in the data folder as a real picture of the title.
TEST_F(HeadlessScreenshot, TheShareCaptureIsARealPicture) {
  ASSERT_EQ(Run("wait 3\npress TitleCanvasButton.SHARE_THIS_APP\nwait 1\n"), 0) << err.str();
  const auto file = std::filesystem::path(*options.dataDir) / "sukusho.png";
  SDL_Surface* png = IMG_Load(file.string().c_str());
  ASSERT_NE(png, nullptr) << file << ": " << IMG_GetError();
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
  EXPECT_EQ(argb->w, 720);
  EXPECT_TRUE(Near(PixelOf(argb, 5, 20), rsd::ui::palette::kFelt));
  SDL_FreeSurface(argb);
  SDL_FreeSurface(png);
}

TEST_F(HeadlessScreenshot, AFileThatCannotBeWrittenFailsTheLine) {
  // A missing folder is made; a folder that is a file cannot be.
  std::ofstream(dir / "plain-file") << "x";
  EXPECT_NE(Run("screenshot " + (dir / "plain-file" / "x.png").string() + "\n"), 0);
  EXPECT_NE(err.str().find("line 1"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("x.png"), std::string::npos) << err.str();
}

}  // namespace
