#include <gtest/gtest.h>

#include "platform/sdl/Fonts.h"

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
  EXPECT_EQ(fonts.FaceFor(U'A', 24, false), 0u);
  EXPECT_EQ(fonts.FaceFor(U'麻', 24, false), 1u);
  EXPECT_EQ(fonts.FaceFor(U'点', 24, false), 1u);
}

TEST(Fonts, NoJapaneseFontIsAClearErrorNamingThePackages) {
  try {
    FontLibrary fonts({"No Such Font Family A", "No Such Font Family B", "DejaVu Sans"}, 2);
    FAIL() << "expected FontError";
  } catch (const eng::sdl::FontError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("fonts-noto-cjk"), std::string::npos) << what;
    EXPECT_NE(what.find("fonts-ipafont-gothic"), std::string::npos) << what;
  }
}

TEST(Fonts, Utf8DecodingSurvivesMalformedInput) {
  struct Case {
    std::string text;
    std::vector<char32_t> expected;
  };
  const std::vector<Case> cases = {
      {"A麻", {U'A', U'麻'}},
      {"\xE9\xBA", {0xFFFD}},             // cut short
      {"\xFF" "B", {0xFFFD, U'B'}},       // invalid lead byte
      {"\xE9" "AB", {0xFFFD, U'A', U'B'}},  // continuation missing: the following characters survive
  };
  for (const Case& c : cases) {
    std::vector<char32_t> got;
    for (std::size_t i = 0; i < c.text.size();) got.push_back(eng::sdl::NextCodePoint(c.text, i));
    EXPECT_EQ(got, c.expected) << c.text;
  }
}

}  // namespace
