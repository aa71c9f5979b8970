#pragma once
// The yaku of the yaku list: which page lists each, its han closed and open, a one-line reminder of
// what it needs, and the configured explanation page its button opens.
#include <span>
#include <string>
#include <string_view>

#include "quizdata/GameEnum.h"

namespace rsd {

class GameConfig;

struct YakuListEntry {
  GameEnum::YakuViewCanvasButton button;
  GameEnum::CurrentYakuView page;
  std::string_view name;
  int closedHan;  // ignored for a yakuman
  int openHan;    // 0: a closed hand only
  bool yakuman;
  std::string_view description;
};

// The 38 yaku in list order: page by page, each page in the order a learner meets them.
std::span<const YakuListEntry> YakuCatalog();

// "2翻", "1翻・門前のみ", "門前2翻・鳴き1翻", "役満".
std::string YakuHanText(const YakuListEntry& yaku);

// The explanation page configured for a yaku button; null for the page and back buttons.
const std::string* YakuUrlOf(const GameConfig& config, GameEnum::YakuViewCanvasButton button);

}  // namespace rsd
