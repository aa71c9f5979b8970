#include "scene/Shortcuts.h"

#include "platform/headless/Harness.h"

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
                                   ".CLOSE_WEAK_POINTS", ".CLOSE_PRIVACY_POLICY"};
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

}  // namespace rsd
