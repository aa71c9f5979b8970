#include "Run.h"
#include "HeadlessRun.h"
#include "WindowRun.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "persistence/DumpStore.h"
#include "persistence/ExportFile.h"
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

namespace {

// The store in the data folder, opened to be written; empty (after a message) when it cannot be.
std::optional<eng::sqlite::OpenedStore> OpenForExchange(const Options& options, std::ostream& err) {
  std::filesystem::path dir;
  try {
    dir = eng::sqlite::DataDir(options.dataDir ? std::optional<std::filesystem::path>(*options.dataDir) : std::nullopt);
  } catch (const std::exception& e) {
    err << "riichi-score-drill: " << e.what() << "\n";
    return std::nullopt;
  }
  eng::sqlite::OpenedStore opened = eng::sqlite::OpenStoreOrFallback(dir);
  const std::string why = !opened.error.empty() ? opened.error : opened.notWritable;
  if (!why.empty()) {
    err << "riichi-score-drill: cannot use the store: " << why << "\n";
    return std::nullopt;
  }
  return opened;
}

}  // namespace

int ExportCommand(const Options& options, std::ostream& out, std::ostream& err) {
  std::optional<eng::sqlite::OpenedStore> opened = OpenForExchange(options, err);
  if (!opened) return 1;
  const std::string text = rsd::exchange::Write(*opened->store, *opened->history);
  // Written beside the target and renamed over it: a failed write leaves no half file.
  const std::filesystem::path file = *options.exportFile;
  const std::filesystem::path part = file.string() + ".part";
  {
    std::ofstream f(part, std::ios::binary | std::ios::trunc);
    f << text;
    f.close();
    if (!f) {
      std::error_code ec;
      std::filesystem::remove(part, ec);
      err << "riichi-score-drill: cannot write " << file.string() << "\n";
      return 1;
    }
  }
  std::error_code ec;
  std::filesystem::rename(part, file, ec);
  if (ec) {
    std::filesystem::remove(part, ec);
    err << "riichi-score-drill: cannot write " << file.string() << "\n";
    return 1;
  }
  out << "Exported " << opened->store->Entries().size() << " settings and records and "
      << opened->history->Entries().size() << " answer-history rows to " << file.string() << "\n";
  return 0;
}

int ImportCommand(const Options& options, std::ostream& out, std::ostream& err) {
  const std::filesystem::path file = *options.importFile;
  std::ifstream f(file, std::ios::binary);
  if (!f) {
    err << "riichi-score-drill: cannot read " << file.string() << "; nothing was changed\n";
    return 1;
  }
  std::ostringstream text;
  text << f.rdbuf();
  const rsd::exchange::ReadResult read = rsd::exchange::Read(text.str());
  if (!read.contents) {
    err << "riichi-score-drill: " << file.string() << " is refused: " << read.error << "; nothing was changed\n";
    return 1;
  }
  std::optional<eng::sqlite::OpenedStore> opened = OpenForExchange(options, err);
  if (!opened) {
    err << "riichi-score-drill: nothing was changed\n";
    return 1;
  }
  out << "Importing " << file.string() << ": it replaces the " << opened->store->Entries().size()
      << " settings and records and " << opened->history->Entries().size() << " answer-history rows kept now with its "
      << read.contents->values.size() << " and " << read.contents->answers.size() << "\n";
  rsd::exchange::Replace(*opened->store, *opened->history, *read.contents);
  // One commit: the store and the history change together or not at all.
  if (!opened->store->Flush()) {
    err << "riichi-score-drill: the store could not be written; nothing was changed\n";
    return 1;
  }
  out << "Imported\n";
  return 0;
}

int Run(const Options& options) {
  if (!options.headless) return RunWindowed(options);
  return RunHeadless(options, OffscreenHeadlessHooks());
}

}  // namespace app
