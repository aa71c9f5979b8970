#pragma once
// A learner's weak points: for each concept the history's questions test, the first-press correct
// rate over the last answers that test it, worst first.
#include <string>
#include <vector>

#include "engine/ports/AnswerHistory.h"
#include "quizdata/QuizData.h"

namespace rsd {

struct WeakPoint {
  static constexpr int kWindow = 100;  // the latest answers a rate is taken over
  static constexpr int kEnough = 5;    // fewer answers than this are too few for a rate

  std::string key;
  std::string label;
  int answers = 0;
  int correct = 0;
  bool Enough() const { return answers >= kEnough; }
  // 0 to 100, rounded to the nearest whole percent.
  int RatePercent() const { return answers == 0 ? 0 : (correct * 200 + answers) / (answers * 2); }
};

// Rows whose quiz number is not in `bank` (a bank regenerated since) are passed over. Concepts
// with enough answers come first, worst rate first (more answers first among equal rates); the
// ones with too few follow in key order.
std::vector<WeakPoint> WeakPoints(const std::vector<eng::AnswerEntry>& history, const std::vector<QuizData>& bank);

// The rate, in whole percent, from which a concept is not weak: the record screen's good-rate border
// (GameConfig.GoodRateBorder, 90 % as shipped). A rate the record itself shows in the good colour
// is no weak point, and a player who answers everything right has none to be told of.
int WeakBelowPercent();

// Up to the three weakest with enough answers and a shown rate below `weakBelowPercent`, in one
// line ("暗刻・么九牌の符 58%、…"); empty when none is.
std::string WeakestLine(const std::vector<WeakPoint>& points, int weakBelowPercent);

}  // namespace rsd
