#include "persistence/DumpStore.h"

#include <gtest/gtest.h>

#include "persistence/PrefsSerializer.h"
#include "persistence/PrefsStore.h"
#include "platform/headless/HeadlessPorts.h"

namespace rsd {
namespace {

TEST(DumpStore, DecodesEveryKeyByItsMeaning) {
  eng::headless::MemoryStore store;
  eng::headless::ManualClock clock;  // UTC+9
  PrefsStore::SetPrefsData(store, "Setting_IsSEOn_PrefsKey", true);
  PrefsStore::SetPrefsData(store, "IsUserReviewedPrefsKey", false);
  store.SetInt("Setting_IsKuitanOn_PrefsKey", 2);
  store.SetInt("Setting_IsFanPractice_PrefsKey", 2);
  PrefsStore::SetPrefsData(store, "TimeAttackBestTime_5Q_PrefsKey", 3.4028235e38f);
  PrefsStore::SetPrefsData(store, clock, "StartAppDateTimePrefsKey",
                           eng::DateTime::FromCivil(2026, 12, 23, 8, 30, 0, eng::DateTimeKind::Utc));
  PrefsStore::SetPrefsData(store, clock, "NoAdTillDateTime_PrefsKey",
                           eng::DateTime::FromCivil(2026, 12, 31, 23, 59, 59, eng::DateTimeKind::Local));
  PrefsStore::SetPrefsData(store, clock, "LastReviewRequestDatetimePrefsKey", eng::DateTime::MinValue());
  PrefsSerializer<bool>::SaveList(store, "RecentResultsPrefsKey", {true, false, true});
  PrefsSerializer<std::int32_t>::SaveList(store, "CorrectQuizNumberListPrefsKey", {3, 57});
  store.SetText("TotalQuestionSumPrefsKey", "many");
  store.SetText("TotalCorrectSumPrefsKey", std::string(100, 'x'));
  store.SetFloat("SomeoneElsesKey", 0.5f);

  EXPECT_EQ(DumpStore(store, clock),
            "CorrectQuizNumberListPrefsKey (text): [3, 57]\n"
            "IsUserReviewedPrefsKey (int): false\n"
            "LastReviewRequestDatetimePrefsKey (text): 0001-01-01T00:00:00.0000000 (unspecified)\n"
            "NoAdTillDateTime_PrefsKey (text): 2026-12-31T23:59:59.0000000 (local)\n"
            "RecentResultsPrefsKey (text): [true, false, true]\n"
            "Setting_IsFanPractice_PrefsKey (int): 2\n"
            "Setting_IsKuitanOn_PrefsKey (int): 2 (a boolean stored as neither 0 nor 1)\n"
            "Setting_IsSEOn_PrefsKey (int): true\n"
            "SomeoneElsesKey (float): 0.5 (not a key of this app)\n"
            "StartAppDateTimePrefsKey (text): 2026-12-23T08:30:00.0000000Z (UTC)\n"
            "TimeAttackBestTime_5Q_PrefsKey (float): 3.40282347e+38\n"
            "TotalCorrectSumPrefsKey (text): cannot be decoded: stored as text, expected int; raw value \"" +
                std::string(80, 'x') +
                "\"... (100 characters)\n"
                "TotalQuestionSumPrefsKey (text): cannot be decoded: stored as text, expected int; raw value \"many\"\n");
}

// Texts written from outside the app reach the terminal as escapes, never as control characters.
TEST(DumpStore, ControlCharactersInStoredTextsAreEscaped) {
  struct Case {
    const char* stored;
    const char* shown;
  };
  const Case cases[] = {
      {"two\nlines", "two\\nlines"},
      {"\x1b[2J\x1b[31mred", "\\x1B[2J\\x1B[31mred"},
      {"tab\there\r", "tab\\there\\r"},
      {"back\\slash", "back\\\\slash"},
      {"bell\x07" "del\x7f", "bell\\x07del\\x7F"},
      {"csi\xc2\x9b" "31m", "csi\\u009B31m"},  // the one-byte CSI of the C1 controls
      // Bytes that are not UTF-8, which an 8-bit terminal takes for C1 controls of their own.
      {"raw\x9b" "31m", "raw\\x9B31m"},
      {"cut\xe8\xa8", "cut\\xE8\\xA8"},
      {"lead\xc2", "lead\\xC2"},
      {"long\xc0\x9b", "long\\xC0\\x9B"},  // an over-long CSI
      {"記録 ok", "記録 ok"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    eng::headless::MemoryStore store;
    eng::headless::ManualClock clock;
    store.SetText("SomeoneElsesKey", c.stored);
    EXPECT_EQ(DumpStore(store, clock), std::string("SomeoneElsesKey (text): \"") + c.shown + "\" (not a key of this app)\n");
  }
  // A key of this app whose value does not decode quotes the value in its reason, and a key itself
  // can carry a control character.
  eng::headless::MemoryStore store;
  eng::headless::ManualClock clock;
  store.SetText("StartAppDateTimePrefsKey", "\x1b]0;title\x07");
  store.SetInt("forged\nTotalQuestionSumPrefsKey", 1);
  const std::string dump = DumpStore(store, clock);
  EXPECT_EQ(dump.find('\x1b'), std::string::npos) << dump;
  EXPECT_EQ(dump.find('\x07'), std::string::npos) << dump;
  EXPECT_NE(dump.find("forged\\nTotalQuestionSumPrefsKey (int): 1 (not a key of this app)\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("\\x1B]0;title\\x07"), std::string::npos) << dump;
}

TEST(DumpStore, SaysWhenTheStoreIsEmpty) {
  eng::headless::MemoryStore store;
  eng::headless::ManualClock clock;
  EXPECT_EQ(DumpStore(store, clock), "(the store is empty)\n");
}

}  // namespace
}  // namespace rsd
