/*
 * Serves two fixed Japanese messages as public strings of a singleton, set when it is constructed.
 */
#pragma once
// Fixed message texts.
#include <string>

#include "engine/Singleton.h"

namespace rsd {

class GameText : public eng::SingletonService<GameText> {
 public:
  void Awake() override { CheckInstance(); }
  std::string BreakYourRecord = "自己ベスト更新！";
  std::string TimeAttackFinish = "終了！";
};

}  // namespace rsd
