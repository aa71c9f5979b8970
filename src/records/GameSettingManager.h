#pragma once
// The user settings, read once at the first frame and written back whole on every change.
#include <array>

#include "engine/Singleton.h"
#include "engine/ports/HouseRules.h"
#include "quizdata/GameEnum.h"
#include "quizdata/Questions.h"
#include "text/Text.h"

namespace rsd {

class GameSettingManager : public eng::SingletonService<GameSettingManager> {
 public:
  void Awake() override { CheckInstance(); }
  void Start() override { LoadData(); }

  // Absent keys give the defaults; a value stored as another kind is logged and also gives the
  // default, so one bad value never loses the others.
  void LoadData();
  // All twelve, then one flush.
  void SaveData();
  void ResetSetting();

 private:
  // The language before the player stores one: the locale's.
  tx::Language FirstLanguage() const { return tx::LanguageFromLocale(ports().locale); }
  void ShowLanguage(bool forRunToo);
 public:

  // The questions the three practice switches ask ("On"; an off switch only decides whether the
  // panel shows).
  AskedQuestions Asked() const {
    return {Setting_FanPractice == GameEnum::Setting_FanPractice::On, Setting_FuPractice == GameEnum::Setting_FuPractice::On,
            Setting_ScorePractice == GameEnum::Setting_ScorePractice::On};
  }

  GameEnum::Setting_FanPractice Setting_FanPractice = GameEnum::Setting_FanPractice::On;
  GameEnum::Setting_FuPractice Setting_FuPractice = GameEnum::Setting_FuPractice::On;
  GameEnum::Setting_ScorePractice Setting_ScorePractice = GameEnum::Setting_ScorePractice::On;
  GameEnum::Setting_QuizSum setting_QuizSum = GameEnum::Setting_QuizSum::ALL;
  GameEnum::Setting_QuizScope setting_QuizScope = GameEnum::Setting_QuizScope::ALL;
  GameEnum::Setting_QuizOrder setting_QuizOrder = GameEnum::Setting_QuizOrder::RANDOM;
  GameEnum::Setting_FuAnswerType setting_FuAnswerType = GameEnum::Setting_FuAnswerType::FLOOR_FU;
  GameEnum::Setting_ScoreAnswerType setting_ScoreAnswerType = GameEnum::Setting_ScoreAnswerType::ACTUAL;
  bool Setting_IsSEOn = false;
  bool Setting_IsKiriageManganOn = false;
  bool Setting_IsKuitanOn = true;
  bool Setting_IsTsumoPinfuOn = true;
  // The stored choice of language; a run's --lang shows another until the player chooses one.
  tx::Language Setting_Language = tx::Language::Japanese;
  // The player chose a language: it is shown at once on every screen, and kept.
  void ChooseLanguage(tx::Language language);
  // The review's day: at most this many due skills a day, and when each comes due (the recall,
  // in percent, it is asked again at).
  static constexpr std::array<int, 4> kReviewDailyLimits{10, 20, 30, 50};
  static constexpr std::array<int, 4> kReviewRetentionPercents{80, 85, 90, 95};
  int Setting_ReviewDailyLimit = 20;
  int Setting_ReviewRetentionPercent = 90;
  // The three house rules above as one value.
  eng::HouseRules HouseRules() const { return {Setting_IsKiriageManganOn, Setting_IsKuitanOn, Setting_IsTsumoPinfuOn}; }
};

}  // namespace rsd
