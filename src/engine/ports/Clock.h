#pragma once
#include <cstdint>

#include "engine/DateTime.h"

namespace eng {

// Wall-clock time. Tests use a settable clock; flows never read the system clock directly.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime NowUtc() const = 0;
  virtual DateTime NowLocal() const = 0;
  // Offset of local time from UTC, in ticks, in effect at a UTC instant / at a local wall time.
  virtual std::int64_t UtcOffsetAtUtc(std::int64_t utcTicks) const = 0;
  virtual std::int64_t UtcOffsetAtLocal(std::int64_t localTicks) const = 0;
};

// Seconds on a clock that only moves forward and keeps counting while the app gets no frames (a
// hidden tab, a minimised window), where frame deltas are clamped. Runs whose time is the frames'
// own (the headless game, the tests) have none.
class SteadyClock {
 public:
  virtual ~SteadyClock() = default;
  virtual double Seconds() const = 0;
};

}  // namespace eng
