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

}  // namespace eng
