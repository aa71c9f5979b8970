#include "engagement/ReviewRecords.h"

#include <type_traits>

#include "persistence/DebugModeManager.h"
#include "persistence/GameConfig.h"
#include "persistence/PrefsStore.h"

namespace rsd {
namespace {

// Key texts; empty when the configuration service is missing (its lookup has logged that).
std::string KeyOf(std::string GameConfig::*field) {
  const GameConfig* config = GameConfig::Instance();
  return config != nullptr ? config->*field : std::string();
}

bool DebugMode() {
  auto* debug = DebugModeManager::Instance();
  return debug != nullptr && debug->DebugModeFlag;
}

// A stored date that cannot be read: logged with its key and left in the store untouched, so
// nothing is lost; the run goes on with the minimum date-time.
eng::DateTime LoadDateOrMinimum(const eng::KeyValueStore& store, const eng::Clock& clock, const std::string& key,
                                const char* owner) {
  return PrefsStore::LoadDateOr(store, clock, key, eng::DateTime::MinValue(), [owner](const std::string& why) {
    eng::log::Write(std::string(owner) + " - " + why + "; kept as stored, using the minimum date-time");
  });
}

// Every record here saves the same way: its one value under its configured key, then a flush.
template <class T>
void SaveOne(eng::KeyValueStore& store, const eng::Clock& clock, std::string GameConfig::*field, const T& value) {
  const std::string key = KeyOf(field);
  if (key.empty()) return;
  if constexpr (std::is_same_v<T, eng::DateTime>) {
    PrefsStore::SetPrefsData(store, clock, key, value);
  } else {
    PrefsStore::SetPrefsData(store, key, value);
  }
  store.Save();
}

}  // namespace

void UserReviewedManager::LoadData() {
  eng::log::Trace("UserReviewedManager", "LoadData");
  const auto& store = *ports().store;
  const std::string key = KeyOf(&GameConfig::IsUserReviewedPrefsKey);
  if (key.empty()) return;
  IsUserReviewed = store.HasKey(key) && PrefsStore::LoadOrDefault<std::int32_t>(store, key, 0) > 0;
  if (DebugMode()) IsUserReviewed = false;
}

void UserReviewedManager::SaveData() {
  SaveOne(*ports().store, *ports().clock, &GameConfig::IsUserReviewedPrefsKey, IsUserReviewed);
}

void UserStartAppDateManager::LoadData() {
  eng::log::Trace("UserStartAppDateManager", "LoadData");
  const auto& store = *ports().store;
  const auto& clock = *ports().clock;
  const std::string key = KeyOf(&GameConfig::StartAppDateTimePrefsKey);
  if (key.empty()) return;
  if (store.HasKey(key)) {
    StartAppDateTime = LoadDateOrMinimum(store, clock, key, "UserStartAppDateManager");
  } else {
    // The first start is recorded once and never changes afterwards.
    StartAppDateTime = clock.NowUtc();
    SaveData();
  }
  const eng::DateTime stored = LoadDateOrMinimum(store, clock, key, "UserStartAppDateManager");
  eng::log::Write("@@@" + stored.ToIso());
}

void UserStartAppDateManager::SaveData() {
  SaveOne(*ports().store, *ports().clock, &GameConfig::StartAppDateTimePrefsKey, StartAppDateTime);
}

void LastReviewRequestDatetimeManager::LoadData() {
  const auto& store = *ports().store;
  const std::string key = KeyOf(&GameConfig::LastReviewRequestDatetimePrefsKey);
  if (key.empty()) return;
  if (!store.HasKey(key)) {
    LastReviewRequestDatetime = eng::DateTime::MinValue();
    SaveData();
  } else {
    LastReviewRequestDatetime = LoadDateOrMinimum(store, *ports().clock, key, "LastReviewRequestDatetimeManager");
  }
  if (DebugMode()) LastReviewRequestDatetime = eng::DateTime::MinValue();
}

void LastReviewRequestDatetimeManager::SaveData() {
  SaveOne(*ports().store, *ports().clock, &GameConfig::LastReviewRequestDatetimePrefsKey, LastReviewRequestDatetime);
}

}  // namespace rsd
