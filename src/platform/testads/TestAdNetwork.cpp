/*
 * Simulates an ad network as a queue of timed events over small per-ad state records. Calls on the
 * ad handles change a Slot under mu_ and queue events; the worker thread or DeliverPending takes
 * them off in order of due time and passes them to Deliver, which updates the slot and runs the
 * app's handler. Handlers run without mu_, so they may call back into the network, but with the
 * slot's `delivery` mutex held. Where both locks are needed, `delivery` is taken before mu_.
 * Handles refer to the network by reference and must not outlive it.
 */
#include "platform/testads/TestAdNetwork.h"

#include <algorithm>

namespace eng::testads {

struct TestAdNetwork::Slot {
  AdKind kind;
  std::string unitId;
  // Held while one of this slot's handlers runs; Destroy takes it too, so it returns only once no
  // handler is running. Recursive: a handler may destroy its own ad.
  std::recursive_mutex delivery;
  // The fields below are guarded by the network's mu_, except `events`, which is guarded by
  // `delivery` (replaced only while holding it).
  AdEvents events;
  // Goes false once, in DestroySlot, and is not set again; loads, shows and deliveries check it
  // first.
  bool alive = true;
  bool loaded = false;
  bool hidden = false;
  AdPosition position = AdPosition::Bottom;  // banners only; fixed at creation
  // Number of the latest load. A load result carrying an older number is dropped in Deliver.
  std::uint64_t generation = 0;
  // Due time of the slot's last queued event, the earliest time its next one may have.
  TimePoint lastDue{};
};

class BannerImpl : public BannerView {
 public:
  BannerImpl(TestAdNetwork& n, std::shared_ptr<TestAdNetwork::Slot> s) : network_(n), slot_(std::move(s)) {}
  // Destroying the handle after an explicit Destroy is harmless: DestroySlot returns early on a
  // slot that is no longer alive.
  ~BannerImpl() override { network_.DestroySlot(slot_); }
  void LoadAd(const AdRequest& request) override { network_.Load(slot_, request, slot_->unitId); }
  void Show() override { network_.SetBannerHidden(slot_, false); }
  void Hide() override { network_.SetBannerHidden(slot_, true); }
  void Destroy() override { network_.DestroySlot(slot_); }

 private:
  TestAdNetwork& network_;
  std::shared_ptr<TestAdNetwork::Slot> slot_;
};

class InterstitialImpl : public InterstitialAd {
 public:
  InterstitialImpl(TestAdNetwork& n, std::shared_ptr<TestAdNetwork::Slot> s) : network_(n), slot_(std::move(s)) {}
  ~InterstitialImpl() override { network_.DestroySlot(slot_); }
  void LoadAd(const AdRequest& request) override { network_.Load(slot_, request, slot_->unitId); }
  bool IsLoaded() const override { return network_.SlotLoaded(*slot_); }
  void Show() override { network_.Show(slot_); }
  void Destroy() override { network_.DestroySlot(slot_); }

 private:
  TestAdNetwork& network_;
  std::shared_ptr<TestAdNetwork::Slot> slot_;
};

// Handle of the one shared rewarded ad. It has no Destroy, and its unit id comes with each load
// instead of at creation.
class RewardedImpl : public RewardedVideoAd {
 public:
  RewardedImpl(TestAdNetwork& n, std::shared_ptr<TestAdNetwork::Slot> s) : network_(n), slot_(std::move(s)) {}
  void SetEvents(AdEvents events) override { network_.SetSlotEvents(slot_, std::move(events)); }
  void LoadAd(const AdRequest& request, const std::string& unitId) override { network_.Load(slot_, request, unitId); }
  bool IsLoaded() const override { return network_.SlotLoaded(*slot_); }
  void Show() override { network_.Show(slot_); }

 private:
  TestAdNetwork& network_;
  std::shared_ptr<TestAdNetwork::Slot> slot_;
};


// The seed is read from config_ because the parameter has been moved from; this relies on config_
// being declared before rng_. The worker starts last, when the rewarded slot is in place.
TestAdNetwork::TestAdNetwork(NetworkConfig config) : config_(std::move(config)), rng_(config_.seed) {
  rewardedSlot_ = NewSlot(AdKind::Rewarded, {}, {});
  rewarded_ = std::make_unique<RewardedImpl>(*this, rewardedSlot_);
  if (config_.delivery == Delivery::Worker) worker_ = std::thread([this] { WorkerLoop(); });
}

// Drops queued events undelivered, but waits for a handler that is already running. It must not
// run on the worker thread, since a thread cannot join itself.
TestAdNetwork::~TestAdNetwork() {
  {
    std::lock_guard lock(mu_);
    stop_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

std::shared_ptr<TestAdNetwork::Slot> TestAdNetwork::NewSlot(AdKind kind, std::string unitId, AdEvents events) {
  auto slot = std::make_shared<Slot>();
  slot->kind = kind;
  slot->unitId = std::move(unitId);
  slot->events = std::move(events);
  return slot;
}

void TestAdNetwork::Initialize(std::function<void()> onInitialized) {
  std::lock_guard lock(mu_);
  Event e{nullptr, EventType::Initialized, 0, {}, std::move(onInitialized)};
  EnqueueLocked(std::move(e), true);
}

std::unique_ptr<BannerView> TestAdNetwork::CreateBanner(const std::string& unitId, AdSize /*size*/,
                                                        AdPosition position, AdEvents events) {
  auto slot = NewSlot(AdKind::Banner, unitId, std::move(events));
  slot->position = position;
  auto view = std::make_unique<BannerImpl>(*this, slot);
  // Declared after `view`, so if the list cannot grow, this lock is released before the view's
  // destructor takes mu_ again.
  std::lock_guard lock(mu_);
  // The list holds weak pointers, so it keeps no slot alive; entries whose handle and events are
  // gone are pruned here.
  std::erase_if(banners_, [](const std::weak_ptr<Slot>& w) { return w.expired(); });
  banners_.push_back(slot);
  return view;
}

std::unique_ptr<InterstitialAd> TestAdNetwork::CreateInterstitial(const std::string& unitId, AdEvents events) {
  return std::make_unique<InterstitialImpl>(*this, NewSlot(AdKind::Interstitial, unitId, std::move(events)));
}

RewardedVideoAd& TestAdNetwork::SharedRewardedVideo() { return *rewarded_; }

void TestAdNetwork::SetFillRate(double fillRate) {
  std::lock_guard lock(mu_);
  config_.fillRate = std::clamp(fillRate, 0.0, 1.0);
}

void TestAdNetwork::SetLatencyMs(int minMs, int maxMs) {
  std::lock_guard lock(mu_);
  config_.minLatencyMs = std::max(0, minMs);
  // Keeps max at or above min: (300, 100) becomes 300..300, and (-50, -10) becomes 0..0.
  config_.maxLatencyMs = std::max(config_.minLatencyMs, maxMs);
}

void TestAdNetwork::SetFailureMessages(std::vector<std::string> messages) {
  std::lock_guard lock(mu_);
  config_.failureMessages = std::move(messages);
  failureIndex_ = 0;
}

int TestAdNetwork::LatencyMsLocked() {
  // The distribution needs min <= max, and the constructor's config is not checked, so an inverted
  // range yields its minimum. A fixed latency draws nothing from rng_.
  if (config_.maxLatencyMs <= config_.minLatencyMs) return config_.minLatencyMs;
  std::uniform_int_distribution<int> d(config_.minLatencyMs, config_.maxLatencyMs);
  return d(rng_);
}

void TestAdNetwork::EnqueueLocked(Event event, bool withLatency) {
  TimePoint due = std::chrono::steady_clock::now();
  if (withLatency) due += std::chrono::milliseconds(LatencyMsLocked());
  // One ad's events keep the order in which they happened.
  if (event.slot) {
    // Example: a load at 0 ms with latency 500 is due at 500; a reload at 100 ms with latency 200
    // would be due at 300 and is moved to 500. The sequence number in the key then keeps the
    // reload's event second.
    due = std::max(due, event.slot->lastDue);
    event.slot->lastDue = due;
  }
  queue_.emplace(std::make_pair(due, seq_++), std::move(event));
  // The new event may be due before the one the worker is sleeping for, so the worker must look at
  // the queue again.
  wake_.notify_all();
}

void TestAdNetwork::Load(const std::shared_ptr<Slot>& slot, const AdRequest& request, const std::string& unitId) {
  std::lock_guard lock(mu_);
  if (!slot->alive) return;
  ++stats_.loadsRequested;
  loads_.push_back({slot->kind, unitId, request});
  slot->unitId = unitId;
  // The previous ad is given up at once: until the new result is delivered, a banner is off screen
  // and a full-screen ad cannot be shown.
  slot->loaded = false;
  const std::uint64_t generation = ++slot->generation;
  // Clamped again because the rate given to the constructor is unchecked and the distribution
  // accepts only 0..1. The fill is drawn before the latency, so reordering the two changes the
  // results a seed gives.
  std::bernoulli_distribution fill(std::clamp(config_.fillRate, 0.0, 1.0));
  if (fill(rng_)) {
    EnqueueLocked({slot, EventType::Loaded, generation, {}, {}}, true);
  } else {
    std::string message = "No fill";
    if (!config_.failureMessages.empty()) {
      // Messages rotate: with two, failures report the first, the second, then the first again. An
      // empty list falls back to the text above, which also avoids a modulo by zero.
      message = config_.failureMessages[failureIndex_ % config_.failureMessages.size()];
      ++failureIndex_;
    }
    EnqueueLocked({slot, EventType::FailedToLoad, generation, std::move(message), {}}, true);
  }
}

void TestAdNetwork::Show(const std::shared_ptr<Slot>& slot) {
  std::lock_guard lock(mu_);
  // One full-screen ad at a time: showing_ stays set until CloseShowing or the destruction of that
  // ad.
  if (!slot->alive || !slot->loaded || showing_) {
    ++stats_.showsIgnored;
    return;
  }
  ++stats_.shows;
  slot->loaded = false;  // a shown ad is used up
  showing_ = slot;
  rewardGranted_ = false;
  // Generation 0 means the event belongs to no load, so a reload made while the ad is open does
  // not drop it.
  EnqueueLocked({slot, EventType::Opening, 0, {}, {}}, false);
  if (slot->kind == AdKind::Rewarded) EnqueueLocked({slot, EventType::Started, 0, {}, {}}, false);
}

bool TestAdNetwork::SlotLoaded(const Slot& slot) const {
  std::lock_guard lock(mu_);
  return slot.alive && slot.loaded;
}

void TestAdNetwork::SetBannerHidden(const std::shared_ptr<Slot>& slot, bool hidden) {
  std::lock_guard lock(mu_);
  slot->hidden = hidden;
}

void TestAdNetwork::DestroySlot(const std::shared_ptr<Slot>& slot) {
  // Same lock order as Deliver; taking mu_ first could deadlock with a handler that calls into the
  // network.
  std::lock_guard delivering(slot->delivery);
  std::lock_guard lock(mu_);
  if (!slot->alive) return;
  slot->alive = false;
  slot->loaded = false;
  if (showing_ == slot) showing_.reset();
  std::erase_if(queue_, [&](const auto& kv) { return kv.second.slot == slot; });
  // Erasing this slot's events may have emptied the queue that WaitIdle is watching.
  idle_.notify_all();
}

void TestAdNetwork::SetSlotEvents(const std::shared_ptr<Slot>& slot, AdEvents events) {
  std::lock_guard delivering(slot->delivery);
  slot->events = std::move(events);
}

std::size_t TestAdNetwork::QueuedEvents() const {
  std::lock_guard lock(mu_);
  return queue_.size();
}

std::optional<BannerOnScreen> TestAdNetwork::VisibleBanner() const {
  std::lock_guard lock(mu_);
  // Newest first: when several banners are loaded and not hidden, the last one created wins.
  // ClickBanner searches the same way, so the click reaches the banner on screen.
  for (auto it = banners_.rbegin(); it != banners_.rend(); ++it) {
    auto slot = it->lock();
    if (slot && slot->alive && slot->loaded && !slot->hidden) return BannerOnScreen{slot->unitId, slot->position};
  }
  return std::nullopt;
}

Showing TestAdNetwork::CurrentlyShowing() const {
  std::lock_guard lock(mu_);
  if (!showing_) return Showing::None;
  return showing_->kind == AdKind::Rewarded ? Showing::Rewarded : Showing::Interstitial;
}

void TestAdNetwork::ClickBanner() {
  std::lock_guard lock(mu_);
  for (auto it = banners_.rbegin(); it != banners_.rend(); ++it) {
    auto slot = it->lock();
    if (slot && slot->alive && slot->loaded && !slot->hidden) {
      EnqueueLocked({slot, EventType::Opening, 0, {}, {}}, false);
      EnqueueLocked({slot, EventType::Leaving, 0, {}, {}}, false);
      EnqueueLocked({slot, EventType::Closed, 0, {}, {}}, false);
      return;
    }
  }
}

bool TestAdNetwork::CompleteRewardedVideo() {
  std::lock_guard lock(mu_);
  // Fails once the ad has been closed, so closing before the end gives Closed without Rewarded.
  if (!showing_ || showing_->kind != AdKind::Rewarded || rewardGranted_) return false;
  rewardGranted_ = true;
  ++stats_.rewardsIssued;
  Event e{showing_, EventType::Rewarded, 0, {}, {}};
  EnqueueLocked(std::move(e), false);
  return true;
}

bool TestAdNetwork::CloseShowing() {
  std::lock_guard lock(mu_);
  if (!showing_) return false;
  ++stats_.closes;
  // The event takes its own reference to the slot before showing_ is cleared.
  Event e{showing_, EventType::Closed, 0, {}, {}};
  showing_.reset();
  EnqueueLocked(std::move(e), false);
  return true;
}

NetworkStats TestAdNetwork::stats() const {
  std::lock_guard lock(mu_);
  return stats_;
}

std::vector<LoadRecord> TestAdNetwork::loads() const {
  std::lock_guard lock(mu_);
  return loads_;
}

bool TestAdNetwork::initialized() const {
  std::lock_guard lock(mu_);
  return initialized_;
}

void TestAdNetwork::Deliver(Event event) {
  // Initialized is the event without a slot. The flag is set before the callback, so the callback
  // already sees initialized() as true.
  if (!event.slot) {
    {
      std::lock_guard lock(mu_);
      initialized_ = true;
      ++stats_.eventsDelivered;
    }
    if (event.initialized) event.initialized();
    return;
  }
  Slot& slot = *event.slot;
  // `event` is a parameter and outlives this guard, so the slot and its mutex still exist at
  // unlock even if the handler destroys the ad.
  std::lock_guard delivering(slot.delivery);
  {
    std::lock_guard lock(mu_);
    // Checked again here because the ad may have been destroyed after the event left the queue.
    if (!slot.alive) return;
    if (event.generation != 0 && event.generation != slot.generation) return;  // superseded by a newer load
    switch (event.type) {
      case EventType::Loaded:
        slot.loaded = true;
        ++stats_.loadsFilled;
        break;
      case EventType::FailedToLoad:
        slot.loaded = false;
        ++stats_.loadsFailed;
        break;
      default:
        break;
    }
    ++stats_.eventsDelivered;
  }
  const AdEvents& ev = slot.events;
  switch (event.type) {
    case EventType::Loaded:
      if (ev.onLoaded) ev.onLoaded();
      break;
    case EventType::FailedToLoad:
      if (ev.onFailedToLoad) ev.onFailedToLoad(event.message);
      break;
    case EventType::Opening:
      if (ev.onOpening) ev.onOpening();
      break;
    case EventType::Started:
      if (ev.onStarted) ev.onStarted();
      break;
    case EventType::Rewarded:
      if (ev.onRewarded) {
        AdReward reward;
        {
          std::lock_guard lock(mu_);
          reward = {config_.rewardType, config_.rewardAmount};
        }
        ev.onRewarded(reward);
      }
      break;
    case EventType::Closed:
      if (ev.onClosed) ev.onClosed();
      break;
    case EventType::Leaving:
      if (ev.onLeavingApplication) ev.onLeavingApplication();
      break;
    case EventType::Initialized:
      break;
  }
}

// Ignores the due times except for order, so an event due in 600 ms runs at once, after those due
// earlier.
int TestAdNetwork::DeliverPending() {
  int delivered = 0;
  // A handler may queue more (a closed ad requests the next one); a runaway loop stops here.
  constexpr int kLimit = 100000;
  while (delivered < kLimit) {
    Event e;
    {
      std::lock_guard lock(mu_);
      if (queue_.empty()) break;
      auto it = queue_.begin();
      e = std::move(it->second);
      queue_.erase(it);
      ++inFlight_;
    }
    Deliver(std::move(e));
    {
      std::lock_guard lock(mu_);
      --inFlight_;
    }
    ++delivered;
  }
  return delivered;
}

void TestAdNetwork::WorkerLoop() {
  std::unique_lock lock(mu_);
  while (!stop_) {
    if (queue_.empty()) {
      idle_.notify_all();
      // Waits without a predicate; the loop checks stop_ and the queue again after each wake-up,
      // spurious or not.
      wake_.wait(lock);
      continue;
    }
    auto it = queue_.begin();
    // A copy: the entry may be erased (its ad destroyed) while this thread waits.
    const TimePoint due = it->first.first;
    if (due > std::chrono::steady_clock::now()) {
      wake_.wait_until(lock, due);
      continue;
    }
    Event e = std::move(it->second);
    queue_.erase(it);
    // Counts an event that has left the queue but whose handler has not finished, so WaitIdle does
    // not return in between.
    ++inFlight_;
    lock.unlock();
    Deliver(std::move(e));
    lock.lock();
    --inFlight_;
    if (queue_.empty() && inFlight_ == 0) idle_.notify_all();
  }
}

// Manual delivery has no worker to wait for, so it only reports whether the queue is empty. Called
// from a handler on the worker thread it runs into the timeout, as that handler's own event is
// still in flight.
bool TestAdNetwork::WaitIdle(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mu_);
  if (config_.delivery == Delivery::Manual) return queue_.empty();
  return idle_.wait_for(lock, timeout, [&] { return queue_.empty() && inFlight_ == 0; });
}

}  // namespace eng::testads
