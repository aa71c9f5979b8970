#include "records/WeakPoints.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "persistence/GameConfig.h"
#include "scoring/QuizAnswers.h"
#include "scoring/QuizConcepts.h"
#include "text/Text.h"

namespace rsd {

std::vector<WeakPoint> WeakPoints(const std::vector<eng::AnswerEntry>& history, const std::vector<QuizData>& bank) {
  std::unordered_map<std::string, WeakPoint> tally;  // a few dozen concepts; sorted below
  // The rows of one quiz sit together and share their settings: their answers are derived once.
  const eng::AnswerEntry* derivedFor = nullptr;
  QuizAnswers answers;
  const auto sameQuiz = [](const eng::AnswerEntry& a, const eng::AnswerEntry& b) {
    return a.quizNumber == b.quizNumber && a.rules == b.rules;
  };
  // Newest first, so each concept's window holds its latest answers.
  for (auto it = history.rbegin(); it != history.rend(); ++it) {
    const eng::AnswerEntry& row = *it;
    if (row.quizNumber < 0 || static_cast<std::size_t>(row.quizNumber) >= bank.size()) continue;
    const QuizData& q = bank[static_cast<std::size_t>(row.quizNumber)];
    if (derivedFor == nullptr || !sameQuiz(*derivedFor, row)) {
      // The answers as the row's own settings made them.
      answers = Derive(q, row.rules);
      derivedFor = &row;
    }
    ConceptInputs in{&answers.fan, &answers.fu, &answers.score, q.jikaze, static_cast<GameEnum::Setting_FuAnswerType>(row.fuAnswerType)};
    for (const std::string& key : QuizConcepts(row.question, in)) {
      WeakPoint& p = tally[key];
      if (p.answers >= WeakPoint::kWindow) continue;
      p.answers += 1;
      p.correct += row.correct ? 1 : 0;
    }
  }
  std::vector<WeakPoint> out;
  out.reserve(tally.size());
  for (auto& [key, p] : tally) {
    p.key = key;
    p.label = ConceptLabel(key);
    out.push_back(std::move(p));
  }
  std::sort(out.begin(), out.end(), [](const WeakPoint& a, const WeakPoint& b) {
    if (a.Enough() != b.Enough()) return a.Enough();
    if (a.Enough()) {
      // Compared as fractions, not rounded percents.
      const long long left = static_cast<long long>(a.correct) * b.answers;
      const long long right = static_cast<long long>(b.correct) * a.answers;
      if (left != right) return left < right;
      if (a.answers != b.answers) return a.answers > b.answers;
    }
    return a.key < b.key;
  });
  return out;
}

int WeakBelowPercent() {
  const GameConfig* config = GameConfig::Instance();
  const float border = config != nullptr ? config->GoodRateBorder : 0.9f;  // the shipped border
  return static_cast<int>(std::lround(border * 100.0f));
}

std::string WeakestLine(const std::vector<WeakPoint>& points, int weakBelowPercent) {
  std::string line;
  int named = 0;
  for (const WeakPoint& p : points) {
    // Judged on the rounded rate the line shows, so a named "90%" never sits beside a 90 % border.
    if (!p.Enough() || named == 3 || p.RatePercent() >= weakBelowPercent) break;
    if (named > 0) line += tx::Get(tx::weakpoints_weakest_separator);
    line += tx::Format<tx::weakpoints_weakest_item>(p.label, p.RatePercent());
    ++named;
  }
  return line;
}

}  // namespace rsd
