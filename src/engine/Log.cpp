/*
 * Sends log lines to a replaceable sink or to stderr, with one mutex held through the sink call,
 * so a sink must not call back into these functions.
 */
#include "engine/Log.h"

#include <cstdio>
#include <mutex>

namespace eng::log {
namespace {

std::mutex& Mutex() {
  static std::mutex m;
  return m;
}
Sink& CurrentSink() {
  static Sink sink;
  return sink;
}
// Ad network callbacks may log from their own threads, so the switch is atomic-safe via the mutex.
bool g_enabled = true;

}  // namespace

void SetSink(Sink sink) {
  std::lock_guard lock(Mutex());
  CurrentSink() = std::move(sink);
}

// An empty sink makes Write fall back to stderr.
void ResetSink() { SetSink(nullptr); }

void SetEnabled(bool enabled) {
  std::lock_guard lock(Mutex());
  g_enabled = enabled;
}

bool Enabled() {
  std::lock_guard lock(Mutex());
  return g_enabled;
}

void Write(std::string_view line) {
  std::lock_guard lock(Mutex());
  if (!g_enabled) return;
  if (CurrentSink()) {
    CurrentSink()(line);
  } else {
    // A string_view need not end in a null, so its length is passed as the precision.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  }
}

void Trace(std::string_view className, std::string_view operation) {
  std::string line;
  line.reserve(className.size() + operation.size() + 3);
  line.append(className).append(" - ").append(operation);
  Write(line);
}

}  // namespace eng::log
