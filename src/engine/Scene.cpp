#include "engine/Scene.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Log.h"
#include "engine/Widgets.h"

namespace eng {

namespace {
Scene* g_current = nullptr;
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

Scene::Scene(Ports ports) : ports_(ports), previousCurrent_(g_current) { g_current = this; }

Scene::~Scene() {
  for (auto& s : sequences_) {
    if (!s->done && s->root) s->root.destroy();
    s->done = true;
  }
  sequences_.clear();
  tweens_.KillAll();
  for (auto& r : roots_) DestroyNow(*r);
  roots_.clear();
  if (g_current == this) g_current = previousCurrent_;
}

Scene* Scene::Current() { return g_current; }

GameObject& Scene::CreateObject(std::string name) {
  roots_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, nullptr, std::move(name))));
  return *roots_.back();
}

std::vector<GameObject*> Scene::roots() const {
  std::vector<GameObject*> out;
  for (const auto& r : roots_) out.push_back(r.get());
  return out;
}

void Scene::Visit(const std::function<void(GameObject&)>& fn) {
  // Index loops: objects created during the visit are appended and visited too.
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    fn(o);
    for (std::size_t i = 0; i < o.children_.size(); ++i) walk(*o.children_[i]);
  };
  for (std::size_t i = 0; i < roots_.size(); ++i) walk(*roots_[i]);
}

void Scene::RefreshTexts() {
  Visit([](GameObject& o) {
    if (auto* t = o.GetComponent<Text>()) t->Refresh();
  });
}

GameObject* Scene::FindByName(std::string_view name) {
  for (std::size_t i = 0; i < roots_.size(); ++i) {
    if (GameObject* f = roots_[i]->Find(name)) return f;
  }
  return nullptr;
}

void Scene::AwakeTree(GameObject& o) {
  if (!o.activeInHierarchy()) return;
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    Behaviour& b = *o.components_[i];
    if (b.awoken_ || b.destroyed_) continue;
    b.awoken_ = true;
    b.Awake();
  }
  for (std::size_t i = 0; i < o.children_.size(); ++i) AwakeTree(*o.children_[i]);
}

void Scene::NotifyActivated(GameObject& o) {
  if (started_) AwakeTree(o);
}

void Scene::Start() {
  if (started_) return;
  started_ = true;
  for (std::size_t i = 0; i < roots_.size(); ++i) AwakeTree(*roots_[i]);
  RunPendingStarts();
}

void Scene::RunPendingStarts() {
  Visit([](GameObject& o) {
    if (!o.activeInHierarchy()) return;
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
      Behaviour& b = *o.components_[i];
      if (!b.awoken_ || b.started_ || b.destroyed_ || !b.enabled) continue;
      b.started_ = true;
      b.Start();
    }
  });
}

void Scene::ForEachRunning(const std::function<void(Behaviour&)>& fn) {
  Visit([&fn](GameObject& o) {
    if (!o.activeInHierarchy()) return;
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
      Behaviour& b = *o.components_[i];
      if (b.started_ && b.enabled && !b.destroyed_) fn(b);
    }
  });
}

void Scene::Frame(double dt) {
  if (!started_) Start();
  if (dt < 0) dt = 0;
  ++frameCount_;
  time_ += dt;

  // 1. Fixed ticks.
  fixedAccumulator_ += dt;
  int ticks = 0;
  while (fixedAccumulator_ + kTimeEpsilon >= kFixedStep && ticks < kMaxFixedTicksPerFrame) {
    fixedAccumulator_ -= kFixedStep;
    ++ticks;
    ForEachRunning([](Behaviour& b) { b.FixedUpdate(); });
  }
  // A frame longer than the catch-up limit drops the rest rather than spiralling.
  if (ticks == kMaxFixedTicksPerFrame) fixedAccumulator_ = std::min(fixedAccumulator_, kFixedStep);

  // 2. Input.
  RouteInput();

  // 3. Starts, then updates.
  RunPendingStarts();
  const float fdt = static_cast<float>(dt);
  ForEachRunning([fdt](Behaviour& b) { b.Update(fdt); });

  // 4. Sequences. 5. Tweens. 6. Destruction.
  ResumeSequences();
  tweens_.Advance(fdt);
  DestroyDue();

  // 7. Render and end of frame.
  if (render_) render_(*this);
  auto callbacks = std::move(endOfFrame_);
  endOfFrame_.clear();
  for (auto& cb : callbacks) cb();
}

// ---- sequences ----

SequenceHandle Scene::StartSequence(Task task, const GameObject* owner, std::string name) {
  Task::Handle h = task.Release();
  if (!h) return {};
  auto state = std::make_shared<SequenceState>();
  state->scene = this;
  state->root = h;
  state->leaf = h;
  state->name = std::move(name);
  if (owner != nullptr) {
    state->hasOwner = true;
    state->ownerLifetime = owner->lifetime();
  }
  h.promise().state = state.get();
  sequences_.push_back(state);
  Resume(state);
  return SequenceHandle(state);
}

bool Scene::Animating() {
  if (RunningSequences() > 0 || tweens_.ActiveCount() > 0 || !input_.empty() || pressed_ != nullptr) return true;
  bool animating = false;
  ForEachRunning([&animating](Behaviour& b) { animating = animating || b.Animating(); });
  return animating;
}

std::size_t Scene::RunningSequences() const {
  return static_cast<std::size_t>(std::count_if(sequences_.begin(), sequences_.end(), [](const auto& s) { return !s->done; }));
}

void Scene::Resume(const std::shared_ptr<SequenceState>& s) {
  auto keepAlive = s;
  std::coroutine_handle<> leaf = std::exchange(s->leaf, {});
  s->running = true;
  leaf.resume();
  s->running = false;
  if (s->root.done() || s->stopRequested || !s->leaf) Finish(*s);
}

void Scene::Finish(SequenceState& s) {
  if (s.done) return;
  s.done = true;
  if (s.error) {
    ++sequenceFailures_;
    try {
      std::rethrow_exception(s.error);
    } catch (const std::exception& e) {
      log::Write(std::string("Sequence ") + (s.name.empty() ? "(unnamed)" : s.name) + " failed: " + e.what());
    } catch (...) {
      log::Write(std::string("Sequence ") + (s.name.empty() ? "(unnamed)" : s.name) + " failed");
    }
  }
  if (s.root) s.root.destroy();
  s.root = {};
  s.leaf = {};
}

void Scene::ResumeSequences() {
  const std::size_t count = sequences_.size();
  for (std::size_t i = 0; i < count; ++i) {
    std::shared_ptr<SequenceState> s = sequences_[i];
    if (s->done) continue;
    if (s->hasOwner && s->ownerLifetime.expired()) {
      Finish(*s);
      continue;
    }
    if (frameCount_ >= s->resumeFrame && time_ + kTimeEpsilon >= s->resumeAt) Resume(s);
  }
  std::erase_if(sequences_, [](const auto& s) { return s->done; });
}

namespace detail {
void SuspendFor(Task::Handle h, double seconds, bool nextFrameOnly) {
  SequenceState* state = h.promise().state;
  if (state == nullptr || state->scene == nullptr) throw std::logic_error("wait outside a running sequence");
  Scene& scene = *state->scene;
  state->leaf = h;
  state->resumeFrame = scene.frameCount_ + 1;
  state->resumeAt = nextFrameOnly ? -std::numeric_limits<double>::infinity() : scene.time_ + seconds;
}
}  // namespace detail

void SequenceHandle::Stop() {
  auto s = state_.lock();
  if (!s || s->done) return;
  if (s->running) {
    s->stopRequested = true;  // ends at its next suspension point
    return;
  }
  s->scene->Finish(*s);
}

bool SequenceHandle::IsRunning() const {
  auto s = state_.lock();
  return s && !s->done;
}

// ---- input ----

void Scene::PointerDown(Vec2 point) { input_.push_back({true, point}); }
void Scene::PointerUp(Vec2 point) { input_.push_back({false, point}); }

std::vector<GameObject*> Scene::DrawOrder() {
  std::vector<GameObject*> rootsSorted;
  for (auto& r : roots_) {
    if (r->activeInHierarchy()) rootsSorted.push_back(r.get());
  }
  std::stable_sort(rootsSorted.begin(), rootsSorted.end(), [](GameObject* a, GameObject* b) {
    const Canvas* ca = a->GetComponent<Canvas>();
    const Canvas* cb = b->GetComponent<Canvas>();
    return (ca ? ca->sortingOrder : 0) < (cb ? cb->sortingOrder : 0);
  });
  std::vector<GameObject*> out;
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    if (!o.activeSelf() || o.destroyed()) return;
    out.push_back(&o);
    for (auto& c : o.children_) walk(*c);
  };
  for (GameObject* r : rootsSorted) walk(*r);
  return out;
}

namespace {
bool IsRaycastTarget(const GameObject& o) {
  if (const Image* img = o.GetComponent<Image>(); img && img->enabled && img->raycastTarget) return true;
  if (const Text* txt = o.GetComponent<Text>(); txt && txt->enabled && txt->raycastTarget) return true;
  if (const Button* b = o.GetComponent<Button>(); b && b->enabled) return true;
  return false;
}
bool RaycastsBlockedOrClipped(const GameObject& o, Vec2 p) {
  for (const GameObject* a = &o; a != nullptr; a = a->parent()) {
    if (const CanvasGroup* g = a->GetComponent<CanvasGroup>(); g && g->enabled && !g->blocksRaycasts) return true;
    if (a != &o) {
      if (const ScrollRect* sr = a->GetComponent<ScrollRect>(); sr && sr->enabled && !a->WorldRect().Contains(p)) return true;
    }
  }
  return false;
}
}  // namespace

Button* Scene::HitTest(Vec2 point) {
  std::vector<GameObject*> order = DrawOrder();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    GameObject& o = **it;
    if (!IsRaycastTarget(o) || !o.WorldRect().Contains(point) || RaycastsBlockedOrClipped(o, point)) continue;
    Button* b = o.GetComponentInParent<Button>();
    if (b == nullptr || !b->enabled || !b->interactable || b->destroyed()) return nullptr;
    return b;
  }
  return nullptr;
}

void Scene::RouteInput() {
  while (!input_.empty()) {
    const PointerEvent ev = input_.front();
    input_.pop_front();
    if (ev.down) {
      Button* b = HitTest(ev.point);
      if (b == nullptr) continue;
      pressed_ = b;
      pressedLifetime_ = b->gameObject().lifetime();
      b->pressed_ = true;
      if (b->onPointerDown) b->onPointerDown();
    } else {
      if (pressed_ == nullptr || pressedLifetime_.expired() || pressed_->destroyed()) {
        pressed_ = nullptr;
        continue;
      }
      Button* b = pressed_;
      pressed_ = nullptr;
      b->pressed_ = false;
      if (b->onPointerUp) b->onPointerUp();
      if (HitTest(ev.point) == b && b->onClick) b->onClick();
    }
  }
}

// ---- destruction ----

void Scene::ScheduleDestroy(GameObject& o, double atTime) { pendingDestroy_.push_back({&o, o.lifetime(), atTime}); }

void Scene::ScheduleComponentCleanup(GameObject& o) { pendingCleanup_.emplace_back(&o, o.lifetime()); }

void Scene::DestroyNow(GameObject& o) {
  std::function<void(GameObject&)> mark = [&](GameObject& g) {
    g.destroyed_ = true;
    for (auto& c : g.children_) mark(*c);
    for (auto& b : g.components_) {
      if (b->destroyed_) continue;
      b->destroyed_ = true;
      if (b->awoken_) b->OnDestroy();
    }
  };
  mark(o);
  if (pressed_ != nullptr && pressedLifetime_.expired()) pressed_ = nullptr;
}

void Scene::DestroyDue() {
  for (auto& [obj, life] : pendingCleanup_) {
    if (!life.expired()) obj->CollectGarbage();
  }
  pendingCleanup_.clear();

  std::vector<PendingDestroy> due;
  std::erase_if(pendingDestroy_, [&](const PendingDestroy& p) {
    if (p.lifetime.expired()) return true;
    if (p.at <= time_ + kTimeEpsilon) {
      due.push_back(p);
      return true;
    }
    return false;
  });
  for (auto& p : due) {
    if (p.lifetime.expired()) continue;
    GameObject* o = p.object;
    DestroyNow(*o);
    auto& owner = o->parent_ ? o->parent_->children_ : roots_;
    std::erase_if(owner, [o](const auto& c) { return c.get() == o; });
  }
}

}  // namespace eng
