// The window runner on SDL's dummy video driver (no display needed) and with no display at all.
#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "platform/headless/Harness.h"
#include "platform/sdl/Demo.h"
#include "platform/sdl/SdlPorts.h"
#include "platform/sdl/Window.h"

namespace {

// With no display (X asked for but not there, or nothing set at all): no window, no frames, and
// the message points to --headless.
TEST(Window, WithoutADisplayItSaysToUseHeadless) {
  for (const std::optional<std::string>& driverName : {std::optional<std::string>("x11"), std::optional<std::string>()}) {
    SCOPED_TRACE(driverName.value_or("(SDL_VIDEODRIVER unset)"));
    rsdtest::ScopedEnv driver("SDL_VIDEODRIVER", driverName);
    rsdtest::ScopedEnv display("DISPLAY", std::nullopt);
    rsdtest::ScopedEnv wayland("WAYLAND_DISPLAY", std::nullopt);
    eng::headless::Harness h;
    eng::sdl::BuildDemoScene(h.scene());
    eng::sdl::WindowOptions options;
    options.maxFrames = 3;
    testing::internal::CaptureStderr();
    const int code = eng::sdl::RunWindow(h.scene(), options);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, eng::sdl::kExitNoDisplay);
    EXPECT_NE(err.find("--headless"), std::string::npos) << err;
    EXPECT_EQ(h.scene().frameCount(), 0);
  }
}

// SDL falls back to drivers that show nothing when there is no display; those count as no display
// unless asked for by name.
TEST(Window, StandInDriversAreNoDisplayUnlessAskedFor) {
  struct Case {
    const char* driver;
    const char* requested;
    bool real;
  };
  for (const Case& c : {Case{"x11", nullptr, true}, Case{"wayland", nullptr, true}, Case{"x11", "x11", true},
                        Case{"offscreen", nullptr, false}, Case{"dummy", nullptr, false}, Case{"offscreen", "x11", false},
                        Case{"dummy", "dummy", true}, Case{"offscreen", "OFFSCREEN", true}, Case{nullptr, nullptr, false}}) {
    EXPECT_EQ(eng::sdl::IsRealDisplayDriver(c.driver, c.requested), c.real)
        << (c.driver ? c.driver : "(none)") << " asked for " << (c.requested ? c.requested : "(nothing)");
  }
}

TEST(Window, RunsFramesTakesKeysAndCapturesTheWindow) {
  rsdtest::ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
  const auto folder = std::filesystem::temp_directory_path() / ("rsd-window-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  eng::headless::Harness h;
  eng::sdl::DemoScene demo = eng::sdl::BuildDemoScene(h.scene());
  eng::sdl::DesktopPlatform platform(rsdtest::FixtureResources(), folder);
  eng::sdl::WindowOptions options = platform.Options();
  options.width = 360;
  options.height = 640;
  options.maxFrames = 8;
  std::vector<SDL_Keycode> keys;
  options.onKey = [&](SDL_Keycode k) {
    keys.push_back(k);
    if (k == SDLK_RETURN) eng::sdl::PressObject(h.scene(), *demo.gradientButton);
    return true;
  };
  options.beforeFrame = [&](long frame) {
    if (frame == 2) {
      SDL_Event e{};
      e.type = SDL_KEYDOWN;
      e.key.keysym.sym = SDLK_KP_ENTER;
      SDL_PushEvent(&e);
    }
    if (frame == 5) platform.capture.CaptureToFile("window.png");
  };
  platform.toast.Show("この表示は保存されません", 60);
  ASSERT_EQ(eng::sdl::RunWindow(h.scene(), options), eng::sdl::kExitOk);
  EXPECT_EQ(h.scene().frameCount(), 8);
  EXPECT_EQ(keys, std::vector<SDL_Keycode>{SDLK_RETURN});
  EXPECT_EQ(*demo.buttonClicks, 1);
  const auto file = folder / "window.png";
  ASSERT_TRUE(std::filesystem::exists(file));
  SDL_Surface* png = IMG_Load(file.string().c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 360);
  EXPECT_EQ(png->h, 640);
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
  // The picture is half the canvas size: canvas point (y up) to its pixel.
  const auto at = [&](eng::Vec2 p) {
    SDL_Color out;
    const auto* line = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + static_cast<int>((1280 - p.y) / 2) * argb->pitch);
    SDL_GetRGBA(line[static_cast<int>(p.x / 2)], argb->format, &out.r, &out.g, &out.b, &out.a);
    return out;
  };
  SDL_Color px = at(demo.backTile->WorldRect().Center());
  EXPECT_TRUE(rsdtest::Near(px, rsdtest::FixtureColour(74, 2))) << rsdtest::Str(px);
  // Translucent fills through SDL's own blending agree with the off-screen renderer's.
  const eng::Rect panel = demo.halfGroupPanel->WorldRect();
  px = at({panel.x + 10, panel.y + panel.h - 10});
  EXPECT_TRUE(rsdtest::Near(px, {128, 0, 0, 255}, 2)) << rsdtest::Str(px);
  // The note is drawn over the window but kept out of captures: the bottom stays background.
  px = at({360, 200});
  EXPECT_TRUE(rsdtest::Near(px, {20, 90, 60, 255})) << rsdtest::Str(px);
  SDL_FreeSurface(argb);
  SDL_FreeSurface(png);
  std::filesystem::copy_file(file, rsdtest::OutputDir() / "window-dummy-360x640.png", std::filesystem::copy_options::overwrite_existing);
  std::filesystem::remove_all(folder);
}

TEST(Window, ClosingTheWindowEndsTheLoop) {
  rsdtest::ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
  eng::headless::Harness h;
  eng::sdl::BuildDemoScene(h.scene());
  eng::sdl::WindowOptions options;
  options.resourceDir = rsdtest::FixtureResources();
  options.maxFrames = 1000;
  options.beforeFrame = [](long frame) {
    if (frame == 3) {
      SDL_Event e{};
      e.type = SDL_QUIT;
      SDL_PushEvent(&e);
    }
  };
  EXPECT_EQ(eng::sdl::RunWindow(h.scene(), options), eng::sdl::kExitOk);
  EXPECT_EQ(h.scene().frameCount(), 3);
}

}  // namespace
