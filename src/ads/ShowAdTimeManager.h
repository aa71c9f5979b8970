#pragma once
// When the flows show an interstitial: every `ShowInterstitialIntervalNum` completed quizzes, but
// no sooner than `ShowInterstitialIntervalMinutes` (UTC) after the last one; and when the practice
// flow should load one ahead of time.
#include <cstdint>

#include "engine/Engine.h"
#include "quizdata/GameEnum.h"

namespace rsd {

struct InterstitialDecision {
  bool due = false;      // the rule fired: the count was reduced and the time recorded
  bool show = false;     // call AdMobFacade::ShowInterstitialAd with the timing
  bool preload = false;  // call AdMobFacade::RequestInterstitialAd (practice only)
  friend bool operator==(const InterstitialDecision&, const InterstitialDecision&) = default;
};

struct InterstitialRule {
  std::int32_t intervalNum = 10;
  std::int32_t intervalMinutes = 3;
  bool debugInterstitialAdMode = false;
};

class ShowAdTimeManager : public eng::SingletonService<ShowAdTimeManager> {
 public:
  void Awake() override { CheckInstance(); }

  // The whole rule on plain values: updates the counter and the last show time when due.
  static InterstitialDecision Apply(std::int32_t& answerQuizSumAd, eng::DateTime& lastShowAdTime, eng::DateTime nowUtc,
                                    const InterstitialRule& rule, GameEnum::InterstitialTiming timing);

  // The flows' entry point: reads CurrentGameRecordManager.AnswerQuizSum_Ad, GameConfig, the
  // debug switch and the UTC clock, applies the rule, and writes back the counter.
  InterstitialDecision DecideInterstitial(GameEnum::InterstitialTiming timing);

  eng::DateTime LastShowAdTime = eng::DateTime::MinValue();
};

}  // namespace rsd
