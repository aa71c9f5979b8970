#pragma once
// The settings screen's components: the twelve value labels kept in step with the settings every
// frame, the stepping of one setting, and the two pages with their switch.
#include <iterator>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "quizdata/GameEnum.h"

namespace rsd {

class CanvasFader;
class GameSettingManager;

// What one value label shows; no font size when the label keeps the size the layout gave it.
struct SettingValueLabel {
  std::string text;
  std::optional<int> fontSize;
};

// The label of each setting's value; nothing for a value outside its enumeration.
std::optional<SettingValueLabel> FanPracticeLabel(GameEnum::Setting_FanPractice v);
std::optional<SettingValueLabel> FuPracticeLabel(GameEnum::Setting_FuPractice v);
std::optional<SettingValueLabel> ScorePracticeLabel(GameEnum::Setting_ScorePractice v);
std::optional<SettingValueLabel> QuizSumLabel(GameEnum::Setting_QuizSum v);
std::optional<SettingValueLabel> QuizScopeLabel(GameEnum::Setting_QuizScope v);
std::optional<SettingValueLabel> QuizOrderLabel(GameEnum::Setting_QuizOrder v);
std::optional<SettingValueLabel> FuAnswerTypeLabel(GameEnum::Setting_FuAnswerType v);
std::optional<SettingValueLabel> ScoreAnswerTypeLabel(GameEnum::Setting_ScoreAnswerType v);
SettingValueLabel SEOnLabel(bool on);
SettingValueLabel HouseRuleLabel(bool on);

// One step through the members of an enumeration, wrapping around both ends. A stored number
// outside the enumeration lands on a member too, never on another stray value.
template <GameEnumType E>
E StepSetting(E value, int direction) {
  constexpr int n = static_cast<int>(std::size(EnumInfo<E>::entries));
  const long long next = static_cast<long long>(ToInt(value)) + n + (direction < 0 ? -1 : 1);
  return static_cast<E>(static_cast<int>(((next % n) + n) % n));
}

// Rewrites all twelve value labels from the settings, every frame.
class GameSettingObserver_SettingShow : public eng::Behaviour {
 public:
  eng::Text* isFanPracticeTextComponent = nullptr;
  eng::Text* isFuPracticeTextComponent = nullptr;
  eng::Text* isScorePracticeTextComponent = nullptr;
  eng::Text* settingQuizSumTextComponent = nullptr;
  eng::Text* settingQuizScopeTextComponent = nullptr;
  eng::Text* settingQuizOrderTextComponent = nullptr;
  eng::Text* settingFuAnswerTypeTextComponent = nullptr;
  eng::Text* settingIsSEOnTextComponent = nullptr;
  eng::Text* settingScoreAnswerTypeTextComponent = nullptr;
  eng::Text* settingIsKiriageManganOnTextComponent = nullptr;
  eng::Text* settingIsKuitanOnTextComponent = nullptr;
  eng::Text* settingIsTsumoPinfuOnTextComponent = nullptr;

  void Update(float dt) override;
  // The same rewrite, for a caller that needs the labels before the next frame.
  void Show();
};

// Puts the screen on its first page each time it is entered.
class SettingRefresher : public eng::Behaviour {
 public:
  eng::GameObject* setting1Object = nullptr;
  eng::GameObject* setting2Object = nullptr;
  eng::CanvasGroup* setting1CanvasGroup = nullptr;
  eng::CanvasGroup* setting2CanvasGroup = nullptr;
  eng::Text* settingTitleText = nullptr;
  eng::Text* switchSettingButtonText = nullptr;
  void Refresh();
};

// Fades the shown page out and the other one in, one fade duration each.
class SettingSwitcher : public eng::Behaviour {
 public:
  CanvasFader* setting1CanvasFader = nullptr;
  CanvasFader* setting2CanvasFader = nullptr;
  eng::Text* settingTitleText = nullptr;
  eng::Text* switchSettingButtonText = nullptr;
  // `fromFirstPage`: the page shown when the switch starts (the caller reads it off the screen
  // state, which flips only after the first fade).
  void Switch(bool fromFirstPage);

 private:
  eng::Task SwitchSequence(bool fromFirstPage);
};

}  // namespace rsd
