#include "records/RateText.h"

#include <cmath>
#include <cstdio>

#include "persistence/GameColor.h"
#include "persistence/GameConfig.h"

namespace rsd {

std::string FormatOneDecimal(float value) {
  // printf rounds an exact tie to even (6.25 -> "6.2"); the format rounds halves away from zero.
  const double tenths = std::round(static_cast<double>(value) * 10.0);
  char text[48];
  std::snprintf(text, sizeof text, "%.1f", tenths / 10.0);
  return text;
}

RateLabel RateText(std::optional<float> rate, float goodRateBorder, eng::Color goodColor) {
  RateLabel label;
  if (!rate) {
    label.text = "----%";
    return label;
  }
  label.text = FormatOneDecimal(*rate) + "%";
  label.good = *rate >= goodRateBorder * 100.0f;
  if (label.good) label.color = goodColor;
  return label;
}

RateLabel RateText(std::optional<float> rate) {
  const GameConfig* config = GameConfig::Instance();
  const GameColor* colors = GameColor::Instance();
  return RateText(rate, config ? config->GoodRateBorder : 0.9f, colors ? colors->GoodTextColor : eng::Color::White());
}

}  // namespace rsd
