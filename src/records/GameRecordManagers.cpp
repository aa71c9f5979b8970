#include "records/GameRecordManagers.h"

#include <algorithm>

#include "engine/Log.h"
#include "persistence/GameConfig.h"
#include "persistence/PrefsSerializer.h"
#include "persistence/PrefsStore.h"

namespace rsd {

namespace {
int MemorySum() {
  const GameConfig* config = GameConfig::Instance();
  return config ? config->PlayerRecordMemorySum : 100;
}
}  // namespace

void TotalGameRecordManager::LoadData() {
  eng::log::Trace("TotalGameRecordManager", "LoadData");
  const GameConfig* config = GameConfig::Instance();
  const eng::KeyValueStore* store = ports().store;
  if (config == nullptr || store == nullptr) return;
  TotalQuestionSum = PrefsStore::LoadOrDefault<std::int32_t>(*store, config->TotalQuestionSumPrefsKey, 0);
  TotalCorrectSum = PrefsStore::LoadOrDefault<std::int32_t>(*store, config->TotalCorrectSumPrefsKey, 0);
  ConsecutiveCorrectAnswersSum =
      PrefsStore::LoadOrDefault<std::int32_t>(*store, config->ConsecutiveCorrectAnswersPrefsKey, 0);
  LongestConsecutiveCorrectAnswers =
      PrefsStore::LoadOrDefault<std::int32_t>(*store, config->LongestConsecutiveCorrectAnswersPrefsKey, 0);
  ResultsList_Recent100 = PrefsSerializer<bool>::LoadListOrDefault(*store, config->RecentResultsPrefsKey);
  CorrectQuizNumberList =
      PrefsSerializer<std::int32_t>::LoadListOrDefault(*store, config->CorrectQuizNumberListPrefsKey);
  TimeAttackBestTime_5Q = PrefsStore::LoadOrDefault<float>(*store, config->TimeAttackBestTime_5Q_PrefsKey, kNoTime);
  TimeAttackBestTime_10Q = PrefsStore::LoadOrDefault<float>(*store, config->TimeAttackBestTime_10Q_PrefsKey, kNoTime);
}

void TotalGameRecordManager::SaveData() {
  eng::log::Trace("TotalGameRecordManager", "SaveData");
  const GameConfig* config = GameConfig::Instance();
  eng::KeyValueStore* store = ports().store;
  if (config == nullptr || store == nullptr) return;
  PrefsStore::SetPrefsData(*store, config->TotalQuestionSumPrefsKey, TotalQuestionSum);
  PrefsStore::SetPrefsData(*store, config->TotalCorrectSumPrefsKey, TotalCorrectSum);
  PrefsStore::SetPrefsData(*store, config->ConsecutiveCorrectAnswersPrefsKey, ConsecutiveCorrectAnswersSum);
  PrefsSerializer<bool>::SaveList(*store, config->RecentResultsPrefsKey, ResultsList_Recent100);
  PrefsSerializer<std::int32_t>::SaveList(*store, config->CorrectQuizNumberListPrefsKey, CorrectQuizNumberList);
  PrefsStore::SetPrefsData(*store, config->LongestConsecutiveCorrectAnswersPrefsKey, LongestConsecutiveCorrectAnswers);
  PrefsStore::SetPrefsData(*store, config->TimeAttackBestTime_5Q_PrefsKey, TimeAttackBestTime_5Q);
  PrefsStore::SetPrefsData(*store, config->TimeAttackBestTime_10Q_PrefsKey, TimeAttackBestTime_10Q);
  store->Save();
}

void TotalGameRecordManager::PushRecent(bool correct) {
  ResultsList_Recent100.insert(ResultsList_Recent100.begin(), correct);
  const auto limit = static_cast<std::size_t>(std::max(0, MemorySum()));
  while (ResultsList_Recent100.size() > limit) ResultsList_Recent100.pop_back();
}

void TotalGameRecordManager::ExecuteCorrect(int currentQuizNumber) {
  eng::log::Trace("TotalGameRecordManager", "ExecuteCorrect");
  TotalQuestionSum += 1;
  TotalCorrectSum += 1;
  ConsecutiveCorrectAnswersSum += 1;
  LongestConsecutiveCorrectAnswers = std::max(ConsecutiveCorrectAnswersSum, LongestConsecutiveCorrectAnswers);
  PushRecent(true);
  if (std::find(CorrectQuizNumberList.begin(), CorrectQuizNumberList.end(), currentQuizNumber) ==
      CorrectQuizNumberList.end()) {
    CorrectQuizNumberList.push_back(currentQuizNumber);
    std::sort(CorrectQuizNumberList.begin(), CorrectQuizNumberList.end());
  }
  SaveData();
}

void TotalGameRecordManager::ExecuteWrong() {
  eng::log::Trace("TotalGameRecordManager", "ExecuteWrong");
  TotalQuestionSum += 1;
  ConsecutiveCorrectAnswersSum = 0;
  PushRecent(false);
  SaveData();
}

void TotalGameRecordManager::Reset() {
  eng::log::Trace("TotalGameRecordManager", "Reset");
  TotalQuestionSum = 0;
  TotalCorrectSum = 0;
  ConsecutiveCorrectAnswersSum = 0;
  LongestConsecutiveCorrectAnswers = 0;
  ResultsList_Recent100 = std::vector<bool>();
  CorrectQuizNumberList = std::vector<std::int32_t>();
  TimeAttackBestTime_5Q = kNoTime;
  TimeAttackBestTime_10Q = kNoTime;
  SaveData();
}

float TotalGameRecordManager::GetTotalAnswerRate() const {
  return static_cast<float>(TotalCorrectSum) / static_cast<float>(TotalQuestionSum) * 100.0f;
}

bool TotalGameRecordManager::IsRecentAvailable(int n) const {
  return n > 0 && TotalQuestionSum >= n && static_cast<int>(ResultsList_Recent100.size()) >= n;
}

int TotalGameRecordManager::RecentCorrectSum(int n) const {
  const auto count = std::min(ResultsList_Recent100.size(), static_cast<std::size_t>(std::max(0, n)));
  return static_cast<int>(std::count(ResultsList_Recent100.begin(),
                                     ResultsList_Recent100.begin() + static_cast<std::ptrdiff_t>(count), true));
}

float TotalGameRecordManager::RecentAnswerRate(int n) const {
  return static_cast<float>(RecentCorrectSum(n)) / static_cast<float>(n) * 100.0f;
}

float TotalGameRecordManager::GetCorrectQuizRate() const {
  const GameConfig* config = GameConfig::Instance();
  const int all = config ? config->AllQuizSum : 12175;
  return static_cast<float>(CorrectQuizNumberList.size()) / static_cast<float>(all) * 100.0f;
}

void CurrentGameRecordManager::ExecuteCorrect() {
  TotalQuestionSum_CurrentGame += 1;
  TotalCorrectSum_CurrentGame += 1;
}

void CurrentGameRecordManager::ExecuteWrong() { TotalQuestionSum_CurrentGame += 1; }

float CurrentGameRecordManager::GetTotalAnswerRate() const {
  return static_cast<float>(TotalCorrectSum_CurrentGame) / static_cast<float>(TotalQuestionSum_CurrentGame) * 100.0f;
}

void CurrentGameRecordManager::Reset() {
  AnswerQuizSum_Ad = 0;
  LastAnswerQuizIndex = -1;
  TotalQuestionSum_CurrentGame = 0;
  TotalCorrectSum_CurrentGame = 0;
}

}  // namespace rsd
