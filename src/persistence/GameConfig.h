#pragma once
// Stored-setting keys (each key's text is its field name), thresholds, sizes and addresses.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Singleton.h"
#include "persistence/ConfigValues.h"

namespace rsd {

class GameConfig : public eng::SingletonService<GameConfig> {
 public:
  void Awake() override { CheckInstance(); }

  // ---- Stored-setting keys ----
  std::string TotalQuestionSumPrefsKey = "TotalQuestionSumPrefsKey";
  std::string TotalCorrectSumPrefsKey = "TotalCorrectSumPrefsKey";
  std::string RecentResultsPrefsKey = "RecentResultsPrefsKey";
  std::string CorrectQuizNumberListPrefsKey = "CorrectQuizNumberListPrefsKey";
  std::string ConsecutiveCorrectAnswersPrefsKey = "ConsecutiveCorrectAnswersPrefsKey";
  std::string LongestConsecutiveCorrectAnswersPrefsKey = "LongestConsecutiveCorrectAnswersPrefsKey";
  std::string TimeAttackBestTime_5Q_PrefsKey = "TimeAttackBestTime_5Q_PrefsKey";
  std::string TimeAttackBestTime_10Q_PrefsKey = "TimeAttackBestTime_10Q_PrefsKey";
  std::string Setting_IsFanPractice_PrefsKey = "Setting_IsFanPractice_PrefsKey";
  std::string Setting_IsFuPractice_PrefsKey = "Setting_IsFuPractice_PrefsKey";
  std::string Setting_IsScorePractice_PrefsKey = "Setting_IsScorePractice_PrefsKey";
  std::string Setting_IsSEOn_PrefsKey = "Setting_IsSEOn_PrefsKey";
  std::string Setting_QuizSum_PrefsKey = "Setting_QuizSum_PrefsKey";
  std::string Setting_QuizScope_PrefsKey = "Setting_QuizScope_PrefsKey";
  std::string Setting_QuizOrder_PrefsKey = "Setting_QuizOrder_PrefsKey";
  std::string Setting_FuAnswerType_PrefsKey = "Setting_FuAnswerType_PrefsKey";
  std::string Setting_ScoreAnswerType_PrefsKey = "Setting_ScoreAnswerType_PrefsKey";
  std::string Setting_IsKiriageManganOn_PrefsKey = "Setting_IsKiriageManganOn_PrefsKey";
  std::string Setting_IsKuitanOn_PrefsKey = "Setting_IsKuitanOn_PrefsKey";
  std::string Setting_IsTsumoPinfuOn_PrefsKey = "Setting_IsTsumoPinfuOn_PrefsKey";
  std::string Setting_Language_PrefsKey = "Setting_Language_PrefsKey";  // 0 Japanese, 1 English
  std::string Setting_ChoiceStyle_PrefsKey = "Setting_ChoiceStyle_PrefsKey";  // 0 standard, 1 common mistakes
  // 0 カスタム (the single rules as stored), 1 Tenhou, 2 Mahjong Soul, 3 M-League, 4 WRC 2022, 5 EMA 2016
  std::string Setting_RulePreset_PrefsKey = "Setting_RulePreset_PrefsKey";
  std::string Setting_DoubleWindPairFu_PrefsKey = "Setting_DoubleWindPairFu_PrefsKey";  // 0 for 4 fu, 1 for 2 fu
  std::string Setting_IsKazoeYakumanOn_PrefsKey = "Setting_IsKazoeYakumanOn_PrefsKey";  // 1 on, 0 off
  std::string Setting_IsDoubleYakumanOn_PrefsKey = "Setting_IsDoubleYakumanOn_PrefsKey";
  std::string Setting_IsYakumanStackingOn_PrefsKey = "Setting_IsYakumanStackingOn_PrefsKey";
  std::string IsNoAdMode_PrefsKey = "IsNoAdMode_PrefsKey";
  std::string NoAdTillDateTime_PrefsKey = "NoAdTillDateTime_PrefsKey";
  std::string StartAppDateTimePrefsKey = "StartAppDateTimePrefsKey";
  std::string IsUserReviewedPrefsKey = "IsUserReviewedPrefsKey";
  std::string LastReviewRequestDatetimePrefsKey = "LastReviewRequestDatetimePrefsKey";
  std::string Setting_ReviewDailyLimit_PrefsKey = "Setting_ReviewDailyLimit_PrefsKey";
  std::string Setting_ReviewRetentionPercent_PrefsKey = "Setting_ReviewRetentionPercent_PrefsKey";

  // ---- Numbers and names ----
  // Dora and indicator tiles 39 × 52 units: 28 px tall on a 390-px-wide phone, enough to tell 七
  // from 九; the fu rows' tiles repeat the hand's at 30 × 40 so two rows fit side by side.
  float DoraHaiDisplayRate = 0.65f;
  float FuHaiDisplayRate = 0.5f;
  // Hand tiles 44 units wide (readable on a phone) while the widest hands still fit the 720-unit
  // canvas: four called melds with their sideways tiles, or four kongs at KakanScale.
  float HaiDisplayRate = 0.734f;
  float HaiDisplayInterval = 6.0f;
  float KakanScale = 0.8f;
  int FanMiniFontSize = 23;
  float QuizMarkFlashingDuration = 1.0f;
  int ShowInterstitialIntervalNum = 10;
  int ShowInterstitialIntervalMinutes = 3;
  int PlayerRecordMemorySum = 100;
  int AllQuizSum = 12175;
  int ConsecutiveCorrectAnswersValuateBorder = 30;
  float GoodRateBorder = 0.9f;
  float CorrectQuizSumGoodRateBorder1 = 0.01f;
  float CorrectQuizSumGoodRateBorder2 = 0.02f;
  float CorrectQuizSumGoodRateBorder3 = 0.1f;
  int TimeAttackPenaltySeconds = 5;
  float TimeAttackBestTime_5Q_GoodTimeBorder = 60.0f;
  // Twice the border of the shorter run, so both allow 12 per question: 60 / 5 and 120 / 10.
  float TimeAttackBestTime_10Q_GoodTimeBorder = 120.0f;
  int NoAdRewardDateSpan = 7;
  int NoAdRewardSecondSpan_Test = 180;
  float GradationOffsetOnDown = config::kGradationOffsetOnDown;
  float GradationOffsetOnUp = config::kGradationOffsetOnUp;
  std::string ScreenShotFileName = "sukusho.png";

  // ---- Links ----
  // The review button opens it: the desktop and web builds are published there, in no store.
  std::string ProjectPageUrl{config::kProjectPage};
  std::string BugReportUrl{config::kBugReportUrl};
  std::string GamePackageID{config::kGamePackageId};
  std::string ShareUrl_Android{config::kShareUrlAndroid};
  std::string ShareUrl_iOS{config::kShareUrlIos};
  // What a link to a hand starts with (the page sets its own address at start).
  std::string QuizLinkBaseUrl{config::kSiteUrl};

  // ---- Yaku explanation pages: one han (11), two han (8), three han (3), four han (2), six han, yakuman ----
  std::string MenzentsumoUrl = YakuUrl(0);
  // The number is a position in kYakuPages, so inserting or reordering entries there moves fields
  // to a different page.
  std::string RihchiUrl = YakuUrl(1);
  std::string IppatsuUrl = YakuUrl(2);
  std::string YakuhaiUrl = YakuUrl(3);
  std::string TanyaoUrl = YakuUrl(4);
  std::string PinfuUrl = YakuUrl(5);
  std::string IhpehkohUrl = YakuUrl(6);
  std::string HaiteiUrl = YakuUrl(7);
  std::string HohteiUrl = YakuUrl(8);
  std::string RinshankaihouUrl = YakuUrl(9);
  std::string ChankanUrl = YakuUrl(10);
  std::string W_RIHCHI_Url = YakuUrl(11);
  std::string SANSHOKUDOUJUN_Url = YakuUrl(12);
  std::string SANSHOKUDOUKOH_Url = YakuUrl(13);
  std::string SANANKOH_Url = YakuUrl(14);
  std::string IKKITSUUKAN_Url = YakuUrl(15);
  std::string CHIHTOITSU_Url = YakuUrl(16);
  std::string TOITOIHOH_Url = YakuUrl(17);
  std::string CHANTA_Url = YakuUrl(18);
  std::string SANKANTSU_Url = YakuUrl(19);
  std::string RYANPEHKOH_Url = YakuUrl(20);
  std::string JUNCHAN_Url = YakuUrl(21);
  std::string HONIHSOH_Url = YakuUrl(22);
  std::string SHOUSANGEN_Url = YakuUrl(23);
  std::string HONROHTOH_Url = YakuUrl(24);
  std::string CHINIHSOH_Url = YakuUrl(25);
  std::string SUHANKOH_Url = YakuUrl(26);
  std::string DAISANGEN_Url = YakuUrl(27);
  std::string KOKUSHIMUSOU_Url = YakuUrl(28);
  std::string RYUHIHSOH_Url = YakuUrl(29);
  std::string TSUHIHSOH_Url = YakuUrl(30);
  std::string CHINROHTOH_Url = YakuUrl(31);
  std::string SUHKANTSU_Url = YakuUrl(32);
  std::string SHOHSUHSHIH_Url = YakuUrl(33);
  std::string DAISUHSHIH_Url = YakuUrl(34);
  std::string CHUHRENPOHTOH_Url = YakuUrl(35);
  std::string CHIHHOH_Url = YakuUrl(36);
  // The highest index in use: kYakuPages needs at least 38 entries, 0 to 37.
  std::string TENHOH_Url = YakuUrl(37);

  // Every key field with its field name, for tools and checks that go over all keys.
  using KeyField = std::pair<std::string_view, std::string GameConfig::*>;
  static const std::array<KeyField, 34>& KeyFields();
  // The 38 yaku page fields in declaration order.
  static const std::array<std::string GameConfig::*, 38>& YakuUrlFields();

 private:
  // Joins base and page with nothing in between, so a separator has to be part of the constants.
  // Being static, it can run while the members are still being initialised. The index must be a
  // valid position in kYakuPages.
  static std::string YakuUrl(std::size_t index) {
    return std::string(config::kYakuWiki) + std::string(config::kYakuPages[index]);
  }
};

}  // namespace rsd
