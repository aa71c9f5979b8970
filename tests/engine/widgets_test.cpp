#include <gtest/gtest.h>

#include "engine/DateTime.h"
#include "engine/Widgets.h"

namespace {

TEST(RichText, SizeRunsNestAndMalformedTagsStayLiteral) {
  struct Case {
    std::string text;
    std::vector<std::pair<std::string, int>> runs;
  };
  const std::vector<Case> cases = {
      {"3翻", {{"3翻", 40}}},
      {"<size=22>立直</size>1翻", {{"立直", 22}, {"1翻", 40}}},
      {"a<size=30>b<size=10>c</size>d</size>e", {{"a", 40}, {"b", 30}, {"c", 10}, {"d", 30}, {"e", 40}}},
      {"<size=>x</size>", {{"<size=>x</size>", 40}}},
      {"x</size>", {{"x</size>", 40}}},
      {"<size=22>open", {{"open", 22}}},
  };
  for (const Case& c : cases) {
    const auto runs = eng::ParseRichText(c.text, 40);
    ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, c.runs[i].first) << c.text;
      EXPECT_EQ(runs[i].size, c.runs[i].second) << c.text;
    }
  }
  EXPECT_EQ(eng::StripRichText("<size=22>立直</size>\r\n1翻"), "立直\r\n1翻");
}

TEST(InputField, LimitsAreCountedInCodePointsAndDigitsOnlyRefusesOthers) {
  eng::InputField f;
  f.characterLimit = 5;
  f.digitsOnly = true;
  EXPECT_FALSE(f.Insert("12a3"));
  EXPECT_EQ(f.text, "123");
  EXPECT_FALSE(f.Insert("4567"));
  EXPECT_EQ(f.text, "12345");
  f.Backspace();
  EXPECT_EQ(f.text, "1234");
  eng::InputField jp;
  jp.characterLimit = 2;
  jp.Insert("東南西");
  EXPECT_EQ(jp.text, "東南");
  jp.Backspace();
  EXPECT_EQ(jp.text, "東");
  std::string ended;
  jp.onEndEdit = [&](const std::string& t) { ended = t; };
  jp.EndEdit();
  EXPECT_EQ(ended, "東");
}

TEST(DateTime, CivilDatesRoundTripThroughTicks) {
  struct Case {
    int y, m, d;
    std::int64_t ticks;
  };
  for (const Case c : {Case{1, 1, 1, 0}, Case{1970, 1, 1, 621355968000000000LL}, Case{2000, 2, 29, 630873792000000000LL},
                       Case{9999, 12, 31, 3155378112000000000LL}}) {
    const eng::DateTime dt = eng::DateTime::FromCivil(c.y, c.m, c.d);
    EXPECT_EQ(dt.Ticks(), c.ticks);
    EXPECT_EQ(dt.Year(), c.y);
    EXPECT_EQ(dt.Month(), c.m);
    EXPECT_EQ(dt.Day(), c.d);
  }
  EXPECT_THROW(eng::DateTime::FromCivil(2023, 2, 29), std::out_of_range);
  EXPECT_THROW(eng::DateTime(-1, eng::DateTimeKind::Utc), std::out_of_range);
  const auto t = eng::DateTime::FromCivil(2026, 12, 31, 23, 30, 0, eng::DateTimeKind::Local).AddMinutes(45);
  EXPECT_EQ(t.ToIso(), "2027-01-01T00:15:00.0000000");
  EXPECT_EQ(t.Kind(), eng::DateTimeKind::Local);
}

}  // namespace
