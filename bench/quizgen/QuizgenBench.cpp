// Scoring speed (target: 200,000 hands a second), checking a bank's files, and writing the whole
// bank (target: under 3 s).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "quizgen/Check.h"
#include "quizgen/Generator.h"
#include "quizgen/Writer.h"

namespace rsd::quizgen {
namespace {

// The shipped bank's hands, a realistic mix of shapes.
const std::vector<Quiz>& sampleHands() {
  static const std::vector<Quiz> hands = generateBank(kBankSeed, 2000);
  return hands;
}

void BM_ScoreHand(benchmark::State& state) {
  const auto& hands = sampleHands();
  std::size_t i = 0;
  for (auto _ : state) {
    const Quiz& q = hands[i];
    benchmark::DoNotOptimize(analyse(q.deal.hand, q.deal.ctx));
    i = (i + 1) % hands.size();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_ScoreHand);

void BM_CheckRecordAllHouseRules(benchmark::State& state) {
  const auto& hands = sampleHands();
  std::vector<BankRecord> records;
  for (const Quiz& q : hands) {
    std::string error;
    records.push_back(*parseRecord(q.lines.hand, q.lines.answer, error));
  }
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(checkHouseRules(records[i]));
    i = (i + 1) % records.size();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_CheckRecordAllHouseRules);

// quizgen --check on the two texts of 2,000 quizzes: reading, re-scoring and comparing each record;
// with --fu-ties also every reading under each house-rule combination. Per quiz.
void checkTextsBench(benchmark::State& state, const CheckOptions& options) {
  const BankText text = bankText(sampleHands());
  for (auto _ : state) {
    std::ostringstream out;
    const CheckReport r = checkTexts(text.hands, text.answers, out, options);
    if (!r.ok()) state.SkipWithError("the sample does not agree with itself");
    benchmark::DoNotOptimize(r);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(sampleHands().size()));
}
void BM_CheckTexts(benchmark::State& state) { checkTextsBench(state, {}); }
void BM_CheckTextsWithFuTies(benchmark::State& state) { checkTextsBench(state, CheckOptions{.fuTies = true}); }
BENCHMARK(BM_CheckTexts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckTextsWithFuTies)->Unit(benchmark::kMillisecond);

// Dealing, verifying under every house rule, formatting and writing both files.
void BM_WriteWholeBank(benchmark::State& state) {
  const auto path = std::filesystem::temp_directory_path() / "quizgen_bench";
  std::filesystem::create_directories(path);
  const std::string dir = path.string();
  for (auto _ : state) {
    const auto bank = generateBank(kBankSeed, kBankQuizCount);
    std::string error;
    if (!writeBank(bank, dir, error)) state.SkipWithError(error.c_str());
  }
}
BENCHMARK(BM_WriteWholeBank)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace rsd::quizgen

BENCHMARK_MAIN();
