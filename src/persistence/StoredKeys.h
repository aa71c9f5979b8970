#pragma once
// Every stored-setting key and how its value is encoded. GameConfig's key fields take their texts
// from here, and the store dump uses it to decode values.
#include <array>
#include <optional>
#include <string_view>

namespace rsd {

enum class StoredType { Bool, Int, Float, DateTime, BoolList, IntList };

struct StoredKey {
  std::string_view name;
  StoredType type;
};

inline constexpr std::array<StoredKey, 28> kStoredKeys = {{
    {"TotalQuestionSumPrefsKey", StoredType::Int},
    {"TotalCorrectSumPrefsKey", StoredType::Int},
    {"RecentResultsPrefsKey", StoredType::BoolList},
    {"CorrectQuizNumberListPrefsKey", StoredType::IntList},
    {"ConsecutiveCorrectAnswersPrefsKey", StoredType::Int},
    {"LongestConsecutiveCorrectAnswersPrefsKey", StoredType::Int},
    {"TimeAttackBestTime_5Q_PrefsKey", StoredType::Float},
    {"TimeAttackBestTime_10Q_PrefsKey", StoredType::Float},
    {"Setting_IsFanPractice_PrefsKey", StoredType::Int},  // three-state setting, not a boolean
    {"Setting_IsFuPractice_PrefsKey", StoredType::Int},
    {"Setting_IsScorePractice_PrefsKey", StoredType::Int},
    {"Setting_IsSEOn_PrefsKey", StoredType::Bool},
    {"Setting_QuizSum_PrefsKey", StoredType::Int},
    {"Setting_QuizScope_PrefsKey", StoredType::Int},
    {"Setting_QuizOrder_PrefsKey", StoredType::Int},
    {"Setting_FuAnswerType_PrefsKey", StoredType::Int},
    {"Setting_ScoreAnswerType_PrefsKey", StoredType::Int},
    {"Setting_IsKiriageManganOn_PrefsKey", StoredType::Bool},
    {"Setting_IsKuitanOn_PrefsKey", StoredType::Bool},
    {"Setting_IsTsumoPinfuOn_PrefsKey", StoredType::Bool},
    {"Setting_Language_PrefsKey", StoredType::Int},
    {"IsNoAdMode_PrefsKey", StoredType::Bool},
    {"NoAdTillDateTime_PrefsKey", StoredType::DateTime},
    {"StartAppDateTimePrefsKey", StoredType::DateTime},
    {"IsUserReviewedPrefsKey", StoredType::Bool},
    {"LastReviewRequestDatetimePrefsKey", StoredType::DateTime},
    {"Setting_ReviewDailyLimit_PrefsKey", StoredType::Int},
    {"Setting_ReviewRetentionPercent_PrefsKey", StoredType::Int},
}};

constexpr std::optional<StoredType> StoredTypeOf(std::string_view key) {
  for (const auto& k : kStoredKeys) {
    if (k.name == key) return k.type;
  }
  return std::nullopt;
}

}  // namespace rsd
