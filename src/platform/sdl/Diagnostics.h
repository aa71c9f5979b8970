#pragma once
// Platform warnings (missing pictures, no audio device, ...): through the engine log when it is
// switched on, else on stderr, so a release build with logging off still explains itself.
#include <string_view>

namespace eng::sdl {

void Warn(std::string_view message);

}  // namespace eng::sdl
