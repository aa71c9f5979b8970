// The mistakes a player makes, counted from the history: over the latest wrong presses only, most
// often first, with rows from before the history kept mistakes (and unknown keys) as none.
#include "records/MistakeCounts.h"
#include "AnswerRows.h"

#include <gtest/gtest.h>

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
