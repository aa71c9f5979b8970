#pragma once
// Lists of booleans and 32-bit integers as stored text: Base64 of the MS-NRBF stream .NET's
// BinaryFormatter writes for a System.Collections.Generic.List`1.
//
// Capacity and _version are written as a list built by Add alone would have them: capacity 0 for an
// empty list, else 4 doubling until the list fits; _version equals the count. Readers ignore both.
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ports/KeyValueStore.h"
#include "persistence/PrefsFormatError.h"

namespace rsd {

template <class T>
  requires std::same_as<T, bool> || std::same_as<T, std::int32_t>
class PrefsSerializer {
 public:
  PrefsSerializer() = delete;

  static std::string Serialize(const std::vector<T>& list);
  // Empty for a graph whose root is null. Throws PrefsFormatError for text that is not Base64, a
  // stream that is not a well-formed list graph, or a list of another element type.
  static std::optional<std::vector<T>> Deserialize(std::string_view base64);

  static void SaveList(eng::KeyValueStore& store, std::string_view key, const std::vector<T>& list);
  // Absent key: an empty list, nothing written. Present but not text, undecodable or null: throws.
  static std::vector<T> LoadList(const eng::KeyValueStore& store, std::string_view key);
  // As LoadList, but an undecodable value writes one log line and yields an empty list.
  static std::vector<T> LoadListOrDefault(const eng::KeyValueStore& store, std::string_view key);
};

extern template class PrefsSerializer<bool>;
extern template class PrefsSerializer<std::int32_t>;

}  // namespace rsd
