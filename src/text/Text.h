#pragma once
// Every text a player reads, by id, in the player's language. The texts live in src/text/ja.po
// (the master list: Japanese) and src/text/en.po; the build compiles them into a table.
//
//   tx::Get(tx::language_english)            -> "English"
//   tx::Format<tx::some_id>(2, 3)            -> the text with {0} and {1} filled; the argument
//                                               count is checked against the catalog at compile time
//
// Placeholders are {fmt}'s positional fields, {0} {1} ..., so a language may reorder them.
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "text/TextTable.h"

namespace tx {

// The language every screen reads from; one process-wide choice, changed by the settings.
void SetLanguage(Language language) noexcept;
Language CurrentLanguage() noexcept;
// A stored or typed value as a language: anything unknown is Japanese, the app's own language.
Language LanguageFromInt(int value) noexcept;
// The language for a locale as the system names it ("ja_JP.UTF-8", "en-US", "fr"): Japanese for a
// Japanese locale and for none ("", "C", "POSIX"), English for any other language.
Language LanguageFromLocale(std::string_view locale) noexcept;
// "ja" / "en": the --lang values and the page's lang attribute.
std::string_view LanguageCode(Language language) noexcept;

// Shows `language` for as long as it lives, then the language before: for what is kept in the
// app's own Japanese whatever the player reads (the answer history's choices).
class ScopedLanguage {
 public:
  explicit ScopedLanguage(Language language) noexcept : before_(CurrentLanguage()) { SetLanguage(language); }
  ~ScopedLanguage() { SetLanguage(before_); }
  ScopedLanguage(const ScopedLanguage&) = delete;
  ScopedLanguage& operator=(const ScopedLanguage&) = delete;

 private:
  Language before_;
};

std::string_view Get(Id id, Language language) noexcept;
inline std::string_view Get(Id id) noexcept { return Get(id, CurrentLanguage()); }
// The catalog id of a text ("title.start"), for log lines and tests.
std::string_view Key(Id id) noexcept;

// A text with its placeholders filled, for an id only known at run time. The catalog test formats
// every text of every language, so a failure here means a table built from unchecked catalogs:
// the text comes back unfilled rather than throwing into a frame.
std::string FormatArgs(Id id, Language language, fmt::format_args args);

// A label's source that follows the language (eng::Text::Bind(tx::Live(tx::some_id))).
inline std::function<std::string()> Live(Id id) {
  return [id] { return std::string(Get(id)); };
}

template <class... A>
std::string Format(Id id, const A&... args) {
  return FormatArgs(id, CurrentLanguage(), fmt::make_format_args(args...));
}

template <Id id, class... A>
std::string Format(const A&... args) {
  static_assert(kArity[id] == sizeof...(A), "the catalog's text takes a different number of arguments");
  return FormatArgs(id, CurrentLanguage(), fmt::make_format_args(args...));
}

}  // namespace tx
