#pragma once
// The one scene: owns every object, runs start-up and frames, sequences, tweens and input routing.
//
// Start-up (Start): the creation step (Awake) of every behaviour whose object is active, then the
// first-frame step (Start) of each. A behaviour added later gets Awake when its object is first
// active and Start before its first Update.
//
// One frame (Frame), in this fixed order:
//   1. time advances by dt; fixed ticks at 50 Hz, as many as the elapsed time calls for (catching up
//      after a long frame, at most kMaxFixedTicksPerFrame)
//   2. queued pointer input is routed to buttons
//   3. pending Start steps, then Update of every active, enabled behaviour
//   4. sequences whose wait has elapsed resume
//   5. tweens advance
//   6. delayed destruction of objects and removed behaviours
//   7. render, then end-of-frame callbacks (screen capture)
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Sequence.h"
#include "engine/Tween.h"
#include "engine/ports/Ports.h"

namespace eng {

class Button;

class Scene {
 public:
  static constexpr double kFixedStep = 1.0 / 50.0;
  static constexpr int kMaxFixedTicksPerFrame = 12;

  explicit Scene(Ports ports);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The scene that lookups of single-instance services search (the last one constructed and alive).
  static Scene* Current();

  GameObject& CreateObject(std::string name);
  std::vector<GameObject*> roots() const;

  void Start();
  bool started() const { return started_; }
  void Frame(double dt);

  double time() const { return time_; }
  long frameCount() const { return frameCount_; }
  Ports& ports() { return ports_; }

  // First live behaviour of type T on an object active in the hierarchy.
  template <class T>
  T* FindObjectOfType() {
    T* found = nullptr;
    Visit([&](GameObject& o) {
      if (found || !o.activeInHierarchy()) return;
      if (auto* t = o.GetComponent<T>()) found = t;
    });
    return found;
  }
  // Depth-first search by object name over the whole scene, inactive objects included.
  GameObject* FindByName(std::string_view name);
  void Visit(const std::function<void(GameObject&)>& fn);
  // Every bound text reads its source again: the player's language has changed.
  void RefreshTexts();

  // Sequences. `owner`, when given, stops the sequence when the owner is destroyed.
  SequenceHandle StartSequence(Task task, const GameObject* owner = nullptr, std::string name = {});
  std::size_t RunningSequences() const;
  // Whether the picture may change without new input: a sequence or a tween runs, input waits to
  // be routed, a button is held, or a running behaviour says it is animating. A window may draw a
  // still scene less often; nothing here changes how frames run.
  bool Animating();
  TweenManager& tweens() { return tweens_; }

  // Pointer input in canvas units (y up). Routed at step 2 of the next frame.
  void PointerDown(Vec2 point);
  void PointerUp(Vec2 point);
  // Topmost active, interactable button whose raycast target is under the point, if any.
  Button* HitTest(Vec2 point);
  // The topmost raycast target is what the pointer sees; a button takes it when that target is the
  // button's object or a child of it.
  std::vector<GameObject*> DrawOrder();

  void SetRenderer(std::function<void(Scene&)> render) { render_ = std::move(render); }
  void AtEndOfFrame(std::function<void()> fn) { endOfFrame_.push_back(std::move(fn)); }

  // Failures inside sequences end that sequence; they are logged and counted here.
  int sequenceFailures() const { return sequenceFailures_; }

  // Internal: the engine's own bookkeeping.
  void NotifyActivated(GameObject& o);
  void ScheduleDestroy(GameObject& o, double atTime);
  void ScheduleComponentCleanup(GameObject& o);

 private:
  friend void detail::SuspendFor(Task::Handle h, double seconds, bool nextFrameOnly);
  friend class SequenceHandle;
  void AwakeTree(GameObject& o);
  void RunPendingStarts();
  // Every started, enabled, live behaviour on an object active in the hierarchy.
  void ForEachRunning(const std::function<void(Behaviour&)>& fn);
  void ResumeSequences();
  void Resume(const std::shared_ptr<SequenceState>& s);
  void Finish(SequenceState& s);
  void RouteInput();
  void DestroyDue();

  Ports ports_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  bool started_ = false;
  double time_ = 0;
  double fixedAccumulator_ = 0;
  long frameCount_ = 0;
  std::vector<std::shared_ptr<SequenceState>> sequences_;
  TweenManager tweens_;
  struct PointerEvent {
    bool down;
    Vec2 point;
  };
  std::deque<PointerEvent> input_;
  Button* pressed_ = nullptr;
  std::weak_ptr<const void> pressedLifetime_;
  struct PendingDestroy {
    GameObject* object;
    std::weak_ptr<const void> lifetime;
    double at;
  };
  std::vector<PendingDestroy> pendingDestroy_;
  std::vector<std::pair<GameObject*, std::weak_ptr<const void>>> pendingCleanup_;
  void DestroyNow(GameObject& o);
  std::function<void(Scene&)> render_;
  std::vector<std::function<void()>> endOfFrame_;
  int sequenceFailures_ = 0;
  Scene* previousCurrent_ = nullptr;
};

}  // namespace eng
