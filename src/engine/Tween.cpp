/*
 * Advances float animations by sharing each TweenState between the manager, which steps it, and
 * the Tween handles, which configure or kill it. Advance turns elapsed time into a 0 to 1
 * position, eases it and passes the blended value to the apply callback. Finished or killed states
 * are only flagged during the pass and removed after it, so callbacks may add or kill tweens
 * meanwhile.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

float Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InOutCubic:
      // The halves mirror each other: 0.25 gives 0.0625 and 0.75 gives 0.9375.
      return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
    case Ease::OutSine:
      return std::sin(t * std::numbers::pi_v<float> / 2.0f);
  }
  return t;
}

Tween& Tween::SetEase(Ease e) {
  if (state_) state_->ease = e;
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
  if (state_) state_->onComplete = std::move(callback);
  return *this;
}
Tween& Tween::SetEndlessYoyo() {
  if (state_) state_->endlessYoyo = true;
  return *this;
}
void Tween::Kill(bool complete) {
  if (!state_ || state_->killed || state_->completed) return;
  // Set before the callbacks, so a Kill from inside them does nothing.
  state_->killed = true;
  if (complete) {
    if (state_->apply) state_->apply(state_->to);
    if (state_->onComplete) state_->onComplete();
  }
}
bool Tween::IsActive() const { return state_ && !state_->killed && !state_->completed; }

Tween TweenManager::Add(std::shared_ptr<TweenState> s, std::weak_ptr<const void> target) {
  // An empty weak pointer shares ownership with nothing: no target was given.
  const std::weak_ptr<const void> none;
  // Ownership order tells an empty pointer from one whose target has died; expired() is true for
  // both.
  s->hasTarget = target.owner_before(none) || none.owner_before(target);
  s->targetLifetime = std::move(target);
  tweens_.push_back(s);
  return Tween(std::move(s));
}

Tween TweenManager::FromTo(float from, float to, float duration, std::function<void(float)> apply,
                           std::weak_ptr<const void> target) {
  auto s = std::make_shared<TweenState>();
  s->from = from;
  s->to = to;
  s->duration = duration;
  s->apply = std::move(apply);
  return Add(std::move(s), std::move(target));
}

Tween TweenManager::To(std::function<float()> getFrom, float to, float duration, std::function<void(float)> apply,
                       std::weak_ptr<const void> target) {
  auto s = std::make_shared<TweenState>();
  s->getFrom = std::move(getFrom);
  s->to = to;
  s->duration = duration;
  s->apply = std::move(apply);
  return Add(std::move(s), std::move(target));
}

void TweenManager::Advance(float dt) {
  // Tweens added by callbacks fall beyond this count and first move in the next pass.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    std::shared_ptr<TweenState> s = tweens_[i];
    if (s->killed || s->completed) continue;
    if (s->hasTarget && s->targetLifetime.expired()) {
      s->killed = true;
      continue;
    }
    if (!s->started) {
      s->started = true;
      if (s->getFrom) s->from = s->getFrom();
    }
    s->elapsed += dt;
    const double d = s->duration;
    float t;
    if (s->endlessYoyo) {
      if (d <= 0) {
        t = 1;
      } else {
        // One cycle is out and back. With d = 2 and 3 s elapsed, phase is 3 and t is 0.5 on the
        // way back.
        const double phase = std::fmod(s->elapsed + 1e-6, 2.0 * d);
        t = static_cast<float>(phase <= d ? phase / d : 2.0 - phase / d);
      }
    } else {
      // The same tolerance as sequence waits: a 1 s tween ends in the 60th frame at 60 Hz.
      t = d <= 0 || s->elapsed + 1e-6 >= d ? 1.0f : static_cast<float>(s->elapsed / d);
    }
    if (s->apply) s->apply(s->from + (s->to - s->from) * Evaluate(s->ease, t));
    // The killed flag is tested again because apply may have killed the tween, which must then not
    // complete.
    if (!s->endlessYoyo && t >= 1.0f && !s->killed) {
      s->completed = true;
      if (s->onComplete) s->onComplete();
    }
  }
  std::erase_if(tweens_, [](const auto& s) { return s->killed || s->completed; });
}

std::size_t TweenManager::ActiveCount() const {
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& s) { return !s->killed && !s->completed; }));
}

void TweenManager::KillAll() {
  // Handles can outlive the list, so the flag is what makes their IsActive return false.
  for (auto& s : tweens_) s->killed = true;
  tweens_.clear();
}

}  // namespace eng
