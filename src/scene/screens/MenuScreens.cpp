// The small menu screens: the practice-mode selection, credit, review request and the ad-free notice.
#include "scene/screens/ScreenKit.h"

#include <string>
#include <vector>

namespace rsd::screens {

// ---- practice-mode selection ----

void BuildSelectPractice(eng::Scene& scene, Built& b) {
  using B = GameEnum::SelectPracticeCanvasButton;
  GameObject& root = ui::MakeScreenRoot(scene, "SelectPracticeCanvas", kMenuOrder, true);
  SelectPracticeCanvasFacade& facade = AddFacade<SelectPracticeCanvasFacade>(root, *b.director);
  AddInitializer<SelectPracticeCanvasInitializer>(root);
  b.director->selectPracticeCanvasFacade = &facade;

  Heading(root, tx::select_heading, 1130);
  MenuButton<SelectPracticeCanvasEvent>(root, facade, B::NORMAL_PRACTICE, tx::select_normal_practice,
                                        {ui::kWidth / 2, 960}, {600, 130}, 40);
  ui::MakeText(root, "NormalPracticeCaption", tx::select_normal_practice_caption, {ui::kWidth / 2, 868}, {600, 40},
               ty::kCaption, pal::kTextMuted);
  BuildReviewButton(root, facade, b, 760);

  ui::MakeText(root, "TimeAttackCaption", tx::select_time_attack_caption, {ui::kWidth / 2, 560}, {600, 44}, ty::kBody,
               pal::kAccent, eng::TextAlign::MiddleCenter, true);
  TimeAttackButtonActivator& activator = root.AddComponent<TimeAttackButtonActivator>();
  activator.timeAttackButtons.push_back(&MenuButton<SelectPracticeCanvasEvent>(
      root, facade, B::TIMEATTACK_5Q, tx::select_time_attack_5q, {195, 460}, {310, 110}, 36));
  activator.timeAttackButtons.push_back(&MenuButton<SelectPracticeCanvasEvent>(
      root, facade, B::TIMEATTACK_10Q, tx::select_time_attack_10q, {525, 460}, {310, 110}, 36));
  eng::Text& warning =
      ui::MakeText(root, "warningMessage", tx::select_time_attack_unavailable,
                   {ui::kWidth / 2, 460}, {640, 110}, ty::kBody, pal::kAccent);
  warning.gameObject().SetActive(false);
  activator.warningMessage = &warning.gameObject();
  facade.timeAttackButtonActivator = &activator;

  // Between the time-attack row and the way back, where a keyboard is at hand.
  AddShortcutsLine(root, {ui::kWidth / 2, 326}, 640);
  MenuButton<SelectPracticeCanvasEvent>(root, facade, B::BACK_TO_TITLE, tx::menu_back_to_title, {ui::kWidth / 2, 200},
                                        {420, ui::kButtonHeight});
}

// ---- credit, review request, sub review request ----

void BuildCredit(eng::Scene& scene, Built& b) {
  using B = GameEnum::CreditCanvasButton;
  GameObject& root = ui::MakeScreenRoot(scene, "CreditCanvas", kMenuOrder, true);
  CreditCanvasFacade& facade = AddFacade<CreditCanvasFacade>(root, *b.director);
  AddInitializer<CreditCanvasInitializer>(root);
  b.director->creditCanvasFacade = &facade;

  GameObject* scaled = nullptr;
  GameObject& content = ui::MakeExpandableContent(root, "CreditContent", scaled);
  facade.objectExpander = &root.AddComponent<ObjectExpander>();
  facade.objectExpander->targetObject = scaled;

  Heading(content, tx::credit_heading, 1130);
  ui::MakeRect(content, "CreditCard", {ui::kWidth / 2, 720}, {640, 640}, pal::kSurface, 20);
  ui::MakeText(content, "CreditText", tx::credit_text,
               {ui::kWidth / 2, 720}, {600, 600}, ty::kBody, pal::kText);
  // A tap on the app name does nothing; it is kept as a button for the screen's button set.
  GameObject& noAd = content.CreateChild(ButtonName(B::NO_AD_CLICK));
  noAd.transform.localPosition = {ui::kWidth / 2, 980};
  noAd.transform.size = {600, 88};
  noAd.AddComponent<eng::Image>().color = {0, 0, 0, 0};
  noAd.AddComponent<eng::Button>();
  Wire<CreditCanvasEvent>(noAd, facade, B::NO_AD_CLICK);

  MenuButton<CreditCanvasEvent>(content, facade, B::BACK_TO_TITLE, tx::menu_back_to_title, {ui::kWidth / 2, 200},
                                {420, ui::kButtonHeight});
}

template <class Facade, class Event, class E>
void BuildReviewLayout(GameObject& root, Facade& facade, tx::Id heading, E back, E review, E bug) {
  GameObject* scaled = nullptr;
  GameObject& content = ui::MakeExpandableContent(root, root.name() + "Content", scaled);
  facade.objectExpander = &root.AddComponent<ObjectExpander>();
  facade.objectExpander->targetObject = scaled;
  Heading(content, heading, 1130);
  ui::MakeRect(content, "ReviewCard", {ui::kWidth / 2, 900}, {640, 260}, pal::kSurface, 20);
  ui::MakeText(content, "ReviewText", tx::review_text,
               {ui::kWidth / 2, 900}, {624, 220}, ty::kBody, pal::kText);
  MenuButton<Event>(content, facade, review, tx::review_write, {ui::kWidth / 2, 660}, {560, 110}, 36);
  MenuButton<Event>(content, facade, bug, tx::review_bug_report, {ui::kWidth / 2, 520}, {560, ui::kButtonHeight});
  MenuButton<Event>(content, facade, back, tx::review_back, {ui::kWidth / 2, 200}, {420, ui::kButtonHeight});
}

void BuildReviewRequest(eng::Scene& scene, Built& b) {
  using B = GameEnum::ReviewRequestCanvasButton;
  GameObject& root = ui::MakeScreenRoot(scene, "ReviewRequestCanvas", kMenuOrder, true);
  ReviewRequestCanvasFacade& facade = AddFacade<ReviewRequestCanvasFacade>(root, *b.director);
  AddInitializer<ReviewRequestCanvasInitializer>(root);
  b.director->reviewRequestCanvasFacade = &facade;
  BuildReviewLayout<ReviewRequestCanvasFacade, ReviewRequestCanvasEvent>(root, facade, tx::title_review_bug_report,
                                                                         B::BACK_TO_TITLE, B::REVIEW, B::BUG_REPORT);
}

void BuildSubReviewRequest(eng::Scene& scene, Built& b) {
  using B = GameEnum::SubReviewRequestButton;
  GameObject& root = ui::MakeScreenRoot(scene, "SubReviewRequestCanvas", kMenuOrder, true);
  SubReviewRequestFacade& facade = AddFacade<SubReviewRequestFacade>(root, *b.director);
  AddInitializer<SubReviewRequestInitializer>(root);
  BuildReviewLayout<SubReviewRequestFacade, SubReviewRequestEvent>(root, facade, tx::review_heading_sub, B::BACK,
                                                                   B::REVIEW, B::BUG_REPORT);
}

void BuildNoAdNotice(eng::Scene& scene, Built& b) {
  GameObject& root = ui::MakeScreenRoot(scene, "NoAdCanvas", kNoAdOrder, false);
  NoAdCanvasFacade& facade = root.AddComponent<NoAdCanvasFacade>();
  facade.noAdCanvasFader = &AddFader(root);
  AddInitializer<NoAdCanvasInitializer>(root);
  b.director->noAdCanvasFacade = &facade;
  ui::MakeRect(root, "NoAdCard", {ui::kWidth / 2, 700}, {600, 240}, pal::kSurfaceRaised, 24);
  ui::MakeText(root, "NoAdTitle", tx::noad_title, {ui::kWidth / 2, 750}, {560, 60}, ty::kHeading, pal::kAccent,
               eng::TextAlign::MiddleCenter, true);
  ui::MakeText(root, "NoAdText", tx::noad_text,
               {ui::kWidth / 2, 660}, {560, 100}, ty::kBody, pal::kText);
}

}  // namespace rsd::screens
