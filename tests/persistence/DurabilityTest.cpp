// A process killed at any moment leaves the store as one complete save left it.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>
#include <thread>

#include "TestSupport.h"
#include "platform/sqlite/SqliteStore.h"

namespace eng::sqlite {
namespace {

// All 8 keys as one save with counter c writes them; 0 for an empty store; -1 for anything else.
int CompleteSaveIn(const SqliteStore& s) {
  const auto entries = s.Entries();
  if (entries.empty()) return 0;
  const auto c = s.GetInt("k0");
  if (!c || entries.size() != 8) return -1;
  const std::int32_t n = *c;
  const bool whole = s.GetText("k1") == std::string(static_cast<std::size_t>(n % 500), 'a') &&
                     s.GetFloat("k2") == static_cast<float>(n) * 0.25f &&
                     s.GetFloat("k3") == static_cast<float>(n) + 0.5f && s.GetText("k4") == std::to_string(n) &&
                     s.GetText("k5") == "save " + std::to_string(n) && s.GetInt("k6") == n * 3 &&
                     s.GetInt("k7") == -n;
  return whole ? n : -1;
}

TEST(SqliteStoreDurability, KilledSaverAlwaysLeavesOneCompleteSave) {
  rsd::test::TempDir dir;
  const std::string file = (dir.path() / SqliteStore::kFileName).string();
  std::mt19937 rng(7);
  int last = 0;
  constexpr int kKills = 60;
  for (int kill = 0; kill < kKills; ++kill) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      dup2(ready[1], STDOUT_FILENO);
      close(ready[0]);
      close(ready[1]);
      execl(RSD_SAVE_LOOP, RSD_SAVE_LOOP, file.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(ready[1]);
    // The kill lands at a random moment once saving is under way, however slow the start-up on a
    // loaded machine (a sanitizer build takes tens of milliseconds to start).
    pollfd wait{ready[0], POLLIN, 0};
    const bool started = poll(&wait, 1, 20000) == 1;
    close(ready[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(2000 + rng() % 30000));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped on its own, status " << status;
    ASSERT_TRUE(started) << "kill " << kill << ": the saver never completed a save";

    const SqliteStore reopened(file);
    const int save = CompleteSaveIn(reopened);
    ASSERT_GE(save, 0) << "kill " << kill << " left a mixed state";
    EXPECT_GE(save, last) << "a committed save was lost";
    last = save;
  }
  EXPECT_GT(last, kKills) << "the saver should have completed many saves in all";
}

}  // namespace
}  // namespace eng::sqlite
