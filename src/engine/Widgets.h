#pragma once
// UI widgets: behaviours on scene objects that the renderer draws and input routing talks to.
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace eng {

// A picture known by key; the platform maps the key to pixels. Size in canvas units.
struct Sprite {
  std::string key;
  Vec2 nativeSize;
};

// Marks the root of a screen; higher sortingOrder draws later (on top).
class Canvas : public Behaviour {
 public:
  int sortingOrder = 0;
};

// Opacity of a whole subtree; nested groups multiply.
class CanvasGroup : public Behaviour {
 public:
  float alpha = 1.0f;
  bool blocksRaycasts = true;
};

class Image : public Behaviour {
 public:
  const Sprite* sprite = nullptr;  // none: a plain rectangle in `color`
  Color color;
  bool raycastTarget = true;
  // Rounded corners of a plain rectangle, in canvas units (the look of panels and buttons).
  float cornerRadius = 0.0f;
  void SetNativeSize();
};

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// The smallest font size any text is drawn at, in canvas units. The canvas is letterboxed whole,
// so a 390-px-wide phone draws a unit at 390/720 px and a 1366 × 768 browser window at 768/1280:
// 12 px on the phone needs 22.2 units, 13 px on the laptop 21.7, and 23 keeps both with room.
inline constexpr int kMinTextSize = 23;

class Text : public Behaviour {
 public:
  std::string text;
  // Where `text` comes from when it should follow the player's language: Bind sets it and the
  // text at once, and RefreshTexts (a language change) reads every bound text again.
  std::function<std::string()> source;
  void Bind(std::function<std::string()> from) {
    source = std::move(from);
    text = source();
  }
  void Refresh() {
    if (source) text = source();
  }
  int fontSize = 28;
  Color color;
  TextAlign alignment = TextAlign::MiddleCenter;
  bool richText = true;
  bool bold = false;
  float lineSpacing = 1.0f;
  bool raycastTarget = false;
};

// A run of rich text at one size; "<size=N>" ... "</size>" nest.
struct TextRun {
  std::string text;
  int size;
};
// Splits rich text into runs of one size each. Unknown or malformed tags stay as literal text.
std::vector<TextRun> ParseRichText(const std::string& text, int baseSize);
// The text with every recognised "<size=N>" / "</size>" tag removed.
std::string StripRichText(const std::string& text);

class Button : public Behaviour {
 public:
  std::function<void()> onClick;
  std::function<void()> onPointerDown;
  std::function<void()> onPointerUp;
  bool interactable = true;
  bool pressed() const { return pressed_; }

 private:
  friend class Scene;
  bool pressed_ = false;
};

// Two-colour vertical gradient over the object's rect; `offset` moves the blend point (-1..1).
class Gradient : public Behaviour {
 public:
  Color top;
  Color bottom;
  float offset = 0.0f;
};

class InputField : public Behaviour {
 public:
  std::string text;
  std::string placeholder;
  int characterLimit = 0;  // 0: no limit, counted in code points
  bool digitsOnly = false;
  // Composition text of an input method, shown but not yet part of `text`.
  std::string composition;
  std::function<void(const std::string&)> onEndEdit;

  // Focusing selects the whole text, so that typing replaces what the field shows (a number looked
  // up before) instead of adding to it, as a browser's address bar does.
  bool selectAllOnFocus = false;

  bool focused() const { return focused_; }
  // The whole text is selected: the next typing or backspace replaces it.
  bool allSelected() const { return allSelected_; }
  void Focus() {
    focused_ = true;
    allSelected_ = selectAllOnFocus && !text.empty();
  }
  // Appends typed text (in place of a selected text), honouring the limits; returns false when
  // something was refused.
  bool Insert(const std::string& utf8);
  void Backspace();
  void EndEdit();

 private:
  bool focused_ = false;
  bool allSelected_ = false;
};

// Vertical scrolling of `content` inside this object's rect; 1 is the top, 0 the bottom.
class ScrollRect : public Behaviour {
 public:
  GameObject* content = nullptr;
  float verticalNormalizedPosition = 1.0f;
  void ScrollBy(float canvasUnits);
  // Applies the position to the content's transform (the renderer and hit tests see the result).
  void Apply();
  void Update(float dt) override;
};

std::size_t Utf8Length(const std::string& s);

// A hash of everything the renderer reads from the active objects (placement, opacity, pictures,
// colours, texts, inputs, scroll positions): equal hashes, the same picture.
std::size_t PictureHash(Scene& scene);

}  // namespace eng
