// Thousands of load / show / close / reward cycles against the test network's worker thread,
// while the main loop runs frames and a simulated player opens and closes ads at random moments.
// Built and run under ThreadSanitizer by the tsan preset.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <mutex>
#include <random>
#include <thread>

#include "AdScene.h"

namespace rsd {
namespace {

using eng::testads::Showing;
using Timing = GameEnum::InterstitialTiming;

// Counts chosen log lines; the network's thread writes some of them.
class LineCounter {
 public:
  void Install() {
    eng::log::SetSink([this](std::string_view line) {
      std::lock_guard lock(mu_);
      ++counts_[std::string(line)];
    });
  }
  int Count(const std::string& line) const {
    std::lock_guard lock(mu_);
    auto it = counts_.find(line);
    return it == counts_.end() ? 0 : it->second;
  }

 private:
  mutable std::mutex mu_;
  std::map<std::string, int> counts_;
};

TEST(AdNetworkStress, EveryRewardReachesTheFlowExactlyOnce) {
  eng::testads::NetworkConfig cfg;
  cfg.delivery = eng::testads::Delivery::Worker;
  cfg.fillRate = 0.85;
  cfg.minLatencyMs = 0;
  cfg.maxLatencyMs = 2;
  cfg.failureMessages = {"No fill", "Network error", "Timeout"};
  cfg.seed = 20261223;
  testing::AdScene s(cfg);
  LineCounter lines;
  lines.Install();
  s.Start();

  constexpr int kTargetCycles = 3000;
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> percent(0, 99);
  int interstitialCloses = 0;
  int rewardedCloses = 0;
  int holdFrames = 0;
  bool completeBeforeClose = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  const auto settled = [&] {
    return lines.Count("AdMobFacade - OnObserveCloseInterstitialAdFlag") >= interstitialCloses &&
           lines.Count("AdMobFacade - OnCloseRewardAdFlag") >= rewardedCloses;
  };

  // Quarter-second frames: the once-a-minute re-request rule comes round every 240 frames. Each
  // frame takes at least 0.2 ms of wall time, as a real one takes 16: an optimised build would
  // otherwise run 240 frames inside the network's own latency, and the rule would replace every
  // load still on its way.
  auto lastFrame = std::chrono::steady_clock::now();
  while (interstitialCloses + rewardedCloses < kTargetCycles && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_until(lastFrame + std::chrono::microseconds(200));
    lastFrame = std::chrono::steady_clock::now();
    s.h.Step(0.25);
    switch (s.net.CurrentlyShowing()) {
      case Showing::None:
        // A close reaches the flow as a flag seen on a later frame; a player cannot open the next
        // full-screen ad before the app has seen the last one close.
        if (!settled()) break;
        if (percent(rng) < 60) {
          if (percent(rng) < 50) {
            s.facade->ShowNoAdReward();
          } else {
            s.facade->ShowInterstitialAd(Timing::NORMAL_PRACTICE);
          }
          holdFrames = percent(rng) % 4;
          completeBeforeClose = percent(rng) < 80;
        }
        break;
      case Showing::Interstitial:
        if (holdFrames-- <= 0 && s.net.CloseShowing()) ++interstitialCloses;
        break;
      case Showing::Rewarded:
        if (holdFrames-- <= 0) {
          if (completeBeforeClose) s.net.CompleteRewardedVideo();
          // Sometimes the close follows at once, landing in the same frame as the reward.
          if (percent(rng) < 50) std::this_thread::sleep_for(std::chrono::microseconds(percent(rng) * 10));
          if (s.net.CloseShowing()) ++rewardedCloses;
        }
        break;
    }
    // Each reward starts an ad-free period; end it soon so interstitials keep coming. Ending it
    // requests a fresh interstitial, which drops the old one with anything it still had to say, so
    // wait until its close has been seen (in the app the period ends days later).
    if (s.noAd->IsNoAdMode && settled()) s.director->FinishNoAdMode();
    if (percent(rng) < 10) std::this_thread::yield();
  }
  ASSERT_GE(interstitialCloses + rewardedCloses, kTargetCycles) << "the network stalled";

  // Let everything in flight arrive and be observed.
  for (int i = 0; i < 50; ++i) {
    ASSERT_TRUE(s.net.WaitIdle(std::chrono::seconds(10)));
    s.h.Step(0.01);
  }
  ASSERT_TRUE(s.net.WaitIdle(std::chrono::seconds(10)));

  const auto stats = s.net.stats();
  EXPECT_GT(stats.rewardsIssued, 500);
  EXPECT_GT(stats.loadsFailed, 100) << "failures and retries were exercised";
  EXPECT_EQ(s.director->rewards, stats.rewardsIssued) << "no reward lost, none reported twice";
  EXPECT_EQ(lines.Count("HandleRewardBasedVideoRewarded event received for 1 NoAd"), stats.rewardsIssued);
  EXPECT_EQ(lines.Count("AdMobFacade - OnGetAdReward"), stats.rewardsIssued);
  EXPECT_EQ(lines.Count("AdMobFacade - OnObserveCloseInterstitialAdFlag"), interstitialCloses);
  EXPECT_EQ(lines.Count("AdMobFacade - OnCloseRewardAdFlag"), rewardedCloses);
  EXPECT_EQ(stats.closes, interstitialCloses + rewardedCloses);
  std::printf("cycles: %d interstitial, %d rewarded; rewards %ld; loads %ld (%ld failed); events %ld\n",
              interstitialCloses, rewardedCloses, stats.rewardsIssued, stats.loadsRequested, stats.loadsFailed,
              stats.eventsDelivered);
}

}  // namespace
}  // namespace rsd
