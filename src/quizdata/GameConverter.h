#pragma once
// Stateless conversions between enumerations, numbers and texts. A conversion that cannot convert
// throws (std::invalid_argument, or std::logic_error "not implemented"), except the total ones that
// say what they fall back to.
#include <cstdint>
#include <string_view>

#include "engine/Widgets.h"
#include "quizdata/GameEnum.h"

namespace rsd {

class GameConverter {
 public:
  GameConverter() = delete;

  // 1..4 → TON..PEH; other numbers log "Unknown : <n>" and throw.
  static GameEnum::Kaze ConvertToKaze(int val);
  // The wind's name in the player's language.
  static std::string_view ConvertToString(GameEnum::Kaze kaze);
  // 1..5 → that grade; anything else NONE.
  static GameEnum::ManganInfo ConvertToManganInfo(int val);
  // The grade's name in the player's language; empty for NONE.
  static std::string_view ConvertToString(GameEnum::ManganInfo info);
  // The bank's own (Japanese) name of a yaku, the data the parser and the choice lists compare.
  // 36 and numbers outside 0..54 throw.
  static std::string_view ConvertYakuNumToString(int yakuNum);
  // Non-throwing form for parsers: empty when the number has no name.
  static std::string_view YakuNameOrEmpty(int yakuNum);
  // The name a player reads, in the player's language; empty when the number has no name.
  static std::string_view YakuShownName(int yakuNum);
  // The shown name of the yaku the bank calls `bankName`; a name the bank does not use comes back
  // as it is.
  static std::string_view YakuShownNameOf(std::string_view bankName);

  static std::int32_t ConvertToInteger(GameEnum::Setting_QuizSum quizSum);
  static std::int32_t ConvertToInteger(GameEnum::ScoreViewFu fu);
  static std::int32_t ConvertToInteger(GameEnum::TimeAttackRule rule);
  static std::int32_t ConvertToInteger(GameEnum::QuizCanvasButton button);
  static std::int32_t ConvertToInteger(GameEnum::TimeAttackQuizButton button);
  static std::int32_t ConvertToInteger(GameEnum::Setting_FanPractice practice);
  static std::int32_t ConvertToInteger(GameEnum::Setting_FuPractice practice);
  static std::int32_t ConvertToInteger(GameEnum::Setting_ScorePractice practice);
  static GameEnum::Setting_FanPractice ConvertToSettingFanPractice(int v);
  static GameEnum::Setting_FuPractice ConvertToSettingFuPractice(int v);
  static GameEnum::Setting_ScorePractice ConvertToSettingScorePractice(int v);

  // Index into the 75 tile pictures; an unaccepted code logs "Unknown : <text>" and gives 34.
  static int ConvertToSpriteIndex(std::string_view haiText);
  // The picture itself, from the GameSprite service when one is in the scene.
  static const eng::Sprite& ConvertToSprite(std::string_view haiText);
};

}  // namespace rsd
