#pragma once
// The settings page of the rule set: the preset row, the rows of the four rules a preset sets
// besides the first three, and the line under them naming the preset's version and year and
// the cells its sources leave in doubt (each such value carries "※").
#include <string>

#include "records/SettingScreen.h"
#include "scoring/RulePresets.h"

namespace rsd {

class GameSettingManager;

SettingValueLabel RulePresetLabel(const GameSettingManager& s);
SettingValueLabel DoubleWindPairFuLabel(const GameSettingManager& s);
SettingValueLabel KazoeYakumanLabel(const GameSettingManager& s);
SettingValueLabel DoubleYakumanLabel(const GameSettingManager& s);
SettingValueLabel YakumanStackingLabel(const GameSettingManager& s);
// "WRCルール・2022年版" and, when a cell is in doubt, the note on "※"; for カスタム what it means.
SettingValueLabel RulePresetDetail(const GameSettingManager& s);

}  // namespace rsd
