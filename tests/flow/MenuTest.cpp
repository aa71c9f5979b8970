// Title and menu screens: the title's buttons, the time-attack gate, credit, review request and
// the ad-free period's two entry points.
#include <gtest/gtest.h>

#include "FlowTestSupport.h"
#include "ads/NoAdModeManager.h"
#include "engagement/ReviewRecords.h"
#include "flow/GameDirectorFacade.h"
#include "flow/Screens.h"
#include "persistence/GameConfig.h"
#include "platform/headless/HeadlessPorts.h"
#include "scene/Shortcuts.h"

namespace rsd::testing {
namespace {

using RQB = GameEnum::ReviewRequestCanvasButton;
using CB = GameEnum::CreditCanvasButton;

TEST(Title, SilentButtonsShareOrShowThePrivacyNoteAndStayOnTheTitle) {
  Game g;
  g.ToTitle();
  g.settings().Setting_IsSEOn = true;
  // No sister app is published: neither link is offered.
  EXPECT_FALSE(g.Press(TB::LINK_MARROWIND));
  EXPECT_FALSE(g.Press(TB::LINK_TALLYFORGE));
  ASSERT_TRUE(g.Press(TB::SHARE_THIS_APP));
  g.Advance(0.2);
  EXPECT_EQ(g.capture.requested.size(), 1u);
  EXPECT_TRUE(g.Logged("SHARE"));

  // The privacy note is the app's own text over the title, and the title waits under it.
  ASSERT_TRUE(g.Press(TB::PRIVACY_POLICY));
  EXPECT_TRUE(g.IsVisible("privacyPolicyPanel"));
  EXPECT_NE(g.TextOf("PrivacyPolicyText").find("外部へ送られることはありません"), std::string::npos);
  EXPECT_FALSE(g.PressableButton(ToQualifiedString(TB::START_PRACTICE)));
  ASSERT_TRUE(g.Press(TB::CLOSE_PRIVACY_POLICY));
  EXPECT_FALSE(g.IsVisible("privacyPolicyPanel"));
  EXPECT_TRUE(g.PressableButton(ToQualifiedString(TB::START_PRACTICE)));
  // Escape closes it too, and goes no further back.
  ASSERT_TRUE(g.Press(TB::PRIVACY_POLICY));
  eng::GameObject* escape = PressableButton(g.scene(), ShortcutTargets("Escape", g.scene()));
  ASSERT_NE(escape, nullptr);
  EXPECT_EQ(escape->name(), ToQualifiedString(TB::CLOSE_PRIVACY_POLICY));

  EXPECT_TRUE(g.url.opened.empty());
  EXPECT_TRUE(g.audio.Effects().empty());
  EXPECT_EQ(g.CurrentScene(), Scene::TITLE);
  EXPECT_FALSE(g.InputLocked());
}

TEST(Title, TheUpdateNoteShowsFromTheFirstFrameWithTheTitlesVersion) {
  Game g;
  g.Boot();
  EXPECT_TRUE(g.IsVisible("updateNoteObject"));
  EXPECT_EQ(g.TextOf("versionText"), std::string("Ver.") + RSD_VERSION);
  EXPECT_EQ(g.TextOf("updateNoteText"), g.TextOf("versionText") + "\u3000アプリのアイコンをリニューアルしました");
}

TEST(SelectPractice, TheTimeAttackButtonsGiveWayToAWarningWhenNoQuestionIsAsked) {
  using Fan = GameEnum::Setting_FanPractice;
  using Fu = GameEnum::Setting_FuPractice;
  using Sc = GameEnum::Setting_ScorePractice;
  struct Case {
    Fan fan;
    Fu fu;
    Sc score;
    bool buttons;
  };
  for (const Case& c : {Case{Fan::OffWithShow, Fu::OffWithoutShow, Sc::OffWithShow, false},
                        Case{Fan::OffWithShow, Fu::OffWithShow, Sc::On, true},
                        Case{Fan::On, Fu::OffWithoutShow, Sc::OffWithShow, true}}) {
    Game g;
    g.ToTitle();
    g.settings().Setting_FanPractice = c.fan;
    g.settings().Setting_FuPractice = c.fu;
    g.settings().Setting_ScorePractice = c.score;
    ASSERT_TRUE(g.Press(TB::START_PRACTICE));
    g.Advance(2 * kPastFade);
    EXPECT_EQ(g.IsVisible("SelectPracticeCanvasButton.TIMEATTACK_5Q"), c.buttons);
    EXPECT_EQ(g.IsVisible("SelectPracticeCanvasButton.TIMEATTACK_10Q"), c.buttons);
    EXPECT_EQ(g.IsVisible("warningMessage"), !c.buttons);
    // Back on the title and in again after a change: the gate is checked on every entry.
    ASSERT_TRUE(g.Press(SB::BACK_TO_TITLE));
    g.Advance(2 * kPastFade);
    g.settings().Setting_FanPractice = Fan::On;
    ASSERT_TRUE(g.Press(TB::START_PRACTICE));
    g.Advance(2 * kPastFade);
    EXPECT_TRUE(g.IsVisible("SelectPracticeCanvasButton.TIMEATTACK_5Q"));
    EXPECT_FALSE(g.IsVisible("warningMessage"));
  }
}

TEST(Credit, NoAdClickDoesNothingAndBackReturnsToTheTitle) {
  Game g;
  g.ToTitle();
  ASSERT_TRUE(g.Press(TB::CREDIT));
  g.Advance(2 * kPastFade);
  ASSERT_TRUE(g.Press(CB::NO_AD_CLICK)) << g.lastError;
  EXPECT_FALSE(g.InputLocked());
  g.Advance(0.5);
  EXPECT_EQ(g.CurrentScene(), Scene::CREDIT);
  ASSERT_TRUE(g.Press(CB::BACK_TO_TITLE));
  g.Advance(2 * kPastFade);
  EXPECT_EQ(g.CurrentScene(), Scene::TITLE);
  EXPECT_TRUE(g.IsVisible("TitleCanvas"));
}

TEST(ReviewRequest, ReviewStoresTheFlagBeforeOpeningTheStoreAndStays) {
  auto store = std::make_shared<eng::headless::MemoryStore>();
  GameHarnessOptions o = FixtureBank();
  o.store = store;
  Game g(o);
  g.ToTitle();
  g.settings().Setting_IsSEOn = true;
  ASSERT_TRUE(g.Press(TB::REVIEW_BUG_REPORT));
  g.Advance(2 * kPastFade);
  ASSERT_EQ(g.CurrentScene(), Scene::REVIEW_REQUEST);
  const int effects = static_cast<int>(g.audio.Effects().size());
  ASSERT_TRUE(g.Press(RQB::REVIEW));
  EXPECT_TRUE(UserReviewedManager::Instance()->IsUserReviewed);
  ASSERT_TRUE(store->durable().contains(GameConfig::Instance()->IsUserReviewedPrefsKey));
  EXPECT_EQ(std::get<std::int32_t>(store->durable().at(GameConfig::Instance()->IsUserReviewedPrefsKey)), 1);
  // The project's page, an address a desktop and a browser open as it is.
  ASSERT_EQ(g.url.opened.size(), 1u);
  EXPECT_EQ(g.url.opened[0], GameConfig::Instance()->ProjectPageUrl);
  EXPECT_TRUE(g.url.opened[0].starts_with("https://")) << g.url.opened[0];
  EXPECT_TRUE(g.Logged("レビュー画面へ遷移なりなんなり"));

  ASSERT_TRUE(g.Press(RQB::BUG_REPORT));
  ASSERT_EQ(g.url.opened.size(), 2u);
  EXPECT_EQ(g.url.opened[1], GameConfig::Instance()->BugReportUrl);
  EXPECT_TRUE(g.Logged("バグ報告"));
  EXPECT_EQ(static_cast<int>(g.audio.Effects().size()), effects);
  EXPECT_EQ(g.CurrentScene(), Scene::REVIEW_REQUEST);

  ASSERT_TRUE(g.Press(RQB::BACK_TO_TITLE));
  g.Advance(2 * kPastFade);
  EXPECT_EQ(g.CurrentScene(), Scene::TITLE);
}

TEST(NoAdPeriod, ARewardAtHalfPastElevenEndsEightCalendarDaysLaterAndASecondOneReplacesIt) {
  Game g;
  g.ToTitle();
  g.clock.SetLocal(eng::DateTime::FromCivil(2026, 3, 10, 23, 30, 0, eng::DateTimeKind::Local));
  g.game.director->OnWatchedRewardAd();
  NoAdModeManager& noAd = *NoAdModeManager::Instance();
  EXPECT_TRUE(noAd.IsNoAdMode);
  EXPECT_EQ(noAd.TillDateTime, eng::DateTime::FromCivil(2026, 3, 18));
  g.Step();
  EXPECT_EQ(g.TextOf("noAdTillDateTimeTextComponent"), "'26/3/17まで広告非表示");

  g.clock.SetLocal(eng::DateTime::FromCivil(2026, 3, 12, 8, 0, 0, eng::DateTimeKind::Local));
  g.game.director->OnWatchedRewardAd();
  EXPECT_EQ(noAd.TillDateTime, eng::DateTime::FromCivil(2026, 3, 20));

  g.game.director->FinishNoAdMode();
  EXPECT_FALSE(noAd.IsNoAdMode);
  EXPECT_EQ(noAd.TillDateTime, eng::DateTime::MinValue());
  g.Step();
  EXPECT_EQ(g.TextOf("noAdTillDateTimeTextComponent"), "");
}

TEST(NoAdPeriod, ThePeriodEndsByItselfOnceItsEndHasPassed) {
  Game g;
  g.ToTitle();
  g.game.director->OnWatchedRewardAd();
  ASSERT_TRUE(NoAdModeManager::Instance()->IsNoAdMode);
  g.clock.Advance(9 * 86400.0);
  g.Step();
  g.Step();
  EXPECT_FALSE(NoAdModeManager::Instance()->IsNoAdMode);
  EXPECT_TRUE(g.Logged("NoAdモード終了"));
}

TEST(NoAdNotice, FadesInStaysThreeSecondsAndFadesOut) {
  Game g;
  g.ToTitle();
  ASSERT_FALSE(g.Find("NoAdCanvas")->activeSelf());
  g.game.director->noAdCanvasFacade->ShowCanvas();
  g.Advance(kPastFade);
  EXPECT_TRUE(g.IsVisible("NoAdCanvas"));
  EXPECT_FLOAT_EQ(eng::headless::EffectiveAlpha(*g.Find("NoAdCanvas")), 1.0f);
  g.Advance(3.0 - kPastFade - 0.1);
  EXPECT_FLOAT_EQ(eng::headless::EffectiveAlpha(*g.Find("NoAdCanvas")), 1.0f);
  g.Advance(0.2 + kFade / 2);
  EXPECT_LT(eng::headless::EffectiveAlpha(*g.Find("NoAdCanvas")), 1.0f);
  EXPECT_TRUE(g.Find("NoAdCanvas")->activeSelf());
  g.Advance(kFade / 2 + 0.1);
  EXPECT_FALSE(g.Find("NoAdCanvas")->activeSelf());
  // It takes no lock: the title answers presses throughout.
  EXPECT_FALSE(g.InputLocked());
  EXPECT_EQ(g.CurrentScene(), Scene::TITLE);
}

}  // namespace
}  // namespace rsd::testing
