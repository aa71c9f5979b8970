// What opening the weak-points chart computes: every concept's rate over a history of 100,000
// answers spread over the shipped bank (the chart's twelve rows of text cost nothing beside it).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "quizdata/QuizParser.h"
#include "records/WeakPoints.h"

namespace {

const std::vector<rsd::QuizData>& TheBank() {
  static const std::vector<rsd::QuizData> bank = [] {
    std::vector<rsd::QuizData> quizzes;
    const std::filesystem::path dir = std::filesystem::path(RSD_SOURCE_DIR) / "resources/QuestionData";
    std::ifstream h(dir / "agari_app.txt", std::ios::binary);
    std::ifstream a(dir / "answer_app.txt", std::ios::binary);
    if (!h || !a) return quizzes;
    std::ostringstream hs, as;
    hs << h.rdbuf();
    as << a.rdbuf();
    const std::string hand = hs.str(), answer = as.str();
    const auto hl = rsd::SplitLines(hand);
    const auto al = rsd::SplitLines(answer);
    for (std::size_t i = 0; i < hl.size() && i < al.size() && !hl[i].empty(); ++i) {
      rsd::QuizLineResult r = rsd::ParseQuizLines(hl[i], al[i], static_cast<int>(i));
      if (!r.ok) break;
      quizzes.push_back(std::move(r.quiz));
    }
    return quizzes;
  }();
  return bank;
}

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
