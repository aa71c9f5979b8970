#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

#include "quizdata/TileCode.h"

namespace rsd {
namespace {

TEST(TileCode, HoldsUpToItsCapacityAndRefusesLongerText) {
  for (const std::string text : {"", "5m", "5mRT", "1234567"}) {
    const TileCode code(text);
    EXPECT_EQ(code.size(), text.size());
    EXPECT_EQ(code.empty(), text.empty());
    EXPECT_EQ(code, text);
    EXPECT_EQ(std::string_view(code), text);
    EXPECT_EQ(std::strlen(code.c_str()), text.size()) << text;  // terminated even when full
  }
  EXPECT_THROW(TileCode("12345678"), std::length_error);
  EXPECT_FALSE(TileCode::Fits("12345678"));
  EXPECT_NE(TileCode("5m"), "5mR");
  EXPECT_NE(TileCode("5mR"), TileCode("5m"));
  EXPECT_EQ(TileCode("5mRT").find('R'), 2u);
  EXPECT_EQ(TileCode("5mRT").find("T"), 3u);
  EXPECT_EQ(TileCode("5mRT").substr(1, 2), "mR");
}

TileList Counting(int n) {
  TileList list;
  for (int i = 0; i < n; ++i) list.push_back(std::to_string(i));
  return list;
}

bool HoldsCounting(const TileList& list, int n) {
  if (list.size() != static_cast<std::size_t>(n)) return false;
  for (int i = 0; i < n; ++i) {
    if (list[static_cast<std::size_t>(i)] != std::to_string(i)) return false;
  }
  return true;
}

// Lengths either side of the inline room: the copy, move and growth paths differ there.
TEST(TileList, CopiesAndMovesKeepEveryCodeOnBothSidesOfTheInlineRoom) {
  for (int n : {0, 1, 4, 5, 14}) {
    SCOPED_TRACE(n);
    const TileList original = Counting(n);
    EXPECT_TRUE(HoldsCounting(original, n));

    TileList copy = original;
    EXPECT_EQ(copy, original);
    if (n > 0) {
      copy[0] = "x";
      EXPECT_EQ(original[0], "0");  // a copy shares nothing
    }

    TileList source = original;
    TileList moved = std::move(source);
    EXPECT_TRUE(HoldsCounting(moved, n));
    EXPECT_TRUE(source.empty());  // NOLINT(bugprone-use-after-move): a moved-from list is reusable
    source.push_back("5p");
    EXPECT_EQ(source, (TileList{"5p"}));

    TileList assigned = Counting(9);
    assigned = original;
    EXPECT_EQ(assigned, original);
    TileList moveAssigned = Counting(9);
    moveAssigned = std::move(assigned);
    EXPECT_TRUE(HoldsCounting(moveAssigned, n));
    moveAssigned = moveAssigned;  // NOLINT: self-assignment keeps the codes
    EXPECT_TRUE(HoldsCounting(moveAssigned, n));
  }
}

TEST(TileList, AppendingItsOwnCodeWhileGrowing) {
  TileList list = {"1m", "2m", "3m", "4m"};
  list.push_back(list[0]);  // the block it refers to is replaced while the code is added
  list.emplace_back(list[1]);
  EXPECT_EQ(list, (TileList{"1m", "2m", "3m", "4m", "1m", "2m"}));
  EXPECT_NE(list, (TileList{"1m", "2m", "3m", "4m", "1m"}));
}

}  // namespace
}  // namespace rsd
