#pragma once
// Small hands for the weak-point and review tests: two yaku each, one set with its fu, the wait,
// the self-draw and the rounding as a case needs them.
#include <utility>
#include <vector>

#include "quizdata/QuizData.h"

namespace rsd::support {

inline QuizData FixtureHand(std::vector<MentsuFu> groups, GameEnum::TenpaiFu wait, GameEnum::TsumoFu tsumo, int before,
                            const char* agari) {
  QuizData q;
  q.jikaze = GameEnum::Kaze::SHAH;
  q.agariHai = agari;
  q.orgYakuList = {{1, 1}, {2, 1}};
  q.orgFanSum = 2;
  q.orgFuteiFu = 20;
  q.orgTsumoFu = tsumo;
  q.orgTenpaiFu = wait;
  q.orgMentsuFuList = std::move(groups);
  q.orgBeforeFu = before;
  q.orgFloorFu = (before + 9) / 10 * 10;
  return q;
}

// 0: a closed pung of terminals; 0 and 1 share their wait (kanchan), their self-draw and their
// rounding; 2 waits on its pair. All three share their two yaku.
inline std::vector<QuizData> ThreeFixtureHands() {
  using E = GameEnum;
  return {FixtureHand({MentsuFu({"9s", "9s", "9s"}, 8)}, E::TenpaiFu::KANCHAN, E::TsumoFu::TSUMO_FU, 32, "3mT"),
          FixtureHand({MentsuFu({"5p", "5p", "5p"}, 4)}, E::TenpaiFu::KANCHAN, E::TsumoFu::TSUMO_FU, 28, "4mT"),
          FixtureHand({MentsuFu({"1j", "1j", "1jP"}, 4)}, E::TenpaiFu::TANKI, E::TsumoFu::TSUMO_FU, 28, "2pT")};
}

}  // namespace rsd::support
