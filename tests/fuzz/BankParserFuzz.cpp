// The bank parser as the loader drives it, and every answer derived from each record it accepts
// under all eight house-rule combinations: no crash, no undefined behaviour, no overflow.
#include <cstdint>
#include <cstdlib>

#include "FuzzInput.h"
#include "quizdata/QuizParser.h"
#include "scoring/AnswerFanInfo.h"
#include "scoring/AnswerFuInfo.h"
#include "scoring/AnswerScoreInfo.h"

namespace {

void Derive(const rsd::QuizData& q) {
  for (int combo = 0; combo < 8; ++combo) {
    const bool kuitan = (combo & 1) != 0, tsumoPinfu = (combo & 2) != 0, kiriage = (combo & 4) != 0;
    const rsd::AnswerFanInfo fan(q.orgFanSum, q.orgYakuList, q.furoHaiList, kuitan, tsumoPinfu);
    const rsd::AnswerFuInfo fu(fan.fanSum, q.orgBeforeFu, q.orgFloorFu, q.orgTokushuAgari, q.orgFuteiFu, q.orgTsumoFu,
                               q.orgTenpaiFu, q.orgMentsuFuList, kiriage, tsumoPinfu);
    const rsd::AnswerScoreInfo score(q.jikaze, q.agariHai, fan.fanSum, fu.floorFu, kiriage);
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
    Derive(q);
  }
  return 0;
}
