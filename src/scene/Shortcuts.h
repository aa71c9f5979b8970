#pragma once
// The keyboard shortcuts, by key name, shared by the window and by scripts' `key` command:
//   "1" … "4"  the answer buttons of the open question
//   "Enter"    the next quiz
//   "Escape"   back: a full-screen ad's close button first, then the score table over an answer,
//              then the screen's back button
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"

namespace rsd {

// The buttons the key may press, by the end of their names, in order of preference; empty for a
// key with no shortcut.
std::vector<std::string> ShortcutTargets(std::string_view key, eng::Scene& scene);
// The topmost button a finger could press now whose name ends with one of `suffixes`, or null.
eng::GameObject* PressableButton(eng::Scene& scene, const std::vector<std::string>& suffixes);
// The key names ShortcutTargets knows, for messages.
const char* ShortcutKeyNames();

// ---- Showing the keys ----
// Where a keyboard is at hand, each answer button wears its key ("1" … "4") and the practice-mode
// screen carries one line naming the shortcuts. A touch-only phone shows neither: the game starts
// with them hidden, and each platform says at start-up whether a keyboard is to be expected (the
// desktop window: yes; the page: unless the browser reports a finger as its main pointer, as phones
// and tablets do). Any key press seen shows them from then on (a keyboard plugged into a phone).

// A small keycap with the key's digit in the upper-left corner of an answer button, made in the
// button's caption object (so it shows and hides with the caption); hidden until ShowKeyHints.
void AddKeyHint(eng::GameObject& caption, int key, eng::Vec2 buttonSize);
// The shortcuts line centred at `centre`; hidden until ShowKeyHints.
void AddShortcutsLine(eng::GameObject& parent, eng::Vec2 centre, float width);
// Shows or hides every key hint and the shortcuts line.
void ShowKeyHints(eng::Scene& scene, bool shown);
bool KeyHintsShown(eng::Scene& scene);
// A key press seen: shows the hints if they are not shown yet.
void NoteKeyPress(eng::Scene& scene);

}  // namespace rsd
