#include "HeadlessRun.h"

#include <unistd.h>

#include <fstream>
#include <optional>
#include <iostream>
#include <random>

#include "platform/headless/HeadlessPorts.h"
#include "platform/sqlite/DataDir.h"
#include "platform/sqlite/SqliteStore.h"
#include "quizdata/MahjongQuizDataManager.h"
#include "scene/GameHarness.h"
#include "scene/ScriptRunner.h"

namespace app {

namespace {

constexpr const char* kName = "riichi-score-drill";


std::filesystem::path ExecutableDir() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}

std::uint64_t FreshSeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace

bool HasBank(const std::filesystem::path& dir) {
  std::error_code ec;
  return std::filesystem::is_regular_file(dir / "QuestionData" / "agari_app.txt", ec) &&
         std::filesystem::is_regular_file(dir / "QuestionData" / "answer_app.txt", ec);
}

std::filesystem::path HeadlessResourceDir(const Options& options) {
  if (options.resourcesDir) return *options.resourcesDir;
  const std::filesystem::path exeDir = ExecutableDir();
  if (!exeDir.empty()) {
    for (const std::filesystem::path& candidate : {exeDir / ".." / "resources", exeDir / "resources"}) {
      if (HasBank(candidate)) return candidate.lexically_normal();
    }
  }
  return rsd::SourceResourceDir();
}

int RunHeadless(const Options& options, std::istream& script, std::ostream& out, std::ostream& err,
                const HeadlessHooks& hooks) {
  const std::filesystem::path resources = HeadlessResourceDir(options);
  if (!HasBank(resources)) {
    err << kName << ": no quiz bank under " << resources.string()
        << " (expected QuestionData/agari_app.txt and QuestionData/answer_app.txt); give the folder with --resources\n";
    return 1;
  }
  std::filesystem::path dataDir;
  try {
    dataDir = eng::sqlite::DataDir(options.dataDir ? std::optional<std::filesystem::path>(*options.dataDir)
                                                   : std::nullopt);
  } catch (const std::exception& e) {
    err << kName << ": " << e.what() << "\n";
    return 1;
  }
  std::optional<eng::sqlite::DataDirLock> lock;
  try {
    lock.emplace(dataDir);
  } catch (const std::exception& e) {
    err << kName << ": " << e.what() << "\n";
    return 1;
  }
  eng::sqlite::OpenedStore opened = eng::sqlite::OpenStoreOrFallback(dataDir);
  const bool storeFellBack = !opened.error.empty();
  if (storeFellBack) {
    err << kName << ": " << opened.error << "\n"
        << kName << ": running on an empty in-memory store; settings and records of this run will not be kept\n";
  }
  if (!opened.notWritable.empty()) {
    err << kName << ": " << opened.notWritable << "\n"
        << kName << ": the store is read as it is; saves wait and are retried until it can be written\n";
  }
  const std::shared_ptr<eng::KeyValueStore> store(std::move(opened.store));
  const std::shared_ptr<eng::AnswerHistory> history(std::move(opened.history));

  rsd::GameHarnessOptions gameOptions;
  gameOptions.store = store;
  gameOptions.history = history;
  gameOptions.seed = options.seed.value_or(FreshSeed());
  gameOptions.resourceDir = resources;
  gameOptions.logEnabled = false;
  gameOptions.dataFolder = dataDir;
  gameOptions.locale = LocaleFromEnvironment();
  gameOptions.languageForRun = options.language.value_or(-1);
  gameOptions.quizLink = options.quizLink;

  int status = 0;
  {
    rsd::GameHarness game(gameOptions);
    // The virtual clock starts at the given local time, or at the machine's present, with the
    // machine's offset from UTC unless the given time names one.
    const eng::headless::SystemClock machine;
    if (options.now) {
      const StartTime& start = *options.now;
      game.clock.SetOffset(start.offsetTicks.value_or(machine.UtcOffsetAtLocal(start.local.Ticks())));
      game.clock.SetLocal(start.local);
    } else {
      const eng::DateTime utc = machine.NowUtc();
      game.clock.SetOffset(machine.UtcOffsetAtUtc(utc.Ticks()));
      game.clock.SetUtc(utc);
    }

    std::string rendererMissing = "this build has no renderer for screenshots";
    std::unique_ptr<HeadlessRenderer> renderer;
    if (hooks.renderer) {
      rendererMissing.clear();
      renderer = hooks.renderer(game, resources, rendererMissing);
      if (renderer == nullptr && rendererMissing.empty()) rendererMissing = "the renderer could not start";
    }

    rsd::ScriptRunner runner(game, out);
    runner.screenshot = [&](const std::string& file, std::string& error) {
      if (renderer == nullptr) {
        error = "cannot take a screenshot: " + rendererMissing;
        return false;
      }
      return renderer->Screenshot(file, error);
    };

    game.Boot();
    std::string error;
    if (!runner.Run(script, error)) {
      err << kName << ": script " << error << "\n";
      status = 1;
    }
    out.flush();

    const rsd::MahjongQuizDataManager* bank = rsd::MahjongQuizDataManager::Instance();
    if (bank != nullptr && bank->loadError) {
      err << kName << ": the quiz bank under " << resources.string()
          << " stopped loading: " << bank->loadError->ToString() << " (" << bank->quizDataList.size()
          << " quizzes read)\n";
      status = 1;
    }
    renderer.reset();
  }
  // Every owner flushes after its own saves; this catches anything still pending and reports a
  // store that could not take the writes.
  if (!store->Save()) {
    const auto* file = dynamic_cast<const eng::sqlite::SqliteStore*>(store.get());
    const std::string lost = file != nullptr ? file->UnsavedSummary() : std::string("the last changes");
    // A store that could only be read fails every save, but a run that changed nothing lost nothing.
    if (!lost.empty()) {
      err << kName << ": the stored settings in " << dataDir.string() << " could not be saved ("
          << eng::sqlite::CauseText(store->LastFlushProblem()) << "); lost: " << lost << "\n";
      status = 1;
    }
  }
  if (storeFellBack) status = 1;
  return status;
}

int RunHeadless(const Options& options, const HeadlessHooks& hooks) {
  if (options.script) {
    std::ifstream file(*options.script, std::ios::binary);
    if (!file) {
      std::cerr << kName << ": cannot read the script " << *options.script << "\n";
      return 1;
    }
    return RunHeadless(options, file, std::cout, std::cerr, hooks);
  }
  if (isatty(STDIN_FILENO)) std::cerr << kName << ": reading script commands from standard input (end with Ctrl-D)\n";
  return RunHeadless(options, std::cin, std::cout, std::cerr, hooks);
}

}  // namespace app
