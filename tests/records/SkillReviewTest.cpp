// The skill review over a scripted history and fixture hands: what each answer does to its
// concepts', cells' and hand's items, the order they come due in, and the fresh hands picked.
#include "records/SkillReview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "AnswerRows.h"
#include "FixtureHands.h"
#include "Support.h"
#include "engine/DateTime.h"
#include "records/RecallPanel.h"
#include "scoring/QuizConcepts.h"
#include "text/Text.h"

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

// Item for item the same memory, due time and counts.
void ExpectSameSchedule(const SkillSchedule& actual, const SkillSchedule& expected) {
  ASSERT_EQ(actual.Items().size(), expected.Items().size());
  for (const auto& [key, item] : expected.Items()) {
    SCOPED_TRACE(key);
    const SkillItem* other = actual.Find(key);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->memory, item.memory);
    EXPECT_EQ(other->dueUtcTicks, item.dueUtcTicks);
    EXPECT_EQ(other->reviews, item.reviews);
    EXPECT_EQ(other->lapses, item.lapses);
    EXPECT_EQ(other->reviewedWhenDueDayEnd, item.reviewedWhenDueDayEnd);
  }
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
  ExpectSameSchedule(stepwise, once);
  for (const auto& [key, item] : once.Items()) {
    if (!IsHandKey(key)) {
      EXPECT_TRUE(std::isfinite(item.memory.stability) && item.memory.difficulty >= 1 && item.memory.difficulty <= 10)
          << key;
    }
  }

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
  ExpectSameSchedule(indexed, derived);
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

// A whole local day per tick range, as the app's day-end function gives.
std::int64_t DayEndOf(std::int64_t utcTicks) { return (utcTicks / kDay + 1) * kDay - 1; }

// A concept lapses at most once a local day, and only once it has been learned; eight lapses make
// a leech, out of review until answered right, and four more make it one again.
TEST(SkillReview, ALeechIsEightDaysOfLapsesAfterLearningAndReturnsWhenAnsweredRight) {
  const auto bank = Bank();
  std::int64_t attempt = 0;
  std::vector<eng::AnswerEntry> history;
  const auto Han = [&](bool right, std::int64_t at) { history.push_back(Row(++attempt, 0, eng::Question::Fan, right, at)); };
  Han(false, kT0 - kDay);  // before it was ever right: no lapse
  Han(true, kT0);
  SkillSchedule s(kDefaultTargetRetention, DayEndOf);
  const auto Yaku = [&] {
    s.Update(history, bank);
    return s.Find("yaku.1");
  };
  const auto Due = [&](std::int64_t at) {
    for (const SkillItem* item : s.Due(at + 60 * kDay, at)) {
      if (item->key == "yaku.1") return true;
    }
    return false;
  };
  ASSERT_EQ(Yaku()->leechLapses, 0);
  for (int day = 1; day <= kLeechLapses; ++day) {
    SCOPED_TRACE("day " + std::to_string(day));
    const std::int64_t at = kT0 + day * kDay;
    Han(false, at);
    Han(false, at + kDay / 8);  // the same day: still one lapse
    if (day < kLeechLapses) Han(true, at + kDay / 4);  // relearned in the session
    Han(false, at + kDay / 2);
    EXPECT_EQ(Yaku()->leechLapses, day);
    EXPECT_EQ(Yaku()->leech, day == kLeechLapses);
    EXPECT_EQ(Due(at), day < kLeechLapses);
  }
  ASSERT_EQ(s.Leeches().size(), 2u) << "both yaku of the hand";
  EXPECT_EQ(s.Leeches()[0]->key, "yaku.1");
  EXPECT_EQ(Yaku()->lapses, 3 * kLeechLapses + 1);
  EXPECT_EQ(Yaku()->reviews, 4 * kLeechLapses + 1);
  // Answered right, it is due again as its memory says; four more lapse days make it a leech again.
  const std::int64_t back = kT0 + 20 * kDay;
  Han(true, back);
  EXPECT_FALSE(Yaku()->leech);
  EXPECT_TRUE(Due(back));
  EXPECT_TRUE(s.Leeches().empty());
  for (int day = 1; day <= kLeechRelapses; ++day) {
    Han(false, back + day * kDay);
    EXPECT_EQ(Yaku()->leech, day == kLeechRelapses) << day;
  }
  // Replayed from scratch or row by row, the same.
  SkillSchedule fresh(kDefaultTargetRetention, DayEndOf);
  fresh.Update(history, bank);
  EXPECT_EQ(fresh.Find("yaku.1")->leechLapses, Yaku()->leechLapses);
  EXPECT_TRUE(fresh.Find("yaku.1")->leech);
  // A missed hand is never a leech.
  EXPECT_FALSE(s.Find("hand.0")->leech);
}

// A named mistake is a skill once made: its wrong press grades it Again, a right answer to a
// question it would have changed grades it Good, and the bank lists the hands that can provoke it.
TEST(SkillReview, ANamedMistakeIsAScheduledSkillWithHandsThatProvokeIt) {
  const auto bank = Bank();
  const auto outcomes = MistakeOutcomes(bank[0], {});
  const QuizAnswers right = Derive(bank[0], {});
  const auto fuMistakes = MistakeSkillsOf(Question::Fu, outcomes, right, E::Setting_FuAnswerType::FLOOR_FU);
  ASSERT_FALSE(fuMistakes.empty());
  const std::string skill = fuMistakes.front();
  ASSERT_TRUE(IsMistakeSkillKey(skill));
  const std::string stored = skill.substr(std::string_view("mistake.").size());
  EXPECT_NE(SkillLabel(skill), skill) << "labelled by the mistake's name";

  // Right answers before the mistake was ever made make no item of it.
  std::vector<eng::AnswerEntry> history{Row(1, 0, eng::Question::Fu, true, kT0)};
  SkillSchedule s;
  s.Update(history, bank);
  for (const auto& [key, item] : s.Items()) EXPECT_FALSE(IsMistakeSkillKey(key)) << key;
  history.push_back(Row(2, 0, eng::Question::Fu, false, kT0 + kDay));
  history.back().mistake = stored;
  s.Update(history, bank);
  ASSERT_NE(s.Find(skill), nullptr);
  EXPECT_EQ(s.Find(skill)->memory, fsrs::First(fsrs::Grade::Again));
  EXPECT_EQ(s.Find(skill)->dueUtcTicks, kT0 + 2 * kDay);
  // A right fu answer on a hand where the mistake would change the fu: Good. A stored key this
  // build does not know is no skill.
  const auto provoking = [&](int quiz) {
    const QuizData& q = bank[static_cast<std::size_t>(quiz)];
    const auto keys = MistakeSkillsOf(Question::Fu, MistakeOutcomes(q, {}), Derive(q, {}), E::Setting_FuAnswerType::FLOOR_FU);
    return std::find(keys.begin(), keys.end(), skill) != keys.end();
  };
  history.push_back(Row(3, 0, eng::Question::Fu, true, kT0 + 3 * kDay));
  history.push_back(Row(4, 1, eng::Question::Fu, false, kT0 + 3 * kDay));
  history.back().mistake = "fu.no_such_mistake";
  s.Update(history, bank);
  EXPECT_EQ(s.Find(skill)->reviews, 2);
  EXPECT_EQ(s.Find(skill)->memory, fsrs::Next(fsrs::First(fsrs::Grade::Again), 2, fsrs::Grade::Good));
  EXPECT_EQ(s.Find("mistake.fu.no_such_mistake"), nullptr);
  // After a miss in the same quiz the fu was shown: a right score answer there proves nothing.
  const auto scoreMistakes = MistakeSkillsOf(Question::Score, outcomes, right, E::Setting_FuAnswerType::FLOOR_FU);
  ASSERT_NE(std::find(scoreMistakes.begin(), scoreMistakes.end(), skill), scoreMistakes.end());
  {
    history.push_back(Row(5, 0, eng::Question::Fu, false, kT0 + 4 * kDay));
    history.push_back(Row(5, 0, eng::Question::Score, true, kT0 + 4 * kDay));
    s.Update(history, bank);
    EXPECT_EQ(s.Find(skill)->reviews, 2);
    history.push_back(Row(6, 0, eng::Question::Score, true, kT0 + 5 * kDay));
    s.Update(history, bank);
    EXPECT_EQ(s.Find(skill)->reviews, 3) << "a quiz without a miss before it does";
  }

  const SkillBankIndex index(bank, DrillRules{});
  const auto& hands = index.HandsTesting(skill);
  ASSERT_FALSE(hands.empty());
  for (int quiz = 0; quiz < static_cast<int>(bank.size()); ++quiz) {
    EXPECT_EQ(std::find(hands.begin(), hands.end(), quiz) != hands.end(), provoking(quiz) || [&] {
      const QuizData& q = bank[static_cast<std::size_t>(quiz)];
      const auto keys = MistakeSkillsOf(Question::Score, MistakeOutcomes(q, {}), Derive(q, {}), E::Setting_FuAnswerType::FLOOR_FU);
      return std::find(keys.begin(), keys.end(), skill) != keys.end();
    }()) << quiz;
  }
  // Due, it is asked with such a hand.
  const auto due = s.Due(kT0 + 60 * kDay, kT0 + 60 * kDay);
  std::vector<const SkillItem*> only;
  for (const SkillItem* item : due) {
    if (item->key == skill) only.push_back(item);
  }
  ASSERT_EQ(only.size(), 1u);
  const auto picks = PickReviewHands(only, index, {}, 3, 5);
  ASSERT_EQ(picks.size(), 1u);
  EXPECT_NE(std::find(hands.begin(), hands.end(), picks[0].quizNumber), hands.end());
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

// A leech's row names its rule: every fu and score concept has its own line in both languages, and
// a yaku (its rule is the yaku list's page) or an unknown key has none.
TEST(LeechExplanation, EveryFuAndScoreConceptHasItsOwnRuleInBothLanguages) {
  for (const tx::Language language : {tx::Language::Japanese, tx::Language::English}) {
    const tx::ScopedLanguage in(language);
    std::set<std::string_view> seen;
    for (std::string_view key : FuAndScoreConceptKeys()) {
      const std::string_view rule = ConceptRule(key);
      EXPECT_FALSE(rule.empty()) << key;
      EXPECT_TRUE(seen.insert(rule).second) << key << " shares its rule line: " << rule;
      EXPECT_EQ(LeechExplanation(key, {}), rule) << key;
    }
  }
  EXPECT_EQ(ConceptRule("fu.open_kong"), "明槓は中張牌8符・么九牌16符");
  EXPECT_EQ(ConceptRule("yaku.7"), "");
  EXPECT_EQ(ConceptRule("nonsense"), "");
  EXPECT_EQ(LeechExplanation("yaku.7", "the yaku list's line"), "the yaku list's line");
}

}  // namespace
}  // namespace rsd
