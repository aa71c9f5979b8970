// The director's handlers of the review: the missed hands due today, asked through the practice
// flow with a fixed pool, and after them a drill of the weakest concept's hands.
#include "flow/GameDirectorFacade.h"

#include <string>

#include "flow/FlowServices.h"
#include "flow/QuizScreens.h"
#include "flow/ReviewScreens.h"
#include "flow/Screens.h"
#include "flow/director/DirectorSupport.h"
#include "records/GameSettingManager.h"
#include "records/ReviewSchedule.h"
#include "records/WeakPointDrill.h"
#include "records/WeakPoints.h"
#include "selection/CurrentQuizManager.h"
#include "text/Text.h"

namespace rsd {

using namespace director;

namespace {

DrillRules CurrentDrillRules() {
  DrillRules r;
  if (const GameSettingManager* s = GameSettingManager::Instance()) {
    r.asked = s->Asked();
    r.houseRules = s->HouseRules();
    r.fuAnswerType = s->setting_FuAnswerType;
  }
  return r;
}

}  // namespace

std::vector<int> GameDirectorFacade::DueReviewHands() const {
  const eng::AnswerHistory* history = ports().history;
  const eng::Clock* clock = ports().clock;
  if (history == nullptr || clock == nullptr) return {};
  std::vector<int> due = DueReviewQuizzes(history->Entries(), EndOfLocalTodayUtcTicks(*clock), LocalDayEndOf(*clock));
  // Only what the bank can ask now is counted, so the label says how many the session will ask.
  const MahjongQuizDataManager* bank = MahjongQuizDataManager::Instance();
  if (bank != nullptr && bank->isDataLoaded) {
    const SelectionSettings settings = SelectionSettings::Current();
    const CurrentQuizManager* current = CurrentQuizManager::Instance();
    if (current != nullptr) std::erase_if(due, [&](int n) { return !current->CanAsk(bank->quizDataList, n, settings); });
  }
  return due;
}

void GameDirectorFacade::RefreshReviewButton() {
  if (reviewButtonDisplayer != nullptr) reviewButtonDisplayer->Show(static_cast<int>(DueReviewHands().size()));
}

eng::Task GameDirectorFacade::StartReview() {
  co_await WaitForBank();
  std::vector<int> due = DueReviewHands();
  // The button is disabled when nothing is due; should a press still arrive, it only refreshes it.
  if (due.empty()) {
    RefreshReviewButton();
    co_return;
  }
  eng::log::Write("復習 " + std::to_string(due.size()) + "問");
  reviewRun_ = ReviewRun::DueHands;
  weakPointDrill_.clear();
  if (reviewDonePanel != nullptr) reviewDonePanel->Hide();
  CurrentQuizManager::Instance()->fixedPool.emplace(due.begin(), due.end());
  co_await StartPractice();
}

bool GameDirectorFacade::ShowReviewDoneIfUsedUp(bool picked) {
  if (reviewRun_ == ReviewRun::None || picked) return false;
  const bool afterDueHands = reviewRun_ == ReviewRun::DueHands;
  CurrentScene() = Scene::REVIEW_DONE;
  commonQuizCanvasFacade->FadeOutCanvas();
  std::string detail(tx::Get(tx::review_done_no_more));
  std::string offer;
  weakPointDrill_.clear();
  if (afterDueHands) {
    const eng::AnswerHistory* history = ports().history;
    const MahjongQuizDataManager* bank = MahjongQuizDataManager::Instance();
    if (history != nullptr && bank != nullptr) {
      const DrillRules rules = CurrentDrillRules();
      const auto weakest = WeakestAskedConcept(WeakPoints(history->Entries(), bank->quizDataList), rules);
      if (weakest && ports().random != nullptr) {
        weakPointDrill_ = WeakPointDrill(bank->quizDataList, weakest->key, rules, RecentQuizzes(history->Entries()),
                                         *ports().random);
      }
      if (!weakPointDrill_.empty()) {
        weakPointLabel_ = weakest->label;
        detail = tx::Format<tx::review_done_weakest>(weakest->label, weakest->RatePercent());
        offer = tx::Format<tx::review_done_weak_offer>(weakPointDrill_.size());
      }
    }
  } else {
    detail = tx::Format<tx::review_done_weak_finished>(weakPointLabel_);
  }
  eng::log::Write(offer.empty() ? std::string("復習おわり")
                                : "復習おわり 弱点から " + std::to_string(weakPointDrill_.size()) + "問");
  if (reviewDonePanel != nullptr) reviewDonePanel->Show(std::string(tx::Get(tx::review_done_title)), detail, offer);
  return true;
}

eng::Task GameDirectorFacade::StartWeakPointDrill() {
  if (CurrentScene() != Scene::REVIEW_DONE || weakPointDrill_.empty()) co_return;
  PlaySE(GameEnum::GameSE::CURSOR);
  LockHold hold(&AnimationStateManager::IsAnimating_StartPractice);
  eng::log::Write("弱点から " + std::to_string(weakPointDrill_.size()) + "問");
  reviewRun_ = ReviewRun::WeakPoints;
  CurrentQuizManager::Instance()->fixedPool.emplace(weakPointDrill_.begin(), weakPointDrill_.end());
  weakPointDrill_.clear();
  if (reviewDonePanel != nullptr) reviewDonePanel->Hide();
  if (ShowReviewDoneIfUsedUp(SetUpQuiz())) co_return;
  RouteQuestion(false);
  commonQuizCanvasFacade->FadeInCanvas();
  co_await eng::Wait(FadeDuration());
}

eng::Task GameDirectorFacade::ReviewBackToSelectPractice() {
  if (CurrentScene() != Scene::REVIEW_DONE) co_return;
  PlaySE(GameEnum::GameSE::CURSOR);
  LockHold hold(&AnimationStateManager::IsAnimating_StartPractice);
  quizCanvasFacade->FadeOutCanvas();
  co_await eng::Wait(FadeDuration());
  EndReviewRun();
  CurrentScene() = Scene::SELECT_PRACTICE;
  selectPracticeCanvasFacade->ActivateTimeAttackButton();
  RefreshReviewButton();
  selectPracticeCanvasFacade->FadeInCanvas();
  co_await eng::Wait(FadeDuration());
}

void GameDirectorFacade::EndReviewRun() {
  reviewRun_ = ReviewRun::None;
  weakPointDrill_.clear();
  if (CurrentQuizManager* current = CurrentQuizManager::Instance()) current->fixedPool.reset();
  if (reviewDonePanel != nullptr) reviewDonePanel->Hide();
}

}  // namespace rsd
