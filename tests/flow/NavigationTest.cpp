// Start-up, the screen state, the input lock and the shape of a screen change.
#include <gtest/gtest.h>

#include "FlowTestSupport.h"
#include "ads/AdFlags.h"
#include "ads/AdMobConfig.h"
#include "ads/AttAuthorizationManager.h"
#include "ads/NoAdModeManager.h"
#include "timeattack/TimeAttackTimer.h"
#include "ads/ShowAdTimeManager.h"
#include "engagement/ReviewRecords.h"
#include "flow/GameDirectorFacade.h"
#include "flow/QuizScreens.h"
#include "flow/Screens.h"
#include "presentation/AnswerPanels.h"
#include "presentation/CurrentQuizSetter.h"
#include "selection/CurrentQuizChoiceDisplayer.h"
#include "persistence/AnimationConfig.h"
#include "persistence/DebugModeManager.h"
#include "persistence/FixedSettingManager.h"
#include "persistence/GameColor.h"
#include "persistence/GameConfig.h"
#include "persistence/GameText.h"
#include "quizdata/GameSprite.h"
#include "quizdata/KuipinListManager.h"
#include "quizdata/MahjongQuizDataManager.h"
#include "scoring/ScoreTable.h"
#include "selection/QuizChoicesManager.h"

namespace rsd::testing {
namespace {

TEST(StartUp, TitleFadesInUnderTheInputLockWhileTheBankLoads) {
  Game g;
  g.Boot();
  EXPECT_TRUE(g.InputLocked());
  EXPECT_EQ(g.CurrentScene(), Scene::TITLE);
  for (const char* hidden : {"SelectPracticeCanvas", "QuizCanvas", "commonQuizCanvasObject", "QuizScoreViewCanvas",
                             "CreditCanvas", "ReviewRequestCanvas", "SubReviewRequestCanvas", "NoAdCanvas"}) {
    EXPECT_FALSE(g.Find(hidden)->activeSelf()) << hidden;
  }
  EXPECT_EQ(g.TextOf("quizNumberText"), "No.");
  // A title press in the first fade duration is dropped: no sound, no lock change, no screen.
  g.settings().Setting_IsSEOn = true;
  g.Advance(0.5);
  ASSERT_TRUE(g.Press(TB::CREDIT)) << g.lastError;
  g.Advance(kFade);
  EXPECT_EQ(g.CurrentScene(), Scene::TITLE);
  EXPECT_EQ(g.Effects("se_cursor"), 0);
  EXPECT_FALSE(g.InputLocked());
  EXPECT_FALSE(g.MarkLocked());
  EXPECT_TRUE(g.IsVisible("TitleCanvas"));
  EXPECT_EQ(g.run().AnswerQuizSum_Ad, 0);
  EXPECT_EQ(g.run().LastAnswerQuizIndex, -1);
  EXPECT_FALSE(g.answered().IsAnswered || g.answered().IsCorrect || g.answered().IsScored);
}

TEST(StartUp, TheTitleTakesPressesBeforeTheBankHasFinishedLoading) {
  GameHarnessOptions o;  // the shipped bank: read over many frames
  Game g(o);
  g.Boot();
  g.Advance(kPastFade);
  const MahjongQuizDataManager& bank = *MahjongQuizDataManager::Instance();
  ASSERT_FALSE(bank.isDataLoaded);
  EXPECT_GT(bank.quizDataList.size(), 0u);
  EXPECT_FALSE(g.InputLocked());
  EXPECT_FLOAT_EQ(eng::headless::EffectiveAlpha(*g.Find("TitleCanvas")), 1.0f);
  ASSERT_TRUE(g.Press(TB::CREDIT)) << g.lastError;
  EXPECT_TRUE(g.InputLocked());
  g.Advance(2 * kPastFade);
  EXPECT_EQ(g.CurrentScene(), Scene::CREDIT);
}

template <class T>
int CountInScene(eng::Scene& scene) {
  int n = 0;
  scene.Visit([&](eng::GameObject& o) { n += o.GetComponent<T>() != nullptr ? 1 : 0; });
  return n;
}

template <class T>
void ExpectOnce(eng::Scene& scene) {
  EXPECT_EQ(CountInScene<T>(scene), 1) << typeid(T).name();
  EXPECT_NE(T::Instance(), nullptr) << typeid(T).name();
}

template <class... T>
void ExpectEachOnce(eng::Scene& scene) {
  (ExpectOnce<T>(scene), ...);
}

TEST(StartUp, EveryServiceIsInTheSceneOnceAndStartsFromItsInitialState) {
  Game g;
  g.ToTitle();
  ExpectEachOnce<AdMobConfig, AdMobInterstitialTimingManager, AttAuthorizationManager, InterstitialAdFlagManager,
                 RewardFlagManager, AnimationConfig, AnimationStateManager, CurrentGameRecordManager,
                 CurrentQuizChoicesManager, CurrentQuizIsAnsweredManager, CurrentQuizManager, CurrentSceneManager,
                 CurrentScoreViewManager, CurrentYakuViewManager, DebugModeManager, FixedSettingManager, GameColor,
                 GameConfig, GameSettingManager, GameSprite, GameText, KuipinListManager,
                 LastReviewRequestDatetimeManager, MahjongQuizDataManager, NoAdModeManager, QuizChoicesManager,
                 ReviewRequestTimingManager, ShowAdTimeManager, TargetQuizListManager, TimeAttackRecordManager,
                 TimeAttackRuleManager, TimeAttackTimerManager,
                 TotalGameRecordManager, UserReviewedManager, UserStartAppDateManager>(g.scene());
  EXPECT_EQ(ShowAdTimeManager::Instance()->LastShowAdTime, eng::DateTime::MinValue());
  EXPECT_EQ(CurrentScoreViewManager::Instance()->currentScoreViewFu, GameEnum::ScoreViewFu::_30);
  EXPECT_EQ(CurrentYakuViewManager::Instance()->CurrentYakuView, GameEnum::CurrentYakuView::_1FAN);
  EXPECT_EQ(g.run().TotalQuestionSum_CurrentGame, 0);
  EXPECT_EQ(g.run().TotalCorrectSum_CurrentGame, 0);
}

TEST(StartUp, WithLoggingOffNoLineIsWrittenAtAll) {
  GameHarnessOptions o = FixtureBank();
  o.logEnabled = false;
  Game g(o);
  g.ToTitle();
  ASSERT_TRUE(g.Press(TB::START_PRACTICE));
  g.Advance(2 * kPastFade);
  ASSERT_TRUE(g.Press(SB::NORMAL_PRACTICE));
  g.Advance(2 * kPastFade);
  g.Answer(false);
  EXPECT_TRUE(g.logLines.empty()) << g.logLines.front();
}

TEST(ScreenChange, TakesTwoFadesUnderTheLockAndChangesStateBetweenThem) {
  Game g;
  g.ToTitle();
  g.settings().Setting_IsSEOn = true;
  ASSERT_TRUE(g.Press(TB::CREDIT));
  EXPECT_EQ(g.Effects("se_cursor"), 1);
  EXPECT_TRUE(g.InputLocked());
  g.Advance(kFade - 0.1);
  EXPECT_EQ(g.CurrentScene(), Scene::TITLE);
  g.Advance(0.2);
  EXPECT_EQ(g.CurrentScene(), Scene::CREDIT);
  EXPECT_FALSE(g.Find("TitleCanvas")->activeSelf());
  EXPECT_TRUE(g.InputLocked());
  g.Advance(kFade);
  EXPECT_FALSE(g.InputLocked());
  EXPECT_TRUE(g.IsVisible("CreditCanvas"));
}

// From each screen, a second press while the change runs (the old screen fading out, then the new
// one fading in) is dropped; the first change completes as if it were alone.
struct SecondPressCase {
  const char* name;
  std::function<void(Game&)> reach;       // to the screen the change starts from
  std::function<bool(Game&)> first;       // starts the change
  std::function<bool(Game&)> second;      // pressed during the change
  Scene expected;
};

class SecondPress : public ::testing::TestWithParam<SecondPressCase> {};

TEST_P(SecondPress, IsDroppedOnEveryScreen) {
  const SecondPressCase& c = GetParam();
  for (double at : {0.3, kFade + 0.3}) {
    Game g;
    g.ToTitle();
    c.reach(g);
    ASSERT_TRUE(c.first(g)) << g.lastError;
    g.Advance(at);
    const int totalBefore = g.total().TotalQuestionSum;
    // The press reaches the director (the button is on screen) and is dropped there.
    EXPECT_TRUE(c.second(g)) << c.name << ": nothing on screen to press at " << at;
    g.Advance(2 * kPastFade);
    EXPECT_EQ(g.CurrentScene(), c.expected) << c.name << " at " << at;
    EXPECT_EQ(g.total().TotalQuestionSum, totalBefore);
    EXPECT_FALSE(g.InputLocked());
  }
}

void ToSelect(Game& g) {
  ASSERT_TRUE(g.Press(TB::START_PRACTICE));
  g.Advance(2 * kPastFade);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, SecondPress,
    ::testing::Values(
        SecondPressCase{"title to selection", [](Game&) {}, [](Game& g) { return g.Press(TB::START_PRACTICE); },
                        [](Game& g) { return g.Press(TB::CREDIT) || g.Press(SB::BACK_TO_TITLE); },
                        Scene::SELECT_PRACTICE},
        SecondPressCase{"selection to title", ToSelect, [](Game& g) { return g.Press(SB::BACK_TO_TITLE); },
                        [](Game& g) { return g.Press(SB::NORMAL_PRACTICE) || g.Press(TB::CREDIT); }, Scene::TITLE},
        SecondPressCase{"selection to practice", ToSelect, [](Game& g) { return g.Press(SB::NORMAL_PRACTICE); },
                        [](Game& g) { return g.Press(SB::BACK_TO_TITLE) || g.Press(QB::BACK_TO_TITLE); },
                        Scene::QUIZ_FAN},
        SecondPressCase{"practice to title",
                        [](Game& g) {
                          ToSelect(g);
                          ASSERT_TRUE(g.Press(SB::NORMAL_PRACTICE));
                          g.Advance(2 * kPastFade);
                        },
                        [](Game& g) { return g.Press(QB::BACK_TO_TITLE); },
                        [](Game& g) { return g.Press(QB::NEXT_QUIZ) || g.Press(TB::START_PRACTICE); }, Scene::TITLE},
        SecondPressCase{"credit to title",
                        [](Game& g) {
                          ASSERT_TRUE(g.Press(TB::CREDIT));
                          g.Advance(2 * kPastFade);
                        },
                        [](Game& g) { return g.Press(GameEnum::CreditCanvasButton::BACK_TO_TITLE); },
                        [](Game& g) { return g.Press(GameEnum::CreditCanvasButton::BACK_TO_TITLE) || g.Press(TB::CREDIT); },
                        Scene::TITLE},
        SecondPressCase{"title to review request", [](Game&) {},
                        [](Game& g) { return g.Press(TB::REVIEW_BUG_REPORT); },
                        [](Game& g) {
                          return g.Press(TB::SHARE_THIS_APP) || g.Press(GameEnum::ReviewRequestCanvasButton::BACK_TO_TITLE);
                        },
                        Scene::REVIEW_REQUEST}),
    [](const ::testing::TestParamInfo<SecondPressCase>& p) {
      std::string n = p.param.name;
      for (char& ch : n) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return n;
    });

TEST(ScreenChange, ASecondPressDuringTheChangeOpensNoUrlAndSharesNothing) {
  Game g;
  g.ToTitle();
  ASSERT_TRUE(g.Press(TB::REVIEW_BUG_REPORT));
  g.Advance(0.2);
  // The title is still on screen while it fades out; its silent buttons are dropped too.
  ASSERT_TRUE(g.Press(TB::PRIVACY_POLICY)) << g.lastError;
  ASSERT_TRUE(g.Press(TB::SHARE_THIS_APP)) << g.lastError;
  g.Advance(2 * kPastFade);
  EXPECT_TRUE(g.url.opened.empty());
  EXPECT_TRUE(g.capture.requested.empty());
  EXPECT_FALSE(g.scene().FindByName("privacyPolicyPanel")->activeSelf()) << "the privacy note waits behind";
}

TEST(Handlers, AValueOutsideTheButtonEnumerationEndsAtOnceWithoutEffect) {
  Game g;
  g.ToPractice();
  g.settings().Setting_IsSEOn = true;
  GameDirectorFacade& director = *g.game.director;
  const auto effects = g.audio.Effects().size();
  director.OnClick(static_cast<QB>(42));
  director.OnClick(static_cast<QB>(-1));
  director.OnClick(static_cast<TB>(42));
  director.OnClick(static_cast<SB>(42));
  director.OnClick(static_cast<GameEnum::CreditCanvasButton>(42));
  director.OnClick(static_cast<GameEnum::ReviewRequestCanvasButton>(42));
  g.Advance(2 * kPastFade);
  EXPECT_EQ(g.CurrentScene(), Scene::QUIZ_FAN);
  EXPECT_FALSE(g.InputLocked());
  EXPECT_FALSE(g.MarkLocked());
  EXPECT_EQ(g.audio.Effects().size(), effects);
  EXPECT_FALSE(g.answered().IsAnswered);
  EXPECT_TRUE(g.url.opened.empty());
  EXPECT_EQ(g.scene().sequenceFailures(), 0);
}

// Scripts, tests and logs find the practice screen's widgets by the names of the fields that hold them.
TEST(Scene, PracticeScreenObjectsAreNamedAfterTheFieldsThatReferToThem) {
  Game g;
  g.ToTitle();
  const QuizCanvasFacade& quiz = *g.game.director->quizCanvasFacade;
  const CurrentQuizSetter& strip = *quiz.currentQuizSetter;
  const ScoreViewButtonDisplayer& scoreView = *quiz.scoreViewButtonDisplayer;
  const CurrentQuizChoiceDisplayer& choices = *quiz.currentQuizChoiceDisplayer;
  const QuizResultMarkFlasher& marks = *quiz.quizResultMarkFlasher;
  const ChoiceButtonsTextDeleter& deleter = *quiz.choiceButtonsTextDeleter;
  struct Named {
    std::string name;
    const eng::GameObject* object;
  };
  std::vector<Named> names = {
      {"totalAnswerRateTextComponent", &strip.totalAnswerRateTextComponent->gameObject()},
      {"totalAnswerBreakdownTextComponent", &strip.totalAnswerBreakdownTextComponent->gameObject()},
      {"recent10AnswerRateTextComponent", &strip.recent10AnswerRateTextComponent->gameObject()},
      {"recent30AnswerRateTextComponent", &strip.recent30AnswerRateTextComponent->gameObject()},
      {"consecutiveCorrectAnswersTextComponent", &strip.consecutiveCorrectAnswersTextComponent->gameObject()},
      {"totalAnswerRateTextComponent_CurrentGame", &strip.totalAnswerRateTextComponent_CurrentGame->gameObject()},
      {"totalAnswerBreakdownTextComponent_CurrentGame",
       &strip.totalAnswerBreakdownTextComponent_CurrentGame->gameObject()},
      {"answerButtonsObject", strip.answerButtonsObject},
      {"scoreViewButtonsObject", strip.scoreViewButtonsObject},
      {"answerButtonsObject", scoreView.answerButtonsObject},
      {"scoreViewButtonsObject", scoreView.scoreViewButtonsObject},
      {"scoreViewButtonText", &scoreView.scoreViewButtonText->gameObject()},
      {"screenshotTextObject", deleter.screenshotTextObject},
      {"screenshotTextObject", choices.screenshotButtonTextObject},
  };
  ASSERT_EQ(choices.buttonsTextObjects.size(), 4u);
  ASSERT_EQ(deleter.textObjects, choices.buttonsTextObjects);
  for (std::size_t k = 0; k < 4; ++k) {
    const std::string index = "[" + std::to_string(k) + "]";
    names.push_back({"buttonsTextObjects" + index, choices.buttonsTextObjects[k]});
    names.push_back({"buttonTextComponents" + index, &choices.buttonTextComponents[k]->gameObject()});
    names.push_back({"correctMarks" + index, marks.correctMarks[k]});
    names.push_back({"wrongMarks" + index, marks.wrongMarks[k]});
    // Each caption and mark belongs to the answer button of the same number.
    const eng::GameObject* button = g.Find(ToQualifiedString(static_cast<QB>(k)));
    EXPECT_EQ(choices.buttonsTextObjects[k]->parent(), button) << k;
    EXPECT_EQ(marks.wrongMarks[k]->parent(), button) << k;
  }
  for (const Named& n : names) EXPECT_EQ(g.Find(n.name), n.object) << n.name;
}

// Whatever is on screen lies on the 720 × 1280 canvas, on every screen of this build.
TEST(Scene, EverythingShownLiesOnTheCanvas) {
  Game g;
  g.ToTitle();
  auto check = [&](const char* where) {
    g.scene().Visit([&](eng::GameObject& o) {
      if (!eng::headless::IsVisible(o)) return;
      const eng::Rect r = o.WorldRect();
      if (r.w <= 0 || r.h <= 0) return;
      EXPECT_GE(r.x, -0.5f) << where << ": " << o.name();
      EXPECT_GE(r.y, -0.5f) << where << ": " << o.name();
      EXPECT_LE(r.x + r.w, eng::kCanvasWidth + 0.5f) << where << ": " << o.name();
      EXPECT_LE(r.y + r.h, eng::kCanvasHeight + 0.5f) << where << ": " << o.name();
    });
  };
  check("title");
  ASSERT_TRUE(g.Press(TB::CREDIT));
  g.Advance(2 * kPastFade);
  check("credit");
  ASSERT_TRUE(g.Press(GameEnum::CreditCanvasButton::BACK_TO_TITLE));
  g.Advance(2 * kPastFade);
  ASSERT_TRUE(g.Press(TB::REVIEW_BUG_REPORT));
  g.Advance(2 * kPastFade);
  check("review request");
  ASSERT_TRUE(g.Press(GameEnum::ReviewRequestCanvasButton::BACK_TO_TITLE));
  g.Advance(2 * kPastFade);
  ASSERT_TRUE(g.Press(TB::START_PRACTICE));
  g.Advance(2 * kPastFade);
  check("selection");
  ASSERT_TRUE(g.Press(SB::NORMAL_PRACTICE));
  g.Advance(2 * kPastFade);
  // Nine quizzes: the tenth would bring an interstitial over the screen.
  for (int quiz = 0; quiz < 9; ++quiz) {
    check("question");
    g.FinishRight();
    check("answer");
    if (g.IsVisible("QuizCanvasButton.SHOW_SCORE_VIEW")) {
      ASSERT_TRUE(g.Press(QB::SHOW_SCORE_VIEW));
      g.Advance(kPastFade);
      check("score table");
    }
    ASSERT_TRUE(g.Press(QB::NEXT_QUIZ)) << g.lastError;
  }
}

TEST(SubReviewRequest, ItsButtonsLeadNowhere) {
  Game g;
  g.ToTitle();
  for (auto value : {GameEnum::SubReviewRequestButton::BACK, GameEnum::SubReviewRequestButton::REVIEW,
                     GameEnum::SubReviewRequestButton::BUG_REPORT}) {
    eng::GameObject* o = g.Find(ToQualifiedString(value));
    ASSERT_NE(o, nullptr);
    EXPECT_FALSE(g.IsVisible(ToQualifiedString(value)));
    o->GetComponent<eng::Button>()->onClick();
  }
  g.Advance(2 * kPastFade);
  EXPECT_EQ(g.CurrentScene(), Scene::TITLE);
  EXPECT_FALSE(g.InputLocked());
  EXPECT_TRUE(g.url.opened.empty());
  EXPECT_FALSE(g.Find("SubReviewRequestCanvas")->activeSelf());
}

}  // namespace
}  // namespace rsd::testing
