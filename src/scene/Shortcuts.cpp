#include "scene/Shortcuts.h"

#include "platform/headless/Harness.h"
#include "scene/Ui.h"

namespace rsd {

std::vector<std::string> ShortcutTargets(std::string_view key, eng::Scene& scene) {
  if (key == "1") return {".ANSWER1"};
  if (key == "2") return {".ANSWER2"};
  if (key == "3") return {".ANSWER3"};
  if (key == "4") return {".ANSWER4"};
  if (key == "Enter") return {".NEXT_QUIZ"};
  if (key != "Escape") return {};
  // A full-screen ad's close button first: it lies over everything else.
  std::vector<std::string> targets{"TestAdInterstitialClose", "TestAdRewardedClose", ".DELETE_CONFIRM_CANCEL",
                                   ".EXCHANGE_IMPORT_CANCEL", ".CLOSE_EXCHANGE", ".CLOSE_WEAK_POINTS", ".CLOSE_PRIVACY_POLICY"};
  // The score table's own button closes it; back to the title only from the answer itself.
  const eng::GameObject* table = scene.FindByName("QuizScoreViewCanvas");
  if (table != nullptr && eng::headless::IsVisible(*table)) targets.push_back(".SHOW_SCORE_VIEW");
  for (const char* back : {".BACK", ".BACK_TO_SELECT_PRACTICE", ".BACK_TO_TITLE"}) targets.push_back(back);
  return targets;
}

eng::GameObject* PressableButton(eng::Scene& scene, const std::vector<std::string>& suffixes) {
  if (suffixes.empty()) return nullptr;
  const std::vector<eng::GameObject*> order = scene.DrawOrder();
  for (const std::string& suffix : suffixes) {
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
      eng::GameObject& o = **it;
      if (!o.name().ends_with(suffix)) continue;
      const eng::Button* b = o.GetComponent<eng::Button>();
      if (b == nullptr || !b->enabled || !b->interactable || !eng::headless::IsVisible(o)) continue;
      // Only what a finger could hit: a button under an overlay or a full-screen ad is not pressed.
      if (scene.HitTest(o.WorldRect().Center()) != b) continue;
      return &o;
    }
  }
  return nullptr;
}

const char* ShortcutKeyNames() { return "1, 2, 3, 4, Enter or Escape"; }

namespace {

// Every object that shows a key carries this prefix; nothing else does.
constexpr std::string_view kKeyHintPrefix = "keyHint";
constexpr const char* kShortcutsLineName = "keyHintShortcutsLine";
// A calm keycap: a shade darker than the answer button's face, its digit in a muted ink.
constexpr eng::Color kKeycapColor = eng::Color::Rgb(0xE4, 0xE6, 0xDF);
constexpr eng::Color kKeycapInk = eng::Color::Rgb(0x5A, 0x72, 0x70);

}  // namespace

void AddKeyHint(eng::GameObject& caption, int key, eng::Vec2 buttonSize) {
  constexpr float kCap = 32;  // holds a digit at the smallest text size
  constexpr float kInset = 12;
  // At the left edge, level with the caption: the button is too short for a corner cap to clear it.
  const eng::Vec2 centre{-buttonSize.x / 2 + kInset + kCap / 2, 0};
  const std::string index = "[" + std::to_string(key - 1) + "]";
  eng::GameObject& cap =
      ui::MakeRect(caption, std::string(kKeyHintPrefix) + index, centre, {kCap, kCap}, kKeycapColor, 6);
  ui::MakeText(cap, "keyHintDigit" + index, std::to_string(key), {0, 1}, {kCap, kCap}, eng::kMinTextSize, kKeycapInk,
               eng::TextAlign::MiddleCenter, true);
  cap.SetActive(false);
}

void AddShortcutsLine(eng::GameObject& parent, eng::Vec2 centre, float width) {
  eng::Text& line = ui::MakeText(parent, kShortcutsLineName, tx::shortcuts_line, centre, {width, 36},
                                 ui::type::kCaption, ui::palette::kTextMuted);
  line.gameObject().SetActive(false);
}

void ShowKeyHints(eng::Scene& scene, bool shown) {
  scene.Visit([shown](eng::GameObject& o) {
    // The caps and the line themselves; the digits inside a cap follow it.
    if (o.name().starts_with(kKeyHintPrefix) && !o.name().starts_with("keyHintDigit")) o.SetActive(shown);
  });
}

bool KeyHintsShown(eng::Scene& scene) {
  const eng::GameObject* line = scene.FindByName(kShortcutsLineName);
  return line != nullptr && line->activeSelf();
}

void NoteKeyPress(eng::Scene& scene) {
  if (!KeyHintsShown(scene)) ShowKeyHints(scene, true);
}

}  // namespace rsd
