#pragma once
// The record screen's figures: the lifetime record with its rates, runs, collection share and best
// times, the rate of this run of the app, and the grade from "F" to "S++".
#include <string>

#include "engine/Engine.h"
#include "engine/ports/StorageKeeping.h"

namespace rsd {

class TotalGameRecordManager;
class CurrentGameRecordManager;
class GameConfig;

// How many of the ten grade conditions the record meets (0 to 10), in float arithmetic.
int ValuatePoints(const TotalGameRecordManager& total, const GameConfig& config);
// "F", "E", "D", "C", "B", "A", "S", "S+", and "S++" from 8 points up.
std::string GradeForPoints(int points);
// A best time earns its point and its colour only when it is shown as a time: a stored value that
// reads as no time (unset, 100 minutes or more, negative, not finite) never does.
bool IsBestTimeWithin(float seconds, float borderSeconds);

// The record screen's line on whether the browser keeps the store through storage pressure; ""
// where there is nothing to promise (the desktop) or nothing known yet.
std::string StorageKeptLine(const eng::StorageKeeping* keeping);

class PlayerRecordSetter : public eng::Behaviour {
 public:
  eng::Text* totalCorrectRateTextComponent = nullptr;
  eng::Text* totalBreakdownTextComponent = nullptr;
  eng::Text* totalCorrectRateTextComponent_Recent10 = nullptr;
  eng::Text* totalBreakdownTextComponent_Recent10 = nullptr;
  eng::Text* totalCorrectRateTextComponent_Recent30 = nullptr;
  eng::Text* totalBreakdownTextComponent_Recent30 = nullptr;
  eng::Text* totalCorrectRateTextComponent_Recent100 = nullptr;
  eng::Text* totalBreakdownTextComponent_Recent100 = nullptr;
  eng::Text* longestConsecutiveCorrectAnswersTextComponent = nullptr;
  eng::Text* recordCorrectQuizRateTextComponent = nullptr;
  eng::Text* recordCorrectQuizBreakdownTextComponent = nullptr;
  eng::Text* currentCorrectRateTextComponent = nullptr;
  eng::Text* currentBreakdownTextComponent = nullptr;
  eng::Text* recordValuateTextComponent = nullptr;
  eng::Text* timeAttackBestTime_Q5_TextComponent = nullptr;
  eng::Text* timeAttackBestTime_Q10_TextComponent = nullptr;
  eng::Text* storageKeptTextComponent = nullptr;

  // Fills every label from the records.
  void Set();
  std::string GetValuateText() const;
};

// The record screen's two button rows: back and delete, or the confirmation with OK and cancel.
class RecordCanvasButtonsSwitcher : public eng::Behaviour {
 public:
  eng::GameObject* buttonsRow1 = nullptr;
  eng::GameObject* buttonsRow2 = nullptr;
  eng::GameObject* confirmText = nullptr;
  void Switch();
};

}  // namespace rsd
