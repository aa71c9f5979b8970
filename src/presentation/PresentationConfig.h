#pragma once
// The configured values the presentation reads, with the shipped defaults when no configuration
// service is in the scene (a display built on its own, for instance in a tool).
#include "persistence/GameConfig.h"
#include "presentation/CommonQuizSetter.h"
#include "presentation/CurrentQuizSetter.h"

namespace rsd {

const GameConfig& Config();
QuizDisplayConstants DisplayConstants(const GameConfig& config);
StatisticsConstants StatisticsColours(const GameConfig& config);

}  // namespace rsd
