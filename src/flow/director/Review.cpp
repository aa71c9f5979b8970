// The director's handlers of the review: the skills due today by their replayed memory, each
// asked with a hand through the practice flow with a fixed pool, and after them a drill of the
// weakest concept's hands.
#include "flow/GameDirectorFacade.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "flow/FlowServices.h"
#include "flow/QuizScreens.h"
#include "flow/ReviewScreens.h"
#include "flow/Screens.h"
#include "flow/director/DirectorSupport.h"
#include "records/GameSettingManager.h"
#include "records/ReviewSchedule.h"
#include "records/WeakPointDrill.h"
#include "text/Text.h"
#include "records/WeakPoints.h"
#include "scoring/QuizAnswers.h"
#include "selection/CurrentQuizManager.h"
#include "text/Text.h"

namespace rsd {

using namespace director;

namespace {

// A missed concept comes back as the fourth quiz after the miss, at most twice a run.
constexpr int kRelearnAfterPicks = 4;
constexpr int kRelearnPerConcept = 2;

// Gathers the settings that decide which hands suit a drill. Without a settings manager the
// defaults of DrillRules stand. SkillIndex compares this with the rules of its index, so a setting
// that affects the index must be included here.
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

// Gives the memory schedule brought up to date with the answer history, or null while the history,
// the clock or a loaded bank is lacking. The director keeps the object; an import drops it, so
// callers should not hold on to the pointer.
const SkillSchedule* GameDirectorFacade::Skills() const {
  const eng::AnswerHistory* history = ports().history;
  const eng::Clock* clock = ports().clock;
  const MahjongQuizDataManager* bank = MahjongQuizDataManager::Instance();
  if (history == nullptr || clock == nullptr || bank == nullptr || !bank->isDataLoaded) return nullptr;
  // Built at the first call and again after an import has reset it; otherwise the same schedule is
  // updated.
  if (!skillSchedule_) skillSchedule_.emplace(kDefaultTargetRetention, LocalDayEndOf(*clock));
  if (const GameSettingManager* s = GameSettingManager::Instance()) {
    // Set at each call, so a changed setting counts from the next use. Dividing by 100.0 keeps the
    // fraction: 90 gives 0.9, where whole-number division would give 0.
    skillSchedule_->SetRetention(s->Setting_ReviewRetentionPercent / 100.0);
  }
  // The bank index's derived skills spare the replay deriving each quiz again.
  skillSchedule_->Update(history->Entries(), bank->quizDataList, SkillIndex());
  return &*skillSchedule_;
}

// The pointer is to the director's own index, whose contents are replaced when a later call finds
// other rules.
const SkillBankIndex* GameDirectorFacade::SkillIndex() const {
  const MahjongQuizDataManager* bank = MahjongQuizDataManager::Instance();
  if (bank == nullptr || !bank->isDataLoaded) return nullptr;
  const DrillRules rules = CurrentDrillRules();
  // Built again only when the rules or switches change (one derivation per bank hand).
  if (!skillIndex_.Built() || !(skillIndex_.Rules() == rules)) skillIndex_ = SkillBankIndex(bank->quizDataList, rules);
  return &skillIndex_;
}

// Picks today's hands: the due skills, less what was reviewed today, matched to hands not asked
// lately, then cut to those the present selection settings allow. The result is empty if the
// schedule or the index is not available.
std::vector<ReviewPick> GameDirectorFacade::ReviewSession() const {
  const SkillSchedule* skills = Skills();
  const SkillBankIndex* index = SkillIndex();
  if (skills == nullptr || index == nullptr) return {};
  const eng::Clock& clock = *ports().clock;
  const std::int64_t todayEnd = EndOfLocalTodayUtcTicks(clock);
  const std::int64_t now = clock.NowUtc().Ticks();
  const GameSettingManager* s = GameSettingManager::Instance();
  const int limit = s != nullptr ? s->Setting_ReviewDailyLimit : kDefaultDailyReviewLimit;
  // What remains of the daily limit. With a limit of 20 and 6 reviewed, 14 are left; with 25
  // reviewed, the result is held at 0 and not -5.
  const int left = std::max(0, limit - skills->ReviewedWhenDueOn(todayEnd));
  const auto& history = ports().history->Entries();
  std::vector<ReviewPick> picks =
      PickReviewHands(skills->Due(todayEnd, now), *index, RecentlyAsked(history, now), static_cast<std::uint64_t>(todayEnd), left);
  // Only what the bank can ask now is counted, so the label says how many the session will ask.
  const MahjongQuizDataManager* bank = MahjongQuizDataManager::Instance();
  const CurrentQuizManager* current = CurrentQuizManager::Instance();
  if (current != nullptr) {
    const SelectionSettings settings = SelectionSettings::Current();
    // Runs after the picking and adds no replacements, so the session may be shorter than the
    // limit allows.
    std::erase_if(picks, [&](const ReviewPick& p) { return !current->CanAsk(bank->quizDataList, p.quizNumber, settings); });
  }
  return picks;
}

// Used both for the number on the button and for the pool StartReview asks from, so the two are
// worked out alike.
std::vector<int> GameDirectorFacade::DueReviewHands() const {
  std::vector<int> hands;
  for (const ReviewPick& p : ReviewSession()) hands.push_back(p.quizNumber);
  return hands;
}

// After a miss, queues one more hand for the missed concept. The rows are taken to be one quiz:
// the first supplies the quiz number, the rules and the time attack flag for all of them.
void GameDirectorFacade::QueueRelearning(const std::vector<eng::AnswerEntry>& rows) {
  if (rows.empty() || rows.front().timeAttack) return;
  CurrentQuizManager* current = CurrentQuizManager::Instance();
  const MahjongQuizDataManager* bank = MahjongQuizDataManager::Instance();
  const SkillBankIndex* index = SkillIndex();
  if (current == nullptr || bank == nullptr || index == nullptr || ports().clock == nullptr) return;
  const int quiz = rows.front().quizNumber;
  // The number comes from an answer row, so it is checked against the bank before it is used as an
  // index.
  if (quiz < 0 || static_cast<std::size_t>(quiz) >= bank->quizDataList.size()) return;
  const QuizData& q = bank->quizDataList[static_cast<std::size_t>(quiz)];
  // Derived under the rules the answer was given with, not the ones set now.
  const QuizAnswers answers = Derive(q, rows.front().rules);
  // Nothing asked lately, nothing already waiting in this run.
  std::unordered_set<int> avoid = RecentlyAsked(ports().history->Entries(), ports().clock->NowUtc().Ticks());
  avoid.insert(quiz);
  // Hands in the fixed pool are left out because the run already has them to ask.
  if (current->fixedPool) avoid.insert(current->fixedPool->begin(), current->fixedPool->end());
  for (const auto& r : current->relearn) avoid.insert(r.quizNumber);
  for (const eng::AnswerEntry& row : rows) {
    if (row.correct) continue;
    for (const std::string& key :
         SkillsOf(row.question, q, answers, static_cast<GameEnum::Setting_FuAnswerType>(row.fuAnswerType))) {
      // A concept seen for the first time gets a count of 0 here. Once two hands have been queued
      // for it the test is 2 >= 2, and it is passed over.
      if (key.starts_with("cell.") || relearned_[key] >= kRelearnPerConcept) continue;
      SkillItem item;
      item.key = key;
      const auto pick = PickReviewHands({&item}, *index, avoid, static_cast<std::uint64_t>(row.attempt), 1);
      if (pick.empty()) continue;
      // Counted only when a hand was found, so a concept without one does not use up its share.
      ++relearned_[key];
      current->relearn.push_back({pick.front().quizNumber, kRelearnAfterPicks});
      eng::log::Write("もう一度 " + key + " No." + std::to_string(pick.front().quizNumber));
      return;  // one hand a quiz, for the first missed concept that has one
    }
  }
}

void GameDirectorFacade::RefreshReviewButton() {
  if (reviewButtonDisplayer != nullptr) reviewButtonDisplayer->Show(static_cast<int>(DueReviewHands().size()));
}

eng::Task GameDirectorFacade::StartReview() {
  // Waited for first, because without a loaded bank DueReviewHands is empty and the press would
  // look like one with nothing due.
  co_await WaitForBank();
  const std::vector<int> due = DueReviewHands();
  // The button is disabled when nothing is due; should a press still arrive, it only refreshes it.
  if (due.empty()) {
    RefreshReviewButton();
    co_return;
  }
  eng::log::Write("復習 " + std::to_string(due.size()) + "問");
  // Set before StartPractice, where PracticeMode reads it to choose the review's scenes.
  reviewRun_ = ReviewRun::DueHands;
  weakPointDrill_.clear();
  if (reviewDonePanel != nullptr) reviewDonePanel->Hide();
  // Replaces any earlier pool, and must be in place before StartPractice picks the first quiz.
  CurrentQuizManager::Instance()->fixedPool.emplace(due.begin(), due.end());
  co_await StartPractice();
}

// Closes a review run when SetUpQuiz found no further quiz, and returns true so that the caller
// opens no question. Outside a review, or with a quiz picked, it changes nothing.
bool GameDirectorFacade::ShowReviewDoneIfUsedUp(bool picked) {
  if (reviewRun_ == ReviewRun::None || picked) return false;
  // Only the due hands are followed by the offer of a drill; the drill itself ends with a closing
  // text and no offer.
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
      // A mistake made again and again comes first: hands where it changes the answer.
      if (const auto mistake = MostMadeMistake(history->Entries()); mistake && ports().random != nullptr) {
        weakPointDrill_ = MistakeDrill(bank->quizDataList, mistake->mistake, rules, RecentQuizzes(history->Entries()),
                                       *ports().random);
        if (!weakPointDrill_.empty()) {
          weakPointLabel_ = MistakeLabel(mistake->mistake);
          detail = tx::Format<tx::mistake_review_detail>(weakPointLabel_, mistake->count);
          offer = tx::Format<tx::review_done_weak_offer>(weakPointDrill_.size());
        }
      }
      // The weakest concept is looked for only if no repeated mistake gave a drill. If neither
      // gives any hands, the text stays at its default and the offer stays empty.
      const auto weakest = weakPointDrill_.empty()
                               ? WeakestAskedConcept(WeakPoints(history->Entries(), bank->quizDataList), rules)
                               : std::nullopt;
      if (weakest && ports().random != nullptr) {
        weakPointDrill_ = WeakPointDrill(bank->quizDataList, weakest->key, rules, RecentQuizzes(history->Entries()),
                                         *ports().random);
      }
      if (weakest && !weakPointDrill_.empty()) {
        weakPointLabel_ = weakest->label;
        detail = tx::Format<tx::review_done_weakest>(weakest->label, weakest->RatePercent());
        offer = tx::Format<tx::review_done_weak_offer>(weakPointDrill_.size());
      }
    }
  } else {
    // The label still names the drill just finished; it was stored when that drill was offered.
    detail = tx::Format<tx::review_done_weak_finished>(weakPointLabel_);
  }
  eng::log::Write(offer.empty() ? std::string("復習おわり")
                                : "復習おわり 弱点から " + std::to_string(weakPointDrill_.size()) + "問");
  if (reviewDonePanel != nullptr) reviewDonePanel->Show(std::string(tx::Get(tx::review_done_title)), detail, offer);
  return true;
}

eng::Task GameDirectorFacade::StartWeakPointDrill() {
  // The drill exists only as an offer on the closing panel, so a press in another scene or without
  // hands is ignored.
  if (CurrentScene() != Scene::REVIEW_DONE || weakPointDrill_.empty()) co_return;
  PlaySE(GameEnum::GameSE::CURSOR);
  LockHold hold(&AnimationStateManager::IsAnimating_StartPractice);
  eng::log::Write("弱点から " + std::to_string(weakPointDrill_.size()) + "問");
  reviewRun_ = ReviewRun::WeakPoints;
  CurrentQuizManager::Instance()->fixedPool.emplace(weakPointDrill_.begin(), weakPointDrill_.end());
  // Emptied after the hands are copied to the pool, so the same offer cannot be started twice.
  weakPointDrill_.clear();
  if (reviewDonePanel != nullptr) reviewDonePanel->Hide();
  // If none of the drill's hands can be asked now, the run closes again at once.
  if (ShowReviewDoneIfUsedUp(SetUpQuiz())) co_return;
  RouteQuestion(false);
  // Only this canvas was faded out by ShowReviewDoneIfUsedUp; the quiz canvas stayed, so it needs
  // no fade-in.
  commonQuizCanvasFacade->FadeInCanvas();
  co_await eng::Wait(FadeDuration());
}

eng::Task GameDirectorFacade::ReviewBackToSelectPractice() {
  if (CurrentScene() != Scene::REVIEW_DONE) co_return;
  PlaySE(GameEnum::GameSE::CURSOR);
  LockHold hold(&AnimationStateManager::IsAnimating_StartPractice);
  // The common quiz canvas is already gone by the time the closing panel shows.
  quizCanvasFacade->FadeOutCanvas();
  co_await eng::Wait(FadeDuration());
  EndReviewRun();
  CurrentScene() = Scene::SELECT_PRACTICE;
  selectPracticeCanvasFacade->ActivateTimeAttackButton();
  // The answers just given can change what is due, so the count is worked out again before the
  // screen appears.
  RefreshReviewButton();
  selectPracticeCanvasFacade->FadeInCanvas();
  co_await eng::Wait(FadeDuration());
}

// Returns everything to normal practice, and can be called when no review is running. The pool is
// reset to no value and not merely emptied, as an empty pool would still be a pool. The counts per
// concept go too, so each concept has its full share in the next run.
void GameDirectorFacade::EndReviewRun() {
  reviewRun_ = ReviewRun::None;
  weakPointDrill_.clear();
  relearned_.clear();
  if (CurrentQuizManager* current = CurrentQuizManager::Instance()) {
    current->fixedPool.reset();
    current->relearn.clear();
  }
  if (reviewDonePanel != nullptr) reviewDonePanel->Hide();
}

}  // namespace rsd
