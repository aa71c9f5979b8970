#include "scoring/QuizAnswers.h"

namespace rsd {

AnswerFanInfo DeriveFan(const QuizData& quiz, const HouseRules& rules) {
  return AnswerFanInfo(quiz.orgFanSum, quiz.orgYakuList, quiz.furoHaiList, rules.kuitan, rules.tsumoPinfu);
}

AnswerFuInfo DeriveFu(const QuizData& quiz, const AnswerFanInfo& fan, const HouseRules& rules) {
  return AnswerFuInfo(fan.fanSum, quiz.orgBeforeFu, quiz.orgFloorFu, quiz.orgTokushuAgari, quiz.orgFuteiFu,
                      quiz.orgTsumoFu, quiz.orgTenpaiFu, quiz.orgMentsuFuList, rules.kiriageMangan, rules.tsumoPinfu);
}

QuizAnswers Derive(const QuizData& quiz, const HouseRules& rules) {
  QuizAnswers a;
  a.fan = DeriveFan(quiz, rules);
  a.fu = DeriveFu(quiz, a.fan, rules);
  a.score = AnswerScoreInfo(quiz.jikaze, quiz.agariHai, a.fan.fanSum, a.fu.floorFu, rules.kiriageMangan);
  return a;
}

}  // namespace rsd
