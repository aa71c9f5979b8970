#include "FlowTestSupport.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "Support.h"

namespace rsd::testing {


GameHarnessOptions FixtureBank() {
  // The first 60 quizzes of the shipped bank: enough variety (limit hands among them) while the
  // loader finishes in a frame or two.
  GameHarnessOptions o;
  o.handText = support::ShippedBankFirstLines("agari_app.txt", 60);
  o.answerText = support::ShippedBankFirstLines("answer_app.txt", 60);
  return o;
}

void Game::ToPractice() {
  ToTitle();
  EnterPracticeFromTitle();
}

void Game::ToPractice(GameEnum::Setting_FanPractice fan, GameEnum::Setting_FuPractice fu,
                      GameEnum::Setting_ScorePractice score) {
  ToTitle();
  settings().Setting_FanPractice = fan;
  settings().Setting_FuPractice = fu;
  settings().Setting_ScorePractice = score;
  EnterPracticeFromTitle();
}

void Game::EnterPracticeFromTitle() {
  ASSERT_TRUE(Press(TB::START_PRACTICE)) << lastError;
  Advance(2 * kPastFade);
  ASSERT_EQ(CurrentScene(), Scene::SELECT_PRACTICE);
  ASSERT_TRUE(Press(SB::NORMAL_PRACTICE)) << lastError;
  Advance(2 * kPastFade);
  ASSERT_FALSE(InputLocked());
}

void Game::ToTimeAttackRule(GameEnum::TimeAttackRule rule) {
  ToTitle();
  ASSERT_TRUE(Press(TB::START_PRACTICE)) << lastError;
  Advance(2 * kPastFade);
  ASSERT_TRUE(Press(rule == GameEnum::TimeAttackRule::_5Q ? SB::TIMEATTACK_5Q : SB::TIMEATTACK_10Q)) << lastError;
  Advance(2 * kPastFade);
  ASSERT_EQ(CurrentScene(), Scene::TIME_ATTACK_RULE);
  ASSERT_FALSE(InputLocked());
}

void Game::StartTimeAttack() {
  ASSERT_TRUE(Press(TR::START_TIMEATTACK)) << lastError;
  // Two fades, the 0.3 s wait and the three countdown digits.
  Advance(2 * kFade + 0.3 + 3 + 0.05);
  ASSERT_NE(CurrentScene(), Scene::TIME_ATTACK_COUNTDOWN);
}

void Game::Answer(bool right) {
  const auto button = AnswerButtonName(right);
  ASSERT_TRUE(button.has_value()) << lastError;
  ASSERT_TRUE(PressButton(*button)) << lastError;
  Advance(kPastFade);
  ASSERT_FALSE(MarkLocked());
}

void Game::FinishRight() {
  for (int i = 0; i < 3 && AnswerButtonName(true).has_value(); ++i) Answer(true);
}

void Game::Settle() {
  for (int i = 0; i < 1000 && (InputLocked() || MarkLocked()); ++i) Step();
}

int Game::Effects(const std::string& clip) const {
  const auto effects = audio.Effects();
  return static_cast<int>(std::count(effects.begin(), effects.end(), clip));
}

}  // namespace rsd::testing
