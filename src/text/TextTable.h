#pragma once
// The compiled catalogs, for Text.cpp and the catalog's own test; callers use Text.h.
#include "text/TextIds.h"

namespace tx {

enum class Language : int { Japanese = 0, English = 1 };
inline constexpr int kLanguageCount = 2;

namespace detail {
// [language][id]: the text, or nullptr where that language has none yet (Japanese stands in).
extern const char8_t* const kTable[kLanguageCount][kIdCount];
// The catalog id ("title.start") of each Id, for messages and tests.
extern const char* const kKeys[kIdCount];
}  // namespace detail

}  // namespace tx
