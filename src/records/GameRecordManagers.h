#pragma once
// Play records: the lifetime record (stored), the counters of this run of the app, and the count of
// the running time attack.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/Singleton.h"

namespace rsd {

class TotalGameRecordManager : public eng::SingletonService<TotalGameRecordManager> {
 public:
  static constexpr float kNoTime = std::numeric_limits<float>::max();

  void Awake() override { CheckInstance(); }
  void Start() override { LoadData(); }

  // A stored value that cannot be decoded starts from its default (one log line names the key and
  // why); the rest of the record still loads, and the next save writes a good value.
  void LoadData();
  void SaveData();
  // The finished quiz is passed in by the caller (the current quiz), recorded, then saved.
  void ExecuteCorrect(int currentQuizNumber);
  void ExecuteWrong();
  void Reset();

  float GetTotalAnswerRate() const;
  // Whether the last N results are on record. Stored totals and the recent list can disagree (a
  // store holding the totals but no list); the recent-N figures are then not available rather
  // than read past the end of the list.
  bool IsRecentAvailable(int n) const;
  int GetRecent10CorrectSum() const { return RecentCorrectSum(10); }
  int GetRecent30CorrectSum() const { return RecentCorrectSum(30); }
  int GetRecent100CorrectSum() const { return RecentCorrectSum(100); }
  float GetRecent10AnswerRate() const { return RecentAnswerRate(10); }
  float GetRecent30AnswerRate() const { return RecentAnswerRate(30); }
  float GetRecent100AnswerRate() const { return RecentAnswerRate(100); }
  float GetCorrectQuizRate() const;

  // Counted over the entries that exist (never past the end of the list).
  int RecentCorrectSum(int n) const;
  float RecentAnswerRate(int n) const;

  std::int32_t TotalQuestionSum = 0;
  std::int32_t TotalCorrectSum = 0;
  std::vector<bool> ResultsList_Recent100;  // newest first
  std::vector<std::int32_t> CorrectQuizNumberList;  // ascending, each once
  std::int32_t ConsecutiveCorrectAnswersSum = 0;
  std::int32_t LongestConsecutiveCorrectAnswers = 0;
  float TimeAttackBestTime_5Q = kNoTime;
  float TimeAttackBestTime_10Q = kNoTime;

 private:
  void PushRecent(bool correct);
};

class CurrentGameRecordManager : public eng::SingletonService<CurrentGameRecordManager> {
 public:
  void Awake() override { CheckInstance(); }
  void Start() override { Reset(); }

  void ExecuteCorrect();
  void ExecuteWrong();
  float GetTotalAnswerRate() const;
  void Reset();

  int AnswerQuizSum_Ad = 0;
  int LastAnswerQuizIndex = -1;
  int TotalQuestionSum_CurrentGame = 0;
  int TotalCorrectSum_CurrentGame = 0;
};

class TimeAttackRecordManager : public eng::SingletonService<TimeAttackRecordManager> {
 public:
  void Awake() override { CheckInstance(); }
  int AnswerQuizSum = 0;
};

}  // namespace rsd
