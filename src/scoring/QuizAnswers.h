#pragma once
// A quiz's answers under a set of house rules: the han, then the fu and limit from that han, then
// the score from both. Every place that needs a quiz's right answers derives them here.
#include "engine/ports/HouseRules.h"
#include "quizdata/QuizData.h"
#include "scoring/AnswerFanInfo.h"
#include "scoring/AnswerFuInfo.h"
#include "scoring/AnswerScoreInfo.h"

namespace rsd {

using eng::HouseRules;

struct QuizAnswers {
  AnswerFanInfo fan;
  AnswerFuInfo fu;
  AnswerScoreInfo score;
};

// The answers share the quiz's lists (yaku, fu rows): `quiz` must outlive them.
[[nodiscard]] QuizAnswers Derive(const QuizData& quiz, const HouseRules& rules);

// Derive's first steps alone, which allocate nothing, for scans over the whole bank: the han (has
// the hand a yaku, how many han), then the fu and limit from that han.
[[nodiscard]] AnswerFanInfo DeriveFan(const QuizData& quiz, const HouseRules& rules);
[[nodiscard]] AnswerFuInfo DeriveFu(const QuizData& quiz, const AnswerFanInfo& fan, const HouseRules& rules);

}  // namespace rsd
