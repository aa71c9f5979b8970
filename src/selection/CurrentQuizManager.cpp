#include "selection/CurrentQuizManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "persistence/DebugModeManager.h"
#include "quizdata/GameConverter.h"
#include "quizdata/KuipinListManager.h"
#include "quizdata/MahjongQuizDataManager.h"
#include "records/GameRecordManagers.h"
#include "records/GameSettingManager.h"
#include "selection/CurrentQuizChoicesManager.h"

namespace rsd {

namespace {

const std::vector<QuizData>& LoadedQuizzes() {
  static const std::vector<QuizData> none;
  const MahjongQuizDataManager* data = MahjongQuizDataManager::Instance();
  return data ? data->quizDataList : none;
}

const std::vector<std::int32_t>& CorrectQuizNumbers() {
  static const std::vector<std::int32_t> none;
  const TotalGameRecordManager* total = TotalGameRecordManager::Instance();
  return total ? total->CorrectQuizNumberList : none;
}

eng::Random& SharedRandom() {
  eng::Scene* scene = eng::Scene::Current();
  if (scene == nullptr || scene->ports().random == nullptr) throw std::logic_error("no random generator");
  return *scene->ports().random;
}

}  // namespace

SelectionSettings SelectionSettings::Current() {
  SelectionSettings s;
  if (const GameSettingManager* g = GameSettingManager::Instance()) {
    s.scope = g->setting_QuizScope;
    s.order = g->setting_QuizOrder;
    s.quizSum = g->setting_QuizSum;
    s.houseRules = g->HouseRules();
  }
  return s;
}

bool TargetQuizListManager::CheckScopeSetting(const QuizData& quiz, const SelectionSettings& settings) {
  const AnswerFanInfo fan = DeriveFan(quiz, settings.houseRules);
  // A hand left without yaku under the house rules is never asked.
  if (fan.fanSum <= 0) return false;
  using S = GameEnum::Setting_QuizScope;
  switch (settings.scope) {
    case S::ALL: return true;
    case S::UNDER_4FAN_ONLY: return fan.fanSum <= 4;
    case S::OVER_5FAN_ONLY: return fan.fanSum >= 5;
    case S::OVER_50FU_ONLY: {
      const AnswerFuInfo fu = DeriveFu(quiz, fan, settings.houseRules);
      return fu.floorFu >= 50 && fu.manganInfo == GameEnum::ManganInfo::NONE;
    }
    case S::PARENT_ONLY: return quiz.jikaze == GameEnum::Kaze::TON;
    case S::CHILD_ONLY: return quiz.jikaze != GameEnum::Kaze::TON;
  }
  return false;
}

bool TargetQuizListManager::CheckScopeSetting(const QuizData& quiz) const {
  return CheckScopeSetting(quiz, SelectionSettings::Current());
}

bool TargetQuizListManager::CheckOrderSetting(const QuizData& quiz) const {
  if (SelectionSettings::Current().order != GameEnum::Setting_QuizOrder::NOT_ANSWER) return true;
  const auto& correct = CorrectQuizNumbers();
  return std::find(correct.begin(), correct.end(), quiz.quizNum) == correct.end();
}

void TargetQuizListManager::SetTargetQuizList() {
  SetTargetQuizList(LoadedQuizzes(), SelectionSettings::Current(), CorrectQuizNumbers());
}

void TargetQuizListManager::SetTargetQuizList(const std::vector<QuizData>& quizzes, const SelectionSettings& settings,
                                              const std::vector<std::int32_t>& correctQuizNumberList) {
  eng::log::Trace("TargetQuizListManager", "SetTargetQuizList");
  TargetQuizIndexList.clear();
  SecondTargetQuizIndexList.clear();
  const std::size_t limit = static_cast<std::size_t>(GameConverter::ConvertToInteger(settings.quizSum));
  const bool notAnswer = settings.order == GameEnum::Setting_QuizOrder::NOT_ANSWER;
  if (notAnswer) {
    // One pass over the record instead of a search per quiz; the stored list need not be sorted.
    answered_.assign(quizzes.size(), false);
    for (const std::int32_t n : correctQuizNumberList) {
      if (n >= 0 && static_cast<std::size_t>(n) < answered_.size()) answered_[static_cast<std::size_t>(n)] = true;
    }
  }
  bool targetFull = false;
  bool secondFull = false;
  for (std::size_t i = 0; i < quizzes.size(); ++i) {
    const QuizData& quiz = quizzes[i];
    if (CheckScopeSetting(quiz, settings)) {
      const int num = quiz.quizNum;
      const bool orderOk =
          !notAnswer || num < 0 || static_cast<std::size_t>(num) >= answered_.size() || !answered_[static_cast<std::size_t>(num)];
      if (orderOk) {
        if (TargetQuizIndexList.size() < limit) TargetQuizIndexList.push_back(static_cast<int>(i));
        else targetFull = true;
      } else {
        if (SecondTargetQuizIndexList.size() < limit) SecondTargetQuizIndexList.push_back(static_cast<int>(i));
        else secondFull = true;
      }
    }
    if (targetFull && secondFull) break;
  }
  if (TargetQuizIndexList.empty()) TargetQuizIndexList = SecondTargetQuizIndexList;
  if (TargetQuizIndexList.empty()) {
    // Even the last resort asks only hands that have a yaku under the house rules.
    for (std::size_t i = 0; i < quizzes.size(); ++i) {
      if (HasYakuUnder(quizzes[i], settings)) TargetQuizIndexList.push_back(static_cast<int>(i));
    }
  }
}

bool TargetQuizListManager::HasYakuUnder(const QuizData& quiz, const SelectionSettings& settings) {
  return DeriveFan(quiz, settings.houseRules).fanSum > 0;
}

bool CurrentQuizManager::CanAsk(const std::vector<QuizData>& quizzes, int n, const SelectionSettings& settings) const {
  return n >= 0 && static_cast<std::size_t>(n) < quizzes.size() && !unaskableQuizNumbers.contains(n) &&
         TargetQuizListManager::HasYakuUnder(quizzes[static_cast<std::size_t>(n)], settings);
}

void CurrentQuizManager::SetNextQuizNumber() {
  eng::log::Trace("CurrentQuizManager", "SetNextQuizNumber");
  if (debugFixedMode && debugFixedQuizNumber >= 0) {
    SetCurrentQuiz(debugFixedQuizNumber);
    return;
  }
  for (Relearn& r : relearn) --r.picksLeft;
  if (!relearn.empty() && (relearn.front().picksLeft <= 0 || (fixedPool && fixedPool->empty()))) {
    const std::vector<QuizData>& quizzes = LoadedQuizzes();
    const SelectionSettings settings = SelectionSettings::Current();
    while (!relearn.empty()) {
      const int n = relearn.front().quizNumber;
      relearn.pop_front();
      if (!CanAsk(quizzes, n, settings)) continue;
      SetCurrentQuiz(quizzes, n, settings);
      return;
    }
  }
  if (fixedPool) {
    const std::vector<QuizData>& quizzes = LoadedQuizzes();
    const SelectionSettings settings = SelectionSettings::Current();
    while (!fixedPool->empty()) {
      const int n = fixedPool->front();
      fixedPool->pop_front();
      if (!CanAsk(quizzes, n, settings)) continue;
      SetCurrentQuiz(quizzes, n, settings);
      return;
    }
    throw std::out_of_range("the fixed quiz list is used up");
  }
  const DebugModeManager* debug = DebugModeManager::Instance();
  if (debug != nullptr && (debug->KuipinCheck || debug->KuitanCheck || debug->PinDumoCheck)) {
    KuipinListManager* lists = KuipinListManager::Instance();
    if (lists == nullptr) throw std::logic_error("KuipinListManager missing for the debug review mode");
    const std::vector<int>& list =
        debug->KuipinCheck ? lists->kuipinList : (debug->KuitanCheck ? lists->kuitanList : lists->pindumoList);
    if (list.empty()) throw std::out_of_range("the debug review list is empty");
    const int position = ((kuipinListIndex % static_cast<int>(list.size())) + static_cast<int>(list.size())) %
                         static_cast<int>(list.size());
    SetCurrentQuiz(list[static_cast<std::size_t>(position)]);
    kuipinListIndex = (kuipinListIndex + 1) % static_cast<int>(list.size());
    return;
  }
  TargetQuizListManager* target = TargetQuizListManager::Instance();
  if (target == nullptr) throw std::logic_error("TargetQuizListManager missing");
  target->SetTargetQuizList();
  std::vector<int>& pool = target->TargetQuizIndexList;
  if (!unaskableQuizNumbers.empty()) {
    std::erase_if(pool, [&](int n) { return unaskableQuizNumbers.contains(n); });
  }
  const SelectionSettings settings = SelectionSettings::Current();
  using O = GameEnum::Setting_QuizOrder;
  if (settings.order == O::RANDOM || settings.order == O::NOT_ANSWER) {
    if (pool.empty()) throw std::out_of_range("no quiz to pick from");
    const int k = SharedRandom().Range(0, static_cast<int>(pool.size()));
    SetCurrentQuiz(pool[static_cast<std::size_t>(k)]);
  } else if (settings.order == O::ASCENDING) {
    if (pool.empty()) throw std::out_of_range("no quiz to pick from");
    const CurrentGameRecordManager* run = CurrentGameRecordManager::Instance();
    const int last = run ? run->LastAnswerQuizIndex : -1;
    const auto it = std::find(pool.begin(), pool.end(), last);
    std::size_t k = it == pool.end() ? 0 : static_cast<std::size_t>(it - pool.begin()) + 1;
    if (k >= pool.size()) k = 0;
    SetCurrentQuiz(pool[k]);
  }
}

bool CurrentQuizManager::SetNextQuizWithChoices(CurrentQuizChoicesManager& choices) {
  while (true) {
    try {
      SetNextQuizNumber();
    } catch (const std::exception& e) {
      eng::log::Write(std::string("出題できる問題がありません: ") + e.what());
      return false;
    }
    // The same quiz again means the pick cannot move past it (a fixed or review mode).
    if (unaskableQuizNumbers.contains(currentQuizNumber)) return false;
    try {
      choices.SetCurrentQuizChoices();
      return true;
    } catch (const std::exception& e) {
      eng::log::Write("選択肢を作れない問題を飛ばします No." + std::to_string(currentQuizNumber) + ": " + e.what());
      unaskableQuizNumbers.insert(currentQuizNumber);
    }
  }
}

void CurrentQuizManager::SetCurrentQuiz(int quizNumber) {
  SetCurrentQuiz(LoadedQuizzes(), quizNumber, SelectionSettings::Current());
}

void CurrentQuizManager::SetCurrentQuiz(const std::vector<QuizData>& quizzes, int quizNumber,
                                        const SelectionSettings& settings) {
  eng::log::Trace("CurrentQuizManager", "SetCurrentQuiz");
  if (quizNumber < 0 || static_cast<std::size_t>(quizNumber) >= quizzes.size()) {
    throw std::out_of_range("quiz " + std::to_string(quizNumber) + " is not loaded (" +
                            std::to_string(quizzes.size()) + " loaded)");
  }
  const QuizData& quiz = quizzes[static_cast<std::size_t>(quizNumber)];
  currentQuizNumber = quizNumber;
  currentQuiz = &quiz;
  QuizAnswers answers = Derive(quiz, settings.houseRules);
  currentAnswerFanInfo = answers.fan;
  currentAnswerFuInfo = answers.fu;
  currentAnswerScoreInfo = std::move(answers.score);
}

}  // namespace rsd
