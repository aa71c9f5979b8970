// The director's handlers of normal practice.
#include "flow/GameDirectorFacade.h"

#include <string>

#include "ads/AdMobFacade.h"
#include "ads/AttAuthorizationManager.h"
#include "ads/NoAdModeManager.h"
#include "ads/ShowAdTimeManager.h"
#include "engagement/AppReview.h"
#include "engagement/ReviewRecords.h"
#include "engagement/ScreenshotShare.h"
#include "flow/FlowServices.h"
#include "flow/QuizScreens.h"
#include "flow/Screens.h"
#include "flow/TimeAttackScreens.h"
#include "flow/director/DirectorSupport.h"
#include "persistence/DebugModeManager.h"
#include "persistence/GameConfig.h"
#include "quizdata/MahjongQuizDataManager.h"
#include "records/GameRecordManagers.h"
#include "records/GameSettingManager.h"
#include "selection/CurrentQuizChoicesManager.h"
#include "selection/CurrentQuizManager.h"
#include "uikit/sound/Sound.h"

namespace rsd {

using namespace director;

// Runs a practice from its first quiz to the return to the title; the review uses the same path
// with a fixed pool. SetUpQuiz picks and shows a quiz, RouteQuestion opens its first asked
// question, and AnswerPress moves through the rest until FinishQuiz records the result. The flags
// of Answered() link the presses: IsAnswered marks an answer not yet recorded, IsCorrect stays
// true until a wrong press, and IsScored marks a recorded result. Code that records a quiz must
// keep them in step, or it is counted twice.
void GameDirectorFacade::OnClick(GameEnum::QuizCanvasButton button) {
  eng::log::Trace(kClass, "OnClick");
  if (InputLocked() || MarkLocked()) return;
  Begin(QuizSequence(button), "OnClick(QuizCanvasButton)");
}

eng::Task GameDirectorFacade::QuizSequence(GameEnum::QuizCanvasButton button) {
  using B = GameEnum::QuizCanvasButton;
  switch (button) {
    case B::ANSWER1:
    case B::ANSWER2:
    case B::ANSWER3:
    case B::ANSWER4:
      // The button's number is what AnswerPress compares with CorrectButton.
      co_await AnswerPress(ToInt(button));
      co_return;
    case B::BACK_TO_TITLE:
      co_await BackToTitleFromPractice();
      co_return;
    case B::NEXT_QUIZ:
      NextQuizPress();
      co_return;
    case B::SHOW_ANSWER:
      ShowAnswerPress();
      co_return;
    case B::SHOW_SCORE_VIEW:
      co_await ToggleScoreView();
      co_return;
    case B::WEAK_POINT_DRILL:
      co_await StartWeakPointDrill();
      co_return;
    case B::BACK_TO_SELECT_PRACTICE:
      co_await ReviewBackToSelectPractice();
      co_return;
    default:
      co_return;
  }
}

// Returns whether a quiz could be picked; the canvases are drawn and the flags reset either way.
// NextQuizPress and StartWeakPointDrill pass the result to ShowReviewDoneIfUsedUp, which takes
// false as the end of a review run.
bool GameDirectorFacade::SetUpQuiz() {
  const bool picked = CurrentQuizManager::Instance()->SetNextQuizWithChoices(*CurrentQuizChoicesManager::Instance());
  quizCanvasFacade->SetAndShowQuiz();
  commonQuizCanvasFacade->SetCurrentQuiz(false);
  ResetAnswered();
  return picked;
}

void GameDirectorFacade::ResetAnswered() {
  CurrentQuizIsAnsweredManager& answered = Answered();
  answered.IsAnswered = false;
  // Starts as true because only a wrong press clears it. Fan wrong, then fan right, then fu right
  // leaves it false, so the quiz is recorded as wrong.
  answered.IsCorrect = true;
  answered.IsScored = false;
  // The presses noted so far belong to the quiz being left.
  quizPresses_.clear();
}

eng::Task GameDirectorFacade::StartPractice() {
  PlaySE(GameEnum::GameSE::CURSOR);
  // Taken before the wait for the bank, so the lock covers the loading as well as the fades.
  LockHold hold(&AnimationStateManager::IsAnimating_StartPractice);

  co_await WaitForBank();
  if (!BankHasQuizzes()) {
    eng::log::Write("問題データがないため練習を開始できません");
    // Nothing has faded yet, so the selection screen stays as it was.
    co_return;
  }
  MahjongQuizDataManager* bank = MahjongQuizDataManager::Instance();
  selectPracticeCanvasFacade->FadeOutCanvas();
  const DebugModeManager* debug = DebugModeManager::Instance();
  // The check mode draws every askable hand of the bank in turn. The loop has no wait in it, so it
  // runs through in one go, and practice then starts from the last hand shown.
  if (debug != nullptr && debug->AllQuestionCheckMode) {
    eng::log::Write("全問表示チェック中");
    const int count = static_cast<int>(bank->quizDataList.size());
    CurrentQuizManager* current = CurrentQuizManager::Instance();
    // Stays -1 when no hand could be shown, and the steps after the loop are then skipped.
    int lastShown = -1;
    for (int n = 0; n < count; ++n) {
      current->SetCurrentQuiz(n);
      // A hand without yaku under the house rules is never asked, so it is not checked either.
      if (current->currentAnswerFanInfo.fanSum <= 0) continue;
      try {
        CurrentQuizChoicesManager::Instance()->SetCurrentQuizChoices();
      } catch (const std::exception& e) {
        eng::log::Write("全問表示チェック No." + std::to_string(n) + " 選択肢を作れません: " + e.what());
        continue;
      }
      quizCanvasFacade->SetAndShowQuiz();
      commonQuizCanvasFacade->SetCurrentQuiz(false);
      CurrentScene() = SceneOf(Question::Score, QuizMode::Practice);
      commonQuizCanvasFacade->ShowCorrectFanInfo(true);
      commonQuizCanvasFacade->ShowCorrectFuInfo(true);
      quizCanvasFacade->ShowChoices();
      lastShown = n;
    }
    eng::log::Write("全問表示チェックOK");
    // The loop may have moved past the last hand shown. With 100 quizzes and No. 99 skipped,
    // lastShown is 98 while the current quiz is 99, so 98 is loaded and drawn again.
    if (lastShown >= 0 && lastShown != current->currentQuizNumber) {
      current->SetCurrentQuiz(lastShown);
      quizCanvasFacade->SetAndShowQuiz();
      commonQuizCanvasFacade->SetCurrentQuiz(false);
    }
    // Made after the step back, so that the choices belong to the quiz that is now current.
    if (lastShown >= 0) CurrentQuizChoicesManager::Instance()->SetCurrentQuizChoices();
    ResetAnswered();
  } else {
    SetUpQuiz();
  }

  // The quiz was set up while the selection canvas was fading; its first question opens only after
  // this wait.
  co_await eng::Wait(FadeDuration());
  RouteQuestion(false);
  quizCanvasFacade->FadeInCanvas();
  commonQuizCanvasFacade->FadeInCanvas();
  co_await eng::Wait(FadeDuration());
}

void GameDirectorFacade::ShowFullAnswer() { ShowAllPanels(*commonQuizCanvasFacade); }

// The answer buttons give way to the shown answer's buttons; the score table covers hands of up to
// four han only.
void GameDirectorFacade::ShowAnswerControls() {
  quizCanvasFacade->DeleteChoiceButtonsText();
  if (FanSum() <= 4) quizCanvasFacade->ShowScoreViewButton();
}

// Both kinds of review run, the due hands and the drill after them, count as Review.
QuizMode GameDirectorFacade::PracticeMode() const {
  return reviewRun_ == ReviewRun::None ? QuizMode::Practice : QuizMode::Review;
}

// Sets the scene for q, then fills in the panels of earlier questions that were passed over, since
// q builds on their values. With fan and score asked, answering fan opens score: fan is skipped as
// already shown and the fu panel is filled in. With only score asked, answered is empty and both
// panels are filled in. The early break relies on kQuestions being in IndexOf order.
void GameDirectorFacade::OpenQuestion(Question q, QuizMode mode, std::optional<Question> answered) {
  CurrentScene() = SceneOf(q, mode);
  for (const Question before : kQuestions) {
    if (IndexOf(before) >= IndexOf(q)) break;
    if (answered && IndexOf(before) <= IndexOf(*answered)) continue;
    if (before == Question::Fan) commonQuizCanvasFacade->ShowCorrectFanInfo(false);
    if (before == Question::Fu) commonQuizCanvasFacade->ShowCorrectFuInfo(false);
  }
  if (mode == QuizMode::TimeAttack) {
    timeAttackQuizFacade->ShowChoices();
  } else {
    quizCanvasFacade->ShowChoices();
  }
}

// Opens the first asked question. If the settings ask none, the answer is shown at once and
// nothing is recorded, as no answer was given.
void GameDirectorFacade::RouteQuestion(bool isNextQuiz) {
  if (const std::optional<Question> first = GameSettingManager::Instance()->Asked().First()) {
    OpenQuestion(*first, PracticeMode(), std::nullopt);
    return;
  }
  CurrentScene() = Scene::SHOW_ANSWER;
  ShowFullAnswer();
  ShowAnswerControls();
  if (isNextQuiz) {
    CurrentGameRecordManager::Instance()->LastAnswerQuizIndex = CurrentQuizManager::Instance()->currentQuizNumber;
  }
}

// A result goes to three places: the answer history, the lasting totals and the current run. Only
// a correct one passes its quiz number to the totals.
void GameDirectorFacade::RecordCorrect() {
  QueueQuizHistory(true);
  TotalGameRecordManager::Instance()->ExecuteCorrect(CurrentQuizManager::Instance()->currentQuizNumber);
  CurrentGameRecordManager::Instance()->ExecuteCorrect();
}

void GameDirectorFacade::RecordWrong() {
  QueueQuizHistory(false);
  TotalGameRecordManager::Instance()->ExecuteWrong();
  CurrentGameRecordManager::Instance()->ExecuteWrong();
}

eng::Task GameDirectorFacade::AnswerPress(int buttonNumber) {
  const Scene state = CurrentScene();
  // Presses that arrive when no question is open, such as over a shown answer, end here.
  if (!IsQuestionOpen(state)) co_return;
  const Question question = QuestionOf(state);
  const int correct = CorrectButton(question);
  NoteFirstPress(state, buttonNumber);
  const GameConfig* config = GameConfig::Instance();
  // Empty when this was the last asked question, which is what ends the quiz below.
  const std::optional<Question> next = GameSettingManager::Instance()->Asked().After(question);

  if (buttonNumber == correct) {
    eng::log::Write(question == Question::Fan ? "せいかい" : question == Question::Fu ? "せいかい２" : "せいかい３");
    PlaySE(GameEnum::GameSE::CORRECT);
    ShowAnsweredPanel(*commonQuizCanvasFacade, question);
    LockHold hold(&AnimationStateManager::isAnimating_FlashMark);
    quizCanvasFacade->FlashQuizResultMark(buttonNumber, GameEnum::QuizResult::CORRECT);
    Answered().IsAnswered = true;
    co_await eng::Wait(config->QuizMarkFlashingDuration);
    // Lifted by hand ahead of the hold's own end, so the next question or the answer opens with
    // the mark lock already off.
    Locks().isAnimating_FlashMark = false;

    if (next) {
      OpenQuestion(*next, PracticeMode(), question);
    } else {
      CurrentScene() = Scene::SHOW_ANSWER;
      // After score the earlier panels are already open, from their own answers or from
      // OpenQuestion. A quiz that ends on fan or fu still lacks the later ones.
      if (question != Question::Score) ShowFullAnswer();
      FinishQuiz();
    }
  } else {
    eng::log::Write(question == Question::Fan ? "不正解" : "不正解２");
    PlaySE(GameEnum::GameSE::WRONG);
    LockHold hold(&AnimationStateManager::isAnimating_FlashMark);
    quizCanvasFacade->FlashQuizResultMark(buttonNumber, GameEnum::QuizResult::WRONG);
    // The question stays open for another try. IsCorrect is not set back by a later right press,
    // so the quiz ends as wrong.
    Answered().IsAnswered = true;
    Answered().IsCorrect = false;
    co_await eng::Wait(config->QuizMarkFlashingDuration);
  }
}

void GameDirectorFacade::FinishQuiz() {
  ShowAnswerControls();
  CurrentGameRecordManager* run = CurrentGameRecordManager::Instance();
  run->LastAnswerQuizIndex = CurrentQuizManager::Instance()->currentQuizNumber;
  run->AnswerQuizSum_Ad += 1;
  CurrentQuizIsAnsweredManager& answered = Answered();
  if (answered.IsAnswered) {
    if (answered.IsCorrect) {
      RecordCorrect();
    } else {
      RecordWrong();
    }
    answered.IsScored = true;
  }
  // Cleared once the result is recorded, so that neither NextQuizPress nor BackToTitleFromPractice
  // records this quiz again.
  answered.IsAnswered = false;
}

// One button with two uses, told apart by the scene: over a shown answer it shares a screenshot,
// over an open question it gives up.
void GameDirectorFacade::ShowAnswerPress() {
  const Scene state = CurrentScene();
  if (state == Scene::SHOW_ANSWER || state == Scene::QUIZ_SCORE_VIEW) {
    // The answer's share carries a link to this hand.
    if (screenshotShareFacade != nullptr) {
      screenshotShareFacade->ShareScreenshot(CurrentQuizManager::Instance()->currentQuizNumber);
    }
    return;
  }
  if (!IsQuestionOpen(state)) return;
  PlaySE(GameEnum::GameSE::CURSOR);
  ShowFullAnswer();
  CurrentScene() = Scene::SHOW_ANSWER;
  ShowAnswerControls();
  CurrentGameRecordManager::Instance()->LastAnswerQuizIndex = CurrentQuizManager::Instance()->currentQuizNumber;
  // Giving up counts as a wrong answer.
  RecordWrong();
  CurrentQuizIsAnsweredManager& answered = Answered();
  answered.IsCorrect = false;
  answered.IsScored = true;
  // An earlier wrong press may have left this true; leaving to the title would then record a
  // second wrong answer.
  answered.IsAnswered = false;
}

eng::Task GameDirectorFacade::ToggleScoreView() {
  const Scene state = CurrentScene();
  // The table opens only over a shown answer; with a question open the press would skip the
  // question without recording it.
  if (state != Scene::SHOW_ANSWER && state != Scene::QUIZ_SCORE_VIEW) co_return;
  eng::log::Write("SHOW SCORE VIEW");
  PlaySE(GameEnum::GameSE::CURSOR);
  LockHold hold(&AnimationStateManager::IsAnimating_StartPractice);
  if (state == Scene::SHOW_ANSWER) {
    // The scene changes before the fade here, not after it; the lock covers the wait.
    CurrentScene() = Scene::QUIZ_SCORE_VIEW;
    quizScoreViewFacade->SetScoreView();
    quizScoreViewFacade->FadeInCanvas();
    // The same limit as the four han in ShowAnswerControls.
    if (FanSum() < 5) quizCanvasFacade->ShowScoreViewButton();
  } else {
    CurrentScene() = Scene::SHOW_ANSWER;
    quizScoreViewFacade->FadeOutCanvas();
    quizCanvasFacade->ShowScoreViewButton();
  }
  co_await eng::Wait(FadeDuration());
}

void GameDirectorFacade::NextQuizPress() {
  if (CurrentScene() == Scene::REVIEW_DONE) return;
  if (CurrentScene() == Scene::QUIZ_SCORE_VIEW) quizScoreViewFacade->FadeOutCanvas();
  CurrentQuizIsAnsweredManager& answered = Answered();
  CurrentGameRecordManager* run = CurrentGameRecordManager::Instance();
  const bool debugInterstitial = DebugInterstitial();

  // The decision reads whether the quiz was scored before this press records anything.
  InterstitialDecision decision;
  if (answered.IsScored) {
    eng::log::Write("ISANSWERED");
    decision = ShowAdTimeManager::Instance()->DecideInterstitial(GameEnum::InterstitialTiming::NORMAL_PRACTICE);
    if (decision.preload && adMobFacade != nullptr) adMobFacade->RequestInterstitialAd();
  }
  // Catches a quiz left after a wrong press with its question still open. Quizzes recorded by
  // FinishQuiz or ShowAnswerPress have IsAnswered false and pass by.
  if (answered.IsAnswered && !answered.IsCorrect) {
    RecordWrong();
    answered.IsScored = true;
  }
  // Stored before SetUpQuiz picks, because ascending order goes on from this index.
  run->LastAnswerQuizIndex = CurrentQuizManager::Instance()->currentQuizNumber;
  if ((decision.show || debugInterstitial) && adMobFacade != nullptr) {
    adMobFacade->ShowInterstitialAd(GameEnum::InterstitialTiming::NORMAL_PRACTICE);
  }
  eng::log::Write("NextQuiz");
  PlaySE(GameEnum::GameSE::CURSOR);
  // The next quiz is picked first; if a review run has none left, its closing panel takes the
  // place of a question.
  if (ShowReviewDoneIfUsedUp(SetUpQuiz())) return;
  RouteQuestion(true);
}

eng::Task GameDirectorFacade::BackToTitleFromPractice() {
  PlaySE(GameEnum::GameSE::CURSOR);
  LockHold hold(&AnimationStateManager::IsAnimating_StartPractice);
  // Read before the scene changes, because an open score table has a canvas of its own to fade
  // out.
  const bool scoreViewOpen = CurrentScene() == Scene::QUIZ_SCORE_VIEW;
  quizCanvasFacade->FadeOutCanvas();
  commonQuizCanvasFacade->FadeOutCanvas();
  if (scoreViewOpen) quizScoreViewFacade->FadeOutCanvas();
  co_await eng::Wait(FadeDuration());
  EndReviewRun();
  CurrentScene() = Scene::TITLE;
  titleCanvasFacade->FadeInCanvas();
  co_await eng::Wait(FadeDuration());
  Locks().IsAnimating_StartPractice = false;
  CurrentQuizIsAnsweredManager& answered = Answered();
  // Still true only if an answer was given and the quiz was not finished. Leaving then counts as
  // wrong, even after right presses: fan right and fu still open gives one wrong.
  if (answered.IsAnswered) {
    RecordWrong();
    answered.IsScored = true;
  }
}

}  // namespace rsd
