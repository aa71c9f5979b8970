#pragma once
// Standard-alphabet Base64 with "=" padding and no line breaks.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rsd::base64 {

std::string Encode(std::span<const std::uint8_t> bytes);
// Empty when the text is not canonical-length Base64 over the standard alphabet.
std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);

}  // namespace rsd::base64
