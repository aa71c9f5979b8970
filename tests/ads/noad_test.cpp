#include <gtest/gtest.h>

#include <algorithm>

#include "AdScene.h"
#include "persistence/PrefsStore.h"
#include "platform/headless/HeadlessPorts.h"
#include "text/Text.h"

namespace rsd {
namespace {

using eng::DateTime;
using eng::DateTimeKind;
using eng::testads::AdKind;
using testing::AdScene;
using testing::ManualNetwork;

constexpr const char* kFlagKey = "IsNoAdMode_PrefsKey";
constexpr const char* kTillKey = "NoAdTillDateTime_PrefsKey";

std::shared_ptr<eng::headless::MemoryStore> NewStore() { return std::make_shared<eng::headless::MemoryStore>(); }

int Count(const std::vector<std::string>& lines, std::string_view line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

struct PeriodCase {
  const char* name;
  DateTime rewardLocal;
  bool debug;
  DateTime expectedEnd;
  const char* expectedLabel;
};

class NoAdPeriodTable : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(NoAdPeriodTable, EndsAtMidnightOfTheEighthDayAndLabelsTheSeventh) {
  const PeriodCase& c = GetParam();
  const DateTime end = NoAdModeManager::NoAdPeriodEnd(c.rewardLocal, c.debug, 7, 180);
  EXPECT_EQ(end.Ticks(), c.expectedEnd.Ticks());
  EXPECT_EQ(end.Kind(), c.debug ? DateTimeKind::Local : DateTimeKind::Unspecified);
  EXPECT_EQ(NoAdModeManager::TillDateLabel(end), c.expectedLabel);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoAdPeriodTable,
    ::testing::Values(
        PeriodCase{"At2330", DateTime::FromCivil(2024, 2, 27, 23, 30, 0, DateTimeKind::Local), false,
                   DateTime::FromCivil(2024, 3, 6), "'24/3/5まで広告非表示"},
        PeriodCase{"At2359", DateTime::FromCivil(2024, 2, 27, 23, 59, 59, DateTimeKind::Local), false,
                   DateTime::FromCivil(2024, 3, 6), "'24/3/5まで広告非表示"},
        PeriodCase{"AtMidnight", DateTime::FromCivil(2024, 2, 27, 0, 0, 0, DateTimeKind::Local), false,
                   DateTime::FromCivil(2024, 3, 6), "'24/3/5まで広告非表示"},
        PeriodCase{"AcrossTheYear", DateTime::FromCivil(2025, 12, 28, 23, 59, 0, DateTimeKind::Local), false,
                   DateTime::FromCivil(2026, 1, 5), "'26/1/4まで広告非表示"},
        PeriodCase{"DebugIsSecondsFromNow", DateTime::FromCivil(2024, 2, 27, 23, 59, 0, DateTimeKind::Local), true,
                   DateTime::FromCivil(2024, 2, 28, 0, 2, 0), "'24/2/28まで広告非表示"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(NoAdModeManagerLoad, FreshInstallWritesBothKeysAndFlushes) {
  auto store = NewStore();
  AdScene s(ManualNetwork(), store);
  s.Start();
  EXPECT_FALSE(s.noAd->IsNoAdMode);
  EXPECT_EQ(s.noAd->TillDateTime, DateTime::MinValue());
  const auto& durable = store->durable();
  ASSERT_TRUE(durable.count(kFlagKey));
  ASSERT_TRUE(durable.count(kTillKey));
  EXPECT_EQ(std::get<std::int32_t>(durable.at(kFlagKey)), 0);
  EXPECT_EQ(std::get<std::string>(durable.at(kTillKey)), "0");
  EXPECT_FALSE(s.h.Logged("No Ad Mode Now"));
}

TEST(NoAdModeManagerLoad, AnEarnedPeriodSurvivesARestartAndIsHandedToTheAdapters) {
  auto store = NewStore();
  DateTime end;
  {
    AdScene s(ManualNetwork(), store);
    s.h.clock.SetLocal(DateTime::FromCivil(2024, 2, 27, 23, 30, 0, DateTimeKind::Local));
    s.Start();
    s.noAd->StartRewardedPeriod();
    end = s.noAd->TillDateTime;
    store->DropPending();  // only what was flushed survives
  }
  AdScene s(ManualNetwork(), store);
  s.h.clock.SetLocal(DateTime::FromCivil(2024, 3, 2, 10, 0, 0, DateTimeKind::Local));
  s.Start();
  EXPECT_TRUE(s.noAd->IsNoAdMode);
  EXPECT_EQ(s.noAd->TillDateTime, end);
  EXPECT_TRUE(s.h.Logged("No Ad Mode Now"));
  EXPECT_TRUE(s.h.Logged("TillDateTime = " + end.ToIso()));
  EXPECT_TRUE(s.banner->isNoAdMode) << "the director's creation step ran first and still saw the stored state";
  EXPECT_TRUE(s.interstitial->isNoAdMode);
  EXPECT_EQ(s.LoadsOf(AdKind::Banner), 0);
  EXPECT_EQ(s.LoadsOf(AdKind::Interstitial), 0);
  EXPECT_EQ(s.LoadsOf(AdKind::Rewarded), 1) << "rewarded videos stay on offer";
  EXPECT_EQ(s.h.TextOf("NoAdTillDateTimeText"), "'24/3/5まで広告非表示");
}

// The first lookup registers the service; a second object runs no duplicate check and keeps its
// component, and lookups keep answering with the first.
TEST(NoAdModeManagerLoad, TheFirstLookupRegistersItAndNoDuplicateCheckRuns) {
  AdScene s(ManualNetwork(), NewStore());
  eng::GameObject& other = s.h.scene().CreateObject("OtherNoAd");
  NoAdModeManager& second = other.AddComponent<NoAdModeManager>();
  s.Start();
  EXPECT_EQ(NoAdModeManager::Instance(), s.noAd);
  EXPECT_EQ(other.GetComponent<NoAdModeManager>(), &second) << "the later object kept its component";
  EXPECT_EQ(s.h.scene().FindByName("Services")->GetComponent<NoAdModeManager>(), s.noAd);
}

TEST(NoAdModeManagerLoad, AnEndDateThatIsNotANumberDoesNotStopStartUp) {
  auto store = NewStore();
  store->SetInt(kFlagKey, 1);
  store->SetText(kTillKey, "tomorrow");
  store->Flush();
  AdScene s(ManualNetwork(), store);
  s.Start();
  s.h.Step();
  EXPECT_FALSE(s.noAd->IsNoAdMode) << "an end that cannot be read is no period";
  EXPECT_EQ(s.noAd->TillDateTime, DateTime::MinValue());
  const bool namedKey = std::any_of(s.h.logLines.begin(), s.h.logLines.end(), [](const std::string& l) {
    return l.find(kTillKey) != std::string::npos && l.find("tomorrow") != std::string::npos;
  });
  EXPECT_TRUE(namedKey) << "the log names the key and the bad text";
  EXPECT_EQ(s.LoadsOf(AdKind::Banner), 1) << "ads come back as usual";
  EXPECT_EQ(*store->GetText(kTillKey), "tomorrow") << "loading writes nothing";
  // The next save repairs it.
  s.noAd->StartRewardedPeriod();
  EXPECT_NE(*store->GetText(kTillKey), "tomorrow");
  EXPECT_EQ(PrefsStore::LoadPrefsData(*store, s.h.clock, kTillKey, DateTime::MinValue()), s.noAd->TillDateTime);
}

TEST(NoAdModeManagerLoad, AFlagStoredAsTheWrongKindIsOffAndLogged) {
  auto store = NewStore();
  store->SetText(kFlagKey, "1");
  store->SetText(kTillKey, "0");
  AdScene s(ManualNetwork(), store);
  s.Start();
  EXPECT_FALSE(s.noAd->IsNoAdMode);
  const bool named = std::any_of(s.h.logLines.begin(), s.h.logLines.end(),
                                 [](const std::string& l) { return l.find(kFlagKey) != std::string::npos; });
  EXPECT_TRUE(named);
}

TEST(NoAdModeManagerLoad, ResetSwitchClearsAStoredPeriod) {
  auto store = NewStore();
  store->SetInt(kFlagKey, 1);
  PrefsStore::SetPrefsData(*store, eng::headless::ManualClock(), kTillKey, DateTime::FromCivil(2099, 1, 1));
  store->Flush();
  AdScene s(ManualNetwork(), store);
  s.debug->ResetNoAdFlag = true;
  s.Start();
  EXPECT_FALSE(s.noAd->IsNoAdMode);
  EXPECT_EQ(std::get<std::int32_t>(store->durable().at(kFlagKey)), 0);
  EXPECT_EQ(std::get<std::string>(store->durable().at(kTillKey)), "0");
}

TEST(NoAdModeExpiry, AStoredPeriodThatEndedWhileClosedEndsOnTheFirstFrame) {
  auto store = NewStore();
  store->SetInt(kFlagKey, 1);
  PrefsStore::SetPrefsData(*store, eng::headless::ManualClock(), kTillKey, DateTime::FromCivil(2025, 12, 30));
  store->Flush();
  AdScene s(ManualNetwork(), store);
  s.Start();
  s.h.Step();
  EXPECT_EQ(Count(s.h.logLines, "NoAdモード終了"), 1);
  EXPECT_FALSE(s.noAd->IsNoAdMode);
  EXPECT_EQ(std::get<std::int32_t>(store->durable().at(kFlagKey)), 0);
  EXPECT_EQ(std::get<std::string>(store->durable().at(kTillKey)), "0");
  EXPECT_FALSE(s.banner->isNoAdMode);
  EXPECT_FALSE(s.interstitial->isNoAdMode);
  EXPECT_EQ(s.LoadsOf(AdKind::Banner), 1);
  EXPECT_EQ(s.LoadsOf(AdKind::Interstitial), 1);
  EXPECT_EQ(s.h.TextOf("NoAdTillDateTimeText"), "");
}

TEST(NoAdModeExpiry, ARunningPeriodEndsOnceJustAfterMidnight) {
  AdScene s(ManualNetwork());
  s.debug->DebugModeFlag = true;
  s.h.clock.SetLocal(DateTime::FromCivil(2024, 2, 27, 23, 59, 0, DateTimeKind::Local));
  s.Start();
  s.Deliver();
  s.director->OnWatchedRewardAd();
  EXPECT_FALSE(s.banner->bannerView) << "the banner leaves the screen";
  s.h.Step();
  EXPECT_EQ(s.h.TextOf("NoAdTillDateTimeText"), "'24/3/5まで広告非表示");
  EXPECT_EQ(s.h.TextOf("NoAdModeText"), "広告非表示モード");

  // The last ad-free second, then the end itself: still on (the check is strictly later).
  s.h.clock.SetLocal(DateTime::FromCivil(2024, 3, 5, 23, 59, 59, DateTimeKind::Local));
  s.h.Step(0);
  EXPECT_TRUE(s.noAd->IsNoAdMode);
  s.h.clock.SetLocal(DateTime::FromCivil(2024, 3, 6, 0, 0, 0, DateTimeKind::Local));
  s.h.Step(0);
  EXPECT_TRUE(s.noAd->IsNoAdMode);
  s.h.Advance(1.0);
  EXPECT_FALSE(s.noAd->IsNoAdMode);
  s.h.Advance(5.0);
  EXPECT_EQ(Count(s.h.logLines, "NoAdモード終了"), 1);
  EXPECT_EQ(s.director->finishes, 1);
  EXPECT_EQ(s.h.TextOf("NoAdTillDateTimeText"), "");
  EXPECT_EQ(s.h.TextOf("NoAdModeText"), "");
  EXPECT_TRUE(s.banner->bannerView) << "a banner is requested again";
}

TEST(NoAdModeLabel, DebugLabelOnlyWithTheDebugSwitch) {
  AdScene s(ManualNetwork());
  s.debug->DebugModeFlag = false;
  s.Start();
  EXPECT_EQ(s.h.TextOf("NoAdModeText"), "");
  s.director->OnWatchedRewardAd();
  s.h.Step();
  EXPECT_EQ(s.h.TextOf("NoAdModeText"), "");
  EXPECT_FALSE(s.h.TextOf("NoAdTillDateTimeText").empty());
}

// The end-date label is kept between frames; a language change must still reach it on the next
// frame, or an English player would read a Japanese date until the period ends.
TEST(NoAdModeLabel, FollowsALanguageChangeOnTheNextFrame) {
  struct JapaneseAgain {
    ~JapaneseAgain() { tx::SetLanguage(tx::Language::Japanese); }
  } japaneseAgain;
  AdScene s(ManualNetwork());
  s.debug->DebugModeFlag = true;
  s.h.clock.SetLocal(DateTime::FromCivil(2024, 2, 27, 23, 59, 0, DateTimeKind::Local));
  s.Start();
  s.director->OnWatchedRewardAd();
  s.h.Step();
  EXPECT_EQ(s.h.TextOf("NoAdTillDateTimeText"), "'24/3/5まで広告非表示");
  tx::SetLanguage(tx::Language::English);
  s.h.Step(0);
  EXPECT_EQ(s.h.TextOf("NoAdTillDateTimeText"), "Ad-free until '24/3/5");
  EXPECT_EQ(s.h.TextOf("NoAdModeText"), "Ad-free mode");
  tx::SetLanguage(tx::Language::Japanese);
  s.h.Step(0);
  EXPECT_EQ(s.h.TextOf("NoAdTillDateTimeText"), "'24/3/5まで広告非表示");
}

TEST(NoAdModeDebugReward, LastsTheTestSecondsAndLogsItsEnd) {
  AdScene s(ManualNetwork());
  s.debug->isDebugNoAdReward = true;
  s.Start();
  const DateTime now = s.h.clock.NowLocal();
  s.director->OnWatchedRewardAd();
  EXPECT_EQ(s.noAd->TillDateTime, now.AddSeconds(180));
  EXPECT_TRUE(s.h.Logged("NoAdModeManager - SetIsNoAdMode"));
  EXPECT_TRUE(s.h.Logged("tillDateTime = " + now.AddSeconds(180).ToIso()));
  s.h.Advance(179.5);
  EXPECT_TRUE(s.noAd->IsNoAdMode);
  s.h.Advance(1.0);
  EXPECT_FALSE(s.noAd->IsNoAdMode);
}

}  // namespace
}  // namespace rsd
