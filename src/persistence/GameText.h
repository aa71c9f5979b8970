#pragma once
// Fixed message texts, in the player's language at the moment they are read.
#include <string>

#include "engine/Singleton.h"
#include "text/Text.h"

namespace rsd {

class GameText : public eng::SingletonService<GameText> {
 public:
  void Awake() override { CheckInstance(); }
  std::string BreakYourRecord() const { return std::string(tx::Get(tx::timeattack_best_time_broken)); }
  std::string TimeAttackFinish() const { return std::string(tx::Get(tx::timeattack_finish)); }
};

}  // namespace rsd
