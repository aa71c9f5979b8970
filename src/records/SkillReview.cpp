#include "records/SkillReview.h"

#include <algorithm>
#include <atomic>
#include <tuple>

#include "engine/DateTime.h"
#include "scoring/QuizConcepts.h"
#include "text/Text.h"

namespace rsd {
namespace {

constexpr std::string_view kHandPrefix = "hand.";
constexpr std::string_view kCellPrefix = "cell.";
constexpr double kTicksPerDay = static_cast<double>(eng::DateTime::kTicksPerDay);
constexpr std::size_t kFetchAhead = 6;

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

std::string SkillLabel(std::string_view key) {
  if (IsHandKey(key)) return tx::Format<tx::skill_hand>(key.substr(kHandPrefix.size()));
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

// ---- the schedule ----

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

// An item slot back to no item, its key kept.
template <class Slot>
void Empty(Slot& slot) {
  std::string key = std::move(slot.item.key);
  slot = Slot();
  slot.item.key = std::move(key);
}

}  // namespace

SkillSchedule::SkillSchedule(double retention, LocalDayEnd dayEnd)
    : retention_(std::clamp(retention, 0.5, 0.99)), model_({}, retention_), dayEnd_(std::move(dayEnd)) {}

void SkillSchedule::SetRetention(double retention) {
  retention = std::clamp(retention, 0.5, 0.99);
  if (retention == retention_) return;
  retention_ = retention;
  model_ = fsrs::Model({}, retention_);
  Restart();
}

void SkillSchedule::Restart() {
  // The keys keep their numbers (and the quizzes their derived skills); only the items go.
  for (Slot& slot : slots_) Empty(slot);
  for (Slot& slot : hands_) Empty(slot);
  consumed_ = 0;
  open_.reset();
}

int SkillSchedule::IdOf(std::string_view key) {
  const auto it = ids_.find(key);
  if (it != ids_.end()) return it->second;
  const int id = static_cast<int>(slots_.size());
  ids_.emplace(std::string(key), id);
  slots_.emplace_back().item.key = std::string(key);
  return id;
}

void SkillSchedule::SettleDue(Slot& slot) const {
  SkillItem& item = slot.item;
  if (!(item.memory.stability == slot.intervalFor)) {
    slot.intervalDays = model_.NextIntervalDays(item.memory.stability);
    slot.intervalFor = item.memory.stability;
  }
  item.dueUtcTicks = item.lastUtcTicks + static_cast<std::int64_t>(slot.intervalDays) * eng::DateTime::kTicksPerDay;
  slot.dueStale = false;
}

std::vector<std::pair<std::string_view, const SkillItem&>> SkillSchedule::Items() const {
  std::vector<std::pair<std::string_view, const SkillItem&>> items;
  for (const std::vector<Slot>* slots : {&slots_, &hands_}) {
    for (const Slot& slot : *slots) {
      if (slot.live) items.emplace_back(slot.item.key, slot.item);
    }
  }
  return items;
}

const SkillItem* SkillSchedule::Find(std::string_view key) const {
  if (IsHandKey(key)) {
    const int n = HandNumber(key);
    if (n < 0 || static_cast<std::size_t>(n) >= hands_.size()) return nullptr;
    const Slot& slot = hands_[static_cast<std::size_t>(n)];
    return slot.live && slot.item.key == key ? &slot.item : nullptr;
  }
  const auto it = ids_.find(key);
  if (it == ids_.end()) return nullptr;
  const Slot& slot = slots_[static_cast<std::size_t>(it->second)];
  return slot.live ? &slot.item : nullptr;
}

double SkillSchedule::Recall(const SkillItem& item, std::int64_t nowUtcTicks) const {
  if (IsHandKey(item.key) || item.reviews == 0) return 1.0;
  return model_.Retrievability(static_cast<double>(nowUtcTicks - item.lastUtcTicks) / kTicksPerDay, item.memory.stability);
}

void SkillSchedule::Feed(int id, std::int64_t utcTicks, std::int64_t dayEnd, bool correct) {
  Slot& slot = slots_[static_cast<std::size_t>(id)];
  SkillItem& item = slot.item;
  const fsrs::Grade grade = correct ? fsrs::Grade::Good : fsrs::Grade::Again;
  if (!slot.live) {
    slot.live = true;
    item.memory = model_.First(grade);
  } else {
    if (slot.dueStale && dayEnd >= item.lastUtcTicks + eng::DateTime::kTicksPerDay) SettleDue(slot);
    if (!slot.dueStale && dayEnd >= item.dueUtcTicks) item.reviewedWhenDueDayEnd = dayEnd;
    // An answer older than the last (a clock set back) counts as a same-day one.
    const double days = static_cast<double>(std::max<std::int64_t>(utcTicks - item.lastUtcTicks, 0)) / kTicksPerDay;
    item.memory = model_.Next(item.memory, days, grade);
  }
  item.reviews += 1;
  item.lapses += correct ? 0 : 1;
  item.lastUtcTicks = std::max(item.lastUtcTicks, utcTicks);
  slot.dueStale = true;
}

void SkillSchedule::FeedOpenAttempt() {
  hands_[static_cast<std::size_t>(open_->quizNumber)] = open_->before;
  FeedHand(open_->quizNumber, open_->utcTicks, open_->correct);
  open_->fed = true;
}

void SkillSchedule::FeedHand(int quizNumber, std::int64_t utcTicks, bool correct) {
  Slot& slot = hands_[static_cast<std::size_t>(quizNumber)];
  if (slot.live && DayEnd(utcTicks) >= slot.item.dueUtcTicks) {
    // Asked again on its day or later: it has had its one review.
    Empty(slot);
  }
  if (correct) return;
  SkillItem& item = slot.item;
  if (item.key.empty()) item.key = HandKey(quizNumber);
  slot.live = true;
  item.reviews += 1;
  item.lapses += 1;
  item.lastUtcTicks = utcTicks;
  item.dueUtcTicks = utcTicks + eng::DateTime::kTicksPerDay;
}

SkillSchedule::RowSettings& SkillSchedule::SettingsOf(const eng::AnswerEntry& row, std::size_t bankSize) {
  const auto same = [&](const RowSettings& s) { return s.fuAnswerType == row.fuAnswerType && s.rules == row.rules; };
  if (lastSettings_ < settings_.size() && same(settings_[lastSettings_])) return settings_[lastSettings_];
  for (std::size_t i = 0; i < settings_.size(); ++i) {
    if (same(settings_[i])) return settings_[lastSettings_ = i];
  }
  lastSettings_ = settings_.size();
  return settings_.emplace_back(RowSettings{row.rules, row.fuAnswerType, std::vector<std::uint32_t>(4 * bankSize, 0)});
}

std::pair<const int*, const int*> SkillSchedule::SkillIdsOf(const eng::AnswerEntry& row, const std::vector<QuizData>& bank,
                                                            const SkillBankIndex* index) {
  const auto q = static_cast<std::size_t>(static_cast<int>(row.question));
  if (q > 2) return {nullptr, nullptr};
  RowSettings& settings = SettingsOf(row, bank.size());
  std::uint32_t* begin = &settings.begin[4 * static_cast<std::size_t>(row.quizNumber)];
  if (begin[3] == 0) {
    // Offsets start at 1 so that 0 marks a quiz not yet taken in.
    if (skillIds_.empty()) skillIds_.push_back(-1);
    const bool fromIndex = index != nullptr && index->Askable(row.quizNumber) && index->IndexesBank(bank) &&
                           index->Rules().houseRules == row.rules &&
                           static_cast<int>(index->Rules().fuAnswerType) == row.fuAnswerType;
    if (fromIndex) {
      if (indexBuild_ != index->Build()) {
        fromIndex_.clear();
        indexBuild_ = index->Build();
      }
      fromIndex_.resize(index->KeyCount(), -1);
      for (const Question question : {Question::Fan, Question::Fu, Question::Score}) {
        begin[static_cast<int>(question)] = static_cast<std::uint32_t>(skillIds_.size());
        const auto [first, last] = index->SkillIds(row.quizNumber, question);
        for (const int* k = first; k != last; ++k) {
          int& ours = fromIndex_[static_cast<std::size_t>(*k)];
          if (ours < 0) ours = IdOf(index->Key(*k));
          skillIds_.push_back(ours);
        }
      }
    } else {
      const QuizData& quiz = bank[static_cast<std::size_t>(row.quizNumber)];
      const QuizAnswers answers = Derive(quiz, row.rules);
      for (const Question question : {Question::Fan, Question::Fu, Question::Score}) {
        begin[static_cast<int>(question)] = static_cast<std::uint32_t>(skillIds_.size());
        for (const std::string& key :
             SkillsOf(question, quiz, answers, static_cast<GameEnum::Setting_FuAnswerType>(row.fuAnswerType))) {
          skillIds_.push_back(IdOf(key));
        }
      }
    }
    begin[3] = static_cast<std::uint32_t>(skillIds_.size());
  }
  return {skillIds_.data() + begin[q], skillIds_.data() + begin[q + 1]};
}

void SkillSchedule::Update(const std::vector<eng::AnswerEntry>& history, const std::vector<QuizData>& bank,
                           const SkillBankIndex* index) {
  // A shorter history, or another row where the last one taken in was, is a new history.
  if (consumed_ > history.size() || (consumed_ > 0 && !(history[consumed_ - 1] == lastConsumed_))) Restart();
  if (bank.data() != bankData_ || bank.size() != bankSize_) {
    // Another bank: its quizzes' skills are derived anew.
    settings_.clear();
    skillIds_.clear();
    bankData_ = bank.data();
    bankSize_ = bank.size();
  }
  if (consumed_ == history.size()) return;
  if (hands_.size() < bank.size()) hands_.resize(bank.size());
  for (std::size_t i = consumed_; i < history.size(); ++i) {
    const eng::AnswerEntry& row = history[i];
    // Quizzes come in no order: what a quiz a few rows on reads is fetched ahead (its skills as
    // the last row's settings list them, and its hand's item).
    if (i + kFetchAhead < history.size()) {
      const auto ahead = static_cast<std::size_t>(history[i + kFetchAhead].quizNumber);
      if (ahead < hands_.size()) {
        __builtin_prefetch(&hands_[ahead]);
        if (lastSettings_ < settings_.size()) __builtin_prefetch(&settings_[lastSettings_].begin[4 * ahead]);
      }
    }
    if (row.quizNumber < 0 || static_cast<std::size_t>(row.quizNumber) >= bank.size()) continue;
    const auto [first, last] = SkillIdsOf(row, bank, index);
    const std::int64_t dayEnd = first != last ? DayEnd(row.answeredUtcTicks) : 0;
    for (const int* id = first; id != last; ++id) Feed(*id, row.answeredUtcTicks, dayEnd, row.correct);
    // The hand's own item follows the whole quiz, right only when every row of it was. The quiz
    // may go on in rows yet to come (in this update or the next), so the hand is replayed from
    // where the quiz found it once its rows so far are in.
    if (!open_ || open_->attempt != row.attempt || open_->quizNumber != row.quizNumber) {
      if (open_ && !open_->fed) FeedOpenAttempt();
      open_ = OpenAttempt{row.attempt, true, 0, row.quizNumber, hands_[static_cast<std::size_t>(row.quizNumber)], false};
    }
    open_->correct = open_->correct && row.correct;
    open_->utcTicks = std::max(open_->utcTicks, row.answeredUtcTicks);
    open_->fed = false;
  }
  if (open_ && !open_->fed) FeedOpenAttempt();
  for (Slot& slot : slots_) {
    if (slot.dueStale) SettleDue(slot);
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
  for (const std::vector<Slot>* slots : {&slots_, &hands_}) {
    for (const Slot& slot : *slots) {
      const SkillItem& item = slot.item;
      if (!slot.live || item.dueUtcTicks > dayEndUtcTicks) continue;
      // A hand is a check of recognition, after the skills of its day.
      ranked.push_back({DayEnd(item.dueUtcTicks), IsHandKey(item.key) ? 2.0 : Recall(item, nowUtcTicks), &item});
    }
  }
  std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    return std::tie(a.dueDay, a.recall, a.item->key) < std::tie(b.dueDay, b.recall, b.item->key);
  });
  std::vector<const SkillItem*> out;
  out.reserve(ranked.size());
  for (const Ranked& r : ranked) out.push_back(r.item);
  return out;
}

int SkillSchedule::ReviewedWhenDueOn(std::int64_t dayEndUtcTicks) const {
  int n = 0;
  for (const std::vector<Slot>* slots : {&slots_, &hands_}) {
    for (const Slot& slot : *slots) n += slot.live && slot.item.reviewedWhenDueDayEnd == dayEndUtcTicks ? 1 : 0;
  }
  return n;
}

// ---- the bank ----

SkillBankIndex::SkillBankIndex(const std::vector<QuizData>& bank, const DrillRules& rules)
    : rules_(rules), built_(true), bank_(bank.data()), begin_(4 * bank.size(), 0), askable_(bank.size(), false) {
  static std::atomic<std::uint64_t> builds{0};
  build_ = ++builds;
  skillIds_.reserve(bank.size() * 12);
  for (std::size_t n = 0; n < bank.size(); ++n) {
    const QuizData& quiz = bank[n];
    const QuizAnswers answers = Derive(quiz, rules.houseRules);
    if (answers.fan.fanSum <= 0) continue;  // never asked under these rules
    askable_[n] = true;
    for (const Question question : {Question::Fan, Question::Fu, Question::Score}) {
      begin_[4 * n + static_cast<std::size_t>(question)] = static_cast<std::uint32_t>(skillIds_.size());
      const bool asked = rules.asked.Asks(question);
      for (std::string& key : SkillsOf(question, quiz, answers, rules.fuAnswerType)) {
        auto it = ids_.find(key);
        if (it == ids_.end()) {
          it = ids_.emplace(key, static_cast<int>(keys_.size())).first;
          keys_.push_back(std::move(key));
          hands_.emplace_back();
        }
        skillIds_.push_back(it->second);
        if (asked) hands_[static_cast<std::size_t>(it->second)].push_back(static_cast<int>(n));
      }
    }
    begin_[4 * n + 3] = static_cast<std::uint32_t>(skillIds_.size());
  }
}

const std::vector<int>& SkillBankIndex::HandsTesting(std::string_view key) const {
  static const std::vector<int> none;
  const auto it = ids_.find(key);
  return it == ids_.end() ? none : hands_[static_cast<std::size_t>(it->second)];
}

std::pair<const int*, const int*> SkillBankIndex::SkillIds(int quizNumber, Question question) const {
  if (!Askable(quizNumber)) return {nullptr, nullptr};
  const std::size_t at = 4 * static_cast<std::size_t>(quizNumber) + static_cast<std::size_t>(question);
  return {skillIds_.data() + begin_[at], skillIds_.data() + begin_[at + 1]};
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
