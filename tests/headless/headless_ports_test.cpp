#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "platform/headless/HeadlessPorts.h"

namespace {

using namespace eng::headless;

TEST(SeededRandom, StaysInItsHalfOpenRangeCoversItEvenlyAndRepeatsForASeed) {
  SeededRandom a(42), b(42);
  std::map<int, int> counts;
  for (int i = 0; i < 40000; ++i) {
    const int v = a.Range(-2, 2);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 2);
    ++counts[v];
    ASSERT_EQ(v, b.Range(-2, 2));
  }
  ASSERT_EQ(counts.size(), 4u);
  for (const auto& [v, n] : counts) EXPECT_NEAR(n, 10000, 400) << v;
  EXPECT_EQ(a.Range(5, 5), 5);  // an empty range yields its low end
  EXPECT_EQ(a.Range(5, 3), 5);
  const int big = a.Range(INT32_MIN, INT32_MAX);
  EXPECT_LT(big, INT32_MAX);
}

TEST(ManualClock, LocalAndUtcDifferByTheOffsetAndFramesAddUpExactly) {
  ManualClock clock(eng::DateTime::FromCivil(2026, 12, 23, 14, 30, 0, eng::DateTimeKind::Utc), 9 * eng::DateTime::kTicksPerHour);
  EXPECT_EQ(clock.NowLocal().Hour(), 23);
  EXPECT_EQ(clock.NowLocal().Kind(), eng::DateTimeKind::Local);
  EXPECT_EQ(clock.NowUtc().Kind(), eng::DateTimeKind::Utc);
  for (int i = 0; i < 60 * 60; ++i) clock.Advance(1.0 / 60.0);  // one minute of 60 Hz frames
  EXPECT_EQ(clock.NowUtc().ToIso(), "2026-12-23T14:31:00.0000000Z");
  clock.SetLocal(eng::DateTime::FromCivil(2026, 12, 31, 23, 59, 0));
  EXPECT_EQ(clock.NowUtc().Hour(), 14);
}

TEST(FolderTextResources, LoadsByNameAndNeverLeavesItsFolder) {
  const auto root = std::filesystem::temp_directory_path() / ("rsd-text-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "QuestionData");
  std::ofstream(root / "QuestionData" / "agari_app.txt") << "line1\nline2\n";
  std::ofstream(root.parent_path() / "outside.txt") << "secret";
  FolderTextResources res(root);
  EXPECT_EQ(res.Load("QuestionData/agari_app").value_or(""), "line1\nline2\n");
  EXPECT_FALSE(res.Load("QuestionData/missing").has_value());
  EXPECT_FALSE(res.Load("../outside").has_value());
  EXPECT_FALSE(res.Load("QuestionData/../../outside").has_value());
  EXPECT_FALSE(res.Load((root.parent_path() / "outside").string()).has_value());
  std::filesystem::remove_all(root);
}

TEST(MemoryStore, ReadsSeePendingWritesAndOnlyAFlushMakesThemDurable) {
  MemoryStore store;
  store.SetInt("a", 1);
  store.SetText("b", "x");
  EXPECT_EQ(store.GetInt("a"), 1);
  EXPECT_FALSE(store.GetText("a").has_value());  // another kind reads as absent
  EXPECT_TRUE(store.durable().empty());
  ASSERT_TRUE(store.Flush());
  store.SetInt("a", 2);
  store.DropPending();
  EXPECT_EQ(store.GetInt("a"), 1);
  EXPECT_EQ(store.flushCount(), 1);
}

TEST(RecordingCapture, WritesOnlyAtTheEndOfTheFrameAndOnlyInsideItsFolder) {
  const auto dir = std::filesystem::temp_directory_path() / ("rsd-cap-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  RecordingCapture cap(dir);
  std::vector<std::filesystem::path> written;
  cap.writer = [&](const std::filesystem::path& p) {
    written.push_back(p);
    std::ofstream(p) << "png";
    return true;
  };
  cap.CaptureToFile("../../sukusho.png");
  EXPECT_TRUE(written.empty());
  cap.EndOfFrame();
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0], dir / "sukusho.png");
  EXPECT_TRUE(cap.FileExists((dir / "sukusho.png").string()));
  EXPECT_TRUE(cap.DeleteFile((dir / "sukusho.png").string()));
  std::filesystem::remove_all(dir);
}

}  // namespace
