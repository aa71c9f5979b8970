// What the player is told about the store: a failed save at once on any screen, the retry on the
// frame clock that gets it through (and says so), and on the title a store that could not be opened.
#include <gtest/gtest.h>

#include "FlowTestSupport.h"
#include "platform/headless/HeadlessPorts.h"
#include "scene/StoreNotice.h"

namespace rsd::testing {
namespace {

std::string NoticeLabel(Game& g, const std::string& name) {
  const std::string dump = g.Dump();
  const auto at = dump.find("\n" + name + "\t");
  if (at == std::string::npos) return "<absent>";
  const auto begin = at + name.size() + 2;
  return dump.substr(begin, dump.find('\n', begin) - begin);
}

eng::headless::MemoryStore& Memory(Game& g) { return dynamic_cast<eng::headless::MemoryStore&>(g.store()); }

std::int32_t DurableTotal(Game& g) {
  const auto& durable = Memory(g).durable();
  const auto it = durable.find("TotalQuestionSumPrefsKey");
  return it == durable.end() ? 0 : std::get<std::int32_t>(it->second);
}

TEST(StoreNotice, AFailedSaveIsToldAtOnceAndTheRetryKeepsItAndSaysSo) {
  Game g;
  g.ToPractice();
  EXPECT_EQ(NoticeLabel(g, "StoreNoticeText"), "<absent>");
  Memory(g).SetFlushFailure(eng::StoreProblem::DiskFull);
  g.FinishRight();
  g.Advance(0.05);
  ASSERT_EQ(g.total().TotalQuestionSum, 1) << "play goes on";
  EXPECT_EQ(NoticeLabel(g, "StoreNoticeText"), "記録を保存できませんでした（ディスクの空きがありません）");
  EXPECT_EQ(DurableTotal(g), 0);

  // The fault lasts: the retries keep failing without a word more, and the news fades.
  g.Advance(StoreNoticeDisplayer::kNewsSeconds + 0.1);
  EXPECT_EQ(NoticeLabel(g, "StoreNoticeText"), "<absent>");
  EXPECT_TRUE(g.store().Health().failing);

  Memory(g).SetFlushFailure(eng::StoreProblem::None);
  g.Advance(StoreNoticeDisplayer::kRetrySeconds + 0.1);
  EXPECT_EQ(DurableTotal(g), 1) << "the retry wrote what the failed save held";
  EXPECT_EQ(NoticeLabel(g, "StoreNoticeText"), "記録を保存しました");
  g.Advance(StoreNoticeDisplayer::kNewsSeconds + 0.1);
  EXPECT_EQ(NoticeLabel(g, "StoreNoticeText"), "<absent>");
}

TEST(StoreNotice, AStoreThatCouldNotBeOpenedIsToldOnTheTitleOnly) {
  GameHarnessOptions options = FixtureBank();
  auto store = std::make_shared<eng::headless::MemoryStore>();
  store->Health().openProblem = eng::StoreProblem::InUse;
  store->Health().refusedRows = 2;  // the larger news wins
  options.store = store;
  Game g(options);
  g.ToTitle();
  EXPECT_EQ(NoticeLabel(g, "StoreNoticeText"), "記録を読み込めませんでした（ほかのアプリが使用中です）");
  EXPECT_EQ(NoticeLabel(g, "StoreNoticeDetail"), "この回の成績と設定は保存されません");
  ASSERT_TRUE(g.Press(TB::START_PRACTICE)) << g.lastError;
  g.Advance(2 * kPastFade);
  ASSERT_EQ(g.CurrentScene(), Scene::SELECT_PRACTICE);
  EXPECT_EQ(NoticeLabel(g, "StoreNoticeText"), "<absent>") << "the other screens' tops stay clear";
}

TEST(StoreNotice, RefusedHistoryRowsAreCountedOnTheTitle) {
  GameHarnessOptions options = FixtureBank();
  auto store = std::make_shared<eng::headless::MemoryStore>();
  store->Health().refusedRows = 3;
  options.store = store;
  Game g(options);
  g.ToTitle();
  EXPECT_EQ(NoticeLabel(g, "StoreNoticeText"), "解答履歴のうち3件が読み取れず、除外しました");
}

}  // namespace
}  // namespace rsd::testing
