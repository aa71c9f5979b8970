// The concepts each question of a hand tests, from its derived answers.
#include "scoring/QuizConcepts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "Support.h"
#include "quizdata/QuizParser.h"
#include "scoring/QuizAnswers.h"

namespace rsd {
namespace {

using E = GameEnum;
using Strings = std::vector<std::string>;

struct Case {
  const char* name;
  std::vector<YakuEntry> yaku;
  int fan;
  int beforeFu, floorFu;
  E::TokushuAgari tokushu;
  E::TsumoFu tsumo;
  E::TenpaiFu wait;
  std::vector<MentsuFu> groups;
  E::Kaze jikaze;
  const char* agariHai;
  bool kiriage;
  Strings han, fu, score;
};

TEST(QuizConcepts, EachQuestionListsWhatItTests) {
  using T = E::TokushuAgari;
  using F = E::TsumoFu;
  using W = E::TenpaiFu;
  const Case cases[] = {
      {"closed terminal pung, closed wait, self-drawn",
       {{0, 1}, {1, 1}}, 2, 38, 40, T::NONE, F::TSUMO_FU, W::KANCHAN, {MentsuFu({"9s", "9s", "9s"}, 8)},
       E::Kaze::SHAH, "3mT", false,
       {"yaku.0", "yaku.1"}, {"fu.closed_pung_terminal", "fu.wait_kanchan", "fu.tsumo", "fu.round_up"},
       {"score.non_dealer", "score.tsumo", "score.below_limit"}},
      {"open pungs and kongs, value pair, single wait, discard",
       {{20, 1}}, 1, 58, 60, T::NONE, F::NONE, W::TANKI,
       {MentsuFu({"4p", "4p", "4pP"}, 2), MentsuFu({"1j", "1j", "1j", "1jP"}, 16), MentsuFu({"5m", "5m", "5m", "5m"}, 16),
        MentsuFu({"1m", "1m", "1mP"}, 4), MentsuFu({"7j", "7j"}, 2)},
       E::Kaze::TON, "7jL", false,
       {"yaku.20"},
       {"fu.open_pung_simple", "fu.open_kong", "fu.closed_kong", "fu.open_pung_terminal", "fu.value_pair", "fu.wait_tanki",
        "fu.round_up"},
       {"score.dealer", "score.ron", "score.below_limit"}},
      {"closed simple pung, edge wait, closed discard rounds from an exact ten",
       {{1, 1}}, 1, 40, 40, T::NONE, F::MENZEN_KAFU, W::PENCHAN,
       {MentsuFu({"5s", "5s", "5s"}, 4), MentsuFu({"3j", "3j"}, 0)},
       E::Kaze::NAN, "3pL", false,
       {"yaku.1"}, {"fu.closed_pung_simple", "fu.wait_penchan", "fu.menzen_kafu", "fu.round_exact"},
       {"score.non_dealer", "score.ron", "score.below_limit"}},
      {"seven pairs is its own 25 fu", {{5, 2}}, 2, 25, 25, T::CHIHTOITSU, F::NONE, W::TANKI, {}, E::Kaze::TON, "2mL",
       false, {"yaku.5"}, {"fu.seven_pairs"}, {"score.dealer", "score.ron", "score.below_limit"}},
      {"self-drawn pinfu", {{0, 1}, {7, 1}}, 2, 20, 20, T::TSUMOPINFU, F::NONE, W::NONE, {}, E::Kaze::SHAH, "6pT", false,
       {"yaku.0", "yaku.7"}, {"fu.pinfu_tsumo"}, {"score.non_dealer", "score.tsumo", "score.below_limit"}},
      {"open pinfu shape", {{8, 1}}, 1, 30, 30, T::KUIPINFU, F::NONE, W::NONE, {}, E::Kaze::SHAH, "6pL", false,
       {"yaku.8"}, {"fu.open_pinfu", "fu.wait_none"}, {"score.non_dealer", "score.ron", "score.below_limit"}},
      {"4 han 30 fu rounded up to a mangan", {{1, 1}, {8, 1}, {52, 2}}, 4, 30, 30, T::NONE, F::MENZEN_KAFU, W::NONE, {},
       E::Kaze::SHAH, "6pL", true, {"yaku.1", "yaku.8", "yaku.52"}, {"fu.wait_none", "fu.menzen_kafu", "fu.round_exact"},
       {"score.non_dealer", "score.ron", "score.kiriage"}},
      {"the same without the rule is below the limit", {{1, 1}, {8, 1}, {52, 2}}, 4, 30, 30, T::NONE, F::MENZEN_KAFU,
       W::NONE, {}, E::Kaze::SHAH, "6pL", false, {"yaku.1", "yaku.8", "yaku.52"},
       {"fu.wait_none", "fu.menzen_kafu", "fu.round_exact"}, {"score.non_dealer", "score.ron", "score.below_limit"}},
      {"haneman self-drawn by the dealer", {{0, 1}, {1, 1}, {52, 4}}, 6, 32, 40, T::NONE, F::TSUMO_FU, W::NONE,
       {MentsuFu({"2m", "2m", "2m"}, 4)}, E::Kaze::TON, "2mT", false, {"yaku.0", "yaku.1", "yaku.52"},
       {"fu.closed_pung_simple", "fu.wait_none", "fu.tsumo", "fu.round_up"}, {"score.dealer", "score.tsumo", "score.haneman"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QuizData quiz = support::QuizWithAnswers({.yaku = c.yaku,
                                                    .fan = c.fan,
                                                    .beforeFu = c.beforeFu,
                                                    .floorFu = c.floorFu,
                                                    .tokushu = c.tokushu,
                                                    .tsumo = c.tsumo,
                                                    .wait = c.wait,
                                                    .groups = c.groups,
                                                    .jikaze = c.jikaze,
                                                    .agariHai = c.agariHai});
    const QuizAnswers a = Derive(quiz, HouseRules{.kiriageMangan = c.kiriage});
    const ConceptInputs in{&a.fan, &a.fu, &a.score, c.jikaze, E::Setting_FuAnswerType::FLOOR_FU};
    EXPECT_EQ(QuizConcepts(Question::Fan, in), c.han);
    EXPECT_EQ(QuizConcepts(Question::Fu, in), c.fu);
    EXPECT_EQ(QuizConcepts(Question::Score, in), c.score);
  }
}

TEST(QuizConcepts, RoundingIsNotTestedWhenTheFuBeforeRoundingIsAsked) {
  const QuizData quiz = support::QuizWithAnswers({.yaku = {{1, 1}},
                                                  .fan = 1,
                                                  .beforeFu = 38,
                                                  .floorFu = 40,
                                                  .tsumo = E::TsumoFu::TSUMO_FU,
                                                  .wait = E::TenpaiFu::KANCHAN,
                                                  .groups = {MentsuFu({"9s", "9s", "9s"}, 8)},
                                                  .jikaze = E::Kaze::SHAH});
  const QuizAnswers a = Derive(quiz, HouseRules{});
  const ConceptInputs in{&a.fan, &a.fu, nullptr, E::Kaze::SHAH, E::Setting_FuAnswerType::BEFORE_FU};
  EXPECT_EQ(QuizConcepts(Question::Fu, in), (Strings{"fu.closed_pung_terminal", "fu.wait_kanchan", "fu.tsumo"}));
}

TEST(QuizConcepts, EveryConceptHasALabel) {
  for (std::string_view key : FuAndScoreConceptKeys()) EXPECT_NE(ConceptLabel(key), key);
  EXPECT_EQ(ConceptLabel("fu.closed_pung_terminal"), "暗刻・么九牌の符");
  EXPECT_EQ(ConceptLabel("yaku.99999"), "yaku.99999");
  EXPECT_EQ(ConceptLabel("nonsense"), "nonsense");
}

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream ss(text);
  for (std::string line; std::getline(ss, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
  }
  return out;
}

TEST(QuizConcepts, EveryFuAndScoreConceptOccursInTheShippedBank) {
  const std::filesystem::path dir = std::filesystem::path(RSD_SOURCE_DIR) / "resources" / "QuestionData";
  if (!std::filesystem::exists(dir / "agari_app.txt") || !std::filesystem::exists(dir / "answer_app.txt")) {
    GTEST_SKIP() << "no quiz bank in " << dir;
  }
  const auto hands = Lines(ReadAll(dir / "agari_app.txt"));
  const auto answers = Lines(ReadAll(dir / "answer_app.txt"));
  ASSERT_EQ(hands.size(), answers.size());
  std::map<std::string, int> seen;
  for (std::size_t i = 0; i < hands.size(); ++i) {
    if (hands[i].empty() && answers[i].empty()) continue;
    const QuizLineResult parsed = ParseQuizLines(hands[i], answers[i], static_cast<int>(i));
    ASSERT_TRUE(parsed.ok) << parsed.error.ToString();
    const QuizData& q = parsed.quiz;
    // Both settings of the limit rule, so the rounded-up mangan shows where the bank has one.
    for (const bool kiriage : {false, true}) {
      const QuizAnswers a = Derive(q, HouseRules{.kiriageMangan = kiriage});
      const ConceptInputs in{&a.fan, &a.fu, &a.score, q.jikaze, E::Setting_FuAnswerType::FLOOR_FU};
      for (const auto question : {Question::Fan, Question::Fu, Question::Score}) {
        for (const std::string& key : QuizConcepts(question, in)) {
          if (kiriage == (key == "score.kiriage")) seen[key] += 1;
        }
      }
    }
  }
  for (std::string_view key : FuAndScoreConceptKeys()) {
    EXPECT_GT(seen[std::string(key)], 0) << key << " never occurs in the bank";
  }
  std::cout << "quizzes testing each concept (the limit-rounding one with the rule on):\n";
  for (const auto& [key, count] : seen) std::cout << "  " << key << " " << ConceptLabel(key) << ": " << count << "\n";
}

}  // namespace
}  // namespace rsd
