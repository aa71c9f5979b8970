#include "records/GameSettingManager.h"

#include "engine/Log.h"
#include "persistence/GameConfig.h"
#include "persistence/PrefsStore.h"
#include "quizdata/GameConverter.h"

namespace rsd {

namespace {

// A number outside its enumeration (a damaged store, or one written by a later version) would
// reach every reader unchanged; it reads as the default instead and the key is logged.
template <GameEnumType E>
E DecodedOrDefault(std::string_view key, std::int32_t stored, E fallback) {
  if (IsDefined<E>(stored)) return static_cast<E>(stored);
  eng::log::Write("PrefsStore - " + std::string(key) + ": " + std::to_string(stored) +
                  " is not a value of the setting; using the default");
  return fallback;
}

// A stored number that is not one of the offered values reads as the default, logged.
template <std::size_t N>
int OfferedOrDefault(std::string_view key, std::int32_t stored, const std::array<int, N>& offered, int fallback) {
  for (const int v : offered) {
    if (v == stored) return v;
  }
  eng::log::Write("PrefsStore - " + std::string(key) + ": " + std::to_string(stored) +
                  " is not a value of the setting; using the default");
  return fallback;
}

}  // namespace

void GameSettingManager::LoadData() {
  eng::log::Trace("GameSettingManager", "LoadData");
  const GameConfig* config = GameConfig::Instance();
  const eng::KeyValueStore* store = ports().store;
  if (config == nullptr || store == nullptr) return;
  auto read = [&](const auto& key, std::int32_t absent) {
    return PrefsStore::LoadOrDefault<std::int32_t>(*store, key, absent);
  };
  Setting_FanPractice = GameConverter::ConvertToSettingFanPractice(read(config->Setting_IsFanPractice_PrefsKey, 1));
  Setting_FuPractice = GameConverter::ConvertToSettingFuPractice(read(config->Setting_IsFuPractice_PrefsKey, 1));
  Setting_ScorePractice = GameConverter::ConvertToSettingScorePractice(read(config->Setting_IsScorePractice_PrefsKey, 1));
  auto readEnum = [&](const auto& key, auto fallback) {
    return DecodedOrDefault(key, read(key, ToInt(fallback)), fallback);
  };
  setting_QuizSum = readEnum(config->Setting_QuizSum_PrefsKey, GameEnum::Setting_QuizSum::ALL);
  setting_QuizScope = readEnum(config->Setting_QuizScope_PrefsKey, GameEnum::Setting_QuizScope::ALL);
  setting_QuizOrder = readEnum(config->Setting_QuizOrder_PrefsKey, GameEnum::Setting_QuizOrder::RANDOM);
  setting_FuAnswerType = readEnum(config->Setting_FuAnswerType_PrefsKey, GameEnum::Setting_FuAnswerType::FLOOR_FU);
  setting_ScoreAnswerType =
      readEnum(config->Setting_ScoreAnswerType_PrefsKey, GameEnum::Setting_ScoreAnswerType::ACTUAL);
  Setting_IsSEOn = read(config->Setting_IsSEOn_PrefsKey, 1) == 1;
  Setting_IsKiriageManganOn = read(config->Setting_IsKiriageManganOn_PrefsKey, 0) != 0;
  Setting_IsKuitanOn = read(config->Setting_IsKuitanOn_PrefsKey, 1) == 1;
  Setting_IsTsumoPinfuOn = read(config->Setting_IsTsumoPinfuOn_PrefsKey, 1) == 1;
  Setting_ReviewDailyLimit = OfferedOrDefault(config->Setting_ReviewDailyLimit_PrefsKey,
                                              read(config->Setting_ReviewDailyLimit_PrefsKey, 20), kReviewDailyLimits, 20);
  Setting_ReviewRetentionPercent =
      OfferedOrDefault(config->Setting_ReviewRetentionPercent_PrefsKey,
                       read(config->Setting_ReviewRetentionPercent_PrefsKey, 90), kReviewRetentionPercents, 90);
  const int first = static_cast<int>(FirstLanguage());
  const std::int32_t language = read(config->Setting_Language_PrefsKey, first);
  if (language != 0 && language != 1) {
    eng::log::Write("PrefsStore - " + config->Setting_Language_PrefsKey + ": " + std::to_string(language) +
                    " is not a value of the setting; using the default");
  }
  Setting_Language = tx::LanguageFromInt(language == 0 || language == 1 ? language : first);
  ShowLanguage(true);
}

void GameSettingManager::ShowLanguage(bool forRunToo) {
  const int forRun = ports().languageForRun;
  tx::SetLanguage(forRunToo && forRun >= 0 ? tx::LanguageFromInt(forRun) : Setting_Language);
  scene().RefreshTexts();
}

void GameSettingManager::ChooseLanguage(tx::Language language) {
  Setting_Language = language;
  ShowLanguage(false);
}

void GameSettingManager::SaveData() {
  eng::log::Trace("GameSettingManager", "SaveData");
  const GameConfig* config = GameConfig::Instance();
  eng::KeyValueStore* store = ports().store;
  if (config == nullptr || store == nullptr) return;
  auto writeInt = [&](const auto& key, std::int32_t value) { PrefsStore::SetPrefsData(*store, key, value); };
  writeInt(config->Setting_IsFanPractice_PrefsKey, GameConverter::ConvertToInteger(Setting_FanPractice));
  writeInt(config->Setting_IsFuPractice_PrefsKey, GameConverter::ConvertToInteger(Setting_FuPractice));
  writeInt(config->Setting_IsScorePractice_PrefsKey, GameConverter::ConvertToInteger(Setting_ScorePractice));
  PrefsStore::SetPrefsData(*store, config->Setting_IsSEOn_PrefsKey, Setting_IsSEOn);
  writeInt(config->Setting_QuizSum_PrefsKey, ToInt(setting_QuizSum));
  writeInt(config->Setting_QuizScope_PrefsKey, ToInt(setting_QuizScope));
  writeInt(config->Setting_QuizOrder_PrefsKey, ToInt(setting_QuizOrder));
  writeInt(config->Setting_FuAnswerType_PrefsKey, ToInt(setting_FuAnswerType));
  writeInt(config->Setting_ScoreAnswerType_PrefsKey, ToInt(setting_ScoreAnswerType));
  PrefsStore::SetPrefsData(*store, config->Setting_IsKiriageManganOn_PrefsKey, Setting_IsKiriageManganOn);
  PrefsStore::SetPrefsData(*store, config->Setting_IsKuitanOn_PrefsKey, Setting_IsKuitanOn);
  PrefsStore::SetPrefsData(*store, config->Setting_IsTsumoPinfuOn_PrefsKey, Setting_IsTsumoPinfuOn);
  writeInt(config->Setting_Language_PrefsKey, static_cast<std::int32_t>(Setting_Language));
  writeInt(config->Setting_ReviewDailyLimit_PrefsKey, Setting_ReviewDailyLimit);
  writeInt(config->Setting_ReviewRetentionPercent_PrefsKey, Setting_ReviewRetentionPercent);
  store->Save();
}

void GameSettingManager::ResetSetting() {
  eng::log::Trace("GameSettingManager", "ResetSetting");
  Setting_IsSEOn = true;
  Setting_IsKiriageManganOn = false;
  Setting_IsKuitanOn = true;
  Setting_IsTsumoPinfuOn = true;
  Setting_FanPractice = GameEnum::Setting_FanPractice::On;
  Setting_FuPractice = GameEnum::Setting_FuPractice::On;
  Setting_ScorePractice = GameEnum::Setting_ScorePractice::On;
  setting_QuizSum = GameEnum::Setting_QuizSum::ALL;
  setting_QuizScope = GameEnum::Setting_QuizScope::ALL;
  setting_QuizOrder = GameEnum::Setting_QuizOrder::RANDOM;
  setting_FuAnswerType = GameEnum::Setting_FuAnswerType::FLOOR_FU;
  setting_ScoreAnswerType = GameEnum::Setting_ScoreAnswerType::ACTUAL;
  ChooseLanguage(FirstLanguage());
  Setting_ReviewDailyLimit = 20;
  Setting_ReviewRetentionPercent = 90;
  SaveData();
}

}  // namespace rsd
