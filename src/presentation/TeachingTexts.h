#pragma once
// The explanations the quiz display adds to an answer: why each fu group scores what it does, the
// waiting shape behind the wait fu, and how the score follows from han and fu.
#include <optional>
#include <string>

#include "quizdata/GameEnum.h"
#include "quizdata/QuizData.h"

namespace rsd {

// Each fu group's reason comes from scoring's FuGroupOf (scoring/FuGroup.h), with its concept.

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
  bool isKazoeYakumanOn = true;  // off: 13 han and more pays a sanbaiman
  int yakumanMultiple = 1;       // a yakuman quiz paid as this many yakuman
};
// The working of the score, one step a line: the base points, then each payment as base points
// times its share, rounded up to 100:
//   "基本点 40符 × 2^(2+2) = 640\n子ロン 640 × 4 = 2,560 → 2,600点"
// Self-draws give each payment ("親ツモ 480 × 2 = 960 → 1,000点オール", "子ツモ 親 … ・子 …");
// a limit names itself and pays its own base points ("跳満 基本点 3,000", or "… = 2,560 → 満貫
// 2,000" when the fu reach it, "→ 切り上げ満貫 2,000" under that rule). Empty for a hand without
// yaku.
std::string BasePointsLine(const BasePointsInputs& in);

}  // namespace rsd
