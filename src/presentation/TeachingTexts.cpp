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
      shape.name = tx::Get(tx::answer_wait_tanki);
      shape.tiles = {TileCode(agariHai.substr(0, agariHai.size() - 1)), won};
      return shape;
    case GameEnum::TenpaiFu::KANCHAN:
      if (suit == 'j' || n < 2 || n > 8) return std::nullopt;
      shape.name = tx::Get(tx::answer_wait_kanchan);
      shape.tiles = {tile(n - 1), won, tile(n + 1)};
      return shape;
    case GameEnum::TenpaiFu::PENCHAN:
      if (suit == 'j' || (n != 3 && n != 7)) return std::nullopt;
      shape.name = tx::Get(tx::answer_wait_penchan);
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
  return step;
}

// The limits by a non-dealer's win on a discard.
std::string_view LimitName(int childRon) {
  switch (childRon) {
    case 8000: return tx::Get(tx::answer_limit_mangan);
    case 12000: return tx::Get(tx::answer_limit_haneman);
    case 16000: return tx::Get(tx::answer_limit_baiman);
    case 24000: return tx::Get(tx::answer_limit_sanbaiman);
    case 32000: return tx::Get(tx::answer_limit_yakuman);
    default: return {};
  }
}

}  // namespace

std::string BasePointsLine(const BasePointsInputs& in) {
  // A hand without yaku wins nothing: there is no working to show.
  if (in.fanSum <= 0) return {};
  // Below five han the fu decide the score; a yakuman carries none.
  if (in.fanSum < 5 && in.floorFu <= 0) return {};
  const score::TableScore table = score::RonScore(in.fanSum, in.floorFu, in.isParent, in.isKiriageMangan);
  const int childRon = score::RonScore(in.fanSum, in.floorFu, false, in.isKiriageMangan).score;
  const std::string_view limit = LimitName(childRon);
  const std::string formulaBase = Points(score::BasePoints(in.fanSum, in.floorFu));
  // A limit pays its own base points: a quarter of a non-dealer's win on a discard.
  const long long base = limit.empty() ? score::BasePoints(in.fanSum, in.floorFu) : childRon / 4;
  std::string line;
  if (limit.empty()) {
    line = tx::Format<tx::answer_base_formula>(in.floorFu, in.fanSum, formulaBase);
  } else if (in.fanSum <= 4) {
    // Reached through the fu: the formula runs past the cap, or the house rule rounds it up.
    line = tx::Format(table.isKiriageMangan ? tx::answer_base_formula_kiriage : tx::answer_base_formula_mangan,
                      in.floorFu, in.fanSum, formulaBase, Points(base));
  } else {
    line = tx::Format<tx::answer_base_limit>(limit, Points(base));
  }
  line += '\n';
  if (in.isRon) {
    line += tx::Format(in.isParent ? tx::answer_base_dealer_ron : tx::answer_base_non_dealer_ron,
                       Step(base, in.isParent ? 6 : 4, table.score));
  } else if (in.isParent) {
    line += tx::Format<tx::answer_base_dealer_tsumo>(Step(base, 2, score::EachPaysAll(table.score)));
  } else {
    line += tx::Format<tx::answer_base_non_dealer_tsumo>(Step(base, 2, score::DealerPays(table.score)),
                                                         Step(base, 1, score::ChildPays(table.score)));
  }
  return line;
}

}  // namespace rsd
