// A language chosen after the screens are built shows exactly what a game built in that language
// shows: every label set once at build time follows the change, on every screen a tour visits.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FlowTestSupport.h"
#include "text/Text.h"

namespace rsd::testing {
namespace {

using RB = GameEnum::RecordCanvasButton;
using STB = GameEnum::SettingCanvasButton;

struct Step {
  std::string what;
  std::function<void(Game&)> run;
};

std::function<void(Game&)> PressThenWait(std::string button, double seconds) {
  return [button, seconds](Game& g) {
    ASSERT_TRUE(g.PressButton(button)) << g.lastError;
    g.Advance(seconds);
  };
}

template <GameEnumType E>
Step Go(E button, double seconds = 2 * kPastFade) {
  return {ToQualifiedString(button), PressThenWait(ToQualifiedString(button), seconds)};
}

// Through every screen the catalog's screen texts show on, with a wrong answer and a finished quiz.
std::vector<Step> Tour() {
  return {
      {"title", [](Game&) {}},
      Go(TB::PRIVACY_POLICY, kPastFade),
      Go(TB::CLOSE_PRIVACY_POLICY, kPastFade),
      Go(TB::CREDIT),
      Go(GameEnum::CreditCanvasButton::BACK_TO_TITLE),
      Go(TB::REVIEW_BUG_REPORT),
      Go(GameEnum::ReviewRequestCanvasButton::BACK_TO_TITLE),
      Go(TB::SETTING),
      Go(STB::SETTING_FAN_FOLLOWING, 0.1),
      Go(STB::SWITCH_SETTING),
      Go(STB::SETTING_KUITAN_FOLLOWING, 0.1),
      Go(STB::SWITCH_SETTING),
      Go(STB::SWITCH_SETTING),
      Go(STB::SWITCH_SETTING),
      Go(STB::SETTING_FAN_PREVIOUS, 0.1),
      Go(STB::BACK_TO_TITLE),
      Go(TB::START_PRACTICE),
      Go(SB::NORMAL_PRACTICE),
      {"a wrong answer", [](Game& g) { g.Answer(false); }},
      {"the quiz finished", [](Game& g) { g.FinishRight(); }},
      Go(QB::BACK_TO_TITLE),
      Go(TB::START_PRACTICE),
      Go(SB::TIMEATTACK_5Q),
      {"the time attack's first question", [](Game& g) { g.StartTimeAttack(); }},
      {"a wrong time-attack answer", [](Game& g) { g.Answer(false); }},
      Go(TQ::BACK_TO_SELECT_PRACTICE),
      Go(SB::BACK_TO_TITLE),
      Go(TB::RECORD),
      Go(RB::SHOW_WEAK_POINTS, kPastFade),
      Go(RB::CLOSE_WEAK_POINTS, kPastFade),
      Go(RB::DELETE_RECORD, kPastFade),
      Go(RB::DELETE_CONFIRM_CANCEL, kPastFade),
      Go(RB::BACK_TO_TITLE),
      Go(TB::SCORE_VIEW),
      Go(GameEnum::ScoreViewCanvasButton::BACK_TO_TITLE),
      Go(TB::YAKU_VIEW),
      Go(GameEnum::YakuViewCanvasButton::BACK_TO_TITLE),
      Go(TB::VIEW_QUIZ),
  };
}

// The game built while `built` is the current language and run in `shown`; one dump per step.
std::vector<std::string> DumpsOfTour(tx::Language built, tx::Language shown) {
  tx::SetLanguage(built);
  GameHarnessOptions o = FixtureBank();
  o.languageForRun = static_cast<int>(shown);
  Game g(o);
  g.ToTitle();
  std::vector<std::string> dumps;
  for (const Step& step : Tour()) {
    step.run(g);
    if (::testing::Test::HasFatalFailure()) {
      ADD_FAILURE() << "the tour stopped at " << step.what;
      break;
    }
    dumps.push_back(step.what + "\n" + g.Dump());
  }
  return dumps;
}

class LanguageSwitch : public ::testing::TestWithParam<tx::Language> {
 protected:
  void TearDown() override { tx::SetLanguage(tx::Language::Japanese); }
};

TEST_P(LanguageSwitch, EveryScreenShowsWhatAGameBuiltInThatLanguageShows) {
  const tx::Language shown = GetParam();
  const tx::Language other = shown == tx::Language::English ? tx::Language::Japanese : tx::Language::English;
  const std::vector<std::string> switched = DumpsOfTour(other, shown);
  const std::vector<std::string> native = DumpsOfTour(shown, shown);
  ASSERT_EQ(switched.size(), native.size());
  ASSERT_FALSE(native.empty());
  // The switch took: the title's own button reads in the language shown.
  EXPECT_NE(native[0].find(tx::Get(tx::title_start_practice, shown)), std::string::npos) << native[0];
  for (std::size_t i = 0; i < native.size(); ++i) EXPECT_EQ(switched[i], native[i]);
}

INSTANTIATE_TEST_SUITE_P(BothWays, LanguageSwitch, ::testing::Values(tx::Language::English, tx::Language::Japanese),
                         [](const ::testing::TestParamInfo<tx::Language>& param) {
                           return param.param == tx::Language::English ? std::string("ToEnglish")
                                                                      : std::string("ToJapanese");
                         });

// The settings screen is where the language changes: its page title and page switch, set as the
// pages turn, follow the change while the second page is on show.
TEST(LanguageSwitchOnSettings, TheSecondPageFollowsAtOnce) {
  tx::SetLanguage(tx::Language::Japanese);
  Game g(FixtureBank());
  g.ToTitle();
  ASSERT_TRUE(g.Press(TB::SETTING)) << g.lastError;
  g.Advance(2 * kPastFade);
  ASSERT_TRUE(g.Press(STB::SWITCH_SETTING)) << g.lastError;
  g.Advance(2 * kPastFade);
  EXPECT_EQ(g.TextOf("settingTitleText"), "アプリ設定 2");
  g.settings().ChooseLanguage(tx::Language::English);
  EXPECT_EQ(g.TextOf("settingTitleText"), "Settings 2");
  EXPECT_EQ(g.TextOf("switchSettingButtonText"), "To settings 3");
  g.Step();
  EXPECT_EQ(g.TextOf("settingIsKuitanOnTextComponent"), tx::Get(tx::settings_rule_on, tx::Language::English));
  g.settings().ChooseLanguage(tx::Language::Japanese);
  tx::SetLanguage(tx::Language::Japanese);
  EXPECT_EQ(g.TextOf("settingTitleText"), "アプリ設定 2");
  EXPECT_EQ(g.TextOf("switchSettingButtonText"), "アプリ設定 3 へ");
}

}  // namespace
}  // namespace rsd::testing
