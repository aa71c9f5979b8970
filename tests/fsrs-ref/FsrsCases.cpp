// Writes seeded random review sequences with what our memory model makes of each review, as JSON,
// for compare.mjs to replay through the reference implementation. Two kinds alternate: gaps of
// any real length (the model's own entry points, fractional days included), and gaps that are
// whole days or same-day reviews inside one UTC day, which the reference's day-based scheduler
// can take as they are.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string>

#include "records/Fsrs.h"

namespace {

using rsd::fsrs::Grade;

// splitmix64: the same sequences on every standard library.
struct Rng {
  std::uint64_t state;
  std::uint64_t Next() {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
};

Grade RandomGrade(Rng& rng, bool fourGrades) {
  const double u = rng.Unit();
  if (!fourGrades) return u < 0.3 ? Grade::Again : Grade::Good;
  return u < 0.25 ? Grade::Again : u < 0.4 ? Grade::Hard : u < 0.85 ? Grade::Good : Grade::Easy;
}

// Days after the last review: same-day ones (a zero gap too), days to months, now and then years.
double FreeGap(Rng& rng) {
  const double u = rng.Unit();
  if (u < 0.05) return 0.0;
  if (u < 0.35) return rng.Unit() * 0.999;
  if (u < 0.93) return 1.0 + rng.Unit() * rng.Unit() * 120.0;
  return 1.0 + rng.Unit() * 8000.0;
}

std::string Number(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

}  // namespace

int main(int argc, char** argv) {
  const int sequences = argc > 1 ? std::stoi(argv[1]) : 1000;
  Rng rng{20261231};
  const rsd::fsrs::Parameters p;
  std::string out = "{\"w\":[";
  for (std::size_t i = 0; i < p.w.size(); ++i) out += (i ? "," : "") + Number(p.w[i]);
  out += "],\"maxIntervalDays\":" + std::to_string(rsd::fsrs::kMaxIntervalDays) + ",\"sequences\":[\n";
  constexpr std::int64_t kMsPerDay = 86400000;
  for (int n = 0; n < sequences; ++n) {
    const bool calendar = n % 2 == 1;
    // A quarter grade Again/Good only, as the app's answers do; the rest use all four grades.
    const bool fourGrades = n % 4 >= 2;
    const int percent = 80 + rng.Below(16);  // the target-retention setting's range
    const double retention = percent / 100.0;
    const int reviews = 2 + rng.Below(29);
    // Calendar sequences start at a random minute of a day in 2026 (UTC).
    std::int64_t ms = 1767225600000LL + static_cast<std::int64_t>(rng.Below(365)) * kMsPerDay +
                      static_cast<std::int64_t>(rng.Below(12 * 60)) * 60000;
    out += std::string(n ? ",\n" : "") + "{\"calendar\":" + (calendar ? "true" : "false") +
           ",\"retention\":" + Number(retention) + ",\"steps\":[";
    rsd::fsrs::Memory m;
    for (int i = 0; i < reviews; ++i) {
      double gap = 0;
      if (i > 0 && calendar) {
        const std::int64_t msOfDay = ms % kMsPerDay;
        // Same UTC day while there is room left in it, else a whole number of days.
        if (rng.Unit() < 0.3 && msOfDay < kMsPerDay - 3600000) {
          const std::int64_t later = 60000 + static_cast<std::int64_t>(rng.Unit() * static_cast<double>(kMsPerDay - 60000 - msOfDay - 60000));
          gap = static_cast<double>(later) / static_cast<double>(kMsPerDay);
          ms += later;
        } else {
          const int days = 1 + static_cast<int>(rng.Unit() * rng.Unit() * (rng.Unit() < 0.05 ? 6000 : 90));
          gap = days;
          ms += days * kMsPerDay;
        }
      } else if (i > 0) {
        gap = FreeGap(rng);
      }
      const Grade g = RandomGrade(rng, fourGrades);
      std::string r = "null";
      if (i == 0) {
        m = rsd::fsrs::First(g, p);
      } else {
        r = Number(rsd::fsrs::Retrievability(gap, m.stability, p));
        m = rsd::fsrs::Next(m, gap, g, p);
      }
      out += std::string(i ? "," : "") + "{\"gap\":" + Number(gap) + ",\"ms\":" + std::to_string(ms) +
             ",\"grade\":" + std::to_string(static_cast<int>(g)) + ",\"r\":" + r + ",\"s\":" + Number(m.stability) +
             ",\"d\":" + Number(m.difficulty) + ",\"interval\":" + Number(rsd::fsrs::IntervalDays(m.stability, retention, p)) +
             ",\"days\":" + std::to_string(rsd::fsrs::NextIntervalDays(m.stability, retention, p)) + "}";
    }
    out += "]}";
  }
  out += "\n]}\n";
  std::fputs(out.c_str(), stdout);
  return 0;
}
