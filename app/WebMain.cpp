// riichi-score-drill in a web page: the same game, its store kept in the browser's IndexedDB
// (mounted at /data by pre.js before main runs) and the bank, pictures, sounds and font read from
// the page's data file (/resources, /fonts).
#include <SDL.h>

#include <cstdio>
#include <memory>

#include "WindowRun.h"
#include "engine/Engine.h"
#include "platform/headless/HeadlessPorts.h"
#include "platform/sdl/SdlPorts.h"
#include "platform/sdl/Window.h"
#include "platform/sqlite/SqliteStore.h"
#include "platform/testads/TestAdNetwork.h"
#include "platform/web/WebPlatform.h"
#include "scene/GameBuilder.h"
#include "scene/Shortcuts.h"

namespace {

// No threads in the page: the test ad network's events are delivered at the start of each frame.
class AdEventPump : public eng::Behaviour {
 public:
  explicit AdEventPump(eng::testads::TestAdNetwork& network) : network_(network) {}
  void Update(float /*dt*/) override { network_.DeliverPending(); }

 private:
  eng::testads::TestAdNetwork& network_;
};

// Everything the scene uses, alive for the page's lifetime (the browser owns the frames).
struct WebGame {
  WebGame()
      : adNetwork([] {
          eng::testads::NetworkConfig c;
          c.delivery = eng::testads::Delivery::Manual;
          return c;
        }()),
        texts(kResources),
        platform(kResources, eng::web::kDataFolder),
        webShare(platform.toast) {}

  static constexpr const char* kResources = "/resources";
  eng::testads::TestAdNetwork adNetwork;
  eng::headless::SystemClock clock;
  eng::headless::SeededRandom random;
  eng::headless::FolderTextResources texts;
  eng::sdl::DesktopPlatform platform;
  eng::web::WebUrlOpener url;
  eng::web::WebShare webShare;
  std::unique_ptr<eng::KeyValueStore> store;
  std::unique_ptr<eng::Scene> scene;
  rsd::GameResources resources;
};

}  // namespace

int main() {
  auto* game = new WebGame();  // never freed: the page's frames use it until the tab closes
  eng::sqlite::OpenedStore opened = eng::sqlite::OpenStoreOrFallback(eng::web::kDataFolder);
  if (!opened.error.empty()) {
    std::fprintf(stderr, "riichi-score-drill: %s\nriichi-score-drill: settings and records of this visit will not be kept\n",
                 opened.error.c_str());
  }
  game->store = std::make_unique<eng::web::PersistingStore>(std::move(opened.store));

  eng::Ports ports;
  ports.store = game->store.get();
  ports.clock = &game->clock;
  ports.random = &game->random;
  ports.text = &game->texts;
  ports.ads = &game->adNetwork;
  game->platform.Fill(ports);
  ports.url = &game->url;
  ports.share = &game->webShare;

  game->scene = std::make_unique<eng::Scene>(ports);
  eng::Scene& scene = *game->scene;
  game->resources.testAds = &game->adNetwork;
  rsd::BuildGame(scene, game->resources);
  scene.CreateObject("AdEventPump").AddComponent<AdEventPump>(game->adNetwork);

  eng::sdl::WindowOptions window = game->platform.Options();
  window.onKey = [&scene](SDL_Keycode key) {
    eng::GameObject* target = rsd::PressableButton(scene, rsd::ShortcutTargets(app::ShortcutKeyName(key), scene));
    return target != nullptr && eng::sdl::PressObject(scene, *target);
  };
  if (!eng::web::StartWebWindow(scene, window)) return 1;
  return 0;
}
