#include "text/Text.h"

#include <atomic>

#include "engine/Log.h"

namespace tx {
namespace {
std::atomic<int> g_language{static_cast<int>(Language::Japanese)};

std::string_view View(const char8_t* text) {
  return {reinterpret_cast<const char*>(text), std::char_traits<char8_t>::length(text)};
}
}  // namespace

void SetLanguage(Language language) noexcept { g_language.store(static_cast<int>(language), std::memory_order_relaxed); }

Language CurrentLanguage() noexcept { return LanguageFromInt(g_language.load(std::memory_order_relaxed)); }

Language LanguageFromInt(int value) noexcept {
  return value == static_cast<int>(Language::English) ? Language::English : Language::Japanese;
}

Language LanguageFromLocale(std::string_view locale) noexcept {
  // "ja", "ja_JP.UTF-8", "ja-JP", "ja@…": the language part is what comes before _ - . @
  const std::size_t end = locale.find_first_of("_-.@");
  const std::string_view lang = locale.substr(0, end);
  if (lang.empty() || lang == "C" || lang == "POSIX" || lang == "ja" || lang == "JA" || lang == "Ja") {
    return Language::Japanese;
  }
  return Language::English;
}

std::string_view LanguageCode(Language language) noexcept { return language == Language::English ? "en" : "ja"; }

std::string_view Get(Id id, Language language) noexcept {
  if (static_cast<int>(id) >= kIdCount) return {};
  const int lang = static_cast<int>(language);
  if (lang > 0 && lang < kLanguageCount && detail::kTable[lang][id] != nullptr) return View(detail::kTable[lang][id]);
  const char8_t* japanese = detail::kTable[0][id];
  return japanese != nullptr ? View(japanese) : std::string_view{};
}

std::string_view Key(Id id) noexcept {
  if (static_cast<int>(id) >= kIdCount) return {};
  return detail::kKeys[id];
}

std::string FormatArgs(Id id, Language language, fmt::format_args args) {
  const std::string_view text = Get(id, language);
  try {
    return fmt::vformat(text, args);
  } catch (const fmt::format_error& e) {
    eng::log::Write(std::string("text: ") + std::string(Key(id)) + ": " + e.what());
    return std::string(text);
  }
}

}  // namespace tx
