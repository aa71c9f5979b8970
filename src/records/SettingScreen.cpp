#include "records/SettingScreen.h"

#include "persistence/AnimationConfig.h"
#include "records/GameSettingManager.h"
#include "text/Text.h"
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
SettingValueLabel LanguageLabel() {
  return {std::string(tx::Get(tx::CurrentLanguage() == tx::Language::English ? tx::language_english : tx::language_japanese)),
          std::nullopt};
}

SettingValueLabel ChoiceStyleLabel(bool mistakeChoices) {
  return {std::string(tx::Get(mistakeChoices ? tx::settings_choice_style_mistakes : tx::settings_choice_style_standard)),
          std::nullopt};
}

SettingValueLabel ReviewLimitLabel() {
  const GameSettingManager* s = GameSettingManager::Instance();
  return {tx::Format<tx::settings_review_limit_value>(s != nullptr ? s->Setting_ReviewDailyLimit : 20),
          std::nullopt};
}

SettingValueLabel RetentionLabel() {
  const GameSettingManager* s = GameSettingManager::Instance();
  return {tx::Format<tx::settings_retention_value>(s != nullptr ? s->Setting_ReviewRetentionPercent : 90), std::nullopt};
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
  for (const Extra& row : extraRows) {
    if (row.value) Apply(row.label, row.value());
  }
}

std::string SettingPageTitle(int page) { return tx::Format<tx::settings_page_title>(page + 1); }
std::string ToSettingPage(int page) { return tx::Format<tx::settings_to_page>(page + 1); }

void SettingPages::ShowTexts() {
  if (settingTitleText != nullptr) settingTitleText->Bind([this] { return SettingPageTitle(shown_); });
  if (switchSettingButtonText != nullptr) switchSettingButtonText->Bind([this] { return ToSettingPage(next()); });
}

void SettingPages::Refresh() {
  eng::log::Trace("SettingPages", "Refresh");
  shown_ = 0;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (pages[i] == nullptr) continue;
    pages[i]->SetActive(i == 0);
    if (auto* group = pages[i]->GetComponent<eng::CanvasGroup>()) group->alpha = i == 0 ? 1.0f : 0.0f;
  }
  ShowTexts();
}

void SettingPages::Switch() {
  eng::log::Trace("SettingPages", "Switch");
  scene().StartSequence(SwitchSequence(), &gameObject(), "SettingPages.Switch");
}

eng::Task SettingPages::SwitchSequence() {
  if (pages.empty()) co_return;
  const int from = shown_;
  const int to = next();
  if (CanvasFader* out = faders[static_cast<std::size_t>(from)]) out->FadeOut(Fade(), eng::Ease::Linear);
  co_await eng::Wait(Fade());
  shown_ = to;
  ShowTexts();
  if (CanvasFader* in = faders[static_cast<std::size_t>(to)]) in->FadeIn(Fade(), eng::Ease::Linear);
}

}  // namespace rsd
