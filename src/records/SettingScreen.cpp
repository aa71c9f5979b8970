#include "records/SettingScreen.h"

#include "persistence/AnimationConfig.h"
#include "records/GameSettingManager.h"
#include "uikit/CanvasFader.h"

namespace rsd {

namespace {

constexpr int kWordSize = 35;
constexpr int kTwoLineSize = 25;

std::optional<SettingValueLabel> PracticeLabel(int value, bool withHidden) {
  switch (value) {
    case 0:
      return SettingValueLabel{"する", kWordSize};
    case 1:
      return SettingValueLabel{"しない\r\n（解答表示）", kTwoLineSize};
    case 2:
      if (withHidden) return SettingValueLabel{"しない\r\n（解答非表示）", kTwoLineSize};
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

std::optional<SettingValueLabel> Plain(const char* text) { return SettingValueLabel{text, std::nullopt}; }

void Apply(eng::Text* label, const std::optional<SettingValueLabel>& value) {
  if (label == nullptr || !value) return;
  label->text = value->text;
  if (value->fontSize) label->fontSize = *value->fontSize;
}

float Fade() {
  const AnimationConfig* config = AnimationConfig::Instance();
  return config != nullptr ? config->FadeDuration : 1.0f;
}

}  // namespace

std::optional<SettingValueLabel> FanPracticeLabel(GameEnum::Setting_FanPractice v) { return PracticeLabel(ToInt(v), true); }
std::optional<SettingValueLabel> FuPracticeLabel(GameEnum::Setting_FuPractice v) { return PracticeLabel(ToInt(v), true); }
std::optional<SettingValueLabel> ScorePracticeLabel(GameEnum::Setting_ScorePractice v) {
  return PracticeLabel(ToInt(v), false);
}

std::optional<SettingValueLabel> QuizSumLabel(GameEnum::Setting_QuizSum v) {
  using S = GameEnum::Setting_QuizSum;
  switch (v) {
    case S::ALL: return Plain("すべて");
    case S::Q_10: return Plain("10問");
    case S::Q_50: return Plain("50問");
    case S::Q_100: return Plain("100問");
  }
  return std::nullopt;
}

std::optional<SettingValueLabel> QuizScopeLabel(GameEnum::Setting_QuizScope v) {
  using S = GameEnum::Setting_QuizScope;
  switch (v) {
    case S::ALL: return Plain("すべて");
    case S::UNDER_4FAN_ONLY: return Plain("4翻以下\r\nのみ");
    case S::OVER_5FAN_ONLY: return Plain("5翻以上\r\nのみ");
    case S::OVER_50FU_ONLY: return Plain("50符以上\r\nのみ");
    case S::PARENT_ONLY: return Plain("親アガリ\r\nのみ");
    case S::CHILD_ONLY: return Plain("子アガリ\r\nのみ");
  }
  return std::nullopt;
}

std::optional<SettingValueLabel> QuizOrderLabel(GameEnum::Setting_QuizOrder v) {
  using S = GameEnum::Setting_QuizOrder;
  switch (v) {
    case S::RANDOM: return Plain("ランダム");
    case S::NOT_ANSWER: return Plain("未解答優先");
    case S::ASCENDING: return Plain("順番に");
  }
  return std::nullopt;
}

std::optional<SettingValueLabel> FuAnswerTypeLabel(GameEnum::Setting_FuAnswerType v) {
  using S = GameEnum::Setting_FuAnswerType;
  switch (v) {
    case S::FLOOR_FU: return Plain("切り上げ後\r\nの符");
    case S::BEFORE_FU: return Plain("切り上げ前\r\nの符");
  }
  return std::nullopt;
}

std::optional<SettingValueLabel> ScoreAnswerTypeLabel(GameEnum::Setting_ScoreAnswerType v) {
  using S = GameEnum::Setting_ScoreAnswerType;
  switch (v) {
    case S::ACTUAL: return Plain("最終アガリ\r\n点数");
    case S::SCORE_VIEW: return Plain("早見表の\r\n点数");
    case S::CALL: return Plain("コール形式の\r\n点数");
  }
  return std::nullopt;
}

SettingValueLabel SEOnLabel(bool on) { return {on ? "ON" : "OFF", std::nullopt}; }
SettingValueLabel HouseRuleLabel(bool on) { return {on ? "あり" : "なし", std::nullopt}; }

void GameSettingObserver_SettingShow::Update(float /*dt*/) { Show(); }

void GameSettingObserver_SettingShow::Show() {
  const GameSettingManager* s = GameSettingManager::Instance();
  if (s == nullptr) return;
  Apply(isFanPracticeTextComponent, FanPracticeLabel(s->Setting_FanPractice));
  Apply(isFuPracticeTextComponent, FuPracticeLabel(s->Setting_FuPractice));
  Apply(isScorePracticeTextComponent, ScorePracticeLabel(s->Setting_ScorePractice));
  Apply(settingQuizSumTextComponent, QuizSumLabel(s->setting_QuizSum));
  Apply(settingQuizScopeTextComponent, QuizScopeLabel(s->setting_QuizScope));
  Apply(settingQuizOrderTextComponent, QuizOrderLabel(s->setting_QuizOrder));
  Apply(settingFuAnswerTypeTextComponent, FuAnswerTypeLabel(s->setting_FuAnswerType));
  Apply(settingIsSEOnTextComponent, SEOnLabel(s->Setting_IsSEOn));
  Apply(settingScoreAnswerTypeTextComponent, ScoreAnswerTypeLabel(s->setting_ScoreAnswerType));
  Apply(settingIsKiriageManganOnTextComponent, HouseRuleLabel(s->Setting_IsKiriageManganOn));
  Apply(settingIsKuitanOnTextComponent, HouseRuleLabel(s->Setting_IsKuitanOn));
  Apply(settingIsTsumoPinfuOnTextComponent, HouseRuleLabel(s->Setting_IsTsumoPinfuOn));
}

void SettingRefresher::Refresh() {
  eng::log::Trace("SettingRefresher", "Refresh");
  if (setting1Object != nullptr) {
    if (setting1CanvasGroup == nullptr) setting1CanvasGroup = setting1Object->GetComponent<eng::CanvasGroup>();
    setting1Object->SetActive(true);
    if (setting1CanvasGroup != nullptr) setting1CanvasGroup->alpha = 1.0f;
  }
  if (setting2Object != nullptr) {
    if (setting2CanvasGroup == nullptr) setting2CanvasGroup = setting2Object->GetComponent<eng::CanvasGroup>();
    setting2Object->SetActive(false);
    if (setting2CanvasGroup != nullptr) setting2CanvasGroup->alpha = 0.0f;
  }
  if (settingTitleText != nullptr) settingTitleText->text = kSettingPage1Title;
  if (switchSettingButtonText != nullptr) switchSettingButtonText->text = kToSettingPage2;
}

void SettingSwitcher::Switch(bool fromFirstPage) {
  eng::log::Trace("SettingSwitcher", "Switch");
  scene().StartSequence(SwitchSequence(fromFirstPage), &gameObject(), "SettingSwitcher.Switch");
}

eng::Task SettingSwitcher::SwitchSequence(bool fromFirstPage) {
  CanvasFader* out = fromFirstPage ? setting1CanvasFader : setting2CanvasFader;
  CanvasFader* in = fromFirstPage ? setting2CanvasFader : setting1CanvasFader;
  if (out != nullptr) out->FadeOut(Fade(), eng::Ease::Linear);
  co_await eng::Wait(Fade());
  if (settingTitleText != nullptr) settingTitleText->text = fromFirstPage ? kSettingPage2Title : kSettingPage1Title;
  if (switchSettingButtonText != nullptr) {
    switchSettingButtonText->text = fromFirstPage ? kToSettingPage1 : kToSettingPage2;
  }
  if (in != nullptr) in->FadeIn(Fade(), eng::Ease::Linear);
}

}  // namespace rsd
