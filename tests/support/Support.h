#pragma once
// What tests and benchmarks share: scratch folders, whole files, the shipped quiz bank, and the
// log lines written while a test runs.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/ports/AnswerHistory.h"
#include "engine/ports/HouseRules.h"
#include "quizdata/QuizData.h"

namespace rsd::support {

// A fresh, empty folder under the system temp folder, removed with its contents afterwards.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

void WriteFile(const std::filesystem::path& file, const std::string& text);
// The whole file, bytes as they are; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

// The repository's bank folder, resources/QuestionData.
std::filesystem::path ShippedBankDir();
// The whole text of a bank file ("agari_app.txt" or "answer_app.txt").
std::string ShippedBankText(const std::string& file);
// Its first `count` lines, each ending in a line break.
std::string ShippedBankFirstLines(const std::string& file, int count);
// The shipped bank's hand and answer lines, line i of each belonging to quiz i, without the final
// line break's empty line; nullopt when either file is missing.
struct ShippedBankLines {
  std::vector<std::string> hands;
  std::vector<std::string> answers;
};
std::optional<ShippedBankLines> ReadShippedBankLines();
// Every quiz of the shipped bank up to its first bad record, read with the app's parser (read once).
const std::vector<QuizData>& ShippedBankQuizzes();
// A long answer history for the benchmarks: `rows` first presses, three questions a quiz over a
// bank of `bankSize`, one in five wrong, `ticksBetweenQuizzes` apart.
std::vector<eng::AnswerEntry> SyntheticHistory(std::size_t bankSize, std::int64_t ticksBetweenQuizzes,
                                               int rows = 100000);
// A resources folder under `resources` holding the bank's first `count` quizzes.
void WriteBankFixture(const std::filesystem::path& resources, int count);

// The eight combinations of the three house rules, the strictest first: what a test over every
// rule set derives answers under (scoring's Derive).
const std::array<eng::HouseRules, 8>& EveryHouseRules();
// The 16 combinations of the double-wind pair, counted yakuman, double yakuman and stacking, each
// with kiriage off and on (the rules that choose a score list), the other rules the bank's.
const std::vector<eng::HouseRules>& EveryLimitRuleCombination();
// "喰いタン on, ツモ平和 off, 切り上げ満貫 on": which rules a failure was under.
std::string Describe(const eng::HouseRules& rules);

// What a quiz's answers are derived from, named, for a test that states a hand's answers itself
// rather than reading one from the bank; QuizWithAnswers makes the quiz for scoring's Derive.
struct AnswerParts {
  std::vector<YakuEntry> yaku{};
  int fan = 0;
  int beforeFu = 0;
  int floorFu = 0;
  GameEnum::TokushuAgari tokushu = GameEnum::TokushuAgari::NONE;
  int futeiFu = 20;
  GameEnum::TsumoFu tsumo = GameEnum::TsumoFu::NONE;
  GameEnum::TenpaiFu wait = GameEnum::TenpaiFu::NONE;
  std::vector<MentsuFu> groups{};
  std::vector<TileList> melds{};
  GameEnum::Kaze jikaze = GameEnum::Kaze::SHAH;  // a non-dealer
  TileCode agariHai = "1mL";
};
QuizData QuizWithAnswers(const AnswerParts& parts);

// Collects the log lines written while it lives (logging switched on).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  std::vector<std::string> lines;
};

}  // namespace rsd::support
