#pragma once
// The mistakes a player makes, read from the answer history: each catalogued mistake with how
// often it lay behind one of the latest wrong presses, and its short name for the weak points.
#include <string>
#include <vector>

#include "engine/ports/AnswerHistory.h"
#include "scoring/Mistakes.h"

namespace rsd {

struct MistakeCount {
  static constexpr int kWindow = 100;  // the latest wrong presses counted over

  Mistake mistake;
  std::string key;
  int count = 0;
};

// Over the latest kWindow wrong presses (a row with a pressed choice that was wrong), the mistakes
// they matched, most often first (the latest made first among equals). Rows from before the
// history kept mistakes, and keys this build does not know, count as none.
std::vector<MistakeCount> MistakeCounts(const std::vector<eng::AnswerEntry>& history);

// "明刻を暗刻に", "断么九の見落とし": the mistake's short name in the current language.
std::string MistakeLabel(const Mistake& mistake);

// A yaku's (or dora kind's) name in the current language, as the mistake texts name it.
std::string MistakeYakuName(int yaku);

}  // namespace rsd
