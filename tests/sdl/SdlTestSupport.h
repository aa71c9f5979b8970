#pragma once
// Shared pieces of the SDL tests: fixture tile pictures of known colours, the output folder for
// reviewable screenshots, and scoped environment variables.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace rsdtest {

// Solid colour of fixture picture `index` at `scale` (2 or 4); the two scales differ so a test
// can tell which file was used.
inline SDL_Color FixtureColour(int index, int scale) {
  const int i = index;
  if (scale == 4) return {static_cast<Uint8>(250 - i), static_cast<Uint8>(20 + i), 240, 255};
  return {static_cast<Uint8>(10 + 3 * i), static_cast<Uint8>(240 - 3 * i), static_cast<Uint8>((i * 37) % 200), 255};
}

inline bool WriteSolidPng(const std::filesystem::path& path, int w, int h, SDL_Color c) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (s == nullptr) return false;
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
  const bool ok = IMG_SavePNG(s, path.string().c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

// A resources folder with every tile picture except hai_99 (which the demo asks for).
inline std::filesystem::path FixtureResources() {
  static const std::filesystem::path dir = [] {
    const auto d = std::filesystem::temp_directory_path() / ("rsd-sdl-fixture-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d / "tiles");
    for (int i = 0; i < 75; ++i) {
      const bool sideways = i >= 37 && i < 74;
      const std::string key = std::string("hai_") + (i < 10 ? "0" : "") + std::to_string(i);
      for (int scale : {2, 4}) {
        WriteSolidPng(d / "tiles" / (key + "@" + std::to_string(scale) + "x.png"), (sideways ? 80 : 60) * scale, (sideways ? 60 : 80) * scale,
                      FixtureColour(i, scale));
      }
    }
    return d;
  }();
  return dir;
}

inline std::filesystem::path OutputDir() {
  const std::filesystem::path d = RSD_TEST_OUTPUT_DIR;
  std::filesystem::create_directories(d);
  return d;
}

inline bool Near(SDL_Color a, SDL_Color b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline std::string Str(SDL_Color c) {
  const int parts[4] = {c.r, c.g, c.b, c.a};
  std::string s = "(";
  for (int i = 0; i < 4; ++i) {
    s += std::to_string(parts[i]);
    s += i == 3 ? ")" : ", ";
  }
  return s;
}

// Sets (or unsets, with nullopt) an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) ::setenv(name, value->c_str(), 1);
    else ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) ::setenv(name_.c_str(), old_->c_str(), 1);
    else ::unsetenv(name_.c_str());
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

}  // namespace rsdtest
