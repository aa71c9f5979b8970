#pragma once
// Building blocks of the screens: one type scale (the palette is in uikit/Palette.h) and makers for
// the recurring widgets (screen roots, labels, panels, gradient buttons, answer buttons). Positions
// are canvas units with y up; every maker places the object's centre unless it says otherwise.
#include <string>

#include "engine/Engine.h"
#include "persistence/ConfigValues.h"
#include "text/Text.h"
#include "uikit/Palette.h"

namespace rsd::ui {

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
// The same for a catalog text, bound so that it follows a change of language.
eng::Text& MakeText(eng::GameObject& parent, const std::string& name, tx::Id text, eng::Vec2 centre, eng::Vec2 size,
                    int fontSize, eng::Color color = palette::kText,
                    eng::TextAlign align = eng::TextAlign::MiddleCenter, bool bold = false);

// A menu button drawn as a two-colour gradient over an underlay ("ButtonGradation"/"GradationUp",
// "ButtonGradation"/"GradationDown"), with its caption in "Label". The press feedback is wired.
eng::GameObject& MakeGradientButton(eng::GameObject& parent, const std::string& name, const std::string& label,
                                    eng::Vec2 centre, eng::Vec2 size, int fontSize = type::kButton);
// The same with a catalog caption, bound so that it follows a change of language.
eng::GameObject& MakeGradientButton(eng::GameObject& parent, const std::string& name, tx::Id label, eng::Vec2 centre,
                                    eng::Vec2 size, int fontSize = type::kButton);

// An answer button: "BackgroundImage" recoloured while held, and the caption: an object named
// `captionObjectName` (shown and hidden as a whole) holding the label `captionTextName`.
eng::GameObject& MakeAnswerButton(eng::GameObject& parent, const std::string& name,
                                  const std::string& captionObjectName, const std::string& captionTextName,
                                  eng::Vec2 centre, eng::Vec2 size);

}  // namespace rsd::ui
