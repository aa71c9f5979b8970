#pragma once
// The rule sets of real tables, as data: which house rules each one plays, the version and year of
// the rules it follows, and which of its cells the published rules leave in doubt (shown as such
// rather than guessed). Choosing one sets every house rule; the answers are then that table's.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/ports/HouseRules.h"
#include "quizdata/QuizData.h"
#include "text/TextIds.h"

namespace rsd {

using eng::HouseRules;

// The stored values of Setting_RulePreset_PrefsKey.
enum class RulePreset : int { CUSTOM = 0, TENHOU = 1, MAHJONG_SOUL = 2, M_LEAGUE = 3, WRC_2022 = 4, EMA_2016 = 5 };
inline constexpr int kRulePresetCount = 6;

// One cell of a preset's table; a preset marks the cells its sources leave in doubt.
enum class RuleItem : std::uint8_t {
  KIRIAGE_MANGAN,
  DOUBLE_WIND_PAIR_FU,
  KAZOE_YAKUMAN,
  DOUBLE_YAKUMAN,
  YAKUMAN_STACKING,
  KUITAN,
  TSUMO_PINFU,
  YEAR,
};
inline constexpr int kRuleItemCount = 8;

struct RulePresetData {
  RulePreset preset;
  tx::Id name;     // 天鳳, Mリーグ, …
  tx::Id version;  // 段位戦, 公式ルール, …
  int year;
  HouseRules rules;
  std::uint16_t doubtful = 0;  // bit (1 << RuleItem) for each cell in doubt

  [[nodiscard]] bool IsDoubtful(RuleItem item) const { return (doubtful >> static_cast<int>(item) & 1) != 0; }
};

// The five presets in their stored order (Tenhou first).
[[nodiscard]] std::span<const RulePresetData> RulePresets();
// The preset's data; nothing for CUSTOM or a value outside the list.
[[nodiscard]] const RulePresetData* FindRulePreset(RulePreset preset);
// A stored int as a preset: anything unknown is CUSTOM (the stored single rules then apply).
[[nodiscard]] RulePreset RulePresetFromInt(int value);

// The preset's name in the current language; "カスタム" for CUSTOM.
[[nodiscard]] std::string_view RulePresetName(RulePreset preset);

// Whether two rule sets give the quiz a different han, fu, limit or score.
[[nodiscard]] bool AnswersDiffer(const QuizData& quiz, const HouseRules& a, const HouseRules& b);
// A quiz whose answer is not the same under every preset: the quiz screen marks it.
[[nodiscard]] bool IsRuleDependent(const QuizData& quiz);

// The quiz's answer under every preset, one entry per preset whose answer differs from the
// answer under `current` ("Mリーグ: 8000（切り上げ満貫）"); empty when no preset differs.
// Presets with the same answer share one entry ("天鳳・雀魂: 7700").
[[nodiscard]] std::string PresetAnswerLine(const QuizData& quiz, const HouseRules& current);

}  // namespace rsd
