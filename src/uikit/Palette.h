#pragma once
// The colours of every screen, low enough in the layers for the scene builders and the
// presentation code to share one set.
#include "engine/Math.h"
#include "persistence/ConfigValues.h"

namespace rsd::ui {

namespace palette {
inline constexpr eng::Color kBackground = eng::Color::Rgb(0x10, 0x2A, 0x2B);
inline constexpr eng::Color kSurface = eng::Color::Rgb(0x1A, 0x3C, 0x3D);
inline constexpr eng::Color kSurfaceRaised = eng::Color::Rgb(0x23, 0x4D, 0x4E);
inline constexpr eng::Color kFelt = eng::Color::Rgb(0x1F, 0x5E, 0x4A);
inline constexpr eng::Color kText = eng::Color::Rgb(0xF4, 0xF1, 0xE8);
inline constexpr eng::Color kTextMuted = eng::Color::Rgb(0xA9, 0xBE, 0xBB);
inline constexpr eng::Color kAccent = eng::Color::Rgb(0xF0, 0xC0, 0x5A);
inline constexpr eng::Color kCorrect = eng::Color::Rgb(0xE5, 0x5B, 0x4E);
inline constexpr eng::Color kWrong = eng::Color::Rgb(0x5B, 0x9B, 0xE5);
// The wrong tone lightened for a verdict's text on the table.
inline constexpr eng::Color kWrongText = eng::Color::Rgb(0x8F, 0xB8, 0xF0);
// Released looks of the gradient and answer buttons. The press feedback restores the configured
// released colours on every pointer-up, so the layout starts from the same values.
inline constexpr eng::Color kGradTopUp = config::kGradationTopColorOnUp;
inline constexpr eng::Color kGradBottomUp = config::kGradationBottomColorOnUp;
inline constexpr eng::Color kUnderUp = config::kUnderGradationColorOnUp;
inline constexpr float kGradOffsetUp = config::kGradationOffsetOnUp;
inline constexpr eng::Color kAnswerUp = config::kAnswerButtonColorOnUp;
inline constexpr eng::Color kAnswerText = eng::Color::Rgb(0x14, 0x2C, 0x2C);
}  // namespace palette

// `color` with another opacity, for veils and shadows in a palette tone.
constexpr eng::Color WithAlpha(eng::Color color, float alpha) {
  color.a = alpha;
  return color;
}

}  // namespace rsd::ui
