#include "platform/web/WebPlatform.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Widgets.h"
#include "platform/headless/HeadlessPorts.h"
#include "platform/sdl/Diagnostics.h"
#include "platform/sdl/SdlOwners.h"
#include "platform/sdl/SdlPorts.h"
#include "platform/sdl/WindowFrames.h"
#include "text/Text.h"

namespace eng::web {

void PersistFiles() {
  EM_ASM({
    if (Module['rsdPersist']) Module['rsdPersist']();
  });
}

void AskToKeepStorage() {
  EM_ASM({
    if (Module['rsdAskToKeep']) Module['rsdAskToKeep']();
  });
}

bool WebRecordFiles::Save(std::string_view fileName, std::string_view bytes) {
  const std::string name(fileName);
  return EM_ASM_INT(
             {
               try {
                 return Module['rsdSaveFile'](UTF8ToString($0), HEAPU8.slice($1, $1 + $2)) ? 1 : 0;
               } catch (e) {
                 console.error('riichi-score-drill: the export file could not be offered: ' + e);
                 return 0;
               }
             },
             name.c_str(), bytes.data(), bytes.size()) != 0;
}

void WebRecordFiles::Pick() {
  arrived_.reset();
  EM_ASM({ if (Module['rsdPickFile']) Module['rsdPickFile'](UTF8ToString($0)); }, kPickedPath);
}

std::optional<RecordFiles::Picked> WebRecordFiles::TakePicked() {
  if (!arrived_) return std::nullopt;
  Picked picked;
  picked.unreadable = !*arrived_;
  arrived_.reset();
  if (!picked.unreadable) {
    std::ifstream in(kPickedPath, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    picked.unreadable = !in;
    picked.bytes = bytes.str();
  }
  std::error_code ec;
  std::filesystem::remove(kPickedPath, ec);
  return picked;
}

void ShowNewVersionReady(eng::sdl::Toast& toast, const std::string& text) {
  toast.Show(text, 8.0);
  EM_ASM({
    var text = UTF8ToString($0);
    Module['rsdNewVersionShown'] = text;
    if (Module['rsdNotice']) Module['rsdNotice'](text);
  }, text.c_str());
}

bool WebUrlOpener::Open(std::string_view url) {
  const auto address = eng::sdl::SdlUrlOpener::DesktopAddress(url);
  if (!address) {
    eng::sdl::Warn("Address refused: " + std::string(url));
    return false;
  }
  // With 'noopener' the browser gives no handle back, so a blocked pop-up cannot be told apart.
  EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, address->c_str());
  return true;
}

void WebShare::Share(std::string_view text, std::string_view url, std::string_view imagePath) {
  const std::string t(text), u(url);
  std::string image(imagePath);
  std::error_code ec;
  if (!image.empty() && !std::filesystem::is_regular_file(image, ec)) image.clear();
  // 1: the share sheet took it; 0: copied (and the picture offered as a download).
  const int sheet = EM_ASM_INT({
    return Module['rsdShare'](UTF8ToString($0), UTF8ToString($1), UTF8ToString($2));
  }, t.c_str(), u.c_str(), image.c_str());
  if (sheet == 1) return;
  std::string note(tx::Get(tx::share_copied));
  if (!image.empty()) note += "\n" + tx::Format<tx::share_image_downloaded>(std::filesystem::path(image).filename().string());
  toast_.Show(note, 5.0);
}

void ShowInAddress(const std::string& hash) {
  EM_ASM({
    if (Module['rsdShowQuizInAddress']) Module['rsdShowQuizInAddress'](UTF8ToString($0));
  }, hash.c_str());
}

void WebClipboard::CopyText(std::string_view text, std::function<void(bool)> done) {
  const int id = ++next_;
  waiting_[id] = std::move(done);
  const std::string t(text);
  EM_ASM({ Module['rsdCopy'](UTF8ToString($0), $1); }, t.c_str(), id);
}

void WebClipboard::Answered(int id, bool copied) {
  const auto it = waiting_.find(id);
  if (it == waiting_.end()) return;
  std::function<void(bool)> done = std::move(it->second);
  waiting_.erase(it);
  if (done) done(copied);
}

namespace {

struct Loop {
  explicit Loop(const eng::sdl::WindowOptions& o) : options(o) {}
  eng::sdl::WindowOptions options;
  eng::sdl::WindowOwner window;
  eng::sdl::RendererOwner renderer;  // after the window: it goes first
  std::unique_ptr<eng::sdl::SceneRenderer> core;
  std::unique_ptr<eng::sdl::WindowFrames> frames;
  // Time spent in the frame callback, for the page's figures.
  double busySeconds = 0;
  long busyFrames = 0;
  double worstSeconds = 0;
  std::vector<float> drawnMs;  // for the percentile; a long visit keeps its first frames only
};

Loop* gLoop = nullptr;

// The canvas follows the page's layout (CSS); the window takes its size from there.
void FollowCanvas(Loop& loop) {
  double cssW = 0, cssH = 0;
  if (emscripten_get_element_css_size("#canvas", &cssW, &cssH) != EMSCRIPTEN_RESULT_SUCCESS) return;
  const SDL_Point size = eng::sdl::AtLeastSmallestWindow(static_cast<int>(std::lround(cssW)), static_cast<int>(std::lround(cssH)));
  int ww = 0, wh = 0;
  SDL_GetWindowSize(loop.window.get(), &ww, &wh);
  if (ww != size.x || wh != size.y) SDL_SetWindowSize(loop.window.get(), size.x, size.y);
}

void Step(void* arg) {
  Loop& loop = *static_cast<Loop*>(arg);
  const Uint64 start = SDL_GetPerformanceCounter();
  FollowCanvas(loop);
  // A page is never asked to close (the tab's closing ends it): every callback runs a frame.
  (void)loop.frames->Step();
  const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / loop.frames->frequency();
  if (loop.frames->drawn()) {
    loop.busySeconds += spent;
    ++loop.busyFrames;
    loop.worstSeconds = std::max(loop.worstSeconds, spent);
    if (loop.drawnMs.size() < 100000) loop.drawnMs.push_back(static_cast<float>(1000.0 * spent));
  }
}

}  // namespace

bool StartWebWindow(Scene& scene, const eng::sdl::WindowOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "The canvas could not be used (SDL: %s).\n", SDL_GetError());
    return false;
  }
  SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
  auto loop = std::make_unique<Loop>(options);  // once running, lives as long as the page
  double cssW = 540, cssH = 960;
  emscripten_get_element_css_size("#canvas", &cssW, &cssH);
  const SDL_Point size = eng::sdl::AtLeastSmallestWindow(static_cast<int>(cssW), static_cast<int>(cssH));
  loop->window.reset(SDL_CreateWindow(options.title.c_str(), 0, 0, size.x, size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (loop->window == nullptr) {
    std::fprintf(stderr, "The canvas could not be opened (SDL: %s).\n", SDL_GetError());
    return false;
  }
  loop->renderer.reset(SDL_CreateRenderer(loop->window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (loop->renderer == nullptr) loop->renderer.reset(SDL_CreateRenderer(loop->window.get(), -1, SDL_RENDERER_SOFTWARE));
  if (loop->renderer == nullptr) {
    std::fprintf(stderr, "No renderer for the canvas (SDL: %s).\n", SDL_GetError());
    return false;
  }
  try {
    loop->core = std::make_unique<eng::sdl::SceneRenderer>(loop->renderer.get(), options.resourceDir);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return false;
  }
  SDL_StopTextInput();
  // The canvas is drawn by SDL's renderer alone, whichever it is.
  loop->frames = std::make_unique<eng::sdl::WindowFrames>(scene, loop->options, loop->window.get(), loop->renderer.get(),
                                                          *loop->core, false);
  if (!scene.started()) scene.Start();
  gLoop = loop.release();
  // The browser calls Step before each repaint; main returns and the page keeps the runtime.
  emscripten_set_main_loop_arg(Step, gLoop, 0, 0);
  return true;
}

std::string PagePoint(const GameObject& object) {
  const Loop* l = gLoop;
  if (l == nullptr) return {};
  const SDL_FRect r = l->frames->viewport().ToPixels(object.WorldRect());
  const float ppp = l->frames->pixelsPerPoint();
  const float x = (r.x + r.w / 2) / ppp, y = (r.y + r.h / 2) / ppp;
  return std::to_string(x) + " " + std::to_string(y);
}

}  // namespace eng::web

namespace eng::web {

FrameFigures CurrentFrameFigures() {
  FrameFigures f;
  const Loop* l = gLoop;
  if (l == nullptr) return f;
  f.drawn = l->busyFrames;
  f.meanMs = l->busyFrames == 0 ? 0.0 : 1000.0 * l->busySeconds / static_cast<double>(l->busyFrames);
  f.worstMs = 1000.0 * l->worstSeconds;
  if (!l->drawnMs.empty()) {
    std::vector<float> ms = l->drawnMs;
    const auto at = ms.begin() + static_cast<std::ptrdiff_t>((ms.size() - 1) * 95 / 100);
    std::nth_element(ms.begin(), at, ms.end());
    f.p95Ms = *at;
  }
  return f;
}

}  // namespace eng::web
