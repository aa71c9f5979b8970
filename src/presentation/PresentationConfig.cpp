#include "presentation/PresentationConfig.h"

#include "persistence/GameColor.h"

namespace rsd {
namespace {
// The service when the scene has one; no missing-service line for a display built without it.
template <class T>
const T* Service() {
  if (T::HasInstance()) return T::Instance();
  eng::Scene* scene = eng::Scene::Current();
  if (scene != nullptr && scene->FindObjectOfType<T>() != nullptr) return T::Instance();
  return nullptr;
}
}  // namespace

const GameConfig& Config() {
  if (const GameConfig* c = Service<GameConfig>()) return *c;
  static const GameConfig defaults;
  return defaults;
}

QuizDisplayConstants DisplayConstants(const GameConfig& config) {
  QuizDisplayConstants c;
  c.haiDisplayRate = config.HaiDisplayRate;
  c.haiDisplayInterval = config.HaiDisplayInterval;
  c.doraHaiDisplayRate = config.DoraHaiDisplayRate;
  c.fuHaiDisplayRate = config.FuHaiDisplayRate;
  c.kakanScale = config.KakanScale;
  c.fanMiniFontSize = config.FanMiniFontSize;
  return c;
}

StatisticsConstants StatisticsColours(const GameConfig& config) {
  StatisticsConstants c;
  c.goodRateBorder = config.GoodRateBorder;
  c.consecutiveCorrectAnswersValuateBorder = config.ConsecutiveCorrectAnswersValuateBorder;
  if (const GameColor* colors = Service<GameColor>()) c.goodTextColor = colors->GoodTextColor;
  return c;
}

}  // namespace rsd
