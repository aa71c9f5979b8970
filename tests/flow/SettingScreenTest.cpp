// The settings screen: stepping each setting with its sound, what is stored, the two pages and
// their switch, the reset, and the rewarded video that earns the ad-free period.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "FlowTestSupport.h"
#include "ads/AdMobAdapters.h"
#include "ads/AdMobFacade.h"
#include "ads/NoAdModeManager.h"
#include "flow/GameDirectorFacade.h"
#include "platform/headless/HeadlessPorts.h"
#include "uikit/sound/Sound.h"

namespace rsd::testing {
namespace {

using STB = GameEnum::SettingCanvasButton;
using S = GameSettingManager;

class SettingScreen : public ::testing::Test {
 protected:
  void SetUp() override { Boot(); }

  void Boot() {
    GameHarnessOptions o = FixtureBank();
    o.store = store_;
    g_.reset();
    g_ = std::make_unique<Game>(o);
    g_->ToTitle();
  }

  void Enter() {
    ASSERT_TRUE(g().Press(TB::SETTING)) << g().lastError;
    EXPECT_TRUE(g().InputLocked());
    g().Advance(2 * kPastFade);
    ASSERT_EQ(g().CurrentScene(), Scene::SETTING1);
    ASSERT_FALSE(g().InputLocked());
  }

  void SwitchPage() {
    ASSERT_TRUE(g().Press(STB::SWITCH_SETTING)) << g().lastError;
    g().Advance(2 * kPastFade);
    ASSERT_FALSE(g().InputLocked());
  }

  int FontOf(const char* name) { return g().Find(name)->GetComponent<eng::Text>()->fontSize; }

  Game& g() { return *g_; }
  std::shared_ptr<eng::headless::MemoryStore> store_ = std::make_shared<eng::headless::MemoryStore>();
  std::unique_ptr<Game> g_;
};

TEST_F(SettingScreen, EnteringShowsTheFirstPageWithEveryDefault) {
  Enter();
  EXPECT_TRUE(g().IsVisible("setting1Object"));
  EXPECT_FALSE(g().Find("setting2Object")->activeSelf());
  EXPECT_EQ(g().TextOf("settingTitleText"), "アプリ設定 1");
  EXPECT_EQ(g().TextOf("switchSettingButtonText"), "アプリ設定 2 へ");
  for (const char* name : {"isFanPracticeTextComponent", "isFuPracticeTextComponent", "isScorePracticeTextComponent"}) {
    EXPECT_EQ(g().TextOf(name), "する") << name;
    EXPECT_EQ(FontOf(name), 35) << name;
  }
  EXPECT_EQ(g().TextOf("settingQuizSumTextComponent"), "すべて");
  EXPECT_EQ(g().TextOf("settingQuizScopeTextComponent"), "すべて");
  EXPECT_EQ(g().TextOf("settingQuizOrderTextComponent"), "ランダム");
  // The second page's labels are kept up too, while hidden.
  EXPECT_EQ(g().TextOf("settingFuAnswerTypeTextComponent"), "切り上げ後\r\nの符");
  EXPECT_EQ(g().TextOf("settingScoreAnswerTypeTextComponent"), "最終アガリ\r\n点数");
  EXPECT_EQ(g().TextOf("settingIsSEOnTextComponent"), "ON");
  EXPECT_EQ(g().TextOf("settingIsKiriageManganOnTextComponent"), "なし");
  EXPECT_EQ(g().TextOf("settingIsKuitanOnTextComponent"), "あり");
  EXPECT_EQ(g().TextOf("settingIsTsumoPinfuOnTextComponent"), "あり");
}

// One press of one button: the label on the next frame, the sound, and the value a restart reads.
TEST_F(SettingScreen, EachButtonStepsItsSettingWithWrapAroundAndSavesAtOnce) {
  struct Case {
    const char* what;
    std::function<void(S&)> before;
    STB button;
    const char* label;
    const char* text;
    int fontSize;  // 0: the layout's size
    std::function<bool(const S&)> stored;
  };
  using Q = GameEnum::Setting_QuizSum;
  using Sc = GameEnum::Setting_ScorePractice;
  using F = GameEnum::Setting_FanPractice;
  const Case cases[] = {
      {"pool 100 → all", [](S& s) { s.setting_QuizSum = Q::Q_100; }, STB::SETTING_QUIZ_SUM_FOLLOWING,
       "settingQuizSumTextComponent", "すべて", 0, [](const S& s) { return s.setting_QuizSum == Q::ALL; }},
      {"pool all → 100", [](S& s) { s.setting_QuizSum = Q::ALL; }, STB::SETTING_QUIZ_SUM_PREVIOUS,
       "settingQuizSumTextComponent", "100問", 0, [](const S& s) { return s.setting_QuizSum == Q::Q_100; }},
      {"scope non-dealer → all", [](S& s) { s.setting_QuizScope = GameEnum::Setting_QuizScope::CHILD_ONLY; },
       STB::SETTING_QUIZ_SCOPE_FOLLOWING, "settingQuizScopeTextComponent", "すべて", 0,
       [](const S& s) { return s.setting_QuizScope == GameEnum::Setting_QuizScope::ALL; }},
      {"scope all → non-dealer", [](S&) {}, STB::SETTING_QUIZ_SCOPE_PREVIOUS, "settingQuizScopeTextComponent",
       "子アガリ\r\nのみ", 0, [](const S& s) { return s.setting_QuizScope == GameEnum::Setting_QuizScope::CHILD_ONLY; }},
      {"score asked, next", [](S&) {}, STB::SETTING_SCORE_FOLLOWING, "isScorePracticeTextComponent",
       "しない\r\n（解答表示）", 25, [](const S& s) { return s.Setting_ScorePractice == Sc::OffWithShow; }},
      {"score asked, previous", [](S&) {}, STB::SETTING_SCORE_PREVIOUS, "isScorePracticeTextComponent",
       "しない\r\n（解答表示）", 25, [](const S& s) { return s.Setting_ScorePractice == Sc::OffWithShow; }},
      {"score not asked, previous", [](S& s) { s.Setting_ScorePractice = Sc::OffWithShow; },
       STB::SETTING_SCORE_PREVIOUS, "isScorePracticeTextComponent", "する", 35,
       [](const S& s) { return s.Setting_ScorePractice == Sc::On; }},
      {"han asked, previous", [](S&) {}, STB::SETTING_FAN_PREVIOUS, "isFanPracticeTextComponent",
       "しない\r\n（解答非表示）", 25, [](const S& s) { return s.Setting_FanPractice == F::OffWithoutShow; }},
      {"fu hidden, next", [](S& s) { s.Setting_FuPractice = GameEnum::Setting_FuPractice::OffWithoutShow; },
       STB::SETTING_FU_FOLLOWING, "isFuPracticeTextComponent", "する", 35,
       [](const S& s) { return s.Setting_FuPractice == GameEnum::Setting_FuPractice::On; }},
      {"fu before rounding", [](S&) {}, STB::SETTING_FU_ANSWER_TYPE_FOLLOWING, "settingFuAnswerTypeTextComponent",
       "切り上げ前\r\nの符", 0,
       [](const S& s) { return s.setting_FuAnswerType == GameEnum::Setting_FuAnswerType::BEFORE_FU; }},
      {"score as called", [](S&) {}, STB::SETTING_SCORE_ANSWER_TYPE_PREVIOUS, "settingScoreAnswerTypeTextComponent",
       "コール形式の\r\n点数", 0,
       [](const S& s) { return s.setting_ScoreAnswerType == GameEnum::Setting_ScoreAnswerType::CALL; }},
      {"score as in the table", [](S&) {}, STB::SETTING_SCORE_ANSWER_TYPE_FOLLOWING,
       "settingScoreAnswerTypeTextComponent", "早見表の\r\n点数", 0,
       [](const S& s) { return s.setting_ScoreAnswerType == GameEnum::Setting_ScoreAnswerType::SCORE_VIEW; }},
      {"rounding up on", [](S&) {}, STB::SETTING_KIRIAGE_MANGAN_PREVIOUS, "settingIsKiriageManganOnTextComponent",
       "あり", 0, [](const S& s) { return s.Setting_IsKiriageManganOn; }},
      {"open all-simples off", [](S&) {}, STB::SETTING_KUITAN_FOLLOWING, "settingIsKuitanOnTextComponent", "なし", 0,
       [](const S& s) { return !s.Setting_IsKuitanOn; }},
      {"self-draw pinfu off", [](S&) {}, STB::SETTING_TSUMOPINFU_PREVIOUS, "settingIsTsumoPinfuOnTextComponent",
       "なし", 0, [](const S& s) { return !s.Setting_IsTsumoPinfuOn; }},
      {"reviews a day up", [](S&) {}, STB::SETTING_REVIEW_LIMIT_FOLLOWING, "settingReviewLimitTextComponent",
       "30問まで", 0, [](const S& s) { return s.Setting_ReviewDailyLimit == 30; }},
      {"reviews a day down from the least wraps", [](S& s) { s.Setting_ReviewDailyLimit = 10; },
       STB::SETTING_REVIEW_LIMIT_PREVIOUS, "settingReviewLimitTextComponent", "50問まで", 0,
       [](const S& s) { return s.Setting_ReviewDailyLimit == 50; }},
      {"target recall up", [](S&) {}, STB::SETTING_RETENTION_FOLLOWING, "settingRetentionTextComponent", "95%", 0,
       [](const S& s) { return s.Setting_ReviewRetentionPercent == 95; }},
      {"target recall up from the most wraps", [](S& s) { s.Setting_ReviewRetentionPercent = 95; },
       STB::SETTING_RETENTION_FOLLOWING, "settingRetentionTextComponent", "80%", 0,
       [](const S& s) { return s.Setting_ReviewRetentionPercent == 80; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store_ = std::make_shared<eng::headless::MemoryStore>();
    Boot();
    c.before(g().settings());
    Enter();
    // Buttons of a later page are pressed there.
    for (int page = 1; page < 3 && !g().PressableButton(ToQualifiedString(c.button)); ++page) SwitchPage();
    const auto effects = g().audio.Effects().size();
    ASSERT_TRUE(g().Press(c.button)) << g().lastError;
    EXPECT_FALSE(g().InputLocked());
    g().Step();
    EXPECT_EQ(g().TextOf(c.label), c.text);
    if (c.fontSize != 0) {
      EXPECT_EQ(FontOf(c.label), c.fontSize);
    }
    ASSERT_EQ(g().audio.Effects().size(), effects + 1);
    const bool previous = ToString(c.button).ends_with("PREVIOUS");
    EXPECT_EQ(g().audio.Effects().back(), previous ? SoundClips::kSettingPrevious : SoundClips::kSettingNext);
    EXPECT_TRUE(c.stored(g().settings()));
    store_->DropPending();  // only what was flushed survives
    Boot();
    EXPECT_TRUE(c.stored(g().settings()));
  }
}

TEST_F(SettingScreen, SteppingIntoAscendingOrderStartsItFromTheFirstQuiz) {
  using O = GameEnum::Setting_QuizOrder;
  struct Case {
    O from;
    STB button;
    O to;
    int index;
  };
  for (const Case& c : {Case{O::NOT_ANSWER, STB::SETTING_QUIZ_ORDER_FOLLOWING, O::ASCENDING, -1},
                        Case{O::RANDOM, STB::SETTING_QUIZ_ORDER_PREVIOUS, O::ASCENDING, -1},
                        Case{O::ASCENDING, STB::SETTING_QUIZ_ORDER_FOLLOWING, O::RANDOM, 17},
                        Case{O::RANDOM, STB::SETTING_QUIZ_ORDER_FOLLOWING, O::NOT_ANSWER, 17}}) {
    Boot();
    g().settings().setting_QuizOrder = c.from;
    g().run().LastAnswerQuizIndex = 17;
    Enter();
    ASSERT_TRUE(g().Press(c.button));
    EXPECT_EQ(g().settings().setting_QuizOrder, c.to);
    EXPECT_EQ(g().run().LastAnswerQuizIndex, c.index) << ToString(c.from) << " → " << ToString(c.to);
  }
}

TEST_F(SettingScreen, TheSoundButtonsAreHeardOnlyWhenTheyHaveJustSwitchedSoundOn) {
  Enter();
  SwitchPage();
  for (STB button : {STB::SETTING_SE_FOLLOWING, STB::SETTING_SE_PREVIOUS}) {
    g().settings().Setting_IsSEOn = false;
    auto effects = g().audio.Effects().size();
    ASSERT_TRUE(g().Press(button));
    EXPECT_TRUE(g().settings().Setting_IsSEOn);
    ASSERT_EQ(g().audio.Effects().size(), effects + 1) << ToString(button);
    EXPECT_EQ(g().audio.Effects().back(),
              button == STB::SETTING_SE_PREVIOUS ? SoundClips::kSettingPrevious : SoundClips::kSettingNext);
    g().Step();
    EXPECT_EQ(g().TextOf("settingIsSEOnTextComponent"), "ON");

    effects = g().audio.Effects().size();
    ASSERT_TRUE(g().Press(button));
    EXPECT_FALSE(g().settings().Setting_IsSEOn);
    EXPECT_EQ(g().audio.Effects().size(), effects) << ToString(button);
    g().Step();
    EXPECT_EQ(g().TextOf("settingIsSEOnTextComponent"), "OFF");
    EXPECT_EQ(std::get<std::int32_t>(store_->durable().at("Setting_IsSEOn_PrefsKey")), 0);
  }
}

TEST_F(SettingScreen, ResetShowsTheDefaultsOnTheNextFrameAndStoresThem) {
  S& s = g().settings();
  s.Setting_FanPractice = GameEnum::Setting_FanPractice::OffWithoutShow;
  s.setting_QuizSum = GameEnum::Setting_QuizSum::Q_50;
  s.setting_QuizOrder = GameEnum::Setting_QuizOrder::ASCENDING;
  s.setting_ScoreAnswerType = GameEnum::Setting_ScoreAnswerType::CALL;
  s.Setting_IsKiriageManganOn = true;
  s.Setting_IsKuitanOn = false;
  s.SaveData();
  Enter();
  ASSERT_EQ(g().TextOf("isFanPracticeTextComponent"), "しない\r\n（解答非表示）");
  ASSERT_TRUE(g().Press(STB::RESET_SETTING));
  EXPECT_EQ(g().audio.Effects().back(), SoundClips::kDelete);
  g().Step();
  EXPECT_EQ(g().TextOf("isFanPracticeTextComponent"), "する");
  EXPECT_EQ(FontOf("isFanPracticeTextComponent"), 35);
  EXPECT_EQ(g().TextOf("settingQuizSumTextComponent"), "すべて");
  EXPECT_EQ(g().TextOf("settingQuizOrderTextComponent"), "ランダム");
  EXPECT_EQ(g().TextOf("settingScoreAnswerTypeTextComponent"), "最終アガリ\r\n点数");
  EXPECT_EQ(g().TextOf("settingIsKiriageManganOnTextComponent"), "なし");
  EXPECT_EQ(g().TextOf("settingIsKuitanOnTextComponent"), "あり");
  const std::map<std::string, std::int32_t> stored = {
      {"Setting_IsFanPractice_PrefsKey", 1}, {"Setting_IsFuPractice_PrefsKey", 1},
      {"Setting_IsScorePractice_PrefsKey", 1}, {"Setting_IsSEOn_PrefsKey", 1},
      {"Setting_QuizSum_PrefsKey", 0}, {"Setting_QuizScope_PrefsKey", 0},
      {"Setting_QuizOrder_PrefsKey", 0}, {"Setting_FuAnswerType_PrefsKey", 0},
      {"Setting_ScoreAnswerType_PrefsKey", 0}, {"Setting_IsKiriageManganOn_PrefsKey", 0},
      {"Setting_IsKuitanOn_PrefsKey", 1}, {"Setting_IsTsumoPinfuOn_PrefsKey", 1}};
  for (const auto& [key, value] : stored) {
    ASSERT_TRUE(store_->durable().contains(key)) << key;
    EXPECT_EQ(std::get<std::int32_t>(store_->durable().at(key)), value) << key;
  }
}

TEST_F(SettingScreen, ThePageSwitchFadesUnderTheLockAndDropsASecondPress) {
  Enter();
  g().settings().Setting_IsSEOn = true;
  const int cursors = g().Effects(SoundClips::kCursor);
  ASSERT_TRUE(g().Press(STB::SWITCH_SETTING));
  EXPECT_TRUE(g().Logged("SWITCH SETTING"));
  EXPECT_EQ(g().Effects(SoundClips::kCursor), cursors + 1);
  EXPECT_TRUE(g().InputLocked());
  g().Advance(0.5);
  // The first page is fading out but still takes the press; the director drops it.
  EXPECT_LT(eng::headless::EffectiveAlpha(*g().Find("setting1Object")), 1.0f);
  ASSERT_TRUE(g().Press(STB::SWITCH_SETTING)) << g().lastError;
  ASSERT_TRUE(g().Press(STB::SETTING_QUIZ_SUM_FOLLOWING)) << g().lastError;
  EXPECT_EQ(g().Effects(SoundClips::kCursor), cursors + 1);
  EXPECT_EQ(g().settings().setting_QuizSum, GameEnum::Setting_QuizSum::ALL);
  EXPECT_EQ(g().CurrentScene(), Scene::SETTING1);
  g().Advance(0.6);
  EXPECT_EQ(g().CurrentScene(), Scene::SETTING2);
  EXPECT_EQ(g().TextOf("settingTitleText"), "アプリ設定 2");
  EXPECT_EQ(g().TextOf("switchSettingButtonText"), "アプリ設定 3 へ");
  EXPECT_FALSE(g().Find("setting1Object")->activeSelf());
  EXPECT_TRUE(g().InputLocked());
  g().Advance(kPastFade);
  EXPECT_FALSE(g().InputLocked());
  EXPECT_FLOAT_EQ(eng::headless::EffectiveAlpha(*g().Find("setting2Object")), 1.0f);

  // On to the last page, which leads back to the first; then out, and the next entry starts on
  // the first page.
  SwitchPage();
  EXPECT_EQ(g().CurrentScene(), Scene::SETTING2);
  EXPECT_EQ(g().TextOf("settingTitleText"), "アプリ設定 3");
  EXPECT_EQ(g().TextOf("switchSettingButtonText"), "アプリ設定 1 へ");
  EXPECT_TRUE(g().IsVisible("setting3Object"));
  EXPECT_FALSE(g().Find("setting2Object")->activeSelf());
  SwitchPage();
  EXPECT_EQ(g().CurrentScene(), Scene::SETTING1);
  EXPECT_EQ(g().TextOf("settingTitleText"), "アプリ設定 1");
  EXPECT_TRUE(g().IsVisible("setting1Object"));
  EXPECT_FALSE(g().Find("setting2Object")->activeSelf());
  SwitchPage();
  ASSERT_TRUE(g().Press(STB::BACK_TO_TITLE));
  g().Advance(2 * kPastFade);
  EXPECT_EQ(g().CurrentScene(), Scene::TITLE);
  EXPECT_FALSE(g().Find("SettingCanvas")->activeSelf());
  Enter();
  EXPECT_TRUE(g().IsVisible("setting1Object"));
  EXPECT_FALSE(g().Find("setting2Object")->activeSelf());
  EXPECT_EQ(g().TextOf("settingTitleText"), "アプリ設定 1");
  EXPECT_EQ(g().TextOf("switchSettingButtonText"), "アプリ設定 2 へ");
}

// A number stored by something else than this app: its label is left as it was, and a step lands
// on a real value.
TEST_F(SettingScreen, AStoredValueOutsideItsListKeepsItsLabelAndStepsOntoTheList) {
  Enter();
  ASSERT_EQ(g().TextOf("settingQuizSumTextComponent"), "すべて");
  g().settings().setting_QuizSum = static_cast<GameEnum::Setting_QuizSum>(-7);
  g().Step();
  EXPECT_EQ(g().TextOf("settingQuizSumTextComponent"), "すべて");
  ASSERT_TRUE(g().Press(STB::SETTING_QUIZ_SUM_FOLLOWING));
  EXPECT_TRUE(IsDefined<GameEnum::Setting_QuizSum>(ToInt(g().settings().setting_QuizSum)));
  g().settings().setting_QuizScope = static_cast<GameEnum::Setting_QuizScope>(9);
  ASSERT_TRUE(g().Press(STB::SETTING_QUIZ_SCOPE_PREVIOUS));
  EXPECT_EQ(g().settings().setting_QuizScope, GameEnum::Setting_QuizScope::OVER_5FAN_ONLY);  // (9 + 6 - 1) mod 6
}

// The whole road of the reward: the button, the network's video with its countdown, the reward,
// the ad-free period until 00:00 of the eighth day, its label on the title, and the end.
TEST_F(SettingScreen, TheRewardedVideoEarnsTheAdFreePeriodAndItsEndBringsTheAdsBack) {
  g().clock.SetLocal(eng::DateTime::FromCivil(2026, 12, 23, 21, 15, 0, eng::DateTimeKind::Local));
  g().settings().Setting_IsSEOn = true;
  g().Advance(0.5);
  ASSERT_TRUE(g().IsVisible("TestAdBanner"));
  Enter();
  const auto effects = g().audio.Effects().size();
  ASSERT_TRUE(g().Press(STB::NO_AD_REWARD));
  EXPECT_TRUE(g().Logged("NO AD"));
  EXPECT_EQ(g().audio.Effects().size(), effects);
  EXPECT_FALSE(g().InputLocked());
  g().Step();
  ASSERT_EQ(g().adNetwork.CurrentlyShowing(), eng::testads::Showing::Rewarded);
  EXPECT_TRUE(g().IsVisible("TestAdRewarded"));
  EXPECT_EQ(g().TextOf("TestAdRewardedCountdown"), "5");
  EXPECT_FALSE(g().IsVisible("TestAdRewardedClose"));
  // The video covers the screen: its buttons cannot be reached.
  EXPECT_FALSE(g().PressableButton(ToQualifiedString(STB::BACK_TO_TITLE)));
  g().Advance(3.0);
  EXPECT_FALSE(NoAdModeManager::Instance()->IsNoAdMode);
  g().Advance(2.5);
  NoAdModeManager& noAd = *NoAdModeManager::Instance();
  ASSERT_TRUE(noAd.IsNoAdMode);
  EXPECT_EQ(noAd.TillDateTime, eng::DateTime::FromCivil(2026, 12, 31));
  EXPECT_EQ(std::get<std::int32_t>(store_->durable().at("IsNoAdMode_PrefsKey")), 1);
  ASSERT_TRUE(g().IsVisible("TestAdRewardedClose"));
  ASSERT_TRUE(g().Press("TestAdRewardedClose"));
  g().Advance(0.2);
  EXPECT_EQ(g().adNetwork.CurrentlyShowing(), eng::testads::Showing::None);
  EXPECT_FALSE(g().IsVisible("TestAdBanner"));
  EXPECT_EQ(g().CurrentScene(), Scene::SETTING1);

  ASSERT_TRUE(g().Press(STB::BACK_TO_TITLE)) << g().lastError;
  g().Advance(2 * kPastFade);
  EXPECT_EQ(g().TextOf("noAdTillDateTimeTextComponent"), "'26/12/30まで広告非表示");
  // No interstitial while the period runs: the adapter refuses to show one.
  AdMobFacade* ads = g().game.director->adMobFacade;
  ASSERT_NE(ads, nullptr);
  EXPECT_TRUE(ads->adMobInterstitial->isNoAdMode);
  EXPECT_TRUE(ads->adMobBanner->isNoAdMode);

  // A restart keeps the period; once midnight has passed, the ads come back, once.
  Boot();
  g().clock.SetLocal(eng::DateTime::FromCivil(2026, 12, 30, 23, 59, 0, eng::DateTimeKind::Local));
  g().Step();
  EXPECT_TRUE(NoAdModeManager::Instance()->IsNoAdMode);
  EXPECT_EQ(g().TextOf("noAdTillDateTimeTextComponent"), "'26/12/30まで広告非表示");
  g().clock.SetLocal(eng::DateTime::FromCivil(2026, 12, 31, 0, 0, 1, eng::DateTimeKind::Local));
  g().Advance(0.5);
  EXPECT_FALSE(NoAdModeManager::Instance()->IsNoAdMode);
  EXPECT_EQ(std::count(g().logLines.begin(), g().logLines.end(), "NoAdモード終了"), 1);
  EXPECT_EQ(std::get<std::int32_t>(store_->durable().at("IsNoAdMode_PrefsKey")), 0);
  EXPECT_EQ(g().TextOf("noAdTillDateTimeTextComponent"), "");
  g().Advance(0.5);
  EXPECT_TRUE(g().IsVisible("TestAdBanner"));
}

// With no video to show, nothing happens and the screen goes on answering presses.
TEST_F(SettingScreen, ARewardPressWithNoVideoLoadedLeavesTheScreenAsItIs) {
  // A network with nothing to fill, from the first request on.
  GameHarnessOptions o = FixtureBank();
  o.store = store_;
  g_.reset();
  g_ = std::make_unique<Game>(o);
  g().adNetwork.SetFillRate(0.0);
  g().ToTitle();
  Enter();
  ASSERT_TRUE(g().Press(STB::NO_AD_REWARD));
  g().Advance(0.2);
  EXPECT_TRUE(g().Logged("リワード読み込み失敗"));
  EXPECT_EQ(g().adNetwork.CurrentlyShowing(), eng::testads::Showing::None);
  EXPECT_FALSE(NoAdModeManager::Instance()->IsNoAdMode);
  ASSERT_TRUE(g().Press(STB::SETTING_QUIZ_SUM_FOLLOWING)) << g().lastError;
  EXPECT_EQ(g().settings().setting_QuizSum, GameEnum::Setting_QuizSum::Q_10);
}

}  // namespace
}  // namespace rsd::testing
