#include "selection/CurrentQuizChoiceDisplayer.h"

#include <optional>
#include <stdexcept>

#include "engine/Log.h"
#include "quizdata/GameConverter.h"
#include "quizdata/Questions.h"
#include "records/GameSettingManager.h"
#include "selection/CurrentQuizManager.h"
#include "text/Text.h"

namespace rsd {

namespace {

template <class T>
const T& At(const std::vector<T>& list, int position, const char* name) {
  if (position < 0 || static_cast<std::size_t>(position) >= list.size()) {
    throw std::out_of_range(std::string(name) + " has no position " + std::to_string(position));
  }
  return list[static_cast<std::size_t>(position)];
}

}  // namespace

std::optional<std::array<std::string, 4>> ChoiceLabels(const ChoiceLabelInputs& in,
                                                       const CurrentQuizChoicesManager& choices,
                                                       const QuizChoicesManager& lists) {
  std::array<std::string, 4> labels;
  const std::optional<Question> question = QuestionOfScene(in.scene);
  if (question == Question::Fan) {
    for (std::size_t k = 0; k < 4; ++k) {
      const int p = choices.q1IndexList[k];
      labels[k] = choices.fanQuizType == GameEnum::FanQuizType::YAKUMAN
                      ? std::string(GameConverter::YakuShownNameOf(At(lists.yakumanChoicesList, p, "yakumanChoicesList")))
                      : tx::Format<tx::choice_han>(At(lists.fanChoicesList, p, "fanChoicesList"));
    }
    return labels;
  }
  if (question == Question::Fu) {
    const bool before = in.fuAnswerType == GameEnum::Setting_FuAnswerType::BEFORE_FU;
    for (std::size_t k = 0; k < 4; ++k) {
      const int p = choices.q2IndexList[k];
      if (choices.fuQuizType == GameEnum::FuQuizType::MANGAN_INFO) {
        labels[k] = std::string(GameConverter::ConvertToString(At(lists.manganInfoChoicesList, p, "manganInfoChoicesList")));
      } else {
        const auto& list = before ? lists.fuChoicesList_Before : lists.fuChoicesList;
        labels[k] = tx::Format<tx::choice_fu>(At(list, p, before ? "fuChoicesList_Before" : "fuChoicesList"));
      }
    }
    return labels;
  }
  if (question == Question::Score) {
    // The same list choice that placed the answer, so the correct button always shows it.
    AnswerScoreInfo kind;
    kind.scoreCallType = in.scoreCallType;
    kind.callScores = {0, 0};
    const ScoreChoiceList chosen = ChooseScoreList(lists, kind, in.jikaze, in.scoreAnswerType, in.isKiriageManganOn);
    const bool call = in.scoreAnswerType == GameEnum::Setting_ScoreAnswerType::CALL;
    for (std::size_t k = 0; k < 4; ++k) {
      const int p = choices.q3IndexList[k];
      const int value = At(*chosen.list, p, "score choices list");
      if (!call) {
        labels[k] = tx::Format<tx::choice_points>(value);
      } else if (in.scoreCallType == GameEnum::ScoreCallType::ALL) {
        labels[k] = tx::Format<tx::choice_all>(value);
      } else if (in.scoreCallType == GameEnum::ScoreCallType::SPLIT) {
        labels[k] = std::to_string(At(*chosen.splitChildList, p, "split child list")) + "-" + std::to_string(value);
      } else {
        labels[k] = tx::Format<tx::choice_ron_call>(value);
      }
    }
    return labels;
  }
  return std::nullopt;
}

ChoiceLabelInputs CurrentChoiceLabelInputs(GameEnum::GameScene scene) {
  ChoiceLabelInputs in;
  in.scene = scene;
  const CurrentQuizManager* current = CurrentQuizManager::Instance();
  if (current != nullptr && current->HasCurrentQuiz()) {
    in.scoreCallType = current->currentAnswerScoreInfo.scoreCallType;
    in.jikaze = current->currentQuiz->jikaze;
  }
  if (const GameSettingManager* settings = GameSettingManager::Instance()) {
    in.fuAnswerType = settings->setting_FuAnswerType;
    in.scoreAnswerType = settings->setting_ScoreAnswerType;
    in.isKiriageManganOn = settings->Setting_IsKiriageManganOn;
  }
  return in;
}

void CurrentQuizChoiceDisplayer::Show(GameEnum::GameScene currentGameScene) {
  eng::log::Trace("CurrentQuizChoiceDisplayer", "Show");
  for (eng::GameObject* o : buttonsTextObjects) {
    if (o != nullptr) o->SetActive(true);
  }
  if (screenshotButtonTextObject != nullptr) screenshotButtonTextObject->SetActive(false);

  const ChoiceLabelInputs in = CurrentChoiceLabelInputs(currentGameScene);
  const CurrentQuizChoicesManager* choices = CurrentQuizChoicesManager::Instance();
  const QuizChoicesManager* lists = QuizChoicesManager::Instance();
  if (choices == nullptr || lists == nullptr) return;
  // All four are worked out before any is written, so a bad position leaves the labels as they were.
  const auto labels = ChoiceLabels(in, *choices, *lists);
  if (!labels) return;
  for (std::size_t k = 0; k < 4; ++k) {
    if (buttonTextComponents[k] != nullptr) buttonTextComponents[k]->text = (*labels)[k];
  }
}

}  // namespace rsd
