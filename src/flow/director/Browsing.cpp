// The director's handlers of the score-table browser, the yaku list and the quiz browser, and their
// entries from the title.
#include "flow/GameDirectorFacade.h"

#include <algorithm>
#include <string>

#include "engagement/ScreenshotShare.h"
#include "flow/BrowsingScreens.h"
#include "flow/FlowServices.h"
#include "flow/QuizScreens.h"
#include "flow/Screens.h"
#include "flow/YakuCatalog.h"
#include "flow/director/DirectorSupport.h"
#include "persistence/GameConfig.h"
#include "quizdata/MahjongQuizDataManager.h"
#include "scoring/ScoreTable.h"
#include "selection/CurrentQuizManager.h"
#include "text/Text.h"
#include "uikit/sound/Sound.h"

namespace rsd {

using namespace director;

namespace {

int LoadedQuizCount() {
  const MahjongQuizDataManager* bank = MahjongQuizDataManager::Instance();
  return bank != nullptr ? static_cast<int>(bank->quizDataList.size()) : 0;
}

bool BankStillLoading() {
  const MahjongQuizDataManager* bank = MahjongQuizDataManager::Instance();
  return bank != nullptr && !bank->isDataLoaded && !bank->loadError;
}

// A link as the message line shows it: one line of the narrowest text, so a long address keeps its
// start and its quiz and loses the middle.
std::string ShownLink(const std::string& link) {
  constexpr std::size_t kMost = 44, kHead = 24;
  const bool ascii = std::all_of(link.begin(), link.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (link.size() <= kMost || !ascii) return link;
  return link.substr(0, kHead) + "…" + link.substr(link.size() - (kMost - kHead - 1));
}

}  // namespace

eng::Task GameDirectorFacade::EnterBrowsing(GameEnum::TitleCanvasButton button) {
  using B = GameEnum::TitleCanvasButton;
  if (button == B::SCORE_VIEW) eng::log::Write("SCORE VIEW");
  if (button == B::YAKU_VIEW) yakuViewCanvasFacade->SetYakuView();

  PlaySE(GameEnum::GameSE::CURSOR);
  LockHold hold(&AnimationStateManager::IsAnimating_StartPractice);
  if (button == B::VIEW_QUIZ) {
    // The browser opens on the first quiz: right after start it may not have been read yet, and a
    // bank that could not be read at all leaves the player on the title.
    while (LoadedQuizCount() == 0 && BankStillLoading()) co_await eng::NextFrame();
    if (LoadedQuizCount() == 0) {
      eng::log::Write("問題データがないため問題を表示できません");
      co_return;
    }
  }
  titleCanvasFacade->HideQuizLinkMessage();
  titleCanvasFacade->FadeOutCanvas();
  co_await eng::Wait(FadeDuration());

  switch (button) {
    case B::SCORE_VIEW:
      CurrentScene() = Scene::SCORE_VIEW;
      scoreViewCanvasFacade->SetScoreView();
      scoreViewCanvasFacade->FadeInCanvas();
      scoreViewCanvasFacade->ExpandObjects();
      break;
    case B::YAKU_VIEW:
      CurrentScene() = Scene::YAKU_VIEW;
      yakuViewCanvasFacade->FadeInCanvas();
      yakuViewCanvasFacade->ExpandObjects();
      co_await eng::Wait(0.1);
      yakuViewCanvasFacade->SetYakuView();
      break;
    case B::VIEW_QUIZ:
      FadeInQuizView(0);
      break;
    default:
      break;
  }
  co_await eng::Wait(FadeDuration());
}

void GameDirectorFacade::FadeInQuizView(int quizNumber) {
  CurrentScene() = Scene::QUIZ_VIEW;
  CurrentQuizManager::Instance()->SetCurrentQuiz(quizNumber);
  commonQuizCanvasFacade->SetCurrentQuiz(false);
  ShowFullAnswer();
  quizViewFacade->RefreshCanvas();
  // A message left from the last visit would speak of a number no longer in the field.
  quizViewFacade->EnableOutOfRangeMessage(false);
  quizViewFacade->FadeInCanvas();
  commonQuizCanvasFacade->FadeInCanvas();
}

// ---- links to a hand ----

bool GameDirectorFacade::TakesQuizLink() {
  const Scene s = CurrentScene();
  return !InputLocked() && (s == Scene::TITLE || s == Scene::QUIZ_VIEW);
}

void GameDirectorFacade::OpenQuizLink(const QuizLinkTarget& target) {
  eng::log::Trace(kClass, "OpenQuizLink");
  if (target.kind == QuizLinkKind::NONE || !TakesQuizLink()) return;
  if (CurrentScene() == Scene::QUIZ_VIEW) {
    // Already browsing: the linked quiz in place, or the browser's own word on the number.
    if (target.kind == QuizLinkKind::BAD) {
      quizViewFacade->EnableOutOfRangeMessage(true, QuizNumberRefusal::OUT_OF_RANGE);
    } else if (target.quizNumber < LoadedQuizCount()) {
      ShowViewQuiz(target.quizNumber);
    } else {
      quizViewFacade->EnableOutOfRangeMessage(
          true, BankStillLoading() ? QuizNumberRefusal::STILL_LOADING : QuizNumberRefusal::NOT_LOADED);
    }
    return;
  }
  titleCanvasFacade->HidePrivacyPolicy();
  if (target.kind == QuizLinkKind::BAD) {
    titleCanvasFacade->ShowQuizLinkMessage(QuizViewFacade::RefusalText(QuizNumberRefusal::OUT_OF_RANGE));
    return;
  }
  Begin(OpenLinkedQuiz(target.quizNumber), "OpenQuizLink");
}

eng::Task GameDirectorFacade::OpenLinkedQuiz(int quizNumber) {
  LockHold hold(&AnimationStateManager::IsAnimating_StartPractice);
  // Right after start the bank may not have reached the linked quiz yet.
  while (LoadedQuizCount() <= quizNumber && BankStillLoading()) co_await eng::NextFrame();
  if (LoadedQuizCount() <= quizNumber) {
    titleCanvasFacade->ShowQuizLinkMessage(QuizViewFacade::RefusalText(QuizNumberRefusal::NOT_LOADED));
    co_return;
  }
  titleCanvasFacade->HideQuizLinkMessage();
  titleCanvasFacade->FadeOutCanvas();
  co_await eng::Wait(FadeDuration());
  FadeInQuizView(quizNumber);
  co_await eng::Wait(FadeDuration());
}

void GameDirectorFacade::CopyQuizLink() {
  eng::Clipboard* clipboard = ports().clipboard;
  const std::string link =
      QuizLinkAddress(GameConfig::Instance()->QuizLinkBaseUrl, CurrentQuizManager::Instance()->currentQuizNumber);
  const std::string refused = std::string(tx::Get(tx::share_copy_failed)) + "\n" + ShownLink(link);
  if (clipboard == nullptr) {
    quizViewFacade->ShowNote(refused);
    return;
  }
  // The answer may come frames later; by then the browser may show another quiz or be left.
  QuizViewFacade* facade = quizViewFacade;
  clipboard->CopyText(link, [facade, link, refused](bool copied) {
    if (CurrentScene() != Scene::QUIZ_VIEW) return;
    facade->ShowNote(copied ? tx::Format<tx::quizview_link_copied>(ShownLink(link)) : refused);
  });
}

// ---- score-table browser ----

void GameDirectorFacade::OnClick(GameEnum::ScoreViewCanvasButton button) {
  using B = GameEnum::ScoreViewCanvasButton;
  eng::log::Trace(kClass, "OnClick");
  if (InputLocked()) return;
  const GameEnum::ScoreViewFu page = CurrentScoreViewManager::Instance()->currentScoreViewFu;
  if (button == B::PREVIOUS_FU && page == GameEnum::ScoreViewFu::_20) return;
  if (button == B::FOLLOWING_FU && page == GameEnum::ScoreViewFu::_110) return;
  Begin(ScoreViewSequence(button), "OnClick(ScoreViewCanvasButton)");
}

eng::Task GameDirectorFacade::ScoreViewSequence(GameEnum::ScoreViewCanvasButton button) {
  using B = GameEnum::ScoreViewCanvasButton;
  switch (button) {
    case B::PREVIOUS_FU:
      PlaySE(GameEnum::GameSE::CHANGE_SETTING_PREVIOUS);
      CurrentScoreViewManager::Instance()->Previous();
      scoreViewCanvasFacade->SetScoreView();
      co_return;
    case B::FOLLOWING_FU:
      PlaySE(GameEnum::GameSE::CHANGE_SETTING_FOLLOWING);
      CurrentScoreViewManager::Instance()->Following();
      scoreViewCanvasFacade->SetScoreView();
      co_return;
    case B::BACK_TO_TITLE:
      co_await BackToTitle(scoreViewCanvasFacade);
      co_return;
    default:
      co_return;
  }
}

// ---- yaku list ----

void GameDirectorFacade::OnClick(GameEnum::YakuViewCanvasButton button) {
  using B = GameEnum::YakuViewCanvasButton;
  eng::log::Trace(kClass, "OnClick");
  if (InputLocked()) return;
  const GameEnum::CurrentYakuView page = CurrentYakuViewManager::Instance()->CurrentYakuView;
  if (button == B::PREVIOUS_FAN && page == GameEnum::CurrentYakuView::_1FAN) return;
  if (button == B::FOLLOWING_FAN && page == GameEnum::CurrentYakuView::YAKUMAN) return;
  Begin(YakuViewSequence(button), "OnClick(YakuViewCanvasButton)");
}

eng::Task GameDirectorFacade::YakuViewSequence(GameEnum::YakuViewCanvasButton button) {
  using B = GameEnum::YakuViewCanvasButton;
  switch (button) {
    case B::BACK_TO_TITLE:
      co_await BackToTitle(yakuViewCanvasFacade);
      co_return;
    case B::PREVIOUS_FAN:
      PlaySE(GameEnum::GameSE::CHANGE_SETTING_PREVIOUS);
      CurrentYakuViewManager::Instance()->Previous();
      yakuViewCanvasFacade->SetYakuView();
      co_return;
    case B::FOLLOWING_FAN:
      PlaySE(GameEnum::GameSE::CHANGE_SETTING_FOLLOWING);
      CurrentYakuViewManager::Instance()->Following();
      yakuViewCanvasFacade->SetYakuView();
      co_return;
    default:
      // A yaku: its explanation page, quietly; the list stays as it is.
      if (const std::string* url = YakuUrlOf(*GameConfig::Instance(), button)) OpenUrl(*url);
      co_return;
  }
}

// ---- quiz browser ----

void GameDirectorFacade::OnClick(GameEnum::QuizViewButton button) {
  eng::log::Trace(kClass, "OnClick");
  if (InputLocked()) return;
  Begin(QuizViewSequence(button), "OnClick(QuizViewButton)");
}

eng::Task GameDirectorFacade::QuizViewSequence(GameEnum::QuizViewButton button) {
  using B = GameEnum::QuizViewButton;
  switch (button) {
    case B::BACK: {
      PlaySE(GameEnum::GameSE::CURSOR);
      LockHold hold(&AnimationStateManager::IsAnimating_StartPractice);
      quizViewFacade->FadeOutCanvas();
      commonQuizCanvasFacade->FadeOutCanvas();
      co_await eng::Wait(FadeDuration());
      CurrentScene() = Scene::TITLE;
      titleCanvasFacade->FadeInCanvas();
      co_await eng::Wait(FadeDuration());
      co_return;
    }
    case B::NEXT_QUIZ:
      PlaySE(GameEnum::GameSE::CURSOR);
      NextViewQuiz();
      co_return;
    case B::COPY_LINK:
      PlaySE(GameEnum::GameSE::CURSOR);
      CopyQuizLink();
      co_return;
    default:
      // INPUT_NUMBER: the field takes the typing and reports the end of editing itself.
      co_return;
  }
}

void GameDirectorFacade::NextViewQuiz() {
  const int all = GameConfig::Instance()->AllQuizSum;
  if (all <= 0) return;
  int next = (CurrentQuizManager::Instance()->currentQuizNumber + 1) % all;
  if (next >= LoadedQuizCount()) {
    // Never past the quizzes read so far; a finished bank shorter than configured wraps at its end.
    if (BankStillLoading()) {
      quizViewFacade->EnableOutOfRangeMessage(true, QuizNumberRefusal::STILL_LOADING);
      return;
    }
    next = 0;
  }
  ShowViewQuiz(next);
}

void GameDirectorFacade::ShowViewQuiz(int quizNumber) {
  CurrentQuizManager::Instance()->SetCurrentQuiz(quizNumber);
  commonQuizCanvasFacade->SetCurrentQuiz(true);
  ShowFullAnswer();
  quizViewFacade->EnableOutOfRangeMessage(false);
}

void GameDirectorFacade::OnQuizeViewNumberInputFieldOnEndEdit(const std::string& inputText) {
  eng::log::Trace(kClass, "OnQuizeViewNumberInputFieldOnEndEdit");
  // An edit that ends while the browser fades in or out would draw a quiz over the screen that
  // follows; it is dropped like a press.
  if (InputLocked() || CurrentScene() != Scene::QUIZ_VIEW) return;
  const std::optional<std::int32_t> number = ParseQuizNumber(inputText);
  const int all = GameConfig::Instance()->AllQuizSum;
  if (!number || *number < 1 || *number > all) {
    quizViewFacade->EnableOutOfRangeMessage(true, QuizNumberRefusal::OUT_OF_RANGE);
    return;
  }
  if (*number > LoadedQuizCount()) {
    quizViewFacade->EnableOutOfRangeMessage(
        true, BankStillLoading() ? QuizNumberRefusal::STILL_LOADING : QuizNumberRefusal::NOT_LOADED);
    return;
  }
  ShowViewQuiz(*number - 1);
}

}  // namespace rsd
