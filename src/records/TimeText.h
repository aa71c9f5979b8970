#pragma once
// Stopwatch texts: "1:05.43" (total minutes, two-digit seconds, truncated hundredths, after the
// seconds are rounded to the millisecond); "99:59.00" stands for no time.
#include <string>

namespace rsd {

inline constexpr const char* kNoTimeText = "99:59.00";

std::string TimeText(double seconds);
// The largest float (no time yet) and times of 100 minutes or more read "99:59.00".
std::string BestTimeText(float seconds);
bool IsNoTime(float seconds);

}  // namespace rsd
