// The bank parser as the loader drives it, and every answer derived from each record it accepts
// under all eight house-rule combinations: no crash, no undefined behaviour, no overflow.
#include <cstdint>
#include <cstdlib>

#include "FuzzInput.h"
#include "quizdata/QuizParser.h"
#include "scoring/QuizAnswers.h"

namespace {

void DeriveUnderEveryRule(const rsd::QuizData& q) {
  for (int combo = 0; combo < 8; ++combo) {
    const rsd::HouseRules rules{.kiriageMangan = (combo & 4) != 0, .kuitan = (combo & 1) != 0,
                                .tsumoPinfu = (combo & 2) != 0};
    const auto [fan, fu, score] = rsd::Derive(q, rules);
    if (score.actualScore < 0 || score.viewScore < 0) std::abort();
    for (const rsd::YakuEntry& e : fan.yakuList) (void)e;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto [handText, answerText] = rsd::fuzz::TwoTexts(data, size);
  const auto hands = rsd::SplitLines(handText);
  const auto answers = rsd::SplitLines(answerText);
  for (std::size_t i = 0; i < hands.size() && !hands[i].empty(); ++i) {
    // A hand line without its answer line ends loading, as in the app.
    if (i >= answers.size() || answers[i].empty()) break;
    const rsd::QuizLineResult r = rsd::ParseQuizLines(hands[i], answers[i], static_cast<int>(i));
    if (!r.ok) break;
    const rsd::QuizData& q = r.quiz;
    if (r.yakuIsList) (void)rsd::YakuNamesLength(q.orgYakuList);
    DeriveUnderEveryRule(q);
  }
  return 0;
}
