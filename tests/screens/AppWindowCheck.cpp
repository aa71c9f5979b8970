// The app in a real window under a virtual X display, driven the way a player would: the window
// is widened (the canvas is then letterboxed in its middle), mouse clicks on the title and the
// mode screen, keys 1-4 for the answers, Enter for the next quiz, Escape back
// to the title, two settings changed as the settings screen would, then the window is closed. A
// second start on the same data folder must find the record of the quiz answered in the first,
// and the settings as they were left.
//   rsd_app_window_check <data dir>
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "WindowDriving.h"
#include "WindowRun.h"
#include "engine/Engine.h"
#include "flow/FlowServices.h"
#include "platform/headless/Harness.h"
#include "quizdata/MahjongQuizDataManager.h"
#include "quizdata/Questions.h"
#include "records/GameRecordManagers.h"
#include "records/GameSettingManager.h"
#include "selection/CurrentQuizChoicesManager.h"

namespace {

using Scene = rsd::GameEnum::GameScene;

constexpr int kWindowWidth = 360;  // half the canvas: window points are canvas units / 2
constexpr int kWindowHeight = 640;
// Widened after start: the canvas keeps its half size in the middle, with bars either side.
constexpr int kWideWidth = 700;
int barWidth = 0;

SDL_Window* AppWindow() {
  for (Uint32 id = 1; id < 16; ++id) {
    if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
  }
  return nullptr;
}
constexpr long kFrameLimit = 60 * 40;

bool Idle() {
  const auto* bank = rsd::MahjongQuizDataManager::Instance();
  return bank != nullptr && bank->isDataLoaded && !rsd::AnimationStateManager::Instance()->IsAnimating_StartPractice &&
         !rsd::AnimationStateManager::Instance()->isAnimating_FlashMark;
}

Scene Current() { return rsd::CurrentSceneManager::Instance()->currentGameScene; }

void Click(eng::Scene& scene, const std::string& name, int windowX = -1) {
  windowcheck::Click(scene, name, barWidth, windowX);
}
using windowcheck::Key;
using windowcheck::Quit;

int CorrectButton() {
  const std::optional<rsd::Question> q = rsd::QuestionOfScene(Current());
  if (!q || rsd::IsTimeAttackQuestion(Current())) return -1;
  return rsd::CurrentQuizChoicesManager::Instance()->CorrectButton(*q);
}

bool KeyShown(eng::Scene& scene, const char* name) {
  const eng::GameObject* o = scene.FindByName(name);
  return o != nullptr && eng::headless::IsVisible(*o);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <data dir>\n", argv[0]);
    return 2;
  }
  std::filesystem::remove_all(argv[1]);
  app::Options options;
  options.dataDir = argv[1];

  // First start: play one quiz through and go back to the title.
  enum class Step { Widen, BarClick, Start, Mode, Answer, Next, Back, Done } step = Step::Widen;
  long lastAction = 0;
  bool keysShown = false;
  bool keyPressed = false;
  std::string log;
  int recorded = -1;
  app::WindowHooks first;
  first.width = kWindowWidth;
  first.height = kWindowHeight;
  first.maxFrames = kFrameLimit;
  first.beforeFrame = [&](eng::Scene& scene, long frame) {
    // One action, then a few frames for it to be routed before looking again.
    if (frame - lastAction < 5 || !Idle()) return;
    lastAction = frame;
    switch (step) {
      case Step::Widen:
        if (SDL_Window* w = AppWindow()) SDL_SetWindowSize(w, kWideWidth, kWindowHeight);
        step = Step::BarClick;
        break;
      case Step::BarClick: {
        SDL_Window* w = AppWindow();
        int width = 0, height = 0;
        if (w != nullptr) SDL_GetWindowSize(w, &width, &height);
        if (width != kWideWidth || Current() != Scene::TITLE) return;
        barWidth = (kWideWidth - kWindowWidth) / 2;
        log += "widened; ";
        // In the bar beside the start button: the bars take no presses.
        Click(scene, "TitleCanvasButton.START_PRACTICE", barWidth / 2);
        step = Step::Start;
        break;
      }
      case Step::Start: {
        if (Current() != Scene::TITLE) {
          log += "the bar took a press; ";
          step = Step::Done;
          Quit();
          return;
        }
        Click(scene, "TitleCanvasButton.START_PRACTICE");
        step = Step::Mode;
        break;
      }
      case Step::Mode:
        if (Current() != Scene::SELECT_PRACTICE) return;
        // A desktop window shows the keys before any is pressed: the shortcuts line here, each
        // answer button's key on the quiz.
        keysShown = KeyShown(scene, "keyHintShortcutsLine");
        Click(scene, "SelectPracticeCanvasButton.NORMAL_PRACTICE");
        step = Step::Answer;
        break;
      case Step::Answer: {
        if (Current() == Scene::SHOW_ANSWER) {
          step = Step::Next;
          return;
        }
        const int right = CorrectButton();
        if (right >= 0 && !keyPressed) {
          for (int i = 0; i < 4; ++i) {
            eng::GameObject* button = scene.FindByName("QuizCanvasButton.ANSWER" + std::to_string(i + 1));
            const eng::GameObject* hint = button != nullptr ? button->Find("keyHint[" + std::to_string(i) + "]") : nullptr;
            keysShown = keysShown && hint != nullptr && eng::headless::IsVisible(*hint);
          }
        }
        if (right >= 0) {
          Key(SDLK_1 + right);
          keyPressed = true;
        }
        break;
      }
      case Step::Next:
        log += "answered; ";
        Key(SDLK_RETURN);
        step = Step::Back;
        break;
      case Step::Back:
        if (Current() == Scene::SHOW_ANSWER) return;  // still on the answered quiz
        log += "next quiz shown; ";
        Key(SDLK_ESCAPE);
        step = Step::Done;
        break;
      case Step::Done:
        if (Current() != Scene::TITLE || log.find("bar took") != std::string::npos) return;
        recorded = rsd::TotalGameRecordManager::Instance()->TotalQuestionSum;
        rsd::GameSettingManager::Instance()->Setting_IsKiriageManganOn = true;
        rsd::GameSettingManager::Instance()->setting_QuizOrder = rsd::GameEnum::Setting_QuizOrder::ASCENDING;
        rsd::GameSettingManager::Instance()->SaveData();
        Quit();
        break;
    }
  };
  const int code1 = app::RunWindowed(options, first);
  std::printf("first run: exit %d, %s%d quiz recorded, back on the title: %s, keys shown: %s\n", code1, log.c_str(),
              recorded, step == Step::Done ? "yes" : "no", keysShown ? "yes" : "no");
  if (code1 != 0 || step != Step::Done || recorded != 1 || !keysShown) return 1;

  // Second start on the same folder: the record is there before anything is pressed.
  int seen = -1;
  bool settingsKept = false;
  app::WindowHooks second;
  second.width = kWindowWidth;
  second.height = kWindowHeight;
  second.maxFrames = kFrameLimit;
  barWidth = 0;
  second.beforeFrame = [&](eng::Scene&, long frame) {
    if (frame < 3 || !Idle()) return;
    if (seen < 0) {
      seen = rsd::TotalGameRecordManager::Instance()->TotalQuestionSum;
      const auto* settings = rsd::GameSettingManager::Instance();
      settingsKept = settings->Setting_IsKiriageManganOn &&
                     settings->setting_QuizOrder == rsd::GameEnum::Setting_QuizOrder::ASCENDING;
      Quit();
    }
  };
  const int code2 = app::RunWindowed(options, second);
  std::printf("second run: exit %d, %d quiz on record, settings kept: %s\n", code2, seen, settingsKept ? "yes" : "no");
  return code2 == 0 && seen == 1 && settingsKept ? 0 : 1;
}
