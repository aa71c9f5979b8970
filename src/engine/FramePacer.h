#pragma once
// Frame pacing of a window: whether a frame is drawn, and how long the loop may wait before the
// next one. Frames themselves always run (time, fixed ticks and the frame order are untouched);
// a still scene is only drawn when its picture changed and woken at a slower rate, so a window
// left open on a still screen costs next to nothing, while input is answered at once.
#include <cstddef>
#include <functional>

namespace eng {

class FramePacer {
 public:
  static constexpr double kActivePeriod = 1.0 / 60;
  static constexpr double kStillPeriod = 1.0 / 10;
  // How often a still scene is looked at for a change no animation announced (an ad arriving, a
  // label that follows the clock).
  static constexpr double kStillCheck = 0.5;

  explicit FramePacer(bool resting = true) : resting_(resting) {}

  // Called once per frame after the scene's updates, with what the frame saw: `animating` from
  // Scene::Animating (and anything the window itself animates), `woken` when input, exposure or a
  // resize arrived; `picture` hashes what is on screen (PictureHash) and is called only now and
  // then. True when the frame must be drawn.
  bool Draw(bool animating, bool woken, double dt, const std::function<std::size_t()>& picture) {
    if (!resting_ || first_ || woken || animating) {
      first_ = false;
      still_ = false;
      return true;
    }
    sinceCheck_ += dt;
    if (!still_) {
      // The first still frame shows where the movement ended.
      still_ = true;
      sinceCheck_ = 0;
      shown_ = picture();
      return true;
    }
    if (sinceCheck_ < kStillCheck) return false;
    sinceCheck_ = 0;
    const std::size_t now = picture();
    const bool changed = now != shown_;
    shown_ = now;
    return changed;
  }

  // The longest the loop should wait for input before the next frame.
  double Period() const { return still_ ? kStillPeriod : kActivePeriod; }
  bool still() const { return still_; }

 private:
  bool resting_;
  bool first_ = true;
  bool still_ = false;
  double sinceCheck_ = 0;
  std::size_t shown_ = 0;
};

}  // namespace eng
