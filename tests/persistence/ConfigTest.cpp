#include <gtest/gtest.h>

#include <set>

#include "persistence/ConfigServices.h"
#include "persistence/StoredKeys.h"
#include "platform/headless/Harness.h"

namespace rsd {
namespace {

TEST(GameConfig, EveryKeyTextIsItsFieldNameAndUnique) {
  const GameConfig config;
  std::set<std::string> texts;
  for (const auto& [fieldName, field] : GameConfig::KeyFields()) {
    EXPECT_EQ(config.*field, fieldName);
    EXPECT_TRUE(fieldName.ends_with("PrefsKey")) << fieldName;
    EXPECT_TRUE(texts.insert(config.*field).second) << "shared key text " << config.*field;
  }
  // The store dump decodes by the same keys.
  std::set<std::string> dumpKeys;
  for (const auto& k : kStoredKeys) dumpKeys.emplace(k.name);
  EXPECT_EQ(texts, dumpKeys);
}

TEST(GameConfig, LinksAreRealAddresses) {
  const GameConfig config;
  std::set<std::string> yaku;
  for (const auto field : GameConfig::YakuUrlFields()) {
    EXPECT_TRUE((config.*field).starts_with("https://riichi.wiki/")) << config.*field;
    EXPECT_TRUE(yaku.insert(config.*field).second) << "two yaku share " << config.*field;
  }
  for (const std::string* url : {&config.ProjectPageUrl, &config.BugReportUrl, &config.ShareUrl_Android,
                                 &config.ShareUrl_iOS}) {
    EXPECT_TRUE(url->starts_with("https://")) << *url;
  }
  EXPECT_NE(config.ProjectPageUrl, config.BugReportUrl);
}

TEST(DebugModeManager, FirstFrameSwitchesLogAndTestLabel) {
  struct Case {
    bool debugMode, logEnabled, withLabel;
  };
  for (const Case c : {Case{false, false, true}, Case{true, true, true}, Case{true, false, false}}) {
    SCOPED_TRACE(testing::Message() << "debug " << c.debugMode << " log " << c.logEnabled);
    eng::headless::Harness harness;
    eng::GameObject& label = harness.scene().CreateObject("TestModeText");
    label.SetActive(!c.debugMode);
    auto& debug = harness.scene().CreateObject("DebugModeManager").AddComponent<DebugModeManager>();
    debug.DebugModeFlag = c.debugMode;
    debug.LogEnabled = c.logEnabled;
    debug.testModeTextObject = c.withLabel ? &label : nullptr;
    harness.Start();
    EXPECT_EQ(eng::log::Enabled(), c.logEnabled);
    EXPECT_EQ(label.activeSelf(), c.withLabel ? c.debugMode : !c.debugMode);
    EXPECT_EQ(DebugModeManager::Instance(), &debug);
  }
}

TEST(DebugModeManager, ShippedConfigurationHasEveryDebugSwitchOff) {
  const DebugModeManager shipped;
  for (const bool flag : {shipped.DebugModeFlag, shipped.LogEnabled, shipped.KuipinCheck, shipped.KuitanCheck,
                          shipped.PinDumoCheck, shipped.AllQuestionCheckMode, shipped.ResetNoAdFlag,
                          shipped.TestAdModeFlag, shipped.IsDebugNoAdReward(), shipped.IsDebugInterstitialAdMode()}) {
    EXPECT_FALSE(flag);
  }
}

}  // namespace
}  // namespace rsd
