#include "platform/sdl/Window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <string>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <utility>

#include "platform/sdl/SdlOwners.h"
#include "platform/sdl/WindowFrames.h"

namespace eng::sdl {

SDL_Keycode NormalizeKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_KP_1: return SDLK_1;
    case SDLK_KP_2: return SDLK_2;
    case SDLK_KP_3: return SDLK_3;
    case SDLK_KP_4: return SDLK_4;
    case SDLK_KP_5: return SDLK_5;
    case SDLK_KP_6: return SDLK_6;
    case SDLK_KP_7: return SDLK_7;
    case SDLK_KP_8: return SDLK_8;
    case SDLK_KP_9: return SDLK_9;
    case SDLK_KP_0: return SDLK_0;
    case SDLK_KP_ENTER: return SDLK_RETURN;
    case SDLK_AC_BACK: return SDLK_ESCAPE;
    default: return key;
  }
}

bool PressObject(Scene& scene, const GameObject& object) {
  if (!object.activeInHierarchy()) return false;
  const Vec2 centre = object.WorldRect().Center();
  scene.PointerDown(centre);
  scene.PointerUp(centre);
  return true;
}

// ---- input ----

InputRouter::InputRouter(Scene& scene, KeyHandler onKey) : scene_(scene), onKey_(std::move(onKey)) {}

void InputRouter::SetViewport(const Viewport& viewport, float pixelsPerPoint) {
  viewport_ = viewport;
  pixelsPerPoint_ = pixelsPerPoint > 0 ? pixelsPerPoint : 1.0f;
}

Vec2 InputRouter::FromPoints(float x, float y) const { return viewport_.ToCanvas(x * pixelsPerPoint_, y * pixelsPerPoint_); }

InputField* InputRouter::FocusedField() const {
  InputField* found = nullptr;
  scene_.Visit([&](GameObject& o) {
    if (found != nullptr || !o.activeInHierarchy()) return;
    if (auto* f = o.GetComponent<InputField>(); f != nullptr && f->enabled && f->focused()) found = f;
  });
  return found;
}

namespace {

// The enabled component of type T on the topmost object whose rect holds `p`.
template <class T>
T* TopmostAt(Scene& scene, Vec2 p) {
  const std::vector<GameObject*> order = scene.DrawOrder();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    auto* c = (*it)->GetComponent<T>();
    if (c != nullptr && c->enabled && (*it)->WorldRect().Contains(p)) return c;
  }
  return nullptr;
}

}  // namespace

InputField* InputRouter::FieldAt(Vec2 p) const { return TopmostAt<InputField>(scene_, p); }

ScrollRect* InputRouter::ScrollRectAt(Vec2 p) const { return TopmostAt<ScrollRect>(scene_, p); }

void InputRouter::Down(Vec2 p) {
  InputField* focused = FocusedField();
  InputField* hit = FieldAt(p);
  if (focused != nullptr && focused != hit) focused->EndEdit();
  if (hit != nullptr && hit != focused) hit->Focus();
  lastPointer_ = p;
  dragging_ = true;
  dragTravel_ = 0.0f;
  pressCancelled_ = false;
  scene_.PointerDown(p);
}

void InputRouter::Up(Vec2 p) {
  dragging_ = false;
  if (!pressCancelled_) scene_.PointerUp(p);
  pressCancelled_ = false;
}

void InputRouter::Drag(Vec2 p) {
  if (!dragging_) return;
  if (ScrollRect* s = ScrollRectAt(lastPointer_)) {
    s->ScrollBy(-(p.y - lastPointer_.y));
    dragTravel_ += std::fabs(p.y - lastPointer_.y);
    // Scrolling a list of buttons must not press the one the finger started on: the press is let
    // go away from every button (its pressed look restored) and the finger's release is ignored.
    if (!pressCancelled_ && dragTravel_ > kTapSlop) {
      scene_.PointerUp({-1.0e6f, -1.0e6f});
      pressCancelled_ = true;
    }
  }
  lastPointer_ = p;
}

void InputRouter::Key(SDL_Keycode key) {
  key = NormalizeKey(key);
  if (InputField* f = FocusedField()) {
    if (key == SDLK_BACKSPACE) {
      if (f->composition.empty()) f->Backspace();
    } else if ((key == SDLK_RETURN || key == SDLK_ESCAPE) && f->composition.empty()) {
      f->EndEdit();
    }
    return;
  }
  if (onKey_) onKey_(key);
}

void InputRouter::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) Down(FromPoints(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) Up(FromPoints(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      lastMouse_ = FromPoints(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      if ((e.motion.state & SDL_BUTTON_LMASK) != 0) Drag(lastMouse_);
      break;
    case SDL_MOUSEWHEEL:
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      if (ScrollRect* s = ScrollRectAt(lastMouse_)) {
        const float dy = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
        s->ScrollBy(dy * kWheelStep);
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      // Finger positions are fractions of the window.
      const Vec2 p = viewport_.ToCanvas(e.tfinger.x * static_cast<float>(viewport_.pixelWidth), e.tfinger.y * static_cast<float>(viewport_.pixelHeight));
      if (e.type == SDL_FINGERDOWN) Down(p);
      else if (e.type == SDL_FINGERUP) Up(p);
      else Drag(p);
      break;
    }
    case SDL_KEYDOWN:
      Key(e.key.keysym.sym);
      break;
    case SDL_TEXTINPUT:
      if (InputField* f = FocusedField()) {
        f->composition.clear();
        f->Insert(e.text.text);
      }
      break;
    case SDL_TEXTEDITING:
      if (InputField* f = FocusedField()) f->composition = e.edit.text;
      break;
    case SDL_TEXTEDITING_EXT:
      if (InputField* f = FocusedField()) f->composition = e.editExt.text ? e.editExt.text : "";
      SDL_free(e.editExt.text);
      break;
    default:
      break;
  }
}

void InputRouter::Update() {
  InputField* f = FocusedField();
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  if (f != nullptr && !textInputOn_) {
    const SDL_FRect r = viewport_.ToPixels(f->gameObject().WorldRect());
    SDL_Rect points{static_cast<int>(r.x / pixelsPerPoint_), static_cast<int>(r.y / pixelsPerPoint_),
                    static_cast<int>(r.w / pixelsPerPoint_), static_cast<int>(r.h / pixelsPerPoint_)};
    SDL_SetTextInputRect(&points);  // where the input method puts its candidate window
    SDL_StartTextInput();
    textInputOn_ = true;
  } else if (f == nullptr && textInputOn_) {
    SDL_StopTextInput();
    textInputOn_ = false;
  }
}

// ---- window ----

bool IsRealDisplayDriver(const char* driver, const char* requested) {
  if (driver == nullptr) return false;
  const std::string name(driver);
  if (name != "offscreen" && name != "dummy" && name != "evdev") return true;
  // Asked for by name (tests run on the dummy driver): the caller knows there is nothing to see.
  return requested != nullptr && SDL_strcasecmp(requested, driver) == 0;
}

namespace {

// False only where the absence of a GPU can be seen (Linux without render nodes).
bool HasGraphicsDevice() {
#ifdef __linux__
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    if (entry.path().filename().string().rfind("renderD", 0) == 0 || entry.path().filename().string().rfind("card", 0) == 0) return true;
  }
  return false;
#else
  return true;
#endif
}

// True when an OpenGL renderer runs on Mesa's CPU rasterisers.
bool UsesSoftwareOpenGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr || std::string(info.name).rfind("opengl", 0) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (getString == nullptr || SDL_GL_GetCurrentContext() == nullptr) return false;
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = getString(kGlRenderer);
  if (name == nullptr) return false;
  const std::string text(reinterpret_cast<const char*>(name));
  return text.find("llvmpipe") != std::string::npos || text.find("softpipe") != std::string::npos ||
         text.find("Software Rasterizer") != std::string::npos;
}

#ifdef __linux__
// True when libdbus, asked for the session bus, would find none and start one itself (it runs
// dbus-launch through the PATH and leaves a bus daemon behind).
bool WouldAutolaunchSessionBus() {
  if (std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr) return false;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  struct stat st {};
  return runtime == nullptr || stat((std::string(runtime) + "/bus").c_str(), &st) != 0 || !S_ISSOCK(st.st_mode);
}

// True when the X input method would read the locale's whole compose table as SDL opens it: no
// table of the user's own is named or kept in the home folder.
bool WouldReadSystemComposeTable() {
  if (std::getenv("XCOMPOSEFILE") != nullptr) return false;
  const char* home = std::getenv("HOME");
  struct stat st {};
  return home == nullptr || stat((std::string(home) + "/.XCompose").c_str(), &st) != 0;
}
#endif

// The environment SDL's start reads, made cheaper for the length of that start:
// - SDL asks for the session bus (for screen-saver and input-method services); where there is
//   none, libdbus would start one for this window alone, which costs more than the window does:
//   it is told that there is no bus to start;
// - X's own input method parses the locale's compose table (thousands of dead-key sequences) as
//   SDL opens it; the app's one text field takes a quiz number, so it is given an empty table.
// Set before the font thread starts and restored once that has ended, so the thread never reads
// the environment while it changes, and the programs the app opens later (a browser) inherit it
// as it was.
class QuickSdlStart {
 public:
  QuickSdlStart() {
#ifdef __linux__
    bus_ = WouldAutolaunchSessionBus() && setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1) == 0;
    compose_ = std::getenv("DISPLAY") != nullptr && WouldReadSystemComposeTable() && setenv("XCOMPOSEFILE", "/dev/null", 1) == 0;
#endif
  }
  ~QuickSdlStart() { Restore(); }
  QuickSdlStart(const QuickSdlStart&) = delete;
  QuickSdlStart& operator=(const QuickSdlStart&) = delete;
  void Restore() {
#ifdef __linux__
    if (bus_) unsetenv("DBUS_SESSION_BUS_ADDRESS");
    if (compose_) unsetenv("XCOMPOSEFILE");
#endif
    bus_ = compose_ = false;
  }

 private:
  bool bus_ = false;
  bool compose_ = false;
};

// Touches every page of the window's framebuffer (a fresh shared-memory segment under X) so the
// first frame does not take a page fault per 4 KB as it clears it; its contents are cleared
// before they are shown, so what is written does not matter.
void TouchPages(void* pixels, std::size_t bytes) {
  auto* p = static_cast<volatile unsigned char*>(pixels);
  for (std::size_t i = 0; i < bytes; i += 4096) p[i] = 0;
  if (bytes > 0) p[bytes - 1] = 0;
}

// The window's renderer. OpenGL rasterised on the CPU (no graphics device, virtual displays)
// costs several times more time and memory than SDL's own software renderer with our direct
// blending; with no graphics device at all, the GL libraries are not even loaded.
RendererOwner OpenRenderer(SDL_Window* window) {
  const bool choose = std::getenv("SDL_RENDER_DRIVER") == nullptr;
  RendererOwner renderer;
  if (!choose || HasGraphicsDevice()) {
    renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (renderer != nullptr && choose && UsesSoftwareOpenGl(renderer.get())) renderer.reset();
  }
  if (renderer == nullptr) {
    // The window's own framebuffer, not a texture of yet another (OpenGL) renderer.
    if (choose) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
  }
  return renderer;
}

struct SdlVideo {
  bool ok = false;
  SdlVideo() { ok = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0; }
  ~SdlVideo() {
    if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
};

}  // namespace

// The fonts' library with the first face open in regular and bold (what the title draws first).
// Fontconfig looks on a thread of its own while the face remembered from the last start, if any,
// is opened here; that is kept only when fontconfig finds the same face first.
std::shared_ptr<FontLibrary> OpenFirstFace(const std::filesystem::path& remembered) {
  constexpr int kSize = 28;
  std::future<std::vector<FontFace>> found = std::async(std::launch::async, [] { return FindFontFaces(DefaultFontFamilies()); });
  const std::optional<FontFace> guess = remembered.empty() ? std::nullopt : ReadRememberedFace(remembered);
  struct Early {
    TTF_Font* font = nullptr;
    ~Early() {
      if (font != nullptr) TTF_CloseFont(font);
    }
  } regular, bold;
  if (guess && (TTF_WasInit() != 0 || TTF_Init() == 0)) {
    regular.font = OpenFace(*guess, false, kSize);
    bold.font = OpenFace(*guess, true, kSize);
  }
  auto library = std::make_shared<FontLibrary>(found.get(), DefaultFontFamilies());
  const bool same = guess && library->faces().front() == *guess;
  if (same && regular.font != nullptr && bold.font != nullptr) {
    library->Adopt(0, false, std::exchange(regular.font, nullptr), kSize);
    library->Adopt(0, true, std::exchange(bold.font, nullptr), kSize);
  }
  library->Get(0, kSize, false);
  library->Get(0, kSize, true);
  if (!remembered.empty() && !same) RememberFace(remembered, library->faces().front());
  return library;
}

struct WindowStart::State {
  explicit State(std::filesystem::path remembered)
      : fonts(std::async(std::launch::async, [remembered = std::move(remembered)] {
          // SDL keeps an error message per thread (a font that failed to open), freed on its own
          // threads' exit only.
          struct ThreadEnd {
            ~ThreadEnd() { SDL_TLSCleanup(); }
          } end;
          return OpenFirstFace(remembered);
        })) {}
  QuickSdlStart quickStart;  // declared before the font thread: restored after it has ended
  // The renderer takes the library when it is made.
  std::future<std::shared_ptr<FontLibrary>> fonts;
};

WindowStart::WindowStart(std::filesystem::path rememberedFace) : state_(std::make_unique<State>(std::move(rememberedFace))) {}

WindowStart::~WindowStart() = default;

std::shared_ptr<FontLibrary> WindowStart::TakeFonts() {
  std::shared_ptr<FontLibrary> library;
  try {
    library = state_->fonts.get();
  } catch (...) {
    state_->quickStart.Restore();
    throw;
  }
  state_->quickStart.Restore();
  return library;
}

int RunWindow(Scene& scene, const WindowOptions& options) {
  std::unique_ptr<WindowStart> ownStart;
  WindowStart* start = options.start;
  if (start == nullptr) {
    ownStart = std::make_unique<WindowStart>();
    start = ownStart.get();
  }
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
#ifdef __linux__
  // No X or Wayland display to talk to: say so before SDL probes (and complains about) each one.
  if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr && std::getenv("SDL_VIDEODRIVER") == nullptr) {
    std::fprintf(stderr, "No display available (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                         "Run with --headless to use the app without a window.\n");
    return kExitNoDisplay;
  }
#endif
  SdlVideo video;
  if (!video.ok) {
    std::fprintf(stderr,
                 "No display available (SDL: %s).\n"
                 "Run with --headless to use the app without a window.\n",
                 SDL_GetError());
    return kExitNoDisplay;
  }
  if (!IsRealDisplayDriver(SDL_GetCurrentVideoDriver(), std::getenv("SDL_VIDEODRIVER"))) {
    // With no display SDL falls back to a driver that shows nothing (and renders on the CPU with
    // every core): a window nobody can see is no window.
    std::fprintf(stderr,
                 "No display available (SDL found only its \"%s\" video driver).\n"
                 "Run with --headless to use the app without a window.\n",
                 SDL_GetCurrentVideoDriver());
    return kExitNoDisplay;
  }
  SDL_StopTextInput();  // desktop SDL starts with text input on; fields switch it on

  const SDL_Point asked = AtLeastSmallestWindow(options.width, options.height);
  int width = asked.x, height = asked.y;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && height > usable.h - 40) {
    height = std::max(kSmallestWindowHeight, usable.h - 40);
    width = height * 9 / 16;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const WindowOwner window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags));
  if (window == nullptr) {
    std::fprintf(stderr, "The window could not be opened (SDL: %s).\nRun with --headless to use the app without a window.\n", SDL_GetError());
    return kExitNoDisplay;
  }
  SDL_SetWindowMinimumSize(window.get(), 180, 320);
  const RendererOwner renderer = OpenRenderer(window.get());
  if (renderer == nullptr) {
    std::fprintf(stderr, "No renderer for the window (SDL: %s).\n", SDL_GetError());
    return kExitFailure;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer.get(), &info);
  const bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  // SDL's software renderer may report vsync that its present does not wait for.
  const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && !software;

  // The framebuffer's pages are faulted in on a thread while the fonts are awaited and the scene
  // starts. Nothing replaces the surface before the first events are polled, which waits for it.
  std::future<void> touched;
  if (software) {
    if (SDL_Surface* surface = SDL_GetWindowSurface(window.get()); surface != nullptr && surface->pixels != nullptr) {
      const std::size_t bytes = static_cast<std::size_t>(surface->h) * static_cast<std::size_t>(surface->pitch);
      touched = std::async(std::launch::async, TouchPages, surface->pixels, bytes);
    }
  }
  // Waited for on every way out too: the thread writes into the window's surface.
  struct AwaitTouched {
    std::future<void>& touched;
    ~AwaitTouched() { Wait(); }
    void Wait() const {
      if (touched.valid()) touched.wait();
    }
  } awaitTouched{touched};

  std::unique_ptr<SceneRenderer> core;
  try {
    core = std::make_unique<SceneRenderer>(renderer.get(), options.resourceDir, start->TakeFonts());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return kExitNoFont;
  }

  if (!scene.started()) scene.Start();
  awaitTouched.Wait();

  {
    WindowFrames frames(scene, options, window.get(), renderer.get(), *core, software);
    while (frames.Step()) {
      if (options.maxFrames > 0 && frames.frame() >= options.maxFrames) break;
      if (!frames.drawn() || !vsync) {
        // Without vsync to pace it (software renderer, virtual displays, a frame not drawn): wait
        // for input or the frame's time, whichever comes first.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frames.frameStart()) / frames.frequency();
        const double rest = frames.pacer().Period() - spent;
        if (rest > 0.001) SDL_WaitEventTimeout(nullptr, static_cast<int>(rest * 1000));
      }
    }
  }
  SDL_StopTextInput();
  return kExitOk;
}

}  // namespace eng::sdl
