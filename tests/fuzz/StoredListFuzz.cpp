// The stored-list decoder: Base64 text of a .NET list graph, as read back from the store. Random
// text rarely gets past Base64, so the first byte also chooses to encode the rest with our own
// encoder and decode that, which reaches the graph reader with any bytes.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "persistence/Base64.h"
#include "persistence/PrefsSerializer.h"

namespace {

template <class T>
void DecodeAndRoundTrip(std::string_view text) {
  try {
    const auto list = rsd::PrefsSerializer<T>::Deserialize(text);
    if (!list) return;
    // Whatever decodes must survive our own encoding unchanged.
    const auto again = rsd::PrefsSerializer<T>::Deserialize(rsd::PrefsSerializer<T>::Serialize(*list));
    if (!again || *again != *list) std::abort();
  } catch (const rsd::PrefsFormatError&) {
    // A refusal is the expected outcome for most inputs.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::string text;
  if (data[0] & 1) {
    text = rsd::base64::Encode(std::span<const std::uint8_t>(data + 1, size - 1));
  } else {
    text.assign(reinterpret_cast<const char*>(data + 1), size - 1);
  }
  if (data[0] & 2) DecodeAndRoundTrip<bool>(text);
  else DecodeAndRoundTrip<std::int32_t>(text);
  return 0;
}
