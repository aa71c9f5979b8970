// Opens the real window with the demo scene, captures it after some frames and checks the
// picture: the Xvfb test runs this under a virtual X display.
//   rsd_sdl_window_check <resources dir> <output png> [frames]
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Scene.h"
#include "platform/sdl/Demo.h"
#include "platform/sdl/SdlPorts.h"
#include "platform/sdl/Window.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <resources dir> <output png> [frames]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path output = argv[2];
  const long frames = argc > 3 ? std::atol(argv[3]) : 30;
  eng::sdl::DesktopPlatform platform(argv[1], output.parent_path());
  const eng::Ports ports = eng::MakePorts(nullptr, nullptr, nullptr, nullptr, platform.platformPorts());
  int result = 1;
  {
    eng::Scene scene(ports);
    eng::sdl::DemoScene demo = eng::sdl::BuildDemoScene(scene);
    eng::sdl::WindowOptions options = platform.Options();
    options.maxFrames = frames;
    options.beforeFrame = [&](long frame) {
      if (frame == frames - 2) platform.capture.CaptureToFile(output.filename().string());
    };
    const int code = eng::sdl::RunWindow(scene, options);
    if (code != eng::sdl::kExitOk) return code;
    SDL_Surface* png = IMG_Load(output.string().c_str());
    if (png == nullptr) {
      std::fprintf(stderr, "no capture at %s\n", output.string().c_str());
      return 1;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    // The canvas background shows at the left edge, half-way up.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + (argb->h / 2) * argb->pitch);
    SDL_Color c;
    SDL_GetRGBA(row[2], argb->format, &c.r, &c.g, &c.b, &c.a);
    std::printf("captured %dx%d, background pixel (%d, %d, %d), %zu frames\n", argb->w, argb->h, c.r, c.g, c.b, static_cast<std::size_t>(scene.frameCount()));
    const bool background = std::abs(c.r - 20) <= 3 && std::abs(c.g - 90) <= 3 && std::abs(c.b - 60) <= 3;
    result = background && argb->w * 16 == argb->h * 9 && scene.frameCount() == frames ? 0 : 1;
    SDL_FreeSurface(argb);
    SDL_FreeSurface(png);
    (void)demo;
  }
  return result;
}
