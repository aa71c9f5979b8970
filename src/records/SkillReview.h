#pragma once
// Review of the skills a player misses, not of the hands: every concept the weak-points chart
// knows, every score-table cell, and a missed hand itself once on the next day are items with an
// FSRS memory replayed from the answer history (nothing of it is stored). A due concept or cell
// is asked with a fresh bank hand that tests it.
//
// An item's key is "<kind>.<id>": the concept keys ("yaku.7", "fu.wait_tanki", "score.dealer"),
// the cells ("cell.3han40fu.non_dealer.ron", "cell.mangan.dealer.tsumo") and the hands
// ("hand.123"). Another kind of skill (a named mistake, say "mistake.<id>") joins by adding its
// keys to a row's items and to a bank hand's; the schedule itself reads only the prefix "hand.".
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/ports/AnswerHistory.h"
#include "quizdata/QuizData.h"
#include "records/Fsrs.h"
#include "records/ReviewSchedule.h"
#include "records/WeakPointDrill.h"
#include "scoring/QuizAnswers.h"

namespace rsd {

inline constexpr double kDefaultTargetRetention = 0.90;
inline constexpr int kDefaultDailyReviewLimit = 20;
// A hand asked this recently is not asked again as a fresh hand.
inline constexpr int kFreshHandDays = 7;

// The score-table cell a score question tests: han × fu (or the limit) × dealer × ron/tsumo.
std::string CellKey(const QuizAnswers& answers, GameEnum::Kaze jikaze);
std::string HandKey(int quizNumber);
bool IsHandKey(std::string_view key);
// "親 3翻40符 ロン", "子 満貫 ツモ", the concept's label, or "問題 124" for a hand.
std::string SkillLabel(std::string_view key);

// The skills a question of a quiz tests, as its derived answers under the row's settings show.
std::vector<std::string> SkillsOf(Question question, const QuizData& quiz, const QuizAnswers& answers,
                                  GameEnum::Setting_FuAnswerType fuAnswerType);

class SkillBankIndex;

struct SkillItem {
  std::string key;
  fsrs::Memory memory;  // unused for a hand
  std::int64_t lastUtcTicks = 0;
  std::int64_t dueUtcTicks = 0;
  int reviews = 0;
  int lapses = 0;
  // The local day (its last UTC tick) of the latest answer given when the item was due.
  std::int64_t reviewedWhenDueDayEnd = 0;
};

// The schedule replayed from the history, oldest row first, deterministically. It takes in new
// rows as the history grows (the result is the same as a replay from scratch) and starts again
// when the history is cleared or the retention changes.
class SkillSchedule {
 public:
  SkillSchedule(double retention = kDefaultTargetRetention, LocalDayEnd dayEnd = {});

  // With `index` (built from the same bank), rows under its rules take their quizzes' skills from
  // it rather than deriving them; the result is the same.
  void Update(const std::vector<eng::AnswerEntry>& history, const std::vector<QuizData>& bank,
              const SkillBankIndex* index = nullptr);
  void SetRetention(double retention);
  double Retention() const { return retention_; }

  // Every item, hands included, with its key; a hand answered on or after its due day has left.
  std::vector<std::pair<std::string_view, const SkillItem&>> Items() const;
  const SkillItem* Find(std::string_view key) const;
  // The predicted recall of an item at `nowUtcTicks` (1 for a hand or an unknown key).
  double Recall(const SkillItem& item, std::int64_t nowUtcTicks) const;

  // The items due by `dayEndUtcTicks`, earliest due day first, then lowest recall at
  // `nowUtcTicks`, then key.
  std::vector<const SkillItem*> Due(std::int64_t dayEndUtcTicks, std::int64_t nowUtcTicks) const;
  // How many items were answered on the local day ending at `dayEndUtcTicks` while they were due.
  int ReviewedWhenDueOn(std::int64_t dayEndUtcTicks) const;

 private:
  // An item's place: its key's number, given in the order the keys are first met.
  struct Slot {
    SkillItem item;
    bool live = false;
    // The due tick is worked out only when an answer needs it (one less than a day after the
    // last cannot be on the due day) and at the end of an update.
    bool dueStale = false;
    int intervalDays = 0;
    double intervalFor = -1;  // the stability `intervalDays` was worked out for
  };
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  // The skill numbers each question of each quiz tests under one set of row settings, derived
  // once a replay: `begin` holds four offsets into `ids` a quiz (Fan, Fu, Score, end), 0 for a
  // quiz not yet met.
  struct RowSettings {
    eng::HouseRules rules;
    int fuAnswerType = 0;
    std::vector<std::uint32_t> begin;
  };

  int IdOf(std::string_view key);
  void SettleDue(Slot& slot) const;
  RowSettings& SettingsOf(const eng::AnswerEntry& row, std::size_t bankSize);
  // The skill numbers of a row's question (its quiz in range).
  std::pair<const int*, const int*> SkillIdsOf(const eng::AnswerEntry& row, const std::vector<QuizData>& bank,
                                               const SkillBankIndex* index);
  void Restart();
  void Feed(int id, std::int64_t utcTicks, std::int64_t dayEnd, bool correct);
  void FeedHand(int quizNumber, std::int64_t utcTicks, bool correct);
  void FeedOpenAttempt();
  // The local day's end, asked of the clock only when `utcTicks` is past the end last given
  // (or before the tick it was given for): rows come in time order, and a day has many.
  std::int64_t DayEnd(std::int64_t utcTicks) const {
    if (!dayEnd_) return utcTicks;
    if (dayEndAsked_ <= utcTicks && utcTicks <= dayEndGiven_) return dayEndGiven_;
    dayEndAsked_ = utcTicks;
    dayEndGiven_ = dayEnd_(utcTicks);
    return dayEndGiven_;
  }

  double retention_;
  fsrs::Model model_;
  LocalDayEnd dayEnd_;
  mutable std::int64_t dayEndAsked_ = std::numeric_limits<std::int64_t>::max();
  mutable std::int64_t dayEndGiven_ = std::numeric_limits<std::int64_t>::min();
  std::vector<Slot> slots_;  // the concepts and cells, by key number
  std::vector<Slot> hands_;  // the missed hands, by quiz number
  std::unordered_map<std::string, int, KeyHash, std::equal_to<>> ids_;
  std::vector<RowSettings> settings_;
  std::vector<int> skillIds_;
  std::size_t lastSettings_ = 0;
  // The index's key numbers as ours (-1 until met), for the index build `indexBuild_`.
  std::vector<int> fromIndex_;
  std::uint64_t indexBuild_ = 0;
  const QuizData* bankData_ = nullptr;
  std::size_t bankSize_ = 0;
  std::size_t consumed_ = 0;
  eng::AnswerEntry lastConsumed_;
  // The latest quiz taken in, and its hand's item as it was before that quiz.
  struct OpenAttempt {
    std::int64_t attempt = 0;
    bool correct = true;
    std::int64_t utcTicks = 0;
    int quizNumber = -1;
    Slot before;
    bool fed = false;  // the hand's item has taken in the quiz's rows so far
  };
  std::optional<OpenAttempt> open_;
};

// The bank hands that test each skill under one set of drill rules (questions asked, house
// rules, fu answer), built with one derivation per hand; hands without a yaku are left out.
class SkillBankIndex {
 public:
  SkillBankIndex() = default;
  SkillBankIndex(const std::vector<QuizData>& bank, const DrillRules& rules);
  const std::vector<int>& HandsTesting(std::string_view key) const;
  bool Askable(int quizNumber) const;
  const DrillRules& Rules() const { return rules_; }
  bool Built() const { return built_; }

  // What the schedule's replay reuses: the skills each question of an askable quiz tests under
  // these rules (all three questions, asked or not), as numbers into Key(), in SkillsOf's order.
  std::pair<const int*, const int*> SkillIds(int quizNumber, Question question) const;
  std::string_view Key(int id) const { return keys_[static_cast<std::size_t>(id)]; }
  std::size_t KeyCount() const { return keys_.size(); }
  // Tells one build from another (an index assigned anew in place is another build).
  std::uint64_t Build() const { return build_; }
  bool IndexesBank(const std::vector<QuizData>& bank) const { return bank.data() == bank_ && bank.size() == askable_.size(); }

 private:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  DrillRules rules_;
  bool built_ = false;
  std::uint64_t build_ = 0;
  const QuizData* bank_ = nullptr;
  std::vector<std::string> keys_;
  std::unordered_map<std::string, int, KeyHash, std::equal_to<>> ids_;
  std::vector<std::vector<int>> hands_;  // by key number
  std::vector<std::uint32_t> begin_;      // four offsets into skillIds_ a quiz (Fan, Fu, Score, end)
  std::vector<int> skillIds_;
  std::vector<bool> askable_;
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
