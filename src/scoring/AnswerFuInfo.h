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
               const std::vector<MentsuFu>& orgMentsuFuList, bool isKiriageMangan, bool isTsumoPinfu,
               bool isDoubleWindPairTwoFu = false, bool isKazoeYakumanOn = true);

  // The limit grade for a han count and rounded fu; agrees with the limit rows of the score.
  // Without counted yakuman, 13 han and more (short of a yakuman's marker) is a sanbaiman.
  static GameEnum::ManganInfo ManganInfoFor(int fan, int fu, bool isKiriageMangan, bool isKazoeYakumanOn = true);

  // A group's fu under these rules: the record's, but a double-wind pair's 4 is 2 under that rule.
  [[nodiscard]] int FuOf(const MentsuFu& group) const {
    return isDoubleWindPairTwoFu && group.haiList.size() == 2 && group.fu == 4 ? 2 : group.fu;
  }

  int beforeFu = 0;
  int floorFu = 0;
  GameEnum::ManganInfo manganInfo = GameEnum::ManganInfo::NONE;
  GameEnum::TokushuAgari tokushuAgari = GameEnum::TokushuAgari::NONE;
  int futeiFu = 0;
  GameEnum::TsumoFu tsumoFu = GameEnum::TsumoFu::NONE;
  GameEnum::TenpaiFu tenpaiFu = GameEnum::TenpaiFu::NONE;
  std::span<const MentsuFu> mentsuFuList;  // the record's fu; read each group's through FuOf
  bool isDoubleWindPairTwoFu = false;
  bool hasDoubleWindPair = false;  // a pair of the seat wind that is also the round wind
};

}  // namespace rsd
