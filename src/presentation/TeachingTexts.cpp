#include "presentation/TeachingTexts.h"

#include "scoring/AnswerScoreInfo.h"
#include "scoring/ScoreTable.h"
#include "text/Text.h"

namespace rsd {

std::optional<WaitShape> WaitShapeOf(GameEnum::TenpaiFu tenpaiFu, std::string_view agariHai) {
  if (agariHai.size() < 2) return std::nullopt;
  const char number = agariHai[0];
  const char suit = agariHai[1];
  if (number < '1' || number > '9') return std::nullopt;
  auto tile = [suit](int n) { return TileCode(std::string{static_cast<char>('0' + n), suit}); };
  const int n = number - '0';
  const TileCode won(agariHai);
  WaitShape shape;
  switch (tenpaiFu) {
    case GameEnum::TenpaiFu::TANKI:
      shape.name = "単騎待ち";
      shape.tiles = {TileCode(agariHai.substr(0, agariHai.size() - 1)), won};
      return shape;
    case GameEnum::TenpaiFu::KANCHAN:
      if (suit == 'j' || n < 2 || n > 8) return std::nullopt;
      shape.name = "嵌張待ち";
      shape.tiles = {tile(n - 1), won, tile(n + 1)};
      return shape;
    case GameEnum::TenpaiFu::PENCHAN:
      if (suit == 'j' || (n != 3 && n != 7)) return std::nullopt;
      shape.name = "辺張待ち";
      if (n == 3) {
        shape.tiles = {tile(1), tile(2), won};
      } else {
        shape.tiles = {won, tile(8), tile(9)};
      }
      return shape;
    default:
      return std::nullopt;
  }
}

namespace {

std::string Points(long long value) { return score::GroupThousands(value); }

// "640 × 4 = 2,560 → 2,600": the product, then what is paid when the product is not a round hundred.
std::string Step(long long base, int times, int paid) {
  const long long product = base * times;
  std::string step = Points(base);
  if (times != 1) step += " × " + std::to_string(times) + " = " + Points(product);
  if (product != paid) step += " → " + Points(paid);
  return step + "点";
}

// The limits by a non-dealer's win on a discard.
std::string_view LimitName(int childRon) {
  switch (childRon) {
    case 8000: return "満貫";
    case 12000: return "跳満";
    case 16000: return "倍満";
    case 24000: return "三倍満";
    case 32000: return "役満";
    default: return {};
  }
}

}  // namespace

std::string BasePointsLine(const BasePointsInputs& in) {
  // A hand without yaku wins nothing: there is no working to show.
  if (in.fanSum <= 0) return {};
  // Below five han the fu decide the score; a yakuman carries none.
  if (in.fanSum < 5 && in.floorFu <= 0) return {};
  const score::TableScore table = score::RonScore(in.fanSum, in.floorFu, in.isParent, in.isKiriageMangan,
                                                  in.isKazoeYakumanOn, in.yakumanMultiple);
  const int childRon =
      score::RonScore(in.fanSum, in.floorFu, false, in.isKiriageMangan, in.isKazoeYakumanOn, in.yakumanMultiple).score;
  // More than one yakuman (double yakuman, yakuman that add up) names how many.
  const std::string multiple = childRon > 32000 && childRon % 32000 == 0
                                   ? tx::Format<tx::rule_limit_multiple_yakuman>(childRon / 32000)
                                   : std::string();
  const std::string_view limit = multiple.empty() ? LimitName(childRon) : std::string_view(multiple);
  const std::string formula = std::to_string(in.floorFu) + "符 × 2^(" + std::to_string(in.fanSum) + "+2) = " +
                              Points(score::BasePoints(in.fanSum, in.floorFu));
  // A limit pays its own base points: a quarter of a non-dealer's win on a discard.
  const long long base = limit.empty() ? score::BasePoints(in.fanSum, in.floorFu) : childRon / 4;
  std::string line;
  if (limit.empty()) {
    line = "基本点 " + formula;
  } else if (in.fanSum <= 4) {
    // Reached through the fu: the formula runs past the cap, or the house rule rounds it up.
    line = "基本点 " + formula + " → " + (table.isKiriageMangan ? "切り上げ満貫 " : "満貫 ") + Points(base);
  } else {
    line = std::string(limit) + " 基本点 " + Points(base);
  }
  line += '\n';
  if (in.isRon) {
    line += std::string(in.isParent ? "親ロン " : "子ロン ") + Step(base, in.isParent ? 6 : 4, table.score);
  } else if (in.isParent) {
    line += "親ツモ " + Step(base, 2, score::EachPaysAll(table.score)) + "オール";
  } else {
    line += "子ツモ 親 " + Step(base, 2, score::DealerPays(table.score)) + "・子 " +
            Step(base, 1, score::ChildPays(table.score));
  }
  return line;
}

}  // namespace rsd
