/*
 * Turns grades and the gaps between reviews into a memory state, and that state into whole days
 * until the next review. First seeds the state, Next folds in one later review at a time, and
 * NextIntervalDays reads the interval off the stability. The free functions work from the
 * parameters on each call, while Model stores the constant terms and repeats the same expressions.
 * A change to a formula, even to its order of operations, must be made in both halves or their
 * results drift apart. The caller keeps the Memory between reviews.
 */
#include "records/Fsrs.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rsd::fsrs {
namespace {

double G(Grade grade) { return static_cast<double>(static_cast<int>(grade)); }

double ClampDifficulty(double d) { return std::clamp(d, kMinDifficulty, kMaxDifficulty); }
// The lower bound above zero keeps divisions by stability and its negative powers finite.
double ClampStability(double s) { return std::clamp(s, kMinStability, kMaxStability); }

}  // namespace

// Solves (1 + Factor)^Decay = 0.9. With the default w20 of 0.1542 the factor is about 0.980.
double Parameters::Factor() const { return std::pow(0.9, 1.0 / Decay()) - 1.0; }

double Retrievability(double elapsedDays, double stability, const Parameters& p) {
  // A negative gap, as after a clock is set back, counts as zero and gives a recall of 1.
  const double t = std::max(elapsedDays, 0.0);
  return std::pow(1.0 + p.Factor() * t / ClampStability(stability), p.Decay());
}

double InitialStability(Grade grade, const Parameters& p) {
  // Grades 1 to 4 pick w0 to w3, so a first Good starts at 2.3065 days by default.
  return ClampStability(p.w[static_cast<std::size_t>(static_cast<int>(grade) - 1)]);
}

double InitialDifficulty(Grade grade, const Parameters& p, bool clamp) {
  // With the defaults, Again gives w4 itself, 6.4133, while Easy gives about -4.77, which the
  // clamp lifts to 1.
  const double d = p.w[4] - std::exp(p.w[5] * (G(grade) - 1.0)) + 1.0;
  return clamp ? ClampDifficulty(d) : d;
}

double NextDifficulty(double difficulty, Grade grade, const Parameters& p) {
  const double delta = -p.w[6] * (G(grade) - 3.0);
  // Good leaves the difficulty alone here, and the step shrinks to nothing as difficulty nears 10.
  // With the defaults, Again at difficulty 5 adds 6.0388 · 5/9, about 3.35, and the pull below
  // then brings 8.35 to about 8.34.
  const double damped = difficulty + delta * (10.0 - difficulty) / 9.0;
  const double reverted = p.w[7] * InitialDifficulty(Grade::Easy, p, false) + (1.0 - p.w[7]) * damped;
  return ClampDifficulty(reverted);
}

double RecallStability(double difficulty, double stability, double r, Grade grade, const Parameters& p) {
  const double hardPenalty = grade == Grade::Hard ? p.w[15] : 1.0;
  const double easyBonus = grade == Grade::Easy ? p.w[16] : 1.0;
  // The recall factor is zero at r = 1 and grows as recall drops, so a late pass earns more than
  // an early one. Hard and Easy scale this growth, not the stability itself, so with the default
  // weights a Hard pass still does not shorten the memory.
  const double growth = std::exp(p.w[8]) * (11.0 - difficulty) * std::pow(stability, -p.w[9]) *
                        (std::exp(p.w[10] * (1.0 - r)) - 1.0) * hardPenalty * easyBonus;
  return ClampStability(stability * (growth + 1.0));
}

double ForgetStability(double difficulty, double stability, double r, const Parameters& p) {
  const double longTerm = p.w[11] * std::pow(difficulty, -p.w[12]) * (std::pow(stability + 1.0, p.w[13]) - 1.0) *
                          std::exp(p.w[14] * (1.0 - r));
  // A cap just under the old stability: the default divisor is about 1.051, so a lapse at 10 days
  // leaves at most about 9.52.
  const double shortTerm = stability / std::exp(p.w[17] * p.w[18]);
  return ClampStability(std::min(longTerm, shortTerm));
}

double ShortTermStability(double stability, Grade grade, const Parameters& p) {
  // The gain falls as stability rises. For Good with the defaults it is about 1.051 at 1 day but
  // 0.903 at 10 days, where the floor below brings it back to 1.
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
    // Both formulas take the difficulty from before this review, not the one just computed.
    next.stability = grade == Grade::Again ? ForgetStability(memory.difficulty, memory.stability, r, p)
                                           : RecallStability(memory.difficulty, memory.stability, r, grade, p);
  }
  return next;
}

double IntervalDays(double stability, double retention, const Parameters& p) {
  const double r = std::clamp(retention, 0.01, 0.99);
  // Retrievability solved for time. At a retention of 0.9 the power term equals the factor, so the
  // interval is the stability itself.
  return ClampStability(stability) / p.Factor() * (std::pow(r, 1.0 / p.Decay()) - 1.0);
}

int NextIntervalDays(double stability, double retention, const Parameters& p) {
  const double days = std::round(IntervalDays(stability, retention, p));
  if (!(days >= 1.0)) return 1;  // NaN too
  // Compared before the cast, since converting a double outside int's range is undefined.
  return days >= kMaxIntervalDays ? kMaxIntervalDays : static_cast<int>(days);
}

// ---- the model with its constants worked out ----
//
// Each expression below is the one above with a constant term taken out as it was computed there,
// so the results are the same to the bit (the replay's tests and golden sessions rely on it).

Model::Model(const Parameters& p, double retention)
    : p_(p),
      factor_(p.Factor()),
      decay_(p.Decay()),
      easyDifficulty_(InitialDifficulty(Grade::Easy, p, false)),
      expW8_(std::exp(p.w[8])),
      forgetDivisor_(std::exp(p.w[17] * p.w[18])),
      intervalTerm_(std::pow(std::clamp(retention, 0.01, 0.99), 1.0 / p.Decay()) - 1.0) {
  for (int g = 1; g <= 4; ++g) {
    const auto grade = static_cast<Grade>(g);
    shortTermGain_[g - 1] = std::exp(p.w[17] * (G(grade) - 3.0 + p.w[18]));
    // gain · S^(−w19) < 1 exactly when S > gain^(1/w19); the margin keeps pow's last-bit error out.
    shortTermFloorAbove_[g - 1] = grade >= Grade::Hard && p.w[19] > 0
                                      ? std::pow(shortTermGain_[g - 1], 1.0 / p.w[19]) * (1.0 + 1e-6)
                                      : std::numeric_limits<double>::infinity();
    first_[g - 1] = fsrs::First(grade, p);
  }
}

double Model::Retrievability(double elapsedDays, double stability) const {
  const double t = std::max(elapsedDays, 0.0);
  return std::pow(1.0 + factor_ * t / ClampStability(stability), decay_);
}

Memory Model::Next(const Memory& memory, double elapsedDays, Grade grade) const {
  const double g = G(grade);
  const auto& w = p_.w;
  Memory next;
  // Multiplying from left to right groups the terms as `delta` does in NextDifficulty; regrouping
  // could change the last bit.
  const double damped = memory.difficulty + -w[6] * (g - 3.0) * (10.0 - memory.difficulty) / 9.0;
  next.difficulty = ClampDifficulty(w[7] * easyDifficulty_ + (1.0 - w[7]) * damped);
  const double s = memory.stability;
  const auto k = static_cast<std::size_t>(static_cast<int>(grade) - 1);
  if (elapsedDays < 1.0) {
    // Above the threshold the gain would be floored to 1 anyway, so the pow is skipped.
    if (s > shortTermFloorAbove_[k]) {
      next.stability = ClampStability(s * 1.0);
    } else {
      double increase = shortTermGain_[k] * std::pow(s, -w[19]);
      if (grade >= Grade::Hard) increase = std::max(increase, 1.0);
      next.stability = ClampStability(s * increase);
    }
    return next;
  }
  const double r = Retrievability(elapsedDays, s);
  if (grade == Grade::Again) {
    const double longTerm = w[11] * std::pow(memory.difficulty, -w[12]) * (std::pow(s + 1.0, w[13]) - 1.0) *
                            std::exp(w[14] * (1.0 - r));
    // Divides as ForgetStability does; multiplying by a stored reciprocal could round differently.
    next.stability = ClampStability(std::min(longTerm, s / forgetDivisor_));
  } else {
    const double hardPenalty = grade == Grade::Hard ? w[15] : 1.0;
    const double easyBonus = grade == Grade::Easy ? w[16] : 1.0;
    const double growth = expW8_ * (11.0 - memory.difficulty) * std::pow(s, -w[9]) * (std::exp(w[10] * (1.0 - r)) - 1.0) *
                          hardPenalty * easyBonus;
    next.stability = ClampStability(s * (growth + 1.0));
  }
  return next;
}

int Model::NextIntervalDays(double stability) const {
  // The retention is fixed at construction, so another target needs another Model. At 0.9, a
  // stability of 2.3065 gives 2 days.
  const double days = std::round(ClampStability(stability) / factor_ * intervalTerm_);
  if (!(days >= 1.0)) return 1;  // NaN too
  return days >= kMaxIntervalDays ? kMaxIntervalDays : static_cast<int>(days);
}

}  // namespace rsd::fsrs
