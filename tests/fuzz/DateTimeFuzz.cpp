// The stored date-time text: a signed 64-bit decimal of .NET's binary form.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "persistence/PrefsStore.h"
#include "platform/headless/HeadlessPorts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const eng::headless::ManualClock clock;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const eng::DateTime value = rsd::PrefsStore::ParseDateTimeText(clock, text);
    // What parses is written back as the same kind of value and reads back equal.
    const eng::DateTime again = rsd::PrefsStore::FromBinary(clock, rsd::PrefsStore::ToBinary(clock, value));
    if (again.Ticks() != value.Ticks()) std::abort();
  } catch (const rsd::PrefsFormatError&) {
    // Refused text.
  }
  return 0;
}
