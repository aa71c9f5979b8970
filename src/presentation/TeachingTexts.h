#pragma once
// The explanations the quiz display adds to an answer: why each fu group scores what it does, the
// waiting shape behind the wait fu, and how the score follows from han and fu.
#include <optional>
#include <string>

#include "quizdata/GameEnum.h"
#include "quizdata/QuizData.h"

namespace rsd {

// "暗刻・么九牌", "明槓・中張牌", "雀頭（役牌）" ... read from the group's tiles and its fu, so the reason
// always agrees with the figure beside it. Empty for a group it cannot explain.
std::string FuGroupReason(const MentsuFu& group);

struct WaitShape {
  std::string name;  // "嵌張待ち", "辺張待ち", "単騎待ち"
  TileList tiles;    // the shape's tiles, the winning one carrying its "L" or "T"
};
// The waiting shape that earned the wait fu, or nothing when the wait earned none or the winning
// tile cannot form that shape.
std::optional<WaitShape> WaitShapeOf(GameEnum::TenpaiFu tenpaiFu, std::string_view agariHai);

struct BasePointsInputs {
  int fanSum = 0;
  int floorFu = 0;
  GameEnum::ManganInfo manganInfo = GameEnum::ManganInfo::NONE;
  bool isKiriageMangan = false;
  bool isParent = false;
  bool isRon = false;
};
// "40符×2^(3+2)=1280 → 子ロン×4 = 5200点" for a hand below the limit (and a rounded-up mangan, which
// says so); empty for a limit hand.
std::string BasePointsLine(const BasePointsInputs& in);

}  // namespace rsd
