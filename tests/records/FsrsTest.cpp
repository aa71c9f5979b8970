// The memory model against values worked by hand from its published formulas and default
// parameters (w0..w20 as shipped by FSRS-6).
#include <gtest/gtest.h>

#include <cmath>

#include "records/Fsrs.h"

namespace rsd::fsrs {
namespace {

constexpr double kTol = 1e-9;

TEST(Fsrs, RecallIsNinetyPercentAfterOneStabilityAndDecaysAsAPowerLaw) {
  EXPECT_NEAR(Parameters{}.Factor(), 0.9803464944134797, kTol);
  struct Case {
    double t, s, r;
  };
  for (const Case c : {Case{10, 10, 0.9}, Case{0, 5, 1.0}, Case{5, 2.3065, 0.8388614268145294},
                       Case{100, 1, 0.4923224255829389}, Case{-3, 5, 1.0}}) {
    SCOPED_TRACE(c.t);
    EXPECT_NEAR(Retrievability(c.t, c.s), c.r, kTol);
  }
}

TEST(Fsrs, FirstReviewSetsStabilityAndDifficultyByGrade) {
  struct Case {
    Grade grade;
    double s, d;
  };
  for (const Case c : {Case{Grade::Again, 0.212, 6.4133}, Case{Grade::Hard, 1.2931, 5.112170705601055},
                       Case{Grade::Good, 2.3065, 2.118103970459015}, Case{Grade::Easy, 8.2956, 1.0}}) {
    SCOPED_TRACE(static_cast<int>(c.grade));
    const Memory m = First(c.grade);
    EXPECT_NEAR(m.stability, c.s, kTol);
    EXPECT_NEAR(m.difficulty, c.d, kTol);
  }
  // The mean-reversion target is Easy's difficulty before clamping.
  EXPECT_NEAR(InitialDifficulty(Grade::Easy, {}, false), -4.771630703161737, kTol);
}

TEST(Fsrs, DifficultyMovesTowardTenOnALapseAndRevertsToTheMean) {
  EXPECT_NEAR(NextDifficulty(5, Grade::Again), 8.341762369296838, kTol);
  EXPECT_NEAR(NextDifficulty(5, Grade::Good), 4.9902283692968386, kTol);  // only the pull to the mean
  EXPECT_NEAR(NextDifficulty(9.9, Grade::Again), 9.952359049296836, kTol);
  EXPECT_EQ(NextDifficulty(1, Grade::Easy), 1.0);  // clamped
  EXPECT_LE(NextDifficulty(10, Grade::Again), 10.0);
}

TEST(Fsrs, StabilityAfterRecallLapseAndASameDayReview) {
  EXPECT_NEAR(RecallStability(5, 10, 0.9, Grade::Good), 32.02672948198673, 1e-9);
  EXPECT_NEAR(RecallStability(5, 10, 0.9, Grade::Hard), 23.246875110466817, 1e-9);
  EXPECT_NEAR(RecallStability(5, 10, 0.9, Grade::Easy), 51.25386164681294, 1e-9);
  // A lapse keeps some stability, more for an item long known.
  EXPECT_NEAR(ForgetStability(5, 10, 0.9), 1.3919869729546932, kTol);
  EXPECT_NEAR(ForgetStability(2, 0.5, 0.8), 0.2223671837822236, kTol);
  // ... and never more than a same-day Again would leave.
  EXPECT_NEAR(ForgetStability(6.4133, 0.212, 0.3), 0.20176633585888237, kTol);
  EXPECT_NEAR(ShortTermStability(2.3065, Grade::Again), 0.7750839828558983, kTol);
  EXPECT_NEAR(ShortTermStability(0.212, Grade::Good), 0.24668918777567272, kTol);
  EXPECT_EQ(ShortTermStability(2.3065, Grade::Good), 2.3065);  // a pass never lowers it
  EXPECT_EQ(ShortTermStability(2.3065, Grade::Hard), 2.3065);  // Hard is a pass too
  EXPECT_EQ(RecallStability(1, 30000, 0.2, Grade::Easy), kMaxStability);
  EXPECT_EQ(ShortTermStability(100, Grade::Good), 100.0);
}

TEST(Fsrs, AReplayedSequenceTakesTheFormulaEachGapCallsFor) {
  // Good, then Good 3 days later, Again 7 days after that, Good a day later, Good half a day later.
  struct Step {
    double days;
    Grade grade;
    double s, d;
  };
  const Step steps[] = {
      {3, Grade::Good, 13.826903694354572, 2.1112142357853942},
      {7, Grade::Again, 1.6145979400290669, 7.392238132342694},
      {1, Grade::Good, 3.6348275880546503, 7.38007426350719},
      {0.5, Grade::Good, 3.6348275880546503, 7.3679225585405215},
  };
  Memory m = First(Grade::Good);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.days);
    m = Next(m, step.days, step.grade);
    EXPECT_NEAR(m.stability, step.s, 1e-9);
    EXPECT_NEAR(m.difficulty, step.d, 1e-9);
  }
}

TEST(Fsrs, TheIntervalMeetsTheTargetRetention) {
  EXPECT_NEAR(IntervalDays(10, 0.9), 10.0, kTol);
  EXPECT_NEAR(IntervalDays(10, 0.8), 33.159597862309816, 1e-9);
  EXPECT_NEAR(IntervalDays(10, 0.95), 4.02558691989992, kTol);
  EXPECT_NEAR(Retrievability(IntervalDays(7.5, 0.85), 7.5), 0.85, kTol);
  struct Case {
    double s, retention;
    int days;
  };
  for (const Case c : {Case{10, 0.9, 10}, Case{10, 0.8, 33}, Case{10, 0.95, 4}, Case{0.212, 0.9, 1},
                       Case{1e9, 0.9, kMaxIntervalDays}, Case{NAN, 0.9, 1}}) {
    SCOPED_TRACE(c.s);
    EXPECT_EQ(NextIntervalDays(c.s, c.retention), c.days);
  }
}

}  // namespace
}  // namespace rsd::fsrs
