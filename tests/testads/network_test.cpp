/*
 * Checks the test ad network on its own, without a scene: how loads are decided, which calls are
 * refused, and the order in which events arrive. Most tests use manual delivery, where calls
 * change state and queue events that wait for DeliverPending, so results can be compared with an
 * exact list. The last test lets the worker thread deliver instead and waits for it to go idle.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "platform/testads/TestAdNetwork.h"

namespace eng::testads {
namespace {

// A fill rate of 1.0 makes loads succeed and 0.0 makes them fail, which takes chance out of the
// tests that need a definite outcome.
NetworkConfig Manual(double fill = 1.0) {
  NetworkConfig c;
  c.delivery = Delivery::Manual;
  c.fillRate = fill;
  c.failureMessages = {"No fill", "Network error"};
  return c;
}

// Writes events down as text in order of arrival. The handlers point back to this object and take
// no lock, so it must outlive the ad and suits manual delivery only.
struct Recorder {
  std::vector<std::string> events;
  AdEvents Handlers() {
    AdEvents e;
    e.onLoaded = [this] { events.push_back("loaded"); };
    e.onFailedToLoad = [this](const std::string& m) { events.push_back("failed:" + m); };
    e.onOpening = [this] { events.push_back("opening"); };
    e.onStarted = [this] { events.push_back("started"); };
    // The cast makes an amount of 1 read "1"; to_string on a floating-point number would add
    // decimals.
    e.onRewarded = [this](const AdReward& r) { events.push_back("rewarded:" + r.type + ":" + std::to_string(static_cast<int>(r.amount))); };
    e.onClosed = [this] { events.push_back("closed"); };
    e.onLeavingApplication = [this] { events.push_back("leaving"); };
    return e;
  }
};

TEST(TestAdNetwork, LoadsFillOrFailWithTheConfiguredMessagesInTurn) {
  TestAdNetwork net(Manual(0.0));
  Recorder r;
  auto ad = net.CreateInterstitial("unit", r.Handlers());
  AdRequest req;
  req.testDevices = {"dev1"};
  req.tagForChildDirectedTreatment = true;
  ad->LoadAd(req);
  EXPECT_TRUE(r.events.empty()) << "events wait for delivery";
  net.DeliverPending();
  // Three failures against two messages show the list starting over: No fill, Network error, No
  // fill.
  ad->LoadAd(req);
  net.DeliverPending();
  ad->LoadAd(req);
  net.DeliverPending();
  EXPECT_EQ(r.events, (std::vector<std::string>{"failed:No fill", "failed:Network error", "failed:No fill"}));
  EXPECT_FALSE(ad->IsLoaded());

  // The rate can change on a network already in use, and it governs the loads requested from here
  // on.
  net.SetFillRate(1.0);
  ad->LoadAd(req);
  EXPECT_FALSE(ad->IsLoaded()) << "not loaded before the event";
  net.DeliverPending();
  EXPECT_TRUE(ad->IsLoaded());
  const auto loads = net.loads();
  // Three failed loads and one filled: requests are recorded whatever their outcome.
  ASSERT_EQ(loads.size(), 4u);
  EXPECT_EQ(loads.back().unitId, "unit");
  EXPECT_EQ(loads.back().request.testDevices, std::vector<std::string>{"dev1"});
  EXPECT_TRUE(loads.back().request.tagForChildDirectedTreatment);
  EXPECT_EQ(net.stats().loadsFailed, 3);
  EXPECT_EQ(net.stats().loadsFilled, 1);
}

TEST(TestAdNetwork, FillRateIsHonouredOverManyLoads) {
  auto cfg = Manual(0.7);
  cfg.seed = 42;
  TestAdNetwork net(cfg);
  auto ad = net.CreateInterstitial("u", {});
  // With 2000 draws at 0.7 the standard deviation of the share is about 0.01, so the 0.05 allowed
  // is nearly five of them.
  for (int i = 0; i < 2000; ++i) {
    ad->LoadAd({});
    // Delivered inside the loop, because a load still in flight would be superseded by the next
    // one and never counted.
    net.DeliverPending();
  }
  const double filled = static_cast<double>(net.stats().loadsFilled) / 2000.0;
  EXPECT_NEAR(filled, 0.7, 0.05);
}

TEST(TestAdNetwork, ANewerLoadSupersedesTheOneInFlight) {
  TestAdNetwork net(Manual(0.0));
  Recorder r;
  auto ad = net.CreateInterstitial("u", r.Handlers());
  ad->LoadAd({});  // will fail
  net.SetFillRate(1.0);
  ad->LoadAd({});  // will fill
  net.DeliverPending();
  // Two loads leave a single event: the failure of the first must not appear, neither before nor
  // after the second one's success.
  EXPECT_EQ(r.events, std::vector<std::string>{"loaded"});
  EXPECT_TRUE(ad->IsLoaded());
}

TEST(TestAdNetwork, RewardedVideoRewardsOncePerShowingThenCloses) {
  TestAdNetwork net(Manual());
  Recorder r;
  RewardedVideoAd& video = net.SharedRewardedVideo();
  video.SetEvents(r.Handlers());
  video.Show();  // not loaded: ignored
  EXPECT_EQ(net.stats().showsIgnored, 1);
  video.LoadAd({}, "reward-unit");
  net.DeliverPending();
  video.Show();
  EXPECT_EQ(net.CurrentlyShowing(), Showing::Rewarded);
  EXPECT_FALSE(video.IsLoaded()) << "a shown video is used up";
  // Completing and closing answer at once with true or false, while the matching events stay
  // queued until the delivery below.
  EXPECT_TRUE(net.CompleteRewardedVideo());
  EXPECT_FALSE(net.CompleteRewardedVideo()) << "second reward of one showing";
  EXPECT_TRUE(net.CloseShowing());
  EXPECT_FALSE(net.CloseShowing());
  EXPECT_FALSE(net.CompleteRewardedVideo()) << "reward after close";
  net.DeliverPending();
  // A single delivery after all the calls still gives the order in which things happened, with one
  // reward despite three attempts.
  EXPECT_EQ(r.events, (std::vector<std::string>{"loaded", "opening", "started", "rewarded:NoAd:1", "closed"}));
  EXPECT_EQ(net.CurrentlyShowing(), Showing::None);
  EXPECT_EQ(net.stats().rewardsIssued, 1);
}

TEST(TestAdNetwork, OnlyOneFullScreenAdOpensAtATime) {
  TestAdNetwork net(Manual());
  auto a = net.CreateInterstitial("a", {});
  a->LoadAd({});
  net.SharedRewardedVideo().LoadAd({}, "r");
  net.DeliverPending();
  a->Show();
  net.SharedRewardedVideo().Show();
  EXPECT_EQ(net.CurrentlyShowing(), Showing::Interstitial);
  // A refused Show must leave the load intact, so the video can still be shown once the
  // interstitial closes.
  EXPECT_TRUE(net.SharedRewardedVideo().IsLoaded()) << "the refused show did not use the video up";
  EXPECT_EQ(net.stats().showsIgnored, 1);
}

TEST(TestAdNetwork, DestroyedAdsDeliverNothingMoreAndLeaveTheScreen) {
  TestAdNetwork net(Manual());
  Recorder r;
  auto banner = net.CreateBanner("b", AdSize::AnchoredAdaptive(AdOrientation::Portrait), AdPosition::Bottom, r.Handlers());
  banner->LoadAd({});
  net.DeliverPending();
  ASSERT_TRUE(net.VisibleBanner().has_value());
  EXPECT_EQ(net.VisibleBanner()->unitId, "b");
  banner->Hide();
  EXPECT_FALSE(net.VisibleBanner().has_value());
  banner->Show();
  // Queues click events that are deliberately left undelivered, so that Destroy has something to
  // drop.
  net.ClickBanner();
  banner->Destroy();
  EXPECT_EQ(net.DeliverPending(), 0) << "queued click events of a destroyed banner are dropped";
  EXPECT_FALSE(net.VisibleBanner().has_value());
  EXPECT_EQ(r.events, std::vector<std::string>{"loaded"});
}

TEST(TestAdNetwork, AHandlerMayDestroyItsOwnAd) {
  TestAdNetwork net(Manual());
  std::unique_ptr<InterstitialAd> ad;
  int closes = 0;
  AdEvents e;
  e.onClosed = [&] {
    ++closes;
    // Destroys the ad whose handler is running, so the network must not wait for that handler to
    // end before letting go of the ad.
    ad.reset();  // as an adapter does when it requests the next one at once
    ad = net.CreateInterstitial("next", {});
    ad->LoadAd({});
  };
  ad = net.CreateInterstitial("first", e);
  ad->LoadAd({});
  net.DeliverPending();
  ad->Show();
  net.CloseShowing();
  // The load requested inside the handler is queued while this call is running and delivered by it
  // too, as the last check requires.
  net.DeliverPending();
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(ad->IsLoaded());
}

TEST(TestAdNetwork, WorkerDeliversOnItsOwnThreadAfterTheLatency) {
  NetworkConfig cfg;
  // The lower limit is what the test measures against. The upper one is not checked, since a busy
  // machine may deliver late.
  cfg.minLatencyMs = 20;
  cfg.maxLatencyMs = 30;
  TestAdNetwork net(cfg);
  std::atomic<bool> loaded{false};
  // Both flags are atomic because the handler writes them on the worker thread; otherThread is
  // stored first, so it is settled once loaded reads true.
  std::atomic<bool> otherThread{false};
  const auto mainId = std::this_thread::get_id();
  AdEvents e;
  e.onLoaded = [&] {
    otherThread = std::this_thread::get_id() != mainId;
    loaded = true;
  };
  auto ad = net.CreateInterstitial("u", e);
  const auto t0 = std::chrono::steady_clock::now();
  ad->LoadAd({});
  ASSERT_TRUE(net.WaitIdle(std::chrono::seconds(5)));
  const auto waited = std::chrono::steady_clock::now() - t0;
  EXPECT_TRUE(loaded.load());
  EXPECT_TRUE(otherThread.load());
  EXPECT_GE(waited, std::chrono::milliseconds(20));
  bool initialised = false;
  std::atomic<bool> done{false};
  net.Initialize([&] { done = true; });
  ASSERT_TRUE(net.WaitIdle(std::chrono::seconds(5)));
  initialised = net.initialized();
  EXPECT_TRUE(done.load());
  EXPECT_TRUE(initialised);
}

}  // namespace
}  // namespace eng::testads
