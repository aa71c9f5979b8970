/*
 * Checks how typed preferences travel through a key-value store: bools as the ints 0 and 1, ints
 * and floats in their own kind, dates as decimal text that packs ticks and kind into one signed
 * number. The tests write through PrefsStore and look at the raw entry, or plant a raw entry and
 * read it through PrefsStore. Storing and loading a date also takes a clock, because a local date
 * is kept as UTC ticks and needs the zone offset both ways. LoadPrefsData throws on an entry it
 * cannot decode, while LoadOrDefault turns that failure into a log line and the default.
 */
#include "persistence/PrefsStore.h"

#include <gtest/gtest.h>

#include <limits>

#include "TestSupport.h"
#include "platform/headless/HeadlessPorts.h"

namespace rsd {
namespace {

using eng::DateTime;
using eng::DateTimeKind;
constexpr std::int64_t kHour = DateTime::kTicksPerHour;
// Bit 62 marks a UTC value; the same number is what a negative local tick count wraps by.
constexpr std::int64_t k2Pow62 = std::int64_t{1} << 62;

class PrefsStoreTest : public ::testing::Test {
 protected:
  eng::headless::MemoryStore store;
  // The fixed +9 h offset lets the binary of a local date be worked out by hand as its ticks minus
  // 9 * kHour.
  eng::headless::ManualClock tokyo{DateTime::FromCivil(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc), 9 * kHour};
};

TEST_F(PrefsStoreTest, ScalarsAreStoredInTheirKindAndReadBack) {
  PrefsStore::SetPrefsData(store, "b", true);
  PrefsStore::SetPrefsData(store, "i", std::int32_t{-7});
  PrefsStore::SetPrefsData(store, "f", std::numeric_limits<float>::max());
  EXPECT_EQ(store.GetInt("b"), 1);
  EXPECT_EQ(store.GetInt("i"), -7);
  EXPECT_EQ(store.GetFloat("f"), std::numeric_limits<float>::max());
  EXPECT_TRUE(PrefsStore::LoadPrefsData(store, "b", false));
  EXPECT_EQ(PrefsStore::LoadPrefsData(store, "i", std::int32_t{0}), -7);
  EXPECT_EQ(PrefsStore::LoadPrefsData(store, "f", 0.0f), std::numeric_limits<float>::max());
  PrefsStore::SetPrefsData(store, "b", false);
  EXPECT_EQ(store.GetInt("b"), 0);

  store.SetInt("two", 2);
  EXPECT_TRUE(PrefsStore::LoadPrefsData(store, "two", false)) << "any non-zero integer reads as true";
}

TEST_F(PrefsStoreTest, AbsentKeysGiveTheDefaultAndWriteNothing) {
  EXPECT_TRUE(PrefsStore::LoadPrefsData(store, "x", true));
  EXPECT_EQ(PrefsStore::LoadPrefsData(store, "x", std::int32_t{42}), 42);
  EXPECT_EQ(PrefsStore::LoadPrefsData(store, "x", 1.5f), 1.5f);
  // A Local default, so that a fallback path which lost the kind would show.
  const DateTime local(DateTime::FromCivil(2026, 3, 4, 5, 6, 7).Ticks(), DateTimeKind::Local);
  const DateTime back = PrefsStore::LoadPrefsData(store, tokyo, "x", local);
  EXPECT_EQ(back.Ticks(), local.Ticks());
  EXPECT_EQ(back.Kind(), DateTimeKind::Local);
  EXPECT_TRUE(store.Entries().empty());
}

TEST_F(PrefsStoreTest, DateTimeBinaryForm) {
  struct Case {
    const char* name;
    DateTime value;
    // Worked out here rather than taken from ToBinary, so an encoder and a decoder that err in the
    // same way still fail.
    std::int64_t binary;
  };
  const DateTime civil = DateTime::FromCivil(2026, 12, 23);
  const DateTime utc(civil.Ticks() + 5 * kHour, DateTimeKind::Utc);
  const DateTime local(civil.Ticks() + 5 * kHour, DateTimeKind::Local);
  // The low 62 bits hold the ticks and the top two the kind. Local tick 0 at +9 h is -324000000000
  // in UTC; a negative number would spill into the kind bits, so 2^62 is added before bit 63 is
  // set, and the reader has to undo that.
  const Case cases[] = {
      {"minimum", DateTime::MinValue(), 0},
      {"civil date is its bare ticks", civil, civil.Ticks()},
      {"UTC adds 2^62", utc, utc.Ticks() + k2Pow62},
      {"local is UTC ticks with bit 63", local,
       static_cast<std::int64_t>(static_cast<std::uint64_t>(local.Ticks() - 9 * kHour) | (1ULL << 63))},
      {"local before the UTC epoch wraps into the 62-bit range", DateTime(0, DateTimeKind::Local),
       static_cast<std::int64_t>(static_cast<std::uint64_t>(k2Pow62 - 9 * kHour) | (1ULL << 63))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PrefsStore::SetPrefsData(store, tokyo, "d", c.value);
    EXPECT_EQ(store.GetText("d"), std::to_string(c.binary));
    // This default equals none of the cases, so a load that fell back to it would fail the tick
    // check.
    const DateTime back = PrefsStore::LoadPrefsData(store, tokyo, "d", DateTime::FromCivil(2000, 1, 1));
    EXPECT_EQ(back.Ticks(), c.value.Ticks());
    EXPECT_EQ(back.Kind(), c.value.Kind());
  }
  // The key still holds the last case, a local one, whose bit 63 is the sign bit of the 64-bit
  // integer.
  EXPECT_EQ(store.GetText("d")->front(), '-') << "a local value reads as a negative number";
}

TEST_F(PrefsStoreTest, LocalValuesUseTheOffsetInEffectAtThatTime) {
  // Offset +1 h until 2026-03-29 01:00 UTC, +2 h after (a European summer-time start).
  const std::int64_t switchUtc = DateTime::FromCivil(2026, 3, 29, 1).Ticks();
  const test::SwitchingZoneClock zone(switchUtc, 1 * kHour, 2 * kHour);
  const DateTime winter(DateTime::FromCivil(2026, 1, 10, 12).Ticks(), DateTimeKind::Local);
  const DateTime summer(DateTime::FromCivil(2026, 7, 10, 12).Ticks(), DateTimeKind::Local);
  // The mask drops the kind bits and leaves UTC ticks: noon in January is stored as 11:00, noon in
  // July as 10:00. An encoder with one offset for both would miss one of them.
  EXPECT_EQ(PrefsStore::ToBinary(zone, winter) & ((1LL << 62) - 1), winter.Ticks() - 1 * kHour);
  EXPECT_EQ(PrefsStore::ToBinary(zone, summer) & ((1LL << 62) - 1), summer.Ticks() - 2 * kHour);
  // Decoding starts from UTC ticks, so the offset has to be found again for that instant to get
  // back to noon.
  for (const DateTime& d : {winter, summer}) {
    EXPECT_EQ(PrefsStore::FromBinary(zone, PrefsStore::ToBinary(zone, d)).Ticks(), d.Ticks());
  }
}

TEST_F(PrefsStoreTest, UndecodableValuesThrowNamingKeyAndReason) {
  struct Case {
    const char* name;
    std::function<void()> write;
    std::function<void()> read;
    const char* reason;
  };
  const Case cases[] = {
      {"bool stored as text", [&] { store.SetText("k", "1"); },
       [&] { PrefsStore::LoadPrefsData(store, "k", false); }, "stored as text, expected int"},
      {"int stored as float", [&] { store.SetFloat("k", 1.0f); },
       [&] { PrefsStore::LoadPrefsData(store, "k", std::int32_t{0}); }, "stored as float, expected int"},
      {"float stored as int", [&] { store.SetInt("k", 1); }, [&] { PrefsStore::LoadPrefsData(store, "k", 0.0f); },
       "stored as int, expected float"},
      {"date stored as int", [&] { store.SetInt("k", 0); },
       [&] { PrefsStore::LoadPrefsData(store, tokyo, "k", DateTime()); }, "stored as int, expected text"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    store.DeleteKey("k");
    c.write();
    try {
      c.read();
      // Reached when the read returns instead of throwing; it records a failure without ending the
      // loop, so later rows still run.
      ADD_FAILURE() << "no error";
    } catch (const PrefsFormatError& e) {
      EXPECT_EQ(e.Key(), "k");
      EXPECT_EQ(e.Reason(), c.reason);
      EXPECT_EQ(std::string(e.what()), std::string("k: ") + c.reason);
    }
  }

  // The whole text must be a decimal that fits a signed 64-bit integer and decodes to a date in
  // the calendar. 9223372036854775808 is 2^63, one too many. The last entry without bit 63 is
  // 3155379335999999999, which is 360000000000 ticks, or 10 h, above the calendar's last tick.
  const char* badDates[] = {"",     "abc",  "12x", " 12", "12 ", "1.5", "9223372036854775808",
                            "3155378976000000000",  // one tick past 9999-12-31 23:59:59.9999999
                            "-6067992700854775809"};  // local, 10 h past the calendar's end in UTC
  for (const char* text : badDates) {
    SCOPED_TRACE(text);
    store.SetText("d", text);
    EXPECT_THROW(PrefsStore::LoadPrefsData(store, tokyo, "d", DateTime()), PrefsFormatError);
  }
}

TEST_F(PrefsStoreTest, LoadOrDefaultLogsOneLineAndKeepsGoing) {
  test::LogCapture log;
  // One entry of the wrong kind, one of the right kind whose text is no number, and one good
  // entry.
  store.SetText("TotalQuestionSumPrefsKey", "12");
  store.SetText("StartAppDateTimePrefsKey", "soon");
  store.SetInt("TotalCorrectSumPrefsKey", 3);
  // The result is the default 0 and not 12: the stored kind decides before the text is looked at.
  EXPECT_EQ(PrefsStore::LoadOrDefault(store, "TotalQuestionSumPrefsKey", std::int32_t{0}), 0);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0], "PrefsStore - TotalQuestionSumPrefsKey: stored as text, expected int; using the default");
  EXPECT_EQ(PrefsStore::LoadOrDefault(store, "TotalCorrectSumPrefsKey", std::int32_t{0}), 3);
  EXPECT_EQ(log.lines.size(), 1u) << "a good value logs nothing";
  const DateTime fallback = DateTime::FromCivil(2020, 2, 2);
  EXPECT_EQ(PrefsStore::LoadOrDefault(store, tokyo, "StartAppDateTimePrefsKey", fallback), fallback);
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_NE(log.lines[1].find("StartAppDateTimePrefsKey"), std::string::npos);
  EXPECT_NE(log.lines[1].find("not a signed 64-bit decimal"), std::string::npos);
  EXPECT_EQ(store.GetText("TotalQuestionSumPrefsKey"), "12") << "the bad value stays for inspection";
}

}  // namespace
}  // namespace rsd
