#include "scoring/AnswerFuInfo.h"

#include "scoring/AnswerScoreInfo.h"

namespace rsd {

GameEnum::ManganInfo AnswerFuInfo::ManganInfoFor(int fan, int fu, bool isKiriageMangan, bool isKazoeYakumanOn) {
  using M = GameEnum::ManganInfo;
  if (score::IsYakumanMarker(fan)) return M::YAKUMAN;
  if (fan >= 13) return isKazoeYakumanOn ? M::YAKUMAN : M::SANBAIMAN;
  if (fan >= 11) return M::SANBAIMAN;
  if (fan >= 8) return M::BAIMAN;
  if (fan >= 6) return M::HANEMAN;
  if (fan == 5) return M::MANGAN;
  if (fan == 4 && fu >= 40) return M::MANGAN;
  if (fan == 3 && fu >= 70) return M::MANGAN;
  if (isKiriageMangan && ((fan == 4 && fu == 30) || (fan == 3 && fu == 60))) return M::MANGAN;
  // Same cap as the score: base points above 2000 are a mangan whatever the han.
  if (score::BasePoints(fan, fu) > 2000) return M::MANGAN;
  return M::NONE;
}

AnswerFuInfo::AnswerFuInfo(int fanSum, int orgBeforeFu, int orgFloorFu, GameEnum::TokushuAgari orgTokushuAgari,
                           int orgFuteiFu, GameEnum::TsumoFu orgTsumoFu, GameEnum::TenpaiFu orgTenpaiFu,
                           const std::vector<MentsuFu>& orgMentsuFuList, bool isKiriageMangan, bool isTsumoPinfu,
                           bool isDoubleWindPairTwoFu_, bool isKazoeYakumanOn)
    : beforeFu(orgBeforeFu),
      floorFu(orgFloorFu),
      futeiFu(orgFuteiFu),
      tsumoFu(orgTsumoFu),
      tenpaiFu(orgTenpaiFu),
      mentsuFuList(orgMentsuFuList),
      isDoubleWindPairTwoFu(isDoubleWindPairTwoFu_) {
  // Only a double-wind pair carries 4 fu as a pair: 2 for each of the two winds it is.
  for (const MentsuFu& group : orgMentsuFuList) hasDoubleWindPair = hasDoubleWindPair || (group.haiList.size() == 2 && group.fu == 4);
  if (hasDoubleWindPair && isDoubleWindPairTwoFu) {
    beforeFu -= 2;
    floorFu = (beforeFu + 9) / 10 * 10;
  }
  if (orgTokushuAgari == GameEnum::TokushuAgari::TSUMOPINFU && !isTsumoPinfu) {
    // Without the rule a self-drawn pinfu is an ordinary self-drawn hand: 20 + 2 fu, rounded to 30.
    tsumoFu = GameEnum::TsumoFu::TSUMO_FU;
    tokushuAgari = GameEnum::TokushuAgari::NONE;
    beforeFu = 22;
    floorFu = 30;
  } else if (IsDefined<GameEnum::TokushuAgari>(ToInt(orgTokushuAgari))) {
    tokushuAgari = orgTokushuAgari;
  }
  manganInfo = ManganInfoFor(fanSum, floorFu, isKiriageMangan, isKazoeYakumanOn);
}

}  // namespace rsd
