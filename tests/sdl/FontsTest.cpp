#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "platform/sdl/Fonts.h"
#include "platform/sdl/Window.h"

namespace {

using eng::sdl::FontLibrary;

TEST(Fonts, JapaneseFaceComesFirstAndIsTheJapaneseFaceOfTheCollection) {
  FontLibrary fonts;
  ASSERT_FALSE(fonts.faces().empty());
  const auto& first = fonts.faces().front();
  if (first.family != "Noto Sans CJK JP") GTEST_SKIP() << "Noto Sans CJK JP not installed; using " << first.family;
  EXPECT_EQ(first.index, 0) << first.file;
  EXPECT_NE(first.file.find("NotoSansCJK"), std::string::npos) << first.file;
  EXPECT_NE(fonts.Get(0, 32, false), nullptr);
  EXPECT_NE(fonts.Get(0, 32, true), nullptr);
  // One font per face and weight, opened once and shared by every size: the size asked for is the
  // size set, back and forth.
  const std::size_t open = fonts.openFonts();
  EXPECT_EQ(open, 2u);
  const int at32 = TTF_FontHeight(fonts.Get(0, 32, false));
  const int at64 = TTF_FontHeight(fonts.Get(0, 64, false));
  EXPECT_GT(at64, at32 * 3 / 2);
  EXPECT_EQ(TTF_FontHeight(fonts.Get(0, 32, false)), at32);
  for (int size = 10; size < 90; size += 3) fonts.Get(0, size, size % 2 == 0);
  EXPECT_EQ(fonts.openFonts(), open);
}

TEST(Fonts, GlyphsMissingFromTheFirstFaceComeFromTheNext) {
  // A Latin-only face first, so kanji must fall back.
  FontLibrary fonts({"DejaVu Sans", "Noto Sans CJK JP", "IPAPGothic"}, 3);
  if (fonts.faces().size() < 2 || fonts.faces()[0].family != "DejaVu Sans") GTEST_SKIP() << "needs DejaVu Sans and a Japanese face";
  // The Latin letter stays with face 0, and both kanji move on to face 1.
  EXPECT_EQ(fonts.FaceFor(U'A', 24, false), 0u);
  EXPECT_EQ(fonts.FaceFor(U'麻', 24, false), 1u);
  EXPECT_EQ(fonts.FaceFor(U'点', 24, false), 1u);
}

TEST(Fonts, NoJapaneseFontIsAClearErrorNamingThePackages) {
  try {
    // DejaVu Sans in the list must not be enough to avoid the error, even where it is installed.
    FontLibrary fonts({"No Such Font Family A", "No Such Font Family B", "DejaVu Sans"}, 2);
    FAIL() << "expected FontError";
  } catch (const eng::sdl::FontError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("fonts-noto-cjk"), std::string::npos) << what;
    EXPECT_NE(what.find("fonts-ipafont-gothic"), std::string::npos) << what;
  }
}

// The window's start opens the face remembered from the last start while fontconfig looks; what
// it draws with must be fontconfig's first face whatever the file says.
TEST(Fonts, TheRememberedFirstFaceIsUsedOnlyWhenFontconfigFindsTheSame) {
  const std::vector<eng::sdl::FontFace> found = eng::sdl::FindFontFaces(eng::sdl::DefaultFontFamilies());
  if (found.size() < 2) GTEST_SKIP() << "needs a Japanese face and another";
  const auto file = std::filesystem::temp_directory_path() / ("rsd-remembered-font-" + std::to_string(::getpid()) + ".txt");
  const auto familyOf = [](const std::shared_ptr<FontLibrary>& fonts, bool bold) {
    const char* name = TTF_FontFaceFamilyName(fonts->Get(0, 28, bold));
    return std::string(name != nullptr ? name : "");
  };
  const std::string expected = familyOf(std::make_shared<FontLibrary>(), false);
  struct Case {
    const char* what;
    std::optional<eng::sdl::FontFace> remembered;  // nullopt: the file holds `raw`
    std::string raw;
  };
  eng::sdl::FontFace another = found.back();
  another.family = found.front().family;  // another face's files under the first's name
  const std::vector<Case> cases = {
      {"no file", std::nullopt, ""},
      {"the same face", found.front(), ""},
      {"another face's files", another, ""},
      {"a face that is gone", eng::sdl::FontFace{found.front().family, "/nonexistent/font.ttc", 0, "", 0}, ""},
      {"a damaged line", std::nullopt, "Noto Sans CJK JP\t/x.ttc\tzero\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(file);
    if (c.remembered) {
      ASSERT_TRUE(eng::sdl::RememberFace(file, *c.remembered));
    }
    if (!c.raw.empty()) std::ofstream(file) << c.raw;
    std::shared_ptr<FontLibrary> fonts;
    {
      eng::sdl::WindowStart start(file);
      fonts = start.TakeFonts();
    }
    EXPECT_EQ(fonts->faces(), found);
    EXPECT_EQ(fonts->openFonts(), 2u);
    EXPECT_EQ(familyOf(fonts, false), expected);
    EXPECT_EQ(familyOf(fonts, true), expected);
    // The file now names what fontconfig found, for the next start.
    EXPECT_EQ(eng::sdl::ReadRememberedFace(file), found.front());
  }
  std::filesystem::remove(file);
}

TEST(Fonts, Utf8DecodingSurvivesMalformedInput) {
  struct Case {
    std::string text;
    std::vector<char32_t> expected;
  };
  // The literals are split after the hex escapes because A and B are hex digits and would be read
  // as part of them.
  const std::vector<Case> cases = {
      {"A麻", {U'A', U'麻'}},
      {"\xE9\xBA", {0xFFFD}},             // cut short
      {"\xFF" "B", {0xFFFD, U'B'}},       // invalid lead byte
      {"\xE9" "AB", {0xFFFD, U'A', U'B'}},  // continuation missing: the following characters survive
  };
  for (const Case& c : cases) {
    std::vector<char32_t> got;
    // NextCodePoint moves i forward itself, and the loop ends only if it consumes at least one
    // byte even on bad input.
    for (std::size_t i = 0; i < c.text.size();) got.push_back(eng::sdl::NextCodePoint(c.text, i));
    EXPECT_EQ(got, c.expected) << c.text;
  }
}

}  // namespace
