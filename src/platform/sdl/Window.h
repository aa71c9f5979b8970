#pragma once
// The desktop window: frame loop, input mapping and the on-screen note.
//
// Keys: the app decides what a key presses (WindowOptions::onKey). Keypad digits and Enter
// arrive as the main-row keys, Android's back key as Escape. While a text field has focus, keys
// go to the field (Enter and Escape end the edit) and not to onKey.
#include <SDL.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/Scene.h"
#include "engine/Widgets.h"
#include "platform/sdl/Renderer.h"
#include "text/Text.h"

namespace eng::sdl {

class FrameCapture;
class WindowStart;

// Return values of RunWindow.
inline constexpr int kExitOk = 0;
inline constexpr int kExitNoDisplay = 3;  // SDL video could not start: use --headless
inline constexpr int kExitNoFont = 4;     // no Japanese font installed
inline constexpr int kExitFailure = 5;    // window or renderer could not be made

using KeyHandler = std::function<bool(SDL_Keycode)>;

struct WindowOptions {
  std::string title{tx::Get(tx::window_title)};
  int width = 540;  // logical size; shrunk to fit the display, 9:16 kept
  int height = 960;
  bool fullscreen = false;
  std::filesystem::path resourceDir;
  // Stop after this many frames (scripts and tests); 0 runs until the window is closed.
  long maxFrames = 0;
  // Called with each key press not taken by a text field; true when the key was used.
  KeyHandler onKey;
  // Called at the start of every frame with its number (from 1), before the scene's frame.
  std::function<void(long frame)> beforeFrame;
  // Called at the end of every frame with its number and whether it was drawn.
  std::function<void(long frame, bool drawn)> afterFrame;
  FrameCapture* capture = nullptr;  // written at the end of the frame that asked
  Toast* toast = nullptr;           // drawn on top, never captured
  // A still scene (nothing animating, no input) is looked at twice a second and drawn only when its
  // picture changed, woken 10 times a second instead of 60; false draws every frame at the full rate.
  bool rest = true;
  // Begun by the caller before it builds its scene (borrowed); null: RunWindow begins its own.
  WindowStart* start = nullptr;
};

// The part of a window's start that needs no window, begun as early as its caller can: the fonts
// looked up and the first face opened on a thread of their own while the caller builds its scene
// and SDL connects to the display, with the environment SDL's start reads made cheaper meanwhile
// (no session bus to launch, no compose table to parse). Made on the main thread before any other
// thread of the app starts; the environment is restored once the fonts are taken (or on destruction).
// With `rememberedFace` (a file of the user's data folder), the first face found last time is
// opened while fontconfig looks, and kept when fontconfig finds the same (see RememberFace).
class WindowStart {
 public:
  explicit WindowStart(std::filesystem::path rememberedFace = {});
  ~WindowStart();
  WindowStart(const WindowStart&) = delete;
  WindowStart& operator=(const WindowStart&) = delete;
  // Waits for the fonts; rethrows the thread's FontError. Once only.
  std::shared_ptr<FontLibrary> TakeFonts();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Opens the window and runs the scene until the window closes (or maxFrames). Starts the scene
// when it has not been started. Prints the reason and returns kExitNoDisplay when there is no
// display.
int RunWindow(Scene& scene, const WindowOptions& options);

// Presses an object through the scene's input routing (down and up at its centre, next frame),
// as a click would. False when it is not active.
bool PressObject(Scene& scene, const GameObject& object);

SDL_Keycode NormalizeKey(SDL_Keycode key);

// False for SDL's stand-in drivers that show nothing ("offscreen", "dummy"), which SDL falls back
// to when there is no display, unless the SDL_VIDEODRIVER variable (`requested`) names them.
bool IsRealDisplayDriver(const char* driver, const char* requested);

// Turns SDL events into scene input. Usable without a window (tests feed it events).
class InputRouter {
 public:
  InputRouter(Scene& scene, KeyHandler onKey);
  // pixelsPerPoint: output pixels per window coordinate (high-DPI); windowPixels: output size.
  void SetViewport(const Viewport& viewport, float pixelsPerPoint);
  void Handle(const SDL_Event& event);
  // Starts or stops SDL text input to follow the focused field.
  void Update();
  bool quitRequested() const { return quit_; }
  // The focused text field, if any.
  InputField* FocusedField() const;

  static constexpr float kWheelStep = 80.0f;  // canvas units per wheel notch
  // A press that has scrolled a view further than this is a scroll, not a tap: it clicks nothing.
  static constexpr float kTapSlop = 12.0f;

 private:
  void Down(Vec2 canvasPoint);
  void Up(Vec2 canvasPoint);
  void Drag(Vec2 canvasPoint);
  void Key(SDL_Keycode key);
  ScrollRect* ScrollRectAt(Vec2 canvasPoint) const;
  InputField* FieldAt(Vec2 canvasPoint) const;
  Vec2 FromPoints(float x, float y) const;

  Scene& scene_;
  KeyHandler onKey_;
  Viewport viewport_;
  float pixelsPerPoint_ = 1.0f;
  bool quit_ = false;
  bool dragging_ = false;
  float dragTravel_ = 0.0f;
  bool pressCancelled_ = false;
  Vec2 lastPointer_{};
  Vec2 lastMouse_{};
  bool textInputOn_ = false;
};

}  // namespace eng::sdl
