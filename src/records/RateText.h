#pragma once
// Answer-rate labels: one decimal and "%", the good colour from the border up, "----%" in white
// while the figure is not available yet.
#include <optional>
#include <string>

#include "engine/Math.h"

namespace rsd {

struct RateLabel {
  std::string text;
  eng::Color color = eng::Color::White();
  bool good = false;
};

// `rate` in percent; `goodRateBorder` as configured (0.9 means 90.0 %).
RateLabel RateText(std::optional<float> rate, float goodRateBorder, eng::Color goodColor);
// With GameConfig.GoodRateBorder and GameColor.GoodTextColor.
RateLabel RateText(std::optional<float> rate);

// "87.5" (format "0.0": one decimal, halves away from zero).
std::string FormatOneDecimal(float value);

}  // namespace rsd
