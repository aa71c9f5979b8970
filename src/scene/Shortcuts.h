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

}  // namespace rsd
