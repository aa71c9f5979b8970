#include "presentation/TeachingTexts.h"

namespace rsd {
namespace {


// 1 and 9 of a suit and every honour.
bool IsTerminalOrHonour(std::string_view code) {
  if (code.size() < 2) return false;
  return code[1] == 'j' || code[0] == '1' || code[0] == '9';
}

int RoundUp100(long long v) { return static_cast<int>((v + 99) / 100 * 100); }

}  // namespace

std::string FuGroupReason(const MentsuFu& group) {
  const auto& tiles = group.haiList;
  if (tiles.size() == 0) return {};
  const std::string_view first = tiles[0];
  if (tiles.size() == 2) {
    // A pair earns fu only as a value tile: 2 for one value, 4 when it is both round and seat wind.
    if (group.fu == 4) return "雀頭（連風牌）";
    if (group.fu == 2) return "雀頭（役牌）";
    return "雀頭";
  }
  if (tiles.size() != 3 && tiles.size() != 4) return {};
  const bool kong = tiles.size() == 4;
  const bool yaochu = IsTerminalOrHonour(first);
  // 2 fu for an open pung of simples, doubled for terminals or honours, for a concealed set, and
  // four times for a kong: the fu tells which it was.
  const int open = 2 * (yaochu ? 2 : 1) * (kong ? 4 : 1);
  const char* kind = nullptr;
  if (group.fu == open) kind = kong ? "明槓" : "明刻";
  if (group.fu == 2 * open) kind = kong ? "暗槓" : "暗刻";
  if (kind == nullptr) return {};
  return std::string(kind) + "・" + (yaochu ? "么九牌" : "中張牌");
}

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

std::string BasePointsLine(const BasePointsInputs& in) {
  if (in.manganInfo != GameEnum::ManganInfo::NONE && !in.isKiriageMangan) return {};
  if (in.fanSum < 0 || in.fanSum > 12 || in.floorFu <= 0) return {};
  const int exponent = in.fanSum + 2;
  const long long base = static_cast<long long>(in.floorFu) << exponent;
  std::string line = std::to_string(in.floorFu) + "符×2^(" + std::to_string(in.fanSum) + "+2)=" +
                     std::to_string(base) + " → ";
  const char* who = in.isParent ? "親" : "子";
  if (in.isRon) {
    const int times = in.isParent ? 6 : 4;
    line += std::string(who) + "ロン×" + std::to_string(times) + " = " + std::to_string(RoundUp100(base * times)) + "点";
  } else if (in.isParent) {
    const int each = RoundUp100(base * 2);
    line += "親ツモ×2 = " + std::to_string(each) + "点オール";
  } else {
    const int child = RoundUp100(base), dealer = RoundUp100(base * 2);
    line += "子ツモ×1/×2 = " + std::to_string(child) + "/" + std::to_string(dealer) + "点";
  }
  if (in.isKiriageMangan) line += " → 切り上げ満貫";
  return line;
}

}  // namespace rsd
