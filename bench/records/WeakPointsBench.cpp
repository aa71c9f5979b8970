// What opening the weak-points chart computes: every concept's rate over a history of 100,000
// answers spread over the shipped bank (the chart's twelve rows of text cost nothing beside it).
#include <benchmark/benchmark.h>

#include "Support.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "quizdata/QuizParser.h"
#include "records/WeakPoints.h"

namespace {

const std::vector<rsd::QuizData>& TheBank() { return rsd::support::ShippedBankQuizzes(); }

void BM_WeakPointsOver100000Answers(benchmark::State& state) {
  const auto& bank = TheBank();
  if (bank.empty()) {
    state.SkipWithError("no quiz bank");
    return;
  }
  std::vector<eng::AnswerEntry> history;
  history.reserve(100000);
  for (int i = 0; i < 100000; ++i) {
    eng::AnswerEntry e;
    e.attempt = i / 3 + 1;
    e.quizNumber = static_cast<int>((static_cast<std::size_t>(i / 3) * 7919) % bank.size());
    e.question = static_cast<eng::AnsweredQuestion>(i % 3);
    e.correct = i % 5 != 0;
    history.push_back(e);
  }
  for (auto _ : state) benchmark::DoNotOptimize(rsd::WeakPoints(history, bank));
}
BENCHMARK(BM_WeakPointsOver100000Answers)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
