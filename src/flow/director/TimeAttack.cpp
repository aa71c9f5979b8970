// The director's handlers of the time attack: the rule screen, the run on the quiz screen with its
// countdown, penalties and finish, the score table over an answer, leaving, and retrying.
#include <algorithm>
#include <string>

#include "ads/AdMobFacade.h"
#include "ads/ShowAdTimeManager.h"
#include "flow/FlowServices.h"
#include "flow/GameDirectorFacade.h"
#include "flow/QuizScreens.h"
#include "flow/Screens.h"
#include "flow/TimeAttackScreens.h"
#include "flow/director/DirectorSupport.h"
#include "persistence/AnimationConfig.h"
#include "persistence/GameConfig.h"
#include "persistence/GameText.h"
#include "quizdata/GameConverter.h"
#include "quizdata/MahjongQuizDataManager.h"
#include "records/GameRecordManagers.h"
#include "records/GameSettingManager.h"
#include "selection/CurrentQuizChoicesManager.h"
#include "text/Text.h"
#include "selection/CurrentQuizManager.h"
#include "timeattack/TimeAttackTimer.h"
#include "uikit/sound/Sound.h"

namespace rsd {

using namespace director;

namespace {

TimeAttackTimerManager& Timer() { return *TimeAttackTimerManager::Instance(); }
TimeAttackRecordManager& Run() { return *TimeAttackRecordManager::Instance(); }

AskedQuestions Asked() { return GameSettingManager::Instance()->Asked(); }

float AnimationValue(float AnimationConfig::*field, float fallback) {
  const AnimationConfig* config = AnimationConfig::Instance();
  return config != nullptr ? config->*field : fallback;
}

// Whether the ordinary pick has a quiz to ask under the current settings. The debug picks (a fixed
// number, the review lists) are left to the pick itself, which says so when it fails.
bool PoolHasAskableQuiz() {
  CurrentQuizManager* current = CurrentQuizManager::Instance();
  TargetQuizListManager* target = TargetQuizListManager::Instance();
  const MahjongQuizDataManager* bank = MahjongQuizDataManager::Instance();
  const DebugModeManager* debug = DebugModeManager::Instance();
  if (current == nullptr || target == nullptr || bank == nullptr) return false;
  if (current->debugFixedMode || current->fixedPool ||
      (debug != nullptr && (debug->KuipinCheck || debug->KuitanCheck || debug->PinDumoCheck))) {
    return true;
  }
  target->SetTargetQuizList();
  const SelectionSettings settings = SelectionSettings::Current();
  return std::any_of(target->TargetQuizIndexList.begin(), target->TargetQuizIndexList.end(),
                     [&](int n) { return current->CanAsk(bank->quizDataList, n, settings); });
}

}  // namespace

eng::Task GameDirectorFacade::EnterTimeAttackRule(GameEnum::TimeAttackRule rule) {
  TimeAttackRuleManager::Instance()->timeAttackRule = rule;
  PlaySE(GameEnum::GameSE::CURSOR);
  LockHold hold(&AnimationStateManager::IsAnimating_StartPractice);
  selectPracticeCanvasFacade->FadeOutCanvas();
  co_await eng::Wait(FadeDuration());
  CurrentScene() = Scene::TIME_ATTACK_RULE;
  timeAttackRuleCanvasFacade->SetTimeText();
  timeAttackRuleCanvasFacade->HideStartNotice();
  timeAttackRuleCanvasFacade->FadeInCanvas();
  co_await eng::Wait(FadeDuration());
}

// ---- rule screen ----

void GameDirectorFacade::OnClick(GameEnum::TimeAttackRuleButton button) {
  eng::log::Trace(kClass, "OnClick");
  if (InputLocked()) return;
  // Kept so a back press on the quiz screen can cancel a countdown that has not reached its quiz.
  sequence_OnClick_TimeAttackRuleButton =
      scene().StartSequence(TimeAttackRuleSequence(button), &gameObject(), "OnClick(TimeAttackRuleButton)");
}

eng::Task GameDirectorFacade::TimeAttackRuleSequence(GameEnum::TimeAttackRuleButton button) {
  using B = GameEnum::TimeAttackRuleButton;
  if (button == B::BACK_TO_SELECT_PRACTICE) {
    PlaySE(GameEnum::GameSE::CURSOR);
    LockHold hold(&AnimationStateManager::IsAnimating_StartPractice);
    timeAttackRuleCanvasFacade->FadeOutCanvas();
    co_await eng::Wait(FadeDuration());
    CurrentScene() = Scene::SELECT_PRACTICE;
    RefreshReviewButton();
    selectPracticeCanvasFacade->FadeInCanvas();
    co_await eng::Wait(FadeDuration());
  } else if (button == B::START_TIMEATTACK) {
    co_await StartTimeAttack();
  }
}

eng::Task GameDirectorFacade::StartTimeAttack() {
  {
    LockHold hold(&AnimationStateManager::IsAnimating_StartPractice);
    // A relearning hand left from practice is practice's, not the race's.
    CurrentQuizManager::Instance()->relearn.clear();
    // As in practice; no bank keeps the player on the rule screen.
    co_await WaitForBank();
    if (!BankHasQuizzes()) {
      eng::log::Write("問題データがないためタイムアタックを開始できません");
      timeAttackRuleCanvasFacade->ShowStartNotice(std::string(tx::Get(tx::timeattack_no_bank)));
      co_return;
    }
    if (!PoolHasAskableQuiz()) {
      eng::log::Write("出題できる問題がないためタイムアタックを開始できません");
      timeAttackRuleCanvasFacade->ShowStartNotice(std::string(tx::Get(tx::timeattack_empty_pool)));
      co_return;
    }
    timeAttackRuleCanvasFacade->HideStartNotice();
    eng::log::Write("タイムアタック開始");
    PlaySE(GameEnum::GameSE::CURSOR);
    timeAttackRuleCanvasFacade->FadeOutCanvas();
    Run().AnswerQuizSum = 0;
    co_await eng::Wait(FadeDuration());

    CurrentScene() = Scene::TIME_ATTACK_COUNTDOWN;
    PrepareTimeAttackRun();
    timeAttackQuizFacade->FadeInCanvas();
    timeAttackQuizFacade->DeleteNextButtonText();
    co_await eng::Wait(FadeDuration());
  }
  // The lock is released here: during the countdown only the answer buttons are refused.
  co_await TimeAttackCountdownThenFirstQuiz();
}

void GameDirectorFacade::RetryTimeAttack() {
  eng::log::Trace(kClass, "RetryTimeAttack");
  // Kept so a back press within its first wait ends it before the countdown, as during it.
  sequence_RetryTimeAttack.Stop();
  sequence_RetryTimeAttack = scene().StartSequence(RetryTimeAttackSequence(), &gameObject(), "RetryTimeAttack");
}

eng::Task GameDirectorFacade::RetryTimeAttackSequence() {
  Run().AnswerQuizSum = 0;
  // At once: the table would otherwise fade over the new run's countdown.
  if (CurrentScene() == Scene::QUIZ_SCORE_VIEW_TIME_ATTACK) quizScoreViewFacade->HideCanvas();
  CurrentScene() = Scene::TIME_ATTACK_COUNTDOWN;
  PrepareTimeAttackRun();
  timeAttackQuizFacade->DeleteNextButtonText();
  co_await TimeAttackCountdownThenFirstQuiz();
}

eng::Task GameDirectorFacade::TimeAttackCountdownThenFirstQuiz() {
  co_await eng::Wait(AnimationValue(&AnimationConfig::TimerStartWaitDuration, 0.3f));
  eng::log::Write("カウントダウン開始");
  timeAttackQuizFacade->StartCountDown();
  co_await eng::Wait(AnimationValue(&AnimationConfig::CountDownDigitShowDuration, 1.0f) * 3);
  ShowFirstTimeAttackQuiz();
}

void GameDirectorFacade::PrepareTimeAttackRun() {
  timeAttackQuizFacade->SetTimer();
  commonQuizCanvasFacade->Initialize(false);
  timeAttackQuizFacade->SetCorrectQuizSum();
  timeAttackQuizFacade->SetBestTime();
  timeAttackQuizFacade->ResetMessage();
  timeAttackQuizFacade->ShowCountdownImages();
  timeAttackQuizFacade->SwitchButtons(GameEnum::TimeAttackButtonType::PLAYING);
  timeAttackQuizFacade->ResetAnswerButtons();
  // Nothing of a run left earlier stays: a question's buttons and tried marks, a stopped digit or
  // the start text. The first question shows its buttons again.
  timeAttackQuizFacade->HideAnswerButtons();
  timeAttackQuizFacade->ClearCountDown();
}

void GameDirectorFacade::ShowFirstTimeAttackQuiz() {
  // A back press during the countdown has left the screen: show nothing.
  if (CurrentScene() != Scene::TIME_ATTACK_COUNTDOWN) return;
  if (!SetUpTimeAttackQuiz(true)) {
    EndTimeAttackWithoutQuiz();
    return;
  }
  eng::log::Write("問題表示");
  timeAttackQuizFacade->DeletePlaceHolderImages();
  Timer().StartTimer();
  ResetAnswered();
  RouteTimeAttackQuestion();
  if (adMobFacade != nullptr) adMobFacade->RequestInterstitialAd();
  timeAttackQuizFacade->DeleteNextButtonText();
}

bool GameDirectorFacade::SetUpTimeAttackQuiz(bool isFirstQuiz) {
  if (!CurrentQuizManager::Instance()->SetNextQuizWithChoices(*CurrentQuizChoicesManager::Instance())) return false;
  timeAttackQuizFacade->SetAndShowQuiz();
  commonQuizCanvasFacade->SetCurrentQuiz(isFirstQuiz);
  Answered().IsAnswered = false;
  Answered().IsCorrect = true;
  quizPresses_.clear();
  return true;
}

// No quiz can be asked (every hand's choices failed): the run stops where it stands and says so,
// with no hand on screen, in the countdown's state, so the answer, next-quiz and score-table
// presses stay refused and 中断 leaves as from a countdown.
void GameDirectorFacade::EndTimeAttackWithoutQuiz() {
  Timer().PauseTimer();
  timeAttackQuizFacade->StopAnimation();
  timeAttackQuizFacade->ClearCountDown();
  timeAttackQuizFacade->DeletePlaceHolderImages();
  timeAttackQuizFacade->HideAnswerButtons();
  timeAttackQuizFacade->ResetAnswerButtons();
  timeAttackQuizFacade->DeleteNextButtonText();
  if (CurrentScene() == Scene::QUIZ_SCORE_VIEW_TIME_ATTACK) quizScoreViewFacade->HideCanvas();
  commonQuizCanvasFacade->Initialize(false);
  timeAttackQuizFacade->SetMessage(std::string(tx::Get(tx::timeattack_no_quiz)));
  CurrentScene() = Scene::TIME_ATTACK_COUNTDOWN;
}

void GameDirectorFacade::RouteTimeAttackQuestion() {
  // The selection screen offers no time attack with every question off.
  if (const std::optional<Question> first = Asked().First()) OpenQuestion(*first, QuizMode::TimeAttack, std::nullopt);
}

// ---- quiz screen ----

void GameDirectorFacade::OnClick(GameEnum::TimeAttackQuizButton button) {
  eng::log::Trace(kClass, "OnClick");
  if (InputLocked() || MarkLocked()) return;
  using B = GameEnum::TimeAttackQuizButton;
  const Scene state = CurrentScene();
  switch (button) {
    case B::ANSWER1:
    case B::ANSWER2:
    case B::ANSWER3:
    case B::ANSWER4:
      if (!IsTimeAttackQuestion(state)) return;
      break;
    case B::NEXT_QUIZ:
      // Over the score table only while the run goes on: a finished run has no next quiz.
      if (state != Scene::SHOW_ANSWER_TIME_ATTACK &&
          !(state == Scene::QUIZ_SCORE_VIEW_TIME_ATTACK && !Timer().IsFinished)) {
        return;
      }
      break;
    default:
      break;
  }
  Begin(TimeAttackQuizSequence(button), "OnClick(TimeAttackQuizButton)");
}

eng::Task GameDirectorFacade::TimeAttackQuizSequence(GameEnum::TimeAttackQuizButton button) {
  using B = GameEnum::TimeAttackQuizButton;
  switch (button) {
    case B::ANSWER1:
    case B::ANSWER2:
    case B::ANSWER3:
    case B::ANSWER4:
      co_await TimeAttackAnswerPress(GameConverter::ConvertToInteger(button));
      co_return;
    case B::NEXT_QUIZ:
      TimeAttackNextQuiz();
      co_return;
    case B::SHOW_SCORE_VIEW:
      co_await ToggleTimeAttackScoreView();
      co_return;
    case B::BACK_TO_SELECT_PRACTICE:
      co_await TimeAttackBackToSelectPractice();
      co_return;
    case B::BACK_TO_TITLE:
      co_await TimeAttackBackToTitle();
      co_return;
    case B::RETRY:
      TimeAttackRetryPress();
      co_return;
    default:
      co_return;
  }
}

eng::Task GameDirectorFacade::TimeAttackAnswerPress(int buttonNumber) {
  const Scene state = CurrentScene();
  const Question question = QuestionOf(state);
  const int correct = CorrectButton(question);
  NoteFirstPress(state, buttonNumber);
  const float markSeconds = GameConfig::Instance()->QuizMarkFlashingDuration;

  if (buttonNumber != correct) {
    eng::log::Write(question == Question::Fan ? "不正解" : "不正解２");
    PlaySE(GameEnum::GameSE::WRONG);
    {
      LockHold hold(&AnimationStateManager::isAnimating_FlashMark);
      timeAttackQuizFacade->FlashQuizResultMark(buttonNumber, GameEnum::QuizResult::WRONG);
      Answered().IsAnswered = true;
      Answered().IsCorrect = false;
      // The penalty counts at once, paused or not.
      Timer().SecTime += static_cast<float>(GameConfig::Instance()->TimeAttackPenaltySeconds);
      timeAttackQuizFacade->GeneratePenaltyEffect(buttonNumber);
      co_await eng::Wait(markSeconds);
    }
    co_return;
  }

  const std::optional<Question> next = Asked().After(question);
  if (question == Question::Fu) eng::log::Write("せいかい２");
  if (question == Question::Score) eng::log::Write("せいかい３");
  PlaySE(GameEnum::GameSE::CORRECT);
  ShowAnsweredPanel(*commonQuizCanvasFacade, question);
  {
    LockHold hold(&AnimationStateManager::isAnimating_FlashMark);
    timeAttackQuizFacade->FlashQuizResultMark(buttonNumber, GameEnum::QuizResult::CORRECT);
    Answered().IsAnswered = true;
    // The stopwatch stops at the press that completes the run, not after the mark.
    if (!next) CountTimeAttackQuiz();
    co_await eng::Wait(markSeconds);
  }

  if (next) {
    OpenQuestion(*next, QuizMode::TimeAttack, question);
  } else {
    if (question != Question::Score) ShowFullAnswer();
    CompleteTimeAttackQuiz();
  }
}

void GameDirectorFacade::CountTimeAttackQuiz() {
  Run().AnswerQuizSum += 1;
  timeAttackQuizFacade->SetCorrectQuizSum();
  if (Run().AnswerQuizSum >= TimeAttackQuizCount()) FinishTimeAttackRun();
}

void GameDirectorFacade::FinishTimeAttackRun() {
  eng::log::Write("TIME ATTACK CLEAR");
  TimeAttackTimerManager& timer = Timer();
  timer.FinishTimer();
  float& best = BestTimeField(TimeAttackRuleManager::Instance()->timeAttackRule);
  const GameText* texts = GameText::Instance();
  // Strictly faster only: equalling the best leaves it. The stored default is the largest float,
  // so the first finished run of a length always sets one.
  if (timer.SecTime < best) {
    eng::log::Write("自己ベスト更新");
    best = timer.SecTime;
    TotalGameRecordManager::Instance()->SaveData();
    timeAttackQuizFacade->SetBestTime();
    timeAttackQuizFacade->SetMessage(texts->BreakYourRecord());
  } else {
    timeAttackQuizFacade->SetMessage(texts->TimeAttackFinish());
  }
}

void GameDirectorFacade::CompleteTimeAttackQuiz() {
  timeAttackQuizFacade->DeleteChoiceButtonsText();
  if (FanSum() <= 4) timeAttackQuizFacade->ShowScoreViewButton();
  CurrentGameRecordManager* run = CurrentGameRecordManager::Instance();
  run->LastAnswerQuizIndex = CurrentQuizManager::Instance()->currentQuizNumber;
  run->AnswerQuizSum_Ad += 1;
  CurrentQuizIsAnsweredManager& answered = Answered();
  if (answered.IsAnswered) {
    if (answered.IsCorrect) {
      if (CurrentScene() == Scene::QUIZ_FU_TIME_ATTACK) eng::log::Write("CORRECT");
      RecordCorrect();
    } else {
      RecordWrong();
    }
    answered.IsScored = true;
  }
  answered.IsAnswered = false;
  if (Run().AnswerQuizSum < TimeAttackQuizCount()) {
    CurrentScene() = Scene::SHOW_ANSWER_TIME_ATTACK;
    timeAttackQuizFacade->ShowNextButton();
  } else {
    CurrentScene() = Scene::SHOW_RECORD_TIME_ATTACK;
    timeAttackQuizFacade->SwitchButtons(GameEnum::TimeAttackButtonType::FINISH);
  }
}

void GameDirectorFacade::TimeAttackNextQuiz() {
  CurrentGameRecordManager::Instance()->LastAnswerQuizIndex = CurrentQuizManager::Instance()->currentQuizNumber;
  eng::log::Write("NextQuiz");
  PlaySE(GameEnum::GameSE::CURSOR);
  if (!SetUpTimeAttackQuiz(false)) {
    EndTimeAttackWithoutQuiz();
    return;
  }
  if (CurrentScene() == Scene::QUIZ_SCORE_VIEW_TIME_ATTACK) {
    // At once: the clock runs again, and the new hand must not sit under a fading table.
    quizScoreViewFacade->HideCanvas();
    Timer().StartTimer();
  }
  RouteTimeAttackQuestion();
  timeAttackQuizFacade->DeleteNextButtonText();
}

eng::Task GameDirectorFacade::ToggleTimeAttackScoreView() {
  const Scene state = CurrentScene();
  // Only over a shown answer: during a question or the countdown the press would skip ahead.
  if (state != Scene::SHOW_ANSWER_TIME_ATTACK && state != Scene::SHOW_RECORD_TIME_ATTACK &&
      state != Scene::QUIZ_SCORE_VIEW_TIME_ATTACK) {
    co_return;
  }
  eng::log::Write("SHOW SCORE VIEW TIME ATTACK");
  PlaySE(GameEnum::GameSE::CURSOR);
  LockHold hold(&AnimationStateManager::IsAnimating_StartPractice);
  if (state != Scene::QUIZ_SCORE_VIEW_TIME_ATTACK) {
    Timer().PauseTimer();
    CurrentScene() = Scene::QUIZ_SCORE_VIEW_TIME_ATTACK;
    quizScoreViewFacade->SetScoreView();
    quizScoreViewFacade->FadeInCanvas();
    if (FanSum() < 5) timeAttackQuizFacade->ShowScoreViewButton();
  } else {
    const bool finished = Timer().IsFinished;
    if (finished) {
      CurrentScene() = Scene::SHOW_RECORD_TIME_ATTACK;
      quizScoreViewFacade->FadeOutCanvas();
    } else {
      // The clock runs again: the table goes at once and the next quiz can be pressed at once.
      Timer().StartTimer();
      CurrentScene() = Scene::SHOW_ANSWER_TIME_ATTACK;
      quizScoreViewFacade->HideCanvas();
    }
    timeAttackQuizFacade->ShowScoreViewButton();
    if (!finished) co_return;
  }
  co_await eng::Wait(FadeDuration());
}

// Leaving a run: a start or retry still counting down is cancelled, the countdown stops where it
// is, and so does the stopwatch, so nothing of the run ticks on behind the next screen.
void GameDirectorFacade::LeaveTimeAttackRun() {
  sequence_OnClick_TimeAttackRuleButton.Stop();
  sequence_RetryTimeAttack.Stop();
  timeAttackQuizFacade->StopAnimation();
  Timer().PauseTimer();
}

eng::Task GameDirectorFacade::TimeAttackBackToSelectPractice() {
  LeaveTimeAttackRun();
  PlaySE(GameEnum::GameSE::CURSOR);
  {
    LockHold hold(&AnimationStateManager::IsAnimating_StartPractice);
    const Scene state = CurrentScene();
    timeAttackQuizFacade->FadeOutCanvas();
    if (state != Scene::TIME_ATTACK_COUNTDOWN) commonQuizCanvasFacade->FadeOutCanvas();
    if (state == Scene::QUIZ_SCORE_VIEW_TIME_ATTACK) quizScoreViewFacade->FadeOutCanvas();
    co_await eng::Wait(FadeDuration());
    CurrentScene() = Scene::SELECT_PRACTICE;
    RefreshReviewButton();
    selectPracticeCanvasFacade->FadeInCanvas();
    co_await eng::Wait(FadeDuration());
  }
  // A quiz pressed on but not completed counts as wrong.
  CurrentQuizIsAnsweredManager& answered = Answered();
  if (answered.IsAnswered) {
    RecordWrong();
    answered.IsScored = true;
    RefreshReviewButton();
  }
}

bool GameDirectorFacade::TimeAttackInterstitialDue(GameEnum::InterstitialTiming timing) {
  const InterstitialDecision decision = ShowAdTimeManager::Instance()->DecideInterstitial(timing);
  return decision.due || DebugInterstitial();
}

eng::Task GameDirectorFacade::TimeAttackBackToTitle() {
  const bool showAd = TimeAttackInterstitialDue(GameEnum::InterstitialTiming::BACK_TO_TITLE_TIME_ATTACK);
  CurrentGameRecordManager::Instance()->LastAnswerQuizIndex = CurrentQuizManager::Instance()->currentQuizNumber;
  LeaveTimeAttackRun();
  PlaySE(GameEnum::GameSE::CURSOR);
  LockHold hold(&AnimationStateManager::IsAnimating_StartPractice);
  timeAttackQuizFacade->FadeOutCanvas();
  commonQuizCanvasFacade->FadeOutCanvas();
  if (CurrentScene() == Scene::QUIZ_SCORE_VIEW_TIME_ATTACK) quizScoreViewFacade->FadeOutCanvas();
  co_await eng::Wait(FadeDuration());
  if (showAd && adMobFacade != nullptr) {
    adMobFacade->ShowInterstitialAd(GameEnum::InterstitialTiming::BACK_TO_TITLE_TIME_ATTACK);
  }
  CurrentScene() = Scene::TITLE;
  titleCanvasFacade->FadeInCanvas();
  co_await eng::Wait(FadeDuration());
}

void GameDirectorFacade::TimeAttackRetryPress() {
  const bool showAd = TimeAttackInterstitialDue(GameEnum::InterstitialTiming::TIME_ATTACK_RETRY);
  CurrentGameRecordManager::Instance()->LastAnswerQuizIndex = CurrentQuizManager::Instance()->currentQuizNumber;
  if (showAd && adMobFacade != nullptr) {
    eng::log::Write("AdRetry");
    // In an ad-free period the facade retries at once; otherwise the ad shows and the next retry
    // press restarts the run.
    adMobFacade->ShowInterstitialAd(GameEnum::InterstitialTiming::TIME_ATTACK_RETRY);
    return;
  }
  eng::log::Write("NoAdRetry");
  RetryTimeAttack();
}

}  // namespace rsd
