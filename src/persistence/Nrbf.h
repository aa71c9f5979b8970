#pragma once
// MS-NRBF (the .NET binary serialization stream) for exactly one graph shape: a
// System.Collections.Generic.List`1 of Int32 or Boolean, as .NET's BinaryFormatter writes it.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace rsd::nrbf {

enum class ElementType : std::uint8_t { Boolean = 1, Int32 = 8 };  // PrimitiveTypeEnumeration values

// Capacity .NET's List would have after `size` calls of Add on a new list: 0, then 4, 8, 16, ...
std::int32_t ListCapacityFor(std::size_t size);

// The whole working buffer (a MemoryStream as BinaryFormatter leaves it: 256 bytes at first,
// doubling), zero tail included. Booleans are passed as 0/1.
std::vector<std::uint8_t> EncodeList(ElementType type, std::span<const std::int32_t> values);

// Reads one object graph from the start of the bytes; anything after the end record is ignored.
// Empty for a graph whose root is null. Throws PrefsFormatError (without a key) for a stream that
// is not well formed or holds a graph of another type.
std::optional<std::vector<std::int32_t>> DecodeList(ElementType type, std::span<const std::uint8_t> bytes);

}  // namespace rsd::nrbf
