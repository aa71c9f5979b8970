#include "scoring/FuGroup.h"

namespace rsd {
namespace {

// 1 and 9 of a suit and every honour.
bool IsTerminalOrHonour(std::string_view code) {
  if (code.size() < 2) return false;
  return code[1] == 'j' || code[0] == '1' || code[0] == '9';
}

}  // namespace

FuGroupKind FuGroupOf(const MentsuFu& group) {
  const auto& tiles = group.haiList;
  if (tiles.size() == 0) return {};
  if (tiles.size() == 2) {
    // A pair earns fu only as a value tile: 2 for one value, 4 when it is both round and seat wind.
    const std::string_view key = group.fu > 0 ? "fu.value_pair" : "";
    if (group.fu == 4) return {"雀頭（連風牌）", key};
    if (group.fu == 2) return {"雀頭（役牌）", key};
    return {"雀頭", key};
  }
  if (tiles.size() != 3 && tiles.size() != 4) return {};
  const bool kong = tiles.size() == 4;
  const bool yaochu = IsTerminalOrHonour(tiles[0].view());
  // 2 fu for an open pung of simples, doubled for terminals or honours, for a concealed set, and
  // four times for a kong: the fu tells which it was.
  const int open = 2 * (yaochu ? 2 : 1) * (kong ? 4 : 1);
  const std::string_view tileKind = yaochu ? "么九牌" : "中張牌";
  if (group.fu == open) {
    return {std::string(kong ? "明槓" : "明刻") + "・" + std::string(tileKind),
            kong ? "fu.open_kong" : yaochu ? "fu.open_pung_terminal" : "fu.open_pung_simple"};
  }
  if (group.fu == 2 * open) {
    return {std::string(kong ? "暗槓" : "暗刻") + "・" + std::string(tileKind),
            kong ? "fu.closed_kong" : yaochu ? "fu.closed_pung_terminal" : "fu.closed_pung_simple"};
  }
  return {};
}

}  // namespace rsd
