#pragma once
// The platform's log output: one global switch, one sink. Log lines never reach the user.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace eng::log {

using Sink = std::function<void(std::string_view line)>;

// Default sink writes to stderr. Tests install a recording sink.
void SetSink(Sink sink);
void ResetSink();
void SetEnabled(bool enabled);
bool Enabled();

void Write(std::string_view line);

// "{0} - {1}" trace line of an operation.
void Trace(std::string_view className, std::string_view operation);

}  // namespace eng::log

// Diagnostic line: name, " = ", value in its default text form.
struct MyDebugger {
  template <class T>
  static void Log(std::string_view name, const T& value) {
    if (!eng::log::Enabled()) return;
    std::ostringstream os;
    if constexpr (std::is_same_v<T, bool>) {
      os << name << " = " << (value ? "True" : "False");
    } else {
      os << name << " = " << value;
    }
    eng::log::Write(os.str());
  }
};
