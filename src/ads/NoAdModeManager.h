#pragma once
// The ad-free period a watched rewarded video earns: a stored flag and end date-time, the label
// saying until which day ads are hidden, and the per-frame check that ends the period.
#include <string>

#include "engine/Engine.h"
#include "text/Text.h"

namespace rsd {

class AdMobFacade;

class NoAdModeManager : public eng::SingletonService<NoAdModeManager> {
 public:
  static constexpr double kLabelLeadSeconds = 10.0;

  // Loads the stored state (once; the director may ask for it before this creation step runs).
  void Awake() override;
  void Update(float dt) override;

  void EnsureLoaded();
  void LoadData();
  void SaveData();
  void ResetData();
  void SetIsNoAdMode(bool isNoAdMode, eng::DateTime tillDateTime);

  // The director's reward handler: a period from now (see NoAdPeriodEnd), stored at once.
  void StartRewardedPeriod();
  // The director's end of a period: flag off, end at the minimum, stored at once.
  void EndPeriod() { SetIsNoAdMode(false, eng::DateTime::MinValue()); }

  // Midnight that starts day (dateSpan + 1) after the local date of `nowLocal` (kind
  // unspecified); with the debug switch, `nowLocal` + `testSeconds`.
  static eng::DateTime NoAdPeriodEnd(eng::DateTime nowLocal, bool debugNoAdReward, int dateSpan, int testSeconds);
  // "'yy/M/dまで広告非表示" ("Ad-free until 'yy/M/d") for the day that ends 10 seconds before the end.
  static std::string TillDateLabel(eng::DateTime tillDateTime);

  bool IsNoAdMode = false;
  eng::DateTime TillDateTime;
  eng::Text* noAdModeTextComponent = nullptr;
  eng::Text* noAdTillDateTimeTextComponent = nullptr;

 private:
  bool loaded_ = false;
  // The label of the last end date shown: the text is rebuilt only when the date or the language
  // changes.
  std::int64_t labelTicks_ = -1;
  tx::Language labelLanguage_ = tx::Language::Japanese;
  std::string label_;
};

// Each frame: ends a running period whose end has passed (once: the flag is cleared in the frame).
class NoAdModeManagerObserver_AdMob : public eng::Behaviour {
 public:
  void Update(float dt) override;
  AdMobFacade* adMobFacade = nullptr;
};

}  // namespace rsd
