#pragma once
// Review of the skills a player misses, not of the hands: every concept the weak-points chart
// knows, every score-table cell, and a missed hand itself once on the next day are items with an
// FSRS memory replayed from the answer history (nothing of it is stored). A due concept or cell
// is asked with a fresh bank hand that tests it.
//
// An item's key is "<kind>.<id>": the concept keys ("yaku.7", "fu.wait_tanki", "score.dealer"),
// the cells ("cell.3han40fu.non_dealer.ron", "cell.mangan.dealer.tsumo") and the hands
// ("hand.123"), and the named mistakes once made ("mistake.fu.open_as_concealed"): a wrong press
// that matched the mistake grades it Again, and a right answer to a question the mistake would
// have changed grades it Good.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/ports/AnswerHistory.h"
#include "quizdata/QuizData.h"
#include "records/Fsrs.h"
#include "records/ReviewSchedule.h"
#include "records/WeakPointDrill.h"
#include "scoring/Mistakes.h"
#include "scoring/QuizAnswers.h"

namespace rsd {

inline constexpr double kDefaultTargetRetention = 0.90;
inline constexpr int kDefaultDailyReviewLimit = 20;
// A hand asked this recently is not asked again as a fresh hand.
inline constexpr int kFreshHandDays = 7;
// A skill that keeps lapsing is a leech: taken out of review and offered with its explanation and
// a slow hand instead. Lapses are counted as SkillItem::leechLapses says; a leech answered right
// again returns to review, and turns leech again after kLeechRelapses more.
inline constexpr int kLeechLapses = 8;
inline constexpr int kLeechRelapses = 4;

// The score-table cell a score question tests: han × fu (or the limit) × dealer × ron/tsumo.
std::string CellKey(const QuizAnswers& answers, GameEnum::Kaze jikaze);
std::string HandKey(int quizNumber);
bool IsHandKey(std::string_view key);
// "mistake.<mistake key>" for a stored mistake key ("fu.open_as_concealed").
std::string MistakeSkillKey(std::string_view mistakeKey);
bool IsMistakeSkillKey(std::string_view key);
// "親 3翻40符 ロン", "子 満貫 ツモ", the concept's label, or "問題 124" for a hand.
std::string SkillLabel(std::string_view key);

// The skills a question of a quiz tests, as its derived answers under the row's settings show.
std::vector<std::string> SkillsOf(Question question, const QuizData& quiz, const QuizAnswers& answers,
                                  GameEnum::Setting_FuAnswerType fuAnswerType);
// The named mistakes ("mistake.…" keys, each once) that would change the answer to `question`:
// the hand can provoke them there. `outcomes` are the hand's (MistakeOutcomes).
std::vector<std::string> MistakeSkillsOf(Question question, const std::vector<MistakeOutcome>& outcomes,
                                         const QuizAnswers& answers, GameEnum::Setting_FuAnswerType fuAnswerType);

struct SkillItem {
  std::string key;
  fsrs::Memory memory;  // unused for a hand
  std::int64_t lastUtcTicks = 0;
  std::int64_t dueUtcTicks = 0;
  int reviews = 0;
  int lapses = 0;
  // The local day (its last UTC tick) of the latest answer given when the item was due.
  std::int64_t reviewedWhenDueDayEnd = 0;
  // Lapses toward a leech: the local days with an Again grade after the item was first learned
  // (answered right once), one a day however many misses it holds, so a bad session is one lapse
  // and only forgetting that comes back day after day makes a leech. Never counted for a hand.
  int leechLapses = 0;
  bool learned = false;
  std::int64_t lastLapseDayEnd = 0;
  // kLeechLapses reached: out of review until answered right again.
  bool leech = false;
};

// The schedule replayed from the history, oldest row first, deterministically. It takes in new
// rows as the history grows (the result is the same as a replay from scratch) and starts again
// when the history is cleared or the retention changes.
class SkillSchedule {
 public:
  SkillSchedule(double retention = kDefaultTargetRetention, LocalDayEnd dayEnd = {});

  void Update(const std::vector<eng::AnswerEntry>& history, const std::vector<QuizData>& bank);
  void SetRetention(double retention);
  double Retention() const { return retention_; }

  // Every item, hands included; a hand answered on or after its due day has left.
  const std::unordered_map<std::string, SkillItem>& Items() const { return items_; }
  const SkillItem* Find(std::string_view key) const;
  // The predicted recall of an item at `nowUtcTicks` (1 for a hand or an unknown key).
  double Recall(const SkillItem& item, std::int64_t nowUtcTicks) const;

  // The items due by `dayEndUtcTicks`, earliest due day first, then lowest recall at
  // `nowUtcTicks`, then key. Leeches are never due.
  std::vector<const SkillItem*> Due(std::int64_t dayEndUtcTicks, std::int64_t nowUtcTicks) const;
  // The leeches, most lapses first, then concepts, named mistakes and cells in that order, then key.
  std::vector<const SkillItem*> Leeches() const;
  // How many items were answered on the local day ending at `dayEndUtcTicks` while they were due.
  int ReviewedWhenDueOn(std::int64_t dayEndUtcTicks) const;

 private:
  void Feed(std::string_view key, std::int64_t utcTicks, bool correct);
  void FeedHand(int quizNumber, std::int64_t utcTicks, bool correct);
  // The row's named mistake, or the made mistakes its right answer shows were not made again.
  void FeedMistakes(const eng::AnswerEntry& row, const QuizData& quiz, const QuizAnswers& answers,
                    std::optional<std::vector<MistakeOutcome>>& outcomes);
  std::int64_t DayEnd(std::int64_t utcTicks) const { return dayEnd_ ? dayEnd_(utcTicks) : utcTicks; }

  double retention_;
  LocalDayEnd dayEnd_;
  std::unordered_map<std::string, SkillItem> items_;
  int mistakeItems_ = 0;  // a right answer re-scores its hand's mistakes only once one was made
  std::size_t consumed_ = 0;
  eng::AnswerEntry lastConsumed_;
  // The latest quiz taken in, and its hand's item as it was before that quiz.
  struct OpenAttempt {
    std::int64_t attempt = 0;
    bool correct = true;
    std::int64_t utcTicks = 0;
    std::optional<SkillItem> before;
  };
  std::optional<OpenAttempt> open_;
};

// The bank hands that test each skill under one set of drill rules (questions asked, house
// rules, fu answer), built with one derivation per hand; hands without a yaku are left out. The
// bank must outlive the index. A named mistake's hands need every hand re-scored with each
// mistake, ten times a derivation, so they are found only as asked, and each hand's once.
class SkillBankIndex {
 public:
  SkillBankIndex() = default;
  SkillBankIndex(const std::vector<QuizData>& bank, const DrillRules& rules);
  // For a named mistake the whole bank is re-scored on the first call (a tenth of a second).
  const std::vector<int>& HandsTesting(std::string_view key) const;
  // The first askable hand from `start` on (wrapping round the bank) where mistake skill `key`
  // would change an asked answer, passing over those `skip` names; none when no hand does.
  std::optional<int> ProvokingHand(std::string_view key, std::size_t start, const std::function<bool(int)>& skip) const;
  bool Askable(int quizNumber) const;
  const DrillRules& Rules() const { return rules_; }
  bool Built() const { return built_; }

 private:
  const std::vector<std::string>& MistakeSkillsOfHand(int quizNumber) const;
  DrillRules rules_;
  bool built_ = false;
  const std::vector<QuizData>* bank_ = nullptr;
  std::unordered_map<std::string, std::vector<int>> hands_;
  std::vector<bool> askable_;
  mutable std::unordered_map<int, std::vector<std::string>> mistakesOfHand_;
  mutable std::unordered_map<std::string, std::vector<int>> mistakeHands_;
};

// The quiz numbers of the latest `attempts` recorded quizzes and of every quiz answered less than
// `days` days before `nowUtcTicks`.
std::unordered_set<int> RecentlyAsked(const std::vector<eng::AnswerEntry>& history, std::int64_t nowUtcTicks,
                                      int attempts = kRecentAttempts, int days = kFreshHandDays);

struct ReviewPick {
  int quizNumber = 0;
  std::string key;
  friend bool operator==(const ReviewPick&, const ReviewPick&) = default;
};

// One hand for each due item in order, up to `count`: a missed hand is asked itself, a concept or
// cell with a hand drawn from those that test it, none in `avoid` and none twice. An item no hand
// can test now is passed over. The draw is a function of `seed` and the item's key alone, so the
// review button's count and the session it starts agree (the app seeds with the local day).
std::vector<ReviewPick> PickReviewHands(const std::vector<const SkillItem*>& due, const SkillBankIndex& index,
                                        const std::unordered_set<int>& avoid, std::uint64_t seed, int count);

}  // namespace rsd
