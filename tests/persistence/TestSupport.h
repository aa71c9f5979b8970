#pragma once
// Small fixtures shared by the persistence tests.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Support.h"
#include "engine/Log.h"
#include "engine/ports/Clock.h"

namespace rsd::test {

// A zone whose offset changes once, like a daylight-saving start: `before` until the UTC instant
// `switchUtc`, `after` from then on.
class SwitchingZoneClock : public eng::Clock {
 public:
  SwitchingZoneClock(std::int64_t switchUtc, std::int64_t before, std::int64_t after)
      : switchUtc_(switchUtc), before_(before), after_(after) {}
  eng::DateTime NowUtc() const override { return eng::DateTime(switchUtc_, eng::DateTimeKind::Utc); }
  eng::DateTime NowLocal() const override { return eng::DateTime(switchUtc_ + after_, eng::DateTimeKind::Local); }
  std::int64_t UtcOffsetAtUtc(std::int64_t utc) const override { return utc < switchUtc_ ? before_ : after_; }
  std::int64_t UtcOffsetAtLocal(std::int64_t local) const override {
    return local - before_ < switchUtc_ ? before_ : after_;
  }

 private:
  std::int64_t switchUtc_, before_, after_;
};

using support::LogCapture;
using support::TempDir;

}  // namespace rsd::test
