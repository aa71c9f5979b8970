#pragma once
// The review's two pieces of screen: the 復習 button of the practice-mode selection, which names
// how many hands are due today, and the panel over the quiz screen once the due hands are done.
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"

namespace rsd {

// "復習 12問" while hands are due; drawn as disabled and taking no presses when none are.
class ReviewButtonDisplayer : public eng::Behaviour {
 public:
  eng::Button* button = nullptr;
  eng::Text* label = nullptr;
  eng::Gradient* face = nullptr;
  eng::Color enabledTop, enabledBottom, disabledTop, disabledBottom;
  eng::Color enabledLabel, disabledLabel;

  void Show(int dueCount);
  static std::string LabelFor(int dueCount);
};

// Says the due hands are done and may offer the weakest concept's hands. While shown it stands in
// for the answer area and the quiz's own bottom buttons, which come back as they were on Hide.
class ReviewDonePanel : public eng::Behaviour {
 public:
  eng::GameObject* panel = nullptr;
  eng::Text* title = nullptr;
  eng::Text* detail = nullptr;
  eng::GameObject* offerButton = nullptr;
  eng::Text* offerLabel = nullptr;
  eng::GameObject* backButton = nullptr;
  float backYWithOffer = 0;
  float backYAlone = 0;
  // The card as laid out with the offer; without it the card's bottom rises with the way back.
  eng::GameObject* card = nullptr;
  float cardYWithOffer = 0;
  float cardHeightWithOffer = 0;
  std::vector<eng::GameObject*> covered;

  // An empty `offer` shows no offer button.
  void Show(const std::string& titleText, const std::string& detailText, const std::string& offer);
  void Hide();
  bool Shown() const { return shown_; }

 private:
  bool shown_ = false;
  std::vector<std::pair<eng::GameObject*, bool>> restore_;
};

}  // namespace rsd
