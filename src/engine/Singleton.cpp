#include "engine/Singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace eng {

std::string ShortTypeName(const char* mangled) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  const std::size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

void LogMissingService(const std::string& typeName) {
  log::Write(typeName + " をアタッチしているGameObjectはありません");
}

}  // namespace eng
