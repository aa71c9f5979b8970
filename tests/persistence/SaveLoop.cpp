// Saves a record of 8 keys over and over until killed: each save writes all 8 keys from one counter
// value and flushes. Continues from the counter already in the store.
#include <cstdio>
#include <string>

#include "platform/sqlite/SqliteStore.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s STORE_FILE\n", argv[0]);
    return 2;
  }
  try {
    eng::sqlite::SqliteStore store(argv[1]);
    std::int32_t counter = store.GetInt("k0").value_or(0);
    for (;;) {
      ++counter;
      // Mixed kinds and an order unlike the keys' sort order, so a partial commit would show.
      store.SetText("k5", "save " + std::to_string(counter));
      store.SetInt("k0", counter);
      store.SetFloat("k3", static_cast<float>(counter) + 0.5f);
      store.SetInt("k7", -counter);
      store.SetText("k1", std::string(static_cast<std::size_t>(counter % 500), 'a'));
      store.SetInt("k6", counter * 3);
      store.SetFloat("k2", static_cast<float>(counter) * 0.25f);
      store.SetText("k4", std::to_string(counter));
      if (!store.Flush()) return 1;
      // One byte after the first save tells the test that saving is under way.
      static bool announced = false;
      if (!announced) {
        announced = true;
        std::fputc('s', stdout);
        std::fflush(stdout);
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
