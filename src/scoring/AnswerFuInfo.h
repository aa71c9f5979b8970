#pragma once
// The correct fu answer (and limit grade) of one quiz under the current house rules.
#include <span>
#include <vector>

#include "quizdata/GameEnum.h"
#include "quizdata/QuizData.h"

namespace rsd {

class AnswerFuInfo {
 public:
  AnswerFuInfo() = default;
  // `orgMentsuFuList` must outlive this object (it is the record's list).
  AnswerFuInfo(int fanSum, int orgBeforeFu, int orgFloorFu, GameEnum::TokushuAgari orgTokushuAgari, int orgFuteiFu,
               GameEnum::TsumoFu orgTsumoFu, GameEnum::TenpaiFu orgTenpaiFu,
               const std::vector<MentsuFu>& orgMentsuFuList, bool isKiriageMangan, bool isTsumoPinfu);

  // The limit grade for a han count and rounded fu; agrees with the limit rows of the score.
  static GameEnum::ManganInfo ManganInfoFor(int fan, int fu, bool isKiriageMangan);

  int beforeFu = 0;
  int floorFu = 0;
  GameEnum::ManganInfo manganInfo = GameEnum::ManganInfo::NONE;
  GameEnum::TokushuAgari tokushuAgari = GameEnum::TokushuAgari::NONE;
  int futeiFu = 0;
  GameEnum::TsumoFu tsumoFu = GameEnum::TsumoFu::NONE;
  GameEnum::TenpaiFu tenpaiFu = GameEnum::TenpaiFu::NONE;
  std::span<const MentsuFu> mentsuFuList;
};

}  // namespace rsd
