#include "scoring/AnswerScoreInfo.h"

#include <algorithm>

#include "quizdata/TileCode.h"

namespace rsd {

namespace score {

long long BasePoints(int fan, int fu) {
  long long base = fu;
  if (fan + 2 >= 1) base <<= std::min(fan + 2, 20);
  return base;
}

TableScore RonScore(int fan, int fu, bool isParent, bool isKiriageMangan) {
  auto limit = [&](int child, int parent) { return isParent ? parent : child; };
  if (fan >= 13) return {limit(32000, 48000)};
  if (fan >= 11) return {limit(24000, 36000)};
  if (fan >= 8) return {limit(16000, 24000)};
  if (fan >= 6) return {limit(12000, 18000)};
  if (fan == 5 || (fan == 4 && fu >= 40) || (fan == 3 && fu >= 70)) return {limit(8000, 12000)};
  if (isKiriageMangan && ((fan == 4 && fu == 30) || (fan == 3 && fu >= 60))) return {limit(8000, 12000), true};
  const long long base = BasePoints(fan, fu);
  // Base points are capped at the mangan's 2000: a 2-han hand of 130 fu or more is a mangan, not
  // more than one.
  if (base > 2000) return {limit(8000, 12000)};
  return {RoundUp100(static_cast<int>(base * (isParent ? 6 : 4)))};
}

TableScore RonScore(int fan, int fu, bool isParent, bool isKiriageMangan, bool isKazoeYakumanOn, int yakumanMultiple) {
  if (IsYakumanMarker(fan)) return {(isParent ? 48000 : 32000) * std::max(1, yakumanMultiple)};
  if (fan >= 13 && !isKazoeYakumanOn) return {isParent ? 36000 : 24000};
  return RonScore(fan, fu, isParent, isKiriageMangan);
}

int ChildPays(int score) {
  int c = score / 400 * 100;
  if (c != score / 4) c += 100;
  return c;
}

int DealerPays(int score) {
  int d = score / 200 * 100;
  if (d != score / 2) d += 100;
  return d;
}

int EachPaysAll(int score) {
  // A third rounded up to 100 is the score rounded up to 300, divided by three; wide, so no score
  // can overflow on the way.
  if (score <= 0) return 0;
  return static_cast<int>((static_cast<long long>(score) + 299) / 300 * 100);
}

}  // namespace score

AnswerScoreInfo::AnswerScoreInfo(GameEnum::Kaze jikaze, std::string_view agariHai, int fanSum, int floorFu,
                                 bool isKiriageManganOn, bool isKazoeYakumanOn, int yakumanMultiple) {
  const bool isParent = jikaze == GameEnum::Kaze::TON;
  const score::TableScore table =
      score::RonScore(fanSum, floorFu, isParent, isKiriageManganOn, isKazoeYakumanOn, yakumanMultiple);
  viewScore = table.score;
  actualScore = table.score;
  isKiriageMangan = table.isKiriageMangan;
  if (tile::IsWonOnDiscard(agariHai)) {
    scoreCallType = GameEnum::ScoreCallType::SEKININ;
    callScores = {table.score};
  } else if (!isParent) {
    scoreCallType = GameEnum::ScoreCallType::SPLIT;
    const int c = score::ChildPays(table.score);
    const int d = score::DealerPays(table.score);
    actualScore = d + 2 * c;
    callScores = {c, d};
  } else {
    scoreCallType = GameEnum::ScoreCallType::ALL;
    const int each = score::EachPaysAll(table.score);
    actualScore = each * 3;
    callScores = {each};
  }
}

}  // namespace rsd
