#pragma once
// Every configuration service at once.
#include "persistence/AnimationConfig.h"
#include "persistence/DebugModeManager.h"
#include "persistence/FixedSettingManager.h"
#include "persistence/GameColor.h"
#include "persistence/GameConfig.h"
#include "persistence/GameText.h"
