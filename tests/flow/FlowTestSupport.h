#pragma once
// The game on the headless ports, with helpers that walk it to the states the flow tests start
// from.
#include <memory>
#include <string>

#include "flow/FlowServices.h"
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
  // Presses and then lets the mark flash end.
  void Answer(bool right);
  // Answers every asked question of the current quiz right at the first press.
  void FinishRight();
  void Settle();

  TotalGameRecordManager& total() { return *TotalGameRecordManager::Instance(); }
  CurrentGameRecordManager& run() { return *CurrentGameRecordManager::Instance(); }
  GameSettingManager& settings() { return *GameSettingManager::Instance(); }
  CurrentQuizIsAnsweredManager& answered() { return *CurrentQuizIsAnsweredManager::Instance(); }
  int Effects(const std::string& clip) const;

 private:
  void EnterPracticeFromTitle();
};

}  // namespace rsd::testing
