#include <gtest/gtest.h>

#include <algorithm>

#include "AdScene.h"

namespace rsd {
namespace {

using eng::testads::AdKind;
using eng::testads::Showing;
using testing::AdScene;
using testing::ManualNetwork;
using Timing = GameEnum::InterstitialTiming;

bool LoggedAfter(const std::vector<std::string>& lines, std::size_t from, std::string_view line) {
  return std::find(lines.begin() + static_cast<std::ptrdiff_t>(std::min(from, lines.size())), lines.end(), line) !=
         lines.end();
}
std::size_t IndexOf(const std::vector<std::string>& lines, std::string_view line, std::size_t from = 0) {
  auto it = std::find(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end(), line);
  return static_cast<std::size_t>(it - lines.begin());
}

struct UnitCase {
  bool testMode;
  GameEnum::OSType os;
  const char* banner;
  const char* interstitial;
  const char* reward;
};

class UnitChoice : public ::testing::TestWithParam<UnitCase> {};

TEST_P(UnitChoice, EveryAdapterUsesTheUnitOfItsModeAndPlatform) {
  const UnitCase& c = GetParam();
  AdScene s(ManualNetwork());
  s.debug->TestAdModeFlag = c.testMode;
  s.adConfig->targetOS = c.os;
  s.adConfig->isForChildApp = true;
  s.Start();
  const auto loads = s.net.loads();
  ASSERT_EQ(loads.size(), 3u);
  for (const auto& l : loads) {
    const char* expected = l.kind == AdKind::Banner ? c.banner : l.kind == AdKind::Interstitial ? c.interstitial : c.reward;
    EXPECT_EQ(l.unitId, expected);
    EXPECT_EQ(l.request.testDevices.size(), 10u);
    EXPECT_TRUE(l.request.tagForChildDirectedTreatment);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnitChoice,
    ::testing::Values(
        UnitCase{true, GameEnum::OSType::ANDROID, "ca-app-pub-3940256099942544/6300978111",
                 "ca-app-pub-3940256099942544/1033173712", "ca-app-pub-3940256099942544/5224354917"},
        UnitCase{false, GameEnum::OSType::ANDROID, "rsd-android-adaptive-banner", "rsd-android-interstitial",
                 "rsd-android-reward"},
        UnitCase{true, GameEnum::OSType::IOS, "ca-app-pub-3940256099942544/2934735716",
                 "ca-app-pub-3940256099942544/4411468910", "ca-app-pub-3940256099942544/1712485313"}));

TEST(AdMobAdapters, EventsAreLoggedAsReceived) {
  AdScene s(ManualNetwork(0.0));
  s.net.SetFailureMessages({"Network error"});
  s.Start();
  s.Deliver();
  EXPECT_TRUE(s.h.Logged("!!!Show Banner!!!"));
  EXPECT_TRUE(s.h.Logged("Request Interstitial!!!"));
  EXPECT_TRUE(s.h.Logged("isNoAdMode = False"));
  EXPECT_TRUE(s.h.Logged("HandleFailedToReceiveAd event received with message: Network error"));
  EXPECT_TRUE(s.h.Logged("HandleRewardBasedVideoFailedToLoad event received with message: Network error"));
  EXPECT_TRUE(s.h.Logged("リワード広告の読み込みに失敗したよ！"));
  EXPECT_TRUE(s.h.Logged("adUnitId_Reward = rsd-android-reward"));
  s.net.SetFillRate(1.0);
  s.interstitial->RequestInterstitial();
  s.reward->RequestRewardBasedVideo();
  s.Deliver();
  EXPECT_TRUE(s.h.Logged("HandleAdLoaded event received"));
  EXPECT_TRUE(s.h.Logged("HandleRewardBasedVideoLoaded event received"));
  EXPECT_TRUE(s.h.Logged("リワード広告の読み込みに成功したよ！"));
  EXPECT_TRUE(s.interstitial->isAdLoaded);
  EXPECT_TRUE(s.reward->isAdLoaded);
  const std::size_t mark = s.h.logLines.size();
  s.reward->RequestRewardBasedVideo();
  EXPECT_TRUE(LoggedAfter(s.h.logLines, mark, "リワード広告読み込み済みです"));
}

TEST(AdMobAdapters, FailedBannerIsRequestedAgainOnTheFirstFrameAfterOneMinute) {
  AdScene s(ManualNetwork(0.0));
  s.Start();  // the banner was requested at the start-up frame's clock
  const eng::DateTime requestedAt = s.banner->lastRequestTime;
  s.Deliver();
  ASSERT_FALSE(s.banner->isBannerLoaded);
  ASSERT_EQ(s.LoadsOf(AdKind::Banner), 1);
  // Up to exactly one minute: nothing.
  const double elapsed = (s.h.clock.NowLocal().Ticks() - requestedAt.Ticks()) / 1e7;
  s.h.Step(60.0 - elapsed);
  EXPECT_EQ(s.LoadsOf(AdKind::Banner), 1);
  s.h.Step(0.001);
  EXPECT_EQ(s.LoadsOf(AdKind::Banner), 2);
  EXPECT_TRUE(s.h.Logged("バナーが表示されてないのでリクエスト"));
  EXPECT_TRUE(s.h.Logged("インタースティシャルが表示されてないのでリクエスト"));
  EXPECT_TRUE(s.h.Logged("リワードが準備されてないのでリクエスト"));
  // A loaded banner is left alone.
  s.net.SetFillRate(1.0);
  s.banner->RequestBanner();
  s.Deliver();
  ASSERT_TRUE(s.banner->isBannerLoaded);
  const long before = s.LoadsOf(AdKind::Banner);
  s.h.Advance(180);
  EXPECT_EQ(s.LoadsOf(AdKind::Banner), before);
}

TEST(AdMobAdapters, TrackingNotAnsweredHoldsBannerAndInterstitialBack) {
  AdScene s(ManualNetwork());
  s.att->SetAuthorizationStatus(0);
  s.Start();
  EXPECT_TRUE(s.h.Logged("ATT最新状況 --> 0"));
  EXPECT_EQ(s.LoadsOf(AdKind::Banner), 0);
  EXPECT_EQ(s.LoadsOf(AdKind::Interstitial), 0);
  EXPECT_EQ(s.LoadsOf(AdKind::Rewarded), 1);
  EXPECT_NE(s.banner->lastRequestTime, eng::DateTime::MinValue()) << "the time is still recorded";
  EXPECT_NE(s.interstitial->lastRequestTime, eng::DateTime::MinValue());
  s.att->SetAuthorizationStatus(3);
  s.h.Advance(61);
  EXPECT_EQ(s.LoadsOf(AdKind::Banner), 1);
  EXPECT_EQ(s.LoadsOf(AdKind::Interstitial), 1);
}

TEST(AdMobAdapters, ClosedInterstitialReachesTheFacadeNextFrameWithTheNextOneRequested) {
  AdScene s(ManualNetwork());
  s.Start();
  s.Deliver();
  ASSERT_TRUE(s.interstitial->isAdLoaded);
  s.facade->RequestInterstitialAd();
  EXPECT_EQ(s.LoadsOf(AdKind::Interstitial), 1) << "a loaded interstitial is not requested again";

  s.facade->ShowInterstitialAd(Timing::NORMAL_PRACTICE);
  EXPECT_TRUE(s.h.Logged("Ad Is Loaded ? : True"));
  EXPECT_EQ(s.net.CurrentlyShowing(), Showing::Interstitial);
  s.net.CloseShowing();
  s.net.DeliverPending();
  EXPECT_TRUE(s.h.Logged("HandleAdClosed event received"));
  EXPECT_FALSE(s.h.Logged("AdMobFacade - OnObserveCloseInterstitialAdFlag"));
  s.h.Step();
  EXPECT_TRUE(s.h.Logged("AdMobFacade - OnObserveCloseInterstitialAdFlag"));
  EXPECT_EQ(s.LoadsOf(AdKind::Interstitial), 2);
  EXPECT_FALSE(s.interstitialFlags->closeInterstitialAdFlag());
  s.h.Step();
  EXPECT_EQ(std::count(s.h.logLines.begin(), s.h.logLines.end(), "AdMobFacade - OnObserveCloseInterstitialAdFlag"), 1);
}

TEST(AdMobAdapters, InterstitialNotLoadedIsReportedAsFailedToShow) {
  AdScene s(ManualNetwork(0.0));
  s.Start();
  s.Deliver();
  s.facade->ShowInterstitialAd(Timing::NORMAL_PRACTICE);
  EXPECT_TRUE(s.h.Logged("Ad Is Loaded ? : False"));
  EXPECT_TRUE(s.h.Logged("AdMobFacade - OnInterstitialAdFailedToShow"));
  EXPECT_EQ(s.net.CurrentlyShowing(), Showing::None);
}

struct NoAdTimingCase {
  Timing timing;
  int retries;
};
class AdFreeInterstitial : public ::testing::TestWithParam<NoAdTimingCase> {};

TEST_P(AdFreeInterstitial, ShowsNothingAndOnlyTheRetryMomentRestartsAtOnce) {
  AdScene s(ManualNetwork());
  s.Start();
  s.Deliver();
  s.director->OnWatchedRewardAd();
  s.facade->ShowInterstitialAd(GetParam().timing);
  s.facade->RequestInterstitialAd();
  EXPECT_EQ(s.net.CurrentlyShowing(), Showing::None);
  EXPECT_EQ(s.director->retries, GetParam().retries);
  EXPECT_EQ(s.LoadsOf(AdKind::Interstitial), 1);
}

INSTANTIATE_TEST_SUITE_P(Timings, AdFreeInterstitial,
                         ::testing::Values(NoAdTimingCase{Timing::TIME_ATTACK_RETRY, 1},
                                           NoAdTimingCase{Timing::NORMAL_PRACTICE, 0},
                                           NoAdTimingCase{Timing::BACK_TO_TITLE_TIME_ATTACK, 0}));

TEST(AdMobAdapters, RewardThenCloseBeforeTheNextFrameReachTheFacadeInThatOrder) {
  AdScene s(ManualNetwork());
  s.Start();
  s.Deliver();
  ASSERT_TRUE(s.reward->isAdLoaded);
  s.facade->ShowNoAdReward();
  EXPECT_TRUE(s.h.Logged("リワード読み込み成功"));
  ASSERT_EQ(s.net.CurrentlyShowing(), Showing::Rewarded);
  s.net.CompleteRewardedVideo();
  s.net.CloseShowing();
  s.net.DeliverPending();
  EXPECT_TRUE(s.h.Logged("HandleRewardBasedVideoOpened event received"));
  EXPECT_TRUE(s.h.Logged("HandleRewardBasedVideoStarted event received"));
  EXPECT_TRUE(s.h.Logged("HandleRewardBasedVideoRewarded event received for 1 NoAd"));
  EXPECT_TRUE(s.h.Logged("type = NoAd"));
  EXPECT_TRUE(s.h.Logged("amount = 1"));
  EXPECT_TRUE(s.h.Logged("リワード広告閉じたよ！"));
  EXPECT_EQ(s.director->rewards, 0) << "nothing reaches the flow from the network's callback";
  s.h.Step();
  const std::size_t got = IndexOf(s.h.logLines, "AdMobFacade - OnGetAdReward");
  const std::size_t closed = IndexOf(s.h.logLines, "AdMobFacade - OnCloseRewardAdFlag");
  ASSERT_LT(got, s.h.logLines.size());
  ASSERT_LT(closed, s.h.logLines.size());
  EXPECT_LT(got, closed);
  EXPECT_EQ(s.director->rewards, 1);
  EXPECT_TRUE(s.noAd->IsNoAdMode);
  EXPECT_FALSE(s.banner->bannerView);
  EXPECT_TRUE(s.banner->isNoAdMode);
  EXPECT_TRUE(s.interstitial->isNoAdMode);
  EXPECT_EQ(s.LoadsOf(AdKind::Rewarded), 2) << "the next video was requested after the close";
}

TEST(AdMobAdapters, RewardedVideoNotReadyRaisesTheErrorFlag) {
  AdScene s(ManualNetwork(0.0));
  s.Start();
  s.Deliver();
  s.facade->ShowNoAdReward();
  EXPECT_TRUE(s.h.Logged("リワード読み込み失敗"));
  EXPECT_TRUE(s.rewardFlags->showAdErrorFlag());
  s.h.Step();
  EXPECT_TRUE(s.h.Logged("AdMobFacade - OnErrorShowRewardAd"));
  EXPECT_FALSE(s.rewardFlags->showAdErrorFlag());
  EXPECT_EQ(s.director->rewards, 0);
}

TEST(AdMobAdapters, OnAwakeHandsTheSwitchesToTheAdapters) {
  AdScene s(ManualNetwork());
  s.debug->TestAdModeFlag = true;
  s.adConfig->bannerAdPosition = eng::AdPosition::Top;
  s.Start();
  EXPECT_TRUE(s.banner->isTestAdMode);
  EXPECT_TRUE(s.interstitial->isTestAdMode);
  EXPECT_TRUE(s.reward->isTestAdMode);
  EXPECT_EQ(s.banner->bannerAdPosition, eng::AdPosition::Top);
  EXPECT_TRUE(s.h.Logged("AdMobFacade - OnAwakeApp_Back"));
  s.Deliver();
  ASSERT_TRUE(s.net.VisibleBanner().has_value());
  EXPECT_EQ(s.net.VisibleBanner()->position, eng::AdPosition::Top);
}

// Two videos watched before the observer's next frame: both rewards reach the flow.
TEST(AdMobAdapters, TwoRewardsBetweenTwoFramesAreBothReported) {
  testing::AdScene s(testing::ManualNetwork());
  s.Start();
  s.Deliver();
  for (int i = 0; i < 2; ++i) {
    s.reward->RequestRewardBasedVideo();
    s.net.DeliverPending();
    s.facade->ShowNoAdReward();
    s.net.CompleteRewardedVideo();
    s.net.CloseShowing();
    s.net.DeliverPending();
  }
  EXPECT_EQ(s.director->rewards, 0);
  s.h.Step();
  EXPECT_EQ(s.director->rewards, 2);
  EXPECT_EQ(std::count(s.h.logLines.begin(), s.h.logLines.end(), "AdMobFacade - OnCloseRewardAdFlag"), 2);
  s.h.Step();
  EXPECT_EQ(s.director->rewards, 2);
}

}  // namespace
}  // namespace rsd
