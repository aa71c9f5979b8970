// The mistake catalogue over hand-checked hands: the value each mistake gives, the mistake named
// for each wrong value, and over the bank that every wrong choice is named or described.
#include <gtest/gtest.h>

#include "Support.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "platform/headless/HeadlessPorts.h"
#include "MistakeSweep.h"
#include "quizdata/QuizParser.h"
#include "scoring/Mistakes.h"
#include "selection/CurrentQuizChoicesManager.h"
#include "selection/QuizChoicesManager.h"

namespace rsd {
namespace {

using K = MistakeKind;
using M = GameEnum::ManganInfo;
using T = GameEnum::Setting_ScoreAnswerType;

QuizData Parse(const char* hand, const char* answer) {
  const QuizLineResult r = ParseQuizLines(hand, answer, 0);
  EXPECT_TRUE(r.ok) << r.error.ToString();
  return r.quiz;
}

// Non-dealer self-draw, 40 fu 3 han (5200 = 1300/2600): an open East pung (round wind, 4 fu), an
// open kong of 2s (8 fu), a closed wait, tsumo; rinshan, round wind East, one dora.
const QuizData& OpenKongTsumo() {
  static const QuizData q = Parse(
      "1,3@[1j,1j,1jP][2s,2sM,2s,2s]/2m,3m,4m,2p,4p,1s,1s/3pT@[4,1],[14,1],[52,1]@0@9p,2m@@1p,3m",
      "fan:3,before:36,after:40,score:5200,fuhtei_fu:20,tsumo_fu:2,kanchan_fu:2,[1j/1j/1jP]:4,[2s/2sM/2s/2s]:8");
  return q;
}

// Dealer ron, 40 fu 3 han (7700): open half flush with a concealed White pung (8 fu), a West pair
// in the West round (2 fu), a closed wait; White 1, honitsu 2 (open).
const QuizData& OpenHonitsuRon() {
  static const QuizData q = Parse(
      "3,1@[7pC,8p,9p][6pC,7p,8p]/3p,5p,3j,3j,5j,5j,5j/4pL@[18,1],[34,2]@0@5m@@6m",
      "fan:3,before:32,after:40,score:7700,fuhtei_fu:20,kanchan_fu:2,[3j/3j]:2,[5j/5j/5j]:8");
  return q;
}

// Non-dealer closed ron, 30 fu 4 han (7700; 8000 with 切り上げ満貫): riichi, houtei, pinfu, ura 1.
const QuizData& ClosedPinfuRon() {
  static const QuizData q =
      Parse("1,3@/2m,3m,4m,7m,8m,9m,4s,5s,6s,7s,7s,7s,8s/9sL@[1,1],[6,1],[7,1],[53,1]@0@2p@3m@3p,4m",
            "fan:4,before:30,after:30,score:7700,fuhtei_fu:20,menzenkafu_fu:10");
  return q;
}

// Dealer ron, seven pairs and all terminals and honours: 25 fu 4 han (9600).
const QuizData& SevenPairsRon() {
  static const QuizData q = Parse("1,1@/1m,1p,1p,9s,9s,2j,2j,3j,3j,4j,4j,7j,7j/1mL@[22,2],[31,2]@0@7s@@8s",
                                  "fan:4,before:25,after:25,score:9600,chihtoi_fu:25");
  return q;
}

// Dealer open full flush, red five, open pinfu shape, ron: 6 han, a haneman (18000).
const QuizData& OpenChinitsuRon() {
  static const QuizData q = Parse("1,1@[4sC,2s,3s]/3s,3s,3s,4s,4s,5sR,6s,7s,8s,9s/2sL@[35,5],[54,1]@2@3m@@4m",
                                  "fan:6,before:30,after:30,score:18000,fuhtei_fu:20,kui_pinfu_fu:30");
  return q;
}

const HouseRules kDefault{};

const MistakeOutcome* Find(const std::vector<MistakeOutcome>& all, MistakeKind kind, int yaku = -1, int group = -1) {
  for (const MistakeOutcome& o : all) {
    if (o.mistake.kind == kind && (yaku < 0 || o.mistake.yaku == yaku) && (group < 0 || o.mistake.group == group)) {
      return &o;
    }
  }
  return nullptr;
}

struct OutcomeCase {
  const char* hand;
  const QuizData& (*quiz)();
  HouseRules rules;
  MistakeKind kind;
  int yaku, group;
  int fan, floorFu;
  M limit;
  int actualScore;
};

TEST(Mistakes, EachMistakeRescoresTheHandToItsHandCheckedValue) {
  const HouseRules kiriage{.kiriageMangan = true};
  const OutcomeCase cases[] = {
      // 40 fu 3 han non-dealer self-draw; 2 han → 40 fu: 700/1300 = 2700; 4 han 40 fu: a mangan.
      {"kong tsumo", OpenKongTsumo, kDefault, K::YakuMissed, 4, -1, 2, 40, M::NONE, 2700},
      {"kong tsumo", OpenKongTsumo, kDefault, K::DoraMissed, 52, -1, 2, 40, M::NONE, 2700},
      {"kong tsumo", OpenKongTsumo, kDefault, K::DoraCountedTwice, 52, -1, 4, 40, M::MANGAN, 8000},
      {"kong tsumo", OpenKongTsumo, kDefault, K::YakuhaiCountedTwice, 14, -1, 4, 40, M::MANGAN, 8000},
      {"kong tsumo", OpenKongTsumo, kDefault, K::ClosedOnlyOnOpen, 0, -1, 4, 40, M::MANGAN, 8000},
      {"kong tsumo", OpenKongTsumo, kDefault, K::IndicatorAsDora, -1, -1, 4, 40, M::MANGAN, 8000},
      // The kong counted as concealed: 36 + 8 = 44 → 50 fu, 1600/3200 = 6400; as a pung: 30 → 4000.
      {"kong tsumo", OpenKongTsumo, kDefault, K::OpenSetAsConcealed, -1, 1, 3, 50, M::NONE, 6400},
      {"kong tsumo", OpenKongTsumo, kDefault, K::SimpleAsTerminal, -1, 1, 3, 50, M::NONE, 6400},
      {"kong tsumo", OpenKongTsumo, kDefault, K::KongAsPung, -1, 1, 3, 30, M::NONE, 4000},
      // 36 fu unrounded: 1152 base → 1200/2400; rounded down to 30 → 1000/2000.
      {"kong tsumo", OpenKongTsumo, kDefault, K::RoundingForgotten, -1, -1, 3, 36, M::NONE, 4800},
      {"kong tsumo", OpenKongTsumo, kDefault, K::RoundedDown, -1, -1, 3, 30, M::NONE, 4000},
      // The dealer's table: 2600 all = 7800.
      {"kong tsumo", OpenKongTsumo, kDefault, K::DealerTableForNonDealer, -1, -1, 3, 40, M::NONE, 7800},
      // 40 fu 3 han dealer ron 7700.
      {"honitsu ron", OpenHonitsuRon, kDefault, K::YakuMissed, 18, -1, 2, 40, M::NONE, 3900},
      {"honitsu ron", OpenHonitsuRon, kDefault, K::YakuMissed, 34, -1, 1, 40, M::NONE, 2000},
      {"honitsu ron", OpenHonitsuRon, kDefault, K::OpenReductionMissed, 34, -1, 4, 40, M::MANGAN, 12000},
      {"honitsu ron", OpenHonitsuRon, kDefault, K::ClosedRonFuOnOpen, -1, -1, 3, 50, M::NONE, 9600},
      {"honitsu ron", OpenHonitsuRon, kDefault, K::ValuePairMissed, -1, 0, 3, 30, M::NONE, 5800},
      {"honitsu ron", OpenHonitsuRon, kDefault, K::ConcealedSetAsOpen, -1, 1, 3, 30, M::NONE, 5800},
      {"honitsu ron", OpenHonitsuRon, kDefault, K::TerminalAsSimple, -1, 1, 3, 30, M::NONE, 5800},
      {"honitsu ron", OpenHonitsuRon, kDefault, K::WaitFuMissed, -1, -1, 3, 30, M::NONE, 5800},
      {"honitsu ron", OpenHonitsuRon, kDefault, K::RoundingForgotten, -1, -1, 3, 32, M::NONE, 6200},
      {"honitsu ron", OpenHonitsuRon, kDefault, K::NonDealerTableForDealer, -1, -1, 3, 40, M::NONE, 5200},
      // Counted as the dealer's self-draw: 2600 all.
      {"honitsu ron", OpenHonitsuRon, kDefault, K::RonTsumoSwapped, -1, -1, 3, 40, M::NONE, 7800},
      // 30 fu 4 han non-dealer ron 7700.
      {"pinfu ron", ClosedPinfuRon, kDefault, K::ClosedRonFuMissed, -1, -1, 4, 20, M::NONE, 5200},
      {"pinfu ron", ClosedPinfuRon, kDefault, K::WaitFuOnTwoSided, -1, -1, 4, 40, M::MANGAN, 8000},
      {"pinfu ron", ClosedPinfuRon, kDefault, K::DoraMissed, 53, -1, 3, 30, M::NONE, 3900},
      {"pinfu ron", ClosedPinfuRon, kDefault, K::KiriageApplied, -1, -1, 4, 30, M::MANGAN, 8000},
      {"pinfu ron", ClosedPinfuRon, kiriage, K::KiriageMissed, -1, -1, 4, 30, M::NONE, 7700},
      {"pinfu ron", ClosedPinfuRon, kDefault, K::RonTsumoSwapped, -1, -1, 4, 30, M::NONE, 7900},
      {"pinfu ron", ClosedPinfuRon, kDefault, K::DealerTableForNonDealer, -1, -1, 4, 30, M::NONE, 11600},
      // 25 fu 4 han dealer ron 9600; seven pairs at 30 fu: 11600.
      {"seven pairs", SevenPairsRon, kDefault, K::SevenPairsNot25, -1, -1, 4, 30, M::NONE, 11600},
      {"seven pairs", SevenPairsRon, kDefault, K::YakuMissed, 31, -1, 2, 25, M::NONE, 2400},
      // A 6 han dealer haneman (18000): one step down is a mangan, 12000.
      {"chinitsu", OpenChinitsuRon, kDefault, K::LimitStepDown, -1, -1, 5, 30, M::MANGAN, 12000},
      {"chinitsu", OpenChinitsuRon, kDefault, K::DoraMissed, 54, -1, 5, 30, M::MANGAN, 12000},
      {"chinitsu", OpenChinitsuRon, kDefault, K::NonDealerTableForDealer, -1, -1, 6, 30, M::HANEMAN, 12000},
  };
  for (const OutcomeCase& c : cases) {
    const auto all = MistakeOutcomes(c.quiz(), c.rules);
    const MistakeOutcome* o = Find(all, c.kind, c.yaku, c.group);
    const std::string what = std::string(c.hand) + " " + MistakeKey({c.kind, c.yaku});
    ASSERT_NE(o, nullptr) << what;
    EXPECT_EQ(o->fanSum, c.fan) << what;
    EXPECT_EQ(o->floorFu, c.floorFu) << what;
    EXPECT_EQ(o->manganInfo, c.limit) << what;
    EXPECT_EQ(o->score.actualScore, c.actualScore) << what;
  }
}

TEST(Mistakes, MistakesThatChangeNothingOrDoNotFitTheHandAreLeftOut) {
  // A closed hand has no open set, no open reduction; a self-draw has no closed-ron fu.
  const auto kong = MistakeOutcomes(OpenKongTsumo(), kDefault);
  EXPECT_EQ(Find(kong, K::ClosedRonFuMissed), nullptr);
  EXPECT_EQ(Find(kong, K::KiriageApplied), nullptr);
  EXPECT_EQ(Find(MistakeOutcomes(ClosedPinfuRon(), kDefault), K::OpenSetAsConcealed), nullptr);
  // The full flush counted closed is 7 han, still a haneman: a wrong han, but no wrong limit or score.
  const auto chinitsu = MistakeOutcomes(OpenChinitsuRon(), kDefault);
  const MistakeOutcome* closed = Find(chinitsu, K::OpenReductionMissed, 35);
  ASSERT_NE(closed, nullptr);
  const QuestionValues values = MistakeValues(*closed, Derive(OpenChinitsuRon(), kDefault), AnswerForm{});
  EXPECT_EQ(values.fan, 7);
  EXPECT_FALSE(values.fu.has_value());
  EXPECT_FALSE(values.score.has_value());
  // A hand whose only yaku the rules removed asks nothing.
  const QuizData openTanyao =
      Parse("1,4@[3mC,2m,4m][3pC,2p,4p]/6m,7m,3s,3s,4s,5sR,6s/8mT@[8,1],[54,1]@0@8m@@9m",
            "fan:2,before:22,after:30,score:2000,fuhtei_fu:20,tsumo_fu:2");
  EXPECT_TRUE(MistakeOutcomes(openTanyao, HouseRules{.kuitan = false}).empty());
}

struct NamedCase {
  const char* hand;
  const QuizData& (*quiz)();
  AnswerForm form;
  Question question;
  int value;
  MistakeKind named;
};

TEST(Mistakes, EachWrongValueNamesTheLikeliestMistake) {
  const AnswerForm floor{};
  const AnswerForm before{.fuAnswerType = GameEnum::Setting_FuAnswerType::BEFORE_FU};
  const AnswerForm call{.scoreAnswerType = T::CALL};
  const NamedCase cases[] = {
      // 2 han: a dora missed is likelier than rinshan forgotten; 4 han: the 2m in the hand matches
      // the indicator, likelier than menzen tsumo taken on an open hand.
      {"kong tsumo", OpenKongTsumo, floor, Question::Fan, 2, K::DoraMissed},
      {"kong tsumo", OpenKongTsumo, floor, Question::Fan, 4, K::IndicatorAsDora},
      {"kong tsumo", OpenKongTsumo, floor, Question::Fu, 50, K::OpenSetAsConcealed},
      {"kong tsumo", OpenKongTsumo, floor, Question::Fu, 30, K::KongAsPung},
      {"kong tsumo", OpenKongTsumo, before, Question::Fu, 44, K::OpenSetAsConcealed},
      {"kong tsumo", OpenKongTsumo, before, Question::Fu, 34, K::TsumoFuMissed},
      {"kong tsumo", OpenKongTsumo, floor, Question::Score, 6400, K::OpenSetAsConcealed},
      {"kong tsumo", OpenKongTsumo, floor, Question::Score, 7800, K::DealerTableForNonDealer},
      {"kong tsumo", OpenKongTsumo, floor, Question::Score, 4800, K::RoundingForgotten},
      // The call form names the dealer's payment: 2000 is the 30-fu kong-as-pung hand's.
      {"kong tsumo", OpenKongTsumo, call, Question::Score, 2000, K::KongAsPung},
      {"honitsu ron", OpenHonitsuRon, floor, Question::Fan, 4, K::OpenReductionMissed},
      {"honitsu ron", OpenHonitsuRon, floor, Question::Fu, 50, K::ClosedRonFuOnOpen},
      {"honitsu ron", OpenHonitsuRon, floor, Question::Fu, 30, K::ConcealedSetAsOpen},
      {"honitsu ron", OpenHonitsuRon, floor, Question::Score, 5200, K::NonDealerTableForDealer},
      {"pinfu ron", ClosedPinfuRon, floor, Question::Fu, 20, K::ClosedRonFuMissed},
      {"pinfu ron", ClosedPinfuRon, floor, Question::Score, 8000, K::KiriageApplied},
      {"seven pairs", SevenPairsRon, floor, Question::Fu, 30, K::SevenPairsNot25},
      // The limit question: 満貫 is a step down, or the red five missed; the step is likelier.
      {"chinitsu", OpenChinitsuRon, floor, Question::Fu, ToInt(M::MANGAN), K::LimitStepDown},
      {"chinitsu", OpenChinitsuRon, floor, Question::Score, 12000, K::NonDealerTableForDealer},
  };
  for (const NamedCase& c : cases) {
    const auto all = MistakeOutcomes(c.quiz(), kDefault);
    const QuizAnswers right = Derive(c.quiz(), kDefault);
    const auto named = MistakeBehind(c.question, c.value, all, right, c.form);
    const std::string what = std::string(c.hand) + " value " + std::to_string(c.value);
    ASSERT_TRUE(named.has_value()) << what;
    EXPECT_EQ(named->mistake.kind, c.named) << what << ": named " << MistakeKey(named->mistake);
  }
  // The right value and a value no mistake gives name nothing.
  const QuizAnswers right = Derive(OpenKongTsumo(), kDefault);
  const auto all = MistakeOutcomes(OpenKongTsumo(), kDefault);
  EXPECT_FALSE(MistakeBehind(Question::Score, 5200, all, right, floor));
  EXPECT_FALSE(MistakeBehind(Question::Fu, 40, all, right, floor));
  EXPECT_FALSE(MistakeBehind(Question::Fu, 110, all, right, floor));
}

TEST(Mistakes, LikeliestWrongValuesAreDistinctAndNeverTheAnswer) {
  const QuizAnswers right = Derive(OpenKongTsumo(), kDefault);
  const auto all = MistakeOutcomes(OpenKongTsumo(), kDefault);
  const auto values = LikeliestWrongValues(Question::Score, all, right, AnswerForm{}, 3);
  ASSERT_EQ(values.size(), 3u);
  // Dealer's table (own part), then the kong counted concealed, then the kong counted a pung.
  EXPECT_EQ(values[0].value, 7800);
  EXPECT_EQ(values[1].value, 6400);
  EXPECT_EQ(values[2].value, 4000);
  const auto fu = LikeliestWrongValues(Question::Fu, all, right, AnswerForm{}, 3);
  // 50 and 30, and the unrounded 36 (which no rounded-fu list holds; the choices skip it).
  ASSERT_EQ(fu.size(), 3u);
  EXPECT_EQ(fu[0].value, 50);
  EXPECT_EQ(fu[1].value, 30);
  EXPECT_EQ(fu[2].value, 36);
}

TEST(Mistakes, KeysRoundTripAndUnknownKeysReadAsNone) {
  for (const Mistake m : {Mistake{K::YakuMissed, 8}, Mistake{K::DoraMissed, 54}, Mistake{K::OpenSetAsConcealed},
                          Mistake{K::KiriageMissed}, Mistake{K::YakuhaiCountedTwice, 20}}) {
    const auto back = MistakeFromKey(MistakeKey(m));
    ASSERT_TRUE(back.has_value()) << MistakeKey(m);
    EXPECT_EQ(back->kind, m.kind);
    EXPECT_EQ(back->yaku, m.yaku);
  }
  EXPECT_EQ(MistakeKey({K::OpenSetAsConcealed, -1, 3}), "fu.open_as_concealed");  // the group is not kept
  for (const char* bad : {"", "han.yaku_missed", "han.yaku_missed.", "han.yaku_missed.x", "han.yaku_missed.99",
                          "fu.open_as_concealed.2", "fu.open_as", "score.something_new"}) {
    EXPECT_FALSE(MistakeFromKey(bad).has_value()) << bad;
  }
}

TEST(Mistakes, ScoreMeaningNamesTheFuAndHanOrTheLimit) {
  const AnswerForm actual{};
  auto meaning = ScoreMeaningOf(5200, false, true, actual, false, 3);
  ASSERT_TRUE(meaning);
  EXPECT_EQ(meaning->fu, 40);
  EXPECT_EQ(meaning->fan, 3);
  meaning = ScoreMeaningOf(12000, false, true, actual, false, 3);
  ASSERT_TRUE(meaning);
  EXPECT_EQ(meaning->limit, M::HANEMAN);
  // A child's self-draw 1300/2600 is named by the dealer's payment in the call form.
  meaning = ScoreMeaningOf(2600, false, false, AnswerForm{.scoreAnswerType = T::CALL}, false, 3);
  ASSERT_TRUE(meaning);
  EXPECT_EQ(meaning->fu, 40);
  EXPECT_EQ(meaning->fan, 3);
  EXPECT_FALSE(ScoreMeaningOf(1234, false, true, actual, false, 3));
  EXPECT_EQ(HanRangeOf(M::BAIMAN).low, 8);
  EXPECT_EQ(HanRangeOf(M::BAIMAN).high, 10);
}

// Every quiz of the bank once, the rule set and the answer form turning with the quiz number so that
// every combination is met across the bank; the full sweep over all of them is in bench/scoring.
TEST(Mistakes, EveryWrongChoiceOfTheBankIsNamedOrDescribed) {
  const auto& bank = support::ShippedBankQuizzes();
  if (bank.empty()) GTEST_SKIP() << "no quiz bank in " << support::ShippedBankDir();
  eng::log::SetEnabled(false);
  eng::headless::SeededRandom random(27);
  support::MistakeSweepTally tally;
  for (const QuizData& q : bank) {
    const int n = q.quizNum;
    const auto fuForm = static_cast<GameEnum::Setting_FuAnswerType>((n / 8) % 2);
    const auto scoreForm = static_cast<T>((n / 16) % 3);
    support::SweepQuiz(q, support::RulesNumber(n % 8), fuForm, scoreForm, random, tally);
  }
  eng::log::SetEnabled(true);
  EXPECT_TRUE(tally.undescribed.empty()) << tally.undescribed.size() << " undescribed, first "
                                         << tally.undescribed.front();
  ASSERT_GT(tally.wrongChoices, 0);
  const double share = static_cast<double>(tally.named) / static_cast<double>(tally.wrongChoices);
  std::cout << "wrong choices " << tally.wrongChoices << ", named by a mistake " << tally.named << " ("
            << static_cast<int>(share * 1000 + 0.5) / 10.0 << "%), described " << tally.described << "\n";
  for (std::size_t i = 0; i < 3; ++i) {
    std::cout << "  " << (i == 0 ? "han" : i == 1 ? "fu" : "score") << " " << tally.namedByQuestion[i] << " of "
              << tally.wrongByQuestion[i] << "\n";
  }
  for (const std::string& line : tally.TopKinds(5)) std::cout << "  " << line << "\n";
}

// With 選択肢 よくある間違い, over the whole bank: four distinct choices a question, exactly one of
// them right, and each wrong one the value of the mistake it names (or, where the hand has fewer
// mistakes in the list, one of the usual choices).
TEST(Mistakes, MistakeChoicesAreFourDistinctWithOneRightAndMostNameTheirMistake) {
  const auto& bank = support::ShippedBankQuizzes();
  if (bank.empty()) GTEST_SKIP() << "no quiz bank in " << support::ShippedBankDir();
  eng::log::SetEnabled(false);
  eng::headless::SeededRandom random(31);
  const QuizChoicesManager lists;
  std::int64_t wrong = 0, named = 0;
  for (const QuizData& q : bank) {
    const int n = q.quizNum;
    const HouseRules rules = support::RulesNumber(n % 8);
    const QuizAnswers right = Derive(q, rules);
    if (right.fan.fanSum <= 0) continue;
    ChoiceInputs in;
    in.fan = &right.fan;
    in.fu = &right.fu;
    in.score = &right.score;
    in.jikaze = q.jikaze;
    in.fuAnswerType = static_cast<GameEnum::Setting_FuAnswerType>((n / 8) % 2);
    in.scoreAnswerType = static_cast<T>((n / 16) % 3);
    in.isKiriageManganOn = rules.kiriageMangan;
    in.mistakeChoices = true;
    in.quiz = &q;
    in.rules = rules;
    CurrentQuizChoicesManager choices;
    choices.SetCurrentQuizChoices(in, lists, random);
    const AnswerForm form{in.fuAnswerType, in.scoreAnswerType};
    const QuestionValues rightValues = RightValues(right, form);
    const auto outcomes = MistakeOutcomes(q, rules);
    const ScoreChoiceList scoreList = ChooseScoreList(lists, right.score, q.jikaze, in.scoreAnswerType, rules.kiriageMangan);
    const bool before = in.fuAnswerType == GameEnum::Setting_FuAnswerType::BEFORE_FU;
    const auto check = [&](Question question, const ChoiceIndexList& idx, int correct, auto valueAt) {
      std::vector<int> values;
      for (int b = 0; b < 4; ++b) values.push_back(valueAt(idx[static_cast<std::size_t>(b)]));
      std::vector<int> sorted = values;
      std::sort(sorted.begin(), sorted.end());
      ASSERT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "quiz " << n;
      const std::optional<int> answer = question == Question::Fan ? rightValues.fan
                                        : question == Question::Fu ? rightValues.fu
                                                                   : rightValues.score;
      ASSERT_TRUE(answer.has_value());
      ASSERT_EQ(std::count(values.begin(), values.end(), *answer), 1) << "quiz " << n;
      ASSERT_EQ(values[static_cast<std::size_t>(correct)], *answer) << "quiz " << n;
      for (int b = 0; b < 4; ++b) {
        if (b == correct) continue;
        ++wrong;
        if (MistakeBehind(question, values[static_cast<std::size_t>(b)], outcomes, right, form)) ++named;
      }
    };
    if (choices.fanQuizType == GameEnum::FanQuizType::FAN) {
      check(Question::Fan, choices.q1IndexList, choices.q1CorrectButtonNumber,
            [&](int p) { return lists.fanChoicesList.at(static_cast<std::size_t>(p)); });
    }
    if (choices.fuQuizType == GameEnum::FuQuizType::MANGAN_INFO) {
      check(Question::Fu, choices.q2IndexList, choices.q2CorrectButtonNumber,
            [&](int p) { return ToInt(lists.manganInfoChoicesList.at(static_cast<std::size_t>(p))); });
    } else {
      check(Question::Fu, choices.q2IndexList, choices.q2CorrectButtonNumber, [&](int p) {
        return (before ? lists.fuChoicesList_Before : lists.fuChoicesList).at(static_cast<std::size_t>(p));
      });
    }
    check(Question::Score, choices.q3IndexList, choices.q3CorrectButtonNumber,
          [&](int p) { return scoreList.list->at(static_cast<std::size_t>(p)); });
    if (::testing::Test::HasFatalFailure()) break;
  }
  eng::log::SetEnabled(true);
  ASSERT_GT(wrong, 0);
  std::cout << "mistake choices: " << named << " of " << wrong << " wrong choices name a mistake ("
            << static_cast<int>(1000.0 * static_cast<double>(named) / static_cast<double>(wrong) + 0.5) / 10.0
            << "%), the rest are the usual choices\n";
  // Most hands have three mistakes whose values are in the lists.
  EXPECT_GT(named * 2, wrong);
}

}  // namespace
}  // namespace rsd
