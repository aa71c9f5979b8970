#pragma once
// Quiz selection: the eligible quiz list, and the current quiz with its derived answers.
#include <deque>
#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/Singleton.h"
#include "quizdata/GameEnum.h"
#include "quizdata/QuizData.h"
#include "scoring/QuizAnswers.h"

namespace rsd {

class CurrentQuizChoicesManager;

// The settings selection reads, taken once per call so a long scan sees one consistent set.
struct SelectionSettings {
  GameEnum::Setting_QuizScope scope = GameEnum::Setting_QuizScope::ALL;
  GameEnum::Setting_QuizOrder order = GameEnum::Setting_QuizOrder::RANDOM;
  GameEnum::Setting_QuizSum quizSum = GameEnum::Setting_QuizSum::ALL;
  HouseRules houseRules;

  // From GameSettingManager; the defaults of a fresh install when it is missing.
  static SelectionSettings Current();
};

class TargetQuizListManager : public eng::SingletonService<TargetQuizListManager> {
 public:
  void Awake() override { CheckInstance(); }

  void SetTargetQuizList();
  bool CheckScopeSetting(const QuizData& quiz) const;
  bool CheckOrderSetting(const QuizData& quiz) const;

  // The same over an explicit quiz list, settings and record (benchmarks and bank-wide checks).
  void SetTargetQuizList(const std::vector<QuizData>& quizzes, const SelectionSettings& settings,
                         const std::vector<std::int32_t>& correctQuizNumberList);
  static bool CheckScopeSetting(const QuizData& quiz, const SelectionSettings& settings);
  // The derived han is above 0: the hand can be asked at all under these house rules.
  static bool HasYakuUnder(const QuizData& quiz, const SelectionSettings& settings);

  std::vector<int> TargetQuizIndexList;
  std::vector<int> SecondTargetQuizIndexList;

 private:
  std::vector<bool> answered_;  // reused between calls
};

class CurrentQuizManager : public eng::SingletonService<CurrentQuizManager> {
 public:
  void Awake() override { CheckInstance(); }

  // Throws std::out_of_range when the pool it picks from is empty (nothing loaded, or an empty
  // debug review list).
  void SetNextQuizNumber();
  // The next quiz with its choices built; a quiz whose choices cannot be built is logged, left out
  // of later picks and the next one is chosen. False (logged) when nothing can be asked.
  bool SetNextQuizWithChoices(CurrentQuizChoicesManager& choices);
  // Throws std::out_of_range for a number outside the loaded list.
  void SetCurrentQuiz(int quizNumber);
  // The same with explicit inputs.
  void SetCurrentQuiz(const std::vector<QuizData>& quizzes, int quizNumber, const SelectionSettings& settings);

  bool HasCurrentQuiz() const { return currentQuiz != nullptr; }

  int currentQuizNumber = -1;
  bool debugFixedMode = false;
  int debugFixedQuizNumber = 1224;
  int kuipinListIndex = 0;
  const QuizData* currentQuiz = nullptr;  // the record in the quiz list (shared)
  std::unordered_set<int> unaskableQuizNumbers;  // choices failed this run
  // When set, the quizzes to ask, in order, in place of the settings' pick (a review session). A
  // number not in the loaded list or without yaku under the house rules is passed over; once it is
  // used up the pick throws std::out_of_range.
  std::optional<std::deque<int>> fixedPool;
  // Hands put back to relearn a concept just missed, oldest first: each is asked once its count
  // of picks runs out, ahead of the pool's or the settings' pick, and at the latest when the
  // pool is used up.
  struct Relearn {
    int quizNumber = 0;
    int picksLeft = 0;
  };
  std::deque<Relearn> relearn;
  // Whether quiz `n` of `quizzes` can be asked now: in the list, its choices not failed this run,
  // and a yaku under the house rules.
  bool CanAsk(const std::vector<QuizData>& quizzes, int n, const SelectionSettings& settings) const;
  AnswerScoreInfo currentAnswerScoreInfo;
  AnswerFanInfo currentAnswerFanInfo;
  AnswerFuInfo currentAnswerFuInfo;
};

}  // namespace rsd
