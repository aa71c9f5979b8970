// The app in its real window for a long session, played as a player would, its memory sampled as
// it goes: practice quizzes answered (now and then a wrong press first), a five-question time
// attack to its result, the record, the score table paged through, the yaku list; round after
// round until the time is up. Not a test: run it by hand under a display (it takes as long as it
// is told), e.g.
//   xvfb-run -a -s "-screen 0 1080x1920x24" build/release/bench/sdl/rsd_window_soak 30 soak.csv
// Prints (and writes to the optional file) one line every 10 s: seconds, resident MB, peak MB,
// screen, quizzes answered; then the peak, and the lowest and highest resident size and the
// trend over the last two thirds of the run (MB per 10 minutes, least squares).
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ProcStatus.h"
#include "WindowRun.h"
#include "engine/Engine.h"
#include "flow/FlowServices.h"
#include "platform/sdl/Window.h"
#include "quizdata/MahjongQuizDataManager.h"
#include "records/GameRecordManagers.h"
#include "selection/CurrentQuizChoicesManager.h"

namespace {

using Scene = rsd::GameEnum::GameScene;
using Clock = std::chrono::steady_clock;

using rsdbench::StatusMegabytes;

Scene Current() { return rsd::CurrentSceneManager::Instance()->currentGameScene; }

bool Idle() {
  const auto* bank = rsd::MahjongQuizDataManager::Instance();
  return bank != nullptr && bank->isDataLoaded && !rsd::AnimationStateManager::Instance()->IsAnimating_StartPractice &&
         !rsd::AnimationStateManager::Instance()->isAnimating_FlashMark;
}

int CorrectButton() {
  const auto* c = rsd::CurrentQuizChoicesManager::Instance();
  switch (Current()) {
    case Scene::QUIZ_FAN: case Scene::QUIZ_FAN_TIME_ATTACK: return c->q1CorrectButtonNumber;
    case Scene::QUIZ_FU: case Scene::QUIZ_FU_TIME_ATTACK: return c->q2CorrectButtonNumber;
    case Scene::QUIZ_SCORE: case Scene::QUIZ_SCORE_TIME_ATTACK: return c->q3CorrectButtonNumber;
    default: return -1;
  }
}

void Key(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  SDL_PushEvent(&e);
}

bool Press(eng::Scene& scene, const std::string& name) {
  const eng::GameObject* o = scene.FindByName(name);
  return o != nullptr && eng::sdl::PressObject(scene, *o);
}

// One round of play as a list of moves; each move is made once its screen is showing.
class Player {
 public:
  // Called every frame; makes at most one move, and only on an idle screen some time after the last.
  void Frame(eng::Scene& scene) {
    const auto now = Clock::now();
    if (!Idle() || now - last_ < std::chrono::milliseconds(1200)) return;
    const eng::GameObject* ad = scene.FindByName("TestAdInterstitial");
    if (ad != nullptr && ad->activeInHierarchy()) {
      Act(now, [] { Key(SDLK_ESCAPE); });
      return;
    }
    if (now - progress_ > std::chrono::seconds(20)) {
      // Lost: back to the title and a fresh round.
      std::fprintf(stderr, "soak: stuck at move %d on screen %d; back to the title\n", move_, static_cast<int>(Current()));
      ++stuck_;
      move_ = 0;
      progress_ = now;
      Act(now, [] { Key(SDLK_ESCAPE); });
      return;
    }
    const Scene s = Current();
    switch (move_) {
      case 0: Expect(s == Scene::TITLE, now, [&] { Press(scene, "TitleCanvasButton.START_PRACTICE"); }); break;
      case 1: Expect(s == Scene::SELECT_PRACTICE, now, [&] { Press(scene, "SelectPracticeCanvasButton.NORMAL_PRACTICE"); }); break;
      case 2: Practice(scene, s, now); break;
      case 3: Expect(s == Scene::TITLE, now, [&] { Press(scene, "TitleCanvasButton.START_PRACTICE"); }); break;
      case 4: Expect(s == Scene::SELECT_PRACTICE, now, [&] { Press(scene, "SelectPracticeCanvasButton.TIMEATTACK_5Q"); }); break;
      case 5: Expect(s == Scene::TIME_ATTACK_RULE, now, [&] { Press(scene, "TimeAttackRuleButton.START_TIMEATTACK"); }); break;
      case 6: TimeAttack(scene, s, now); break;
      case 7: Expect(s == Scene::TITLE, now, [&] { Press(scene, "TitleCanvasButton.RECORD"); }); break;
      case 8: Expect(s == Scene::CONFIRM_RECORD, now, [&] { Press(scene, "RecordCanvasButton.BACK_TO_TITLE"); }); break;
      case 9: Expect(s == Scene::TITLE, now, [&] { Press(scene, "TitleCanvasButton.SCORE_VIEW"); }); break;
      case 10: case 11: case 12:
        Expect(s == Scene::SCORE_VIEW, now, [&] { Press(scene, "ScoreViewCanvasButton.FOLLOWING_FU"); });
        break;
      case 13: Expect(s == Scene::SCORE_VIEW, now, [&] { Press(scene, "ScoreViewCanvasButton.BACK_TO_TITLE"); }); break;
      case 14: Expect(s == Scene::TITLE, now, [&] { Press(scene, "TitleCanvasButton.YAKU_VIEW"); }); break;
      case 15: Expect(s == Scene::YAKU_VIEW, now, [] { Key(SDLK_ESCAPE); }); break;
      default:
        if (s == Scene::TITLE) {
          ++rounds_;
          move_ = 0;
          progress_ = now;
        }
        break;
    }
  }

  int rounds() const { return rounds_; }
  int stuck() const { return stuck_; }

 private:
  template <class F>
  void Act(Clock::time_point now, F action) {
    action();
    last_ = now;
  }
  template <class F>
  void Expect(bool onScreen, Clock::time_point now, F action) {
    if (!onScreen) return;
    Act(now, action);
    ++move_;
    progress_ = now;
  }

  void Answer(Clock::time_point now) {
    const int right = CorrectButton();
    if (right < 0) return;
    // Every fourth quiz starts with a wrong press.
    const bool wrong = quizzes_ % 4 == 1 && !wrongDone_;
    Act(now, [&] { Key(SDLK_1 + (wrong ? (right + 1) % 4 : right)); });
    wrongDone_ = wrongDone_ || wrong;
    progress_ = now;
  }

  void Practice(eng::Scene& scene, Scene s, Clock::time_point now) {
    if (s == Scene::QUIZ_FAN || s == Scene::QUIZ_FU || s == Scene::QUIZ_SCORE) {
      Answer(now);
    } else if (s == Scene::SHOW_ANSWER) {
      ++quizzes_;
      wrongDone_ = false;
      progress_ = now;
      if (quizzes_ % 8 == 0) {
        Act(now, [&] { Press(scene, "QuizCanvasButton.BACK_TO_TITLE"); });
        ++move_;
      } else {
        Act(now, [] { Key(SDLK_RETURN); });
      }
    }
  }

  void TimeAttack(eng::Scene& scene, Scene s, Clock::time_point now) {
    if (s == Scene::QUIZ_FAN_TIME_ATTACK || s == Scene::QUIZ_FU_TIME_ATTACK || s == Scene::QUIZ_SCORE_TIME_ATTACK) {
      Answer(now);
    } else if (s == Scene::SHOW_ANSWER_TIME_ATTACK) {
      ++quizzes_;
      wrongDone_ = false;
      progress_ = now;
      Act(now, [&] { Press(scene, "TimeAttackQuizButton.NEXT_QUIZ"); });
    } else if (s == Scene::SHOW_RECORD_TIME_ATTACK) {
      progress_ = now;
      Act(now, [&] { Press(scene, "TimeAttackQuizButton.BACK_TO_TITLE"); });
      ++move_;
    }
  }

  int move_ = 0;
  int quizzes_ = 0;
  bool wrongDone_ = false;
  int rounds_ = 0;
  int stuck_ = 0;
  Clock::time_point last_ = Clock::now();
  Clock::time_point progress_ = Clock::now();
};

}  // namespace

int main(int argc, char** argv) {
  const double minutes = argc > 1 ? std::strtod(argv[1], nullptr) : 30.0;
  if (minutes <= 0) {
    std::fprintf(stderr, "usage: %s [minutes (30)] [out.csv]\n", argv[0]);
    return 2;
  }
  std::ofstream csv;
  if (argc > 2) csv.open(argv[2]);
  const auto dataDir = std::filesystem::temp_directory_path() / ("rsd-window-soak-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dataDir);
  app::Options options;
  options.dataDir = dataDir;
  options.resourcesDir = std::getenv("RSD_RESOURCE_DIR") != nullptr ? std::getenv("RSD_RESOURCE_DIR") : RSD_BENCH_RESOURCE_DIR;

  struct Sample {
    double seconds, rss, hwm;
  };
  std::vector<Sample> samples;
  Player player;
  int answered = 0;
  const auto begin = Clock::now();
  auto nextSample = begin;
  const auto line = [&](const std::string& text) {
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
    if (csv.is_open()) csv << text << "\n" << std::flush;
  };
  line("seconds,rss_MB,peak_MB,screen,answered");
  app::WindowHooks hooks;
  hooks.beforeFrame = [&](eng::Scene& scene, long) {
    const auto now = Clock::now();
    if (const auto* records = rsd::TotalGameRecordManager::Instance()) answered = records->TotalQuestionSum;
    if (now >= nextSample) {
      const Sample s{std::chrono::duration<double>(now - begin).count(), StatusMegabytes("VmRSS"), StatusMegabytes("VmHWM")};
      samples.push_back(s);
      char text[160];
      std::snprintf(text, sizeof text, "%.0f,%.1f,%.1f,%d,%d", s.seconds, s.rss, s.hwm, static_cast<int>(Current()), answered);
      line(text);
      nextSample += std::chrono::seconds(10);
    }
    if (now - begin >= std::chrono::duration<double>(minutes * 60)) {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
      return;
    }
    player.Frame(scene);
  };
  const int code = app::RunWindowed(options, hooks);
  std::filesystem::remove_all(dataDir);
  if (code != 0 || samples.size() < 3) {
    std::fprintf(stderr, "soak: the window ended with status %d after %zu samples\n", code, samples.size());
    return code != 0 ? code : 1;
  }
  const std::size_t from = samples.size() / 3;
  double lo = 1e9, hi = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
  const double n = static_cast<double>(samples.size() - from);
  for (std::size_t i = from; i < samples.size(); ++i) {
    lo = std::min(lo, samples[i].rss);
    hi = std::max(hi, samples[i].rss);
    sx += samples[i].seconds;
    sy += samples[i].rss;
    sxx += samples[i].seconds * samples[i].seconds;
    sxy += samples[i].seconds * samples[i].rss;
  }
  const double slope = n * sxx - sx * sx > 0 ? (n * sxy - sx * sy) / (n * sxx - sx * sx) : 0;
  char summary[320];
  std::snprintf(summary, sizeof summary,
                "# %.1f min, %d rounds, %d quizzes answered, %d times lost; peak %.1f MB; last two thirds: resident %.1f-%.1f MB, "
                "trend %+.2f MB per 10 min",
                samples.back().seconds / 60, player.rounds(), answered,
                player.stuck(), samples.back().hwm, lo, hi, slope * 600);
  line(summary);
  return 0;
}
