// The skill review over a scripted history and fixture hands: what each answer does to its
// concepts', cells' and hand's items, the order they come due in, and the fresh hands picked.
#include "records/SkillReview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "AnswerRows.h"
#include "FixtureHands.h"
#include "Support.h"
#include "engine/DateTime.h"
#include "scoring/QuizConcepts.h"

namespace rsd {
namespace {

using E = GameEnum;
using support::Answer;
constexpr std::int64_t kDay = eng::DateTime::kTicksPerDay;
constexpr std::int64_t kT0 = 638700000000000000;

// The three fixture hands (tests/support/FixtureHands.h).
std::vector<QuizData> Bank() { return support::ThreeFixtureHands(); }

eng::AnswerEntry Row(std::int64_t attempt, int quiz, eng::Question q, bool right, std::int64_t at) {
  return Answer(attempt, quiz, q, right).At(at);
}

TEST(SkillReview, EachAnswerMovesItsSkillsByTheModelAndAMissedHandComesBackOnce) {
  const auto bank = Bank();
  std::vector<eng::AnswerEntry> history{Row(1, 0, eng::Question::Fan, false, kT0)};
  SkillSchedule s;
  s.Update(history, bank);
  // The han question tests the two yaku; the whole quiz missed puts the hand in review too.
  ASSERT_EQ(s.Items().size(), 3u);
  const SkillItem* yaku = s.Find("yaku.1");
  ASSERT_NE(yaku, nullptr);
  EXPECT_EQ(yaku->memory, fsrs::First(fsrs::Grade::Again));
  EXPECT_EQ(yaku->lapses, 1);
  EXPECT_EQ(yaku->dueUtcTicks, kT0 + kDay);  // a lapse is asked again the next day, not the same one
  ASSERT_NE(s.Find("hand.0"), nullptr);
  EXPECT_EQ(s.Find("hand.0")->dueUtcTicks, kT0 + kDay);

  // Another hand with the same yaku, right, a day and a half later: a recall at that gap.
  history.push_back(Row(2, 1, eng::Question::Fan, true, kT0 + 3 * kDay / 2));
  s.Update(history, bank);
  yaku = s.Find("yaku.1");
  const fsrs::Memory expected = fsrs::Next(fsrs::First(fsrs::Grade::Again), 1.5, fsrs::Grade::Good);
  EXPECT_EQ(yaku->memory, expected);
  EXPECT_EQ(yaku->reviews, 2);
  EXPECT_EQ(yaku->dueUtcTicks,
            kT0 + 3 * kDay / 2 + fsrs::NextIntervalDays(expected.stability, kDefaultTargetRetention) * kDay);
  EXPECT_EQ(s.ReviewedWhenDueOn(kT0 + 3 * kDay / 2), 2);  // both yaku, answered when due
  EXPECT_NE(s.Find("hand.0"), nullptr) << "another hand is not the missed one";
  EXPECT_NEAR(s.Recall(*yaku, yaku->lastUtcTicks), 1.0, 1e-12);

  // The missed hand itself, on its day: its one review, right or wrong, takes it out...
  history.push_back(Row(3, 0, eng::Question::Fan, true, kT0 + 2 * kDay));
  s.Update(history, bank);
  EXPECT_EQ(s.Find("hand.0"), nullptr);
  // ... unless missed again, which brings it back the day after.
  history.push_back(Row(4, 0, eng::Question::Fu, false, kT0 + 3 * kDay));
  history.push_back(Row(4, 0, eng::Question::Score, true, kT0 + 3 * kDay));
  s.Update(history, bank);
  ASSERT_NE(s.Find("hand.0"), nullptr);
  EXPECT_EQ(s.Find("hand.0")->dueUtcTicks, kT0 + 4 * kDay);
  // The score question tests its cell besides the payment's shape.
  ASSERT_NE(s.Find("cell.2han40fu.non_dealer.tsumo"), nullptr);
  EXPECT_EQ(s.Find("cell.2han40fu.non_dealer.tsumo")->lapses, 0);
  EXPECT_EQ(s.Find("fu.closed_pung_terminal")->lapses, 1);
}

// A history of 600 rows over the fixture bank, right and wrong mixed, gaps from minutes to weeks.
std::vector<eng::AnswerEntry> LongHistory() {
  std::vector<eng::AnswerEntry> rows;
  std::uint64_t x = 12345;
  std::int64_t at = kT0;
  for (int attempt = 1; attempt <= 200; ++attempt) {
    x = x * 6364136223846793005ULL + 1442695040888963407ULL;
    at += static_cast<std::int64_t>((x >> 33) % 4 == 0 ? (x >> 20) % (20 * kDay) : (x >> 20) % (2 * eng::DateTime::kTicksPerHour));
    const int quiz = static_cast<int>((x >> 40) % 3);
    for (const auto q : {eng::Question::Fan, eng::Question::Fu, eng::Question::Score}) {
      x = x * 6364136223846793005ULL + 1442695040888963407ULL;
      rows.push_back(Row(attempt, quiz, q, (x >> 50) % 4 != 0, at));
    }
  }
  return rows;
}

TEST(SkillReview, ReplayIsDeterministicWhetherTakenInAtOnceOrRowByRow) {
  const auto bank = Bank();
  const auto history = LongHistory();
  SkillSchedule once;
  once.Update(history, bank);
  SkillSchedule stepwise;
  std::vector<eng::AnswerEntry> growing;
  for (const auto& row : history) {
    growing.push_back(row);
    stepwise.Update(growing, bank);
  }
  ASSERT_GT(once.Items().size(), 10u);
  for (const auto& [key, item] : once.Items()) {
    SCOPED_TRACE(key);
    const SkillItem* other = stepwise.Find(key);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->memory, item.memory);
    EXPECT_EQ(other->dueUtcTicks, item.dueUtcTicks);
    EXPECT_EQ(other->reviews, item.reviews);
    EXPECT_EQ(other->lapses, item.lapses);
    if (!IsHandKey(key)) {
      EXPECT_TRUE(std::isfinite(item.memory.stability) && item.memory.difficulty >= 1 && item.memory.difficulty <= 10);
    }
  }
  EXPECT_EQ(stepwise.Items().size(), once.Items().size());

  // A cleared or rewritten history starts again; so does another retention.
  std::vector<eng::AnswerEntry> shorter(history.begin(), history.begin() + 30);
  stepwise.Update(shorter, bank);
  SkillSchedule fresh;
  fresh.Update(shorter, bank);
  EXPECT_EQ(stepwise.Items().size(), fresh.Items().size());
  for (const auto& [key, item] : fresh.Items()) EXPECT_EQ(stepwise.Find(key)->memory, item.memory) << key;
  shorter.back().correct = !shorter.back().correct;
  stepwise.Update(shorter, bank);
  fresh = SkillSchedule();
  fresh.Update(shorter, bank);
  for (const auto& [key, item] : fresh.Items()) EXPECT_EQ(stepwise.Find(key)->lapses, item.lapses) << key;
  stepwise.SetRetention(0.8);
  stepwise.Update(shorter, bank);
  SkillSchedule lower(0.8);
  lower.Update(shorter, bank);
  for (const auto& [key, item] : lower.Items()) EXPECT_EQ(stepwise.Find(key)->dueUtcTicks, item.dueUtcTicks) << key;
}

// The replay takes the quizzes' skills from a bank index where a row's settings are the index's
// and derives them elsewhere: the schedule is the same either way, and with an index rebuilt in
// place for other rules.
TEST(SkillReview, TheBankIndexSparesTheReplayItsDerivationsButNotItsResult) {
  const auto bank = Bank();
  auto history = LongHistory();
  for (std::size_t i = 0; i < history.size(); i += 5) history[i].rules.kiriageMangan = !history[i].rules.kiriageMangan;
  DrillRules first;
  first.houseRules = history[1].rules;
  first.fuAnswerType = static_cast<GameEnum::Setting_FuAnswerType>(history[1].fuAnswerType);
  // The later rows are played under other settings, with an index rebuilt in place for them;
  // another fu answer lists the rounding concepts or not, so it numbers its keys anew.
  constexpr std::size_t kHalf = 300;
  for (std::size_t i = kHalf; i < history.size(); ++i) {
    history[i].rules.kuitan = !history[i].rules.kuitan;
    history[i].fuAnswerType = 1 - history[i].fuAnswerType;
  }
  DrillRules second;
  second.houseRules = history[kHalf + 1].rules;
  second.fuAnswerType = static_cast<GameEnum::Setting_FuAnswerType>(history[kHalf + 1].fuAnswerType);

  SkillSchedule derived;
  derived.Update(history, bank);
  SkillSchedule indexed;
  SkillBankIndex index(bank, first);
  indexed.Update(std::vector<eng::AnswerEntry>(history.begin(), history.begin() + kHalf), bank, &index);
  index = SkillBankIndex(bank, second);
  indexed.Update(history, bank, &index);
  ASSERT_EQ(indexed.Items().size(), derived.Items().size());
  for (const auto& [key, item] : derived.Items()) {
    SCOPED_TRACE(key);
    const SkillItem* other = indexed.Find(key);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->memory, item.memory);
    EXPECT_EQ(other->dueUtcTicks, item.dueUtcTicks);
    EXPECT_EQ(other->reviews, item.reviews);
    EXPECT_EQ(other->lapses, item.lapses);
    EXPECT_EQ(other->reviewedWhenDueDayEnd, item.reviewedWhenDueDayEnd);
  }
}

TEST(SkillReview, DueComesEarliestDayFirstThenLowestRecallAndHandsLast) {
  const auto bank = Bank();
  const std::vector<eng::AnswerEntry> history{
      Row(1, 2, eng::Question::Fu, false, kT0 - 3 * kDay),  // its fu concepts due at kT0 - 2 days
      Row(2, 0, eng::Question::Fan, false, kT0),            // both yaku and the hand due at kT0 + 1 day
      Row(3, 1, eng::Question::Score, true, kT0 - 10 * kDay),
      Row(4, 1, eng::Question::Score, true, kT0 - 9 * kDay),  // long since passed
  };
  SkillSchedule s;
  s.Update(history, bank);
  const std::int64_t now = kT0 + kDay;
  const auto due = s.Due(now, now);
  std::vector<std::string> keys;
  for (const SkillItem* item : due) keys.push_back(item->key);
  ASSERT_GE(keys.size(), 4u);
  EXPECT_EQ(keys.back(), "hand.0");
  EXPECT_EQ(keys[keys.size() - 3], "yaku.1");
  EXPECT_EQ(keys[keys.size() - 2], "yaku.2");
  EXPECT_TRUE(keys[0].starts_with("fu.") || keys[0].starts_with("cell.") || keys[0].starts_with("score."));
  for (std::size_t i = 0; i + 1 < due.size(); ++i) {
    EXPECT_LE(due[i]->dueUtcTicks, due[i + 1]->dueUtcTicks) << keys[i] << " before " << keys[i + 1];
  }
  // A day earlier only the older skills were due.
  for (const SkillItem* item : s.Due(kT0, kT0)) EXPECT_LT(item->dueUtcTicks, kT0) << item->key;
  // Among items due the same day, the lower recall first.
  SkillSchedule same;
  same.Update({Row(1, 2, eng::Question::Fu, true, kT0), Row(2, 0, eng::Question::Fu, false, kT0)}, bank);
  const auto both = same.Due(kT0 + 40 * kDay, kT0 + 40 * kDay);
  ASSERT_GE(both.size(), 2u);
  for (std::size_t i = 0; i + 1 < both.size(); ++i) {
    if (both[i]->dueUtcTicks != both[i + 1]->dueUtcTicks) continue;
    EXPECT_LE(same.Recall(*both[i], kT0 + 40 * kDay), same.Recall(*both[i + 1], kT0 + 40 * kDay));
  }
}

TEST(SkillReview, CellsAndHandsHaveKeysAndLabels) {
  const auto bank = Bank();
  const QuizAnswers a = Derive(bank[0], {});
  EXPECT_EQ(CellKey(a, bank[0].jikaze), "cell.2han40fu.non_dealer.tsumo");
  struct Case {
    const char* key;
    const char* label;
  };
  for (const Case c : {Case{"cell.2han40fu.non_dealer.tsumo", "子 2翻40符 ツモ"}, Case{"cell.mangan.dealer.ron", "親 満貫 ロン"},
                       Case{"cell.yakuman.non_dealer.ron", "子 役満 ロン"}, Case{"hand.124", "問題 124"},
                       Case{"fu.tsumo", "ツモ符"}, Case{"cell.40fu3han.dealer.ron", "cell.40fu3han.dealer.ron"},
                       Case{"cell.bad", "cell.bad"}, Case{"mistake.x", "mistake.x"}}) {
    EXPECT_EQ(SkillLabel(c.key), c.label) << c.key;
  }
}

TEST(SkillReview, PicksAFreshHandForEachDueSkillAndTheMissedHandItself) {
  const auto bank = Bank();
  SkillSchedule s;
  s.Update({Row(1, 0, eng::Question::Fu, false, kT0)}, bank);
  const auto due = s.Due(kT0 + kDay, kT0 + kDay);
  const SkillBankIndex index(bank, DrillRules{});
  EXPECT_EQ(index.HandsTesting("fu.wait_kanchan"), (std::vector<int>{0, 1}));
  // Hand 1 was asked lately: the kanchan wait has no fresh hand left once hand 0 is its own review.
  const auto picks = PickReviewHands(due, index, {1}, 7, 20);
  ASSERT_FALSE(picks.empty());
  std::vector<int> hands;
  for (const ReviewPick& p : picks) {
    hands.push_back(p.quizNumber);
    if (p.key == "hand.0") {
      EXPECT_EQ(p.quizNumber, 0);
      continue;
    }
    EXPECT_NE(p.quizNumber, 1) << p.key;
    const QuizAnswers a = Derive(bank[static_cast<std::size_t>(p.quizNumber)], {});
    const auto skills = SkillsOf(Question::Fu, bank[static_cast<std::size_t>(p.quizNumber)], a, E::Setting_FuAnswerType::FLOOR_FU);
    EXPECT_NE(std::find(skills.begin(), skills.end(), p.key), skills.end()) << p.key;
  }
  std::sort(hands.begin(), hands.end());
  EXPECT_EQ(std::adjacent_find(hands.begin(), hands.end()), hands.end()) << "a hand asked twice";
  // The same day's draw is the same; a limit caps it.
  EXPECT_EQ(PickReviewHands(due, index, {1}, 7, 20), picks);
  EXPECT_EQ(PickReviewHands(due, index, {1}, 7, 1).size(), 1u);
  // The fu question switched off: no fresh hand tests a fu concept, and the missed hand alone is asked.
  DrillRules noFu;
  noFu.asked = AskedQuestions{true, false, true};
  const auto withoutFu = PickReviewHands(due, SkillBankIndex(bank, noFu), {}, 7, 20);
  ASSERT_EQ(withoutFu.size(), 1u);
  EXPECT_EQ(withoutFu[0].key, "hand.0");
}

TEST(SkillReview, RecentlyAskedTakesTheLastThirtyQuizzesAndTheLastWeek) {
  std::vector<eng::AnswerEntry> history;
  for (int i = 0; i < 100; ++i) history.push_back(Row(i + 1, i, eng::Question::Fan, true, kT0 + i * kDay / 10));
  const std::int64_t now = history.back().answeredUtcTicks;
  const auto recent = RecentlyAsked(history, now, 30, 7);
  // 30 quizzes, and everything of the last 7 days: 70 quizzes at ten a day.
  EXPECT_EQ(recent.size(), 70u);
  EXPECT_TRUE(recent.contains(99));
  EXPECT_TRUE(recent.contains(30));
  EXPECT_FALSE(recent.contains(29));
  EXPECT_EQ(RecentlyAsked(history, now + 30 * kDay, 30, 7).size(), 30u);
}

// A stored history from before this schedule (quiz numbers a regenerated bank no longer holds, a
// clock set back, settings values this build does not know) replays to finite items.
TEST(SkillReview, AnOldOrOddHistoryReplaysWithoutLoss) {
  const auto bank = Bank();
  std::vector<eng::AnswerEntry> history{Row(1, 0, eng::Question::Fan, false, kT0), Row(2, 9999, eng::Question::Fu, false, kT0),
                                        Row(3, -1, eng::Question::Fu, false, kT0), Row(4, 2, eng::Question::Fu, true, kT0 - 5 * kDay),
                                        Row(5, 2, eng::Question::Fu, false, 0)};
  history[3].fuAnswerType = 77;
  history[3].scoreAnswerType = -4;
  SkillSchedule s;
  s.Update(history, bank);
  EXPECT_EQ(s.Find("hand.9999"), nullptr);
  EXPECT_EQ(s.Find("hand.-1"), nullptr);
  ASSERT_NE(s.Find("fu.wait_tanki"), nullptr);
  for (const auto& [key, item] : s.Items()) {
    EXPECT_TRUE(std::isfinite(item.memory.stability)) << key;
    EXPECT_GE(item.dueUtcTicks, item.lastUtcTicks) << key;
  }
  const SkillBankIndex index(bank, DrillRules{});
  EXPECT_FALSE(index.Askable(9999));
  EXPECT_FALSE(index.Askable(-1));
}

// Over the whole shipped bank: every hand listed for a skill tests it under the rules, and a hand
// without yaku under them is never listed.
TEST(SkillReviewBank, EveryListedHandTestsItsSkill) {
  const auto& bank = support::ShippedBankQuizzes();
  ASSERT_GT(bank.size(), 12000u);
  DrillRules rules;
  rules.houseRules = eng::HouseRules{true, false, false};
  const SkillBankIndex index(bank, rules);
  int listed = 0;
  for (const std::string_view key : FuAndScoreConceptKeys()) {
    const auto& hands = index.HandsTesting(key);
    listed += hands.empty() ? 0 : 1;
    // The first, the middle and the last listed: enough to catch a wrong list, cheap to check.
    for (const std::size_t at : {std::size_t{0}, hands.size() / 2, hands.size() - 1}) {
      if (hands.empty()) break;
      const QuizData& q = bank[static_cast<std::size_t>(hands[at])];
      ASSERT_GT(DeriveFan(q, rules.houseRules).fanSum, 0);
      const auto question = key.starts_with("fu.") ? Question::Fu : Question::Score;
      const auto skills = SkillsOf(question, q, Derive(q, rules.houseRules), rules.fuAnswerType);
      EXPECT_NE(std::find(skills.begin(), skills.end(), key), skills.end()) << key << " in " << hands[at];
    }
  }
  EXPECT_GE(listed, 25);
  EXPECT_FALSE(index.HandsTesting("cell.3han40fu.non_dealer.ron").empty());
  EXPECT_FALSE(index.HandsTesting("cell.mangan.dealer.tsumo").empty());
}

}  // namespace
}  // namespace rsd
