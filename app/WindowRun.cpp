#include "WindowRun.h"

#include <SDL.h>

#include <fstream>
#include <future>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "platform/headless/HeadlessPorts.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/SdlPorts.h"
#include "platform/sdl/Window.h"
#include "platform/sqlite/DataDir.h"
#include "platform/sqlite/SqliteStore.h"
#include "platform/testads/TestAdNetwork.h"
#include "quizdata/MahjongQuizDataManager.h"
#include "scene/GameBuilder.h"
#include "scene/GameHarness.h"
#include "scene/Shortcuts.h"
#include "text/Text.h"

namespace app {

namespace {

// Draws the headless game on demand: a frame is rendered only when a picture is asked for.
class OffscreenPictures : public HeadlessRenderer {
 public:
  OffscreenPictures(rsd::GameHarness& game, const std::filesystem::path& resources)
      : game_(game), out_(static_cast<int>(eng::kCanvasWidth), static_cast<int>(eng::kCanvasHeight), resources) {
    game_.capture.writer = [this](const std::filesystem::path& file) {
      out_.Render(game_.scene());
      return out_.SaveCanvasPng(file);
    };
  }
  ~OffscreenPictures() override { game_.capture.writer = nullptr; }

  bool Screenshot(const std::filesystem::path& file, std::string& error) override {
    out_.Render(game_.scene());
    if (!out_.renderer().missingSprites().empty()) {
      std::cerr << "riichi-score-drill: " << out_.renderer().missingSprites().size()
                << " pictures are missing; they are drawn as placeholders\n";
    }
    if (out_.SaveCanvasPng(file)) return true;
    error = "cannot write " + file.string() + ": " + SDL_GetError();
    return false;
  }

 private:
  rsd::GameHarness& game_;
  eng::sdl::OffscreenRenderer out_;
};

// The resource folder's texts, with the quiz bank's two files (2 MB, read as the scene starts,
// before the first frame) already being read on a thread from the moment it is made: the reading
// then overlaps the scene's build and SDL's start. Each prefetched file is handed out once; any
// later load reads the folder again, as without the prefetch.
class PrefetchedTexts : public eng::TextResources {
 public:
  explicit PrefetchedTexts(const std::filesystem::path& root) : folder_(root) {
    for (Prefetch& p : bank_) {
      p.text = std::async(std::launch::async, [this, name = p.name] { return Read(name); });
    }
  }

  std::optional<std::string> Load(std::string_view name) const override {
    {
      const std::lock_guard<std::mutex> hold(mutex_);
      for (Prefetch& p : bank_) {
        if (p.name == name && p.text.valid()) return p.text.get();
      }
    }
    return folder_.Load(name);
  }

 private:
  // The whole file in one read into a string of its size (a stream copy grows and copies it
  // several times over); anything unexpected is left to the folder's own reading.
  std::optional<std::string> Read(std::string_view name) const {
    std::ifstream in(folder_.root() / (std::string(name) + ".txt"), std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size >= 0) {
      std::string text(static_cast<std::size_t>(size), '\0');
      in.seekg(0);
      if (in.read(text.data(), size) && in.peek() == std::char_traits<char>::eof()) return text;
    }
    return folder_.Load(name);
  }

  struct Prefetch {
    std::string_view name;
    std::future<std::optional<std::string>> text;
  };
  eng::headless::FolderTextResources folder_;
  mutable std::mutex mutex_;
  mutable Prefetch bank_[2] = {{rsd::MahjongQuizDataManager::kHandResource, {}}, {rsd::MahjongQuizDataManager::kAnswerResource, {}}};
};

}  // namespace

HeadlessHooks OffscreenHeadlessHooks() {
  HeadlessHooks hooks;
  hooks.renderer = [](rsd::GameHarness& game, const std::filesystem::path& resources,
                      std::string& whyNot) -> std::unique_ptr<HeadlessRenderer> {
    try {
      return std::make_unique<OffscreenPictures>(game, resources);
    } catch (const std::exception& e) {
      whyNot = e.what();
      return nullptr;
    }
  };
  return hooks;
}

const char* ShortcutKeyName(int key) {
  switch (key) {
    case SDLK_1: return "1";
    case SDLK_2: return "2";
    case SDLK_3: return "3";
    case SDLK_4: return "4";
    case SDLK_RETURN: return "Enter";
    case SDLK_ESCAPE: return "Escape";
    default: return "";
  }
}

std::function<bool(int key)> ShortcutKeyHandler(eng::Scene& scene) {
  return [&scene](int key) {
    rsd::NoteKeyPress(scene);
    eng::GameObject* target = rsd::PressableButton(scene, rsd::ShortcutTargets(ShortcutKeyName(key), scene));
    return target != nullptr && eng::sdl::PressObject(scene, *target);
  };
}

int RunWindowed(const Options& options, const WindowHooks& hooks) {
  std::filesystem::path dataDir;
  try {
    dataDir = eng::sqlite::DataDir(options.dataDir ? std::optional<std::filesystem::path>(*options.dataDir) : std::nullopt);
  } catch (const std::exception& e) {
    std::cerr << "riichi-score-drill: " << e.what() << "\n";
    return 1;
  }
  // The fonts and SDL's environment next, before any other thread and everything else: the fonts'
  // thread is the longest part of the start.
  eng::sdl::WindowStart start(dataDir / "remembered-font.txt");
  std::optional<eng::sqlite::DataDirLock> lock;
  try {
    lock.emplace(dataDir);
  } catch (const std::exception& e) {
    std::cerr << "riichi-score-drill: " << e.what() << "\n";
    // Started from a desktop icon there is no terminal to read.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, std::string(tx::Get(tx::window_title)).c_str(), e.what(), nullptr);
    return 1;
  }
  eng::sqlite::OpenedStore opened = eng::sqlite::OpenStoreOrFallback(dataDir);
  if (!opened.error.empty()) {
    std::cerr << "riichi-score-drill: " << opened.error << "\n"
              << "riichi-score-drill: settings and records of this run will not be kept\n";
  }
  if (!opened.notWritable.empty()) {
    std::cerr << "riichi-score-drill: " << opened.notWritable << "\n"
              << "riichi-score-drill: the store is read as it is; saves wait and are retried until it can be written\n";
  }
  const std::filesystem::path resources = HeadlessResourceDir(options);
  if (!HasBank(resources)) {
    std::cerr << "riichi-score-drill: no quiz bank under " << resources.string()
              << " (expected QuestionData/agari_app.txt and QuestionData/answer_app.txt); the app starts with no quizzes\n";
  }

  // The bank's reading proceeds on threads of its own while the scene is built.
  // Everything the scene's objects use lives longer than the scene.
  eng::testads::TestAdNetwork adNetwork;
  eng::headless::SystemClock clock;
  eng::headless::SystemSteadyClock steady;
  std::unique_ptr<eng::headless::SeededRandom> random =
      options.seed ? std::make_unique<eng::headless::SeededRandom>(*options.seed) : std::make_unique<eng::headless::SeededRandom>();
  PrefetchedTexts texts(resources);
  eng::sdl::DesktopPlatform platform(resources, dataDir);

  eng::PlatformPorts platformPorts = platform.platformPorts();
  platformPorts.locale = LocaleFromEnvironment();
  platformPorts.languageForRun = options.language.value_or(-1);
  eng::Ports ports = eng::MakePorts(opened.store.get(), &clock, random.get(), &texts, platformPorts,
                                    &adNetwork, opened.history.get());
  // A minimised window gets no frames; the stopwatch counts that time all the same.
  ports.steady = &steady;

  int code = 0;
  {
    eng::Scene scene(ports);
    rsd::GameResources game;
    game.testAds = &adNetwork;
    game.quizLink = options.quizLink;
    rsd::BuildGame(scene, game);

    eng::sdl::WindowOptions window = platform.Options();
    if (hooks.width > 0 && hooks.height > 0) {
      window.width = hooks.width;
      window.height = hooks.height;
    }
    window.start = &start;
    window.maxFrames = hooks.maxFrames;
    window.rest = hooks.rest;
    // A desktop window comes with a keyboard; SDL's phone platforms are touch-first, and show the
    // keys once one is pressed.
    const std::string_view platformName = SDL_GetPlatform();
    rsd::ShowKeyHints(scene, platformName != "Android" && platformName != "iOS");
    window.onKey = ShortcutKeyHandler(scene);
    if (hooks.beforeFrame) window.beforeFrame = [&](long frame) { hooks.beforeFrame(scene, frame); };
    if (hooks.afterFrame) window.afterFrame = [&](long frame, bool drawn) { hooks.afterFrame(scene, frame, drawn); };
    code = eng::sdl::RunWindow(scene, window);
  }
  if (!opened.store->Save()) {
    const auto* file = dynamic_cast<const eng::sqlite::SqliteStore*>(opened.store.get());
    const std::string lost = file != nullptr ? file->UnsavedSummary() : std::string("the last changes");
    // A store that could only be read fails every save, but a run that changed nothing lost nothing.
    if (!lost.empty()) {
      std::cerr << "riichi-score-drill: the last changes could not be saved ("
                << eng::sqlite::CauseText(opened.store->LastFlushProblem()) << "); lost: " << lost << "\n";
    }
  }
  return code;
}

}  // namespace app
