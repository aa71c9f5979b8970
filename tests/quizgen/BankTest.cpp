// The shipped bank: what the generator makes, correct under every house rule, drawable, legal,
// and spread for practice.

#include <gtest/gtest.h>

#include "Support.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "quizgen/Check.h"
#include "quizgen/Generator.h"
#include "quizgen/Majiang.h"
#include "quizgen/Situation.h"
#include "quizgen/Writer.h"

namespace rsd::quizgen {
namespace {

std::string readFile(const std::string& path) { return support::ReadFile(path); }

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream ss(text);
  std::string l;
  while (std::getline(ss, l)) out.push_back(l);
  return out;
}

class Bank : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    bank_ = new std::vector<Quiz>(generateBank(kBankSeed, kBankQuizCount, &stats_));
    text_ = new BankText(bankText(*bank_));
  }
  static void TearDownTestSuite() {
    delete bank_;
    delete text_;
  }
  static std::vector<BankRecord> records() {
    std::vector<BankRecord> out;
    const auto h = linesOf(text_->hands), a = linesOf(text_->answers);
    for (std::size_t i = 0; i < h.size(); ++i) {
      std::string error;
      auto r = parseRecord(h[i], a[i], error);
      EXPECT_TRUE(r.has_value()) << "quiz " << i << ": " << error;
      if (r) out.push_back(std::move(*r));
    }
    return out;
  }
  static std::vector<Quiz>* bank_;
  static BankText* text_;
  static BankStats stats_;
};
std::vector<Quiz>* Bank::bank_ = nullptr;
BankText* Bank::text_ = nullptr;
BankStats Bank::stats_;

TEST_F(Bank, ShippedFilesAreExactlyWhatTheGeneratorWritesFromTheFixedSeed) {
  const std::string dir = std::string(RSD_SOURCE_DIR) + "/resources/QuestionData/";
  const std::string hands = readFile(dir + "agari_app.txt");
  const std::string answers = readFile(dir + "answer_app.txt");
  ASSERT_FALSE(hands.empty()) << "missing " << dir << "agari_app.txt";
  if (hands != text_->hands || answers != text_->answers) {
    const auto a = linesOf(hands), b = linesOf(text_->hands), c = linesOf(answers), d = linesOf(text_->answers);
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
      if (i >= a.size() || i >= b.size() || a[i] != b[i] || i >= c.size() || i >= d.size() || c[i] != d[i]) {
        FAIL() << "first difference at quiz " << i << "; regenerate with the quizgen tool";
      }
    }
    FAIL() << "files differ from the generator's output";
  }
  EXPECT_EQ(linesOf(hands).size(), static_cast<std::size_t>(kBankQuizCount));
}

TEST_F(Bank, SameSeedSameBytesOtherSeedOtherBank) {
  const BankText again = bankText(generateBank(kBankSeed, 300));
  const BankText other = bankText(generateBank(kBankSeed + 1, 300));
  EXPECT_EQ(again.hands, bankText(generateBank(kBankSeed, 300)).hands);
  EXPECT_NE(again.hands, other.hands);
}

TEST_F(Bank, EveryQuizReScoresToWhatItRecords) {
  std::ostringstream out;
  const CheckReport r = checkTexts(text_->hands, text_->answers, out);
  EXPECT_EQ(r.quizzes, kBankQuizCount);
  EXPECT_EQ(r.disagreements, 0) << out.str().substr(0, 4000);
}

// The shipped files as they are: no quiz claims a situation no table gives (ippatsu with houtei,
// double riichi with ippatsu and haitei, ...).
TEST(BankFiles, EveryShippedQuizIsAPossibleSituation) {
  const std::string dir = std::string(RSD_SOURCE_DIR) + "/resources/QuestionData/";
  const auto hands = linesOf(readFile(dir + "agari_app.txt"));
  const auto answers = linesOf(readFile(dir + "answer_app.txt"));
  ASSERT_EQ(hands.size(), static_cast<std::size_t>(kBankQuizCount));
  ASSERT_EQ(answers.size(), hands.size());
  int impossible = 0;
  for (std::size_t i = 0; i < hands.size(); ++i) {
    std::string error;
    const auto record = parseRecord(hands[i], answers[i], error);
    ASSERT_TRUE(record.has_value()) << "quiz " << i << ": " << error;
    const auto deal = dealOfRecord(*record, error);
    ASSERT_TRUE(deal.has_value()) << "quiz " << i << ": " << error;
    for (const SituationFault& f : situationFaults(situationOfRecord(*record, *deal)))
      if (++impossible <= 10) ADD_FAILURE() << "quiz " << i << ": " << f.situation;
  }
  EXPECT_EQ(impossible, 0);
}

// Whatever the seed, a draw of ippatsu and the last tile that cannot meet is settled before the
// quiz is written.
TEST(BankGenerator, AnotherSeedWritesOnlyPossibleSituations) {
  int impossible = 0;
  for (const Quiz& q : generateBank(kBankSeed + 1, 3000)) {
    for (const SituationFault& f : situationFaults(situationOfDeal(q.deal)))
      if (++impossible <= 10) ADD_FAILURE() << q.lines.hand << ": " << f.situation;
  }
  EXPECT_EQ(impossible, 0);
}

// Under either fu setting one choice is defensible: no quiz has two readings that tie on points
// and han with different fu before rounding or another special case, under any house rules.
TEST_F(Bank, NoQuizHasTwoFuAnswers) {
  int quiz = 0, ties = 0;
  for (const BankRecord& r : records()) {
    std::string error;
    const auto deal = dealOfRecord(r, error);
    ASSERT_TRUE(deal.has_value()) << "quiz " << quiz << ": " << error;
    for (int combo = 0; combo < 8; ++combo) {
      const Rules rules{(combo & 1) == 0, (combo & 2) == 0, (combo & 4) != 0};
      const Scoring best = analyse(deal->hand, deal->ctx, rules);
      if (!best.hasYaku || best.yakumanCount > 0) continue;
      for (const Scoring& s : readings(deal->hand, deal->ctx, rules)) {
        if (!s.hasYaku || s.yakumanCount > 0 || s.score != best.score || s.han != best.han) continue;
        if (s.fuBefore != best.fuBefore || s.special != best.special) {
          if (++ties < 10) ADD_FAILURE() << "quiz " << quiz << " rules " << combo << ": " << best.fuBefore << " or " << s.fuBefore << " fu";
          break;
        }
      }
    }
    ++quiz;
  }
  EXPECT_EQ(quiz, kBankQuizCount);
  EXPECT_EQ(ties, 0);
}

TEST_F(Bank, TheAppDerivesTheRightAnswerUnderEveryHouseRuleCombination) {
  int quiz = 0, failures = 0;
  for (const BankRecord& r : records()) {
    for (const Disagreement& d : checkHouseRules(r)) {
      if (++failures < 20) ADD_FAILURE() << "quiz " << quiz << ": " << d.field << ": app " << d.file << ", analyser " << d.analyser;
    }
    ++quiz;
  }
  EXPECT_EQ(failures, 0);
}

TEST_F(Bank, HouseRuleHandsCarryWhatTheAppSubtracts) {
  int tsumoPinfu = 0, openTanyao = 0;
  for (const BankRecord& r : records()) {
    auto has = [&](int n) {
      return std::any_of(r.yaku.begin(), r.yaku.end(), [&](const YakuEntry& e) { return e.num == n; });
    };
    if (r.special == Special::TsumoPinfu) {
      ++tsumoPinfu;
      EXPECT_TRUE(has(0) && has(7));
      EXPECT_EQ(deriveAppAnswer(r, Rules{true, false, false}).floorFu, 30);
      EXPECT_EQ(deriveAppAnswer(r, Rules{true, false, false}).fanSum, r.fan - 1);
    }
    bool open = false;
    for (const auto& m : r.melds)
      for (const auto& c : m) open = open || c.find_first_of("CPM") != std::string::npos;
    if (open && has(8)) {
      ++openTanyao;
      const AppAnswer off = deriveAppAnswer(r, Rules{false, true, false});
      EXPECT_TRUE(std::none_of(off.yakuList.begin(), off.yakuList.end(), [](const YakuEntry& e) { return e.num == 8; }));
    }
  }
  EXPECT_GE(tsumoPinfu, 500);
  EXPECT_GE(openTanyao, 500);
}

TEST_F(Bank, EveryQuizFitsTheDisplay) {
  int quiz = 0;
  for (const BankRecord& r : records()) {
    for (const Disagreement& d : checkDisplay(r)) ADD_FAILURE() << "quiz " << quiz << ": " << d.field << " " << d.file;
    EXPECT_FALSE(r.doraTiles.empty() || r.doraTiles[0].empty()) << "quiz " << quiz;
    ++quiz;
  }
}

TEST_F(Bank, EveryDealIsOneThatHappensAtTheTable) {
  int i = 0;
  for (const Quiz& q : *bank_) {
    const Deal& d = q.deal;
    const Hand& h = d.hand;
    const WinContext& c = d.ctx;
    SCOPED_TRACE("quiz " + std::to_string(i++) + " " + q.lines.hand);
    EXPECT_TRUE(checkTileCounts(d).empty());
    EXPECT_EQ(d.doraIndicators.size(), static_cast<std::size_t>(1 + h.kongCount()));
    EXPECT_EQ(d.uraIndicators.size(), c.riichi > 0 ? d.doraIndicators.size() : 0u);
    EXPECT_TRUE(c.riichi == 0 || !h.isOpen());
    EXPECT_TRUE(!c.ippatsu || c.riichi > 0);
    EXPECT_TRUE(!c.rinshan || (c.tsumo && h.kongCount() > 0 && !c.ippatsu && !c.lastTile));
    if (c.chankan) {
      EXPECT_FALSE(c.tsumo);
      EXPECT_EQ(allTiles(h)[h.winTile], 1) << "the robbed tile's other three are the caller's";
    }
    EXPECT_TRUE(!c.firstDraw || (c.tsumo && h.meldCount == 0 && c.riichi == 0));
    for (int suit = 0; suit < 3; ++suit) {
      int reds = h.concealedRed[static_cast<std::size_t>(suit)] + (h.winRed && suitOf(h.winTile) == suit ? 1 : 0);
      for (int m = 0; m < h.meldCount; ++m) reds += suitOf(h.melds[m].tile) == suit ? h.melds[m].red : 0;
      EXPECT_LE(reds, 1);
      // All four fives in sight: one of them is the red five, and indicators are written plain.
      const Tile five = static_cast<Tile>(suit * 9 + 4);
      int fives = allTiles(h)[five];
      for (Tile t : d.doraIndicators) fives += t == five ? 1 : 0;
      for (Tile t : d.uraIndicators) fives += t == five ? 1 : 0;
      EXPECT_TRUE(fives < 4 || reds == 1) << "suit " << suit;
    }
    for (int m = 0; m < h.meldCount; ++m) {
      EXPECT_TRUE(h.melds[m].kind != MeldKind::Chi || h.melds[m].from == From::Left);
    }
    EXPECT_LE(q.scoring.yakumanCount, 1);
  }
}

TEST_F(Bank, SpreadServesPractice) {
  const BankStats& s = stats_;
  EXPECT_EQ(s.total, kBankQuizCount);
  for (int y = 0; y <= 54; ++y) {
    if (y == 36) continue;
    const int need = (y >= 37 && y <= 51) ? 8 : 30;
    EXPECT_GE(s.byYaku.count(y) ? s.byYaku.at(y) : 0, need) << "yaku " << y;
  }
  for (int sp = 1; sp <= 3; ++sp) EXPECT_GE(s.bySpecial[static_cast<std::size_t>(sp)], 30) << "special case " << sp;
  EXPECT_GE(s.fu50BelowMangan, 800);
  EXPECT_NEAR(static_cast<double>(s.dealer) / s.total, 0.25, 0.03);
  EXPECT_GE(s.tsumo, s.total * 35 / 100);
  EXPECT_GE(s.ron, s.total * 35 / 100);
  int low = 0;
  for (int han = 1; han <= 4; ++han) low += s.byHan.count(han) ? s.byHan.at(han) : 0;
  EXPECT_GT(low, s.total * 6 / 10) << "most quizzes 1 to 4 han";
  for (int han = 1; han <= 4; ++han) {
    for (int fu : {20, 25, 30, 40, 50, 60, 70, 80, 90, 100, 110}) {
      if (han == 1 && fu <= 25) continue;  // only self-drawn pinfu and seven pairs have them, both 2 han and up
      EXPECT_GT(s.byHanFu.count({han, fu}) ? s.byHanFu.at({han, fu}) : 0, 0) << han << " han " << fu << " fu";
    }
  }
}

TEST(Fitness, AHandWhoseBestReadingChangesWithAHouseRuleIsNotDealt) {
  // m2345 + m3 by self-draw: self-drawn pinfu under the bank's rules, but the closed-wait reading
  // once that rule is off, which the app's subtraction cannot express.
  const auto deal = fromMajiang("m23445p234567s99m3", "", MajiangSituation{});
  ASSERT_TRUE(deal.has_value());
  Quiz q;
  q.deal.hand = deal->hand;
  q.deal.ctx = deal->ctx;
  q.deal.doraIndicators = {33};
  q.scoring = analyse(q.deal.hand, q.deal.ctx);
  q.lines = formatQuiz(q.deal, q.scoring);
  // Its closed-wait reading ties the pinfu one on points once that rule is off: two fu answers.
  const std::string reason = unfitReason(q);
  EXPECT_NE(reason.find("tsumo-pinfu off"), std::string::npos) << reason;
}

TEST(Fitness, AnOrdinaryHandIsDealt) {
  MajiangSituation sit;
  sit.riichi = 1;
  const auto deal = fromMajiang("m123456p234s678p9", "p9-", sit);
  ASSERT_TRUE(deal.has_value());
  Quiz q;
  q.deal.hand = deal->hand;
  q.deal.ctx = deal->ctx;
  q.deal.doraIndicators = {33};
  q.deal.uraIndicators = {30};
  q.scoring = analyse(q.deal.hand, q.deal.ctx);
  q.lines = formatQuiz(q.deal, q.scoring);
  EXPECT_EQ(unfitReason(q), "");
}

TEST(RngTest, FixedSequenceAndUnbiasedRange) {
  Rng a(1), b(1);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.next(), b.next());
  Rng r(7);
  std::array<int, 6> hist{};
  for (int i = 0; i < 60000; ++i) ++hist[static_cast<std::size_t>(r.below(6))];
  for (int n : hist) EXPECT_NEAR(n, 10000, 400);
}

}  // namespace
}  // namespace rsd::quizgen
