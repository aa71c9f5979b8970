// The five rule presets on the same twelve hands, worked by hand; what the full answer says under
// each; and how many quizzes of the shipped bank each pair of presets answers differently.

#include <gtest/gtest.h>

#include "Support.h"

#include <array>
#include <cstdio>
#include <set>

#include "quizdata/QuizParser.h"
#include "scoring/QuizAnswers.h"
#include "scoring/RulePresets.h"
#include "text/Text.h"

namespace rsd {
namespace {

using M = GameEnum::ManganInfo;

// A fatal assertion needs a function that returns void, so a parse failure is only recorded here
// and the caller goes on with whatever quiz the result holds.
QuizData Parse(const char* hand, const char* answer) {
  const auto parsed = ParseQuizLines(hand, answer, 0);
  EXPECT_TRUE(parsed.ok) << parsed.error.ToString();
  return parsed.quiz;
}

// Hand and answer are a pair of lines in the bank's own text format and go through the same
// parser. The two arrays run in preset order, so column p belongs to the preset at index p of
// RulePresets().
struct PresetHand {
  const char* what;
  const char* hand;
  const char* answer;
  // The winner's total under Tenhou, Mahjong Soul, M-League, WRC 2022, EMA 2016.
  std::array<int, 5> points;
  // The limit expected in the same column as the points. It tells a 7,700 hand with no limit from
  // the 8,000 mangan that kiriage makes of it.
  std::array<M, 5> limit;
};

constexpr M N = M::NONE;
constexpr M Man = M::MANGAN;
constexpr M San = M::SANBAIMAN;
constexpr M Yak = M::YAKUMAN;

// Points worked by hand: 110 fu 2 han 7,040 -> 7,100, at 2 fu 100 fu 6,400; the dealer's 60 fu
// 3 han self-draw 3,900 all, at 2 fu 50 fu 3,200 all (M-League's kiriage does not reach 50 fu);
// 30 fu 4 han and 60 fu 3 han 7,700, a mangan with kiriage.
const PresetHand kHands[] = {
    {"south pair in the south round, 110 fu",
     "2,2@[9m,9m,9m,9mA][1j,1j,1j,1jA]/4p,5pR,6p,1s,1s,2j,2j/1sL@[1,1],[54,1]@0@9p,3j,3s@2s,4s,1p@1p,4j,4s,3s,5s,2p",
     "fan:2,before:102,after:110,score:7100,fuhtei_fu:20,menzenkafu_fu:10,[9m/9m/9m/9mA]:32,[1j/1j/1j/1jA]:32,[1s/1s/1sL]:4,[2j/2j]:4",
     {7100, 7100, 6400, 6400, 7100}, {N, N, N, N, N}},
    {"the east dealer's east pair, 60 fu 3 han self-draw",
     "1,1@[9s,9s,9sP][5jP,5j,5j][4m,4m,4m,4mA]/7p,8p,9p,1j/1jT@[18,1],[52,2]@0@1s,4j@@2s,1j",
     "fan:3,before:52,after:60,score:11700,fuhtei_fu:20,tsumo_fu:2,tanki_fu:2,[9s/9s/9sP]:4,[5jP/5j/5j]:4,[4m/4m/4m/4mA]:16,[1j/1j]:4",
     {11700, 11700, 9600, 9600, 11700}, {N, N, N, N, N}},
    {"13 han without a yakuman",
     "1,4@[3j,3j,3j,3jA]/1p,2p,5pR,5p,7p,7p,7p,7j,7j,7j/3pT@[0,1],[1,1],[20,1],[29,2],[34,3],[52,4],[54,1]@5@1s,2j@4j,5s@2s,3j,1j,6s",
     "fan:13,before:68,after:70,score:32000,fuhtei_fu:20,tsumo_fu:2,penchan_fu:2,[3j/3j/3j/3jA]:32,[7p/7p/7p]:4,[7j/7j/7j]:8",
     {32000, 32000, 24000, 24000, 24000}, {Yak, Yak, San, San, San}},
    {"thirteen-wait kokushi, the dealer's self-draw", "2,1@/1m,9m,1p,9p,1s,9s,1j,2j,3j,4j,5j,6j,7j/7jT@48@5@7m@5m@8m,6m",
     "yakuman:1,score:48000", {48000, 96000, 48000, 48000, 48000}, {Yak, Yak, Yak, Yak, Yak}},
    {"all honours and the big four winds on a discard",
     "1,2@[1jP,1j,1j]/2j,2j,2j,3j,3j,3j,4j,4j,4j,5j/5jL@[42,13],[49,13]@5@1m@@2m", "yakuman:1,score:64000",
     {64000, 96000, 64000, 64000, 32000}, {Yak, Yak, Yak, Yak, Yak}},
    {"single-wait suuankou, the dealer's self-draw", "1,1@/6m,3p,3p,3p,6s,6s,6s,9s,9s,9s,6j,6j,6j/6mT@41@5@9m@4s@1m,5s",
     "yakuman:1,score:48000", {48000, 96000, 48000, 48000, 48000}, {Yak, Yak, Yak, Yak, Yak}},
    {"pure nine gates on a discard", "2,4@/1m,1m,1m,2m,3m,4m,5mR,6m,7m,8m,9m,9m,9m/7mL@46@5@2j@@3j",
     "yakuman:1,score:32000", {32000, 64000, 32000, 32000, 32000}, {Yak, Yak, Yak, Yak, Yak}},
    {"big four winds on a discard", "1,2@[1jP,1j,1j]/8p,8p,2j,2j,3j,3j,3j,4j,4j,4j/2jL@49@5@4p@@5p",
     "yakuman:1,score:32000", {32000, 64000, 32000, 32000, 32000}, {Yak, Yak, Yak, Yak, Yak}},
    {"big three dragons on a discard", "1,4@[6j,6jP,6j]/7m,7m,6s,7s,8s,5j,5j,5j,7j,7j/7jL@39@5@2p@@3p",
     "yakuman:1,score:32000", {32000, 32000, 32000, 32000, 32000}, {Yak, Yak, Yak, Yak, Yak}},
    {"30 fu 4 han on a discard",
     "1,3@/2m,3m,4m,7m,8m,9m,4s,5s,6s,7s,7s,7s,8s/9sL@[1,1],[6,1],[7,1],[53,1]@0@2p@3m@3p,4m",
     "fan:4,before:30,after:30,score:7700,fuhtei_fu:20,menzenkafu_fu:10", {7700, 7700, 8000, 8000, 7700},
     {N, N, Man, Man, N}},
    {"60 fu 3 han on a discard",
     "1,3@[4j,4j,4jP,4jK][9p,9pP,9p,9pK][8m,8m,8mP]/3s,5s,3j,3j/4sL@[6,1],[52,2]@0@2j,7j,4m@@3j,5j,5m",
     "fan:3,before:58,after:60,score:7700,fuhtei_fu:20,kanchan_fu:2,[4j/4j/4jP/4jK]:16,[9p/9pP/9p/9pK]:16,[8m/8m/8mP]:2,[3j/3j]:2",
     {7700, 7700, 8000, 8000, 7700}, {N, N, Man, Man, N}},
    {"open all simples, 30 fu", "1,3@[8sC,6s,7s]/6m,7m,8m,8p,8p,4s,5s,6s,6s,7s/8sL@[8,1]@0@4p@@5p",
     "fan:1,before:30,after:30,score:1000,fuhtei_fu:20,kui_pinfu_fu:30", {1000, 1000, 1000, 1000, 1000},
     {N, N, N, N, N}},
};

// Derives each hand anew under each preset, so the score stored in the answer line is not what is
// compared. In the first hand the fu add up to 102, which rounds to 110; with 2 fu less for the
// double wind the sum is exactly 100 and stays there. The hand with all honours and the big four
// winds is 32,000 twice; Mahjong Soul counts the winds double, 32,000 + 64,000 = 96,000, and EMA
// does not stack, which leaves 32,000.
TEST(RulePresets, FiveTablesOnTwelveHands) {
  const auto presets = RulePresets();
  // Each row has five columns indexed by preset, so another number of presets has to end the test
  // before the loop.
  ASSERT_EQ(presets.size(), 5u);
  for (const PresetHand& h : kHands) {
    const QuizData quiz = Parse(h.hand, h.answer);
    for (std::size_t p = 0; p < presets.size(); ++p) {
      const QuizAnswers a = Derive(quiz, presets[p].rules);
      EXPECT_EQ(a.score.actualScore, h.points[p]) << h.what << " under preset " << static_cast<int>(presets[p].preset);
      EXPECT_EQ(a.fu.manganInfo, h.limit[p]) << h.what << " under preset " << static_cast<int>(presets[p].preset);
    }
    // A set drops duplicates, so one remaining value means that the presets agree. 7,100 and 6,400
    // leave two values and make the first hand rule-dependent; 1,000 five times leaves one.
    const bool same = std::set<int>(h.points.begin(), h.points.end()).size() == 1;
    EXPECT_EQ(IsRuleDependent(quiz), !same) << h.what;
  }
}

TEST(RulePresets, StoredValuesNamesAndDoubts) {
  EXPECT_EQ(RulePresetFromInt(0), RulePreset::CUSTOM);
  EXPECT_EQ(RulePresetFromInt(3), RulePreset::M_LEAGUE);
  EXPECT_EQ(RulePresetFromInt(5), RulePreset::EMA_2016);
  // The values just outside the range on both sides, and one far beyond it, fall back to CUSTOM.
  for (int bad : {-1, 6, 1000}) EXPECT_EQ(RulePresetFromInt(bad), RulePreset::CUSTOM) << bad;
  // Custom rules have no table entry, so a caller that may hold CUSTOM must check for null before
  // using the result.
  EXPECT_EQ(FindRulePreset(RulePreset::CUSTOM), nullptr);
  // Every preset plays open tanyao and pinfu tsumo; the list is in stored order.
  const auto presets = RulePresets();
  for (std::size_t i = 0; i < presets.size(); ++i) {
    // Stored values start at 1 in the list because 0 is taken by CUSTOM. Reordering the presets
    // would change the meaning of a stored number.
    EXPECT_EQ(static_cast<int>(presets[i].preset), static_cast<int>(i) + 1);
    EXPECT_TRUE(presets[i].rules.kuitan && presets[i].rules.tsumoPinfu);
  }
  EXPECT_EQ(FindRulePreset(RulePreset::WRC_2022)->year, 2022);
  EXPECT_EQ(FindRulePreset(RulePreset::EMA_2016)->year, 2016);
  // Doubt is kept per rule, not per preset: M-League is doubtful on stacking and not on kiriage.
  EXPECT_TRUE(FindRulePreset(RulePreset::M_LEAGUE)->IsDoubtful(RuleItem::YAKUMAN_STACKING));
  EXPECT_FALSE(FindRulePreset(RulePreset::M_LEAGUE)->IsDoubtful(RuleItem::KIRIAGE_MANGAN));
  tx::SetLanguage(tx::Language::English);
  EXPECT_EQ(RulePresetName(RulePreset::M_LEAGUE), "M-League");
  EXPECT_EQ(RulePresetName(RulePreset::CUSTOM), "Custom");
  // The language stays set after the call and the names follow it, so the test leaves it on
  // Japanese and not on English.
  tx::SetLanguage(tx::Language::Japanese);
  EXPECT_EQ(RulePresetName(RulePreset::MAHJONG_SOUL), "雀魂");
  EXPECT_EQ(RulePresetName(RulePreset::CUSTOM), "カスタム");
}

TEST(RulePresets, TheFullAnswerNamesEachPresetThatDiffersAndWhy) {
  tx::SetLanguage(tx::Language::Japanese);
  // Rows are picked by position here and below (1, 4, 9 and 11), so inserting or moving a row in
  // kHands changes what these checks are about.
  const PresetHand& thirtyFour = kHands[9];
  const QuizData quiz = Parse(thirtyFour.hand, thirtyFour.answer);
  const HouseRules tenhou = FindRulePreset(RulePreset::TENHOU)->rules;
  const HouseRules mleague = FindRulePreset(RulePreset::M_LEAGUE)->rules;
  // The line is written from the side of the rules passed in: presets that give the same answer
  // are left out, and those that share another answer are joined into one group. Tenhou pays 7,700
  // here, so only the two tables with 8,000 appear.
  EXPECT_EQ(PresetAnswerLine(quiz, tenhou), "Mリーグ・WRC: 8,000点（切り上げ満貫）");
  // Seen from M-League the other three form the group. They lack the rule that makes the
  // difference, and no reason is added.
  EXPECT_EQ(PresetAnswerLine(quiz, mleague), "天鳳・雀魂・EMA: 7,700点");
  tx::SetLanguage(tx::Language::English);
  EXPECT_EQ(PresetAnswerLine(quiz, tenhou), "M-League, WRC: 8,000 (kiriage)");

  // Fu show when they differ; every rule that moves the answer is named.
  const QuizData eastPair = Parse(kHands[1].hand, kHands[1].answer);
  // The fu sum of 52 rounds to 60 under Tenhou, while 50 stays 50 with the cheaper pair, so the fu
  // are part of the difference. A dealer's 50 fu 3 han self-draw is 3,200 from each of three
  // players, 9,600.
  EXPECT_EQ(PresetAnswerLine(eastPair, tenhou), "M-League, WRC: 50 fu 9,600 (2-fu double wind)");
  const QuizData twoYakuman = Parse(kHands[4].hand, kHands[4].answer);
  // Two different answers give two groups, split by a slash. M-League and WRC score 64,000 like
  // Tenhou and are not named.
  EXPECT_EQ(PresetAnswerLine(twoYakuman, tenhou), "Mahjong Soul: 96,000 (double yakuman) / EMA: 32,000 (no yakuman stacking)");
  tx::SetLanguage(tx::Language::Japanese);

  // A hand every table scores alike has no line.
  const QuizData plain = Parse(kHands[11].hand, kHands[11].answer);
  EXPECT_EQ(PresetAnswerLine(plain, tenhou), "");
}

// How many quizzes of the shipped bank each pair of presets answers differently: every pair
// that differs in some rule has hands in the bank that show it.
TEST(RulePresets, TheBankHoldsHandsThatSetEachPairOfPresetsApart) {
  const std::string hands = support::ShippedBankText("agari_app.txt");
  const std::string answers = support::ShippedBankText("answer_app.txt");
  const auto handLines = SplitLines(hands);
  const auto answerLines = SplitLines(answers);
  const auto presets = RulePresets();
  // Only the cells with a < b are filled, one for each unordered pair: ten for five presets. The
  // braces start the counts at zero.
  std::array<std::array<int, 5>, 5> differ{};
  int dependent = 0;
  std::size_t quizzes = 0;
  // Reading ends at the first blank hand line and does not skip it. A blank in the middle of the
  // bank would cut the run short, which the exact count after the loop reveals.
  for (std::size_t i = 0; i < handLines.size() && !handLines[i].empty(); ++i) {
    // The answers are indexed by the hand's line number, so a shorter answer file must stop the
    // test before the access.
    ASSERT_LT(i, answerLines.size());
    const auto parsed = ParseQuizLines(handLines[i], answerLines[i], static_cast<int>(i));
    ASSERT_TRUE(parsed.ok);
    ++quizzes;
    dependent += IsRuleDependent(parsed.quiz) ? 1 : 0;
    for (std::size_t a = 0; a < presets.size(); ++a)
      for (std::size_t b = a + 1; b < presets.size(); ++b)
        if (AnswersDiffer(parsed.quiz, presets[a].rules, presets[b].rules)) ++differ[a][b];
  }
  // Pins the size of the bank: adding or removing quizzes means changing this number too.
  EXPECT_EQ(quizzes, 12175u);
  std::printf("rule-dependent quizzes: %d\n", dependent);
  for (std::size_t a = 0; a < presets.size(); ++a) {
    for (std::size_t b = a + 1; b < presets.size(); ++b) {
      std::printf("%s / %s: %d\n", std::string(RulePresetName(presets[a].preset)).c_str(),
                  std::string(RulePresetName(presets[b].preset)).c_str(), differ[a][b]);
      // M-League and WRC 2022 play the same rules.
      const bool sameRules = presets[a].rules == presets[b].rules;
      // Equal rules must never give different answers, and unequal rules must do so at least once,
      // or the bank could not show what sets the two presets apart.
      if (sameRules) EXPECT_EQ(differ[a][b], 0);
      else EXPECT_GT(differ[a][b], 0) << a << " " << b;
      // A quiz that two presets answer differently is rule-dependent by definition, so no pair can
      // exceed that total.
      EXPECT_LE(differ[a][b], dependent);
    }
  }
}

}  // namespace
}  // namespace rsd
