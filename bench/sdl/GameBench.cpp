// The game's own screens in the software renderer at 720 x 1280, with the shipped quiz bank and
// tile pictures:
//   - peak memory once the bank has loaded and a frame is drawn, run first so the process
//     high-water mark is the app's own; then through a session drawn frame by frame as the window
//     draws it: practice quizzes answered, a five-question time attack to its result, the record
//     (target under 64 MB);
//   - start-up to the first drawn title frame, with the bank still loading (target under 35 ms);
//   - the same for the real app in a real window (run under a display, e.g. xvfb-run): from the
//     spawn of the process to its first SDL_RenderPresent (target under 60 ms, median of 10), with
//     the display shared with another client as on a desktop, and with the app its only client
//     (each start then waits for the X server's reset after the last). The app is this build's
//     unless RSD_APP names another (an older build to compare with);
//   - one frame of the practice screen (target under 4 ms), on a question and on the answer;
//   - one frame of the time-attack quiz screen with the stopwatch running (the same budget): its
//     label changes every frame, and a penalty effect may be rising.
//   RSD_RESOURCE_DIR overrides where the tile pictures are read from.
#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ProcStatus.h"
#include "engine/Engine.h"
#include "flow/FlowServices.h"
#include "platform/headless/HeadlessPorts.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sqlite/SqliteStore.h"
#include "platform/testads/TestAdNetwork.h"
#include "quizdata/MahjongQuizDataManager.h"
#include "records/GameRecordManagers.h"
#include "scene/GameBuilder.h"
#include "scene/GameHarness.h"
#include "scene/Shortcuts.h"
#include "selection/CurrentQuizManager.h"
#include "timeattack/TimeAttackTimer.h"

namespace {

using Clock = std::chrono::steady_clock;

std::filesystem::path Resources() {
  if (const char* env = std::getenv("RSD_RESOURCE_DIR")) return env;
  return RSD_BENCH_RESOURCE_DIR;
}

using rsdbench::StatusMegabytes;

// The window's set of ports, minus the window: the SQLite store in a scratch folder, the system
// clock, the folder text resources, the test ad network on its own thread.
struct AppParts {
  explicit AppParts(const std::filesystem::path& dataDir)
      : store(eng::sqlite::OpenStoreOrFallback(dataDir)),
        texts(Resources()),
        platform(std::filesystem::temp_directory_path()),
        ports(eng::MakePorts(store.store.get(), &clock, &random, &texts, platform.platformPorts(), &ads,
                             store.history.get())) {}
  eng::testads::TestAdNetwork ads;
  eng::sqlite::OpenedStore store;
  eng::headless::SystemClock clock;
  eng::headless::SeededRandom random;
  eng::headless::FolderTextResources texts;
  eng::headless::RecordingPlatform platform;
  eng::Ports ports;
};

std::filesystem::path ScratchDataDir() {
  const auto dir = std::filesystem::temp_directory_path() / ("rsd-bench-game-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir;
}

// The whole game drawn off-screen at 720 x 1280 and started on the title, as the window would.
struct GameOnScreen {
  explicit GameOnScreen(const std::filesystem::path& dataDir) : parts(dataDir), scene(parts.ports) {
    resources.testAds = &parts.ads;
    rsd::BuildGame(scene, resources);
    out = std::make_unique<eng::sdl::OffscreenRenderer>(720, 1280, Resources());
    out->Attach(scene);
    scene.Start();
  }
  AppParts parts;
  eng::Scene scene;
  rsd::GameResources resources;
  std::unique_ptr<eng::sdl::OffscreenRenderer> out;
};

bool BankLoaded() {
  const auto* bank = rsd::MahjongQuizDataManager::Instance();
  return bank != nullptr && (bank->isDataLoaded || bank->loadError);
}

void BM_PeakMemoryAfterBankLoad(benchmark::State& state) {
  for (auto _ : state) {
    GameOnScreen game(ScratchDataDir());
    long frames = 0;
    while (!BankLoaded() && frames < 100000) {
      game.scene.Frame(1.0 / 60);
      ++frames;
    }
    for (int i = 0; i < 120; ++i) game.scene.Frame(1.0 / 60);  // the title fully faded in
    state.counters["peak_MB"] = StatusMegabytes("VmHWM");
    state.counters["rss_MB"] = StatusMegabytes("VmRSS");
    state.counters["quizzes"] = rsd::MahjongQuizDataManager::Instance()->quizSum;
    state.counters["load_frames"] = static_cast<double>(frames);
  }
}
BENCHMARK(BM_PeakMemoryAfterBankLoad)->Iterations(1)->Unit(benchmark::kMillisecond);

// A player's session on the headless game, every frame drawn at 720 x 1280: practice quizzes
// answered (a wrong press first now and then, the score table of one opened), a five-question
// time attack played to its result, the record screen; twice over, so anything kept per screen
// shows as growth in the second round. The high-water mark includes the title's (run before).
void BM_PeakMemoryThroughASession(benchmark::State& state) {
  for (auto _ : state) {
    rsd::GameHarnessOptions o;
    o.logEnabled = false;
    o.resourceDir = Resources();
    rsd::GameHarness game(o);
    eng::sdl::OffscreenRenderer out(720, 1280, Resources());
    out.Attach(game.scene());
    game.BootToTitle();
    int failed = 0;
    const auto press = [&](auto button) {
      if (game.Press(button)) return;
      ++failed;
      std::fprintf(stderr, "session: %s\n", game.lastError.c_str());
    };
    const auto key = [&](const char* name) {
      if (eng::GameObject* target = rsd::PressableButton(game.scene(), rsd::ShortcutTargets(name, game.scene()))) {
        if (!game.Press(*target)) ++failed;
      }
      game.Advance(1.1);
    };
    // The test network's full-screen ad, after every ten finished quizzes at most every three minutes.
    const auto closeAd = [&] {
      const eng::GameObject* ad = game.scene().FindByName("TestAdInterstitial");
      if (ad != nullptr && ad->activeInHierarchy()) key("Escape");
    };
    const auto answerQuiz = [&](bool wrongFirst) {
      if (wrongFirst) {
        if (auto wrong = game.AnswerButtonName(false)) failed += game.PressButton(*wrong) ? 0 : 1;
        game.Advance(1.1);
      }
      for (int question = 0; question < 3; ++question) {
        if (auto right = game.AnswerButtonName(true)) failed += game.PressButton(*right) ? 0 : 1;
        game.Advance(1.1);
      }
    };
    double afterPractice = 0, afterTimeAttack = 0, afterRecord = 0, textures = 0;
    const auto noteTextures = [&] {
      textures = std::max(textures, static_cast<double>(out.renderer().cachedSpriteBytes() + out.renderer().cachedTextBytes()) / (1 << 20));
    };
    for (int round = 0; round < 2; ++round) {
      press(rsd::GameEnum::TitleCanvasButton::START_PRACTICE);
      game.Advance(2.1);
      press(rsd::GameEnum::SelectPracticeCanvasButton::NORMAL_PRACTICE);
      game.Advance(2.1);
      for (int quiz = 0; quiz < 6; ++quiz) {
        answerQuiz(quiz % 3 == 1);
        if (quiz == 2) {
          press(rsd::GameEnum::QuizCanvasButton::SHOW_SCORE_VIEW);
          game.Advance(1.1);
          key("Escape");
        }
        press(rsd::GameEnum::QuizCanvasButton::NEXT_QUIZ);
        game.Advance(1.1);
      }
      afterPractice = std::max(afterPractice, StatusMegabytes("VmRSS"));
      noteTextures();
      press(rsd::GameEnum::QuizCanvasButton::BACK_TO_TITLE);
      game.Advance(2.1);
      closeAd();
      press(rsd::GameEnum::TitleCanvasButton::START_PRACTICE);
      game.Advance(2.1);
      press(rsd::GameEnum::SelectPracticeCanvasButton::TIMEATTACK_5Q);
      game.Advance(2.1);
      press(rsd::GameEnum::TimeAttackRuleButton::START_TIMEATTACK);
      game.Advance(5.4);
      for (int quiz = 0; quiz < 5; ++quiz) {
        answerQuiz(quiz == 3);
        if (quiz < 4) {
          press(rsd::GameEnum::TimeAttackQuizButton::NEXT_QUIZ);
          game.Advance(1.1);
        }
      }
      game.Advance(2.0);
      afterTimeAttack = std::max(afterTimeAttack, StatusMegabytes("VmRSS"));
      noteTextures();
      press(rsd::GameEnum::TimeAttackQuizButton::BACK_TO_TITLE);
      game.Advance(2.1);
      closeAd();
      press(rsd::GameEnum::TitleCanvasButton::RECORD);
      game.Advance(2.1);
      afterRecord = std::max(afterRecord, StatusMegabytes("VmRSS"));
      noteTextures();
      press(rsd::GameEnum::RecordCanvasButton::BACK_TO_TITLE);
      game.Advance(2.1);
      closeAd();
    }
    state.counters["peak_MB"] = StatusMegabytes("VmHWM");
    state.counters["rss_practice_MB"] = afterPractice;
    state.counters["rss_time_attack_MB"] = afterTimeAttack;
    state.counters["rss_record_MB"] = afterRecord;
    state.counters["answered"] = rsd::TotalGameRecordManager::Instance()->TotalQuestionSum;
    state.counters["textures"] = static_cast<double>(out.renderer().cachedSprites() + out.renderer().cachedTexts());
    state.counters["texture_MB"] = textures;  // the most held at any of the three points
    if (failed > 0 || game.CurrentScene() != rsd::GameEnum::GameScene::TITLE) state.SkipWithError("the session went astray (see above)");
  }
}
BENCHMARK(BM_PeakMemoryThroughASession)->Iterations(1)->Unit(benchmark::kMillisecond);

// From nothing to the first title frame drawn: ports and store, every service and screen, the fonts
// and the renderer, the start-up phases and one frame. The bank goes on loading afterwards.
void BM_StartToFirstTitleFrame(benchmark::State& state) {
  const auto dataDir = ScratchDataDir();
  double loadedAtFirstFrame = 0;
  double phases[5] = {0, 0, 0, 0, 0};
  for (auto _ : state) {
    const auto begin = Clock::now();
    {
      AppParts parts(dataDir);
      const auto t1 = Clock::now();
      eng::Scene scene(parts.ports);
      rsd::GameResources resources;
      resources.testAds = &parts.ads;
      rsd::BuildGame(scene, resources);
      const auto t2 = Clock::now();
      auto out = std::make_unique<eng::sdl::OffscreenRenderer>(720, 1280, Resources());
      out->Attach(scene);
      const auto t3 = Clock::now();
      scene.Start();
      const auto t4 = Clock::now();
      scene.Frame(1.0 / 60);
      const auto t5 = Clock::now();
      state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
      const auto ms = [](auto a, auto b) { return std::chrono::duration<double, std::milli>(b - a).count(); };
      phases[0] += ms(begin, t1);
      phases[1] += ms(t1, t2);
      phases[2] += ms(t2, t3);
      phases[3] += ms(t3, t4);
      phases[4] += ms(t4, t5);
      loadedAtFirstFrame = static_cast<double>(rsd::MahjongQuizDataManager::Instance()->quizDataList.size());
    }
  }
  state.counters["quizzes_at_first_frame"] = loadedAtFirstFrame;
  // Where the time goes: the ports and store, the scene's build, the renderer with its fonts, the
  // start-up phases and the first frame.
  const char* names[5] = {"ports_ms", "build_ms", "renderer_ms", "start_ms", "frame_ms"};
  for (int i = 0; i < 5; ++i) state.counters[names[i]] = benchmark::Counter(phases[i], benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartToFirstTitleFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---- the real window ----

long long MonotonicNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

struct WindowStart {
  bool ok = false;
  std::string error;
  double presentMs = 0, initMs = 0, windowMs = 0, cpuMs = 0;
};

// Spawns the app with the first-present probe preloaded and reads the probe's line; the probe
// ends the app right after its first frame.
WindowStart SpawnToFirstPresent(const std::string& app, const std::filesystem::path& dataDir) {
  WindowStart out;
  int fds[2];
  if (pipe(fds) != 0) {
    out.error = "pipe failed";
    return out;
  }
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    if (std::strncmp(*e, "LD_PRELOAD=", 11) != 0 && std::strncmp(*e, "RSD_PROBE_", 10) != 0) env.emplace_back(*e);
  }
  env.push_back(std::string("LD_PRELOAD=") + RSD_BENCH_PROBE);
  env.push_back("RSD_PROBE_FD=" + std::to_string(fds[1]));
  env.push_back("RSD_PROBE_EXIT=1");
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string dataArg = dataDir.string();
  std::string appArg = app, dataFlag = "--data-dir";
  char* argv[] = {appArg.data(), dataFlag.data(), dataArg.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const long long begin = MonotonicNs();
  const int spawned = posix_spawn(&pid, app.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (spawned != 0) {
    close(fds[0]);
    out.error = "cannot start " + app + ": " + std::strerror(spawned);
    return out;
  }
  std::string line;
  pollfd p{fds[0], POLLIN, 0};
  char buffer[256];
  while (line.find('\n') == std::string::npos && poll(&p, 1, 20000) > 0) {
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    line.append(buffer, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  if (line.find('\n') == std::string::npos) kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  long long present = 0, init = 0, window = 0, cpu = 0;
  if (std::sscanf(line.c_str(), "present_ns=%lld init_ns=%lld window_ns=%lld cpu_ns=%lld", &present, &init, &window, &cpu) != 4) {
    out.error = "no frame from " + app + " (exit status " + std::to_string(WEXITSTATUS(status)) + ")";
    return out;
  }
  out.ok = true;
  out.presentMs = static_cast<double>(present - begin) / 1e6;
  out.initMs = static_cast<double>(init) / 1e6;
  out.windowMs = static_cast<double>(window - begin) / 1e6;
  out.cpuMs = static_cast<double>(cpu) / 1e6;
  return out;
}

// A connection to the display held open for the length of a benchmark, as a desktop's window
// manager and panels hold theirs. An X server whose last client leaves resets itself, and the next
// client to connect waits for that reset (30-40 ms under Xvfb): without a client of its own, each
// start measured would pay for the previous one's exit. Opened through libX11 at run time, so the
// benchmark links nothing more; null where there is no X display or library.
class HeldDisplay {
 public:
  HeldDisplay() {
    if (std::getenv("DISPLAY") == nullptr) return;
    library_ = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (library_ == nullptr) return;
    auto open = reinterpret_cast<void* (*)(const char*)>(dlsym(library_, "XOpenDisplay"));
    close_ = reinterpret_cast<int (*)(void*)>(dlsym(library_, "XCloseDisplay"));
    if (open != nullptr && close_ != nullptr) display_ = open(nullptr);
  }
  ~HeldDisplay() {
    if (display_ != nullptr) close_(display_);
    if (library_ != nullptr) dlclose(library_);
  }
  HeldDisplay(const HeldDisplay&) = delete;
  HeldDisplay& operator=(const HeldDisplay&) = delete;
  bool held() const { return display_ != nullptr; }

 private:
  void* library_ = nullptr;
  void* display_ = nullptr;
  int (*close_)(void*) = nullptr;
};

// The app as a player starts it, in a window of its own: from the spawn of the process to its
// first frame on the screen. One start per iteration; run it with its 10 repetitions and read the
// median. init_ms is the time inside SDL_Init, window_ms when the window exists, cpu_ms the
// processor time of all the app's threads up to its first frame (what a busy machine disturbs least).
// Argument 1: the display has another client (a desktop, the usual case); 0: the app is the
// display's only client, so each start waits for the server to reset after the one before.
void BM_WindowStartToFirstPresent(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
    state.SkipWithError("needs a display: run under xvfb-run");
    return;
  }
  const bool shared = state.range(0) != 0;
  std::unique_ptr<HeldDisplay> held;
  if (shared) {
    held = std::make_unique<HeldDisplay>();
    if (!held->held() && std::getenv("DISPLAY") != nullptr) {
      state.SkipWithError("cannot hold a connection to the X display (libX11.so.6)");
      return;
    }
  }
  const std::string app = std::getenv("RSD_APP") != nullptr ? std::getenv("RSD_APP") : RSD_BENCH_APP;
  const auto dataDir = ScratchDataDir() / "window";
  std::filesystem::create_directories(dataDir);
  // The first start of a data folder creates its store; the starts measured are the later ones.
  static bool warmed = false;
  if (!warmed) {
    warmed = true;
    SpawnToFirstPresent(app, dataDir);
  }
  double init = 0, window = 0, cpu = 0;
  for (auto _ : state) {
    const WindowStart w = SpawnToFirstPresent(app, dataDir);
    if (!w.ok) {
      // Said here too: a repetition that stops with an error can abort the benchmark library's
      // summary before its report is written.
      std::fprintf(stderr, "BM_WindowStartToFirstPresent: %s\n", w.error.c_str());
      state.SkipWithError(w.error.c_str());
      return;
    }
    state.SetIterationTime(w.presentMs / 1000.0);
    init += w.initMs;
    window += w.windowMs;
    cpu += w.cpuMs;
  }
  state.counters["init_ms"] = benchmark::Counter(init, benchmark::Counter::kAvgIterations);
  state.counters["window_ms"] = benchmark::Counter(window, benchmark::Counter::kAvgIterations);
  state.counters["cpu_ms"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
  state.SetLabel((shared ? "shared display: " : "sole client: ") + app);
}
BENCHMARK(BM_WindowStartToFirstPresent)->ArgName("shared_display")->Arg(1)->Arg(0)->UseManualTime()->Iterations(1)->Repetitions(10)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

// The practice screen on the quiz with an added and a concealed kong.
// The headless game on the mode selection, its quizzes fixed to the one with an added and a
// concealed kong, and a renderer that has drawn it once (pictures and label textures load once).
// Found by its melds, so a regenerated bank does not move it.
int KongQuiz() {
  for (const rsd::QuizData& q : rsd::MahjongQuizDataManager::Instance()->quizDataList) {
    bool added = false, concealed = false;
    for (const rsd::TileList& meld : q.furoHaiList) {
      for (const rsd::TileCode& c : meld) {
        added = added || c.find('K') != std::string_view::npos;
        concealed = concealed || c.find('A') != std::string_view::npos;
      }
    }
    if (added && concealed && q.orgManganInfo == rsd::GameEnum::ManganInfo::NONE) return q.quizNum;
  }
  return 0;
}

struct GameOnTheModeScreen {
  GameOnTheModeScreen() {
    rsd::GameHarnessOptions o;
    o.logEnabled = false;
    game = std::make_unique<rsd::GameHarness>(o);
    game->BootToTitle();
    rsd::CurrentQuizManager::Instance()->debugFixedMode = true;
    rsd::CurrentQuizManager::Instance()->debugFixedQuizNumber = KongQuiz();
    game->Press(rsd::GameEnum::TitleCanvasButton::START_PRACTICE);
    game->Advance(2.1);
  }
  void Draw() {
    out = std::make_unique<eng::sdl::OffscreenRenderer>(720, 1280, Resources());
    out->Render(game->scene());
  }
  std::unique_ptr<rsd::GameHarness> game;
  std::unique_ptr<eng::sdl::OffscreenRenderer> out;
};

class Practice : public GameOnTheModeScreen {
 public:
  explicit Practice(bool answered) {
    game->Press(rsd::GameEnum::SelectPracticeCanvasButton::NORMAL_PRACTICE);
    game->Advance(2.1);
    for (int i = 0; answered && i < 3; ++i) {
      if (auto button = game->AnswerButton(true)) game->Press(*button);
      game->Advance(1.1);
    }
    Draw();
  }
};

void BM_PracticeFrame(benchmark::State& state) {
  Practice p(state.range(0) != 0);
  for (auto _ : state) p.out->Render(p.game->scene());
  state.SetLabel(state.range(0) != 0 ? "answer with fu breakdown" : "han question");
  state.counters["textures"] = static_cast<double>(p.out->renderer().cachedSprites() + p.out->renderer().cachedTexts());
}
BENCHMARK(BM_PracticeFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same with the game's own frame (sequences, tweens, observers) before the drawing.
void BM_PracticeFrameWithUpdate(benchmark::State& state) {
  Practice p(false);
  for (auto _ : state) {
    p.game->Step();
    p.out->Render(p.game->scene());
  }
}
BENCHMARK(BM_PracticeFrameWithUpdate)->Unit(benchmark::kMillisecond);

// A time attack on its first question, the stopwatch running.
class TimeAttack : public GameOnTheModeScreen {
 public:
  TimeAttack() {
    game->Press(rsd::GameEnum::SelectPracticeCanvasButton::TIMEATTACK_5Q);
    game->Advance(2.1);
    game->Press(rsd::GameEnum::TimeAttackRuleButton::START_TIMEATTACK);
    game->Advance(6.0);
    Draw();
  }
};

void BM_TimeAttackFrameWithUpdate(benchmark::State& state) {
  TimeAttack t;
  const bool penalties = state.range(0) != 0;
  long frame = 0;
  for (auto _ : state) {
    // A wrong press every 70 frames keeps an effect rising over its button most of the time.
    if (penalties && frame++ % 70 == 0) {
      if (auto wrong = t.game->AnswerButtonName(false)) t.game->PressButton(*wrong);
    } else {
      t.game->Step();
    }
    t.out->Render(t.game->scene());
  }
  state.SetLabel(penalties ? "stopwatch running, penalty effects" : "stopwatch running");
  state.counters["sec_time"] = rsd::TimeAttackTimerManager::Instance()->SecTime;
}
BENCHMARK(BM_TimeAttackFrameWithUpdate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
