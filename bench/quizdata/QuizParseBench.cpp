// Parsing the whole shipped bank (the loader's per-frame pauses excluded), against a plain split of
// the same text into lines measured in the same run.
#include <benchmark/benchmark.h>

#include "Support.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "quizdata/GameConverter.h"
#include "quizdata/QuizParser.h"

namespace {

struct Bank {
  std::string hand;
  std::string answer;
  bool ok = false;
};

const Bank& TheBank() {
  static const Bank bank = [] {
    Bank b;
    b.hand = rsd::support::ShippedBankText("agari_app.txt");
    b.answer = rsd::support::ShippedBankText("answer_app.txt");
    b.ok = !b.hand.empty() && !b.answer.empty();
    return b;
  }();
  return bank;
}

// What a plain split of both texts into line strings costs.
void BM_SplitBankIntoLines(benchmark::State& state) {
  const Bank& bank = TheBank();
  if (!bank.ok) {
    state.SkipWithError("quiz bank missing");
    return;
  }
  for (auto _ : state) {
    std::vector<std::string> hand, answer;
    for (const auto* text : {&bank.hand, &bank.answer}) {
      auto& out = text == &bank.hand ? hand : answer;
      std::size_t start = 0;
      while (true) {
        const std::size_t end = text->find('\n', start);
        if (end == std::string::npos) {
          out.emplace_back(text->substr(start));
          break;
        }
        out.emplace_back(text->substr(start, end - start));
        start = end + 1;
      }
    }
    benchmark::DoNotOptimize(hand.data());
    benchmark::DoNotOptimize(answer.data());
  }
}
BENCHMARK(BM_SplitBankIntoLines)->Unit(benchmark::kMillisecond);

// The loader's work: split into line views, parse every pair, keep every record, and the
// longest-name count.
void BM_ParseBank(benchmark::State& state) {
  const Bank& bank = TheBank();
  if (!bank.ok) {
    state.SkipWithError("quiz bank missing");
    return;
  }
  std::size_t records = 0;
  std::vector<rsd::QuizData> quizzes;
  for (auto _ : state) {
    // Freeing the previous run's records is not part of loading (the loader never frees them).
    state.PauseTiming();
    quizzes = std::vector<rsd::QuizData>();
    state.ResumeTiming();
    const auto handLines = rsd::SplitLines(bank.hand);
    const auto answerLines = rsd::SplitLines(bank.answer);
    quizzes.reserve(handLines.size());
    int longest = 0;
    for (std::size_t i = 0; i < handLines.size() && i < answerLines.size() && !handLines[i].empty(); ++i) {
      rsd::QuizLineResult r = rsd::ParseQuizLines(handLines[i], answerLines[i], static_cast<int>(i));
      if (!r.ok) {
        state.SkipWithError(r.error.ToString().c_str());
        return;
      }
      if (r.yakuIsList) longest = std::max(longest, rsd::YakuNamesLength(r.quiz.orgYakuList));
      quizzes.push_back(std::move(r.quiz));
    }
    records = quizzes.size();
    benchmark::DoNotOptimize(longest);
    benchmark::DoNotOptimize(quizzes.data());
  }
  state.counters["records"] = static_cast<double>(records);
}
BENCHMARK(BM_ParseBank)->Unit(benchmark::kMillisecond);

void BM_ConvertToSpriteIndex(benchmark::State& state) {
  const char* codes[] = {"1m", "5mRL", "7pT", "3sC", "5sRP", "1jK", "7jM", "4pA"};
  std::size_t k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(rsd::GameConverter::ConvertToSpriteIndex(codes[k++ & 7]));
  }
}
BENCHMARK(BM_ConvertToSpriteIndex);

}  // namespace

BENCHMARK_MAIN();
