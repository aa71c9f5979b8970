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
SettingValueLabel LanguageLabel() {
  return {std::string(tx::Get(tx::CurrentLanguage() == tx::Language::English ? tx::language_english : tx::language_japanese)),
          std::nullopt};
}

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
  for (const Extra& row : extraRows) {
    if (row.value) Apply(row.label, row.value());
  }
}

std::string SettingPageTitle(int page) { return "アプリ設定 " + std::to_string(page + 1); }
std::string ToSettingPage(int page) { return SettingPageTitle(page) + " へ"; }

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
