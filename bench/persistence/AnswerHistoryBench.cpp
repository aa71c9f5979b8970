// What the answer history costs the save it rides on: the lifetime-record save (8 keys, one
// flush) with 0 rows and with one quiz's 3 rows, on a history already holding 100,000 answers;
// and opening a store whose history holds that many. RSD_BENCH_DIR names the folder, as for the
// other store benchmarks.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/sqlite/SqliteAnswerHistory.h"

namespace {

std::filesystem::path BenchFile() {
  const char* dir = std::getenv("RSD_BENCH_DIR");
  const std::filesystem::path base = dir != nullptr ? dir : std::filesystem::temp_directory_path().string();
  return base / ("rsd-history-bench-" + std::to_string(::getpid()) + "-" + eng::sqlite::SqliteStore::kFileName);
}

void RemoveStoreFiles(const std::filesystem::path& file) {
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
}

eng::AnswerEntry Row(std::int64_t attempt, int k) {
  eng::AnswerEntry e;
  e.attempt = attempt;
  e.quizNumber = static_cast<int>(attempt % 12000);
  e.question = static_cast<eng::Question>(k % 3);
  e.correct = attempt % 4 != 0;
  e.chosen = "7700点";
  e.answer = "7700点";
  e.answeredUtcTicks = 638700000000000000 + attempt;
  return e;
}

void Fill(const std::filesystem::path& file, int rows) {
  eng::sqlite::SqliteStore store(file);
  eng::sqlite::SqliteAnswerHistory history(store);
  for (int i = 0; i < rows; ++i) history.Add(Row(i / 3 + 1, i));
  store.SetInt("TotalQuestionSumPrefsKey", rows / 3);
  store.Flush();
}

void BM_RecordSaveWithHistoryRows(benchmark::State& state) {
  const auto file = BenchFile();
  RemoveStoreFiles(file);
  Fill(file, 100000);
  {
    eng::sqlite::SqliteStore store(file);
    eng::sqlite::SqliteAnswerHistory history(store);
    std::int32_t n = 0;
    for (auto _ : state) {
      ++n;
      const std::int64_t attempt = history.NextAttempt();
      for (int k = 0; k < state.range(0); ++k) history.Add(Row(attempt, k));
      for (const char* key : {"k0", "k1", "k2", "k3", "k4", "k5", "k6", "k7"}) store.SetInt(key, n);
      if (!store.Flush()) state.SkipWithError("flush failed");
    }
  }
  RemoveStoreFiles(file);
}
BENCHMARK(BM_RecordSaveWithHistoryRows)->Arg(0)->Arg(3)->Unit(benchmark::kMicrosecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_OpenStoreWith100000Answers(benchmark::State& state) {
  const auto file = BenchFile();
  RemoveStoreFiles(file);
  Fill(file, 100000);
  for (auto _ : state) {
    eng::sqlite::SqliteStore store(file);
    eng::sqlite::SqliteAnswerHistory history(store);
    benchmark::DoNotOptimize(history.Entries().size());
  }
  RemoveStoreFiles(file);
}
BENCHMARK(BM_OpenStoreWith100000Answers)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
