// Export and import on the record screen, where the platform has files the player picks by hand
// (the page): the file downloaded after play imports into a fresh store whole and the screens show
// it at once; a faulty file is refused with its reason and changes nothing; the desktop, without
// such files, offers neither.
#include <gtest/gtest.h>

#include <deque>

#include "FlowTestSupport.h"
#include "persistence/ExportFile.h"
#include "platform/headless/HeadlessPorts.h"
#include "records/ExchangePanel.h"
#include "text/Text.h"

namespace rsd::testing {
namespace {

using RB = GameEnum::RecordCanvasButton;

// The browser's downloads and file picker: what was saved, and what the player picks next.
struct FakeFiles : eng::RecordFiles {
  std::vector<std::pair<std::string, std::string>> saved;
  int picks = 0;
  std::deque<Picked> toPick;
  bool Save(std::string_view fileName, std::string_view bytes) override {
    saved.emplace_back(fileName, bytes);
    return true;
  }
  void Pick() override { ++picks; }
  std::optional<Picked> TakePicked() override {
    if (toPick.empty()) return std::nullopt;
    Picked p = std::move(toPick.front());
    toPick.pop_front();
    return p;
  }
};

struct Player {
  explicit Player(FakeFiles* files) {
    store = std::make_shared<eng::headless::MemoryStore>();
    GameHarnessOptions o = FixtureBank();
    o.store = store;
    o.files = files;
    o.localNow = eng::DateTime::FromCivil(2026, 12, 31, 9, 30, 0);
    g = std::make_unique<Game>(o);
    g->ToTitle();
  }
  void EnterExchange() {
    ASSERT_TRUE(g->Press(TB::RECORD)) << g->lastError;
    g->Advance(2 * kPastFade);
    ASSERT_EQ(g->CurrentScene(), Scene::CONFIRM_RECORD);
    ASSERT_TRUE(g->Press(RB::SHOW_EXCHANGE)) << g->lastError;
    g->Step();
    EXPECT_EQ(g->TextOf("exchangeMessageText"), "");
  }
  // Picks `bytes` in the picker and lets the page hand them over.
  void Pick(FakeFiles& files, eng::RecordFiles::Picked picked) {
    const int before = files.picks;
    ASSERT_TRUE(g->Press(RB::EXCHANGE_IMPORT)) << g->lastError;
    g->Step();
    ASSERT_EQ(files.picks, before + 1);
    files.toPick.push_back(std::move(picked));
    g->Step();
    g->Step();
  }
  std::shared_ptr<eng::headless::MemoryStore> store;
  std::unique_ptr<Game> g;
};

// A store after play: one quiz with a wrong first press, one right, a changed setting.
std::string PlayedExport(FakeFiles& files) {
  Player a(&files);
  Game& g = *a.g;
  for (const bool firstRight : {false, true}) {
    g.ToPractice();
    if (!firstRight) g.Answer(false);
    g.FinishRight();
    EXPECT_TRUE(g.Press(QB::BACK_TO_TITLE)) << g.lastError;
    g.Advance(2 * kPastFade);
  }
  g.settings().Setting_IsMistakeChoicesOn = true;
  g.settings().SaveData();
  a.EnterExchange();
  EXPECT_TRUE(g.Press(RB::EXCHANGE_EXPORT)) << g.lastError;
  g.Step();
  EXPECT_EQ(files.saved.size(), 1u);
  if (files.saved.empty()) return "";
  EXPECT_EQ(files.saved[0].first, "riichi-score-drill-20261231.txt");
  EXPECT_EQ(g.TextOf("exchangeMessageText"), std::string(tx::Get(tx::exchange_exported)) + "\nriichi-score-drill-20261231.txt");
  // The file is what the desktop's --export writes for the same store.
  EXPECT_EQ(files.saved[0].second, exchange::Write(*a.store, a.store->history()));
  return files.saved[0].second;
}

TEST(RecordExchange, AnExportImportsIntoAFreshStoreWholeAfterTheConfirmation) {
  FakeFiles fromFiles;
  const std::string file = PlayedExport(fromFiles);
  const exchange::ReadResult read = exchange::Read(file);
  ASSERT_TRUE(read.contents) << read.error;
  ASSERT_EQ(read.contents->answers.size(), 6u);

  FakeFiles files;
  Player b(&files);
  Game& g = *b.g;
  b.EnterExchange();
  const auto durableBefore = b.store->durable();
  // First the question and what it replaces, with nothing written; "no" keeps it so.
  b.Pick(files, {file});
  EXPECT_TRUE(g.IsVisible("RecordCanvasButton.EXCHANGE_IMPORT_OK"));
  EXPECT_FALSE(g.IsVisible("RecordCanvasButton.EXCHANGE_IMPORT"));
  EXPECT_EQ(g.TextOf("exchangeConfirmText"), std::string(tx::Get(tx::exchange_confirm)) + "\n" +
                                                 tx::Format<tx::exchange_confirm_now>(0, 0) + "\n" +
                                                 tx::Format<tx::exchange_confirm_file>(2, 6));
  EXPECT_EQ(b.store->durable(), durableBefore);
  ASSERT_TRUE(g.Press(RB::EXCHANGE_IMPORT_CANCEL)) << g.lastError;
  g.Step();
  EXPECT_EQ(b.store->durable(), durableBefore);
  EXPECT_TRUE(g.history().Entries().empty());
  EXPECT_TRUE(g.IsVisible("RecordCanvasButton.EXCHANGE_IMPORT"));

  b.Pick(files, {file});
  const int flushes = b.store->flushCount();
  ASSERT_TRUE(g.Press(RB::EXCHANGE_IMPORT_OK)) << g.lastError;
  g.Step();
  EXPECT_EQ(b.store->flushCount(), flushes + 1) << "the values and the history in one commit";
  EXPECT_EQ(g.TextOf("exchangeMessageText"), tx::Format<tx::exchange_imported>(2, 6));
  // Row for row, value for value: the fresh store exports the same file.
  EXPECT_EQ(b.store->history().durable(), read.contents->answers);
  EXPECT_EQ(exchange::Write(*b.store, b.store->history()), file);
  // The screens read the imported record and settings at once.
  EXPECT_EQ(g.total().TotalQuestionSum, 2);
  EXPECT_TRUE(g.settings().Setting_IsMistakeChoicesOn);
  ASSERT_TRUE(g.Press(RB::CLOSE_EXCHANGE)) << g.lastError;
  g.Step();
  EXPECT_EQ(g.TextOf("totalBreakdownTextComponent"), "(1/2)");
  EXPECT_EQ(g.TextOf("recordCorrectQuizBreakdownTextComponent"), "(1/12175)");  // the second quiz only
}

TEST(RecordExchange, AFaultyFileIsRefusedWithItsReasonAndChangesNothing) {
  FakeFiles fromFiles;
  const std::string good = PlayedExport(fromFiles);
  ASSERT_FALSE(good.empty());
  std::string flipped = good;
  const std::size_t digit = flipped.find("answer\t") + 7;
  flipped[digit] = flipped[digit] == '1' ? '2' : '1';
  std::string newer = good;
  newer.replace(newer.find('\t') + 1, 1, "99");
  const std::string cut = good.substr(0, good.size() / 2);
  struct Case {
    const char* what;
    std::string bytes;
    bool unreadable;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"one byte changed", flipped, false, RefusalLines(tx::Format<tx::exchange_refused_damaged>(exchange::Read(flipped).line))},
      {"cut off", cut, false, RefusalLines(tx::Format<tx::exchange_refused_damaged>(exchange::Read(cut).line))},
      {"another program's", "PNG\r\n", false, RefusalLines(std::string(tx::Get(tx::exchange_refused_foreign)))},
      {"empty", "", false, RefusalLines(std::string(tx::Get(tx::exchange_refused_foreign)))},
      {"newer", newer, false, RefusalLines(std::string(tx::Get(tx::exchange_refused_newer)))},
      {"unreadable", "", true, RefusalLines(std::string(tx::Get(tx::exchange_refused_unreadable)))},
  };

  FakeFiles files;
  Player b(&files);
  Game& g = *b.g;
  // A record of its own to lose: one quiz played.
  g.ToPractice();
  g.FinishRight();
  ASSERT_TRUE(g.Press(QB::BACK_TO_TITLE)) << g.lastError;
  g.Advance(2 * kPastFade);
  b.EnterExchange();
  const auto durable = b.store->durable();
  const auto rows = b.store->history().durable();
  ASSERT_EQ(rows.size(), 3u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    b.Pick(files, {c.bytes, c.unreadable});
    EXPECT_EQ(g.TextOf("exchangeMessageText"), c.message);
    EXPECT_FALSE(g.IsVisible("RecordCanvasButton.EXCHANGE_IMPORT_OK"));
    EXPECT_TRUE(g.IsVisible("RecordCanvasButton.EXCHANGE_IMPORT"));
    EXPECT_EQ(b.store->durable(), durable);
    EXPECT_EQ(b.store->history().durable(), rows);
    EXPECT_EQ(g.total().TotalQuestionSum, 1);
  }
  EXPECT_EQ(exchange::Read(flipped).refusal, exchange::Refusal::Damaged);
  EXPECT_EQ(exchange::Read(cut).refusal, exchange::Refusal::Damaged);
}

TEST(RecordExchange, WithoutFilesPickedByHandTheRecordScreenOffersNoExport) {
  Player desktop(nullptr);
  Game& g = *desktop.g;
  ASSERT_TRUE(g.Press(TB::RECORD)) << g.lastError;
  g.Advance(2 * kPastFade);
  EXPECT_TRUE(g.IsVisible("RecordCanvasButton.SHOW_WEAK_POINTS"));
  EXPECT_EQ(g.Find("RecordCanvasButton.SHOW_EXCHANGE"), nullptr);
  EXPECT_EQ(g.Find("exchangePanel"), nullptr);
}

}  // namespace
}  // namespace rsd::testing
