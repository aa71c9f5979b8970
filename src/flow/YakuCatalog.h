#pragma once
// The yaku of the yaku list: which page lists each, its han closed and open, its name with a short
// gloss, a one-line reminder of what it needs, and the configured explanation page its button opens.
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "quizdata/GameEnum.h"
#include "text/Text.h"

namespace rsd {

class GameConfig;

// A catalog text that reads as the player's language at the moment it is read; `id` is there to
// bind a label to it (tx::Live).
struct YakuText {
  tx::Id id;
  operator std::string_view() const { return tx::Get(id); }
  bool empty() const { return tx::Get(id).empty(); }
};
std::ostream& operator<<(std::ostream& out, YakuText text);

struct YakuListEntry {
  GameEnum::YakuViewCanvasButton button;
  GameEnum::CurrentYakuView page;
  YakuText name;  // the kanji name; in English the romaji players use
  int closedHan;  // ignored for a yakuman
  int openHan;    // 0: a closed hand only
  bool yakuman;
  YakuText gloss;  // the reading in Japanese; in English what the name means ("Ready hand")
  YakuText description;
};

// The 38 yaku in list order: page by page, each page in the order a learner meets them.
std::span<const YakuListEntry> YakuCatalog();

// The yaku list's entry of a yaku number of the bank ("yaku.<n>"): every value-tile yaku is the
// list's 役牌, the two readings of a yakuman share one entry; none for dora and unknown numbers.
const YakuListEntry* YakuListEntryOfYaku(int yakuNumber);

// "2翻", "1翻・門前のみ", "門前2翻・鳴き1翻", "役満" (English: "2 han", "1 han, closed only", …).
std::string YakuHanText(const YakuListEntry& yaku);

// The explanation page configured for a yaku button; null for the page and back buttons.
const std::string* YakuUrlOf(const GameConfig& config, GameEnum::YakuViewCanvasButton button);

}  // namespace rsd
