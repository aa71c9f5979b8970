#pragma once
// Reads hands written in the majiang notation ("m123p456s789z11,m3-45") used by the peer cases.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quizgen/Hand.h"

namespace rsd::quizgen {

struct MajiangSituation {
  int roundWind = 0;
  int seatWind = 0;
  int riichi = 0;  // 1 riichi, 2 double
  bool ippatsu = false;
  bool chankan = false;
  bool rinshan = false;
  int lastTile = 0;  // 1 haitei, 2 houtei
  int blessing = 0;  // 1 tenhou, 2 chiihou
  std::vector<std::string> dora;  // indicators, e.g. "s4"
  std::vector<std::string> ura;
};

struct MajiangDeal {
  Hand hand;
  WinContext ctx;
};

// `rongpai` empty means a self-draw (the last concealed tile is the winning tile). Returns nothing
// for text it cannot read.
[[nodiscard]] std::optional<MajiangDeal> fromMajiang(std::string_view shoupai, std::string_view rongpai,
                                                     const MajiangSituation& situation);
// The yaku number of a majiang yaku name, or -1.
[[nodiscard]] int yakuNumberOfMajiangName(std::string_view name);

}  // namespace rsd::quizgen
