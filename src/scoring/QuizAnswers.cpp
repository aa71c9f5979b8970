#include "scoring/QuizAnswers.h"

namespace rsd {

AnswerFanInfo DeriveFan(const QuizData& quiz, const HouseRules& rules) {
  AnswerFanInfo fan(quiz.orgFanSum, quiz.orgYakuList, quiz.furoHaiList, rules.kuitan, rules.tsumoPinfu);
  if (score::IsYakumanMarker(fan.fanSum)) {
    fan.yakumanMultiple = AnswerFanInfo::YakumanMultipleOf(fan.yakuList, rules.doubleYakuman, rules.yakumanStacking);
  }
  return fan;
}

AnswerFuInfo DeriveFu(const QuizData& quiz, const AnswerFanInfo& fan, const HouseRules& rules) {
  return AnswerFuInfo(fan.fanSum, quiz.orgBeforeFu, quiz.orgFloorFu, quiz.orgTokushuAgari, quiz.orgFuteiFu,
                      quiz.orgTsumoFu, quiz.orgTenpaiFu, quiz.orgMentsuFuList, rules.kiriageMangan, rules.tsumoPinfu,
                      rules.doubleWindPairTwoFu, rules.kazoeYakuman);
}

QuizAnswers Derive(const QuizData& quiz, const HouseRules& rules) {
  QuizAnswers a;
  a.fan = DeriveFan(quiz, rules);
  a.fu = DeriveFu(quiz, a.fan, rules);
  a.score = AnswerScoreInfo(quiz.jikaze, quiz.agariHai, a.fan.fanSum, a.fu.floorFu, rules.kiriageMangan,
                            rules.kazoeYakuman, a.fan.yakumanMultiple);
  return a;
}

}  // namespace rsd
