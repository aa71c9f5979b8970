// The title screen.
#include "scene/screens/ScreenKit.h"

#include <string>
#include <vector>

#include "engagement/AppReview.h"
#include "presentation/QuizDisplayBuilder.h"

namespace rsd::screens {

// ---- title ----

namespace {

// The privacy note, in the app itself: it holds for the desktop and the web page alike and needs
// no connection to read.
void BuildPrivacyPolicyPanel(GameObject& root, TitleCanvasFacade& facade) {
  using B = GameEnum::TitleCanvasButton;
  GameObject& panel = ui::MakeGroup(root, "privacyPolicyPanel");
  ui::MakeRect(panel, "PrivacyPolicyBackdrop", {ui::kWidth / 2, ui::kHeight / 2}, {ui::kWidth, ui::kHeight},
               pal::kBackground, 0, true);
  Heading(panel, tx::title_privacy_policy, 1130);
  ui::MakeRect(panel, "PrivacyPolicyCard", {ui::kWidth / 2, 700}, {660, 620}, pal::kSurface, 20);
  ui::MakeText(panel, "PrivacyPolicyText", tx::title_privacy_text,
               {ui::kWidth / 2, 700}, {620, 580}, ty::kBody, pal::kText);
  MenuButton<TitleCanvasButtonEvent>(panel, facade, B::CLOSE_PRIVACY_POLICY, tx::title_close_privacy_policy,
                                     {ui::kWidth / 2, 200}, {420, ui::kButtonHeight});
  facade.privacyPolicyPanel = &panel;
  panel.SetActive(false);
}

}  // namespace

void BuildTitle(eng::Scene& scene, Built& b) {
  using B = GameEnum::TitleCanvasButton;
  GameObject& root = ui::MakeScreenRoot(scene, "TitleCanvas", kMenuOrder, true);
  TitleCanvasFacade& facade = AddFacade<TitleCanvasFacade>(root, *b.director);
  AddInitializer<TitleCanvasInitializer>(root);
  b.director->titleCanvasFacade = &facade;

  ui::MakeRect(root, "TitleBand", {ui::kWidth / 2, 1117.5f}, {ui::kWidth, 325}, pal::kFelt);
  ui::MakeText(root, "TitleText", tx::title_app_name, {ui::kWidth / 2, 1120}, {680, 90}, ty::kDisplay, pal::kText,
               eng::TextAlign::MiddleCenter, true);
  ui::MakeText(root, "SubtitleText", tx::title_subtitle, {ui::kWidth / 2, 1050}, {680, 40}, ty::kBody,
               pal::kAccent);
  // "収録" and the count read as one line under the subtitle: the caption ends where the count
  // begins, so a longer count (or a language's longer word) runs right, never into the caption.
  QuizSumCountDisplayer* counter = BuildQuizSumCounter(root, {352, 985, 240, 40}, ty::kCaption);
  if (counter != nullptr && counter->textComponent != nullptr) {
    counter->textComponent->alignment = eng::TextAlign::MiddleLeft;
  }
  ui::MakeText(root, "QuizSumCaption", tx::title_quiz_sum_caption, {300, 1005}, {90, 40}, ty::kCaption,
               pal::kTextMuted, eng::TextAlign::MiddleRight);

  MenuButton<TitleCanvasButtonEvent>(root, facade, B::START_PRACTICE, tx::title_start_practice, {ui::kWidth / 2, 880},
                                     {600, 120}, 40);
  struct Item {
    B value;
    tx::Id label;
  };
  const Item grid[] = {
      {B::SETTING, tx::title_setting},           {B::RECORD, tx::title_record},
      {B::SCORE_VIEW, tx::title_score_view},      {B::YAKU_VIEW, tx::title_yaku_view},
      {B::VIEW_QUIZ, tx::title_view_quiz},   {B::CREDIT, tx::title_credit},
      {B::REVIEW_BUG_REPORT, tx::title_review_bug_report}, {B::SHARE_THIS_APP, tx::title_share_app},
  };
  for (std::size_t i = 0; i < std::size(grid); ++i) {
    const float x = i % 2 == 0 ? 195.0f : 525.0f;
    const float y = 748.0f - 122.0f * static_cast<float>(i / 2);
    // The long Japanese caption steps down a size; the English ones are kept short enough for 28.
    const int font = tx::Get(grid[i].label, tx::Language::Japanese).size() > 24 ? 24 : 28;
    MenuButton<TitleCanvasButtonEvent>(root, facade, grid[i].value, grid[i].label, {x, y}, {310, ui::kButtonHeight},
                                       font);
  }
  // Legal notes reachable but quiet: a small button in the caption size, with the same press look.
  MenuButton<TitleCanvasButtonEvent>(root, facade, B::PRIVACY_POLICY, tx::title_privacy_policy, {ui::kWidth / 2, 232},
                                     {360, 88}, ty::kCaption);

  AddTitleLabels(root, *b.refs.debugModeManager, *b.noAdModeManager);

  // The update note: a quiet pill above the app's name, shown from the first frame.
  GameObject& note = ui::MakeRect(root, "updateNoteObject", {ui::kWidth / 2, 1184}, {600, 36}, pal::kBackground, 18);
  UpdateNoteDisplayer& noteDisplayer = root.AddComponent<UpdateNoteDisplayer>();
  noteDisplayer.updateNoteObject = &note;
  noteDisplayer.updateNoteText =
      &ui::MakeText(note, "updateNoteText", "", {0, 0}, {580, 36}, ty::kCaption, pal::kTextMuted);
  note.SetActive(false);

  // Said where a link to a hand opened the title instead: between the buttons and the privacy note.
  eng::Text& linkMessage = ui::MakeText(root, "quizLinkMessageText", "", {ui::kWidth / 2, 306}, {680, 44}, ty::kCaption,
                                        pal::kAccent, eng::TextAlign::MiddleCenter, true);
  linkMessage.gameObject().SetActive(false);
  facade.quizLinkMessageText = &linkMessage;

  BuildPrivacyPolicyPanel(root, facade);
}

}  // namespace rsd::screens
