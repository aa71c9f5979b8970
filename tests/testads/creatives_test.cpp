/*
 * Shows the test ads on a canvas over a small app screen and checks what is visible, what takes
 * presses and which events reach the app. An ad call changes the network's state, DeliverPending
 * runs the waiting handlers, and a harness step lets the canvas catch up with the network. The
 * tests therefore repeat the same round of act, deliver, step and look.
 */
#include <gtest/gtest.h>

#include "platform/headless/Harness.h"
#include "platform/testads/TestAdCreatives.h"

namespace eng::testads {
namespace {

struct CreativesFixture : ::testing::Test {
  NetworkConfig Config() {
    NetworkConfig c;
    // With manual delivery the handlers run inside DeliverPending on the test's own thread, so
    // plain vectors and counters can be used without locks.
    c.delivery = Delivery::Manual;
    return c;
  }
  // Declared before h and so destroyed after it: the scene holds the ad canvas, which was built on
  // this network.
  TestAdNetwork net{Config()};
  headless::Harness h;
  GameObject* appButton = nullptr;
  int appPresses = 0;

  void SetUp() override {
    // An app screen underneath with a button where the ads' close buttons sit.
    GameObject& screen = h.scene().CreateObject("AppScreen");
    screen.transform.localPosition = {kCanvasWidth / 2, kCanvasHeight / 2};
    screen.transform.size = {kCanvasWidth, kCanvasHeight};
    screen.AddComponent<Canvas>().sortingOrder = 10;
    appButton = &screen.CreateChild("AppButton");
    // The button fills the whole canvas, so any press an ad lets through, wherever it lands,
    // raises appPresses.
    appButton->transform.size = {kCanvasWidth, kCanvasHeight};
    appButton->AddComponent<Image>();
    appButton->AddComponent<Button>().onClick = [this] { ++appPresses; };
    // The 5.0f is the length of the rewarded countdown in seconds, which is why that test first
    // reads "5".
    CreateTestAdCanvas(h.scene(), net, 5.0f);
    h.Start();
    h.Step();
  }
};

TEST_F(CreativesFixture, BannerStripShowsWhileALoadedBannerIsOnScreen) {
  EXPECT_FALSE(h.IsVisible("TestAdBanner"));
  std::vector<std::string> events;
  AdEvents e;
  e.onOpening = [&] { events.push_back("opening"); };
  e.onLeavingApplication = [&] { events.push_back("leaving"); };
  e.onClosed = [&] { events.push_back("closed"); };
  auto banner = net.CreateBanner("b", AdSize::AnchoredAdaptive(AdOrientation::Portrait), AdPosition::Bottom, e);
  banner->LoadAd({});
  net.DeliverPending();
  h.Step();
  ASSERT_TRUE(h.IsVisible("TestAdBanner"));
  EXPECT_EQ(h.TextOf("TestAdBannerLabel"), "テスト広告 / Test Ad");
  // A strip at y 0 for AdPosition::Bottom means that y grows upwards from the bottom edge; 720 is
  // the full canvas width.
  const Rect r = h.Find("TestAdBanner")->WorldRect();
  EXPECT_FLOAT_EQ(r.x, 0);
  EXPECT_FLOAT_EQ(r.y, 0);
  EXPECT_FLOAT_EQ(r.w, 720);
  EXPECT_FLOAT_EQ(r.h, 100);
  ASSERT_TRUE(h.Press("TestAdBanner")) << h.lastError;
  // The press only queues the three events; they reach the vector here, in the order they were
  // raised.
  net.DeliverPending();
  EXPECT_EQ(events, (std::vector<std::string>{"opening", "leaving", "closed"}));
  EXPECT_EQ(appPresses, 0);
  banner->Destroy();
  h.Step();
  EXPECT_FALSE(h.IsVisible("TestAdBanner"));
}

TEST_F(CreativesFixture, InterstitialCoversTheAppUntilItsCloseButtonIsPressed) {
  int closed = 0;
  AdEvents e;
  e.onClosed = [&] { ++closed; };
  auto ad = net.CreateInterstitial("i", e);
  ad->LoadAd({});
  net.DeliverPending();
  ad->Show();
  h.Step();
  ASSERT_TRUE(h.IsVisible("TestAdInterstitial"));
  GameObject* close = h.Find("TestAdInterstitialClose");
  EXPECT_GE(close->WorldRect().w, 88.0f);
  EXPECT_GE(close->WorldRect().h, 88.0f);
  // A press on the panel away from the close button does not reach the app below.
  h.scene().PointerDown({360, 300});
  h.scene().PointerUp({360, 300});
  h.Step();
  EXPECT_EQ(appPresses, 0);
  ASSERT_TRUE(h.Press(*close)) << h.lastError;
  net.DeliverPending();
  h.Step();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(h.IsVisible("TestAdInterstitial"));
  // The same button answers once the ad is gone, so the zero counted earlier came from the ad
  // covering it and not from a dead button.
  ASSERT_TRUE(h.Press("AppButton")) << h.lastError;
  EXPECT_EQ(appPresses, 1);
}

TEST_F(CreativesFixture, RewardedVideoCountsDownRewardsThenOffersClose) {
  std::vector<std::string> events;
  AdEvents e;
  e.onRewarded = [&](const AdReward&) { events.push_back("rewarded"); };
  e.onClosed = [&] { events.push_back("closed"); };
  net.SharedRewardedVideo().SetEvents(e);
  net.SharedRewardedVideo().LoadAd({}, "r");
  net.DeliverPending();
  net.SharedRewardedVideo().Show();
  h.Step();
  ASSERT_TRUE(h.IsVisible("TestAdRewarded"));
  EXPECT_EQ(h.TextOf("TestAdRewardedCountdown"), "5");
  EXPECT_FALSE(h.IsVisible("TestAdRewardedClose"));
  h.Advance(2.5);
  // The seconds left are rounded up: 5 - 2.5 leaves 2.5, shown as 3.
  EXPECT_EQ(h.TextOf("TestAdRewardedCountdown"), "3");
  // Delivering here proves that no reward is waiting in the queue, not merely that none has been
  // handed over.
  net.DeliverPending();
  EXPECT_TRUE(events.empty());
  // Brings the total to 5.1 seconds, just past the end of the countdown.
  h.Advance(2.6);
  net.DeliverPending();
  EXPECT_EQ(events, std::vector<std::string>{"rewarded"});
  EXPECT_EQ(h.TextOf("TestAdRewardedCountdown"), "報酬を獲得しました\nReward earned");
  ASSERT_TRUE(h.Press("TestAdRewardedClose")) << h.lastError;
  net.DeliverPending();
  h.Step();
  EXPECT_EQ(events, (std::vector<std::string>{"rewarded", "closed"}));
  EXPECT_FALSE(h.IsVisible("TestAdRewarded"));
  EXPECT_EQ(net.stats().rewardsIssued, 1);

  // The next showing counts down from the start again.
  net.SharedRewardedVideo().LoadAd({}, "r");
  net.DeliverPending();
  net.SharedRewardedVideo().Show();
  h.Step();
  // A showing uses the video up, hence the second load; the 5 shows that no elapsed time was
  // carried over.
  EXPECT_EQ(h.TextOf("TestAdRewardedCountdown"), "5");
}

}  // namespace
}  // namespace eng::testads
