#include "persistence/PrefsStore.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/Log.h"

namespace rsd {
namespace {

constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFULL;
constexpr std::uint64_t kLocalMask = 0x8000'0000'0000'0000ULL;
constexpr std::int64_t kTicksCeiling = 0x4000'0000'0000'0000LL;
constexpr int kKindShift = 62;

std::string_view StoredKindName(const eng::KeyValueStore& store, std::string_view key) {
  if (store.GetInt(key)) return "int";
  if (store.GetFloat(key)) return "float";
  if (store.GetText(key)) return "text";
  return "absent";
}

// Clocks answer for instants inside the calendar; the offset at the edges stands in for instants
// just outside it (a local value near 0001-01-01 or 9999-12-31 can have its UTC form out there).
std::int64_t ClampTicks(std::int64_t ticks) { return std::clamp<std::int64_t>(ticks, 0, eng::DateTime::kMaxTicks); }

}  // namespace

PrefsFormatError PrefsStore::WrongKind(const eng::KeyValueStore& store, std::string_view key, std::string_view expected) {
  return PrefsFormatError(key, "stored as " + std::string(StoredKindName(store, key)) + ", expected " + std::string(expected));
}

void PrefsStore::SetPrefsData(eng::KeyValueStore& store, std::string_view key, bool value) {
  store.SetInt(key, value ? 1 : 0);
}
void PrefsStore::SetPrefsData(eng::KeyValueStore& store, std::string_view key, std::int32_t value) {
  store.SetInt(key, value);
}
void PrefsStore::SetPrefsData(eng::KeyValueStore& store, std::string_view key, float value) {
  store.SetFloat(key, value);
}
void PrefsStore::SetPrefsData(eng::KeyValueStore& store, const eng::Clock& clock, std::string_view key,
                              eng::DateTime value) {
  store.SetText(key, std::to_string(ToBinary(clock, value)));
}

bool PrefsStore::LoadPrefsData(const eng::KeyValueStore& store, std::string_view key, bool defaultValue) {
  if (!store.HasKey(key)) return defaultValue;
  const auto v = store.GetInt(key);
  if (!v) throw WrongKind(store, key, "int");
  return *v != 0;
}

std::int32_t PrefsStore::LoadPrefsData(const eng::KeyValueStore& store, std::string_view key,
                                       std::int32_t defaultValue) {
  if (!store.HasKey(key)) return defaultValue;
  const auto v = store.GetInt(key);
  if (!v) throw WrongKind(store, key, "int");
  return *v;
}

float PrefsStore::LoadPrefsData(const eng::KeyValueStore& store, std::string_view key, float defaultValue) {
  if (!store.HasKey(key)) return defaultValue;
  const auto v = store.GetFloat(key);
  if (!v) throw WrongKind(store, key, "float");
  return *v;
}

eng::DateTime PrefsStore::LoadPrefsData(const eng::KeyValueStore& store, const eng::Clock& clock,
                                        std::string_view key, eng::DateTime defaultValue) {
  if (!store.HasKey(key)) return RoundTrip(clock, defaultValue);
  const auto text = store.GetText(key);
  if (!text) throw WrongKind(store, key, "text");
  try {
    return ParseDateTimeText(clock, *text);
  } catch (const PrefsFormatError& e) {
    throw e.WithKey(key);
  }
}

std::int64_t PrefsStore::ToBinary(const eng::Clock& clock, eng::DateTime value) {
  if (value.Kind() != eng::DateTimeKind::Local) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(value.Ticks()) |
                                     (static_cast<std::uint64_t>(value.Kind()) << kKindShift));
  }
  std::int64_t utc = value.Ticks() - clock.UtcOffsetAtLocal(value.Ticks());
  if (utc < 0) utc += kTicksCeiling;
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(utc) | kLocalMask);
}

eng::DateTime PrefsStore::FromBinary(const eng::Clock& clock, std::int64_t binary) {
  const auto word = static_cast<std::uint64_t>(binary);
  if ((word & kLocalMask) != 0) {
    auto utc = static_cast<std::int64_t>(word & kTicksMask);
    // Negative UTC ticks were stored in the top of the 62-bit range.
    if (utc > kTicksCeiling - eng::DateTime::kTicksPerDay) utc -= kTicksCeiling;
    const std::int64_t local = utc + clock.UtcOffsetAtUtc(ClampTicks(utc));
    if (local < 0 || local > eng::DateTime::kMaxTicks) {
      throw PrefsFormatError({}, "local date-time " + std::to_string(binary) + " is outside the valid range");
    }
    return eng::DateTime(local, eng::DateTimeKind::Local);
  }
  const auto ticks = static_cast<std::int64_t>(word & kTicksMask);
  if (ticks > eng::DateTime::kMaxTicks) {
    throw PrefsFormatError({}, "date-time ticks " + std::to_string(ticks) + " are outside the valid range");
  }
  return eng::DateTime(ticks, static_cast<eng::DateTimeKind>(word >> kKindShift));
}

eng::DateTime PrefsStore::ParseDateTimeText(const eng::Clock& clock, std::string_view text) {
  std::int64_t binary = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), binary);
  if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) {
    std::string shown(text.substr(0, 40));
    throw PrefsFormatError({}, "date-time text \"" + shown + "\" is not a signed 64-bit decimal");
  }
  return FromBinary(clock, binary);
}

void PrefsStore::LogFallback(const PrefsFormatError& e) {
  eng::log::Write("PrefsStore - " + std::string(e.what()) + "; using the default");
}

eng::DateTime PrefsStore::RoundTrip(const eng::Clock& clock, eng::DateTime value) {
  try {
    return FromBinary(clock, ToBinary(clock, value));
  } catch (const PrefsFormatError&) {
    return value;  // only a clock whose offsets disagree with themselves gets here
  }
}

}  // namespace rsd
