#pragma once
// The concepts a question tests, read off a quiz's derived answers: each yaku for the han
// question, each fu component for the fu question, and the payment's shape for the score
// question. Keys are stable (they name rows of a learner's weak points); labels are shown.
#include <string>
#include <string_view>
#include <vector>

#include "quizdata/GameEnum.h"
#include "quizdata/Questions.h"
#include "scoring/AnswerFanInfo.h"
#include "scoring/AnswerFuInfo.h"
#include "scoring/AnswerScoreInfo.h"

namespace rsd {

struct ConceptInputs {
  const AnswerFanInfo* fan = nullptr;
  const AnswerFuInfo* fu = nullptr;
  const AnswerScoreInfo* score = nullptr;
  GameEnum::Kaze jikaze = GameEnum::Kaze::TON;
  // Rounding is tested only when the rounded fu is asked.
  GameEnum::Setting_FuAnswerType fuAnswerType = GameEnum::Setting_FuAnswerType::FLOOR_FU;
};

// The concept keys, each once, in a fixed order: "yaku.<number>", "fu.<component>", "score.<part>".
std::vector<std::string> QuizConcepts(Question question, const ConceptInputs& inputs);

// Every fu and score concept key (yaku keys are one per yaku number).
const std::vector<std::string_view>& FuAndScoreConceptKeys();

// A fu or score concept's rule in one short line ("明槓は中張牌8符・么九牌16符"); empty for a yaku
// or an unknown key.
std::string_view ConceptRule(std::string_view key);

// "暗刻・么九牌の符", "親", a yaku's name; the key itself for an unknown one.
std::string ConceptLabel(std::string_view key);

}  // namespace rsd
