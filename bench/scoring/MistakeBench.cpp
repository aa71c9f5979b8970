// Naming the mistakes behind one quiz's twelve choices (a wrong press must answer at once), and
// the full sweep of the bank's wrong choices under every house rule and answer form, which reports
// the share a named mistake explains.
#include <benchmark/benchmark.h>

#include "Support.h"

#include <iostream>

#include "MistakeSweep.h"
#include "engine/Log.h"
#include "platform/headless/HeadlessPorts.h"
#include "records/WeakPointDrill.h"

namespace {

using rsd::GameEnum;

// Every choice value of the three questions named, as a wrong press on each would ask; cycles
// through the bank so every kind of hand is met.
void BM_NameTwelveChoices(benchmark::State& state) {
  const auto& bank = rsd::support::ShippedBankQuizzes();
  if (bank.empty()) {
    state.SkipWithError("quiz bank missing");
    return;
  }
  const rsd::HouseRules rules{};
  const rsd::AnswerForm form{};
  std::size_t k = 0;
  for (auto _ : state) {
    const rsd::QuizData& quiz = bank[k++ % bank.size()];
    const rsd::QuizAnswers right = rsd::Derive(quiz, rules);
    const auto outcomes = rsd::MistakeOutcomes(quiz, rules);
    const int fan = right.fan.fanSum;
    for (int d = -2; d <= 1; ++d) {
      benchmark::DoNotOptimize(rsd::MistakeBehind(rsd::Question::Fan, fan + d, outcomes, right, form));
      benchmark::DoNotOptimize(rsd::MistakeBehind(rsd::Question::Fu, right.fu.floorFu + 10 * d, outcomes, right, form));
      const int score = right.score.actualScore + 100 * d;
      if (!rsd::MistakeBehind(rsd::Question::Score, score, outcomes, right, form)) {
        benchmark::DoNotOptimize(rsd::ScoreMeaningOf(score, quiz.IsParent(), false, form, false, fan));
      }
    }
  }
}
BENCHMARK(BM_NameTwelveChoices)->Unit(benchmark::kMicrosecond);

// The review's drill for one mistake: every hand of the bank re-scored with it, once per offer.
void BM_MistakeDrillOverBank(benchmark::State& state) {
  const auto& bank = rsd::support::ShippedBankQuizzes();
  if (bank.empty()) {
    state.SkipWithError("quiz bank missing");
    return;
  }
  eng::headless::SeededRandom random(5);
  for (auto _ : state) {
    benchmark::DoNotOptimize(rsd::MistakeDrill(bank, {rsd::MistakeKind::OpenSetAsConcealed}, {}, {}, random).size());
  }
}
BENCHMARK(BM_MistakeDrillOverBank)->Unit(benchmark::kMillisecond);

// One pass over the bank under all 8 rule sets and all 6 answer forms.
void BM_BankSweep(benchmark::State& state) {
  const auto& bank = rsd::support::ShippedBankQuizzes();
  if (bank.empty()) {
    state.SkipWithError("quiz bank missing");
    return;
  }
  eng::log::SetEnabled(false);
  rsd::support::MistakeSweepTally tally;
  for (auto _ : state) {
    tally = {};
    eng::headless::SeededRandom random(27);
    for (int r = 0; r < 8; ++r) {
      for (int f = 0; f < 2; ++f) {
        for (int s = 0; s < 3; ++s) {
          for (const rsd::QuizData& q : bank) {
            rsd::support::SweepQuiz(q, rsd::support::RulesNumber(r), static_cast<GameEnum::Setting_FuAnswerType>(f),
                                    static_cast<GameEnum::Setting_ScoreAnswerType>(s), random, tally);
          }
        }
      }
    }
  }
  const double share = static_cast<double>(tally.named) / static_cast<double>(std::max<std::int64_t>(1, tally.wrongChoices));
  state.counters["wrong_choices"] = static_cast<double>(tally.wrongChoices);
  state.counters["named_share"] = share;
  state.counters["undescribed"] = static_cast<double>(tally.undescribed.size());
  for (std::size_t i = 0; i < 3; ++i) {
    state.counters[i == 0 ? "han_named_share" : i == 1 ? "fu_named_share" : "score_named_share"] =
        static_cast<double>(tally.namedByQuestion[i]) / static_cast<double>(std::max<std::int64_t>(1, tally.wrongByQuestion[i]));
  }
  std::cerr << "top mistakes:";
  for (const std::string& line : tally.TopKinds(5)) std::cerr << "  " << line << ";";
  std::cerr << "\n";
}
BENCHMARK(BM_BankSweep)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
