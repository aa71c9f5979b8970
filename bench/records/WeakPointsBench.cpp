// What opening the weak-points chart computes: every concept's rate over a history of 100,000
// answers spread over the shipped bank (the chart's twelve rows of text cost nothing beside it).
// And the review's work over the same history: the due count the practice-mode selection shows
// each time it opens, and the weakest concept's hands the done panel draws from the whole bank.
#include <benchmark/benchmark.h>

#include "Support.h"

#include "engine/DateTime.h"
#include "platform/headless/HeadlessPorts.h"
#include "records/ReviewSchedule.h"
#include "records/WeakPointDrill.h"
#include "records/WeakPoints.h"

namespace {

const std::vector<rsd::QuizData>& TheBank() { return rsd::support::ShippedBankQuizzes(); }

// 100,000 answers, three questions a quiz, one in five wrong, a quiz every minute.
std::vector<eng::AnswerEntry> History(std::size_t bankSize) {
  return rsd::support::SyntheticHistory(bankSize, eng::DateTime::kTicksPerMinute);
}

void BM_WeakPointsOver100000Answers(benchmark::State& state) {
  const auto& bank = TheBank();
  if (bank.empty()) {
    state.SkipWithError("no quiz bank");
    return;
  }
  const auto history = History(bank.size());
  for (auto _ : state) benchmark::DoNotOptimize(rsd::WeakPoints(history, bank));
}
BENCHMARK(BM_WeakPointsOver100000Answers)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ReviewDueCountOver100000Answers(benchmark::State& state) {
  const auto& bank = TheBank();
  if (bank.empty()) {
    state.SkipWithError("no quiz bank");
    return;
  }
  const auto history = History(bank.size());
  const std::int64_t later = history.back().answeredUtcTicks + 40 * eng::DateTime::kTicksPerDay;
  for (auto _ : state) benchmark::DoNotOptimize(rsd::DueReviewQuizzes(history, later));
}
BENCHMARK(BM_ReviewDueCountOver100000Answers)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_WeakestConceptsHandsFromTheBank(benchmark::State& state) {
  const auto& bank = TheBank();
  if (bank.empty()) {
    state.SkipWithError("no quiz bank");
    return;
  }
  const auto history = History(bank.size());
  const rsd::DrillRules rules;
  eng::headless::SeededRandom random(7);
  for (auto _ : state) {
    const auto weakest = rsd::WeakestAskedConcept(rsd::WeakPoints(history, bank), rules);
    if (!weakest) {
      state.SkipWithError("no concept with enough answers");
      return;
    }
    benchmark::DoNotOptimize(rsd::WeakPointDrill(bank, weakest->key, rules, rsd::RecentQuizzes(history), random));
  }
}
BENCHMARK(BM_WeakestConceptsHandsFromTheBank)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
