#pragma once
// The three house rules that change a quiz's answers. The answer history stores them with every
// row, so they live with its port; the scoring derives answers under them (scoring/QuizAnswers.h).

namespace eng {

struct HouseRules {
  bool kiriageMangan = false;  // 切り上げ満貫: 30 fu 4 han and 60 fu 3 han are a mangan
  bool kuitan = true;          // 喰いタン: all simples counts in an open hand
  bool tsumoPinfu = true;      // ツモ平和: pinfu counts on a self-draw (20 fu)

  friend bool operator==(const HouseRules&, const HouseRules&) = default;
};

}  // namespace eng
