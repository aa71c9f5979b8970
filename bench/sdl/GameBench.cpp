// The game's own screens in the software renderer at 720 x 1280, with the shipped quiz bank and
// tile pictures:
//   - peak memory once the bank has loaded and a frame is drawn (target under 120 MB), run first so
//     the process high-water mark is the app's own;
//   - start-up to the first drawn title frame, with the bank still loading (target under 300 ms);
//   - one frame of the practice screen (target under 4 ms), on a question and on the answer;
//   - one frame of the time-attack quiz screen with the stopwatch running (the same budget): its
//     label changes every frame, and a penalty effect may be rising.
//   RSD_RESOURCE_DIR overrides where the tile pictures are read from.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "flow/FlowServices.h"
#include "platform/headless/HeadlessPorts.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sqlite/SqliteStore.h"
#include "platform/testads/TestAdNetwork.h"
#include "quizdata/MahjongQuizDataManager.h"
#include "scene/GameBuilder.h"
#include "scene/GameHarness.h"
#include "selection/CurrentQuizManager.h"
#include "timeattack/TimeAttackTimer.h"

namespace {

using Clock = std::chrono::steady_clock;

std::filesystem::path Resources() {
  if (const char* env = std::getenv("RSD_RESOURCE_DIR")) return env;
  return RSD_BENCH_RESOURCE_DIR;
}

// A line of /proc/self/status in megabytes ("VmHWM", "VmRSS"); 0 where there is none.
double StatusMegabytes(const std::string& field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(field + ":", 0) == 0) return std::strtod(line.c_str() + field.size() + 1, nullptr) / 1024.0;
  }
  return 0;
}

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

// From nothing to the first title frame drawn: ports and store, every service and screen, the fonts
// and the renderer, the start-up phases and one frame. The bank goes on loading afterwards.
void BM_StartToFirstTitleFrame(benchmark::State& state) {
  const auto dataDir = ScratchDataDir();
  double loadedAtFirstFrame = 0;
  for (auto _ : state) {
    const auto begin = Clock::now();
    {
      GameOnScreen game(dataDir);
      game.scene.Frame(1.0 / 60);
      state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
      loadedAtFirstFrame = static_cast<double>(rsd::MahjongQuizDataManager::Instance()->quizDataList.size());
    }
  }
  state.counters["quizzes_at_first_frame"] = loadedAtFirstFrame;
}
BENCHMARK(BM_StartToFirstTitleFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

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
