#pragma once
// Deals random realistic winning hands and keeps the ones that make good, unambiguous quizzes.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "quizgen/Bank.h"

namespace rsd::quizgen {

inline constexpr std::uint64_t kBankSeed = 0x52534442414E4B31ULL;
inline constexpr int kBankQuizCount = 12175;

// xoshiro256** seeded through splitmix64; own range reduction so the output never depends on the
// standard library's distributions.
class Rng {
 public:
  explicit Rng(std::uint64_t seed);
  [[nodiscard]] std::uint64_t next();
  [[nodiscard]] int below(int n);  // uniform in [0, n), n > 0
  [[nodiscard]] bool percent(int p) { return below(100) < p; }

 private:
  std::array<std::uint64_t, 4> s_{};
};

struct Quiz {
  Deal deal;
  Scoring scoring;
  QuizLines lines;
};

struct BankStats {
  std::map<int, int> byHan;           // 99 for yakuman
  std::map<int, int> byFu;            // floor fu of hands below 5 han
  std::map<std::pair<int, int>, int> byHanFu;  // (han, floor fu), han 1..4
  std::map<int, int> byYaku;          // yaku number
  std::array<int, 4> bySpecial{};     // Special
  int dealer = 0, tsumo = 0, ron = 0;
  int fu50BelowMangan = 0;
  int openTanyao = 0, tsumoPinfu = 0;
  int total = 0;
  std::uint64_t dealt = 0;  // hands dealt, kept or not
};

// Why a dealt hand was not kept, or empty when it is a fit quiz.
[[nodiscard]] std::string unfitReason(const Quiz& quiz);
// The same apart from whether its situation can happen at a table.
[[nodiscard]] std::string unfitBesidesSituation(const Quiz& quiz);
// A fit deal made to a situation a table gives, or nothing when it cannot be; `forIppatsu`: the
// deal is for ippatsu, so that is what it keeps.
[[nodiscard]] std::optional<Quiz> settledSituation(const Quiz& quiz, bool forIppatsu);

[[nodiscard]] std::vector<Quiz> generateBank(std::uint64_t seed, int count, BankStats* stats = nullptr);

void addToStats(BankStats& stats, const Quiz& quiz);
[[nodiscard]] std::string statsTable(const BankStats& stats);

}  // namespace rsd::quizgen
