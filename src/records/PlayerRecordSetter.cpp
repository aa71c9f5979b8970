#include "records/PlayerRecordSetter.h"

#include <cstdio>
#include <optional>
#include <sstream>

#include "persistence/GameColor.h"
#include "persistence/GameConfig.h"
#include "records/GameRecordManagers.h"
#include "records/RateText.h"
#include "records/TimeText.h"
#include "text/Text.h"

namespace rsd {

namespace {

constexpr const char* kClass = "PlayerRecordSetter";

std::string FloatText(float value) {
  std::ostringstream os;
  os << value;
  return os.str();
}

std::string Breakdown(int correct, int total) {
  return "(" + std::to_string(correct) + "/" + std::to_string(total) + ")";
}

void Put(eng::Text* label, const std::string& text, eng::Color color) {
  if (label == nullptr) return;
  label->text = text;
  label->color = color;
}

void Put(eng::Text* label, const RateLabel& rate) { Put(label, rate.text, rate.color); }

// Breakdowns keep the layout's colour.
void PutText(eng::Text* label, const std::string& text) {
  if (label != nullptr) label->text = text;
}

eng::Color GoodColor() {
  const GameColor* colors = GameColor::Instance();
  return colors != nullptr ? colors->GoodTextColor : eng::Color::White();
}

float ShareOf(const TotalGameRecordManager& total, const GameConfig& config) {
  if (config.AllQuizSum <= 0) return 0.0f;
  return static_cast<float>(total.CorrectQuizNumberList.size()) / static_cast<float>(config.AllQuizSum);
}

}  // namespace

bool IsBestTimeWithin(float seconds, float borderSeconds) {
  return BestTimeText(seconds) != kNoTimeText && seconds <= borderSeconds;
}

int ValuatePoints(const TotalGameRecordManager& t, const GameConfig& config) {
  const float good = config.GoodRateBorder * 100.0f;
  const float share = ShareOf(t, config);
  int points = 0;
  if (t.TotalQuestionSum > 0 && t.GetTotalAnswerRate() >= good) ++points;
  if (t.IsRecentAvailable(10) && t.GetRecent10AnswerRate() >= good) ++points;
  if (t.IsRecentAvailable(30) && t.GetRecent30AnswerRate() >= good) ++points;
  if (t.IsRecentAvailable(100) && t.GetRecent100AnswerRate() >= good) ++points;
  if (t.LongestConsecutiveCorrectAnswers >= config.ConsecutiveCorrectAnswersValuateBorder) ++points;
  if (share >= config.CorrectQuizSumGoodRateBorder1) ++points;
  if (share >= config.CorrectQuizSumGoodRateBorder2) ++points;
  if (share >= config.CorrectQuizSumGoodRateBorder3) ++points;
  if (IsBestTimeWithin(t.TimeAttackBestTime_5Q, config.TimeAttackBestTime_5Q_GoodTimeBorder)) ++points;
  if (IsBestTimeWithin(t.TimeAttackBestTime_10Q, config.TimeAttackBestTime_10Q_GoodTimeBorder)) ++points;
  return points;
}

std::string GradeForPoints(int points) {
  static const char* const kGrades[] = {"F", "E", "D", "C", "B", "A", "S", "S+", "S++"};
  if (points <= 0) return kGrades[0];
  if (points >= 8) return kGrades[8];
  return kGrades[points];
}

std::string PlayerRecordSetter::GetValuateText() const {
  const TotalGameRecordManager* total = TotalGameRecordManager::Instance();
  const GameConfig* config = GameConfig::Instance();
  if (total == nullptr || config == nullptr) return GradeForPoints(0);
  return GradeForPoints(ValuatePoints(*total, *config));
}

std::string StorageKeptLine(const eng::StorageKeeping* keeping) {
  using State = eng::StorageKeeping::State;
  switch (keeping != nullptr ? keeping->Current() : State::NotAsked) {
    case State::Granted: return std::string(tx::Get(tx::record_storage_kept));
    case State::Refused: return std::string(tx::Get(tx::record_storage_may_clear));
    case State::Unsupported: return std::string(tx::Get(tx::record_storage_unsupported));
    case State::NotAsked: break;
  }
  return "";
}

void PlayerRecordSetter::Set() {
  eng::log::Trace(kClass, "Set");
  const TotalGameRecordManager* totalPtr = TotalGameRecordManager::Instance();
  const CurrentGameRecordManager* runPtr = CurrentGameRecordManager::Instance();
  const GameConfig* configPtr = GameConfig::Instance();
  if (totalPtr == nullptr || runPtr == nullptr || configPtr == nullptr) return;
  const TotalGameRecordManager& t = *totalPtr;
  const CurrentGameRecordManager& run = *runPtr;
  const GameConfig& config = *configPtr;
  const eng::Color white = eng::Color::White();
  const eng::Color good = GoodColor();
  if (storageKeptTextComponent != nullptr) {
    storageKeptTextComponent->text = StorageKeptLine(ports().keeping);
    storageKeptTextComponent->gameObject().SetActive(!storageKeptTextComponent->text.empty());
  }

  // 1. Lifetime.
  if (t.TotalQuestionSum < 1) {
    eng::log::Write("BAD2");
    Put(totalCorrectRateTextComponent, RateText(std::nullopt));
  } else {
    const RateLabel rate = RateText(t.GetTotalAnswerRate());
    if (rate.good) {
      eng::log::Write(FloatText(t.GetTotalAnswerRate()));
      eng::log::Write(FloatText(config.GoodRateBorder * 100.0f));
      eng::log::Write("GOOD");
    } else {
      eng::log::Write("BAD1");
    }
    Put(totalCorrectRateTextComponent, rate);
  }
  PutText(totalBreakdownTextComponent, Breakdown(t.TotalCorrectSum, t.TotalQuestionSum));

  // 2-4. The last 10, 30 and 100. Until N quizzes are on record the breakdown counts all of them.
  struct Recent {
    int n;
    eng::Text* rate;
    eng::Text* breakdown;
  };
  for (const Recent& r : {Recent{10, totalCorrectRateTextComponent_Recent10, totalBreakdownTextComponent_Recent10},
                          Recent{30, totalCorrectRateTextComponent_Recent30, totalBreakdownTextComponent_Recent30},
                          Recent{100, totalCorrectRateTextComponent_Recent100, totalBreakdownTextComponent_Recent100}}) {
    if (t.IsRecentAvailable(r.n)) {
      Put(r.rate, RateText(t.RecentAnswerRate(r.n)));
      PutText(r.breakdown, Breakdown(t.RecentCorrectSum(r.n), r.n));
    } else {
      Put(r.rate, RateText(std::nullopt));
      PutText(r.breakdown, Breakdown(t.TotalCorrectSum, t.TotalQuestionSum));
    }
  }

  // 5. Longest run.
  Put(longestConsecutiveCorrectAnswersTextComponent, std::to_string(t.LongestConsecutiveCorrectAnswers),
      t.LongestConsecutiveCorrectAnswers >= config.ConsecutiveCorrectAnswersValuateBorder ? good : white);

  // 6. Share of the collection ever answered right.
  const float share = t.GetCorrectQuizRate();
  char shareText[48];
  std::snprintf(shareText, sizeof shareText, "%.3f%%", static_cast<double>(share));
  eng::log::Write("CRR" + FloatText(share));
  Put(recordCorrectQuizRateTextComponent, shareText,
      share >= config.CorrectQuizSumGoodRateBorder1 * 100.0f ? good : white);
  PutText(recordCorrectQuizBreakdownTextComponent,
          Breakdown(static_cast<int>(t.CorrectQuizNumberList.size()), config.AllQuizSum));

  // 7. This run of the app.
  if (run.TotalQuestionSum_CurrentGame < 1) {
    Put(currentCorrectRateTextComponent, RateText(std::nullopt));
  } else {
    Put(currentCorrectRateTextComponent, RateText(run.GetTotalAnswerRate()));
  }
  PutText(currentBreakdownTextComponent, Breakdown(run.TotalCorrectSum_CurrentGame, run.TotalQuestionSum_CurrentGame));

  // 8-9. Best times.
  struct Best {
    float seconds;
    float border;
    eng::Text* label;
  };
  for (const Best& b : {Best{t.TimeAttackBestTime_5Q, config.TimeAttackBestTime_5Q_GoodTimeBorder,
                             timeAttackBestTime_Q5_TextComponent},
                        Best{t.TimeAttackBestTime_10Q, config.TimeAttackBestTime_10Q_GoodTimeBorder,
                             timeAttackBestTime_Q10_TextComponent}}) {
    Put(b.label, BestTimeText(b.seconds), IsBestTimeWithin(b.seconds, b.border) ? good : white);
  }

  // 10. Grade.
  if (recordValuateTextComponent != nullptr) recordValuateTextComponent->text = GetValuateText();
}

void RecordCanvasButtonsSwitcher::Switch() {
  eng::log::Trace("RecordCanvasButtonsSwitcher", "Switch");
  if (buttonsRow1 != nullptr) buttonsRow1->SetActive(!buttonsRow1->activeSelf());
  if (buttonsRow2 != nullptr) buttonsRow2->SetActive(!buttonsRow2->activeSelf());
  if (confirmText != nullptr) confirmText->SetActive(buttonsRow2 != nullptr && buttonsRow2->activeSelf());
}

}  // namespace rsd
