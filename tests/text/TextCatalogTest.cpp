#include <gtest/gtest.h>

#include <set>
#include <string>

#include <fmt/args.h>

#include "text/Text.h"

namespace {

constexpr tx::Language kLanguages[] = {tx::Language::Japanese, tx::Language::English};

const char* Name(tx::Language language) { return language == tx::Language::Japanese ? "ja" : "en"; }

// Formats `id` with arguments that are empty except argument `marked`, which is a marker.
std::string FormatMarked(tx::Id id, tx::Language language, int marked) {
  fmt::dynamic_format_arg_store<fmt::format_context> store;
  for (int i = 0; i < tx::kArity[id]; ++i) store.push_back(i == marked ? std::string("\x01") : std::string());
  return fmt::vformat(tx::Get(id, language), store);
}

// Kana, kanji and full-width forms.
bool HasJapanese(std::string_view text) {
  for (std::size_t i = 0; i + 2 < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if ((c & 0xF0u) != 0xE0u) continue;
    const unsigned cp = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 6) |
                        (static_cast<unsigned char>(text[i + 2]) & 0x3Fu);
    if ((cp >= 0x3000 && cp <= 0x30FF) || (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xFF00 && cp <= 0xFFEF)) return true;
  }
  return false;
}

class LanguageGuard : public ::testing::Test {
 protected:
  void TearDown() override { tx::SetLanguage(tx::Language::Japanese); }
};

}  // namespace

// Every id has a text in every language, and each text takes exactly the Japanese text's
// placeholders: one that a language drops or adds would show a wrong figure or throw mid-frame.
TEST(TextCatalog, EveryIdHasEveryLanguageWithTheSamePlaceholders) {
  for (int i = 0; i < tx::kIdCount; ++i) {
    const auto id = static_cast<tx::Id>(i);
    for (tx::Language language : kLanguages) {
      SCOPED_TRACE(std::string(tx::Key(id)) + " (" + Name(language) + ")");
      const char8_t* own = tx::detail::kTable[static_cast<int>(language)][id];
      EXPECT_TRUE(own != nullptr && *own != u8'\0') << "no text";
      std::string all;
      ASSERT_NO_THROW(all = FormatMarked(id, language, -1));
      for (int arg = 0; arg < tx::kArity[id]; ++arg) {
        std::string filled;
        ASSERT_NO_THROW(filled = FormatMarked(id, language, arg));
        EXPECT_NE(filled.find('\x01'), std::string::npos) << "placeholder {" << arg << "} unused";
      }
      EXPECT_EQ(all.find('{'), std::string::npos) << "an unfilled brace: " << all;
    }
  }
}

// An English screen shows no Japanese, save where a text names Japanese itself on purpose.
TEST(TextCatalog, EnglishTextsHoldNoJapanese) {
  const std::set<tx::Id> onPurpose = {tx::language_japanese};
  for (int i = 0; i < tx::kIdCount; ++i) {
    const auto id = static_cast<tx::Id>(i);
    if (onPurpose.count(id) != 0) continue;
    EXPECT_FALSE(HasJapanese(tx::Get(id, tx::Language::English))) << tx::Key(id) << ": " << tx::Get(id, tx::Language::English);
  }
}

TEST(TextCatalog, KeysAreUniqueAndNameTheirIds) {
  std::set<std::string_view> keys;
  for (int i = 0; i < tx::kIdCount; ++i) EXPECT_TRUE(keys.insert(tx::Key(static_cast<tx::Id>(i))).second);
  EXPECT_EQ(tx::Key(tx::language_english), "language.english");
  EXPECT_EQ(tx::Key(static_cast<tx::Id>(tx::kIdCount)), "");
  EXPECT_EQ(tx::Get(static_cast<tx::Id>(tx::kIdCount)), "");
}

TEST_F(LanguageGuard, TheCurrentLanguageChoosesTheTextAtOnce) {
  tx::SetLanguage(tx::Language::English);
  EXPECT_EQ(tx::CurrentLanguage(), tx::Language::English);
  EXPECT_EQ(tx::Get(tx::language_japanese), "日本語");
  tx::SetLanguage(tx::Language::Japanese);
  EXPECT_EQ(tx::Get(tx::language_english), "English");
}

TEST(TextCatalog, StoredLanguageValuesOutsideTheKnownOnesReadAsJapanese) {
  EXPECT_EQ(tx::LanguageFromInt(0), tx::Language::Japanese);
  EXPECT_EQ(tx::LanguageFromInt(1), tx::Language::English);
  EXPECT_EQ(tx::LanguageFromInt(-1), tx::Language::Japanese);
  EXPECT_EQ(tx::LanguageFromInt(7), tx::Language::Japanese);
}

TEST(TextCatalog, TheLocaleChoosesTheFirstLanguage) {
  struct Case {
    const char* locale;
    tx::Language language;
  };
  const Case cases[] = {
      {"", tx::Language::Japanese},          {"C", tx::Language::Japanese},
      {"POSIX", tx::Language::Japanese},     {"C.UTF-8", tx::Language::Japanese},
      {"ja", tx::Language::Japanese},        {"ja_JP.UTF-8", tx::Language::Japanese},
      {"ja-JP", tx::Language::Japanese},     {"en_US.UTF-8", tx::Language::English},
      {"en-GB", tx::Language::English},      {"fr_FR@euro", tx::Language::English},
      {"de", tx::Language::English},          {"de_DE", tx::Language::English},         {"jav_ID", tx::Language::English},
  };
  for (const Case& c : cases) EXPECT_EQ(tx::LanguageFromLocale(c.locale), c.language) << c.locale;
}
