#pragma once
// The house rules that change a quiz's answers. The answer history stores them with every row, so
// they live with its port; the scoring derives answers under them (scoring/QuizAnswers.h). Every
// default is the bank's own rule, so HouseRules{} gives the answers the bank records.

namespace eng {

struct HouseRules {
  bool kiriageMangan = false;  // 切り上げ満貫: 30 fu 4 han and 60 fu 3 han are a mangan
  bool kuitan = true;          // 喰いタン: all simples counts in an open hand
  bool tsumoPinfu = true;      // ツモ平和: pinfu counts on a self-draw (20 fu)
  bool doubleWindPairTwoFu = false;  // 連風牌の雀頭: 2 fu instead of 4
  bool kazoeYakuman = true;          // 数え役満: 13 han and more is a yakuman (else a sanbaiman)
  bool doubleYakuman = false;  // ダブル役満: the four special forms count as two yakuman
  bool yakumanStacking = true;  // 役満の複合: different yakuman of one hand add up

  friend bool operator==(const HouseRules&, const HouseRules&) = default;
};

}  // namespace eng
