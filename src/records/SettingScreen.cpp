#include "records/SettingScreen.h"

#include "persistence/AnimationConfig.h"
#include "records/GameSettingManager.h"
#include "text/Text.h"
#include "uikit/CanvasFader.h"

namespace rsd {

namespace {

constexpr int kWordSize = 35;
constexpr int kTwoLineSize = 25;

std::optional<SettingValueLabel> PracticeLabel(int value, bool withHidden) {
  switch (value) {
    case 0:
      return SettingValueLabel{std::string(tx::Get(tx::settings_practice_on)), kWordSize};
    case 1:
      return SettingValueLabel{std::string(tx::Get(tx::settings_practice_off_shown)), kTwoLineSize};
    case 2:
      if (withHidden) {
        return SettingValueLabel{std::string(tx::Get(tx::settings_practice_off_hidden)), kTwoLineSize};
      }
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

std::optional<SettingValueLabel> Plain(tx::Id text) {
  return SettingValueLabel{std::string(tx::Get(text)), std::nullopt};
}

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
    case S::ALL: return Plain(tx::settings_quiz_sum_all);
    case S::Q_10: return Plain(tx::settings_quiz_sum_10);
    case S::Q_50: return Plain(tx::settings_quiz_sum_50);
    case S::Q_100: return Plain(tx::settings_quiz_sum_100);
  }
  return std::nullopt;
}

std::optional<SettingValueLabel> QuizScopeLabel(GameEnum::Setting_QuizScope v) {
  using S = GameEnum::Setting_QuizScope;
  switch (v) {
    case S::ALL: return Plain(tx::settings_quiz_sum_all);
    case S::UNDER_4FAN_ONLY: return Plain(tx::settings_scope_under_4fan);
    case S::OVER_5FAN_ONLY: return Plain(tx::settings_scope_over_5fan);
    case S::OVER_50FU_ONLY: return Plain(tx::settings_scope_over_50fu);
    case S::PARENT_ONLY: return Plain(tx::settings_scope_parent);
    case S::CHILD_ONLY: return Plain(tx::settings_scope_child);
  }
  return std::nullopt;
}

std::optional<SettingValueLabel> QuizOrderLabel(GameEnum::Setting_QuizOrder v) {
  using S = GameEnum::Setting_QuizOrder;
  switch (v) {
    case S::RANDOM: return Plain(tx::settings_order_random);
    case S::NOT_ANSWER: return Plain(tx::settings_order_not_answered);
    case S::ASCENDING: return Plain(tx::settings_order_ascending);
  }
  return std::nullopt;
}

std::optional<SettingValueLabel> FuAnswerTypeLabel(GameEnum::Setting_FuAnswerType v) {
  using S = GameEnum::Setting_FuAnswerType;
  switch (v) {
    case S::FLOOR_FU: return Plain(tx::settings_fu_floor);
    case S::BEFORE_FU: return Plain(tx::settings_fu_before);
  }
  return std::nullopt;
}

std::optional<SettingValueLabel> ScoreAnswerTypeLabel(GameEnum::Setting_ScoreAnswerType v) {
  using S = GameEnum::Setting_ScoreAnswerType;
  switch (v) {
    case S::ACTUAL: return Plain(tx::settings_score_actual);
    case S::SCORE_VIEW: return Plain(tx::settings_score_view);
    case S::CALL: return Plain(tx::settings_score_call);
  }
  return std::nullopt;
}

SettingValueLabel SEOnLabel(bool on) {
  return {std::string(tx::Get(on ? tx::settings_se_on : tx::settings_se_off)), std::nullopt};
}
SettingValueLabel HouseRuleLabel(bool on) {
  return {std::string(tx::Get(on ? tx::settings_rule_on : tx::settings_rule_off)), std::nullopt};
}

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
  // Bound, not set: the language may change while the page is on show.
  if (settingTitleText != nullptr) settingTitleText->Bind(tx::Live(tx::settings_page1_title));
  if (switchSettingButtonText != nullptr) switchSettingButtonText->Bind(tx::Live(tx::settings_to_page2));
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
  if (settingTitleText != nullptr) {
    settingTitleText->Bind(tx::Live(fromFirstPage ? tx::settings_page2_title : tx::settings_page1_title));
  }
  if (switchSettingButtonText != nullptr) {
    switchSettingButtonText->Bind(tx::Live(fromFirstPage ? tx::settings_to_page1 : tx::settings_to_page2));
  }
  if (in != nullptr) in->FadeIn(Fade(), eng::Ease::Linear);
}

}  // namespace rsd
