// The app's window at rest under a virtual X display: on the still title it must cost under 1 % of
// a core over 10 s (a window left open all day), and while a result mark flashes over an answer
// it must still draw at the display's rate.
//   rsd_app_idle_check <data dir> [<most CPU %> | --no-rest]
// The CPU bound defaults to 1 %; unoptimised and sanitized builds give their own. --no-rest only
// measures a window that draws every frame.
#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "WindowDriving.h"
#include "WindowRun.h"
#include "engine/Engine.h"
#include "flow/FlowServices.h"
#include "quizdata/MahjongQuizDataManager.h"
#include "selection/CurrentQuizChoicesManager.h"

namespace {

using Scene = rsd::GameEnum::GameScene;
using Clock = std::chrono::steady_clock;

constexpr double kStillSeconds = 10.0;
constexpr double kFlashSeconds = 0.9;  // inside the mark's one second

// User plus system time used so far by the whole process, all threads included. Only the
// difference between two readings is useful: 1 s 250000 us of user time and 50000 us of system
// time give 1.3.
double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

Scene Current() { return rsd::CurrentSceneManager::Instance()->currentGameScene; }

// The bank can still be absent in early frames, hence the null test. Waiting for animations to end
// keeps a fade's drawing out of the idle measurement.
bool Settled(eng::Scene& scene) {
  const auto* bank = rsd::MahjongQuizDataManager::Instance();
  return bank != nullptr && bank->isDataLoaded && !scene.Animating();
}

using windowcheck::Click;
using windowcheck::Key;
using windowcheck::Quit;

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <data dir>\n", argv[0]);
    return 2;
  }
  // Deletes the given folder with everything in it, so the argument must name a disposable one.
  std::filesystem::remove_all(argv[1]);
  app::Options options;
  options.dataDir = argv[1];
  options.resourcesDir = RSD_REAL_RESOURCE_DIR;

  // The run is a chain of steps advanced by beforeFrame: each waits for its condition, acts once
  // and names the next. Only Done counts as a finished run.
  enum class Step { Settle, Still, Start, Mode, Wrong, Flash, Done } step = Step::Settle;
  Clock::time_point began;
  double cpuBegan = 0, stillCpu = -1, stillWall = 0;
  long stillDrawn = 0, flashDrawn = 0, flashFrames = 0;
  long lastAction = 0;
  app::WindowHooks hooks;
  const bool measureOnly = argc > 2 && std::string(argv[2]) == "--no-rest";
  // Turns a percentage into a fraction: "3" becomes 0.03. Text that is not a number gives 0, which
  // no measured share can be below.
  const double mostShare = argc > 2 && !measureOnly ? std::atof(argv[2]) / 100 : 0.01;
  hooks.rest = !measureOnly;
  hooks.width = 360;
  hooks.height = 640;
  // Ends a run whose step never gets its condition; the check after the run then finds a step
  // other than Done and fails.
  hooks.maxFrames = 60 * 60;
  hooks.beforeFrame = [&](eng::Scene& scene, long frame) {
    // Leaves a few frames for an action to take effect. Waiting returns early without touching
    // lastAction, so the gap counts from the last step change.
    if (frame - lastAction < 5) return;
    switch (step) {
      case Step::Settle:
        if (Current() != Scene::TITLE || !Settled(scene)) return;
        began = Clock::now();
        cpuBegan = CpuSeconds();
        step = Step::Still;
        break;
      case Step::Still:
        if (std::chrono::duration<double>(Clock::now() - began).count() < kStillSeconds) return;
        // Read again because the wait overshoots ten seconds by part of a frame. Both readings
        // come before the click, so the work it causes is not charged to the still title.
        stillWall = std::chrono::duration<double>(Clock::now() - began).count();
        stillCpu = CpuSeconds() - cpuBegan;
        Click(scene, "TitleCanvasButton.START_PRACTICE");
        step = Step::Start;
        break;
      case Step::Start:
        if (Current() != Scene::SELECT_PRACTICE || !Settled(scene)) return;
        Click(scene, "SelectPracticeCanvasButton.NORMAL_PRACTICE");
        step = Step::Mode;
        break;
      case Step::Mode: {
        if (Current() != Scene::QUIZ_FAN || !Settled(scene)) return;
        const int right = rsd::CurrentQuizChoicesManager::Instance()->q1CorrectButtonNumber;
        // Always one of the other three answers: correct button 0 presses key 2, and 3 wraps round
        // to key 1.
        Key(SDLK_1 + (right + 1) % 4);
        step = Step::Wrong;
        break;
      }
      case Step::Wrong:
        // Timing starts when the flag is seen, not at the key press. The five-frame gap costs
        // about 0.08 s at 60 frames a second, which with the 0.9 s still fits in the mark's one
        // second.
        if (!rsd::AnimationStateManager::Instance()->isAnimating_FlashMark) return;
        began = Clock::now();
        step = Step::Flash;
        break;
      case Step::Flash:
        if (std::chrono::duration<double>(Clock::now() - began).count() < kFlashSeconds) return;
        step = Step::Done;
        Quit();
        break;
      case Step::Done:
        return;
    }
    lastAction = frame;
  };
  // Counts by the step beforeFrame has just left in place. The still count is only printed; the
  // flash counts decide the result.
  hooks.afterFrame = [&](eng::Scene&, long, bool drawn) {
    if (step == Step::Still) stillDrawn += drawn ? 1 : 0;
    if (step == Step::Flash) {
      ++flashFrames;
      flashDrawn += drawn ? 1 : 0;
    }
  };
  const int code = app::RunWindowed(options, hooks);
  // With no measurement, the share becomes a whole core, which fails the default bound.
  const double share = stillWall > 0 ? stillCpu / stillWall : 1.0;
  const double flashRate = flashDrawn / kFlashSeconds;
  std::printf("still title: %.3f s of CPU in %.1f s (%.2f %% of a core), %ld frames drawn\n", stillCpu, stillWall,
              share * 100, stillDrawn);
  std::printf("mark flashing: %ld of %ld frames drawn, %.0f a second\n", flashDrawn, flashFrames, flashRate);
  if (code != 0 || step != Step::Done) {
    std::printf("the run did not finish (exit %d)\n", code);
    return 1;
  }
  // Placed after the completion check, so --no-rest skips the limits but still fails on an
  // unfinished run.
  if (measureOnly) return 0;
  // At least 45 a second over 0.9 s means 41 drawn frames, since 40 give only 44.4. Every frame of
  // the flash must also have been drawn, so a fast display cannot hide skipped ones.
  return share < mostShare && flashRate >= 45 && flashDrawn == flashFrames ? 0 : 1;
}
