#include "persistence/GameConfig.h"

namespace rsd {

// The field name comes from the preprocessor, independently of the text each field is given.
#define RSD_KEY_FIELD(field) GameConfig::KeyField { #field, &GameConfig::field }

const std::array<GameConfig::KeyField, 28>& GameConfig::KeyFields() {
  static const std::array<KeyField, 28> kFields = {
      RSD_KEY_FIELD(TotalQuestionSumPrefsKey),
      RSD_KEY_FIELD(TotalCorrectSumPrefsKey),
      RSD_KEY_FIELD(RecentResultsPrefsKey),
      RSD_KEY_FIELD(CorrectQuizNumberListPrefsKey),
      RSD_KEY_FIELD(ConsecutiveCorrectAnswersPrefsKey),
      RSD_KEY_FIELD(LongestConsecutiveCorrectAnswersPrefsKey),
      RSD_KEY_FIELD(TimeAttackBestTime_5Q_PrefsKey),
      RSD_KEY_FIELD(TimeAttackBestTime_10Q_PrefsKey),
      RSD_KEY_FIELD(Setting_IsFanPractice_PrefsKey),
      RSD_KEY_FIELD(Setting_IsFuPractice_PrefsKey),
      RSD_KEY_FIELD(Setting_IsScorePractice_PrefsKey),
      RSD_KEY_FIELD(Setting_IsSEOn_PrefsKey),
      RSD_KEY_FIELD(Setting_QuizSum_PrefsKey),
      RSD_KEY_FIELD(Setting_QuizScope_PrefsKey),
      RSD_KEY_FIELD(Setting_QuizOrder_PrefsKey),
      RSD_KEY_FIELD(Setting_FuAnswerType_PrefsKey),
      RSD_KEY_FIELD(Setting_ScoreAnswerType_PrefsKey),
      RSD_KEY_FIELD(Setting_IsKiriageManganOn_PrefsKey),
      RSD_KEY_FIELD(Setting_IsKuitanOn_PrefsKey),
      RSD_KEY_FIELD(Setting_IsTsumoPinfuOn_PrefsKey),
      RSD_KEY_FIELD(Setting_Language_PrefsKey),
      RSD_KEY_FIELD(IsNoAdMode_PrefsKey),
      RSD_KEY_FIELD(NoAdTillDateTime_PrefsKey),
      RSD_KEY_FIELD(StartAppDateTimePrefsKey),
      RSD_KEY_FIELD(IsUserReviewedPrefsKey),
      RSD_KEY_FIELD(LastReviewRequestDatetimePrefsKey),
      RSD_KEY_FIELD(Setting_ReviewDailyLimit_PrefsKey),
      RSD_KEY_FIELD(Setting_ReviewRetentionPercent_PrefsKey),
  };
  return kFields;
}

#undef RSD_KEY_FIELD

const std::array<std::string GameConfig::*, 38>& GameConfig::YakuUrlFields() {
  static const std::array<std::string GameConfig::*, 38> kFields = {
      &GameConfig::MenzentsumoUrl,     &GameConfig::RihchiUrl,          &GameConfig::IppatsuUrl,
      &GameConfig::YakuhaiUrl,         &GameConfig::TanyaoUrl,          &GameConfig::PinfuUrl,
      &GameConfig::IhpehkohUrl,        &GameConfig::HaiteiUrl,          &GameConfig::HohteiUrl,
      &GameConfig::RinshankaihouUrl,   &GameConfig::ChankanUrl,         &GameConfig::W_RIHCHI_Url,
      &GameConfig::SANSHOKUDOUJUN_Url, &GameConfig::SANSHOKUDOUKOH_Url, &GameConfig::SANANKOH_Url,
      &GameConfig::IKKITSUUKAN_Url,    &GameConfig::CHIHTOITSU_Url,     &GameConfig::TOITOIHOH_Url,
      &GameConfig::CHANTA_Url,         &GameConfig::SANKANTSU_Url,      &GameConfig::RYANPEHKOH_Url,
      &GameConfig::JUNCHAN_Url,        &GameConfig::HONIHSOH_Url,       &GameConfig::SHOUSANGEN_Url,
      &GameConfig::HONROHTOH_Url,      &GameConfig::CHINIHSOH_Url,      &GameConfig::SUHANKOH_Url,
      &GameConfig::DAISANGEN_Url,      &GameConfig::KOKUSHIMUSOU_Url,   &GameConfig::RYUHIHSOH_Url,
      &GameConfig::TSUHIHSOH_Url,      &GameConfig::CHINROHTOH_Url,     &GameConfig::SUHKANTSU_Url,
      &GameConfig::SHOHSUHSHIH_Url,    &GameConfig::DAISUHSHIH_Url,     &GameConfig::CHUHRENPOHTOH_Url,
      &GameConfig::CHIHHOH_Url,        &GameConfig::TENHOH_Url,
  };
  return kFields;
}

}  // namespace rsd
