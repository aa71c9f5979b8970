#include <gtest/gtest.h>

#include <optional>

#include "persistence/GameConfig.h"
#include "platform/headless/Harness.h"
#include "records/GameSettingManager.h"
#include "text/Text.h"

namespace rsd {
namespace {

using E = GameEnum;

const char* const kKeys[] = {
    "Setting_IsFanPractice_PrefsKey", "Setting_IsFuPractice_PrefsKey",      "Setting_IsScorePractice_PrefsKey",
    "Setting_IsSEOn_PrefsKey",        "Setting_QuizSum_PrefsKey",           "Setting_QuizScope_PrefsKey",
    "Setting_QuizOrder_PrefsKey",     "Setting_FuAnswerType_PrefsKey",      "Setting_ScoreAnswerType_PrefsKey",
    "Setting_IsKiriageManganOn_PrefsKey", "Setting_IsKuitanOn_PrefsKey",    "Setting_IsTsumoPinfuOn_PrefsKey"};

struct SettingsFixture : ::testing::Test {
  eng::headless::Harness h;
  GameSettingManager* settings = nullptr;
  eng::headless::MemoryStore& memory() { return dynamic_cast<eng::headless::MemoryStore&>(h.store()); }
  // Builds the services; the first frame runs LoadData.
  void Boot() {
    eng::GameObject& o = h.scene().CreateObject("Services");
    o.AddComponent<GameConfig>();
    settings = &o.AddComponent<GameSettingManager>();
    h.Start();
  }
};

TEST_F(SettingsFixture, FreshObjectThenEmptyStoreDefaults) {
  eng::GameObject& o = h.scene().CreateObject("Services");
  o.AddComponent<GameConfig>();
  settings = &o.AddComponent<GameSettingManager>();
  EXPECT_FALSE(settings->Setting_IsSEOn);  // a fresh object, before the first load
  EXPECT_TRUE(settings->Setting_IsKuitanOn);
  h.Start();
  EXPECT_EQ(settings->Setting_FanPractice, E::Setting_FanPractice::On);
  EXPECT_EQ(settings->Setting_FuPractice, E::Setting_FuPractice::On);
  EXPECT_EQ(settings->Setting_ScorePractice, E::Setting_ScorePractice::On);
  EXPECT_EQ(settings->setting_QuizSum, E::Setting_QuizSum::ALL);
  EXPECT_EQ(settings->setting_QuizScope, E::Setting_QuizScope::ALL);
  EXPECT_EQ(settings->setting_QuizOrder, E::Setting_QuizOrder::RANDOM);
  EXPECT_EQ(settings->setting_FuAnswerType, E::Setting_FuAnswerType::FLOOR_FU);
  EXPECT_EQ(settings->setting_ScoreAnswerType, E::Setting_ScoreAnswerType::ACTUAL);
  EXPECT_TRUE(settings->Setting_IsSEOn);
  EXPECT_FALSE(settings->Setting_IsKiriageManganOn);
  EXPECT_TRUE(settings->Setting_IsKuitanOn);
  EXPECT_TRUE(settings->Setting_IsTsumoPinfuOn);
  EXPECT_TRUE(h.store().Entries().empty());
  EXPECT_EQ(memory().flushCount(), 0);
}

TEST_F(SettingsFixture, StoredIntegerMappings) {
  struct Case {
    int stored;
    E::Setting_FanPractice fan;
    E::Setting_ScorePractice score;
    bool se;
    bool kiriage;
    bool kuitan;
  };
  const Case cases[] = {
      {0, E::Setting_FanPractice::OffWithShow, E::Setting_ScorePractice::OffWithShow, false, false, false},
      {1, E::Setting_FanPractice::On, E::Setting_ScorePractice::On, true, true, true},
      {2, E::Setting_FanPractice::OffWithoutShow, E::Setting_ScorePractice::On, false, true, false},
      {7, E::Setting_FanPractice::On, E::Setting_ScorePractice::On, false, true, false},
  };
  Boot();
  for (const Case& c : cases) {
    for (const char* key : kKeys) h.store().SetInt(key, c.stored);
    settings->LoadData();
    EXPECT_EQ(settings->Setting_FanPractice, c.fan) << c.stored;
    EXPECT_EQ(ToInt(settings->Setting_FuPractice), ToInt(c.fan)) << c.stored;
    EXPECT_EQ(settings->Setting_ScorePractice, c.score) << c.stored;
    EXPECT_EQ(settings->Setting_IsSEOn, c.se) << c.stored;
    EXPECT_EQ(settings->Setting_IsKiriageManganOn, c.kiriage) << c.stored;
    EXPECT_EQ(settings->Setting_IsKuitanOn, c.kuitan) << c.stored;
    EXPECT_EQ(settings->Setting_IsTsumoPinfuOn, c.kuitan) << c.stored;
    // An enumeration is taken as stored when it names a member, else it reads as its default.
    EXPECT_EQ(ToInt(settings->setting_QuizSum), c.stored <= 3 ? c.stored : 0);
    EXPECT_EQ(ToInt(settings->setting_ScoreAnswerType), c.stored <= 2 ? c.stored : 0);
    EXPECT_EQ(ToInt(settings->setting_QuizScope), c.stored <= 5 ? c.stored : 0);
    EXPECT_EQ(ToInt(settings->setting_QuizOrder), c.stored <= 2 ? c.stored : 0);
    EXPECT_EQ(ToInt(settings->setting_FuAnswerType), c.stored <= 1 ? c.stored : 0);
  }
}

TEST_F(SettingsFixture, AStoredNumberOutsideItsEnumerationIsLoggedByKey) {
  Boot();
  h.store().SetInt("Setting_QuizScope_PrefsKey", 6);
  h.store().SetInt("Setting_QuizOrder_PrefsKey", -1);
  h.store().SetInt("Setting_QuizSum_PrefsKey", 2);
  settings->LoadData();
  EXPECT_EQ(settings->setting_QuizScope, E::Setting_QuizScope::ALL);
  EXPECT_EQ(settings->setting_QuizOrder, E::Setting_QuizOrder::RANDOM);
  EXPECT_EQ(settings->setting_QuizSum, E::Setting_QuizSum::Q_50);
  EXPECT_TRUE(h.Logged("PrefsStore - Setting_QuizScope_PrefsKey: 6 is not a value of the setting; using the default"));
  EXPECT_TRUE(h.Logged("PrefsStore - Setting_QuizOrder_PrefsKey: -1 is not a value of the setting; using the default"));
  EXPECT_FALSE(h.Logged("PrefsStore - Setting_QuizSum_PrefsKey: 2 is not a value of the setting; using the default"));
}

// The review's two settings are stored as the numbers offered; any other number (a damaged store)
// reads as the default and is named in the log, and a reset writes the defaults back.
TEST_F(SettingsFixture, TheReviewsLimitAndTargetReadOnlyOfferedNumbers) {
  struct Case {
    std::optional<int> limit, retention;
    int readLimit, readRetention;
    bool logged;
  };
  for (const Case c : {Case{std::nullopt, std::nullopt, 20, 90, false}, Case{30, 85, 30, 85, false},
                       Case{10, 95, 10, 95, false}, Case{25, 101, 20, 90, true}, Case{0, -90, 20, 90, true}}) {
    SCOPED_TRACE(c.readLimit);
    h.store().DeleteKey("Setting_ReviewDailyLimit_PrefsKey");
    h.store().DeleteKey("Setting_ReviewRetentionPercent_PrefsKey");
    if (c.limit) h.store().SetInt("Setting_ReviewDailyLimit_PrefsKey", *c.limit);
    if (c.retention) h.store().SetInt("Setting_ReviewRetentionPercent_PrefsKey", *c.retention);
    if (settings == nullptr) Boot();
    settings->LoadData();
    EXPECT_EQ(settings->Setting_ReviewDailyLimit, c.readLimit);
    EXPECT_EQ(settings->Setting_ReviewRetentionPercent, c.readRetention);
    if (c.logged) {
      EXPECT_TRUE(h.Logged("PrefsStore - Setting_ReviewDailyLimit_PrefsKey: " + std::to_string(*c.limit) +
                           " is not a value of the setting; using the default"));
    }
  }
  settings->Setting_ReviewDailyLimit = 50;
  settings->Setting_ReviewRetentionPercent = 80;
  settings->SaveData();
  EXPECT_EQ(h.store().GetInt("Setting_ReviewDailyLimit_PrefsKey"), 50);
  EXPECT_EQ(h.store().GetInt("Setting_ReviewRetentionPercent_PrefsKey"), 80);
  settings->ResetSetting();
  EXPECT_EQ(h.store().GetInt("Setting_ReviewDailyLimit_PrefsKey"), 20);
  EXPECT_EQ(h.store().GetInt("Setting_ReviewRetentionPercent_PrefsKey"), 90);
}

TEST_F(SettingsFixture, SaveWritesStoredFormsAndFlushesOnce) {
  Boot();
  settings->Setting_FanPractice = E::Setting_FanPractice::OffWithShow;
  settings->Setting_FuPractice = E::Setting_FuPractice::OffWithoutShow;
  settings->Setting_ScorePractice = E::Setting_ScorePractice::OffWithShow;
  settings->setting_QuizScope = E::Setting_QuizScope::CHILD_ONLY;
  settings->Setting_IsKiriageManganOn = true;
  settings->SaveData();
  EXPECT_EQ(memory().flushCount(), 1);
  EXPECT_EQ(h.store().GetInt("Setting_IsFanPractice_PrefsKey"), 0);
  EXPECT_EQ(h.store().GetInt("Setting_IsFuPractice_PrefsKey"), 2);
  EXPECT_EQ(h.store().GetInt("Setting_IsScorePractice_PrefsKey"), 0);
  EXPECT_EQ(h.store().GetInt("Setting_QuizScope_PrefsKey"), 5);
  EXPECT_EQ(h.store().GetInt("Setting_IsKiriageManganOn_PrefsKey"), 1);
}

TEST(GameSettingManager, SavedSettingsSurviveARestart) {
  auto first = std::make_unique<eng::headless::Harness>();
  {
    eng::GameObject& o = first->scene().CreateObject("Services");
    o.AddComponent<GameConfig>();
    auto& s = o.AddComponent<GameSettingManager>();
    first->Start();
    s.Setting_FuPractice = E::Setting_FuPractice::OffWithoutShow;
    s.setting_QuizScope = E::Setting_QuizScope::CHILD_ONLY;
    s.Setting_IsKiriageManganOn = true;
    s.SaveData();
  }
  auto store = first->sharedStore();
  dynamic_cast<eng::headless::MemoryStore&>(*store).DropPending();  // only flushed writes survive
  first.reset();
  eng::headless::Harness restarted(store);
  eng::GameObject& o = restarted.scene().CreateObject("Services");
  o.AddComponent<GameConfig>();
  auto& again = o.AddComponent<GameSettingManager>();
  restarted.Start();
  EXPECT_EQ(again.Setting_FuPractice, E::Setting_FuPractice::OffWithoutShow);
  EXPECT_EQ(again.setting_QuizScope, E::Setting_QuizScope::CHILD_ONLY);
  EXPECT_TRUE(again.Setting_IsKiriageManganOn);
}

TEST_F(SettingsFixture, ResetWritesAllTwelveDefaults) {
  Boot();
  settings->Setting_IsSEOn = false;
  settings->Setting_IsKuitanOn = false;
  settings->setting_QuizOrder = E::Setting_QuizOrder::ASCENDING;
  settings->ResetSetting();
  EXPECT_EQ(memory().flushCount(), 1);
  const int expected[] = {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1};
  for (int k = 0; k < 12; ++k) EXPECT_EQ(h.store().GetInt(kKeys[k]), expected[k]) << kKeys[k];
  EXPECT_TRUE(settings->Setting_IsSEOn);
  EXPECT_EQ(settings->setting_QuizOrder, E::Setting_QuizOrder::RANDOM);
}

TEST_F(SettingsFixture, ValueOfTheWrongKindFallsBackAloneAndIsRepairedBySave) {
  h.store().SetText("Setting_IsSEOn_PrefsKey", "yes");
  h.store().SetFloat("Setting_QuizScope_PrefsKey", 2.0f);
  h.store().SetInt("Setting_IsKiriageManganOn_PrefsKey", 1);
  Boot();
  EXPECT_TRUE(settings->Setting_IsSEOn);
  EXPECT_EQ(settings->setting_QuizScope, E::Setting_QuizScope::ALL);
  EXPECT_TRUE(settings->Setting_IsKiriageManganOn);  // the good value next to them still loads
  int mentions = 0;
  for (const auto& line : h.logLines) mentions += line.find("Setting_IsSEOn_PrefsKey") != std::string::npos;
  EXPECT_GE(mentions, 1);
  settings->SaveData();
  EXPECT_EQ(h.store().GetInt("Setting_IsSEOn_PrefsKey"), 1);
  EXPECT_EQ(h.store().GetInt("Setting_QuizScope_PrefsKey"), 0);
}


// The language: the locale chooses it until the player stores one; a stored one wins; a run's
// --lang shows another without touching what is stored; reset goes back to the locale's.
struct LanguageFixture : SettingsFixture {
  void TearDown() override { tx::SetLanguage(tx::Language::Japanese); }
  void BootWith(const std::string& locale, int forRun = -1) {
    h.ports().locale = locale;
    h.ports().languageForRun = forRun;
    Boot();
  }
};

TEST_F(LanguageFixture, TheFirstStartFollowsTheLocale) {
  struct Case {
    const char* locale;
    tx::Language shown;
  };
  for (const Case& c : {Case{"", tx::Language::Japanese}, Case{"ja_JP.UTF-8", tx::Language::Japanese},
                        Case{"en_GB.UTF-8", tx::Language::English}, Case{"fr_FR", tx::Language::English}}) {
    h.ports().locale = c.locale;
    if (settings == nullptr) Boot();
    settings->LoadData();
    EXPECT_EQ(settings->Setting_Language, c.shown) << c.locale;
    EXPECT_EQ(tx::CurrentLanguage(), c.shown) << c.locale;
    EXPECT_FALSE(h.store().HasKey("Setting_Language_PrefsKey"));  // nothing is stored by looking
  }
}

TEST_F(LanguageFixture, AStoredLanguageWinsOverTheLocaleAndABadOneFallsBackToIt) {
  h.store().SetInt("Setting_Language_PrefsKey", 0);
  BootWith("en_US.UTF-8");
  EXPECT_EQ(tx::CurrentLanguage(), tx::Language::Japanese);
  h.store().SetInt("Setting_Language_PrefsKey", 7);
  settings->LoadData();
  EXPECT_EQ(tx::CurrentLanguage(), tx::Language::English);
  EXPECT_TRUE(h.Logged("PrefsStore - Setting_Language_PrefsKey: 7 is not a value of the setting; using the default"));
}

TEST_F(LanguageFixture, ARunsLanguageShowsUntilThePlayerChoosesAndIsNeverStored) {
  h.store().SetInt("Setting_Language_PrefsKey", 0);
  BootWith("", 1);
  EXPECT_EQ(tx::CurrentLanguage(), tx::Language::English);
  EXPECT_EQ(settings->Setting_Language, tx::Language::Japanese);
  settings->SaveData();
  EXPECT_EQ(h.store().GetInt("Setting_Language_PrefsKey"), 0);
  settings->ChooseLanguage(tx::Language::Japanese);  // the player's choice replaces the run's
  EXPECT_EQ(tx::CurrentLanguage(), tx::Language::Japanese);
}

TEST_F(LanguageFixture, AChoiceRefreshesBoundTextsAtOnceAndResetReturnsToTheLocale) {
  BootWith("de_DE.UTF-8");
  auto& label = h.scene().CreateObject("Label").AddComponent<eng::Text>();
  label.Bind(tx::Live(tx::settings_language));
  auto& plain = h.scene().CreateObject("Plain").AddComponent<eng::Text>();
  plain.text = "42";
  settings->ChooseLanguage(tx::Language::Japanese);
  settings->SaveData();
  EXPECT_EQ(h.store().GetInt("Setting_Language_PrefsKey"), 0);
  EXPECT_EQ(label.text, "言語");
  EXPECT_EQ(plain.text, "42");  // an unbound text is its screen's to set
  settings->ResetSetting();
  EXPECT_EQ(settings->Setting_Language, tx::Language::English);
  EXPECT_EQ(h.store().GetInt("Setting_Language_PrefsKey"), 1);
  EXPECT_EQ(label.text, "Language");
}

}  // namespace
}  // namespace rsd
