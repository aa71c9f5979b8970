// The eligible-list scan over the whole bank (deriving every quiz's han and fu), and building the
// choices of one quiz.
#include <benchmark/benchmark.h>

#include "Support.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "platform/headless/HeadlessPorts.h"
#include "quizdata/QuizParser.h"
#include "selection/CurrentQuizChoicesManager.h"
#include "selection/CurrentQuizManager.h"

namespace {

const std::vector<rsd::QuizData>& TheBank() { return rsd::support::ShippedBankQuizzes(); }

// Arg 0: scope, arg 1: order. RANDOM and ASCENDING always scan to the end.
void BM_SetTargetQuizList(benchmark::State& state) {
  const auto& bank = TheBank();
  if (bank.empty()) {
    state.SkipWithError("quiz bank missing");
    return;
  }
  eng::log::SetEnabled(false);
  rsd::SelectionSettings settings;
  settings.scope = static_cast<rsd::GameEnum::Setting_QuizScope>(state.range(0));
  settings.order = static_cast<rsd::GameEnum::Setting_QuizOrder>(state.range(1));
  settings.houseRules = {.kiriageMangan = true, .kuitan = false, .tsumoPinfu = false};
  std::vector<std::int32_t> correct;
  for (int i = 0; i < static_cast<int>(bank.size()); i += 3) correct.push_back(i);
  rsd::TargetQuizListManager manager;
  for (auto _ : state) {
    manager.SetTargetQuizList(bank, settings, correct);
    benchmark::DoNotOptimize(manager.TargetQuizIndexList.data());
  }
  state.counters["eligible"] = static_cast<double>(manager.TargetQuizIndexList.size());
}
BENCHMARK(BM_SetTargetQuizList)
    ->Args({0, 0})   // ALL, RANDOM
    ->Args({3, 2})   // OVER_50FU_ONLY, ASCENDING
    ->Args({1, 1})   // UNDER_4FAN_ONLY, NOT_ANSWER
    ->Unit(benchmark::kMicrosecond);

// Arg: score answer form. Cycles through the bank so every kind of answer is laid out.
void BM_SetCurrentQuizChoices(benchmark::State& state) {
  const auto& bank = TheBank();
  if (bank.empty()) {
    state.SkipWithError("quiz bank missing");
    return;
  }
  eng::log::SetEnabled(false);
  rsd::SelectionSettings settings;
  rsd::CurrentQuizManager current;
  rsd::QuizChoicesManager lists;
  rsd::CurrentQuizChoicesManager choices;
  eng::headless::SeededRandom random(7);
  std::vector<int> askable;
  for (const auto& q : bank) {
    if (rsd::TargetQuizListManager::CheckScopeSetting(q, settings)) askable.push_back(q.quizNum);
  }
  rsd::ChoiceInputs inputs;
  inputs.scoreAnswerType = static_cast<rsd::GameEnum::Setting_ScoreAnswerType>(state.range(0));
  inputs.fuAnswerType = rsd::GameEnum::Setting_FuAnswerType::BEFORE_FU;
  std::size_t k = 0;
  for (auto _ : state) {
    state.PauseTiming();
    current.SetCurrentQuiz(bank, askable[k++ % askable.size()], settings);
    inputs.fan = &current.currentAnswerFanInfo;
    inputs.fu = &current.currentAnswerFuInfo;
    inputs.score = &current.currentAnswerScoreInfo;
    inputs.jikaze = current.currentQuiz->jikaze;
    state.ResumeTiming();
    choices.SetCurrentQuizChoices(inputs, lists, random);
    benchmark::DoNotOptimize(choices.q3IndexList.data());
  }
}
BENCHMARK(BM_SetCurrentQuizChoices)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
