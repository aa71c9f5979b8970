#include "records/WeakPointDrill.h"

#include <algorithm>

#include "scoring/QuizAnswers.h"
#include "scoring/Mistakes.h"
#include "scoring/QuizConcepts.h"

namespace rsd {
namespace {

std::optional<Question> QuestionOfKey(const std::string& key) {
  if (key.starts_with("yaku.")) return Question::Fan;
  if (key.starts_with("fu.")) return Question::Fu;
  if (key.starts_with("score.")) return Question::Score;
  return std::nullopt;
}

bool Tests(const QuizData& q, Question question, const std::string& key, const DrillRules& rules) {
  if (DeriveFan(q, rules.houseRules).fanSum <= 0) return false;  // never asked under these rules
  const QuizAnswers a = Derive(q, rules.houseRules);
  const ConceptInputs in{&a.fan, &a.fu, &a.score, q.jikaze, rules.fuAnswerType};
  const std::vector<std::string> keys = QuizConcepts(question, in);
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

std::optional<WeakPoint> WeakestAskedConcept(const std::vector<WeakPoint>& points, const DrillRules& rules) {
  // The points come worst first, the ones with enough answers before the rest.
  for (const WeakPoint& p : points) {
    if (!p.Enough()) break;
    const auto question = QuestionOfKey(p.key);
    if (question && rules.asked.Asks(*question)) return p;
  }
  return std::nullopt;
}

std::unordered_set<int> RecentQuizzes(const std::vector<eng::AnswerEntry>& history, int attempts) {
  std::unordered_set<int> recent;
  int seen = 0;
  std::int64_t current = 0;
  for (auto it = history.rbegin(); it != history.rend(); ++it) {
    if (seen == 0 || it->attempt != current) {
      if (seen == attempts) break;
      ++seen;
      current = it->attempt;
    }
    recent.insert(it->quizNumber);
  }
  return recent;
}

namespace {

// The drawn first `count` of `candidates`: a partial shuffle, the rest left as they are.
std::vector<int> Draw(std::vector<int> candidates, eng::Random& random, int count) {
  const int take = std::min(count, static_cast<int>(candidates.size()));
  for (int i = 0; i < take; ++i) {
    const int j = random.Range(i, static_cast<int>(candidates.size()));
    std::swap(candidates[static_cast<std::size_t>(i)], candidates[static_cast<std::size_t>(j)]);
  }
  candidates.resize(static_cast<std::size_t>(std::max(0, take)));
  return candidates;
}

bool MistakeChangesAnAnswer(const QuizData& q, const Mistake& mistake, const DrillRules& rules) {
  if (DeriveFan(q, rules.houseRules).fanSum <= 0) return false;
  const QuizAnswers right = Derive(q, rules.houseRules);
  const AnswerForm form{rules.fuAnswerType, GameEnum::Setting_ScoreAnswerType::ACTUAL};
  for (const MistakeOutcome& o : MistakeOutcomes(q, rules.houseRules)) {
    if (o.mistake.kind != mistake.kind || (mistake.yaku >= 0 && o.mistake.yaku != mistake.yaku)) continue;
    const QuestionValues v = MistakeValues(o, right, form);
    if ((v.fan && rules.asked.Asks(Question::Fan)) || (v.fu && rules.asked.Asks(Question::Fu)) ||
        (v.score && rules.asked.Asks(Question::Score))) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::vector<int> MistakeDrill(const std::vector<QuizData>& bank, const Mistake& mistake, const DrillRules& rules,
                              const std::unordered_set<int>& recent, eng::Random& random, int count) {
  if (count <= 0) return {};
  std::vector<int> candidates;
  for (std::size_t n = 0; n < bank.size(); ++n) {
    const int number = static_cast<int>(n);
    if (!recent.contains(number) && MistakeChangesAnAnswer(bank[n], mistake, rules)) candidates.push_back(number);
  }
  return Draw(std::move(candidates), random, count);
}

std::optional<MistakeCount> MostMadeMistake(const std::vector<eng::AnswerEntry>& history) {
  const std::vector<MistakeCount> counts = MistakeCounts(history);
  if (counts.empty() || counts.front().count < kEnoughMistakes) return std::nullopt;
  return counts.front();
}

std::vector<int> WeakPointDrill(const std::vector<QuizData>& bank, const std::string& conceptKey,
                                const DrillRules& rules, const std::unordered_set<int>& recent, eng::Random& random,
                                int count) {
  const auto question = QuestionOfKey(conceptKey);
  if (!question || count <= 0) return {};
  std::vector<int> candidates;
  for (std::size_t n = 0; n < bank.size(); ++n) {
    const int number = static_cast<int>(n);
    if (!recent.contains(number) && Tests(bank[n], *question, conceptKey, rules)) candidates.push_back(number);
  }
  return Draw(std::move(candidates), random, count);
}

}  // namespace rsd
