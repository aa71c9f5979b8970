#pragma once
// The app in a desktop window: the whole game on the SDL ports, the stored settings in the data
// folder, the quiz bank loading over the first frames while the title fades in.
#include <functional>

#include "HeadlessRun.h"
#include "Options.h"

namespace eng {
class Scene;
class GameObject;
}  // namespace eng

namespace app {

// What a test or tool may add to a windowed run.
struct WindowHooks {
  long maxFrames = 0;  // 0: until the window is closed
  int width = 0, height = 0;  // logical window size; 0 keeps the default
  // Called at the start of every frame, before the scene's own frame.
  std::function<void(eng::Scene&, long frame)> beforeFrame;
  // Called at the end of every frame with whether it was drawn.
  std::function<void(eng::Scene&, long frame, bool drawn)> afterFrame;
  // False draws every frame at the full rate, even on a still screen.
  bool rest = true;
};

// Opens the window on the title and runs until it is closed. With no display it says so, points to
// --headless and returns a non-zero status.
int RunWindowed(const Options& options, const WindowHooks& hooks = {});

// The headless mode's pictures from the off-screen renderer: `screenshot` in a script and the
// share button's capture. Builds without the SDL platform return no renderer.
HeadlessHooks OffscreenHeadlessHooks();

// The shortcut name (rsd::ShortcutTargets) of an SDL key code, "" for a key with no shortcut.
const char* ShortcutKeyName(int key);

// The window's and the page's key handler (WindowOptions::onKey): notes that a keyboard is at
// hand, then presses what the key's shortcut names on the open screen, if anything. True when
// the key pressed a button. `scene` is borrowed for the handler's lifetime.
std::function<bool(int key)> ShortcutKeyHandler(eng::Scene& scene);

}  // namespace app
