#pragma once
// The game on the headless ports, with helpers that walk it to the states the flow tests start
// from.
#include <memory>
#include <string>

#include "flow/FlowServices.h"
#include "flow/GameDirectorFacade.h"
#include "flow/TimeAttackScreens.h"
#include "records/GameRecordManagers.h"
#include "records/GameSettingManager.h"
#include "scene/GameHarness.h"
#include "selection/CurrentQuizChoicesManager.h"
#include "selection/CurrentQuizManager.h"

namespace rsd::testing {

using Scene = GameEnum::GameScene;
using QB = GameEnum::QuizCanvasButton;
using TB = GameEnum::TitleCanvasButton;
using SB = GameEnum::SelectPracticeCanvasButton;
using TQ = GameEnum::TimeAttackQuizButton;
using TR = GameEnum::TimeAttackRuleButton;

// A small bank of real quiz lines: limit hands and ordinary ones, dealer and non-dealer.
GameHarnessOptions FixtureBank();

// One fade duration (the configured default) and a little more, so a wait ends past it.
inline constexpr double kFade = 1.0;
inline constexpr double kPastFade = 1.05;

class Game : public GameHarness {
 public:
  explicit Game(GameHarnessOptions options = FixtureBank()) : GameHarness(std::move(options)) {}

  // Title idle, bank loaded.
  void ToTitle() { BootToTitle(); }
  // From the title to the first practice question (or shown answer), every lock clear.
  void ToPractice();
  // The same with the three practice switches set at the title first.
  void ToPractice(GameEnum::Setting_FanPractice fan, GameEnum::Setting_FuPractice fu,
                  GameEnum::Setting_ScorePractice score);
  // From the title through the practice-mode selection to the time-attack rule screen of `rule`.
  void ToTimeAttackRule(GameEnum::TimeAttackRule rule);
  // From the rule screen's start press through the countdown to the first question, clock running.
  void StartTimeAttack();
  // Presses an answer on either quiz screen and then lets the mark flash end.
  void Answer(bool right);
  // Answers every asked question of the current quiz right at the first press.
  void FinishRight();
  void Settle();

  TotalGameRecordManager& total() { return *TotalGameRecordManager::Instance(); }
  CurrentGameRecordManager& run() { return *CurrentGameRecordManager::Instance(); }
  GameSettingManager& settings() { return *GameSettingManager::Instance(); }
  CurrentQuizIsAnsweredManager& answered() { return *CurrentQuizIsAnsweredManager::Instance(); }
  TimeAttackQuizFacade& timeAttack() { return *game.director->timeAttackQuizFacade; }
  int Effects(const std::string& clip) const;

 private:
  void EnterPracticeFromTitle();
};

}  // namespace rsd::testing
