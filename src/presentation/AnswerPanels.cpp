#include "presentation/AnswerPanels.h"

#include <algorithm>

#include "engine/Log.h"
#include "persistence/GameConfig.h"
#include "presentation/CommonQuizSetter.h"
#include "presentation/PresentationConfig.h"
#include "scoring/ScoreTable.h"
#include "text/Text.h"

namespace rsd {
namespace {
void Activate(eng::GameObject* o, bool on) {
  if (o != nullptr) o->SetActive(on);
}
}  // namespace

void CorrectFanInfoDisplayer::Show() {
  Activate(fanSumText, true);
  Activate(fansText, true);
}

void CorrectFuInfoDisplayer::Show(int groupCount) {
  Activate(fuSumText, true);
  Activate(fusText, true);
  const int n = std::clamp(groupCount, 0, static_cast<int>(mentsuRowObjects.size()));
  for (int i = 0; i < n; ++i) Activate(mentsuRowObjects[static_cast<std::size_t>(i)], true);
}

void CorrectScoreInfoDisplayer::Show() { Activate(scoreText, true); }

void QuizResultMarkFlasher::FlashAnimate(int buttonNumber, GameEnum::QuizResult quizResult, double seconds) {
  const auto& marks = quizResult == GameEnum::QuizResult::CORRECT ? correctMarks : wrongMarks;
  if (buttonNumber < 0 || buttonNumber >= static_cast<int>(marks.size()) ||
      marks[static_cast<std::size_t>(buttonNumber)] == nullptr) {
    // A press from a button without a mark still answers; only the flash is lost, and said so.
    eng::log::Write("QuizResultMarkFlasher - no mark for button " + std::to_string(buttonNumber));
    return;
  }
  eng::GameObject* mark = marks[static_cast<std::size_t>(buttonNumber)];
  mark->SetActive(true);
  auto flash = [](eng::GameObject* m, double wait) -> eng::Task {
    co_await eng::Wait(wait);
    m->SetActive(false);
  };
  scene().StartSequence(flash(mark, seconds), mark, "QuizResultMarkFlasher");
}

void QuizResultMarkFlasher::FlashAnimate(int buttonNumber, GameEnum::QuizResult quizResult) {
  FlashAnimate(buttonNumber, quizResult, Config().QuizMarkFlashingDuration);
}

void ChoiceButtonsTextDeleter::DeleteText() {
  for (auto* o : textObjects) Activate(o, false);
  Activate(screenshotTextObject, true);
}

void NextQuestionButtonDisplayer::Show() { Activate(nextQuestionButtonText, true); }
void NextQuestionButtonDisplayer::DeleteText() { Activate(nextQuestionButtonText, false); }

int QuizSumCountDisplayer::QuizSumLimit() const { return allQuizSum >= 0 ? allQuizSum : Config().AllQuizSum; }

void QuizSumCountDisplayer::Start() {
  if (textComponent != nullptr) textComponent->text = tx::Format<tx::quiz_hand_count>("0");
}

void QuizSumCountDisplayer::FixedUpdate() {
  displayCounter = std::min(displayCounter + 100, std::max(QuizSumLimit(), 0));
  if (textComponent != nullptr) textComponent->text = tx::Format<tx::quiz_hand_count>(score::GroupThousands(displayCounter));
}

}  // namespace rsd
