#include "MistakeSweep.h"

#include <algorithm>

#include "quizdata/TileCode.h"

namespace rsd::support {

std::vector<std::string> MistakeSweepTally::TopKinds(std::size_t n) const {
  std::vector<std::pair<std::string, std::int64_t>> sorted(byKind.begin(), byKind.end());
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  std::vector<std::string> out;
  for (std::size_t i = 0; i < sorted.size() && i < n; ++i) {
    out.push_back(sorted[i].first + " " + std::to_string(sorted[i].second));
  }
  return out;
}

HouseRules RulesNumber(int n) {
  return HouseRules{.kiriageMangan = (n & 1) != 0, .kuitan = (n & 2) != 0, .tsumoPinfu = (n & 4) != 0};
}

namespace {

// The kind alone ("han.yaku_missed"), so the tally is per mistake, not per yaku.
std::string KindKey(const Mistake& m) { return MistakeKey(Mistake{m.kind}); }

}  // namespace

void SweepQuiz(const QuizData& quiz, const HouseRules& rules, GameEnum::Setting_FuAnswerType fuForm,
               GameEnum::Setting_ScoreAnswerType scoreForm, eng::Random& random, MistakeSweepTally& tally) {
  static const QuizChoicesManager lists;
  const QuizAnswers right = Derive(quiz, rules);
  if (right.fan.fanSum <= 0) return;  // no yaku under these rules: never asked
  ChoiceInputs inputs;
  inputs.fan = &right.fan;
  inputs.fu = &right.fu;
  inputs.score = &right.score;
  inputs.jikaze = quiz.jikaze;
  inputs.fuAnswerType = fuForm;
  inputs.scoreAnswerType = scoreForm;
  inputs.isKiriageManganOn = rules.kiriageMangan;
  CurrentQuizChoicesManager choices;
  choices.SetCurrentQuizChoices(inputs, lists, random);

  const AnswerForm form{fuForm, scoreForm};
  const std::vector<MistakeOutcome> outcomes = MistakeOutcomes(quiz, rules);
  const auto count = [&](Question q, int value, bool describable, const char* what) {
    ++tally.wrongChoices;
    ++tally.wrongByQuestion[IndexOf(q)];
    if (const auto named = MistakeBehind(q, value, outcomes, right, form)) {
      ++tally.named;
      ++tally.namedByQuestion[IndexOf(q)];
      ++tally.byKind[KindKey(named->mistake)];
    } else if (describable) {
      ++tally.described;
    } else {
      tally.undescribed.push_back("quiz " + std::to_string(quiz.quizNum) + " " + what + " " + std::to_string(value));
    }
  };

  if (choices.fanQuizType == GameEnum::FanQuizType::FAN) {
    for (int b = 0; b < 4; ++b) {
      if (b == choices.q1CorrectButtonNumber) continue;
      count(Question::Fan, lists.fanChoicesList.at(static_cast<std::size_t>(choices.q1IndexList[b])), true, "han");
    }
  }
  for (int b = 0; b < 4; ++b) {
    if (b == choices.q2CorrectButtonNumber) continue;
    const auto p = static_cast<std::size_t>(choices.q2IndexList[b]);
    if (choices.fuQuizType == GameEnum::FuQuizType::MANGAN_INFO) {
      const auto grade = lists.manganInfoChoicesList.at(p);
      count(Question::Fu, ToInt(grade), HanRangeOf(grade).low > 0, "limit");
    } else {
      const bool before = fuForm == GameEnum::Setting_FuAnswerType::BEFORE_FU;
      count(Question::Fu, before ? lists.fuChoicesList_Before.at(p) : lists.fuChoicesList.at(p), true, "fu");
    }
  }
  const ScoreChoiceList chosen = ChooseScoreList(lists, right.score, quiz.jikaze, scoreForm, rules.kiriageMangan);
  const bool discard = tile::IsWonOnDiscard(quiz.agariHai);
  for (int b = 0; b < 4; ++b) {
    if (b == choices.q3CorrectButtonNumber) continue;
    const int value = chosen.list->at(static_cast<std::size_t>(choices.q3IndexList[b]));
    const bool describable =
        ScoreMeaningOf(value, quiz.IsParent(), discard, form, rules.kiriageMangan, std::min(right.fan.fanSum, 13))
            .has_value();
    count(Question::Score, value, describable, "score");
  }
}

}  // namespace rsd::support
