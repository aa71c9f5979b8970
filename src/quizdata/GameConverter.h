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
  static std::string_view ConvertToString(GameEnum::Kaze kaze);
  // 1..5 → that grade; anything else NONE.
  static GameEnum::ManganInfo ConvertToManganInfo(int val);
  static std::string_view ConvertToString(GameEnum::ManganInfo info);
  // 36 and numbers outside 0..54 throw.
  static std::string_view ConvertYakuNumToString(int yakuNum);
  // Non-throwing form for parsers: empty when the number has no name.
  static std::string_view YakuNameOrEmpty(int yakuNum);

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
