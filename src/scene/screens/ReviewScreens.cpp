// The review's screen parts: the 復習 button on the practice-mode selection and the panel the quiz
// screen shows once the due hands are done.
#include "scene/screens/ScreenKit.h"

#include <string>

#include "flow/ReviewScreens.h"
#include "text/Text.h"

namespace rsd::screens {

void BuildReviewButton(GameObject& root, SelectPracticeCanvasFacade& facade, Built& b, float y) {
  using B = GameEnum::SelectPracticeCanvasButton;
  GameObject& button =
      MenuButton<SelectPracticeCanvasEvent>(root, facade, B::REVIEW, ReviewButtonDisplayer::LabelFor(0),
                                            {ui::kWidth / 2, y}, {600, 110}, 36);
  ReviewButtonDisplayer& displayer = root.AddComponent<ReviewButtonDisplayer>();
  displayer.button = button.GetComponent<eng::Button>();
  displayer.label = button.Find("Label")->GetComponent<eng::Text>();
  displayer.face = button.Find("GradationUp")->GetComponent<eng::Gradient>();
  displayer.enabledTop = pal::kGradTopUp;
  displayer.enabledBottom = pal::kGradBottomUp;
  // Disabled: a flat raised surface with muted text, clearly not a live button.
  displayer.disabledTop = pal::kSurfaceRaised;
  displayer.disabledBottom = pal::kSurfaceRaised;
  displayer.enabledLabel = pal::kText;
  displayer.disabledLabel = pal::kTextMuted;
  displayer.Show(0);
  b.director->reviewButtonDisplayer = &displayer;
  ui::MakeText(root, "ReviewCaption", "", {ui::kWidth / 2, y - 84}, {640, 40}, ty::kCaption, pal::kTextMuted)
      .Bind(tx::Live(tx::review_caption));
}

void BuildReviewDonePanel(eng::Scene& /*scene*/, Built& b) {
  using B = GameEnum::QuizCanvasButton;
  QuizCanvasFacade& facade = *b.director->quizCanvasFacade;
  GameObject& root = facade.gameObject();
  GameObject& panel = ui::MakeGroup(root, "reviewDonePanel");
  // Where the quiz display stands, which is faded out while the panel shows.
  GameObject& card = ui::MakeRect(panel, "reviewDoneCard", {ui::kWidth / 2, 800}, {640, 560}, pal::kSurface, 24);
  eng::Text& title = ui::MakeText(panel, "reviewDoneTitle", "", {ui::kWidth / 2, 980}, {600, 60}, ty::kHeading - 8,
                                  pal::kAccent, eng::TextAlign::MiddleCenter, true);
  ui::MakeRect(panel, "reviewDoneRule", {ui::kWidth / 2, 930}, {96, 6}, pal::kAccent, 3);
  eng::Text& detail =
      ui::MakeText(panel, "reviewDoneDetail", "", {ui::kWidth / 2, 850}, {600, 100}, ty::kBody, pal::kText);
  GameObject& offer = MenuButton<QuizCanvasEvent>(panel, facade, B::WEAK_POINT_DRILL, "", {ui::kWidth / 2, 710},
                                                  {560, 120}, 36);
  GameObject& back = MenuButton<QuizCanvasEvent>(panel, facade, B::BACK_TO_SELECT_PRACTICE, tx::review_back_to_select,
                                                 {ui::kWidth / 2, 575}, {420, ui::kButtonHeight});

  ReviewDonePanel& done = root.AddComponent<ReviewDonePanel>();
  done.panel = &panel;
  done.title = &title;
  done.detail = &detail;
  done.offerButton = &offer;
  done.offerLabel = offer.Find("Label")->GetComponent<eng::Text>();
  // Without an offer the way back takes its place, so the card has no hole.
  done.backButton = &back;
  done.backYWithOffer = 575;
  done.backYAlone = 710;
  done.card = &card;
  done.cardYWithOffer = 800;
  done.cardHeightWithOffer = 560;
  for (const char* name : {"answerButtonsObject", "scoreViewButtonsObject", "quizVerdictText"}) {
    done.covered.push_back(root.Find(name));
  }
  done.covered.push_back(root.Find(ButtonName(B::SHOW_ANSWER)));
  done.covered.push_back(root.Find(ButtonName(B::NEXT_QUIZ)));
  panel.SetActive(false);
  b.director->reviewDonePanel = &done;
}

}  // namespace rsd::screens
