#include "scoring/FuGroup.h"

#include "text/Text.h"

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
    if (group.fu == 4) return {std::string(tx::Get(tx::answer_fu_group_pair_double_wind)), key};
    if (group.fu == 2) return {std::string(tx::Get(tx::answer_fu_group_pair_value)), key};
    return {std::string(tx::Get(tx::answer_fu_group_pair)), key};
  }
  if (tiles.size() != 3 && tiles.size() != 4) return {};
  const bool kong = tiles.size() == 4;
  const bool yaochu = IsTerminalOrHonour(tiles[0].view());
  // 2 fu for an open pung of simples, doubled for terminals or honours, for a concealed set, and
  // four times for a kong: the fu tells which it was.
  const int open = 2 * (yaochu ? 2 : 1) * (kong ? 4 : 1);
  if (group.fu == open) {
    const tx::Id reason = kong ? (yaochu ? tx::answer_fu_group_open_kong_terminal : tx::answer_fu_group_open_kong_simple)
                               : (yaochu ? tx::answer_fu_group_open_pung_terminal : tx::answer_fu_group_open_pung_simple);
    return {std::string(tx::Get(reason)),
            kong ? "fu.open_kong" : yaochu ? "fu.open_pung_terminal" : "fu.open_pung_simple"};
  }
  if (group.fu == 2 * open) {
    const tx::Id reason = kong ? (yaochu ? tx::answer_fu_group_closed_kong_terminal : tx::answer_fu_group_closed_kong_simple)
                               : (yaochu ? tx::answer_fu_group_closed_pung_terminal : tx::answer_fu_group_closed_pung_simple);
    return {std::string(tx::Get(reason)),
            kong ? "fu.closed_kong" : yaochu ? "fu.closed_pung_terminal" : "fu.closed_pung_simple"};
  }
  return {};
}

}  // namespace rsd
