#include "selection/CurrentQuizChoicesManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "quizdata/GameConverter.h"
#include "records/GameSettingManager.h"
#include "scoring/Mistakes.h"
#include "selection/CurrentQuizManager.h"

namespace rsd {

namespace {

// Every layout loop below ends only when a fitting layout is drawn; fewer than four entries can
// never fit, so such a list is refused instead of spinning forever.
template <class T>
void RequireFour(const std::vector<T>& list, const char* name) {
  if (list.size() < 4) throw std::logic_error(std::string(name) + " needs at least 4 entries");
}

template <class T>
int FirstPosition(const std::vector<T>& list, const T& value) {
  const auto it = std::find(list.begin(), list.end(), value);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// Four consecutive positions with the answer on a random button, as the ends of the list allow.
void Window(int i, int size, eng::Random& random, ChoiceIndexList& out, int& correct) {
  while (true) {
    const int s = random.Range(0, 4);
    const int start = i - s;
    if (start < 0 || start + 3 >= size) continue;
    for (int b = 0; b < 4; ++b) out[static_cast<std::size_t>(b)] = start + b;
    correct = s;
    return;
  }
}

// Neighbours below the answer on the buttons left of it, above on the buttons right of it, each
// candidate skipped or taken by a draw in [0, range). Lower candidates are taken unless the draw is
// 0; upper ones likewise, or (for the score) only when it is 0.
void SparseNeighbours(int i, int size, int range, bool upperTakenOnZero, eng::Random& random, ChoiceIndexList& out,
                      int& correct) {
  while (true) {
    const int s = random.Range(0, 4);
    correct = s;
    out[static_cast<std::size_t>(s)] = i;
    bool abandoned = false;
    int candidate = i - 1;
    for (int b = s - 1; b >= 0 && !abandoned; --candidate) {
      if (random.Range(0, range) == 0) continue;
      if (candidate < 0) {
        abandoned = true;
        break;
      }
      out[static_cast<std::size_t>(b--)] = candidate;
    }
    candidate = i + 1;
    for (int b = s + 1; b <= 3 && !abandoned; ++candidate) {
      const bool zero = random.Range(0, range) == 0;
      const bool take = upperTakenOnZero ? zero : !zero;
      if (!take) continue;
      if (candidate >= size) {
        abandoned = true;
        break;
      }
      out[static_cast<std::size_t>(b++)] = candidate;
    }
    if (!abandoned) return;
  }
}

// The wrong choices replaced by the positions of the mistakes' values (likeliest first, each once,
// never the answer's), the usual ones kept where fewer are found; then the four in list order, as
// the usual choices stand.
template <class ValueAt>
void UseMistakeChoices(const std::vector<MistakeChoice>& mistakes, int size, ValueAt valueAt, ChoiceIndexList& out,
                       int& correct) {
  const int answer = out[static_cast<std::size_t>(correct)];
  std::vector<int> picks;
  const auto taken = [&](int p) { return p == answer || std::find(picks.begin(), picks.end(), p) != picks.end(); };
  for (const MistakeChoice& m : mistakes) {
    if (picks.size() == 3) break;
    for (int p = 0; p < size; ++p) {
      if (valueAt(p) != m.value) continue;
      if (!taken(p)) picks.push_back(p);
      break;
    }
  }
  for (int b = 0; b < 4 && picks.size() < 3; ++b) {
    const int p = out[static_cast<std::size_t>(b)];
    if (b != correct && !taken(p)) picks.push_back(p);
  }
  if (picks.size() < 3) return;  // cannot happen with four distinct usual choices; keep them then
  picks.push_back(answer);
  std::sort(picks.begin(), picks.end());
  for (std::size_t b = 0; b < 4; ++b) {
    out[b] = picks[b];
    if (picks[b] == answer) correct = static_cast<int>(b);
  }
}

}  // namespace

ScoreChoiceList ChooseScoreList(const QuizChoicesManager& lists, const AnswerScoreInfo& score, GameEnum::Kaze jikaze,
                                GameEnum::Setting_ScoreAnswerType scoreAnswerType, bool isKiriageManganOn) {
  const bool isParent = jikaze == GameEnum::Kaze::TON;
  using T = GameEnum::Setting_ScoreAnswerType;
  using C = GameEnum::ScoreCallType;
  auto actualList = [&]() -> const std::vector<int>* {
    if (!isKiriageManganOn) return &lists.scoreChoicesList_Actual;
    return isParent ? &lists.scoreChoicesList_Actual_KiriageMangan_Parent
                    : &lists.scoreChoicesList_Actual_KiriageMangan_Child;
  };
  ScoreChoiceList chosen;
  if (score.viewScore > (isParent ? 48000 : 32000)) {
    // More than one yakuman: the neighbours are the other multiples, not the limits below.
    const bool split = scoreAnswerType == T::CALL && score.scoreCallType == C::SPLIT;
    const bool all = scoreAnswerType == T::CALL && score.scoreCallType == C::ALL;
    if (split) {
      chosen.answer = score.callScores.at(1);
      chosen.list = &lists.scoreChoicesList_MultipleYakuman_Split_Parent;
      chosen.splitChildList = &lists.scoreChoicesList_MultipleYakuman_Split_Child;
    } else if (all) {
      chosen.answer = score.callScores.at(0);
      chosen.list = &lists.scoreChoicesList_MultipleYakuman_All;
    } else {
      chosen.answer = scoreAnswerType == T::SCORE_VIEW ? score.viewScore
                      : scoreAnswerType == T::CALL     ? score.callScores.at(0)
                                                       : score.actualScore;
      chosen.list = isParent ? &lists.scoreChoicesList_MultipleYakuman_Parent
                             : &lists.scoreChoicesList_MultipleYakuman_Child;
    }
  } else if (scoreAnswerType == T::SCORE_VIEW) {
    chosen.answer = score.viewScore;
    chosen.list = !isKiriageManganOn ? &lists.scoreChoicesList_View
                                     : (isParent ? &lists.scoreChoicesList_View_KiriageMangan_Parent
                                                 : &lists.scoreChoicesList_View_KiriageMangan_Child);
  } else if (scoreAnswerType == T::CALL && score.scoreCallType == C::SPLIT) {
    chosen.answer = score.callScores.at(1);  // the dealer's payment identifies the pair
    chosen.list = isKiriageManganOn ? &lists.scoreChoicesList_Split_Parent_KiriageMangan
                                    : &lists.scoreChoicesList_Split_Parent;
    chosen.splitChildList = isKiriageManganOn ? &lists.scoreChoicesList_Split_Child_KiriageMangan
                                              : &lists.scoreChoicesList_Split_Child;
  } else if (scoreAnswerType == T::CALL && score.scoreCallType == C::ALL) {
    chosen.answer = score.callScores.at(0);
    chosen.list = isKiriageManganOn ? &lists.scoreChoicesList_All_KiriageMangan : &lists.scoreChoicesList_All;
  } else if (scoreAnswerType == T::CALL) {
    chosen.answer = score.callScores.at(0);
    chosen.list = actualList();
  } else {
    chosen.answer = score.actualScore;
    chosen.list = actualList();
  }
  return chosen;
}

void CurrentQuizChoicesManager::SetCurrentQuizChoices() {
  const CurrentQuizManager* current = CurrentQuizManager::Instance();
  const QuizChoicesManager* lists = QuizChoicesManager::Instance();
  if (current == nullptr || lists == nullptr || !current->HasCurrentQuiz()) {
    throw std::logic_error("SetCurrentQuizChoices needs a current quiz and the candidate lists");
  }
  ChoiceInputs inputs;
  inputs.fan = &current->currentAnswerFanInfo;
  inputs.fu = &current->currentAnswerFuInfo;
  inputs.score = &current->currentAnswerScoreInfo;
  inputs.jikaze = current->currentQuiz->jikaze;
  if (const GameSettingManager* settings = GameSettingManager::Instance()) {
    inputs.fuAnswerType = settings->setting_FuAnswerType;
    inputs.scoreAnswerType = settings->setting_ScoreAnswerType;
    inputs.isKiriageManganOn = settings->Setting_IsKiriageManganOn;
    inputs.mistakeChoices = settings->Setting_IsMistakeChoicesOn;
    inputs.rules = settings->HouseRules();
  }
  inputs.quiz = current->currentQuiz;
  eng::Scene* scene = eng::Scene::Current();
  if (scene == nullptr || scene->ports().random == nullptr) throw std::logic_error("no random generator");
  SetCurrentQuizChoices(inputs, *lists, *scene->ports().random);
}

void CurrentQuizChoicesManager::SetCurrentQuizChoices(const ChoiceInputs& inputs, const QuizChoicesManager& lists,
                                                      eng::Random& random) {
  eng::log::Trace("CurrentQuizChoicesManager", "SetCurrentQuizChoices");
  const int fanSum = inputs.fan->fanSum;
  fanQuizType = fanSum > 100 ? GameEnum::FanQuizType::YAKUMAN : GameEnum::FanQuizType::FAN;
  fuQuizType = fanSum > 4 ? GameEnum::FuQuizType::MANGAN_INFO : GameEnum::FuQuizType::FU;
  MyDebugger::Log("CurrentQuizManager.Instance.currentAnswerFanInfo.fanSum", fanSum);

  // First question.
  if (fanQuizType == GameEnum::FanQuizType::FAN) {
    RequireFour(lists.fanChoicesList, "fanChoicesList");
    const int i = std::max(0, FirstPosition(lists.fanChoicesList, fanSum));
    Window(i, static_cast<int>(lists.fanChoicesList.size()), random, q1IndexList, q1CorrectButtonNumber);
  } else {
    const auto& names = lists.yakumanChoicesList;
    RequireFour(names, "yakumanChoicesList");
    std::string answer;
    if (!inputs.fan->yakuList.empty()) answer = std::string(GameConverter::ConvertYakuNumToString(inputs.fan->yakuList[0][0]));
    const int i = std::max(0, FirstPosition(names, answer));
    q1IndexList = {-1, -1, -1, -1};
    const int s = random.Range(0, 4);
    const int size = static_cast<int>(names.size());
    for (int b = 0; b < 4; ++b) {
      if (b == s) {
        q1IndexList[static_cast<std::size_t>(b)] = i;
        q1CorrectButtonNumber = s;
        continue;
      }
      int p = random.Range(0, size);
      // Distinct positions can still show the same name if the list repeats one; compare names.
      auto taken = [&](int candidate) {
        if (candidate == i || names[static_cast<std::size_t>(candidate)] == names[static_cast<std::size_t>(i)]) return true;
        for (int k = 0; k < 4; ++k) {
          const int q = q1IndexList[static_cast<std::size_t>(k)];
          if (q >= 0 && (q == candidate || names[static_cast<std::size_t>(q)] == names[static_cast<std::size_t>(candidate)])) return true;
        }
        return false;
      };
      while (taken(p)) p = random.Range(0, size);
      q1IndexList[static_cast<std::size_t>(b)] = p;
    }
  }

  // Second question.
  if (fuQuizType == GameEnum::FuQuizType::MANGAN_INFO) {
    const auto& grades = lists.manganInfoChoicesList;
    RequireFour(grades, "manganInfoChoicesList");
    const int i = std::max(0, FirstPosition(grades, inputs.fu->manganInfo));
    q2IndexList = {-1, -1, -1, -1};
    Window(i, static_cast<int>(grades.size()), random, q2IndexList, q2CorrectButtonNumber);
  } else {
    const bool before = inputs.fuAnswerType == GameEnum::Setting_FuAnswerType::BEFORE_FU;
    const auto& list = before ? lists.fuChoicesList_Before : lists.fuChoicesList;
    RequireFour(list, before ? "fuChoicesList_Before" : "fuChoicesList");
    const int answer = before ? inputs.fu->beforeFu : inputs.fu->floorFu;
    int i = -1;
    for (std::size_t k = 0; k < list.size(); ++k) {
      if (before) MyDebugger::Log("Answer Fu", answer);
      if (list[k] == answer) {
        i = static_cast<int>(k);
        break;
      }
    }
    q2IndexList = {-1, -1, -1, -1};
    SparseNeighbours(std::max(0, i), static_cast<int>(list.size()), 8, false, random, q2IndexList,
                     q2CorrectButtonNumber);
  }

  // Third question.
  q3IndexList = {-1, -1, -1, -1};
  MyDebugger::Log("GameSettingManager.Instance.setting_ScoreAnswerType", ToString(inputs.scoreAnswerType));
  const ScoreChoiceList chosen =
      ChooseScoreList(lists, *inputs.score, inputs.jikaze, inputs.scoreAnswerType, inputs.isKiriageManganOn);
  MyDebugger::Log("answerScore", chosen.answer);
  RequireFour(*chosen.list, "score choices list");
  const int i = FirstPosition(*chosen.list, chosen.answer);
  if (i < 0) throw std::runtime_error("正しい選択肢が見つからない");
  SparseNeighbours(i, static_cast<int>(chosen.list->size()), 6, true, random, q3IndexList, q3CorrectButtonNumber);

  if (!inputs.mistakeChoices || inputs.quiz == nullptr) return;
  const QuizAnswers right{*inputs.fan, *inputs.fu, *inputs.score};
  const std::vector<MistakeOutcome> outcomes = MistakeOutcomes(*inputs.quiz, inputs.rules);
  const AnswerForm form{inputs.fuAnswerType, inputs.scoreAnswerType};
  // Every mistake value, likeliest first: the ones outside the list are passed over.
  constexpr std::size_t kAll = 64;
  if (fanQuizType == GameEnum::FanQuizType::FAN) {
    const auto& list = lists.fanChoicesList;
    UseMistakeChoices(LikeliestWrongValues(Question::Fan, outcomes, right, form, kAll), static_cast<int>(list.size()),
                      [&](int p) { return list[static_cast<std::size_t>(p)]; }, q1IndexList, q1CorrectButtonNumber);
  }
  if (fuQuizType == GameEnum::FuQuizType::MANGAN_INFO) {
    const auto& list = lists.manganInfoChoicesList;
    UseMistakeChoices(LikeliestWrongValues(Question::Fu, outcomes, right, form, kAll), static_cast<int>(list.size()),
                      [&](int p) { return ToInt(list[static_cast<std::size_t>(p)]); }, q2IndexList, q2CorrectButtonNumber);
  } else {
    const bool before = inputs.fuAnswerType == GameEnum::Setting_FuAnswerType::BEFORE_FU;
    const auto& list = before ? lists.fuChoicesList_Before : lists.fuChoicesList;
    UseMistakeChoices(LikeliestWrongValues(Question::Fu, outcomes, right, form, kAll), static_cast<int>(list.size()),
                      [&](int p) { return list[static_cast<std::size_t>(p)]; }, q2IndexList, q2CorrectButtonNumber);
  }
  const auto& scores = *chosen.list;
  UseMistakeChoices(LikeliestWrongValues(Question::Score, outcomes, right, form, kAll), static_cast<int>(scores.size()),
                    [&](int p) { return scores[static_cast<std::size_t>(p)]; }, q3IndexList, q3CorrectButtonNumber);
}

}  // namespace rsd
