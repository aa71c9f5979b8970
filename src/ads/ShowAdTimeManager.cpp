#include "ads/ShowAdTimeManager.h"

#include "persistence/DebugModeManager.h"
#include "persistence/GameConfig.h"
#include "records/GameRecordManagers.h"

namespace rsd {

InterstitialDecision ShowAdTimeManager::Apply(std::int32_t& answerQuizSumAd, eng::DateTime& lastShowAdTime,
                                              eng::DateTime nowUtc, const InterstitialRule& rule,
                                              GameEnum::InterstitialTiming timing) {
  InterstitialDecision d;
  // The clock is only consulted once enough quizzes are done.
  d.due = rule.intervalNum > 0 && answerQuizSumAd >= rule.intervalNum &&
          nowUtc >= lastShowAdTime.AddMinutes(rule.intervalMinutes);
  if (d.due) {
    answerQuizSumAd %= rule.intervalNum;
    lastShowAdTime = nowUtc;
  }
  d.show = d.due || rule.debugInterstitialAdMode;
  d.preload = timing == GameEnum::InterstitialTiming::NORMAL_PRACTICE && !d.due &&
              (rule.debugInterstitialAdMode || answerQuizSumAd > rule.intervalNum / 2);
  return d;
}

InterstitialDecision ShowAdTimeManager::DecideInterstitial(GameEnum::InterstitialTiming timing) {
  const auto* config = GameConfig::Instance();
  auto* debug = DebugModeManager::Instance();
  auto* records = CurrentGameRecordManager::Instance();
  if (records == nullptr) return {};  // the lookup has logged the missing service
  InterstitialRule rule;
  if (config != nullptr) {
    rule.intervalNum = config->ShowInterstitialIntervalNum;
    rule.intervalMinutes = config->ShowInterstitialIntervalMinutes;
  }
  rule.debugInterstitialAdMode = debug != nullptr && debug->isDebugInterstitialAdMode;
  std::int32_t count = records->AnswerQuizSum_Ad;
  const InterstitialDecision d = Apply(count, LastShowAdTime, ports().clock->NowUtc(), rule, timing);
  records->AnswerQuizSum_Ad = count;
  if (d.due && timing == GameEnum::InterstitialTiming::BACK_TO_TITLE_TIME_ATTACK) eng::log::Write("$$$AdTiming");
  return d;
}

}  // namespace rsd
