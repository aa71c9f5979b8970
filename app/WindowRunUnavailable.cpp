// Builds without the SDL platform have no window; the headless mode still runs.
#include <iostream>

#include "WindowRun.h"

namespace app {

int RunWindowed(const Options&, const WindowHooks&) {
  std::cerr << "riichi-score-drill: this build has no window (configured with RSD_BUILD_SDL=OFF).\n"
               "Run with --headless to use the app without a window.\n";
  return 3;
}

HeadlessHooks OffscreenHeadlessHooks() { return {}; }

}  // namespace app
