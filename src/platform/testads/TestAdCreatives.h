#pragma once
// The test network's creatives on screen: a banner strip, a full-screen interstitial with a close
// button, and a rewarded video that counts down, rewards, and then offers its close button.
// All of it is built from engine widgets on one canvas above every screen of the app.
#include "engine/Engine.h"
#include "platform/testads/TestAdNetwork.h"

namespace eng::testads {

class TestAdCreatives : public Behaviour {
 public:
  static constexpr int kSortingOrder = 30000;
  static constexpr float kBannerHeight = 100.0f;
  static constexpr float kCloseButtonSize = 112.0f;

  explicit TestAdCreatives(TestAdNetwork& network, float rewardedSeconds = 5.0f)
      : network_(network), rewardedSeconds_(rewardedSeconds) {}

  void Update(float dt) override;
  // The rewarded video's countdown ticks on screen.
  bool Animating() const override { return rewardedRunning_; }

  // Built by CreateTestAdCanvas; names are those of the objects, for tests and the renderer.
  GameObject* banner = nullptr;          // "TestAdBanner"
  GameObject* interstitial = nullptr;    // "TestAdInterstitial"
  GameObject* interstitialClose = nullptr;  // "TestAdInterstitialClose"
  GameObject* rewarded = nullptr;        // "TestAdRewarded"
  Text* rewardedCountdown = nullptr;     // "TestAdRewardedCountdown"
  GameObject* rewardedClose = nullptr;   // "TestAdRewardedClose"

  float rewardedRemaining() const { return remaining_; }

 private:
  void OnRewardedShown();

  TestAdNetwork& network_;
  float rewardedSeconds_;
  float remaining_ = 0;
  bool rewardedRunning_ = false;
  bool rewardDone_ = false;
};

// Creates the root canvas "TestAdCanvas" carrying the creatives.
GameObject& CreateTestAdCanvas(Scene& scene, TestAdNetwork& network, float rewardedSeconds = 5.0f);

// Hands a network of manual delivery its queued events on the main thread, once per frame, as the
// SDK's own dispatcher would: where there are no threads (the browser) or time is virtual (tests,
// scripts). Made before the objects that take the events, so they see them in the same frame.
class AdEventPump : public Behaviour {
 public:
  explicit AdEventPump(TestAdNetwork& network) : network_(network) {}
  void Update(float /*dt*/) override { network_.DeliverPending(); }

 private:
  TestAdNetwork& network_;
};

// Creates the object "AdEventPump" that carries one.
GameObject& CreateAdEventPump(Scene& scene, TestAdNetwork& network);

}  // namespace eng::testads
