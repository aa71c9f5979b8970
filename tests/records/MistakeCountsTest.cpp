// The mistakes a player makes, counted from the history: over the latest wrong presses only, most
// often first, with rows from before the history kept mistakes (and unknown keys) as none.
#include "records/MistakeCounts.h"
#include "AnswerRows.h"

#include <gtest/gtest.h>

#include "platform/headless/HeadlessPorts.h"
#include "quizdata/QuizParser.h"
#include "records/WeakPointDrill.h"
#include "text/Text.h"

namespace rsd {
namespace {

eng::AnswerEntry Wrong(std::int64_t attempt, std::string mistake) {
  support::Answer a(attempt, 1, eng::Question::Fu, false);
  a.chosen = "50符";
  a.mistake = std::move(mistake);
  return a;
}

TEST(MistakeCounts, CountsTheLatestWrongPressesMostOftenFirst) {
  std::vector<eng::AnswerEntry> history;
  // 30 old presses of one mistake, then the latest 100 wrong ones.
  for (int i = 0; i < 30; ++i) history.push_back(Wrong(i + 1, "fu.kong_as_pung"));
  for (int i = 0; i < 100; ++i) {
    const char* key = i % 4 == 0 ? "fu.open_as_concealed" : i % 4 == 1 ? "han.yaku_missed.8" : i % 4 == 2 ? "" : "x.unknown";
    history.push_back(Wrong(100 + i, key));
    // Right presses and given-up questions are no wrong press and do not push the old ones out.
    support::Answer right(100 + i, 1, eng::Question::Fan, true);
    right.chosen = "3翻";
    history.push_back(right);
    support::Answer left(100 + i, 1, eng::Question::Score, false);
    history.push_back(left);
  }
  history.push_back(Wrong(300, "han.yaku_missed.8"));  // the newest: with the 25 of the loop still in the window
  const std::vector<MistakeCount> counts = MistakeCounts(history);
  ASSERT_EQ(counts.size(), 2u);
  EXPECT_EQ(counts[0].key, "han.yaku_missed.8");
  EXPECT_EQ(counts[0].count, 26);
  EXPECT_EQ(counts[0].mistake.kind, MistakeKind::YakuMissed);
  EXPECT_EQ(counts[0].mistake.yaku, 8);
  // The oldest of the window (an open-as-concealed press) fell out with the newest press.
  EXPECT_EQ(counts[1].key, "fu.open_as_concealed");
  EXPECT_EQ(counts[1].count, 24);
  EXPECT_TRUE(MistakeCounts({}).empty());
}

TEST(MistakeCounts, EqualCountsPutTheLatestMadeFirst) {
  const std::vector<eng::AnswerEntry> history = {Wrong(1, "score.dealer_table"), Wrong(2, "fu.tsumo_missed"),
                                                 Wrong(3, "fu.tsumo_missed"), Wrong(4, "score.dealer_table")};
  const std::vector<MistakeCount> counts = MistakeCounts(history);
  ASSERT_EQ(counts.size(), 2u);
  EXPECT_EQ(counts[0].key, "score.dealer_table");
  EXPECT_EQ(counts[1].key, "fu.tsumo_missed");
}

TEST(MistakeCounts, EveryMistakeHasAShortNameInBothLanguages) {
  for (const tx::Language language : {tx::Language::Japanese, tx::Language::English}) {
    tx::SetLanguage(language);
    for (int kind = 1; kind <= 56; ++kind) {
      const auto m = MistakeFromKey(MistakeKey(Mistake{static_cast<MistakeKind>(kind), 8}));
      if (!m) continue;  // a number no kind has
      const std::string label = MistakeLabel(*m);
      EXPECT_FALSE(label.empty()) << kind;
      EXPECT_EQ(label.find('{'), std::string::npos) << label;
    }
  }
  tx::SetLanguage(tx::Language::Japanese);
  EXPECT_EQ(MistakeLabel({MistakeKind::YakuMissed, 8}), "断么九の見落とし");
  EXPECT_EQ(MistakeLabel({MistakeKind::OpenSetAsConcealed}), "明刻を暗刻に");
}

}  // namespace
}  // namespace rsd

namespace rsd {
namespace {

QuizData ParsedHand(const char* hand, const char* answer, int number) {
  const QuizLineResult r = ParseQuizLines(hand, answer, number);
  EXPECT_TRUE(r.ok) << r.error.ToString();
  return r.quiz;
}

// Quiz 0 and 2 are closed rons (their 10 fu can be forgotten); quiz 1 is a self-draw.
std::vector<QuizData> DrillBank() {
  return {ParsedHand("1,3@/2m,3m,4m,7m,8m,9m,4s,5s,6s,7s,7s,7s,8s/9sL@[1,1],[6,1],[7,1],[53,1]@0@2p@3m@3p,4m",
                     "fan:4,before:30,after:30,score:7700,fuhtei_fu:20,menzenkafu_fu:10", 0),
          ParsedHand("1,3@[1j,1j,1jP][2s,2sM,2s,2s]/2m,3m,4m,2p,4p,1s,1s/3pT@[4,1],[14,1],[52,1]@0@9p,2m@@1p,3m",
                     "fan:3,before:36,after:40,score:5200,fuhtei_fu:20,tsumo_fu:2,kanchan_fu:2,[1j/1j/1jP]:4,"
                     "[2s/2sM/2s/2s]:8",
                     1),
          ParsedHand("1,3@/2m,3m,4m,7m,8m,9m,4s,5s,6s,7s,7s,7s,8s/9sL@[1,1],[6,1],[7,1],[53,1]@0@2p@3m@3p,4m",
                     "fan:4,before:30,after:30,score:7700,fuhtei_fu:20,menzenkafu_fu:10", 2)};
}

TEST(MistakeDrill, DrawsOnlyHandsWhereTheMistakeChangesAnAskedAnswer) {
  const std::vector<QuizData> bank = DrillBank();
  eng::headless::SeededRandom random(4);
  const DrillRules rules;
  std::vector<int> drawn = MistakeDrill(bank, {MistakeKind::ClosedRonFuMissed}, rules, {}, random);
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(drawn, (std::vector<int>{0, 2}));
  // A recent hand is left out; a yaku's mistake needs that yaku (rinshan is only in quiz 1).
  EXPECT_EQ(MistakeDrill(bank, {MistakeKind::ClosedRonFuMissed}, rules, {2}, random), std::vector<int>{0});
  EXPECT_EQ(MistakeDrill(bank, {MistakeKind::YakuMissed, 4}, rules, {}, random), std::vector<int>{1});
  // With only the han asked, a fu slip changes nothing asked.
  const DrillRules hanOnly{AskedQuestions(true, false, false), {}, GameEnum::Setting_FuAnswerType::FLOOR_FU};
  EXPECT_TRUE(MistakeDrill(bank, {MistakeKind::ClosedRonFuMissed}, hanOnly, {}, random).empty());
}

TEST(MistakeDrill, AMistakeIsDrilledOnceItWasMadeFiveTimes) {
  std::vector<eng::AnswerEntry> history;
  for (int i = 0; i < kEnoughMistakes - 1; ++i) history.push_back(Wrong(i + 1, "fu.tsumo_missed"));
  EXPECT_FALSE(MostMadeMistake(history).has_value());
  history.push_back(Wrong(9, "fu.tsumo_missed"));
  const auto most = MostMadeMistake(history);
  ASSERT_TRUE(most.has_value());
  EXPECT_EQ(most->mistake.kind, MistakeKind::TsumoFuMissed);
  EXPECT_EQ(most->count, kEnoughMistakes);
}

}  // namespace
}  // namespace rsd
