#pragma once
// A local ad network that behaves like a real network's test units: loads that fill or fail at a
// configured rate after a configured latency, full-screen ads that open and close, a rewarded video
// that rewards once per showing, and events delivered from a worker thread of its own.
//
// Manual delivery keeps events queued until DeliverPending() runs them on the caller's thread, for
// tests that step virtual time.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/ports/MobileAds.h"

namespace eng::testads {

enum class Delivery { Worker, Manual };

struct NetworkConfig {
  double fillRate = 1.0;  // share of loads that succeed, 0..1
  int minLatencyMs = 150;
  int maxLatencyMs = 600;
  // A failed load reports one of these, in turn.
  std::vector<std::string> failureMessages{"No fill"};
  std::string rewardType = "NoAd";
  double rewardAmount = 1;
  std::uint64_t seed = 1;
  Delivery delivery = Delivery::Worker;
};

enum class AdKind { Banner, Interstitial, Rewarded };
enum class Showing { None, Interstitial, Rewarded };

struct NetworkStats {
  long loadsRequested = 0;
  long loadsFilled = 0;
  long loadsFailed = 0;
  long shows = 0;
  long showsIgnored = 0;  // Show on an ad that was not loaded, or while another one was open
  long rewardsIssued = 0;
  long closes = 0;
  long eventsDelivered = 0;
};

// One load as the network received it.
struct LoadRecord {
  AdKind kind;
  std::string unitId;
  AdRequest request;
};

struct BannerOnScreen {
  std::string unitId;
  AdPosition position;
};

class TestAdNetwork : public MobileAds {
 public:
  explicit TestAdNetwork(NetworkConfig config = {});
  ~TestAdNetwork() override;
  TestAdNetwork(const TestAdNetwork&) = delete;
  TestAdNetwork& operator=(const TestAdNetwork&) = delete;

  // MobileAds
  void Initialize(std::function<void()> onInitialized) override;
  std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position,
                                           AdEvents events) override;
  std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId, AdEvents events) override;
  RewardedVideoAd& SharedRewardedVideo() override;

  // Run-time configuration; applies to loads requested afterwards.
  void SetFillRate(double fillRate);
  void SetLatencyMs(int minMs, int maxMs);
  void SetFailureMessages(std::vector<std::string> messages);

  // Manual delivery: runs every queued event (and those the handlers queue) on this thread.
  // Returns how many were delivered.
  int DeliverPending();
  // Worker delivery: true once nothing is queued or being delivered (false after the timeout).
  bool WaitIdle(std::chrono::milliseconds timeout);
  std::size_t QueuedEvents() const;

  // What the screen shows now.
  std::optional<BannerOnScreen> VisibleBanner() const;
  Showing CurrentlyShowing() const;

  // The user's actions on the test creatives.
  void ClickBanner();             // opening, leaving the app, closed
  bool CompleteRewardedVideo();   // the video played to its end: one reward per showing
  bool CloseShowing();            // the open full-screen ad closes

  NetworkStats stats() const;
  std::vector<LoadRecord> loads() const;
  bool initialized() const;

  struct Slot;  // one ad object's state, shared with its handle

 private:
  enum class EventType { Initialized, Loaded, FailedToLoad, Opening, Started, Rewarded, Closed, Leaving };
  struct Event {
    std::shared_ptr<Slot> slot;
    EventType type;
    std::uint64_t generation = 0;
    std::string message;
    std::function<void()> initialized;
  };
  using TimePoint = std::chrono::steady_clock::time_point;

  friend class BannerImpl;
  friend class InterstitialImpl;
  friend class RewardedImpl;

  std::shared_ptr<Slot> NewSlot(AdKind kind, std::string unitId, AdEvents events);
  void Load(const std::shared_ptr<Slot>& slot, const AdRequest& request, const std::string& unitId);
  void Show(const std::shared_ptr<Slot>& slot);
  void DestroySlot(const std::shared_ptr<Slot>& slot);
  void SetSlotEvents(const std::shared_ptr<Slot>& slot, AdEvents events);
  bool SlotLoaded(const Slot& slot) const;
  void SetBannerHidden(const std::shared_ptr<Slot>& slot, bool hidden);

  // Callers hold mu_.
  void EnqueueLocked(Event event, bool withLatency);
  int LatencyMsLocked();
  void WorkerLoop();
  // Runs one event taken off the queue: its state change, then its handler. Takes mu_ itself.
  void Deliver(Event event);

  NetworkConfig config_;
  mutable std::mutex mu_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::mt19937_64 rng_;
  std::map<std::pair<TimePoint, std::uint64_t>, Event> queue_;
  std::uint64_t seq_ = 0;
  int inFlight_ = 0;
  std::size_t failureIndex_ = 0;
  std::vector<std::weak_ptr<Slot>> banners_;
  std::shared_ptr<Slot> showing_;
  bool rewardGranted_ = false;
  bool initialized_ = false;
  NetworkStats stats_;
  std::vector<LoadRecord> loads_;
  std::unique_ptr<RewardedVideoAd> rewarded_;
  std::shared_ptr<Slot> rewardedSlot_;
  bool stop_ = false;
  std::thread worker_;
};

}  // namespace eng::testads
