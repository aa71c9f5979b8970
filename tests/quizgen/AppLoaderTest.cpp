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

std::string readFile(const std::string& path) { return support::ReadFile(path); }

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
    for (int combo = 0; combo < 8; ++combo) {
      Rules rules;
      rules.kuitan = (combo & 1) == 0;
      rules.tsumoPinfu = (combo & 2) == 0;
      rules.kiriage = (combo & 4) != 0;
      const Scoring s = analyse(deal->hand, deal->ctx, rules);
      // The app's derivation, checked against quizgen's own analysis of the same hand.
      const auto [fan, fu, score] = rsd::Derive(
          q, rsd::HouseRules{.kiriageMangan = rules.kiriage, .kuitan = rules.kuitan, .tsumoPinfu = rules.tsumoPinfu});
      std::ostringstream why;
      if (!s.hasYaku) {
        if (fan.fanSum != 0) why << "han " << fan.fanSum << " for a hand without yaku";
      } else {
        const bool yakuman = s.yakumanCount > 0;
        if (fan.fanSum != (yakuman ? 999 : s.han)) why << "han " << fan.fanSum << " vs " << s.han << "; ";
        std::vector<std::pair<int, int>> appYaku, mine;
        for (const auto& e : fan.yakuList) appYaku.push_back({e[0], e[1]});
        for (const YakuEntry& e : s.yaku) mine.push_back({e.num, e.han});
        if (appYaku != mine) why << "yaku differ; ";
        if (static_cast<int>(fu.manganInfo) != static_cast<int>(s.grade)) why << "limit differs; ";
        if (score.actualScore != s.score) why << "points " << score.actualScore << " vs " << s.score << "; ";
        if (!yakuman && fan.fanSum <= 4) {
          if (fu.floorFu != s.fuFloor || fu.beforeFu != s.fuBefore)
            why << "fu " << fu.beforeFu << "/" << fu.floorFu << " vs " << s.fuBefore << "/" << s.fuFloor << "; ";
          if (static_cast<int>(fu.tokushuAgari) != static_cast<int>(s.special)) why << "special case differs; ";
          if (s.special != Special::Chiitoitsu && (static_cast<int>(fu.tsumoFu) != static_cast<int>(s.manner) ||
                                                   static_cast<int>(fu.tenpaiFu) != static_cast<int>(s.wait)))
            why << "fu basics differ; ";
        }
      }
      if (!why.str().empty() && ++failures <= 20)
        ADD_FAILURE() << "quiz " << i << " rules " << combo << ": " << why.str() << "\n  " << hands[i] << "\n  " << answers[i];
    }
  }
  EXPECT_EQ(loaded, 12175);
  EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace rsd::quizgen
