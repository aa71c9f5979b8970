#pragma once
// The one configuration value filled at run time.
#include "engine/Singleton.h"

namespace rsd {

class FixedSettingManager : public eng::SingletonService<FixedSettingManager> {
 public:
  void Awake() override { CheckInstance(); }
  int QuizSum = 0;  // quizzes loaded so far; the quiz loader counts it up
};

}  // namespace rsd
