#include <gtest/gtest.h>

#include <limits>

#include "records/RateText.h"
#include "records/TimeText.h"

namespace rsd {
namespace {

TEST(TimeText, Formats) {
  const std::pair<double, const char*> cases[] = {
      {0, "0:00.00"},       {65.437, "1:05.43"},    {3599.999, "59:59.99"}, {65.4349, "1:05.43"},
      {59.9996, "1:00.00"},  {0.0049, "0:00.00"},    {0.0095, "0:00.01"},    {5999.99, "99:59.99"},
      {86400 + 5, "0:05.00"},
  };
  for (const auto& [s, text] : cases) EXPECT_EQ(TimeText(s), text) << s;
}

TEST(TimeText, BestTimes) {
  EXPECT_EQ(BestTimeText(std::numeric_limits<float>::max()), "99:59.00");
  EXPECT_EQ(BestTimeText(6000.0f), "99:59.00");
  EXPECT_EQ(BestTimeText(5999.99f), "99:59.99");
  EXPECT_EQ(BestTimeText(47.25f), "0:47.25");
  // A day and five seconds is not a five-second best.
  EXPECT_EQ(BestTimeText(86405.0f), "99:59.00");
  EXPECT_EQ(BestTimeText(-1.0f), "99:59.00");
  EXPECT_EQ(BestTimeText(std::numeric_limits<float>::quiet_NaN()), "99:59.00");
}

TEST(RateText, OneDecimalRoundsHalvesAwayFromZero) {
  // Shares of sixteen land exactly on a tie; a tie goes up, not to the even digit.
  const std::pair<float, const char*> cases[] = {
      {100.0f * 1 / 16, "6.3"},  {100.0f * 5 / 16, "31.3"}, {100.0f * 13 / 16, "81.3"}, {100.0f * 15 / 16, "93.8"},
      {100.0f * 3 / 16, "18.8"}, {0.0f, "0.0"},            {100.0f, "100.0"},         {100.0f / 3, "33.3"},
      {200.0f / 3, "66.7"},      {0.05f, "0.1"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(FormatOneDecimal(value), text) << value;
}

TEST(RateText, BorderColourAndNotAvailable) {
  const eng::Color good{1, 0.8f, 0, 1};
  const RateLabel none = RateText(std::nullopt, 0.9f, good);
  EXPECT_EQ(none.text, "----%");
  EXPECT_EQ(none.color, eng::Color::White());
  const RateLabel border = RateText(90.0f, 0.9f, good);
  EXPECT_EQ(border.text, "90.0%");
  EXPECT_EQ(border.color, good);
  const RateLabel below = RateText(89.99f, 0.9f, good);
  EXPECT_EQ(below.text, "90.0%");  // rounds up in the text, but is not good
  EXPECT_EQ(below.color, eng::Color::White());
  EXPECT_EQ(RateText(87.5f, 0.9f, good).text, "87.5%");
  EXPECT_EQ(RateText(100.0f, 0.9f, good).text, "100.0%");
  EXPECT_EQ(RateText(0.0f, 0.9f, good).text, "0.0%");
}

}  // namespace
}  // namespace rsd
