#include "platform/sdl/Diagnostics.h"

#include <cstdio>

#include "engine/Log.h"

namespace eng::sdl {

void Warn(std::string_view message) {
  if (log::Enabled()) {
    log::Write(message);
  } else {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
  }
}

}  // namespace eng::sdl
