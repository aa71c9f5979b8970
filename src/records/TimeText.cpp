#include "records/TimeText.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace rsd {

namespace {
constexpr long long kMsPerDay = 24LL * 60 * 60 * 1000;

// Milliseconds of the day, after rounding halves away from zero; whole days are dropped.
long long MillisOfDay(double seconds) {
  if (!std::isfinite(seconds)) return 0;
  const double ms = std::round(seconds * 1000.0);
  if (std::fabs(ms) > 9e15) return 0;
  long long v = static_cast<long long>(ms) % kMsPerDay;
  if (v < 0) v += kMsPerDay;
  return v;
}
}  // namespace

std::string TimeText(double seconds) {
  const long long ms = MillisOfDay(seconds);
  const long long totalMinutes = ms / 60000;
  const long long secs = (ms / 1000) % 60;
  const long long hundredths = (ms % 1000) / 10;
  char text[40];
  std::snprintf(text, sizeof text, "%lld:%02lld.%02lld", totalMinutes, secs, hundredths);
  return text;
}

bool IsNoTime(float seconds) { return seconds == std::numeric_limits<float>::max(); }

std::string BestTimeText(float seconds) {
  // A stored value that is not a time at all (negative, not finite) also reads as no time, and so
  // does anything from 100 minutes up, however many days it spans.
  if (IsNoTime(seconds) || !std::isfinite(seconds) || seconds < 0) return kNoTimeText;
  if (std::round(static_cast<double>(seconds) * 1000.0) >= 100.0 * 60000.0) return kNoTimeText;
  return TimeText(seconds);
}

}  // namespace rsd
