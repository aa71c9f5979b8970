// riichi-score-drill in a web page: the same game, its store kept in the browser's IndexedDB
// (mounted at /data by pre.js before main runs) and the bank, pictures, sounds and font read from
// the page's data file (/resources, /fonts).
#include <SDL.h>
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "WindowRun.h"
#include "text/Text.h"
#include "engine/Engine.h"
#include "platform/headless/Harness.h"
#include "platform/headless/HeadlessPorts.h"
#include "platform/headless/PackedTextResources.h"
#include "platform/sdl/SdlPorts.h"
#include "platform/sdl/Window.h"
#include "platform/sqlite/SqliteStore.h"
#include "platform/testads/TestAdCreatives.h"
#include "platform/testads/TestAdNetwork.h"
#include "platform/web/WebPlatform.h"
#include "flow/FlowServices.h"
#include "persistence/DumpStore.h"
#include "quizdata/GameEnum.h"
#include "quizdata/Questions.h"
#include "engagement/ScreenshotShare.h"
#include "persistence/GameConfig.h"
#include "scene/GameBuilder.h"
#include "scene/QuizLinkOpener.h"
#include "selection/CurrentQuizManager.h"
#include "selection/CurrentQuizChoicesManager.h"
#include "selection/QuizScoreViewSetter.h"
#include "text/Text.h"
#include "timeattack/TimeAttackTimer.h"
#include "scene/Shortcuts.h"

namespace {

// Everything the scene uses, alive for the page's lifetime (the browser owns the frames).
struct WebGame {
  WebGame()
      : adNetwork([] {
          eng::testads::NetworkConfig c;
          c.delivery = eng::testads::Delivery::Manual;
          return c;
        }()),
        texts(kResources),
        platform(kResources, eng::web::kDataFolder) {}

  static constexpr const char* kResources = "/resources";
  eng::testads::TestAdNetwork adNetwork;
  eng::headless::SystemClock clock;
  eng::headless::SystemSteadyClock steady;
  eng::headless::SeededRandom random;
  eng::headless::PackedTextResources texts;
  eng::web::WebPlatform platform;
  eng::web::WebStorageKeeping keeping;
  eng::web::WebRecordFiles files;
  std::unique_ptr<eng::KeyValueStore> store;
  std::unique_ptr<eng::AnswerHistory> history;  // after the store: it is destroyed first
  std::unique_ptr<eng::Scene> scene;
  rsd::GameResources resources;
};

WebGame* gGame = nullptr;

}  // namespace

#ifdef RSD_WEB_TEST_HOOKS
// For the page's tests, which press what a player would see, and only in the test build of the
// site (scripts/web.sh --test): they tell a page script the right answer and everything stored.
extern "C" {

// "x y" in CSS pixels of the canvas: the centre of the button a finger could press now whose name
// is `name` ("TitleCanvasButton.START_PRACTICE"); "" when there is none.
EMSCRIPTEN_KEEPALIVE const char* rsd_locate(const char* name) {
  static std::string answer;
  answer.clear();
  if (gGame == nullptr || gGame->scene == nullptr || name == nullptr) return answer.c_str();
  const eng::GameObject* target = rsd::PressableButton(*gGame->scene, {std::string(name)});
  if (target != nullptr) answer = eng::web::PagePoint(*target);
  return answer.c_str();
}

// "1" when the answer buttons show their keys (a keyboard is at hand), else "0".
EMSCRIPTEN_KEEPALIVE const char* rsd_key_hints() {
  return gGame != nullptr && gGame->scene != nullptr && rsd::KeyHintsShown(*gGame->scene) ? "1" : "0";
}

// The name of a right (1) or a wrong (0) answer button of the open question, in practice or the
// time attack; "" when no question is open.
EMSCRIPTEN_KEEPALIVE const char* rsd_answer_button(int right) {
  static std::string answer;
  answer.clear();
  const rsd::GameEnum::GameScene s = rsd::CurrentSceneManager::Instance()->currentGameScene;
  const std::optional<rsd::Question> question = rsd::QuestionOfScene(s);
  if (!question) return answer.c_str();
  const int correct = rsd::CurrentQuizChoicesManager::Instance()->CorrectButton(*question);
  if (correct < 0 || correct > 3) return answer.c_str();
  const int n = right != 0 ? correct : (correct + 1) % 4;
  answer = rsd::IsTimeAttackQuestion(s) ? rsd::ToQualifiedString(static_cast<rsd::GameEnum::TimeAttackQuizButton>(n + 1))
                                        : rsd::ToQualifiedString(static_cast<rsd::GameEnum::QuizCanvasButton>(n));
  return answer.c_str();
}

// The time attack's stopwatch, in seconds.
EMSCRIPTEN_KEEPALIVE double rsd_time_attack_seconds() {
  const rsd::TimeAttackTimerManager* timer = rsd::TimeAttackTimerManager::Instance();
  return timer != nullptr ? timer->SecTime : -1;
}

// "x y" in CSS pixels of the canvas: the centre of the current quiz's cell in its score table (the
// winner's row, the han's column), as drawn last; "" when the quiz has none.
EMSCRIPTEN_KEEPALIVE const char* rsd_quiz_cell() {
  static std::string answer;
  answer.clear();
  if (gGame == nullptr || gGame->scene == nullptr) return answer.c_str();
  const rsd::QuizScoreViewSetter* table = gGame->scene->FindObjectOfType<rsd::QuizScoreViewSetter>();
  const eng::Text* cell = table != nullptr ? table->QuizCell() : nullptr;
  if (cell != nullptr) answer = eng::web::PagePoint(cell->gameObject());
  return answer.c_str();
}

// The current screen's name ("TITLE", "QUIZ_FAN", …).
EMSCRIPTEN_KEEPALIVE const char* rsd_scene() {
  static std::string answer;
  answer = rsd::ToString(rsd::CurrentSceneManager::Instance()->currentGameScene);
  return answer.c_str();
}

// The answer history, a row a line: "attempt quiz question(0 han, 1 fu, 2 score) right(1)/wrong(0)".
EMSCRIPTEN_KEEPALIVE const char* rsd_history() {
  static std::string answer;
  answer.clear();
  if (gGame == nullptr || gGame->history == nullptr) return answer.c_str();
  for (const eng::AnswerEntry& row : gGame->history->Entries()) {
    answer += std::to_string(row.attempt) + " " + std::to_string(row.quizNumber) + " " +
              std::to_string(static_cast<int>(row.question)) + " " + (row.correct ? "1" : "0") + "\n";
  }
  return answer.c_str();
}

// Every stored value, as the command line's --dump-store prints them.
EMSCRIPTEN_KEEPALIVE const char* rsd_dump_store() {
  static std::string answer;
  answer = gGame == nullptr ? std::string() : rsd::DumpStore(*gGame->store, gGame->clock);
  return answer.c_str();
}

// The text of the visible label `name` ("StoreNoticeText"); "" when it is hidden or missing.
EMSCRIPTEN_KEEPALIVE const char* rsd_label(const char* name) {
  static std::string answer;
  answer.clear();
  if (gGame == nullptr || gGame->scene == nullptr || name == nullptr) return answer.c_str();
  const eng::GameObject* object = gGame->scene->FindByName(name);
  const eng::Text* text = object != nullptr ? object->GetComponent<eng::Text>() : nullptr;
  if (text != nullptr && text->enabled && eng::headless::IsVisible(*object)) answer = text->text;
  return answer.c_str();
}

// The frame figures the test prints.
EMSCRIPTEN_KEEPALIVE double rsd_frame_ms_mean() { return eng::web::CurrentFrameFigures().meanMs; }
EMSCRIPTEN_KEEPALIVE double rsd_frame_ms_p95() { return eng::web::CurrentFrameFigures().p95Ms; }
EMSCRIPTEN_KEEPALIVE double rsd_frame_ms_worst() { return eng::web::CurrentFrameFigures().worstMs; }
EMSCRIPTEN_KEEPALIVE long rsd_frames_drawn() { return eng::web::CurrentFrameFigures().drawn; }

}  // extern "C"
#endif  // RSD_WEB_TEST_HOOKS

extern "C" {

// The browser's answer to a write-back of the store to IndexedDB (pre.js calls it).
EMSCRIPTEN_KEEPALIVE void rsd_store_persisted(int ok, int full) {
  if (gGame == nullptr || gGame->store == nullptr) return;
  static_cast<eng::web::PersistingStore&>(*gGame->store)
      .BrowserKept(ok != 0, full != 0 ? eng::StoreProblem::DiskFull : eng::StoreProblem::Unreadable);
}

// The browser's answer about persistent storage: 1 granted, 2 refused, 3 not offered.
EMSCRIPTEN_KEEPALIVE void rsd_storage_kept(int state) {
  if (gGame == nullptr) return;
  using State = eng::StorageKeeping::State;
  gGame->keeping.Answered(state == 1 ? State::Granted : state == 2 ? State::Refused : State::Unsupported);
}

// The file the player picked for an import is in the module's files (1), or could not be read (0).
EMSCRIPTEN_KEEPALIVE void rsd_file_picked(int readable) {
  if (gGame != nullptr) gGame->files.Arrived(readable != 0);
}

// The page's clipboard answered copy number `id` (pre.js calls it).
EMSCRIPTEN_KEEPALIVE void rsd_copied(int id, int ok) {
  if (gGame != nullptr) gGame->platform.clipboard.Answered(id, ok != 0);
}

// A link pasted into the same tab: only its hash changed (pre.js calls it on hashchange).
EMSCRIPTEN_KEEPALIVE void rsd_open_quiz_link(const char* hash) {
  if (gGame == nullptr || gGame->scene == nullptr || hash == nullptr) return;
  if (rsd::QuizLinkOpener* links = rsd::QuizLinkOpener::Of(*gGame->scene)) links->Request(hash);
}

// The page's offline copy holds a new version, which takes over at the next start (index.html
// calls this once the new version is installed).
EMSCRIPTEN_KEEPALIVE void rsd_new_version_ready() {
  if (gGame == nullptr) return;
  eng::web::ShowNewVersionReady(gGame->platform.window.toast, std::string(tx::Get(tx::web_new_version_ready)));
}

}  // extern "C"

namespace {

// The page's own texts (loading, storage notices) follow the game's language: the page's lang
// attribute names it, and the next visit's loading line remembers it before the store is read.
class PageLanguage : public eng::Behaviour {
 public:
  void Update(float /*dt*/) override {
    const tx::Language now = tx::CurrentLanguage();
    if (shown_ && *shown_ == now) return;
    shown_ = now;
    // The code is one of our own two ("ja", "en"), never outside text.
    const std::string code(tx::LanguageCode(now));
    emscripten_run_script(("document.documentElement.lang = '" + code + "'; try { localStorage.setItem('rsd-lang', '" +
                           code + "'); } catch (e) {}")
                              .c_str());
  }

 private:
  std::optional<tx::Language> shown_;
};

// The address bar follows the quiz browser: while it shows a quiz the page's address is that
// hand's link (one a player can copy from the bar), elsewhere the page's own address.
class AddressFollowsQuiz : public eng::Behaviour {
 public:
  void Update(float /*dt*/) override {
    const bool browsing = rsd::CurrentSceneManager::Instance()->currentGameScene == rsd::GameEnum::GameScene::QUIZ_VIEW;
    const int quiz = browsing ? rsd::CurrentQuizManager::Instance()->currentQuizNumber : -1;
    if (quiz == shown_) return;
    shown_ = quiz;
    const std::string hash = quiz >= 0 ? rsd::QuizLinkAddress("", quiz) : std::string();
    eng::web::ShowInAddress(hash);
  }

 private:
  int shown_ = -2;  // nothing written yet
};

}  // namespace

int main() {
  auto* game = new WebGame();  // never freed: the page's frames use it until the tab closes
  gGame = game;
  eng::sqlite::OpenedStore opened = eng::sqlite::OpenStoreOrFallback(eng::web::kDataFolder);
  if (!opened.error.empty()) {
    std::fprintf(stderr, "riichi-score-drill: %s\nriichi-score-drill: settings and records of this visit will not be kept\n",
                 opened.error.c_str());
  }
  const eng::StoreHealth opening = opened.store->Health();
  game->store = std::make_unique<eng::web::PersistingStore>(std::move(opened.store));
  game->store->Health() = opening;
  // IndexedDB would not give back what it keeps: this visit runs on, but writes nothing over it.
  if (EM_ASM_INT({ return Module['rsdStoreUnread'] ? 1 : 0; }) != 0) {
    game->store->Health().openProblem = eng::StoreProblem::Unreadable;
  }
  game->history = std::move(opened.history);
  if (game->store->GetInt("TotalQuestionSumPrefsKey").value_or(0) > 0) eng::web::AskToKeepStorage();

  // The window's sound and screenshots, the browser's own tabs and share sheet; the page's first
  // visit follows the browser's language, a stored choice wins afterwards. (The script goes into
  // the build's metadata as written: a backslash escape or an empty '' in it breaks the build.)
  eng::PlatformPorts platform = game->platform.platformPorts();
  platform.locale = EM_ASM_INT({ return (navigator.language || "").toLowerCase().split("-")[0] == "ja" ? 1 : 0; }) != 0 ? "ja" : "en";
  eng::Ports ports = eng::MakePorts(game->store.get(), &game->clock, &game->random, &game->texts, platform,
                                    &game->adNetwork, game->history.get());
  // A hidden tab gets no frames; the stopwatch counts that time all the same.
  ports.steady = &game->steady;
  ports.keeping = &game->keeping;
  // Export and import on the record screen: a download and the browser's file picker.
  ports.files = &game->files;

  game->scene = std::make_unique<eng::Scene>(ports);
  eng::Scene& scene = *game->scene;
  // No threads in the page: the test ad network's events are delivered at the start of each frame.
  eng::testads::CreateAdEventPump(scene, game->adNetwork);
  game->resources.testAds = &game->adNetwork;
  // A link to a hand: the address the page was opened at may name one.
  const std::string hash = emscripten_run_script_string("location.hash");
  if (!hash.empty()) game->resources.quizLink = hash;
  const rsd::GameRefs refs = rsd::BuildGame(scene, game->resources);
  // The page's links to a hand lead to the page itself, wherever it is published.
  refs.gameConfig->QuizLinkBaseUrl = emscripten_run_script_string("location.href.split('#')[0]");
  scene.CreateObject("PageLanguage").AddComponent<PageLanguage>();
  scene.CreateObject("AddressFollowsQuiz").AddComponent<AddressFollowsQuiz>();

  eng::sdl::WindowOptions window = game->platform.Options();
  // A browser whose main pointer is a finger is a phone's or a tablet's, with no keyboard until one
  // is pressed; any other (a mouse, a trackpad) comes with a keyboard.
  rsd::ShowKeyHints(scene, EM_ASM_INT({ return window.matchMedia('(pointer: coarse)').matches ? 0 : 1; }) != 0);
  window.onKey = app::ShortcutKeyHandler(scene);
  if (!eng::web::StartWebWindow(scene, window)) return 1;
  // A new version the offline copy installed before the game ran.
  if (EM_ASM_INT({
        Module['rsdGameStarted'] = 1;
        return Module['rsdNewVersionPending'] ? 1 : 0;
      }) != 0) {
    rsd_new_version_ready();
  }
  return 0;
}
