#include "ads/NoAdModeManager.h"

#include <cstdio>

#include "ads/AdMobFacade.h"
#include "persistence/DebugModeManager.h"
#include "persistence/GameConfig.h"
#include "persistence/PrefsStore.h"
#include "text/Text.h"

namespace rsd {
namespace {
constexpr const char* kNoAdClass = "NoAdModeManager";
}

// No duplicate check here: this service is registered by the first lookup, which may come from
// another object's creation step before this one runs.
void NoAdModeManager::Awake() { EnsureLoaded(); }

void NoAdModeManager::EnsureLoaded() {
  if (loaded_) return;
  loaded_ = true;
  LoadData();
  auto* debug = DebugModeManager::Instance();
  if (debug != nullptr && debug->ResetNoAdFlag) ResetData();
}

void NoAdModeManager::LoadData() {
  eng::log::Trace(kNoAdClass, "LoadData");
  auto& store = *ports().store;
  const auto& clock = *ports().clock;
  const auto* config = GameConfig::Instance();
  if (config == nullptr) return;  // the lookup has logged the missing service
  const std::string flagKey(config->IsNoAdMode_PrefsKey);
  const std::string tillKey(config->NoAdTillDateTime_PrefsKey);

  IsNoAdMode = store.HasKey(flagKey) && PrefsStore::LoadOrDefault<std::int32_t>(store, flagKey, 0) > 0;
  if (!store.HasKey(tillKey)) {
    TillDateTime = eng::DateTime::MinValue();
    SaveData();
    return;
  }
  eng::log::Write("No Ad Mode Now");
  TillDateTime = PrefsStore::LoadDateOr(store, clock, tillKey, eng::DateTime::MinValue(), [this](const std::string& why) {
    // An end that cannot be read cannot be honoured: the period is off, and the next save
    // overwrites the bad value.
    eng::log::Write(std::string(kNoAdClass) + " - " + why + "; ad-free period treated as off");
    IsNoAdMode = false;
  });
  MyDebugger::Log("TillDateTime", TillDateTime.ToIso());
}

void NoAdModeManager::SaveData() {
  auto& store = *ports().store;
  const auto* config = GameConfig::Instance();
  if (config == nullptr) return;
  PrefsStore::SetPrefsData(store, config->IsNoAdMode_PrefsKey, IsNoAdMode);
  PrefsStore::SetPrefsData(store, *ports().clock, config->NoAdTillDateTime_PrefsKey, TillDateTime);
  store.Save();
}

void NoAdModeManager::ResetData() {
  IsNoAdMode = false;
  TillDateTime = eng::DateTime::MinValue();
  SaveData();
}

void NoAdModeManager::SetIsNoAdMode(bool isNoAdMode, eng::DateTime tillDateTime) {
  eng::log::Trace(kNoAdClass, "SetIsNoAdMode");
  eng::log::Write("tillDateTime = " + tillDateTime.ToIso());
  IsNoAdMode = isNoAdMode;
  TillDateTime = tillDateTime;
  SaveData();
}

eng::DateTime NoAdModeManager::NoAdPeriodEnd(eng::DateTime nowLocal, bool debugNoAdReward, int dateSpan,
                                             int testSeconds) {
  if (debugNoAdReward) return nowLocal.AddSeconds(testSeconds);
  const eng::DateTime day = nowLocal.AddDays(dateSpan + 1).Date();
  return eng::DateTime(day.Ticks(), eng::DateTimeKind::Unspecified);
}

void NoAdModeManager::StartRewardedPeriod() {
  const auto* config = GameConfig::Instance();
  if (config == nullptr) return;
  auto* debug = DebugModeManager::Instance();
  const bool debugReward = debug != nullptr && debug->isDebugNoAdReward;
  SetIsNoAdMode(true, NoAdPeriodEnd(ports().clock->NowLocal(), debugReward, config->NoAdRewardDateSpan,
                                    config->NoAdRewardSecondSpan_Test));
}

std::string NoAdModeManager::TillDateLabel(eng::DateTime tillDateTime) {
  const eng::DateTime shown = tillDateTime.AddSeconds(-kLabelLeadSeconds);
  char yy[8];
  std::snprintf(yy, sizeof yy, "%02d", shown.Year() % 100);
  return tx::Format<tx::ads_no_ad_till>(yy, shown.Month(), shown.Day());
}

void NoAdModeManager::Update(float /*dt*/) {
  if (noAdModeTextComponent != nullptr) noAdModeTextComponent->text.clear();
  if (noAdTillDateTimeTextComponent != nullptr) noAdTillDateTimeTextComponent->text.clear();
  if (!IsNoAdMode) return;
  // An end within 10 seconds of the minimum has no day before it to show.
  if (TillDateTime.Ticks() >= static_cast<std::int64_t>(kLabelLeadSeconds) * eng::DateTime::kTicksPerSecond &&
      noAdTillDateTimeTextComponent != nullptr) {
    if (TillDateTime.Ticks() != labelTicks_ || tx::CurrentLanguage() != labelLanguage_) {
      label_ = TillDateLabel(TillDateTime);
      labelTicks_ = TillDateTime.Ticks();
      labelLanguage_ = tx::CurrentLanguage();
    }
    noAdTillDateTimeTextComponent->text = label_;
  }
  auto* debug = DebugModeManager::Instance();
  if (debug != nullptr && debug->DebugModeFlag && noAdModeTextComponent != nullptr) {
    noAdModeTextComponent->text = tx::Get(tx::ads_no_ad_mode);
  }
}

void NoAdModeManagerObserver_AdMob::Update(float /*dt*/) {
  auto* noAd = NoAdModeManager::Instance();
  if (noAd == nullptr || !noAd->IsNoAdMode) return;
  if (ports().clock->NowLocal() > noAd->TillDateTime) {
    eng::log::Write("NoAdモード終了");
    if (adMobFacade != nullptr) adMobFacade->FinishNoAdMode();
  }
}

}  // namespace rsd
