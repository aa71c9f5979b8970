#pragma once
// What one fu group of an answer is, read from its tiles and its fu so that both always agree with
// the figure shown beside it: the reason the answer prints and the concept the weak points count.
#include <string>
#include <string_view>

#include "quizdata/QuizData.h"

namespace rsd {

struct FuGroupKind {
  // "暗刻・么九牌", "明槓・中張牌", "雀頭（役牌）" ...; empty for a group it cannot explain.
  std::string reason;
  // "fu.closed_pung_terminal", "fu.value_pair" ...; empty for a group that tests no fu concept.
  std::string_view conceptKey;
};

[[nodiscard]] FuGroupKind FuGroupOf(const MentsuFu& group);

}  // namespace rsd
