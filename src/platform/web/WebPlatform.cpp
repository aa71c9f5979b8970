#include "platform/web/WebPlatform.h"

#include <emscripten.h>
#include <emscripten/html5.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/FramePacer.h"
#include "engine/Log.h"
#include "engine/Widgets.h"
#include "platform/headless/HeadlessPorts.h"
#include "platform/sdl/Diagnostics.h"
#include "platform/sdl/SdlPorts.h"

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

std::optional<std::string> PackedTextResources::Load(std::string_view name) const {
  // Names are fixed by the program, but never let one climb out of the resources folder.
  const std::filesystem::path rel = std::filesystem::path(std::string(name) + ".txt").lexically_normal();
  if (rel.is_absolute() || rel.empty() || *rel.begin() == "..") return std::nullopt;
  const std::filesystem::path plain = std::filesystem::path(root_) / rel;
  const std::string packed = plain.string() + ".gz";
  std::error_code ec;
  if (!std::filesystem::is_regular_file(packed, ec)) {
    return eng::headless::FolderTextResources(root_).Load(name);
  }
  gzFile in = gzopen(packed.c_str(), "rb");
  if (in == nullptr) return std::nullopt;
  std::string text;
  char buffer[1 << 16];
  int n = 0;
  while ((n = gzread(in, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
  int code = Z_OK;
  const char* why = gzerror(in, &code);
  // gzread takes a plain file as it is; a resource named .gz must really be compressed.
  const bool direct = gzdirect(in) != 0;
  const int closed = gzclose(in);
  if (n < 0 || code != Z_OK || direct || closed != Z_OK) {
    eng::log::Write("PackedTextResources - " + packed + " is damaged (" + (direct ? "not compressed" : why) + ")");
    return std::nullopt;
  }
  return text;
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
  std::string note = "共有する文章をクリップボードにコピーしました";
  if (!image.empty()) note += "\n画像をダウンロードしました: " + std::filesystem::path(image).filename().string();
  toast_.Show(note, 5.0);
}

namespace {

struct Loop {
  Scene* scene = nullptr;
  eng::sdl::WindowOptions options;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<eng::sdl::SceneRenderer> core;
  std::unique_ptr<eng::sdl::InputRouter> input;
  std::unique_ptr<FramePacer> pacer;
  double frequency = 1;
  Uint64 last = 0;
  long frame = 0;
  double lastDt = 0;
  int lastW = -1, lastH = -1, lastPointsW = -1;
  float pixelsPerPoint = 1;
  bool outputChanged = false;
  bool drawn = false;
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
  const int w = std::max(90, static_cast<int>(std::lround(cssW))), h = std::max(160, static_cast<int>(std::lround(cssH)));
  int ww = 0, wh = 0;
  SDL_GetWindowSize(loop.window, &ww, &wh);
  if (ww != w || wh != h) SDL_SetWindowSize(loop.window, w, h);
}

void SyncOutput(Loop& loop) {
  int w = 0, h = 0, pw = 0, ph = 0;
  SDL_GetRendererOutputSize(loop.renderer, &w, &h);
  SDL_GetWindowSize(loop.window, &pw, &ph);
  if (w != loop.lastW || h != loop.lastH || pw != loop.lastPointsW) {
    loop.outputChanged = true;
    const eng::sdl::Viewport v = eng::sdl::Viewport::Fit(w, h);
    loop.core->SetViewport(v);
    loop.pixelsPerPoint = pw > 0 ? static_cast<float>(w) / static_cast<float>(pw) : 1.0f;
    loop.input->SetViewport(v, loop.pixelsPerPoint);
    loop.lastW = w;
    loop.lastH = h;
    loop.lastPointsW = pw;
  }
}

void Step(void* arg) {
  Loop& loop = *static_cast<Loop*>(arg);
  const Uint64 start = SDL_GetPerformanceCounter();
  FollowCanvas(loop);
  SyncOutput(loop);
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
    loop.input->Handle(e);
    loop.outputChanged = true;
  }
  loop.input->Update();
  ++loop.frame;
  if (loop.options.beforeFrame) loop.options.beforeFrame(loop.frame);
  const Uint64 now = SDL_GetPerformanceCounter();
  // A hidden tab gets no frames: coming back must not fast-forward the game.
  const double dt = std::clamp(static_cast<double>(now - loop.last) / loop.frequency, 0.0, 0.25);
  loop.lastDt = dt;
  loop.last = now;
  if (loop.options.capture != nullptr) {
    eng::sdl::FrameCapture* capture = loop.options.capture;
    Loop* l = &loop;
    loop.scene->AtEndOfFrame([capture, l] { capture->WriteFrame(l->renderer, l->core->viewport()); });
  }
  SyncOutput(loop);
  loop.scene->Frame(dt);
  if (loop.drawn) {
    if (loop.options.toast != nullptr) loop.core->DrawToast(loop.options.toast->Visible());
    SDL_RenderPresent(loop.renderer);
  }
  if (loop.options.afterFrame) loop.options.afterFrame(loop.frame, loop.drawn);
  const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / loop.frequency;
  if (loop.drawn) {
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
  auto* loop = new Loop();  // lives as long as the page
  loop->scene = &scene;
  loop->options = options;
  double cssW = 540, cssH = 960;
  emscripten_get_element_css_size("#canvas", &cssW, &cssH);
  loop->window = SDL_CreateWindow(options.title.c_str(), 0, 0, std::max(90, static_cast<int>(cssW)),
                                  std::max(160, static_cast<int>(cssH)), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (loop->window == nullptr) {
    std::fprintf(stderr, "The canvas could not be opened (SDL: %s).\n", SDL_GetError());
    return false;
  }
  loop->renderer = SDL_CreateRenderer(loop->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (loop->renderer == nullptr) loop->renderer = SDL_CreateRenderer(loop->window, -1, SDL_RENDERER_SOFTWARE);
  if (loop->renderer == nullptr) {
    std::fprintf(stderr, "No renderer for the canvas (SDL: %s).\n", SDL_GetError());
    return false;
  }
  try {
    loop->core = std::make_unique<eng::sdl::SceneRenderer>(loop->renderer, options.resourceDir);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return false;
  }
  SDL_StopTextInput();
  loop->input = std::make_unique<eng::sdl::InputRouter>(scene, options.onKey);
  loop->pacer = std::make_unique<FramePacer>(options.rest);
  loop->frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  loop->last = SDL_GetPerformanceCounter();
  if (!scene.started()) scene.Start();
  scene.SetRenderer([loop](Scene& s) {
    const bool woken = loop->outputChanged || (loop->options.capture != nullptr && loop->options.capture->pending());
    const bool toastShown = loop->options.toast != nullptr && !loop->options.toast->Visible().empty();
    loop->drawn = loop->pacer->Draw(s.Animating() || toastShown, woken, loop->lastDt, [&s] { return PictureHash(s); });
    loop->outputChanged = false;
    if (loop->drawn) loop->core->Render(s);
  });
  gLoop = loop;
  // The browser calls Step before each repaint; main returns and the page keeps the runtime.
  emscripten_set_main_loop_arg(Step, loop, 0, 0);
  return true;
}

std::string PagePoint(const GameObject& object) {
  const Loop* l = gLoop;
  if (l == nullptr) return {};
  const SDL_FRect r = l->core->viewport().ToPixels(object.WorldRect());
  const float x = (r.x + r.w / 2) / l->pixelsPerPoint, y = (r.y + r.h / 2) / l->pixelsPerPoint;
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
