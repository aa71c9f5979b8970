#pragma once
// The settings screen's components: the twelve value labels kept in step with the settings every
// frame, the stepping of one setting, and the two pages with their switch.
#include <array>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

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
// The language the screens show, named in its own language.
SettingValueLabel LanguageLabel();
// The review's daily limit ("20問まで") and target recall ("90%").
SettingValueLabel ReviewLimitLabel();
SettingValueLabel RetentionLabel();

// One step through the members of an enumeration, wrapping around both ends. A stored number
// outside the enumeration lands on a member too, never on another stray value.
template <GameEnumType E>
E StepSetting(E value, int direction) {
  constexpr int n = static_cast<int>(std::size(EnumInfo<E>::entries));
  const long long next = static_cast<long long>(ToInt(value)) + n + (direction < 0 ? -1 : 1);
  return static_cast<E>(static_cast<int>(((next % n) + n) % n));
}

// One step through a list of offered numbers, wrapping around both ends; a number not offered
// lands on the first.
template <std::size_t N>
int StepOffered(const std::array<int, N>& offered, int value, int direction) {
  for (std::size_t i = 0; i < N; ++i) {
    if (offered[i] == value) return offered[(i + N + (direction < 0 ? N - 1 : 1)) % N];
  }
  return offered[0];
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
  // The rows after the first twelve: each value label with what it shows.
  struct Extra {
    eng::Text* label = nullptr;
    std::function<SettingValueLabel()> value;
  };
  std::vector<Extra> extraRows;

  void Update(float dt) override;
  // The same rewrite, for a caller that needs the labels before the next frame.
  void Show();
};

// "アプリ設定 2": a page's title; "アプリ設定 2 へ": the switch's caption that leads to it.
std::string SettingPageTitle(int page);
std::string ToSettingPage(int page);

// The screen's pages, first to last, and the one shown. The screen state is SETTING1 on the first
// page and SETTING2 on every later one; the switch steps through them all and back to the first.
class SettingPages : public eng::Behaviour {
 public:
  std::vector<eng::GameObject*> pages;
  std::vector<CanvasFader*> faders;
  eng::Text* settingTitleText = nullptr;
  eng::Text* switchSettingButtonText = nullptr;
  int shown() const { return shown_; }
  int next() const { return pages.empty() ? 0 : (shown_ + 1) % static_cast<int>(pages.size()); }
  // Puts the screen on its first page, at once: each time it is entered.
  void Refresh();
  // Fades the shown page out and the next one in, one fade duration each.
  void Switch();

 private:
  eng::Task SwitchSequence();
  void ShowTexts();
  int shown_ = 0;
};

}  // namespace rsd
