#pragma once
// Builds the quiz-display object tree and its components, with every reference wired. Objects that
// a component field refers to are named after that field ("quizNumberText", "haiImages[3]",
// "mentsuFuTexts[0]", ...), so scripts, tests and logs find them by the same names.
//
// Coordinates: an `area` is a rectangle in the parent's local units, (x, y) its bottom-left corner
// relative to the parent's pivot, y up. Layout is written for the 720 × 1280 portrait canvas.
#include <array>
#include <vector>

#include "engine/Engine.h"
#include "presentation/AnswerPanels.h"
#include "presentation/CommonQuizSetter.h"
#include "presentation/CurrentQuizSetter.h"
#include "presentation/QuizCoach.h"

namespace rsd {

// Picture pools. The defaults hold the longest hand of the bank (four kongs and a pair: 18 tiles),
// its largest dora row and its largest fu breakdown.
struct QuizDisplayPools {
  int handTiles = 18;
  int doraTiles = 10;
  int fuRows = 7;
  int indicatorTiles = 5;  // dora indicators (one per kong and one more), and as many ura
};

// The height the whole quiz display needs (hand, dora, situation line and the three panels).
inline constexpr float kQuizDisplayHeight = 756.0f;
// The height of the statistics strip.
inline constexpr float kStatisticsStripHeight = 76.0f;

struct QuizDisplay {
  eng::GameObject* root = nullptr;  // "commonQuizCanvasObject", carries the components below
  CommonQuizSetter* commonQuizSetter = nullptr;
  CorrectFanInfoDisplayer* correctFanInfoDisplayer = nullptr;
  CorrectFuInfoDisplayer* correctFuInfoDisplayer = nullptr;
  CorrectScoreInfoDisplayer* correctScoreInfoDisplayer = nullptr;
  // The open question's prompt ("quizPromptText", hidden) and the card rects it moves between,
  // in han, fu, score order, in the root's units.
  eng::Text* quizPromptText = nullptr;
  std::array<eng::Rect, 3> promptAreas{};
};

// The shared quiz display, filling `area` (at least kQuizDisplayHeight high; the content keeps to
// the top of a taller area).
QuizDisplay BuildQuizDisplay(eng::GameObject& parent, eng::Rect area, QuizDisplayPools pools = {});

struct StatisticsStrip {
  eng::GameObject* root = nullptr;  // "statisticsStrip", carries the setter
  CurrentQuizSetter* currentQuizSetter = nullptr;
};

// The practice screen's statistics strip. The two button groups belong to the caller's screen; the
// setter shows the first and hides the second.
StatisticsStrip BuildStatisticsStrip(eng::GameObject& parent, eng::Rect area, eng::GameObject* answerButtonsObject,
                                     eng::GameObject* scoreViewButtonsObject);

// One correct and one wrong mark as children of each answer button, centred over it and hidden;
// the flasher goes on `host`. Buttons are in button-number order.
QuizResultMarkFlasher* BuildResultMarks(eng::GameObject& host, const std::vector<eng::GameObject*>& answerButtons);

// A dimming veil with a "×" over each answer button ("triedChoiceMarks[i]", hidden), marking a
// choice already found wrong. Buttons are in button-number order.
std::vector<eng::GameObject*> BuildTriedMarks(const std::vector<eng::GameObject*>& answerButtons);

// The teaching aids of one quiz screen on `host`: the display's prompt, the tried marks, the
// buttons to hide once a quiz is over (empty where the screen does so itself) and the verdict line
// (may be null).
QuizCoach* AddQuizCoach(eng::GameObject& host, const CommonQuizSetter& display, std::vector<eng::GameObject*> triedMarks,
                        std::vector<eng::GameObject*> hiddenAtEnd, eng::Text* verdictText);

ChoiceButtonsTextDeleter* AddChoiceButtonsTextDeleter(eng::GameObject& host, std::vector<eng::GameObject*> textObjects,
                                                      eng::GameObject* screenshotTextObject = nullptr);

NextQuestionButtonDisplayer* AddNextQuestionButtonDisplayer(eng::GameObject& host,
                                                            eng::GameObject* nextQuestionButtonText);

// The count-up label "【12,175問】", a child of `parent` named "quizSumCountText".
QuizSumCountDisplayer* BuildQuizSumCounter(eng::GameObject& parent, eng::Rect area, int fontSize = 28);

}  // namespace rsd
