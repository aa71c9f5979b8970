/*
 * Feeds right and wrong answers to the two record managers and checks the counters, streaks,
 * recent results and rates they derive, and what reaches the store. A test may fill the in-memory
 * store first; Boot then attaches the managers to a scene and starts it, which loads the stored
 * values. Restart throws the whole scene away and keeps only the store, so whatever is still there
 * afterwards must have been saved. Pointers to the managers are good only until the next Restart.
 */
#include <gtest/gtest.h>

#include <limits>

#include "persistence/GameConfig.h"
#include "persistence/PrefsSerializer.h"
#include "platform/headless/Harness.h"
#include "records/GameRecordManagers.h"

namespace rsd {
namespace {

// Stands for "no best time yet": a real time is smaller, so the first one recorded can win a plain
// less-than comparison.
constexpr float kMaxFloat = std::numeric_limits<float>::max();

// The harness is held by pointer so that Restart can replace it within a test. The scene owns the
// managers, and total and current only point into it.
struct RecordFixture : ::testing::Test {
  std::unique_ptr<eng::headless::Harness> h = std::make_unique<eng::headless::Harness>();
  TotalGameRecordManager* total = nullptr;
  CurrentGameRecordManager* current = nullptr;
  // The reference cast throws if the store is of another kind, so a wrong setup fails at once
  // instead of giving a meaningless flush count.
  eng::headless::MemoryStore& memory() { return dynamic_cast<eng::headless::MemoryStore&>(h->store()); }
  void Boot() {
    eng::GameObject& o = h->scene().CreateObject("Services");
    o.AddComponent<GameConfig>();
    total = &o.AddComponent<TotalGameRecordManager>();
    current = &o.AddComponent<CurrentGameRecordManager>();
    // Start comes last because it triggers loading: the components must be attached, and values
    // meant to be loaded must already be in the store.
    h->Start();
  }
  // The store handle is taken before the harness is destroyed, or the saved data would go with it.
  // Boot then points total and current at the new managers.
  void Restart() {
    auto store = h->sharedStore();
    h.reset();
    h = std::make_unique<eng::headless::Harness>(store);
    Boot();
  }
};

// With nothing stored, the last index is -1, since 0 could be mistaken for a real one.
TEST_F(RecordFixture, EmptyStore) {
  Boot();
  EXPECT_EQ(total->TotalQuestionSum, 0);
  EXPECT_EQ(total->TotalCorrectSum, 0);
  EXPECT_TRUE(total->ResultsList_Recent100.empty());
  EXPECT_TRUE(total->CorrectQuizNumberList.empty());
  EXPECT_EQ(total->TimeAttackBestTime_5Q, kMaxFloat);
  EXPECT_EQ(total->TimeAttackBestTime_10Q, kMaxFloat);
  EXPECT_EQ(current->LastAnswerQuizIndex, -1);
  EXPECT_FALSE(total->IsRecentAvailable(10));
}

// The results list is newest first: right, right, wrong, right reads back as true, false, true,
// true. The wrong answer cuts the running streak to 0, so it ends at 1 while the longest stays 2.
// The rate is 3 / 4 x 100 = 75.
TEST_F(RecordFixture, CorrectCorrectWrongCorrect) {
  Boot();
  total->ExecuteCorrect(3);
  total->ExecuteCorrect(4);
  total->ExecuteWrong();
  total->ExecuteCorrect(5);
  EXPECT_EQ(total->ConsecutiveCorrectAnswersSum, 1);
  EXPECT_EQ(total->LongestConsecutiveCorrectAnswers, 2);
  EXPECT_EQ(total->ResultsList_Recent100, (std::vector<bool>{true, false, true, true}));
  EXPECT_EQ(total->TotalQuestionSum, 4);
  EXPECT_EQ(total->TotalCorrectSum, 3);
  EXPECT_FLOAT_EQ(total->GetTotalAnswerRate(), 75.0f);
  EXPECT_EQ(memory().flushCount(), 4);  // every recorded quiz saves and flushes once
  Restart();
  EXPECT_EQ(total->ResultsList_Recent100, (std::vector<bool>{true, false, true, true}));
  EXPECT_EQ(total->CorrectQuizNumberList, (std::vector<std::int32_t>{3, 4, 5}));
  EXPECT_EQ(total->LongestConsecutiveCorrectAnswers, 2);
}

// Only the recent list is capped at 100; the streaks and totals go on to 101. One more wrong
// answer enters at the front and pushes out the oldest, leaving 9 right among the newest 10, and
// the longest streak is untouched.
TEST_F(RecordFixture, HundredAndOneCorrectInARow) {
  Boot();
  for (int i = 0; i < 101; ++i) total->ExecuteCorrect(i);
  EXPECT_EQ(total->ResultsList_Recent100.size(), 100u);
  EXPECT_EQ(std::count(total->ResultsList_Recent100.begin(), total->ResultsList_Recent100.end(), true), 100);
  EXPECT_EQ(total->ConsecutiveCorrectAnswersSum, 101);
  EXPECT_EQ(total->LongestConsecutiveCorrectAnswers, 101);
  EXPECT_EQ(total->TotalQuestionSum, 101);
  EXPECT_TRUE(total->IsRecentAvailable(100));
  EXPECT_FLOAT_EQ(total->GetRecent100AnswerRate(), 100.0f);
  total->ExecuteWrong();
  EXPECT_EQ(total->ResultsList_Recent100.front(), false);
  EXPECT_EQ(total->ResultsList_Recent100.size(), 100u);
  EXPECT_EQ(total->LongestConsecutiveCorrectAnswers, 101);
  EXPECT_EQ(total->GetRecent10CorrectSum(), 9);
}

// Five right answers with two repeats leave three distinct numbers. The rate counts those, not the
// answers given: 3 / 12175 x 100 is about 0.025 percent.
TEST_F(RecordFixture, CorrectQuizListHoldsEachNumberOnceSorted) {
  Boot();
  for (int q : {57, 12, 57, 3000, 12}) total->ExecuteCorrect(q);
  EXPECT_EQ(total->CorrectQuizNumberList, (std::vector<std::int32_t>{12, 57, 3000}));
  EXPECT_NEAR(total->GetCorrectQuizRate(), 3.0f / 12175.0f * 100.0f, 1e-6);
}

TEST_F(RecordFixture, RecentRates) {
  Boot();
  for (int i = 0; i < 100; ++i) {
    if (i < 63) total->ExecuteWrong();
    else total->ExecuteCorrect(i);
  }
  // Newest first: the 37 correct ones are the most recent.
  EXPECT_EQ(total->GetRecent100CorrectSum(), 37);
  EXPECT_FLOAT_EQ(total->GetRecent100AnswerRate(), 37.0f);
  // The newest 30 lie wholly within the run of 37 right answers, so this rate is 100. Reading the
  // list from its old end would give 0.
  EXPECT_FLOAT_EQ(total->GetRecent30AnswerRate(), 100.0f);
  total->ExecuteCorrect(1);
  // A manager built outside a scene has loaded nothing, so its rate is 0 whatever the manager
  // under test has recorded.
  EXPECT_NEAR(TotalGameRecordManager().GetCorrectQuizRate(), 0.0f, 1e-9);
}

TEST_F(RecordFixture, ResetWritesDefaultsAndFlushes) {
  Boot();
  total->ExecuteCorrect(1);
  total->TimeAttackBestTime_5Q = 40.0f;
  // Recording the answer has already flushed, so the reset is measured from this count.
  const int flushes = memory().flushCount();
  total->Reset();
  EXPECT_EQ(memory().flushCount(), flushes + 1);
  EXPECT_EQ(h->store().GetInt("TotalQuestionSumPrefsKey"), 0);
  EXPECT_EQ(h->store().GetFloat("TimeAttackBestTime_5Q_PrefsKey"), kMaxFloat);
  EXPECT_EQ(PrefsSerializer<bool>::LoadList(h->store(), "RecentResultsPrefsKey"), std::vector<bool>{});
  // The current-game figures are separate from the totals: one right and one wrong give 50
  // percent, and their own Reset brings back the -1 and zero defaults.
  current->ExecuteCorrect();
  current->ExecuteWrong();
  current->LastAnswerQuizIndex = 9;
  current->AnswerQuizSum_Ad = 4;
  EXPECT_FLOAT_EQ(current->GetTotalAnswerRate(), 50.0f);
  current->Reset();
  EXPECT_EQ(current->TotalQuestionSum_CurrentGame, 0);
  EXPECT_EQ(current->LastAnswerQuizIndex, -1);
  EXPECT_EQ(current->AnswerQuizSum_Ad, 0);
}

// Each damaged value must fall back alone: the two totals and the best time load as stored, while
// both lists and the streak start from defaults. Everything is put in the store before Boot, since
// that is when it is read.
TEST_F(RecordFixture, UndecodableValuesStartFromDefaultsAndTheRestLoads) {
  h->store().SetInt("TotalQuestionSumPrefsKey", 40);
  h->store().SetInt("TotalCorrectSumPrefsKey", 30);
  h->store().SetText("RecentResultsPrefsKey", "not base64 at all!");
  h->store().SetText("CorrectQuizNumberListPrefsKey", "AAAAAAAA");  // Base64, but no list graph
  h->store().SetText("ConsecutiveCorrectAnswersPrefsKey", "5");      // wrong kind
  h->store().SetFloat("TimeAttackBestTime_5Q_PrefsKey", 51.5f);
  Boot();
  EXPECT_EQ(total->TotalQuestionSum, 40);
  EXPECT_EQ(total->TotalCorrectSum, 30);
  EXPECT_TRUE(total->ResultsList_Recent100.empty());
  EXPECT_TRUE(total->CorrectQuizNumberList.empty());
  EXPECT_EQ(total->ConsecutiveCorrectAnswersSum, 0);
  EXPECT_EQ(total->TimeAttackBestTime_5Q, 51.5f);
  // Each rejected key must be named in some log line. The wording around it is left open, so only
  // the key is searched for.
  for (const char* key : {"RecentResultsPrefsKey", "CorrectQuizNumberListPrefsKey", "ConsecutiveCorrectAnswersPrefsKey"}) {
    bool named = false;
    for (const auto& line : h->logLines) named = named || line.find(key) != std::string::npos;
    EXPECT_TRUE(named) << key;
  }
  // Totals and the recent list disagree: recent figures are not available, and nothing reads
  // past the end of the list.
  EXPECT_FALSE(total->IsRecentAvailable(10));
  // The total says 40 but the list is empty, so availability must depend on the list's own length.
  // The sum counts the entries there are: 0 now and 1 after the next right answer.
  EXPECT_EQ(total->GetRecent10CorrectSum(), 0);
  total->ExecuteCorrect(8);
  EXPECT_FALSE(total->IsRecentAvailable(10));
  EXPECT_EQ(total->GetRecent10CorrectSum(), 1);
  // The save wrote good values that load cleanly.
  Restart();
  EXPECT_EQ(total->ResultsList_Recent100, std::vector<bool>{true});
  EXPECT_EQ(total->CorrectQuizNumberList, std::vector<std::int32_t>{8});
  EXPECT_EQ(total->ConsecutiveCorrectAnswersSum, 1);
  EXPECT_EQ(total->TotalQuestionSum, 41);
}

}  // namespace
}  // namespace rsd
