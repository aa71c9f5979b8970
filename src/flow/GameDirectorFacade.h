#pragma once
// The director: every button press of every screen ends in one of its handlers, which drop the
// press while a lock is held and otherwise start that button's sequence of timed steps.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdMobInterfaces.h"
#include "engine/Engine.h"
#include "engine/ports/AnswerHistory.h"
#include "quizdata/GameEnum.h"
#include "quizdata/Questions.h"
#include "records/SkillReview.h"

namespace rsd {

class TitleCanvasFacade;
class QuizCanvasFacade;
class SEFacade;
class AdMobFacade;
class SettingCanvasFacade;
class RecordCanvasFacade;
class ReviewRequestCanvasFacade;
class CreditCanvasFacade;
class ScreenshotShareFacade;
class AppReviewFacade;
class NoAdCanvasFacade;
class SelectPracticeCanvasFacade;
class TimeAttackRuleFacade;
class TimeAttackQuizFacade;
class QuizScoreViewFacade;
class ScoreViewCanvasFacade;
class YakuViewCanvasFacade;
class CommonQuizCanvasFacade;
class QuizViewFacade;
class CanvasFacade;
class ReviewButtonDisplayer;
class ReviewDonePanel;
struct QuizLinkTarget;

class GameDirectorFacade : public eng::Behaviour, public IAdMobDirector {
 public:
  TitleCanvasFacade* titleCanvasFacade = nullptr;
  QuizCanvasFacade* quizCanvasFacade = nullptr;
  SEFacade* seFacade = nullptr;
  AdMobFacade* adMobFacade = nullptr;
  SettingCanvasFacade* settingCanvasFacade = nullptr;
  RecordCanvasFacade* recordCanvasFacade = nullptr;
  ReviewRequestCanvasFacade* reviewRequestCanvasFacade = nullptr;
  CreditCanvasFacade* creditCanvasFacade = nullptr;
  ScreenshotShareFacade* screenshotShareFacade = nullptr;
  AppReviewFacade* appReviewFacade = nullptr;
  NoAdCanvasFacade* noAdCanvasFacade = nullptr;
  SelectPracticeCanvasFacade* selectPracticeCanvasFacade = nullptr;
  TimeAttackRuleFacade* timeAttackRuleCanvasFacade = nullptr;
  TimeAttackQuizFacade* timeAttackQuizFacade = nullptr;
  QuizScoreViewFacade* quizScoreViewFacade = nullptr;
  ScoreViewCanvasFacade* scoreViewCanvasFacade = nullptr;
  YakuViewCanvasFacade* yakuViewCanvasFacade = nullptr;
  CommonQuizCanvasFacade* commonQuizCanvasFacade = nullptr;
  QuizViewFacade* quizViewFacade = nullptr;
  eng::SequenceHandle sequence_OnClick_TimeAttackRuleButton;
  // The last retry's countdown, kept so a back press ends it before its first digit as well.
  eng::SequenceHandle sequence_RetryTimeAttack;

  void Awake() override;
  void Start() override;

  void OnClick(GameEnum::TitleCanvasButton button);
  void OnClick(GameEnum::SelectPracticeCanvasButton button);
  void OnClick(GameEnum::QuizCanvasButton button);
  void OnClick(GameEnum::CreditCanvasButton button);
  void OnClick(GameEnum::ReviewRequestCanvasButton button);
  void OnClick(GameEnum::TimeAttackRuleButton button);
  void OnClick(GameEnum::TimeAttackQuizButton button);
  // Browsing: the score-table browser, the yaku list and the quiz browser.
  void OnClick(GameEnum::ScoreViewCanvasButton button);
  void OnClick(GameEnum::YakuViewCanvasButton button);
  void OnClick(GameEnum::QuizViewButton button);
  void OnQuizeViewNumberInputFieldOnEndEdit(const std::string& inputText);
  // A link to a hand (the page's #quiz=N, the desktop's --quiz N) is taken on the title or in the
  // quiz browser, when no screen change is under way: it opens the browser on its quiz, or says on
  // the title (in the browser: there) which numbers there are.
  bool TakesQuizLink();
  void OpenQuizLink(const QuizLinkTarget& target);

  void OnWatchedRewardAd() override;
  void FinishNoAdMode() override;
  // Restarts the time attack from its countdown (the retry button, or an ad skipped at a retry).
  void RetryTimeAttack() override;

  // Step 2 of every handler: true when a press must be dropped (a screen change is under way).
  bool InputLocked() const;

 private:
  bool MarkLocked() const;
  void Begin(eng::Task task, const char* name);
  void PlaySE(GameEnum::GameSE se);
  void OpenUrl(const std::string& url);

  eng::Task StartUp();
  eng::Task TitleSequence(GameEnum::TitleCanvasButton button);
  eng::Task SelectPracticeSequence(GameEnum::SelectPracticeCanvasButton button);
  eng::Task CreditSequence(GameEnum::CreditCanvasButton button);
  eng::Task ReviewRequestSequence(GameEnum::ReviewRequestCanvasButton button);
  eng::Task QuizSequence(GameEnum::QuizCanvasButton button);

  // Practice.
  eng::Task StartPractice();
  eng::Task AnswerPress(int buttonNumber);
  eng::Task ToggleScoreView();
  eng::Task BackToTitleFromPractice();
  void ShowAnswerPress();
  void NextQuizPress();
  void RouteQuestion(bool isNextQuiz);
  // Opens `q` on the mode's quiz screen, the one way practice, review and the time attack ask a
  // question: the panels of the questions before it that are not shown yet (all of them, or those
  // after the one just `answered`) show first, then its choices.
  void OpenQuestion(Question q, QuizMode mode, std::optional<Question> answered);
  QuizMode PracticeMode() const;
  void FinishQuiz();
  void ShowFullAnswer();
  // False when nothing could be picked (the last quiz stays shown).
  bool SetUpQuiz();
  void ResetAnswered();
  void ShowAnswerControls();
  void RecordCorrect();
  void RecordWrong();

  // Answer history (director/AnswerRecording.cpp): the current quiz's first presses, handed to the
  // history just before the record saves.
  void NoteFirstPress(GameEnum::GameScene state, int buttonNumber);
  void QueueQuizHistory(bool quizCorrect);
  std::vector<eng::AnswerEntry> quizPresses_;

  // Time attack.
  eng::Task EnterTimeAttackRule(GameEnum::TimeAttackRule rule);
  eng::Task TimeAttackRuleSequence(GameEnum::TimeAttackRuleButton button);
  eng::Task TimeAttackQuizSequence(GameEnum::TimeAttackQuizButton button);
  eng::Task StartTimeAttack();
  eng::Task RetryTimeAttackSequence();
  eng::Task TimeAttackCountdownThenFirstQuiz();
  void PrepareTimeAttackRun();
  void ShowFirstTimeAttackQuiz();
  // False when no quiz can be asked: nothing of a quiz is shown then.
  bool SetUpTimeAttackQuiz(bool isFirstQuiz);
  void EndTimeAttackWithoutQuiz();
  void LeaveTimeAttackRun();
  void RouteTimeAttackQuestion();
  eng::Task TimeAttackAnswerPress(int buttonNumber);
  void CountTimeAttackQuiz();
  void FinishTimeAttackRun();
  void CompleteTimeAttackQuiz();
  void TimeAttackNextQuiz();
  eng::Task ToggleTimeAttackScoreView();
  eng::Task TimeAttackBackToSelectPractice();
  eng::Task TimeAttackBackToTitle();
  void TimeAttackRetryPress();
  bool TimeAttackInterstitialDue(GameEnum::InterstitialTiming timing);
  // Browsing.
  eng::Task EnterBrowsing(GameEnum::TitleCanvasButton button);
  eng::Task ScoreViewSequence(GameEnum::ScoreViewCanvasButton button);
  eng::Task YakuViewSequence(GameEnum::YakuViewCanvasButton button);
  eng::Task QuizViewSequence(GameEnum::QuizViewButton button);
  void ShowViewQuiz(int quizNumber);
  void NextViewQuiz();
  // The quiz browser on `quizNumber`, faded in over the title that has just faded out.
  void FadeInQuizView(int quizNumber);
  eng::Task OpenLinkedQuiz(int quizNumber);
  void CopyQuizLink();

  // Leaves a menu screen for the title: the usual two fades around the state change.
  eng::Task BackToTitle(CanvasFacade* from);

  // Record and settings screens.
 public:
  void OnClick(GameEnum::RecordCanvasButton button);
  void OnClick(GameEnum::SettingCanvasButton button);

 private:
  eng::Task RecordSequence(GameEnum::RecordCanvasButton button);
  eng::Task SettingSequence(GameEnum::SettingCanvasButton button);
  eng::Task SwitchSettingPage();
  void StepSettingPress(GameEnum::SettingCanvasButton button);
  // The file the player confirmed on the export and import panel becomes the store and the
  // history in one commit, and every record and setting in memory is read again from it.
  void ImportConfirmedFile();

  // Review (director/Review.cpp): the skills due today, each asked with a hand as practice asks
  // them (a missed hand itself, a concept or a score-table cell with a fresh one), then the
  // weakest concept's hands. A concept missed in practice or review comes back with another
  // hand a few quizzes later.
 public:
  ReviewButtonDisplayer* reviewButtonDisplayer = nullptr;
  ReviewDonePanel* reviewDonePanel = nullptr;
  // Today's review: a hand for each due skill the bank can ask now, weakest first, up to what
  // is left of the daily limit.
  std::vector<ReviewPick> ReviewSession() const;
  // The same as quiz numbers.
  std::vector<int> DueReviewHands() const;
  // The skill schedule as of the history now (replayed as the history grows).
  const SkillSchedule* Skills() const;

 private:
  mutable std::optional<SkillSchedule> skillSchedule_;
  mutable SkillBankIndex skillIndex_;
  const SkillBankIndex* SkillIndex() const;
  std::map<std::string, int> relearned_;  // this run's relearning hands, per concept
  // After a quiz with a miss in practice or review: another hand of a missed concept, a few
  // quizzes on.
  void QueueRelearning(const std::vector<eng::AnswerEntry>& rows);

  enum class ReviewRun { None, DueHands, WeakPoints };
  ReviewRun reviewRun_ = ReviewRun::None;
  std::vector<int> weakPointDrill_;  // the hands the done panel offers
  std::string weakPointLabel_;
  void RefreshReviewButton();
  eng::Task StartReview();
  eng::Task StartWeakPointDrill();
  eng::Task ReviewBackToSelectPractice();
  // True when a review run had nothing left to ask and the done panel took over.
  bool ShowReviewDoneIfUsedUp(bool picked);
  void EndReviewRun();
};

}  // namespace rsd
