// The shipped bank through the app's own parser and answer derivation: every line loads, and under
// every house-rule combination the app's han, fu, limit and points are the analyser's.

#include <gtest/gtest.h>

#include "Support.h"

#include <fstream>
#include <sstream>
#include <string>

#include "quizdata/QuizParser.h"
#include "quizgen/Bank.h"
#include "scoring/QuizAnswers.h"

namespace rsd::quizgen {
namespace {

// Takes the same two text lines down two paths and compares the ends. The app's path is
// ParseQuizLines, then AnswerFanInfo, AnswerFuInfo and AnswerScoreInfo, where the fu step needs
// the han sum and the score step needs both. The other path is parseRecord, dealOfRecord and
// analyse. Differences for a quiz and rule set are gathered into one message.
std::string readFile(const std::string& path) { return support::ReadFile(path); }

rsd::HouseRules appRules(const Rules& r) {
  return {.kiriageMangan = r.kiriage,
          .kuitan = r.kuitan,
          .tsumoPinfu = r.tsumoPinfu,
          .doubleWindPairTwoFu = r.doubleWindPairTwoFu,
          .kazoeYakuman = r.kazoe,
          .doubleYakuman = r.doubleYakuman,
          .yakumanStacking = r.yakumanStacking};
}

// What quizgen says a quiz's answers are, from its analyser or from its own derivation.
struct Expected {
  bool hasYaku = false;
  bool yakuman = false;
  int han = 0;
  std::vector<std::pair<int, int>> yaku;
  int grade = 0;
  int score = 0;
  int before = 0, after = 0;
  int special = 0, manner = 0, wait = 0;
};

std::string Compare(const rsd::AnswerFanInfo& fan, const rsd::AnswerFuInfo& fu, const rsd::AnswerScoreInfo& score,
                    const Expected& s) {
  // Numbers first: the text is made only for a quiz that differs.
  const bool fuAsked = s.hasYaku && !s.yakuman && fan.fanSum <= 4;
  bool same = s.hasYaku ? fan.fanSum == (s.yakuman ? 999 : s.han) && static_cast<int>(fu.manganInfo) == s.grade &&
                              score.actualScore == s.score && fan.yakuList.size() == s.yaku.size()
                        : fan.fanSum == 0;
  if (same && s.hasYaku) {
    std::size_t k = 0;
    for (const auto& e : fan.yakuList) same = same && e[0] == s.yaku[k].first && e[1] == s.yaku[k].second, ++k;
  }
  if (same && fuAsked) {
    same = fu.floorFu == s.after && fu.beforeFu == s.before && static_cast<int>(fu.tokushuAgari) == s.special &&
           (s.special == static_cast<int>(Special::Chiitoitsu) ||
            (static_cast<int>(fu.tsumoFu) == s.manner && static_cast<int>(fu.tenpaiFu) == s.wait));
  }
  if (same) return {};
  std::ostringstream why;
  if (!s.hasYaku) {
    if (fan.fanSum != 0) why << "han " << fan.fanSum << " for a hand without yaku";
    return why.str();
  }
  if (fan.fanSum != (s.yakuman ? 999 : s.han)) why << "han " << fan.fanSum << " vs " << s.han << "; ";
  std::vector<std::pair<int, int>> appYaku;
  for (const auto& e : fan.yakuList) appYaku.push_back({e[0], e[1]});
  if (appYaku != s.yaku) why << "yaku differ; ";
  if (static_cast<int>(fu.manganInfo) != s.grade) why << "limit differs; ";
  if (score.actualScore != s.score) why << "points " << score.actualScore << " vs " << s.score << "; ";
  if (!s.yakuman && fan.fanSum <= 4) {
    if (fu.floorFu != s.after || fu.beforeFu != s.before)
      why << "fu " << fu.beforeFu << "/" << fu.floorFu << " vs " << s.before << "/" << s.after << "; ";
    if (static_cast<int>(fu.tokushuAgari) != s.special) why << "special case differs; ";
    if (s.special != static_cast<int>(Special::Chiitoitsu) &&
        (static_cast<int>(fu.tsumoFu) != s.manner || static_cast<int>(fu.tenpaiFu) != s.wait))
      why << "fu basics differ; ";
  }
  return why.str();
}

TEST(AppLoader, ReadsTheShippedBankToTheEndAndDerivesTheAnalysersAnswers) {
  const std::string dir = std::string(RSD_SOURCE_DIR) + "/resources/QuestionData/";
  const std::string handText = readFile(dir + "agari_app.txt");
  const std::string answerText = readFile(dir + "answer_app.txt");
  ASSERT_FALSE(handText.empty());
  const auto hands = rsd::SplitLines(handText);
  const auto answers = rsd::SplitLines(answerText);

  int loaded = 0, failures = 0;
  for (std::size_t i = 0; i < hands.size() && !hands[i].empty(); ++i) {
    ASSERT_LT(i, answers.size());
    const auto parsed = rsd::ParseQuizLines(hands[i], answers[i], static_cast<int>(i));
    ASSERT_TRUE(parsed.ok) << "quiz " << i << ": " << parsed.error.ToString();
    EXPECT_TRUE(parsed.logLines.empty()) << "quiz " << i << ": " << parsed.logLines.front();
    ++loaded;

    std::string error;
    const auto record = parseRecord(hands[i], answers[i], error);
    ASSERT_TRUE(record.has_value()) << error;
    const auto deal = dealOfRecord(*record, error);
    ASSERT_TRUE(deal.has_value()) << error;
    const rsd::QuizData& q = parsed.quiz;
    const auto& combinations = everyRuleCombination();
    for (std::size_t c = 0; c < combinations.size(); ++c) {
      const Rules& rules = combinations[c];
      // The first eight combinations (the three rules the bank was first checked under) against
      // the analyser's own reading of the tiles; all 128 against quizgen's derivation from the
      // record, which Bank.TheAppDerivesTheRightAnswerUnderEveryHouseRuleCombination checks
      // against the analyser under each of them. Analysing every hand 128 times twice over
      // would double the suite's longest bank test for nothing.
      Expected want;
      if (c < 8) {
        const Scoring s = analyse(deal->hand, deal->ctx, rules);
        want = {s.hasYaku, s.yakumanCount > 0, s.han, {}, static_cast<int>(s.grade), s.score, s.fuBefore, s.fuFloor,
                static_cast<int>(s.special), static_cast<int>(s.manner), static_cast<int>(s.wait)};
        for (const YakuEntry& e : s.yaku) want.yaku.push_back({e.num, e.han});
      } else {
        const AppAnswer a = deriveAppAnswer(*record, rules);
        want = {a.fanSum != 0, a.fanSum == 999, a.fanSum, {}, static_cast<int>(a.grade), a.actualScore, a.beforeFu,
                a.floorFu, static_cast<int>(a.special), static_cast<int>(a.tsumoFu), static_cast<int>(a.tenpaiFu)};
        for (const YakuEntry& e : a.yakuList) want.yaku.push_back({e.num, e.han});
      }
      const auto [fan, fu, score] = rsd::Derive(q, appRules(rules));
      const std::string why = Compare(fan, fu, score, want);
      if (!why.empty() && ++failures <= 20)
        ADD_FAILURE() << "quiz " << i << " rules " << ruleName(rules) << (c < 8 ? " (analyser)" : " (record)") << ": "
                      << why << "\n  " << hands[i] << "\n  " << answers[i];
    }
  }
  EXPECT_EQ(loaded, 12175);
  EXPECT_EQ(failures, 0);
}

// Each new rule on hands worked by hand, through both derivations: the app's from the record and
// quizgen's analyser from the tiles.
struct RuleCase {
  const char* what;
  const char* hand;
  const char* answer;
  Rules rules;
  int han;  // 999 for a yakuman
  int before, after;
  Grade grade;
  int score;  // the winner's total
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.what; }

// Quiz 166: riichi and a red five, a non-dealer's win on a discard; 20 + 10 closed discard + two
// concealed terminal-honour kongs 32 + 32 + the 1s pung completed on the discard 4 + the south pair
// in the south round 4 = 102 fu.
constexpr const char* kSouthPair = "2,2@[9m,9m,9m,9mA][1j,1j,1j,1jA]/4p,5pR,6p,1s,1s,2j,2j/1sL@[1,1],[54,1]@0@9p,3j,3s@2s,4s,1p@1p,4j,4s,3s,5s,2p";
constexpr const char* kSouthPairAnswer = "fan:2,before:102,after:110,score:7100,fuhtei_fu:20,menzenkafu_fu:10,[9m/9m/9m/9mA]:32,[1j/1j/1j/1jA]:32,[1s/1s/1sL]:4,[2j/2j]:4";
// Quiz 1143: the dealer's open self-draw, white dragon and two dora; 20 + 2 self-draw + 2 single
// wait + 4 + 4 + a concealed kong of simples 16 + the east pair of the east dealer 4 = 52 fu.
constexpr const char* kEastPair = "1,1@[9s,9s,9sP][5jP,5j,5j][4m,4m,4m,4mA]/7p,8p,9p,1j/1jT@[18,1],[52,2]@0@1s,4j@@2s,1j";
constexpr const char* kEastPairAnswer = "fan:3,before:52,after:60,score:11700,fuhtei_fu:20,tsumo_fu:2,tanki_fu:2,[9s/9s/9sP]:4,[5jP/5j/5j]:4,[4m/4m/4m/4mA]:16,[1j/1j]:4";
// Quiz 3737: 13 han without a yakuman, a non-dealer's self-draw.
constexpr const char* kThirteenHan = "1,4@[3j,3j,3j,3jA]/1p,2p,5pR,5p,7p,7p,7p,7j,7j,7j/3pT@[0,1],[1,1],[20,1],[29,2],[34,3],[52,4],[54,1]@5@1s,2j@4j,5s@2s,3j,1j,6s";
constexpr const char* kThirteenHanAnswer = "fan:13,before:68,after:70,score:32000,fuhtei_fu:20,tsumo_fu:2,penchan_fu:2,[3j/3j/3j/3jA]:32,[7p/7p/7p]:4,[7j/7j/7j]:8";
// Quiz 4213: the thirteen-wait kokushi, the dealer's self-draw.
constexpr const char* kKokushi13 = "2,1@/1m,9m,1p,9p,1s,9s,1j,2j,3j,4j,5j,6j,7j/7jT@48@5@7m@5m@8m,6m";
constexpr const char* kKokushi13Answer = "yakuman:1,score:48000";
// Two yakuman in one hand (the bank deals none): all honours and the big four winds, a
// non-dealer's single wait on a discard; three concealed triplets, so no suuankou.
constexpr const char* kTwoYakuman = "1,2@[1jP,1j,1j]/2j,2j,2j,3j,3j,3j,4j,4j,4j,5j/5jL@[42,13],[49,13]@5@1m@@2m";
constexpr const char* kTwoYakumanAnswer = "yakuman:1,score:64000";

class RuleFixtures : public ::testing::TestWithParam<RuleCase> {};

TEST_P(RuleFixtures, BothDerivationsGiveTheWorkedAnswer) {
  const RuleCase& c = GetParam();
  const auto parsed = rsd::ParseQuizLines(c.hand, c.answer, 0);
  ASSERT_TRUE(parsed.ok) << parsed.error.ToString();
  const auto [fan, fu, score] = rsd::Derive(parsed.quiz, appRules(c.rules));
  EXPECT_EQ(fan.fanSum, c.han) << "app";
  EXPECT_EQ(static_cast<int>(fu.manganInfo), static_cast<int>(c.grade)) << "app";
  EXPECT_EQ(score.actualScore, c.score) << "app";
  if (c.han < 999) {
    EXPECT_EQ(fu.beforeFu, c.before) << "app";
    EXPECT_EQ(fu.floorFu, c.after) << "app";
  }

  std::string error;
  const auto record = parseRecord(c.hand, c.answer, error);
  ASSERT_TRUE(record.has_value()) << error;
  const auto deal = dealOfRecord(*record, error);
  ASSERT_TRUE(deal.has_value()) << error;
  const Scoring s = analyse(deal->hand, deal->ctx, c.rules);
  EXPECT_EQ(s.yakumanCount > 0 ? 999 : s.han, c.han) << "analyser";
  EXPECT_EQ(s.grade, c.grade) << "analyser";
  EXPECT_EQ(s.score, c.score) << "analyser";
  if (c.han < 999) {
    EXPECT_EQ(s.fuBefore, c.before) << "analyser";
    EXPECT_EQ(s.fuFloor, c.after) << "analyser";
  }
}

// 110 fu 2 han: 110 x 16 x 4 = 7,040 -> 7,100; 100 fu: 6,400. 60 fu 3 han, the dealer's
// self-draw: 3,840 -> 3,900 all; 50 fu: 3,200 all.
INSTANTIATE_TEST_SUITE_P(
    NewRules, RuleFixtures,
    ::testing::Values(
        RuleCase{"double-wind pair 4 fu", kSouthPair, kSouthPairAnswer, Rules{}, 2, 102, 110, Grade::None, 7100},
        RuleCase{"double-wind pair 2 fu drops a rounding step", kSouthPair, kSouthPairAnswer,
                 Rules{.doubleWindPairTwoFu = true}, 2, 100, 100, Grade::None, 6400},
        RuleCase{"dealer's east pair 4 fu", kEastPair, kEastPairAnswer, Rules{}, 3, 52, 60, Grade::None, 11700},
        RuleCase{"dealer's east pair 2 fu", kEastPair, kEastPairAnswer, Rules{.doubleWindPairTwoFu = true}, 3, 50,
                 50, Grade::None, 9600},
        RuleCase{"kiriage makes 60 fu 3 han a mangan", kEastPair, kEastPairAnswer, Rules{.kiriage = true}, 3, 52, 60,
                 Grade::Mangan, 12000},
        RuleCase{"kiriage and a 2-fu pair: 50 fu stays below", kEastPair, kEastPairAnswer,
                 Rules{.kiriage = true, .doubleWindPairTwoFu = true}, 3, 50, 50, Grade::None, 9600},
        RuleCase{"13 han counted as yakuman", kThirteenHan, kThirteenHanAnswer, Rules{}, 13, 68, 70, Grade::Yakuman,
                 32000},
        RuleCase{"13 han as sanbaiman", kThirteenHan, kThirteenHanAnswer, Rules{.kazoe = false}, 13, 68, 70,
                 Grade::Sanbaiman, 24000},
        RuleCase{"13-wait kokushi single", kKokushi13, kKokushi13Answer, Rules{}, 999, 0, 0, Grade::Yakuman, 48000},
        RuleCase{"13-wait kokushi double", kKokushi13, kKokushi13Answer, Rules{.doubleYakuman = true}, 999, 0, 0,
                 Grade::Yakuman, 96000},
        RuleCase{"13-wait kokushi double without stacking", kKokushi13, kKokushi13Answer,
                 Rules{.doubleYakuman = true, .yakumanStacking = false}, 999, 0, 0, Grade::Yakuman, 96000},
        RuleCase{"two yakuman add up", kTwoYakuman, kTwoYakumanAnswer, Rules{}, 999, 0, 0, Grade::Yakuman, 64000},
        RuleCase{"two yakuman without stacking", kTwoYakuman, kTwoYakumanAnswer, Rules{.yakumanStacking = false},
                 999, 0, 0, Grade::Yakuman, 32000},
        RuleCase{"big four winds doubled and all honours", kTwoYakuman, kTwoYakumanAnswer,
                 Rules{.doubleYakuman = true}, 999, 0, 0, Grade::Yakuman, 96000},
        RuleCase{"big four winds doubled, no stacking", kTwoYakuman, kTwoYakumanAnswer,
                 Rules{.doubleYakuman = true, .yakumanStacking = false}, 999, 0, 0, Grade::Yakuman, 64000}),
    [](const ::testing::TestParamInfo<RuleCase>& p) { return "case" + std::to_string(p.index); });

}  // namespace
}  // namespace rsd::quizgen
