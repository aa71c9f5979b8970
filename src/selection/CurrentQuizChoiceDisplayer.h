#pragma once
// Writes the four answer-button labels of the question on screen.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Widgets.h"
#include "quizdata/GameEnum.h"
#include "selection/CurrentQuizChoicesManager.h"
#include "selection/QuizChoicesManager.h"

namespace rsd {

// What decides the labels, apart from the positions.
struct ChoiceLabelInputs {
  GameEnum::GameScene scene = GameEnum::GameScene::TITLE;
  GameEnum::ScoreCallType scoreCallType = GameEnum::ScoreCallType::SEKININ;
  GameEnum::Kaze jikaze = GameEnum::Kaze::TON;
  GameEnum::Setting_FuAnswerType fuAnswerType = GameEnum::Setting_FuAnswerType::FLOOR_FU;
  GameEnum::Setting_ScoreAnswerType scoreAnswerType = GameEnum::Setting_ScoreAnswerType::ACTUAL;
  bool isKiriageManganOn = false;
};

// The four labels for a question scene; empty when the scene shows no question. Throws
// std::out_of_range for a position outside its list.
std::optional<std::array<std::string, 4>> ChoiceLabels(const ChoiceLabelInputs& inputs,
                                                       const CurrentQuizChoicesManager& choices,
                                                       const QuizChoicesManager& lists);

// The inputs of the labels for `scene` from the current quiz and the settings, as the screen shows them.
ChoiceLabelInputs CurrentChoiceLabelInputs(GameEnum::GameScene scene);

class CurrentQuizChoiceDisplayer : public eng::Behaviour {
 public:
  std::array<eng::Text*, 4> buttonTextComponents{};
  std::vector<eng::GameObject*> buttonsTextObjects;
  eng::GameObject* screenshotButtonTextObject = nullptr;

  // The scene on screen is passed in by the flow (CurrentSceneManager.currentGameScene); the rest
  // is read from CurrentQuizManager, CurrentQuizChoicesManager, QuizChoicesManager and the settings.
  void Show(GameEnum::GameScene currentGameScene);
};

}  // namespace rsd
