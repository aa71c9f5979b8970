#include "records/SkillReview.h"

#include <algorithm>
#include <tuple>

#include "engine/DateTime.h"
#include "records/MistakeCounts.h"
#include "scoring/QuizConcepts.h"
#include "text/Text.h"

namespace rsd {
namespace {

constexpr std::string_view kHandPrefix = "hand.";
constexpr std::string_view kCellPrefix = "cell.";
constexpr std::string_view kMistakePrefix = "mistake.";
constexpr double kTicksPerDay = static_cast<double>(eng::DateTime::kTicksPerDay);

std::string_view LimitName(GameEnum::ManganInfo limit) {
  using M = GameEnum::ManganInfo;
  switch (limit) {
    case M::MANGAN: return "mangan";
    case M::HANEMAN: return "haneman";
    case M::BAIMAN: return "baiman";
    case M::SANBAIMAN: return "sanbaiman";
    case M::NONE: return "";
    default: return "yakuman";
  }
}

std::string_view LimitLabel(std::string_view name) {
  if (name == "mangan") return tx::Get(tx::answer_limit_mangan);
  if (name == "haneman") return tx::Get(tx::answer_limit_haneman);
  if (name == "baiman") return tx::Get(tx::answer_limit_baiman);
  if (name == "sanbaiman") return tx::Get(tx::answer_limit_sanbaiman);
  if (name == "yakuman") return tx::Get(tx::answer_limit_yakuman);
  return {};
}

std::vector<std::string_view> Split(std::string_view s) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = s.find('.', start);
    parts.push_back(s.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) return parts;
    start = dot + 1;
  }
}

bool SameQuizAndSettings(const eng::AnswerEntry& a, const eng::AnswerEntry& b) {
  return a.quizNumber == b.quizNumber && a.rules == b.rules && a.fuAnswerType == b.fuAnswerType;
}

}  // namespace

std::string CellKey(const QuizAnswers& a, GameEnum::Kaze jikaze) {
  std::string key(kCellPrefix);
  const std::string_view limit = a.score.isKiriageMangan ? "mangan" : LimitName(a.fu.manganInfo);
  if (limit.empty()) {
    key += std::to_string(a.fan.fanSum) + "han" + std::to_string(a.fu.floorFu) + "fu";
  } else {
    key += limit;
  }
  key += jikaze == GameEnum::Kaze::TON ? ".dealer" : ".non_dealer";
  key += a.score.scoreCallType == GameEnum::ScoreCallType::SEKININ ? ".ron" : ".tsumo";
  return key;
}

std::string HandKey(int quizNumber) { return std::string(kHandPrefix) + std::to_string(quizNumber); }

bool IsHandKey(std::string_view key) { return key.starts_with(kHandPrefix); }

std::string MistakeSkillKey(std::string_view mistakeKey) { return std::string(kMistakePrefix) + std::string(mistakeKey); }

bool IsMistakeSkillKey(std::string_view key) { return key.starts_with(kMistakePrefix); }

std::string SkillLabel(std::string_view key) {
  if (IsHandKey(key)) return tx::Format<tx::skill_hand>(key.substr(kHandPrefix.size()));
  if (IsMistakeSkillKey(key)) {
    const auto mistake = MistakeFromKey(key.substr(kMistakePrefix.size()));
    return mistake ? MistakeLabel(*mistake) : std::string(key);
  }
  if (key.starts_with(kCellPrefix)) {
    const auto parts = Split(key.substr(kCellPrefix.size()));
    if (parts.size() != 3) return std::string(key);
    const std::string_view who = tx::Get(parts[1] == "dealer" ? tx::scoretable_dealer : tx::scoretable_non_dealer);
    const std::string_view win = tx::Get(parts[2] == "ron" ? tx::quiz_win_ron : tx::quiz_win_tsumo);
    std::string figure(LimitLabel(parts[0]));
    if (figure.empty()) {
      const std::size_t han = parts[0].find("han");
      const std::size_t fu = parts[0].find("fu");
      if (han == std::string_view::npos || fu == std::string_view::npos || fu < han) return std::string(key);
      figure = tx::Format<tx::skill_cell_han_fu>(parts[0].substr(0, han), parts[0].substr(han + 3, fu - han - 3));
    }
    return tx::Format<tx::skill_cell>(who, figure, win);
  }
  return ConceptLabel(key);
}

std::vector<std::string> SkillsOf(Question question, const QuizData& quiz, const QuizAnswers& answers,
                                  GameEnum::Setting_FuAnswerType fuAnswerType) {
  const ConceptInputs in{&answers.fan, &answers.fu, &answers.score, quiz.jikaze, fuAnswerType};
  std::vector<std::string> keys = QuizConcepts(question, in);
  if (question == Question::Score) keys.push_back(CellKey(answers, quiz.jikaze));
  return keys;
}

std::vector<std::string> MistakeSkillsOf(Question question, const std::vector<MistakeOutcome>& outcomes,
                                         const QuizAnswers& answers, GameEnum::Setting_FuAnswerType fuAnswerType) {
  const AnswerForm form{fuAnswerType, GameEnum::Setting_ScoreAnswerType::ACTUAL};
  std::vector<std::string> keys;
  for (const MistakeOutcome& o : outcomes) {
    const QuestionValues v = MistakeValues(o, answers, form);
    if (!(question == Question::Fan ? v.fan : question == Question::Fu ? v.fu : v.score)) continue;
    std::string key = MistakeSkillKey(MistakeKey(o.mistake));
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(std::move(key));
  }
  return keys;
}

// ---- the schedule ----

SkillSchedule::SkillSchedule(double retention, LocalDayEnd dayEnd)
    : retention_(std::clamp(retention, 0.5, 0.99)), dayEnd_(std::move(dayEnd)) {}

void SkillSchedule::SetRetention(double retention) {
  retention = std::clamp(retention, 0.5, 0.99);
  if (retention == retention_) return;
  retention_ = retention;
  items_.clear();
  mistakeItems_ = 0;
  consumed_ = 0;
  open_.reset();
}

const SkillItem* SkillSchedule::Find(std::string_view key) const {
  const auto it = items_.find(std::string(key));
  return it == items_.end() ? nullptr : &it->second;
}

double SkillSchedule::Recall(const SkillItem& item, std::int64_t nowUtcTicks) const {
  if (IsHandKey(item.key) || item.reviews == 0) return 1.0;
  return fsrs::Retrievability(static_cast<double>(nowUtcTicks - item.lastUtcTicks) / kTicksPerDay,
                              item.memory.stability);
}

void SkillSchedule::Feed(std::string_view key, std::int64_t utcTicks, bool correct) {
  auto [it, added] = items_.try_emplace(std::string(key));
  SkillItem& item = it->second;
  const fsrs::Grade grade = correct ? fsrs::Grade::Good : fsrs::Grade::Again;
  if (added) {
    item.key = std::string(key);
    item.memory = fsrs::First(grade);
    mistakeItems_ += IsMistakeSkillKey(key) ? 1 : 0;
  } else {
    if (DayEnd(utcTicks) >= item.dueUtcTicks) item.reviewedWhenDueDayEnd = DayEnd(utcTicks);
    // An answer older than the last (a clock set back) counts as a same-day one.
    const double days = static_cast<double>(std::max<std::int64_t>(utcTicks - item.lastUtcTicks, 0)) / kTicksPerDay;
    item.memory = fsrs::Next(item.memory, days, grade);
  }
  item.reviews += 1;
  item.lapses += correct ? 0 : 1;
  if (correct) {
    if (item.leech) {
      item.leech = false;
      item.leechLapses = kLeechLapses - kLeechRelapses;
    }
    item.learned = true;
  } else if (item.learned && DayEnd(utcTicks) > item.lastLapseDayEnd) {
    item.lastLapseDayEnd = DayEnd(utcTicks);
    item.leech = ++item.leechLapses >= kLeechLapses;
  }
  item.lastUtcTicks = std::max(item.lastUtcTicks, utcTicks);
  item.dueUtcTicks = item.lastUtcTicks + static_cast<std::int64_t>(fsrs::NextIntervalDays(item.memory.stability, retention_)) *
                                             eng::DateTime::kTicksPerDay;
}

void SkillSchedule::FeedHand(int quizNumber, std::int64_t utcTicks, bool correct) {
  const std::string key = HandKey(quizNumber);
  auto it = items_.find(key);
  if (it != items_.end() && DayEnd(utcTicks) >= it->second.dueUtcTicks) {
    // Asked again on its day or later: it has had its one review.
    items_.erase(it);
    it = items_.end();
  }
  if (correct) return;
  SkillItem& item = items_[key];
  item.key = key;
  item.reviews += 1;
  item.lapses += 1;
  item.lastUtcTicks = utcTicks;
  item.dueUtcTicks = utcTicks + eng::DateTime::kTicksPerDay;
}

void SkillSchedule::FeedMistakes(const eng::AnswerEntry& row, const QuizData& quiz, const QuizAnswers& answers,
                                 std::optional<std::vector<MistakeOutcome>>& outcomes) {
  if (!row.correct) {
    if (!row.mistake.empty() && MistakeFromKey(row.mistake)) Feed(MistakeSkillKey(row.mistake), row.answeredUtcTicks, false);
    return;
  }
  // After a miss in the same quiz the earlier answer has been shown, so a right one now proves
  // nothing about a mistake that would have carried into it.
  const bool missedBefore = open_ && open_->attempt == row.attempt && !open_->correct;
  if (mistakeItems_ == 0 || missedBefore) return;
  if (!outcomes) outcomes = MistakeOutcomes(quiz, row.rules);
  for (const std::string& key :
       MistakeSkillsOf(row.question, *outcomes, answers, static_cast<GameEnum::Setting_FuAnswerType>(row.fuAnswerType))) {
    if (items_.contains(key)) Feed(key, row.answeredUtcTicks, true);
  }
}

void SkillSchedule::Update(const std::vector<eng::AnswerEntry>& history, const std::vector<QuizData>& bank) {
  // A shorter history, or another row where the last one taken in was, is a new history.
  if (consumed_ > history.size() || (consumed_ > 0 && !(history[consumed_ - 1] == lastConsumed_))) {
    items_.clear();
    mistakeItems_ = 0;
    consumed_ = 0;
    open_.reset();
  }
  if (consumed_ == history.size()) return;
  const eng::AnswerEntry* derivedFor = nullptr;
  QuizAnswers answers;
  std::optional<std::vector<MistakeOutcome>> outcomes;  // of the derived quiz, once needed
  for (std::size_t i = consumed_; i < history.size(); ++i) {
    const eng::AnswerEntry& row = history[i];
    if (row.quizNumber < 0 || static_cast<std::size_t>(row.quizNumber) >= bank.size()) continue;
    const QuizData& quiz = bank[static_cast<std::size_t>(row.quizNumber)];
    if (derivedFor == nullptr || !SameQuizAndSettings(*derivedFor, row)) {
      answers = Derive(quiz, row.rules);
      derivedFor = &row;
      outcomes.reset();
    }
    for (const std::string& key :
         SkillsOf(row.question, quiz, answers, static_cast<GameEnum::Setting_FuAnswerType>(row.fuAnswerType))) {
      Feed(key, row.answeredUtcTicks, row.correct);
    }
    FeedMistakes(row, quiz, answers, outcomes);
    // The hand's own item follows the whole quiz, right only when every row of it was. The quiz
    // may go on in rows yet to come, so each row replays the hand from where the quiz found it.
    const std::string hand = HandKey(row.quizNumber);
    if (!open_ || open_->attempt != row.attempt) {
      const SkillItem* before = Find(hand);
      open_ = OpenAttempt{row.attempt, true, 0, before != nullptr ? std::optional<SkillItem>(*before) : std::nullopt};
    } else if (open_->before) {
      items_[hand] = *open_->before;
    } else {
      items_.erase(hand);
    }
    open_->correct = open_->correct && row.correct;
    open_->utcTicks = std::max(open_->utcTicks, row.answeredUtcTicks);
    FeedHand(row.quizNumber, open_->utcTicks, open_->correct);
  }
  consumed_ = history.size();
  lastConsumed_ = history.back();
}

std::vector<const SkillItem*> SkillSchedule::Due(std::int64_t dayEndUtcTicks, std::int64_t nowUtcTicks) const {
  struct Ranked {
    std::int64_t dueDay;
    double recall;
    const SkillItem* item;
  };
  std::vector<Ranked> ranked;
  for (const auto& [key, item] : items_) {
    if (item.dueUtcTicks > dayEndUtcTicks || item.leech) continue;
    // A hand is a check of recognition, after the skills of its day.
    ranked.push_back({DayEnd(item.dueUtcTicks), IsHandKey(key) ? 2.0 : Recall(item, nowUtcTicks), &item});
  }
  std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    return std::tie(a.dueDay, a.recall, a.item->key) < std::tie(b.dueDay, b.recall, b.item->key);
  });
  std::vector<const SkillItem*> out;
  out.reserve(ranked.size());
  for (const Ranked& r : ranked) out.push_back(r.item);
  return out;
}

std::vector<const SkillItem*> SkillSchedule::Leeches() const {
  std::vector<const SkillItem*> out;
  for (const auto& [key, item] : items_) {
    if (item.leech) out.push_back(&item);
  }
  // Concepts before named mistakes before cells: the broader the skill, the more a slow hand teaches.
  const auto rank = [](const std::string& key) { return key.starts_with(kCellPrefix) ? 2 : IsMistakeSkillKey(key) ? 1 : 0; };
  std::sort(out.begin(), out.end(), [&](const SkillItem* a, const SkillItem* b) {
    const int ra = rank(a->key), rb = rank(b->key);
    return std::tie(b->leechLapses, ra, a->key) < std::tie(a->leechLapses, rb, b->key);
  });
  return out;
}

int SkillSchedule::ReviewedWhenDueOn(std::int64_t dayEndUtcTicks) const {
  int n = 0;
  for (const auto& [key, item] : items_) n += item.reviewedWhenDueDayEnd == dayEndUtcTicks ? 1 : 0;
  return n;
}

// ---- the bank ----

SkillBankIndex::SkillBankIndex(const std::vector<QuizData>& bank, const DrillRules& rules)
    : rules_(rules), built_(true), bank_(&bank), askable_(bank.size(), false) {
  for (std::size_t n = 0; n < bank.size(); ++n) {
    const QuizData& quiz = bank[n];
    if (DeriveFan(quiz, rules.houseRules).fanSum <= 0) continue;  // never asked under these rules
    askable_[n] = true;
    const QuizAnswers answers = Derive(quiz, rules.houseRules);
    for (const Question question : {Question::Fan, Question::Fu, Question::Score}) {
      if (!rules.asked.Asks(question)) continue;
      for (std::string& key : SkillsOf(question, quiz, answers, rules.fuAnswerType)) {
        hands_[std::move(key)].push_back(static_cast<int>(n));
      }
    }
  }
}

const std::vector<int>& SkillBankIndex::HandsTesting(std::string_view key) const {
  static const std::vector<int> none;
  if (IsMistakeSkillKey(key)) {
    auto [it, added] = mistakeHands_.try_emplace(std::string(key));
    if (added) {
      for (int n = 0; n < static_cast<int>(askable_.size()); ++n) {
        const auto& keys = MistakeSkillsOfHand(n);
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) it->second.push_back(n);
      }
    }
    return it->second;
  }
  const auto it = hands_.find(std::string(key));
  return it == hands_.end() ? none : it->second;
}

const std::vector<std::string>& SkillBankIndex::MistakeSkillsOfHand(int quizNumber) const {
  auto [it, added] = mistakesOfHand_.try_emplace(quizNumber);
  if (!added || !Askable(quizNumber) || bank_ == nullptr) return it->second;
  const QuizData& quiz = (*bank_)[static_cast<std::size_t>(quizNumber)];
  const QuizAnswers answers = Derive(quiz, rules_.houseRules);
  const std::vector<MistakeOutcome> outcomes = MistakeOutcomes(quiz, rules_.houseRules);
  for (const Question question : {Question::Fan, Question::Fu, Question::Score}) {
    if (!rules_.asked.Asks(question)) continue;
    for (std::string& key : MistakeSkillsOf(question, outcomes, answers, rules_.fuAnswerType)) {
      if (std::find(it->second.begin(), it->second.end(), key) == it->second.end()) it->second.push_back(std::move(key));
    }
  }
  return it->second;
}

std::optional<int> SkillBankIndex::ProvokingHand(std::string_view key, std::size_t start,
                                                 const std::function<bool(int)>& skip) const {
  const std::size_t size = askable_.size();
  for (std::size_t i = 0; i < size; ++i) {
    const int n = static_cast<int>((start + i) % size);
    if (!askable_[static_cast<std::size_t>(n)] || (skip && skip(n))) continue;
    const auto& keys = MistakeSkillsOfHand(n);
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) return n;
  }
  return std::nullopt;
}

bool SkillBankIndex::Askable(int quizNumber) const {
  return quizNumber >= 0 && static_cast<std::size_t>(quizNumber) < askable_.size() &&
         askable_[static_cast<std::size_t>(quizNumber)];
}

std::unordered_set<int> RecentlyAsked(const std::vector<eng::AnswerEntry>& history, std::int64_t nowUtcTicks,
                                      int attempts, int days) {
  std::unordered_set<int> recent = RecentQuizzes(history, attempts);
  const std::int64_t since = nowUtcTicks - static_cast<std::int64_t>(days) * eng::DateTime::kTicksPerDay;
  for (auto it = history.rbegin(); it != history.rend() && it->answeredUtcTicks > since; ++it) {
    recent.insert(it->quizNumber);
  }
  return recent;
}

namespace {

int HandNumber(std::string_view key) {
  int n = 0;
  const std::string_view digits = key.substr(kHandPrefix.size());
  if (digits.empty() || digits.size() > 9) return -1;
  for (const char c : digits) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace

namespace {

// splitmix64 over FNV-1a of the key: the same draw on every standard library.
std::uint64_t Draw(std::uint64_t seed, std::string_view key) {
  std::uint64_t h = 1469598103934665603ULL;
  for (const char c : key) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  std::uint64_t z = seed ^ h;
  z += 0x9e3779b97f4a7c15ULL;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

}  // namespace

std::vector<ReviewPick> PickReviewHands(const std::vector<const SkillItem*>& due, const SkillBankIndex& index,
                                        const std::unordered_set<int>& avoid, std::uint64_t seed, int count) {
  std::vector<ReviewPick> picks;
  std::unordered_set<int> used;
  std::vector<int> fresh;
  for (const SkillItem* item : due) {
    if (static_cast<int>(picks.size()) >= count) break;
    if (IsHandKey(item->key)) {
      const int n = HandNumber(item->key);
      if (index.Askable(n) && used.insert(n).second) picks.push_back({n, item->key});
      continue;
    }
    if (IsMistakeSkillKey(item->key)) {
      // Found by re-scoring hands from a drawn place on, so a review pays only for what it asks.
      const auto n = index.ProvokingHand(item->key, static_cast<std::size_t>(Draw(seed, item->key) % (1u << 30)),
                                         [&](int h) { return avoid.contains(h) || used.contains(h); });
      if (!n) continue;
      used.insert(*n);
      picks.push_back({*n, item->key});
      continue;
    }
    fresh.clear();
    for (const int n : index.HandsTesting(item->key)) {
      if (!avoid.contains(n) && !used.contains(n)) fresh.push_back(n);
    }
    if (fresh.empty()) continue;
    const int n = fresh[static_cast<std::size_t>(Draw(seed, item->key) % fresh.size())];
    used.insert(n);
    picks.push_back({n, item->key});
  }
  return picks;
}

}  // namespace rsd
