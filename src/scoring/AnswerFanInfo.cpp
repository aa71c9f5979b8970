#include "scoring/AnswerFanInfo.h"

#include <algorithm>
#include <stdexcept>

#include "quizdata/TileCode.h"

namespace rsd {

const YakuEntry& YakuEntryList::operator[](std::size_t index) const {
  std::size_t k = 0;
  for (const YakuEntry& entry : *this) {
    if (k++ == index) return entry;
  }
  throw std::out_of_range("yaku list index " + std::to_string(index));
}

AnswerFanInfo::AnswerFanInfo(int orgFanSum, const std::vector<YakuEntry>& orgYakuList,
                             const std::vector<TileList>& furoHaiList, bool setting_IsKuitanOn,
                             bool setting_IsTsumoPinfuOn) {
  bool hasMenzenTsumo = false;
  bool hasPinfu = false;
  bool hasTanyao = false;
  int doraFan = 0;
  for (const YakuEntry& entry : orgYakuList) {
    const int number = entry[0];
    if (number == 0) hasMenzenTsumo = true;
    if (number == 7) hasPinfu = true;
    if (number == 8) hasTanyao = true;
    if (number >= 52 && number <= 54) doraFan += entry[1];
  }
  int fan = orgFanSum;
  const bool dropPinfu = hasMenzenTsumo && hasPinfu && !setting_IsTsumoPinfuOn;
  if (dropPinfu) fan -= 1;
  const bool dropTanyao = hasTanyao && !setting_IsKuitanOn && tile::IsOpenHand(furoHaiList);
  if (dropTanyao) fan -= 1;
  isPinfuDropped = dropPinfu;
  isTanyaoDropped = dropTanyao;
  if (fan == doraFan) {
    // Nothing but dora is left: the hand has no yaku.
    yakuList = YakuEntryList();
    fanSum = 0;
    return;
  }
  yakuList = YakuEntryList(orgYakuList, dropPinfu, dropTanyao);
  fanSum = fan;
}

int AnswerFanInfo::YakumanMultipleOf(const YakuEntryList& yaku, bool isDoubleYakumanOn, bool isYakumanStackingOn) {
  int sum = 0;
  int most = 0;
  for (const YakuEntry& entry : yaku) {
    if (entry.empty() || !IsYakumanNumber(entry[0])) continue;
    const int weight = isDoubleYakumanOn && IsDoubleYakumanForm(entry[0]) ? 2 : 1;
    sum += weight;
    most = std::max(most, weight);
  }
  return isYakumanStackingOn ? sum : most;
}

}  // namespace rsd
