// Every quiz of the shipped bank, drawn with its derived answers, fits the display's pools and the
// canvas.
#include <gtest/gtest.h>

#include "Support.h"

#include <iostream>
#include <string>
#include <vector>

#include "Fixture.h"
#include "quizdata/QuizParser.h"
#include "scoring/QuizAnswers.h"

namespace rsd {
namespace {

TEST(ShippedBank, EveryQuizFitsThePoolsAndTheCanvas) {
  const auto bank = support::ReadShippedBankLines();
  if (!bank) GTEST_SKIP() << "no quiz bank in " << support::ShippedBankDir();
  const std::vector<std::string>& handLines = bank->hands;
  const std::vector<std::string>& answerLines = bank->answers;
  ASSERT_EQ(handLines.size(), answerLines.size());

  testing::DisplayFixture f;
  std::size_t maxTiles = 0, maxDora = 0, maxGroups = 0, drawn = 0;
  float maxRight = 0;
  for (std::size_t i = 0; i < handLines.size(); ++i) {
    const QuizLineResult parsed = ParseQuizLines(handLines[i], answerLines[i], static_cast<int>(i));
    ASSERT_TRUE(parsed.ok) << parsed.error.ToString();
    const QuizData& q = parsed.quiz;
    // The strictest house rules leave the most fu groups and the fewest limit hands.
    const auto [fan, fu, score] = Derive(q, HouseRules{.kiriageMangan = false, .kuitan = false, .tsumoPinfu = false});
    f.Draw(MakeQuizDisplaySnapshot(static_cast<int>(i), q, fan, fu, score,
                                   GameEnum::Setting_ScoreAnswerType::SCORE_VIEW));
    ASSERT_TRUE(f.s->lastProblems().empty()) << "quiz " << i << ": " << f.s->lastProblems()[0];
    ++drawn;
    maxTiles = std::max<std::size_t>(maxTiles, static_cast<std::size_t>(f.shownHai()));
    std::size_t dora = 0;
    for (auto* img : f.s->doraHaiImages) dora += img->gameObject().activeSelf() ? 1 : 0;
    maxDora = std::max(maxDora, dora);
    maxGroups = std::max(maxGroups, q.orgMentsuFuList.size());
    for (auto* img : f.s->haiImages) {
      if (!img->gameObject().activeSelf()) continue;
      const eng::Rect r = img->gameObject().WorldRect();
      maxRight = std::max(maxRight, r.x + r.w);
    }
  }
  EXPECT_GT(drawn, 0u);
  EXPECT_LE(maxTiles, f.s->haiImages.size());
  EXPECT_LE(maxDora, f.s->doraHaiImages.size());
  EXPECT_LE(maxGroups, f.s->mentsuFuObjects.size());
  EXPECT_LE(maxRight, 720.0f);
  std::cout << "bank: " << drawn << " quizzes, up to " << maxTiles << " hand tiles, " << maxDora << " dora shown, "
            << maxGroups << " fu groups; hand row ends at x " << maxRight << "\n";
}

}  // namespace
}  // namespace rsd
