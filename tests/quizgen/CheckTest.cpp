// The --check mode on hand-written files: agreement, each kind of disagreement, and bad input.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <fstream>

#include "quizgen/Generator.h"
#include "quizgen/Majiang.h"
#include "quizgen/Writer.h"

namespace rsd::quizgen {
namespace {

// Riichi, tanki on 9p by a discard, 40 fu; a chow and a pung make the second one open.
const std::string kHand0 = "1,2@/1m,2m,3m,4m,5m,6m,2p,3p,4p,6s,7s,8s,9p/9pL@[1,1]@0@1j@4j@2j,1j\n";
const std::string kAnswer0 = "fan:1,before:32,after:40,score:1300,fuhtei_fu:20,menzenkafu_fu:10,tanki_fu:2\n";
const std::string kHand1 = "2,1@[6sC,7s,8s][7j,7jP,7j]/2m,3m,4m,5pR,6p,7p,9m/9mT@[20,1],[54,1]@0@3m@@4m\n";
const std::string kAnswer1 = "fan:2,before:28,after:30,score:3000,fuhtei_fu:20,tsumo_fu:2,tanki_fu:2,[7j/7jP/7j]:4\n";

CheckReport run(const std::string& hands, const std::string& answers, std::string& out, const CheckOptions& options = {}) {
  std::ostringstream os;
  const CheckReport r = checkTexts(hands, answers, os, options);
  out = os.str();
  return r;
}

TEST(Check, AgreesWithHandWrittenQuizzes) {
  std::string out;
  const CheckReport r = run(kHand0 + kHand1, kAnswer0 + kAnswer1, out);
  EXPECT_TRUE(r.ok()) << out;
  EXPECT_EQ(r.quizzes, 2);
  EXPECT_EQ(out, "checked 2 quizzes: 0 disagreements\n");
}

TEST(Check, AcceptsYakuInAnyOrderAndGroupsInAnyTileOrder) {
  std::string hand1 = kHand1;
  hand1.replace(hand1.find("[20,1],[54,1]"), 13, "[54,1],[20,1]");
  std::string answer1 = kAnswer1;
  answer1.replace(answer1.find("[7j/7jP/7j]"), 11, "[7jP/7j/7j]");
  std::string out;
  EXPECT_TRUE(run(hand1, answer1, out).ok()) << out;
}

TEST(Check, NamesQuizFieldFileAndAnalyser) {
  std::string answer1 = kAnswer1;
  answer1.replace(answer1.find("fan:2"), 5, "fan:3");
  answer1.replace(answer1.find("[7j/7jP/7j]:4"), 13, "[7j/7jP/7j]:8");
  std::string out;
  const CheckReport r = run(kHand0 + kHand1, kAnswer0 + answer1, out);
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.disagreements, 2);
  EXPECT_NE(out.find("quiz 1: fan: file says 3, analyser says 2\n"), std::string::npos) << out;
  EXPECT_NE(out.find("quiz 1: groups: file says 7j7j7j:8, analyser says 7j7j7j:4\n"), std::string::npos) << out;
  EXPECT_NE(out.find("checked 2 quizzes: 2 disagreements"), std::string::npos);
}

TEST(Check, ReScoresFromTheTilesNotFromTheRecordedYaku) {
  // The file claims all simples for a hand holding a terminal.
  const std::string hand = "1,2@/1m,2m,3m,4m,5m,6m,2p,3p,4p,6s,7s,8s,9p/9pL@[1,1],[8,1]@0@1j@4j@2j,1j\n";
  const std::string answer = "fan:2,before:32,after:40,score:2600,fuhtei_fu:20,menzenkafu_fu:10,tanki_fu:2\n";
  std::string out;
  const CheckReport r = run(hand, answer, out);
  EXPECT_FALSE(r.ok());
  EXPECT_NE(out.find("quiz 0: yaku: file says [1,1][8,1], analyser says [1,1]"), std::string::npos) << out;
}

TEST(Check, ReportsTilesThatCannotBeInOneDeal) {
  const std::string hand = "1,2@[9p,9pP,9p]/1m,2m,3m,4m,5m,6m,9p,9p,6s,7s/8sL@[1,1]@0@1j@4j@2j\n";
  std::string out;
  const CheckReport r = run(hand, kAnswer0, out);
  EXPECT_FALSE(r.ok());
  EXPECT_NE(out.find("tile count: file says 9p x5"), std::string::npos) << out;
}

// Counts once wrapped round at 256: a record with 256 extra 9p passed.
TEST(Check, RefusesMoreThanEighteenTilesOrFourOfAKindWhateverTheCount) {
  std::string extra;
  for (int k = 0; k < 256; ++k) extra += ",9p";
  const std::string many = "1,2@/1m,2m,3m,4m,5m,6m,2p,3p,4p,6s,7s,8s,9p" + extra + "/9pL@[1,1]@0@1j@4j@2j,1j\n";
  const std::string five = "1,2@/1m,1m,1m,1m,1m,2m,3m,2p,3p,4p,6s,7s,8s/9pL@[1,1]@0@1j@4j@2j,1j\n";
  struct Case {
    std::string hand;
    const char* message;
  };
  for (const Case& c : {Case{many, "tile count: file says 270 tiles, analyser says at most 18"},
                      Case{five, "tile count: file says 1m x5, analyser says at most 4"}}) {
    std::string out;
    const CheckReport r = run(c.hand, kAnswer0, out);
    EXPECT_FALSE(r.ok()) << out;
    EXPECT_NE(out.find(c.message), std::string::npos) << out;
  }
}

TEST(Check, DealerSelfDrawTotalIsTheScoreRoundedUpToThreeHundred) {
  for (const auto& [score, total] : std::vector<std::pair<long long, long long>>{
           {1500, 1500}, {2000, 2100}, {2900, 3000}, {11600, 11700}, {48000, 48000}, {0, 0}}) {
    EXPECT_EQ(dealerSelfDrawTotal(score), total) << score;
  }
  // Closed form: the largest score an int holds is as quick as any.
  EXPECT_EQ(dealerSelfDrawTotal(2147483647LL), 2147483700LL);
}

TEST(Check, CrlfFilesAreReadAsTheAppReadsThem) {
  auto crlf = [](std::string s) { return s.insert(s.size() - 1, "\r"); };
  std::string out;
  const CheckReport r = run(crlf(kHand0) + crlf(kHand1), crlf(kAnswer0) + crlf(kAnswer1), out);
  EXPECT_TRUE(r.ok()) << out;
  EXPECT_EQ(r.quizzes, 2);
}

// Quiz No.8 of the bank that had it: 36 or 38 fu before rounding for the same points and han. The
// record agrees with the analyser's choice, so only the fu-tie check reports it.
TEST(Check, TwoFuReadingsThatTieOnPointsAreADisagreementNamingBothWhenAskedFor) {
  const std::string hand = "2,4@/3m,4m,4m,5m,6m,6m,6m,6m,5pR,6p,7p,2j,2j/5mL@[1,1],[54,1]@0@2p@8s@3p,9s\n";
  const std::string answer =
      "fan:2,before:38,after:40,score:2600,fuhtei_fu:20,menzenkafu_fu:10,kanchan_fu:2,[6m/6m/6m]:4,[2j/2j]:2\n";
  std::string out;
  EXPECT_TRUE(run(hand, answer, out).ok()) << out;
  const CheckReport r = run(hand, answer, out, CheckOptions{.fuTies = true});
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.disagreements, 1) << out;
  EXPECT_NE(out.find("quiz 0: two fu readings (kuitan on, tsumo-pinfu on, kiriage off, double-wind pair 4 fu, "
                     "kazoe on, double yakuman off, stacking on): file says 38 fu before rounding kanchan_fu, "
                     "analyser says 36 fu before rounding ties on points and han"),
            std::string::npos)
      << out;
}

// Quizzes 33 and 1751 of the bank before the situation rules: scored right for their yaku, but no
// table gives them. Quiz 296 wins with ippatsu on the last tile, which a riichi with four tiles
// left allows.
TEST(Check, AnImpossibleSituationIsADisagreementOfItsOwnKind) {
  const std::string hands =
      "1,3@/2m,3m,4m,7m,8m,9m,4s,5s,6s,7s,7s,7s,8s/9sL@[1,1],[2,1],[6,1],[7,1],[53,1]@1@2p@3m@3p,4m\n"
      "1,3@/3p,4p,4p,4p,5p,5p,6p,6p,7p,7p,8p,7s,8s/9sT@[0,1],[2,1],[5,1],[7,1],[21,2],[52,1]@2@6s@9m@7s,1m\n"
      "1,3@/3m,4m,5m,5m,6m,7m,2p,3p,6p,7p,8p,1s,1s/1pT@[0,1],[1,1],[2,1],[5,1],[7,1]@1@2j@4s@3j,5s\n";
  const std::string answers =
      "fan:5,before:30,after:30,score:8000,fuhtei_fu:20,menzenkafu_fu:10\n"
      "fan:7,before:20,after:20,score:12000,fuhtei_fu:20,tsumo_pinfu_fu:20\n"
      "fan:5,before:20,after:20,score:8000,fuhtei_fu:20,tsumo_pinfu_fu:20\n";
  std::string out;
  const CheckReport r = run(hands, answers, out);
  EXPECT_EQ(r.disagreements, 2) << out;
  EXPECT_EQ(out,
            "quiz 0: impossible situation: file says ippatsu with houtei, analyser says riichi needs four tiles left "
            "in the wall, so the last discard never falls in the ippatsu turn\n"
            "quiz 1: impossible situation: file says double riichi with ippatsu and haitei, analyser says the turn "
            "after a riichi on the first discard is dozens of tiles from the wall's end\n"
            "checked 3 quizzes: 2 disagreements\n");
}

// The indicators beside the hand are tiles of the same wall: they count towards a tile's four
// copies and towards the copies a chankan leaves for the added kong.
TEST(Check, TheShownIndicatorsCountAsTilesOfTheDeal) {
  struct Case {
    const char* what;
    std::string hand, answer, expected;
  };
  // Riichi, chankan and pinfu on 6s, which the hand holds once.
  const std::string chankanHand = "1,2@/1m,2m,3m,4m,5m,6m,2p,3p,4p,7s,8s,9p,9p/6sL@[1,1],[3,1],[7,1]@0@";
  const std::string chankanAnswer = "fan:3,before:30,after:30,score:3900,fuhtei_fu:20,menzenkafu_fu:10\n";
  const Case cases[] = {
      {"chankan on a tile that is also the dora indicator", chankanHand + "6s@4j@7s,5j\n", chankanAnswer,
       "quiz 0: impossible situation: file says chankan on a tile shown twice, analyser says the other three "
       "copies are in the added kong\n"},
      {"chankan with the tile nowhere else", chankanHand + "1j@4j@2j,5j\n", chankanAnswer, ""},
      {"a sixth copy among the indicators", "1,2@/1m,2m,3m,4m,5m,6m,2p,3p,4p,6s,7s,8s,9p/9pL@[1,1]@0@9p,9p@9p,9p@1p,1p,1p,1p\n",
       kAnswer0, "quiz 0: tile count: file says 9p x6, analyser says at most 4\n"},
      {"ura indicators a hand without riichi does not show", kHand1.substr(0, kHand1.find("@@")) + "@9m,9m,9m@4m\n",
       kAnswer1, ""},
      {"more indicators than a hand turns", "1,2@/1m,2m,3m,4m,5m,6m,2p,3p,4p,6s,7s,8s,9p/9pL@[1,1]@0@1j,1j,1j,2j,2j,2j@4j@2j\n",
       kAnswer0, "quiz 0: tiles: file says 6 dora indicators, a hand turns at most 5, analyser says cannot score\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string out;
    const CheckReport r = run(c.hand, c.answer, out);
    EXPECT_EQ(out, c.expected + "checked 1 quizzes: " + (c.expected.empty() ? "0 disagreements\n" : "1 disagreement\n"));
    EXPECT_EQ(r.ok(), c.expected.empty());
  }
}

struct BadLine {
  const char* what;
  std::string hand;
  std::string answer;
  const char* message;
};

void PrintTo(const BadLine& b, std::ostream* os) { *os << b.what; }

class Malformed : public ::testing::TestWithParam<BadLine> {};

TEST_P(Malformed, IsReportedAndTheNextQuizIsStillChecked) {
  const BadLine& b = GetParam();
  std::string out;
  const CheckReport r = run(b.hand + kHand1, b.answer + kAnswer1, out);
  EXPECT_FALSE(r.ok()) << b.what;
  EXPECT_EQ(r.quizzes, 2) << b.what;
  EXPECT_EQ(r.disagreements, 1) << b.what << "\n" << out;
  EXPECT_NE(out.find(b.message), std::string::npos) << b.what << "\n" << out;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Malformed,
    ::testing::Values(
        BadLine{"too few fields", "1,2@/1m/1mT@[1,1]@0\n", kAnswer0, "quiz 0: record: file says hand line has 4 fields"},
        BadLine{"wind out of range", "5,2" + kHand0.substr(3), kAnswer0, "wind outside 1..4"},
        BadLine{"unnamed yaku", "1,2@/1m,2m,3m,4m,5m,6m,2p,3p,4p,6s,7s,8s,9p/9pL@[36,1]@0@1j@4j@2j\n", kAnswer0, "not a named yaku"},
        BadLine{"answer item without colon", kHand0, "fan:1,before\n", "without ':'"},
        BadLine{"fan is not a number", kHand0, "fan:x,before:32\n", "fan is not an integer"},
        BadLine{"bad tile code", "1,2@/1m,2m,3m,4m,5m,6m,2p,3p,4p,6s,7s,8s,0p/9pL@[1,1]@0@1j@4j@2j\n", kAnswer0, "unreadable tile code '0p'"},
        BadLine{"meld that is no meld", "1,2@[1m,3mC,5m]/2m,3m,4m,5m,6m,2p,3p,4p,9p,9p/9pL@[1,1]@0@1j@4j@2j\n", kAnswer0, "chow is not three consecutive tiles"},
        BadLine{"han beyond a hand", kHand0, "fan:-2147483648,before:32\n", "answer item fan -2147483648 is outside 1..99"},
        BadLine{"fu beyond a hand", kHand0, "fan:1,after:-67108865\n", "answer item after -67108865 is outside 20..170"},
        BadLine{"dora han beyond a hand", "1,2@/1m,2m,3m,4m,5m,6m,2p,3p,4p,6s,7s,8s,9p/9pL@[1,1],[52,2147483647]@0@1j@4j@2j\n", kAnswer0, "yaku entry with 2147483647 han"},
        BadLine{"not a winning hand", "1,2@/1m,2m,3m,4m,5m,6m,2p,3p,4p,6s,7s,8s,1p/9pL@[1,1]@0@1j@4j@2j\n", kAnswer0, "not a winning shape"}));

// Every quiz of a corrupted bank is either still right or reported; nothing crashes.
TEST(Check, CorruptedLinesAreReportedNotFatal) {
  const std::string dir = std::string(RSD_SOURCE_DIR) + "/resources/QuestionData/";
  std::ifstream hf(dir + "agari_app.txt"), af(dir + "answer_app.txt");
  ASSERT_TRUE(hf && af);
  Rng rng(99);
  std::string hands, answers, h, a;
  static const std::string kAlphabet = "0123456789mpsjRTLCPKMA[],/@:-_ x";
  int n = 0;
  while (n < 3000 && std::getline(hf, h) && std::getline(af, a)) {
    std::string& target = rng.percent(50) ? h : a;
    for (int k = 1 + rng.below(3); k > 0 && !target.empty(); --k) {
      const auto at = static_cast<std::size_t>(rng.below(static_cast<int>(target.size())));
      switch (rng.below(3)) {
        case 0: target.erase(at, 1); break;
        case 1: target.insert(at, 1, kAlphabet[static_cast<std::size_t>(rng.below(static_cast<int>(kAlphabet.size())))]); break;
        default: target[at] = kAlphabet[static_cast<std::size_t>(rng.below(static_cast<int>(kAlphabet.size())))]; break;
      }
    }
    if (h.empty() || a.empty()) continue;
    hands += h + "\n";
    answers += a + "\n";
    ++n;
  }
  std::string out;
  const CheckReport r = run(hands, answers, out);
  EXPECT_EQ(r.quizzes, n);
  EXPECT_GT(r.disagreements, n / 3) << "most corruptions change something the checker sees";
}

TEST(Check, MissingAnswerLineAndMissingFiles) {
  std::string out;
  const CheckReport r = run(kHand0 + kHand1, kAnswer0, out);
  EXPECT_FALSE(r.ok());
  EXPECT_NE(out.find("quiz 1: answer line"), std::string::npos);

  // A missing file, and a folder where a file belongs (its size is no byte count).
  const std::string folder = std::string(RSD_SOURCE_DIR) + "/resources/QuestionData";
  for (const std::string& path : {std::string("/nonexistent/agari_app.txt"), folder}) {
    SCOPED_TRACE(path);
    std::ostringstream os;
    const CheckReport missing = checkFiles(path, path, os);
    EXPECT_FALSE(missing.readable);
    EXPECT_FALSE(missing.ok());
    EXPECT_EQ(os.str(), "cannot read " + path + "\n");
  }
}

TEST(Check, AnEmptyLineEndsTheBankAsItEndsLoading) {
  std::string out;
  const CheckReport r = run(kHand0 + "\n" + kHand1, kAnswer0 + "\n" + kAnswer1, out);
  EXPECT_EQ(r.quizzes, 1);
  EXPECT_TRUE(r.ok());
}

TEST(TileCodes, StrictReading) {
  EXPECT_TRUE(parseTileCode("5mRL").has_value());
  EXPECT_TRUE(parseTileCode("7jP").has_value());
  EXPECT_EQ(parseTileCode("7j")->tile, kRed);
  EXPECT_FALSE(parseTileCode("4mR").has_value()) << "only fives are red";
  EXPECT_FALSE(parseTileCode("8j").has_value());
  EXPECT_FALSE(parseTileCode("0m").has_value());
  EXPECT_FALSE(parseTileCode("5mX").has_value());
  EXPECT_FALSE(parseTileCode("5mLT").has_value());
  EXPECT_EQ(tileCode(4, true, 'A'), "5mRA");
}

TEST(MajiangNotation, RejectsWhatIsNotAHand) {
  EXPECT_FALSE(fromMajiang("m123456p234s678x9", "p9-", {}).has_value());
  EXPECT_FALSE(fromMajiang("m123456p234s67", "p9-", {}).has_value()) << "12 tiles";
  EXPECT_FALSE(fromMajiang("m123p9,m456-,p234-,s678-,z111=,z222=", "p9-", {}).has_value()) << "five melds";
  EXPECT_FALSE(fromMajiang("m234p5s678,m357-", "p5-", {}).has_value()) << "not a chow";
  EXPECT_FALSE(fromMajiang("m234p5s678,m345+", "p5-", {}).has_value()) << "a chow from the right";
  const auto kakan = fromMajiang("m234567p5s678,p777=7", "p5-", {});
  ASSERT_TRUE(kakan.has_value());
  EXPECT_EQ(kakan->hand.melds[0].kind, MeldKind::Kakan);
  EXPECT_EQ(kakan->hand.melds[0].from, From::Opposite);
}

}  // namespace
}  // namespace rsd::quizgen
