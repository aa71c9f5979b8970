#pragma once
// The four choices of each question of the current quiz: positions in the candidate lists, with
// the correct answer on a random button and distractors from its list neighbourhood.
#include <array>
#include <vector>

#include "engine/ports/Random.h"
#include "engine/Singleton.h"
#include "quizdata/GameEnum.h"
#include "quizdata/QuizData.h"
#include "quizdata/Questions.h"
#include "scoring/AnswerFanInfo.h"
#include "scoring/AnswerFuInfo.h"
#include "scoring/AnswerScoreInfo.h"
#include "scoring/QuizAnswers.h"
#include "selection/QuizChoicesManager.h"

namespace rsd {

using ChoiceIndexList = std::array<int, 4>;

// What the choices are built from.
struct ChoiceInputs {
  const AnswerFanInfo* fan = nullptr;
  const AnswerFuInfo* fu = nullptr;
  const AnswerScoreInfo* score = nullptr;
  GameEnum::Kaze jikaze = GameEnum::Kaze::TON;
  GameEnum::Setting_FuAnswerType fuAnswerType = GameEnum::Setting_FuAnswerType::FLOOR_FU;
  GameEnum::Setting_ScoreAnswerType scoreAnswerType = GameEnum::Setting_ScoreAnswerType::ACTUAL;
  bool isKiriageManganOn = false;
  // 選択肢 よくある間違い: the wrong choices are the values the hand's likeliest distinct mistakes
  // give (filled with the usual ones where fewer are in the list); needs the quiz and its rules.
  bool mistakeChoices = false;
  const QuizData* quiz = nullptr;
  HouseRules rules;
};

// The score list a setting combination asks from, and the answer looked up in it. `splitChildList`
// is the parallel non-dealer list of a split payment (labels show both), else null.
struct ScoreChoiceList {
  const std::vector<int>* list = nullptr;
  const std::vector<int>* splitChildList = nullptr;
  int answer = 0;
};
ScoreChoiceList ChooseScoreList(const QuizChoicesManager& lists, const AnswerScoreInfo& score, GameEnum::Kaze jikaze,
                                GameEnum::Setting_ScoreAnswerType scoreAnswerType, bool isKiriageManganOn);

class CurrentQuizChoicesManager : public eng::SingletonService<CurrentQuizChoicesManager> {
 public:
  void Awake() override { CheckInstance(); }

  // From CurrentQuizManager, GameSettingManager, QuizChoicesManager and the shared generator.
  // Throws std::runtime_error("正しい選択肢が見つからない") when the score answer is not in its list
  // (the first two questions are already rebuilt then).
  void SetCurrentQuizChoices();
  void SetCurrentQuizChoices(const ChoiceInputs& inputs, const QuizChoicesManager& lists, eng::Random& random);

  GameEnum::FanQuizType fanQuizType = GameEnum::FanQuizType::FAN;
  GameEnum::FuQuizType fuQuizType = GameEnum::FuQuizType::FU;
  ChoiceIndexList q1IndexList{-1, -1, -1, -1};
  int q1CorrectButtonNumber = 0;
  ChoiceIndexList q2IndexList{-1, -1, -1, -1};
  int q2CorrectButtonNumber = 0;
  ChoiceIndexList q3IndexList{-1, -1, -1, -1};
  int q3CorrectButtonNumber = 0;

  // The button (0-3) that holds `q`'s answer.
  int CorrectButton(Question q) const {
    return q == Question::Fan ? q1CorrectButtonNumber : q == Question::Fu ? q2CorrectButtonNumber : q3CorrectButtonNumber;
  }
};

}  // namespace rsd
