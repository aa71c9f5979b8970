// The network's own threading contract under load: handlers run on the worker, never after their
// ad's Destroy has returned, and one showing of the rewarded video rewards at most once.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <random>
#include <thread>

#include "platform/testads/TestAdNetwork.h"

namespace eng::testads {
namespace {

// Watches one interstitial. The members are atomic because the worker runs the handlers while the
// test thread sets destroyed, and the handlers keep a pointer to this object, so it has to outlive
// them.
struct Tracked {
  std::atomic<bool> destroyed{false};
  std::atomic<int> lateEvents{0};
  std::atomic<int> loaded{0};
  AdEvents Handlers() {
    AdEvents e;
    // A handler that takes a while, so a Destroy that did not wait for it would return mid-way.
    auto check = [this] {
      // Two looks at the flag catch two different errors: a handler that begins after Destroy
      // returned, and one that was still running when it returned.
      if (destroyed.load()) ++lateEvents;
      std::this_thread::sleep_for(std::chrono::microseconds(20));
      if (destroyed.load()) ++lateEvents;
    };
    e.onLoaded = [this, check] {
      check();
      ++loaded;
    };
    e.onFailedToLoad = [check](const std::string&) { check(); };
    e.onOpening = check;
    e.onClosed = check;
    return e;
  }
};

TEST(TestAdNetworkStress, NoHandlerRunsAfterDestroyAndEachShowingRewardsOnce) {
  NetworkConfig cfg;
  // Some loads fill and some fail, and a latency of at most 1 ms keeps deliveries landing in the
  // middle of the loop's own calls.
  cfg.fillRate = 0.7;
  cfg.minLatencyMs = 0;
  cfg.maxLatencyMs = 1;
  TestAdNetwork net(cfg);
  // The fixed seed repeats the order of operations; how the two threads interleave still differs
  // from run to run.
  std::mt19937 rng(3);
  std::uniform_int_distribution<int> pick(0, 9);

  std::atomic<int> rewards{0};
  std::atomic<int> rewardedCloses{0};
  AdEvents videoEvents;
  videoEvents.onRewarded = [&](const AdReward&) { ++rewards; };
  videoEvents.onClosed = [&] { ++rewardedCloses; };
  net.SharedRewardedVideo().SetEvents(videoEvents);

  // Held by pointer so that a tracker's address stays the same as the vector grows, and kept to
  // the end so late events on old ads are still counted.
  std::vector<std::unique_ptr<Tracked>> trackers;
  std::unique_ptr<InterstitialAd> current;
  Tracked* currentTracker = nullptr;
  int destroyedAds = 0;
  int showings = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while ((showings < 1000 || destroyedAds < 1000) && std::chrono::steady_clock::now() < deadline) {
    switch (pick(rng)) {
      case 0:
      case 1: {
        if (current) {
          // Destroy has to return before the flag is set; set earlier, it would count handlers
          // that were still allowed to finish.
          current->Destroy();
          currentTracker->destroyed = true;  // from here on, no handler of it may run
          ++destroyedAds;
        }
        trackers.push_back(std::make_unique<Tracked>());
        currentTracker = trackers.back().get();
        current = net.CreateInterstitial("i", currentTracker->Handlers());
        current->LoadAd({});
        break;
      }
      case 2:
        if (current) current->Show();
        break;
      case 3:
        if (!net.SharedRewardedVideo().IsLoaded()) net.SharedRewardedVideo().LoadAd({}, "r");
        break;
      case 4:
        // This thread makes all the Show calls, so no other ad can open between the check and the
        // call, and showings is a true upper limit for rewards.
        if (net.CurrentlyShowing() == Showing::None && net.SharedRewardedVideo().IsLoaded()) {
          net.SharedRewardedVideo().Show();
          ++showings;
        }
        break;
      case 5:
      case 6:
        // Drawn twice as often as a showing, so completing twice, or with nothing on screen, is
        // tried many times.
        net.CompleteRewardedVideo();
        break;
      case 7:
        net.CloseShowing();
        break;
      default:
        std::this_thread::sleep_for(std::chrono::microseconds(50));
        break;
    }
  }
  current.reset();
  if (currentTracker != nullptr) currentTracker->destroyed = true;
  // net is declared first and destroyed last, so the worker must be idle before the counters and
  // trackers its handlers use go away.
  ASSERT_TRUE(net.WaitIdle(std::chrono::seconds(10)));

  int late = 0;
  int loads = 0;
  for (const auto& t : trackers) {
    late += t->lateEvents.load();
    loads += t->loaded.load();
  }
  EXPECT_EQ(late, 0);
  EXPECT_GE(destroyedAds, 1000);
  // Guards against an empty success: zero late events would mean nothing if hardly any handler had
  // run.
  EXPECT_GT(loads, 100);
  EXPECT_GE(showings, 1000);
  EXPECT_LE(rewards.load(), showings) << "at most one reward per showing";
  EXPECT_EQ(rewards.load(), net.stats().rewardsIssued);
  EXPECT_LE(rewardedCloses.load(), showings);
}

}  // namespace
}  // namespace eng::testads
