#pragma once
// Human-readable listing of everything in the store, for --dump-store.
#include <string>

#include "engine/ports/Clock.h"
#include "engine/ports/KeyValueStore.h"

namespace rsd {

// One line per stored key, sorted by key: "key (kind): value". Values are decoded the way their
// owners read them; a value that cannot be decoded is shown as such, with the reason.
std::string DumpStore(const eng::KeyValueStore& store, const eng::Clock& clock);

}  // namespace rsd
