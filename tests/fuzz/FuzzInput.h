#pragma once
// Splits one fuzz input into the two texts of a bank (hand file, answer file) at its first NUL
// byte; without one, both files are the whole input.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

namespace rsd::fuzz {

inline std::pair<std::string_view, std::string_view> TwoTexts(const std::uint8_t* data, std::size_t size) {
  const std::string_view all(reinterpret_cast<const char*>(data), size);
  const std::size_t nul = all.find('\0');
  if (nul == std::string_view::npos) return {all, all};
  return {all.substr(0, nul), all.substr(nul + 1)};
}

}  // namespace rsd::fuzz
