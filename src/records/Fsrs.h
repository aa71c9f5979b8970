#pragma once
// The FSRS-6 memory model with its published default parameters: how well an item is remembered
// (stability S, in days to a 90 % recall, and difficulty D, 1 to 10), how it changes with each
// review, and when to ask again for a target recall. Nothing is trained per player.
#include <array>

namespace rsd::fsrs {

enum class Grade { Again = 1, Hard = 2, Good = 3, Easy = 4 };

struct Parameters {
  std::array<double, 21> w{0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194,
                           0.001,  1.8722, 0.1666, 0.796,  1.4835, 0.0614, 0.2629,
                           1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};

  double Decay() const { return -w[20]; }
  // Chosen so that R(S, S) = 0.9.
  double Factor() const;
};

inline constexpr double kMinStability = 0.001;
inline constexpr double kMaxStability = 36500;
inline constexpr double kMinDifficulty = 1.0;
inline constexpr double kMaxDifficulty = 10.0;
inline constexpr int kMaxIntervalDays = 36500;

struct Memory {
  double stability = 0;
  double difficulty = 0;
  friend bool operator==(const Memory&, const Memory&) = default;
};

// R(t, S) = (1 + FACTOR·t/S)^DECAY, the chance of recall `elapsedDays` after the last review.
double Retrievability(double elapsedDays, double stability, const Parameters& p = {});

double InitialStability(Grade grade, const Parameters& p = {});
// w4 − e^(w5·(G−1)) + 1; clamped to 1..10 unless asked not to (the mean-reversion target is not).
double InitialDifficulty(Grade grade, const Parameters& p = {}, bool clamp = true);
// Linear damping toward 10, then a pull of weight w7 back to the initial difficulty of Easy.
double NextDifficulty(double difficulty, Grade grade, const Parameters& p = {});
// After a right answer a day or more since the last review, at recall `r`.
double RecallStability(double difficulty, double stability, double r, Grade grade, const Parameters& p = {});
// After a lapse: never above the stability a same-day Again would leave.
double ForgetStability(double difficulty, double stability, double r, const Parameters& p = {});
// A review less than a day after the last one; a pass (Hard too) never lowers stability.
double ShortTermStability(double stability, Grade grade, const Parameters& p = {});

// The memory after the first review.
Memory First(Grade grade, const Parameters& p = {});
// The memory after a review `elapsedDays` (real, fractional days) after the last one: the
// short-term formula below one day, the recall or forget formula from one day on.
Memory Next(const Memory& memory, double elapsedDays, Grade grade, const Parameters& p = {});

// The days until recall falls to `retention` (0 < retention < 1), unrounded.
double IntervalDays(double stability, double retention, const Parameters& p = {});
// The same rounded to whole days, at least 1 and at most kMaxIntervalDays.
int NextIntervalDays(double stability, double retention, const Parameters& p = {});

// The same formulas with the parameters' and the retention's constant terms worked out once, for
// a replay of many reviews: every result equal, to the bit, to the functions above.
class Model {
 public:
  explicit Model(const Parameters& p = {}, double retention = 0.9);

  double Retrievability(double elapsedDays, double stability) const;
  Memory First(Grade grade) const { return first_[static_cast<int>(grade) - 1]; }
  Memory Next(const Memory& memory, double elapsedDays, Grade grade) const;
  int NextIntervalDays(double stability) const;

 private:
  Parameters p_;
  double factor_;
  double decay_;
  double easyDifficulty_;  // unclamped, the mean-reversion target
  double expW8_;
  double forgetDivisor_;  // e^(w17·w18)
  double shortTermGain_[4];  // e^(w17·(G − 3 + w18)) by grade
  // Above this stability a same-day pass leaves stability as it was (the gain is below 1).
  double shortTermFloorAbove_[4];
  double intervalTerm_;  // (retention^(1/DECAY) − 1)
  Memory first_[4];
};

}  // namespace rsd::fsrs
