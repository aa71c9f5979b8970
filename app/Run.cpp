#include "Run.h"
#include "HeadlessRun.h"
#include "WindowRun.h"

#include <iostream>

#include "persistence/DumpStore.h"
#include "platform/headless/HeadlessPorts.h"
#include "platform/sqlite/DataDir.h"
#include "platform/sqlite/SqliteStore.h"

namespace app {

int DumpStoreCommand(const Options& options, std::ostream& out, std::ostream& err) {
  std::filesystem::path dir;
  try {
    dir = eng::sqlite::DataDir(options.dataDir ? std::optional<std::filesystem::path>(*options.dataDir) : std::nullopt);
  } catch (const std::exception& e) {
    err << "riichi-score-drill: " << e.what() << "\n";
    return 1;
  }
  const std::filesystem::path file = dir / eng::sqlite::SqliteStore::kFileName;
  if (!std::filesystem::exists(file)) {
    out << "# " << file.string() << ": nothing stored yet\n";
    return 0;
  }
  try {
    // Only read: a look at the store changes nothing in it, whichever version wrote it.
    const auto store = eng::sqlite::SqliteStore::ForReading(file);
    eng::headless::SystemClock clock;
    out << "# " << file.string() << "\n" << rsd::DumpStore(*store, clock);
    return 0;
  } catch (const std::exception& e) {
    err << "riichi-score-drill: cannot read the store: " << e.what() << "\n";
    return 1;
  }
}

int Run(const Options& options) {
  if (!options.headless) return RunWindowed(options);
  return RunHeadless(options, OffscreenHeadlessHooks());
}

}  // namespace app
