#pragma once
// Building blocks of the screens: one palette and type scale, and makers for the recurring widgets
// (screen roots, labels, panels, gradient buttons, answer buttons). Positions are canvas units with
// y up; every maker places the object's centre unless it says otherwise.
#include <string>

#include "engine/Engine.h"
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
// Released looks of the gradient and answer buttons. The press feedback restores the configured
// released colours on every pointer-up, so the layout starts from the same values.
inline constexpr eng::Color kGradTopUp = config::kGradationTopColorOnUp;
inline constexpr eng::Color kGradBottomUp = config::kGradationBottomColorOnUp;
inline constexpr eng::Color kUnderUp = config::kUnderGradationColorOnUp;
inline constexpr float kGradOffsetUp = config::kGradationOffsetOnUp;
inline constexpr eng::Color kAnswerUp = config::kAnswerButtonColorOnUp;
inline constexpr eng::Color kAnswerText = eng::Color::Rgb(0x14, 0x2C, 0x2C);
}  // namespace palette

namespace type {
inline constexpr int kDisplay = 60;
inline constexpr int kHeading = 44;
inline constexpr int kButton = 32;
inline constexpr int kBody = 28;
inline constexpr int kCaption = eng::kMinTextSize;
}  // namespace type

inline constexpr float kWidth = eng::kCanvasWidth;
inline constexpr float kHeight = eng::kCanvasHeight;
// Kept free at the bottom of every screen for the banner.
inline constexpr float kBannerStrip = 100.0f;
inline constexpr float kButtonHeight = 96.0f;

// A full-canvas screen root: canvas, opacity group, an opaque background when `background` is set.
eng::GameObject& MakeScreenRoot(eng::Scene& scene, const std::string& name, int sortingOrder, bool background);

// A plain container laid over the parent's whole rect (children placed in the same coordinates).
eng::GameObject& MakeGroup(eng::GameObject& parent, const std::string& name);

// Content that an expander grows from the screen's vertical centre. `scaled` is the object to give
// the expander; the returned group lays its children out in the root's coordinates.
eng::GameObject& MakeExpandableContent(eng::GameObject& root, const std::string& name, eng::GameObject*& scaled);

eng::GameObject& MakeRect(eng::GameObject& parent, const std::string& name, eng::Vec2 centre, eng::Vec2 size,
                          eng::Color color, float cornerRadius = 0.0f, bool raycastTarget = false);

eng::Text& MakeText(eng::GameObject& parent, const std::string& name, const std::string& text, eng::Vec2 centre,
                    eng::Vec2 size, int fontSize, eng::Color color = palette::kText,
                    eng::TextAlign align = eng::TextAlign::MiddleCenter, bool bold = false);

// A menu button drawn as a two-colour gradient over an underlay ("ButtonGradation"/"GradationUp",
// "ButtonGradation"/"GradationDown"), with its caption in "Label". The press feedback is wired.
eng::GameObject& MakeGradientButton(eng::GameObject& parent, const std::string& name, const std::string& label,
                                    eng::Vec2 centre, eng::Vec2 size, int fontSize = type::kButton);

// An answer button: "BackgroundImage" recoloured while held, and the caption: an object named
// `captionObjectName` (shown and hidden as a whole) holding the label `captionTextName`.
eng::GameObject& MakeAnswerButton(eng::GameObject& parent, const std::string& name,
                                  const std::string& captionObjectName, const std::string& captionTextName,
                                  eng::Vec2 centre, eng::Vec2 size);

}  // namespace rsd::ui
