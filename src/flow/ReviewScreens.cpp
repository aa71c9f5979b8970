#include "flow/ReviewScreens.h"

#include "text/Text.h"

namespace rsd {

std::string ReviewButtonDisplayer::LabelFor(int dueCount) {
  return dueCount > 0 ? tx::Format<tx::review_button_due>(dueCount) : std::string(tx::Get(tx::review_button_none));
}

void ReviewButtonDisplayer::Show(int dueCount) {
  const bool live = dueCount > 0;
  if (label != nullptr) {
    label->text = LabelFor(dueCount);
    label->color = live ? enabledLabel : disabledLabel;
  }
  if (button != nullptr) button->interactable = live;
  if (face != nullptr) {
    face->top = live ? enabledTop : disabledTop;
    face->bottom = live ? enabledBottom : disabledBottom;
  }
}

void ReviewDonePanel::Show(const std::string& titleText, const std::string& detailText, const std::string& offer) {
  if (!shown_) {
    restore_.clear();
    for (eng::GameObject* o : covered) {
      if (o == nullptr) continue;
      restore_.emplace_back(o, o->activeSelf());
      o->SetActive(false);
    }
  }
  shown_ = true;
  if (title != nullptr) title->text = titleText;
  if (detail != nullptr) detail->text = detailText;
  if (offerLabel != nullptr) offerLabel->text = offer;
  if (offerButton != nullptr) offerButton->SetActive(!offer.empty());
  if (backButton != nullptr) backButton->transform.localPosition.y = offer.empty() ? backYAlone : backYWithOffer;
  if (card != nullptr) {
    const float rise = offer.empty() ? backYAlone - backYWithOffer : 0.0f;
    card->transform.size.y = cardHeightWithOffer - rise;
    card->transform.localPosition.y = cardYWithOffer + rise / 2;
  }
  if (panel != nullptr) panel->SetActive(true);
}

void ReviewDonePanel::Hide() {
  if (panel != nullptr) panel->SetActive(false);
  if (!shown_) return;
  shown_ = false;
  for (auto& [o, active] : restore_) o->SetActive(active);
  restore_.clear();
}

}  // namespace rsd
