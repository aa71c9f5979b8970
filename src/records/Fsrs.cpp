#include "records/Fsrs.h"

#include <algorithm>
#include <cmath>

namespace rsd::fsrs {
namespace {

double G(Grade grade) { return static_cast<double>(static_cast<int>(grade)); }

double ClampDifficulty(double d) { return std::clamp(d, kMinDifficulty, kMaxDifficulty); }
double ClampStability(double s) { return std::clamp(s, kMinStability, kMaxStability); }

}  // namespace

double Parameters::Factor() const { return std::pow(0.9, 1.0 / Decay()) - 1.0; }

double Retrievability(double elapsedDays, double stability, const Parameters& p) {
  const double t = std::max(elapsedDays, 0.0);
  return std::pow(1.0 + p.Factor() * t / ClampStability(stability), p.Decay());
}

double InitialStability(Grade grade, const Parameters& p) {
  return ClampStability(p.w[static_cast<std::size_t>(static_cast<int>(grade) - 1)]);
}

double InitialDifficulty(Grade grade, const Parameters& p, bool clamp) {
  const double d = p.w[4] - std::exp(p.w[5] * (G(grade) - 1.0)) + 1.0;
  return clamp ? ClampDifficulty(d) : d;
}

double NextDifficulty(double difficulty, Grade grade, const Parameters& p) {
  const double delta = -p.w[6] * (G(grade) - 3.0);
  const double damped = difficulty + delta * (10.0 - difficulty) / 9.0;
  const double reverted = p.w[7] * InitialDifficulty(Grade::Easy, p, false) + (1.0 - p.w[7]) * damped;
  return ClampDifficulty(reverted);
}

double RecallStability(double difficulty, double stability, double r, Grade grade, const Parameters& p) {
  const double hardPenalty = grade == Grade::Hard ? p.w[15] : 1.0;
  const double easyBonus = grade == Grade::Easy ? p.w[16] : 1.0;
  const double growth = std::exp(p.w[8]) * (11.0 - difficulty) * std::pow(stability, -p.w[9]) *
                        (std::exp(p.w[10] * (1.0 - r)) - 1.0) * hardPenalty * easyBonus;
  return ClampStability(stability * (growth + 1.0));
}

double ForgetStability(double difficulty, double stability, double r, const Parameters& p) {
  const double longTerm = p.w[11] * std::pow(difficulty, -p.w[12]) * (std::pow(stability + 1.0, p.w[13]) - 1.0) *
                          std::exp(p.w[14] * (1.0 - r));
  const double shortTerm = stability / std::exp(p.w[17] * p.w[18]);
  return ClampStability(std::min(longTerm, shortTerm));
}

double ShortTermStability(double stability, Grade grade, const Parameters& p) {
  double increase = std::exp(p.w[17] * (G(grade) - 3.0 + p.w[18])) * std::pow(stability, -p.w[19]);
  // Any pass, Hard included, as in the model the default parameters were fitted with.
  if (grade >= Grade::Hard) increase = std::max(increase, 1.0);
  return ClampStability(stability * increase);
}

Memory First(Grade grade, const Parameters& p) { return {InitialStability(grade, p), InitialDifficulty(grade, p)}; }

Memory Next(const Memory& memory, double elapsedDays, Grade grade, const Parameters& p) {
  Memory next;
  next.difficulty = NextDifficulty(memory.difficulty, grade, p);
  if (elapsedDays < 1.0) {
    next.stability = ShortTermStability(memory.stability, grade, p);
  } else {
    const double r = Retrievability(elapsedDays, memory.stability, p);
    next.stability = grade == Grade::Again ? ForgetStability(memory.difficulty, memory.stability, r, p)
                                           : RecallStability(memory.difficulty, memory.stability, r, grade, p);
  }
  return next;
}

double IntervalDays(double stability, double retention, const Parameters& p) {
  const double r = std::clamp(retention, 0.01, 0.99);
  return ClampStability(stability) / p.Factor() * (std::pow(r, 1.0 / p.Decay()) - 1.0);
}

int NextIntervalDays(double stability, double retention, const Parameters& p) {
  const double days = std::round(IntervalDays(stability, retention, p));
  if (!(days >= 1.0)) return 1;  // NaN too
  return days >= kMaxIntervalDays ? kMaxIntervalDays : static_cast<int>(days);
}

}  // namespace rsd::fsrs
