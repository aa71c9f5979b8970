// One flushed save of 8 keys on the SQLite store (WAL, synchronous NORMAL), the shape of a
// lifetime-records save: five integers, two floats and two list texts minus one, as the app writes.
// The file goes under the system temp folder unless RSD_BENCH_DIR names another folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "persistence/PrefsSerializer.h"
#include "persistence/PrefsStore.h"
#include "platform/sqlite/SqliteStore.h"

namespace {

std::filesystem::path BenchFile() {
  const char* dir = std::getenv("RSD_BENCH_DIR");
  const std::filesystem::path base = dir != nullptr ? dir : std::filesystem::temp_directory_path().string();
  return base / ("rsd-bench-" + std::to_string(::getpid()) + "-" + eng::sqlite::SqliteStore::kFileName);
}

void RemoveStoreFiles(const std::filesystem::path& file) {
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
}

// Eight writes (the lifetime record: counters, a 100-entry result list, a quiz-number list, best
// times), then one Flush.
void BM_FlushedSaveOf8Keys(benchmark::State& state) {
  const auto file = BenchFile();
  RemoveStoreFiles(file);
  {
    eng::sqlite::SqliteStore store(file);
    std::vector<bool> recent(100);
    std::vector<std::int32_t> solved;
    for (int i = 0; i < static_cast<int>(state.range(0)); ++i) solved.push_back(i * 3);
    std::int32_t n = 0;
    for (auto _ : state) {
      ++n;
      recent[static_cast<std::size_t>(n % 100)] = n % 3 == 0;
      rsd::PrefsStore::SetPrefsData(store, "TotalQuestionSumPrefsKey", n);
      rsd::PrefsStore::SetPrefsData(store, "TotalCorrectSumPrefsKey", n / 2);
      rsd::PrefsStore::SetPrefsData(store, "ConsecutiveCorrectAnswersPrefsKey", n % 7);
      rsd::PrefsSerializer<bool>::SaveList(store, "RecentResultsPrefsKey", recent);
      rsd::PrefsSerializer<std::int32_t>::SaveList(store, "CorrectQuizNumberListPrefsKey", solved);
      rsd::PrefsStore::SetPrefsData(store, "LongestConsecutiveCorrectAnswersPrefsKey", n % 11);
      rsd::PrefsStore::SetPrefsData(store, "TimeAttackBestTime_5Q_PrefsKey", 60.0f + static_cast<float>(n % 5));
      rsd::PrefsStore::SetPrefsData(store, "TimeAttackBestTime_10Q_PrefsKey", 120.0f);
      if (!store.Flush()) state.SkipWithError("flush failed");
    }
  }
  RemoveStoreFiles(file);
}
// 10 solved quizzes (a new player) and 12,175 (every quiz solved: the largest list text).
BENCHMARK(BM_FlushedSaveOf8Keys)->Arg(10)->Arg(12175)->Unit(benchmark::kMicrosecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same 8 keys as plain integers: the store's own cost without list encoding.
void BM_FlushedSaveOf8IntKeys(benchmark::State& state) {
  const auto file = BenchFile();
  RemoveStoreFiles(file);
  {
    eng::sqlite::SqliteStore store(file);
    static const char* const kKeys[] = {"k0", "k1", "k2", "k3", "k4", "k5", "k6", "k7"};
    std::int32_t n = 0;
    for (auto _ : state) {
      ++n;
      for (const char* key : kKeys) store.SetInt(key, n);
      if (!store.Flush()) state.SkipWithError("flush failed");
    }
  }
  RemoveStoreFiles(file);
}
BENCHMARK(BM_FlushedSaveOf8IntKeys)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
