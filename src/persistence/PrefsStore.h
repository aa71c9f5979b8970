#pragma once
// Single typed values in the key-value store: booleans as 1/0, integers, floats, and date-times as
// the decimal text of their 64-bit binary form (.NET's DateTime.ToBinary).
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/DateTime.h"
#include "engine/ports/Clock.h"
#include "engine/ports/KeyValueStore.h"
#include "persistence/PrefsFormatError.h"

namespace rsd {

class PrefsStore {
 public:
  PrefsStore() = delete;

  static void SetPrefsData(eng::KeyValueStore& store, std::string_view key, bool value);
  static void SetPrefsData(eng::KeyValueStore& store, std::string_view key, std::int32_t value);
  static void SetPrefsData(eng::KeyValueStore& store, std::string_view key, float value);
  static void SetPrefsData(eng::KeyValueStore& store, const eng::Clock& clock, std::string_view key,
                           eng::DateTime value);

  // A text literal would otherwise convert to bool and be stored as 1.
  static void SetPrefsData(eng::KeyValueStore&, std::string_view, const char*) = delete;
  static void LoadPrefsData(const eng::KeyValueStore&, std::string_view, const char*) = delete;

  // Absent key: the default (a date-time default passes through the binary form and back).
  // Present but undecodable: throws PrefsFormatError.
  static bool LoadPrefsData(const eng::KeyValueStore& store, std::string_view key, bool defaultValue);
  static std::int32_t LoadPrefsData(const eng::KeyValueStore& store, std::string_view key, std::int32_t defaultValue);
  static float LoadPrefsData(const eng::KeyValueStore& store, std::string_view key, float defaultValue);
  static eng::DateTime LoadPrefsData(const eng::KeyValueStore& store, const eng::Clock& clock, std::string_view key,
                                     eng::DateTime defaultValue);

  // As LoadPrefsData, but an undecodable value writes one log line naming the key and the reason and
  // yields the default, so one bad value never stops start-up.
  template <class T>
    requires std::same_as<T, bool> || std::same_as<T, std::int32_t> || std::same_as<T, float>
  static T LoadOrDefault(const eng::KeyValueStore& store, std::string_view key, T defaultValue) {
    try {
      return LoadPrefsData(store, key, defaultValue);
    } catch (const PrefsFormatError& e) {
      LogFallback(e);
      return defaultValue;
    }
  }
  template <class T>
    requires std::same_as<T, eng::DateTime>
  static T LoadOrDefault(const eng::KeyValueStore& store, const eng::Clock& clock, std::string_view key,
                         T defaultValue) {
    try {
      return LoadPrefsData(store, clock, key, defaultValue);
    } catch (const PrefsFormatError& e) {
      LogFallback(e);
      return RoundTrip(clock, defaultValue);
    }
  }

  // A stored date-time, or `fallback` when it cannot be read: `onBad` gets the reason (naming the
  // key) so each owner logs its own line and does what a bad date means for it. The stored text is
  // left as it was.
  template <class OnBad>
  static eng::DateTime LoadDateOr(const eng::KeyValueStore& store, const eng::Clock& clock, std::string_view key,
                                  eng::DateTime fallback, OnBad onBad) {
    try {
      return LoadPrefsData(store, clock, key, fallback);
    } catch (const PrefsFormatError& e) {
      onBad(std::string(e.what()));
      return fallback;
    }
  }

  // The 64-bit binary form and back. FromBinary throws PrefsFormatError (without a key) when the
  // ticks lie outside the valid range.
  static std::int64_t ToBinary(const eng::Clock& clock, eng::DateTime value);
  static eng::DateTime FromBinary(const eng::Clock& clock, std::int64_t binary);
  // Strict signed 64-bit decimal, then FromBinary.
  static eng::DateTime ParseDateTimeText(const eng::Clock& clock, std::string_view text);

  // The error for a key present under another kind than `expected` ("int", "float" or "text").
  static PrefsFormatError WrongKind(const eng::KeyValueStore& store, std::string_view key, std::string_view expected);

 private:
  static void LogFallback(const PrefsFormatError& e);
  static eng::DateTime RoundTrip(const eng::Clock& clock, eng::DateTime value);
};

}  // namespace rsd
