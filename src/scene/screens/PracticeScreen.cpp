// The shared quiz display, the practice quiz screen and the score table over an answer.
#include "scene/screens/ScreenKit.h"

#include <utility>
#include <vector>

#include "presentation/MistakeLines.h"
#include "presentation/QuizDisplayBuilder.h"

namespace rsd::screens {

namespace {

constexpr float kPresetLineBelowPanel = 132;  // from the score panel's foot to the line's own row
constexpr Vec2 kWideScoreView = {600, 110};
constexpr float kBesideGap = 16;

// The score-table button at another width, its face, underlay and label with it.
void SizeScoreViewButton(GameObject& button, Vec2 centre, Vec2 size) {
  button.transform.localPosition = centre;
  button.transform.size = size;
  if (GameObject* gradation = button.Find("ButtonGradation")) {
    gradation->transform.size = size;
    if (GameObject* down = gradation->Find("GradationDown")) down->transform.size = size;
    if (GameObject* up = gradation->Find("GradationUp")) up->transform.size = {size.x, size.y - 4};
  }
  if (GameObject* label = button.Find("scoreViewButtonText")) label->transform.size = {size.x - 24, size.y - 8};
}

}  // namespace

void PlacePresetLineInItsRow(eng::Text& line) {
  GameObject& o = line.gameObject();
  const GameObject* panel = o.parent();
  o.transform.localPosition = {panel != nullptr ? panel->transform.size.x / 2 : ui::kWidth / 2, -kPresetLineBelowPanel};
  o.transform.size = {ui::kWidth - 40, 64};
  line.alignment = eng::TextAlign::MiddleCenter;
}

void ArrangeScoreViewBesidePresetLine(ScoreViewButtonDisplayer& displayer, eng::Text* line, float rowY) {
  GameObject* button = displayer.scoreViewButtonText != nullptr ? displayer.scoreViewButtonText->gameObject().parent() : nullptr;
  if (button == nullptr || line == nullptr) return;
  displayer.arrange = [button, line, rowY] {
    const bool beside = line->gameObject().activeSelf() && !line->text.empty();
    if (!beside) {
      SizeScoreViewButton(*button, {ui::kWidth / 2, rowY}, kWideScoreView);
      PlacePresetLineInItsRow(*line);
      return;
    }
    // The line keeps the left part, up to three lines; the button the right, at full height.
    constexpr float kLeft = 20, kRight = ui::kWidth - 20, kButtonWidth = 300;
    const float lineWidth = kRight - kLeft - kButtonWidth - kBesideGap;
    SizeScoreViewButton(*button, {kRight - kButtonWidth / 2, rowY}, {kButtonWidth, kWideScoreView.y});
    GameObject& o = line->gameObject();
    const eng::Rect panel = o.parent()->WorldRect();
    o.transform.localPosition = {kLeft + lineWidth / 2 - panel.x, rowY - panel.y};
    o.transform.size = {lineWidth, kWideScoreView.y};
    line->alignment = eng::TextAlign::MiddleLeft;
  };
}

CommonQuizSetter& BuildCommonQuizDisplay(eng::Scene& scene, Built& b) {
  GameObject& commonRoot = ui::MakeScreenRoot(scene, "CommonQuizCanvas", kQuizDisplayOrder, false);
  const QuizDisplay display = BuildQuizDisplay(commonRoot, {0, 1180 - kQuizDisplayHeight, ui::kWidth, kQuizDisplayHeight});
  CommonQuizCanvasFacade& common = display.root->AddComponent<CommonQuizCanvasFacade>();
  CanvasFader& commonFader = display.root->AddComponent<CanvasFader>();
  commonFader.targetCanvas = display.root;
  commonFader.targetCanvasGroup = display.root->GetComponent<eng::CanvasGroup>();
  common.canvasFader = &commonFader;
  common.gameDirectorFacade = b.director;
  common.commonQuizSetter = display.commonQuizSetter;
  common.correctFanInfoDisplayer = display.correctFanInfoDisplayer;
  common.correctFuInfoDisplayer = display.correctFuInfoDisplayer;
  common.correctScoreInfoDisplayer = display.correctScoreInfoDisplayer;
  common.commonQuizCanvasObject = display.root;
  common.quizNumberText = display.commonQuizSetter->quizNumberText;
  // The answer under the presets that answer otherwise, revealed with the score (a child of the
  // score panel, whose foot is the display's): under the row below the display (the verdict here,
  // the number field in the browser), in the room the answer buttons leave once the quiz is over.
  if (eng::GameObject* scorePanel = display.commonQuizSetter->scoreTextObject) {
    display.commonQuizSetter->presetAnswerText =
        &ui::MakeText(*scorePanel, "presetAnswerText", "", {}, {}, ty::kCaption, pal::kAccent);
    eng::Text& line = *display.commonQuizSetter->presetAnswerText;
    PlacePresetLineInItsRow(line);
    common.placePresetLine = [&line] { PlacePresetLineInItsRow(line); };
  }
  display.root->AddComponent<CommonQuizCanvasInitializer>().commonQuizCanvasFacade = &common;
  b.director->commonQuizCanvasFacade = &common;
  return *display.commonQuizSetter;
}

void BuildPractice(eng::Scene& scene, Built& b, CommonQuizSetter& quizDisplay) {
  using B = GameEnum::QuizCanvasButton;

  // The practice screen: statistics strip, answer area and the bottom row.
  GameObject& root = ui::MakeScreenRoot(scene, "QuizCanvas", kQuizOrder, true);
  QuizCanvasFacade& facade = AddFacade<QuizCanvasFacade>(root, *b.director);
  b.director->quizCanvasFacade = &facade;

  const AnswerArea area = MakeAnswerArea<QuizCanvasEvent>(root, facade, {B::ANSWER1, B::ANSWER2, B::ANSWER3, B::ANSWER4},
                                                          B::SHOW_SCORE_VIEW, 316);
  GameObject& answers = *area.answers;
  GameObject& scoreViewButtons = *area.scoreViewButtons;
  const std::vector<GameObject*>& answerButtons = area.buttons;
  const std::vector<GameObject*>& captions = area.captions;
  facade.scoreViewButtonDisplayer = area.scoreViewButtonDisplayer;
  ArrangeScoreViewBesidePresetLine(*area.scoreViewButtonDisplayer, quizDisplay.presetAnswerText, 316);

  const StatisticsStrip strip =
      BuildStatisticsStrip(root, {0, 1280 - kStatisticsStripHeight - 12, ui::kWidth, kStatisticsStripHeight},
                           &answers, &scoreViewButtons);
  facade.currentQuizSetter = strip.currentQuizSetter;
  // The tried marks first, so a flashing mark is drawn over them.
  std::vector<GameObject*> triedMarks = BuildTriedMarks(answerButtons);
  facade.quizResultMarkFlasher = BuildResultMarks(root, answerButtons);
  // Shown once a quiz is over and its buttons are gone: just above the bottom row, where the share
  // button it speaks of is.
  eng::Text& shareNote = ui::MakeText(answers, "screenshotTextObject", tx::practice_share_note,
                                      {ui::kWidth / 2, 239}, {640, 42}, ty::kBody, pal::kText);
  facade.choiceButtonsTextDeleter = AddChoiceButtonsTextDeleter(root, captions, &shareNote.gameObject());
  facade.currentQuizChoiceDisplayer = AddChoiceDisplayer(root, captions, &shareNote.gameObject());
  // Between the answer area and the quiz display; says how the quiz went once it is over.
  eng::Text& verdict = ui::MakeText(root, "quizVerdictText", "", {ui::kWidth / 2, 398}, {680, 52}, ty::kHeading - 8,
                                    pal::kAccent, eng::TextAlign::MiddleCenter, true);
  verdict.gameObject().SetActive(false);
  facade.quizCoach =
      AddQuizCoach(root, quizDisplay, std::move(triedMarks), answerButtons, &verdict);
  // After a wrong press, in the lower half of the question's card: the mistake behind the value.
  eng::Text& mistakeLine = ui::MakeText(root, "quizMistakeText", "", {ui::kWidth / 2, 600}, {648, 64}, ty::kCaption + 2,
                                        pal::kText, eng::TextAlign::MiddleCenter);
  mistakeLine.gameObject().SetActive(false);
  facade.quizCoach->mistakeText = &mistakeLine;
  facade.quizCoach->mistakeOffset = {0, 1180 - kQuizDisplayHeight};
  facade.quizCoach->explainWrongPress = [](Question q, int button) { return NoteForWrongPressFromServices(q, button); };
  // Once the quiz is over, under the verdict: this quiz's mistakes, each after its part.
  eng::Text& mistakeList = ui::MakeText(root, "quizMistakeListText", "", {ui::kWidth / 2, 312}, {680, 112}, ty::kCaption + 1,
                                        pal::kText, eng::TextAlign::UpperLeft);
  mistakeList.gameObject().SetActive(false);
  facade.quizCoach->mistakeListText = &mistakeList;

  MenuButton<QuizCanvasEvent>(root, facade, B::BACK_TO_TITLE, tx::practice_back_to_title, {125, 170},
                              {210, ui::kButtonHeight}, 28);
  // Its label follows the scene every frame (ShowAnswerButtonLabel), so it is not bound.
  GameObject& showAnswer =
      MenuButton<QuizCanvasEvent>(root, facade, B::SHOW_ANSWER, std::string(tx::Get(tx::practice_show_answer)),
                                  {ui::kWidth / 2, 170}, {210, ui::kButtonHeight}, 28);
  AddShowAnswerLabel(showAnswer);
  MenuButton<QuizCanvasEvent>(root, facade, B::NEXT_QUIZ, tx::practice_next_quiz, {595, 170}, {210, ui::kButtonHeight},
                              28);

  AddInitializer<QuizCanvasInitializer>(root, {&scoreViewButtons, &shareNote.gameObject()});

  // The score table over a shown answer: it covers the quiz display, not the buttons.
  GameObject& tableRoot = ui::MakeScreenRoot(scene, "QuizScoreViewCanvas", kQuizScoreViewOrder, false);
  QuizScoreViewFacade& table = AddFacade<QuizScoreViewFacade>(tableRoot, *b.director);
  AddInitializer<QuizScoreViewInitializer>(tableRoot);
  table.quizScoreViewSetter = BuildQuizScoreTable(tableRoot, {8, 424, ui::kWidth - 16, 756});
  b.director->quizScoreViewFacade = &table;
}

}  // namespace rsd::screens
