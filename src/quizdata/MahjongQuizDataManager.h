#pragma once
// The quiz bank: both text resources read at the first frame and parsed over many frames (one
// frame's pause after records 0, 100, 200, ...), so start-up stays responsive.
#include <optional>
#include <string>
#include <vector>

#include "engine/Sequence.h"
#include "engine/Singleton.h"
#include "quizdata/QuizData.h"
#include "quizdata/QuizParser.h"

namespace rsd {

class MahjongQuizDataManager : public eng::SingletonService<MahjongQuizDataManager> {
 public:
  static constexpr const char* kHandResource = "QuestionData/agari_app";
  static constexpr const char* kAnswerResource = "QuestionData/answer_app";

  void Awake() override { CheckInstance(); }
  void Start() override;
  void Update(float deltaSeconds) override;

  // Index = quizNum. Its storage is reserved for every line before the first record is added, so
  // records never move while loading runs and references to them stay valid.
  std::vector<QuizData> quizDataList;
  bool isDataLoaded = false;
  int quizSum = 0;

  // Longest yaku-name text of the bank (diagnostics).
  int longestYakuNameLength = 0;
  std::string longestYakuNameText;
  int longestYakuNameQuizIndex = -1;
  // Why loading stopped early, when it did.
  std::optional<QuizParseError> loadError;

  eng::Task Load();

 private:
  std::string NowText() const;
};

}  // namespace rsd
