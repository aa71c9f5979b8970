#pragma once
// Parts of the scene that several screens or the composition root share: the service objects of
// the selection and engagement subsystems, the director's helpers (sound, share, review), the
// labels of the title screen, and the small per-screen components of this layout.
#include <vector>

#include "engine/Engine.h"

namespace rsd {

class DebugModeManager;
class NoAdModeManager;
class GameDirectorFacade;
class CurrentQuizChoiceDisplayer;
class QuizScoreViewSetter;
class ScoreTableLabels;

// The answer captions are named after the choice displayer's fields: the caption objects
// "buttonsTextObjects[k]", each holding its label "buttonTextComponents[k]".
inline constexpr const char* kChoiceCaptionObjectName = "buttonsTextObjects";
inline constexpr const char* kChoiceCaptionTextName = "buttonTextComponents";

void AddSelectionServices(eng::GameObject& services);
void AddEngagementServices(eng::GameObject& services);
// Sound effects, screenshot sharing and the store review link, as the director's references.
void AddDirectorServices(eng::GameObject& directorObject, GameDirectorFacade& director);
// Version, test-mode and ad-free labels of the title screen.
void AddTitleLabels(eng::GameObject& titleRoot, DebugModeManager& debug, NoAdModeManager& noAd);
// Labels the answer buttons; `captionObjects` are the caption objects in button order, each holding
// its label; `screenshotText` is the note shown in place of the captions once the answer is out.
CurrentQuizChoiceDisplayer* AddChoiceDisplayer(eng::GameObject& host, const std::vector<eng::GameObject*>& captionObjects,
                                               eng::GameObject* screenshotText);
// The score table of the current quiz, filling `area` of `root`.
QuizScoreViewSetter* BuildQuizScoreTable(eng::GameObject& root, eng::Rect area);
// The panel, title, han headers and the six rows of a score-table page in `area`, wired to `labels`.
void LayOutScoreTable(eng::GameObject& root, eng::Rect area, ScoreTableLabels& labels);

// Names the show-answer button after what a press does now: reveal while a question is open,
// share once the answer is shown.
class ShowAnswerButtonLabel : public eng::Behaviour {
 public:
  eng::Text* showAnswerButtonText = nullptr;
  void Update(float dt) override;
};
void AddShowAnswerLabel(eng::GameObject& showAnswerButton);

}  // namespace rsd
