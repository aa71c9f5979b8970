#pragma once
// Float tweens with easing, completion callbacks, endless yoyo loops and kill.
#include <functional>
#include <memory>
#include <vector>

namespace eng {

enum class Ease { Linear, InOutCubic, OutSine };
float Evaluate(Ease ease, float t);

struct TweenState {
  std::function<float()> getFrom;  // read once, at the first update, when set
  float from = 0, to = 1;
  float duration = 1;
  double elapsed = 0;  // double so that 60 frames of 1/60 s add up to the duration
  Ease ease = Ease::Linear;
  std::function<void(float)> apply;
  std::function<void()> onComplete;
  bool endlessYoyo = false;
  bool started = false;
  bool killed = false;
  bool completed = false;
  bool hasTarget = false;
  std::weak_ptr<const void> targetLifetime;
};

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> s) : state_(std::move(s)) {}

  Tween& SetEase(Ease e);
  Tween& OnComplete(std::function<void()> callback);
  // Back and forth without end: from → to in one period, to → from in the next.
  Tween& SetEndlessYoyo();
  // Stops the tween where it is; `complete` first jumps to the end and runs the callback.
  void Kill(bool complete = false);
  bool IsActive() const;

 private:
  std::shared_ptr<TweenState> state_;
};

class TweenManager {
 public:
  // Animates from `from` to `to`. `target`, when given, ends the tween with the target's life.
  Tween FromTo(float from, float to, float duration, std::function<void(float)> apply,
               std::weak_ptr<const void> target = {});
  // Animates from the value `getFrom` yields at the first update.
  Tween To(std::function<float()> getFrom, float to, float duration, std::function<void(float)> apply,
           std::weak_ptr<const void> target = {});

  void Advance(float dt);
  std::size_t ActiveCount() const;
  void KillAll();

 private:
  Tween Add(std::shared_ptr<TweenState> s, std::weak_ptr<const void> target);
  std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace eng
