#include "scene/GameHarness.h"

#include <fstream>
#include <sstream>

#include "flow/FlowServices.h"
#include "quizdata/MahjongQuizDataManager.h"
#include "selection/CurrentQuizChoicesManager.h"

namespace rsd {

namespace {

eng::testads::NetworkConfig ManualNetwork(std::uint64_t seed) {
  eng::testads::NetworkConfig c;
  c.delivery = eng::testads::Delivery::Manual;
  c.seed = seed;
  return c;
}

// Hands the network's queued events to the adapters on the main thread, once per frame, as the
// SDK's own dispatcher would.
class AdEventPump : public eng::Behaviour {
 public:
  explicit AdEventPump(eng::testads::TestAdNetwork& network) : network_(network) {}
  void Update(float /*dt*/) override { network_.DeliverPending(); }

 private:
  eng::testads::TestAdNetwork& network_;
};

std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::optional<std::string> FolderListTextResources::Load(std::string_view name) const {
  for (const auto& root : roots_) {
    const std::filesystem::path file = root / (std::string(name) + ".txt");
    std::ifstream in(file, std::ios::binary);
    if (!in) continue;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  return std::nullopt;
}

std::filesystem::path SourceResourceDir() { return std::filesystem::path(RSD_SOURCE_DIR) / "resources"; }

detail::GamePlatformParts::GamePlatformParts(std::uint64_t seed) : adNetwork(ManualNetwork(seed)) {}

GameHarness::GameHarness(GameHarnessOptions options)
    : GamePlatformParts(options.seed), Harness(options.store, options.seed, options.dataFolder) {
  if (!options.handText.empty()) {
    texts.Set(MahjongQuizDataManager::kHandResource, options.handText);
    texts.Set(MahjongQuizDataManager::kAnswerResource, options.answerText);
  } else {
    folderTexts = std::make_unique<FolderListTextResources>(
        std::vector<std::filesystem::path>{options.resourceDir.value_or(SourceResourceDir())});
    ports().text = folderTexts.get();
  }
  if (options.localNow) clock.SetLocal(*options.localNow);
  ports().ads = &adNetwork;
  scene().CreateObject("AdEventPump").AddComponent<AdEventPump>(adNetwork);
  GameResources resources;
  resources.testAds = &adNetwork;
  resources.logEnabled = options.logEnabled;
  game = BuildGame(scene(), resources);
}

void GameHarness::Boot() {
  Start();
  Step();
}

void GameHarness::BootToTitle() {
  Boot();
  const MahjongQuizDataManager* bank = MahjongQuizDataManager::Instance();
  for (int i = 0; i < 100000 && bank != nullptr && !bank->isDataLoaded && !bank->loadError; ++i) Step();
  while (InputLocked()) Step();
}

GameEnum::GameScene GameHarness::CurrentScene() const { return CurrentSceneManager::Instance()->currentGameScene; }

bool GameHarness::InputLocked() const { return AnimationStateManager::Instance()->IsAnimating_StartPractice; }

bool GameHarness::MarkLocked() const { return AnimationStateManager::Instance()->isAnimating_FlashMark; }

bool GameHarness::PressButton(std::string_view name) {
  eng::GameObject* o = Find(name);
  if (o == nullptr || o->GetComponent<eng::Button>() == nullptr) {
    lastError = "no button named " + std::string(name);
    return false;
  }
  if (!eng::headless::IsVisible(*o)) {
    lastError = std::string(name) + " is not visible and active";
    return false;
  }
  return Press(*o);
}

std::optional<GameEnum::QuizCanvasButton> GameHarness::AnswerButton(bool right) {
  const GameEnum::GameScene s = CurrentScene();
  const CurrentQuizChoicesManager* choices = CurrentQuizChoicesManager::Instance();
  int correct = -1;
  if (s == GameEnum::GameScene::QUIZ_FAN) correct = choices->q1CorrectButtonNumber;
  if (s == GameEnum::GameScene::QUIZ_FU) correct = choices->q2CorrectButtonNumber;
  if (s == GameEnum::GameScene::QUIZ_SCORE) correct = choices->q3CorrectButtonNumber;
  if (correct < 0 || correct > 3) {
    lastError = "no question is open (currentGameScene " + ToString(s) + ")";
    return std::nullopt;
  }
  const int button = right ? correct : (correct + 1) % 4;
  return static_cast<GameEnum::QuizCanvasButton>(button);
}

std::vector<eng::GameObject*> GameHarness::PressableButtons() {
  std::vector<eng::GameObject*> out;
  for (eng::GameObject* o : scene().DrawOrder()) {
    const eng::Button* b = o->GetComponent<eng::Button>();
    if (b == nullptr || !b->enabled || !b->interactable || !eng::headless::IsVisible(*o)) continue;
    if (scene().HitTest(o->WorldRect().Center()) != b) continue;
    out.push_back(o);
  }
  return out;
}

std::string GameHarness::Dump() {
  std::string out = "currentGameScene\t" + ToString(CurrentScene()) + "\n";
  for (eng::GameObject* o : scene().DrawOrder()) {
    const eng::Text* t = o->GetComponent<eng::Text>();
    if (t == nullptr || !t->enabled || !eng::headless::IsVisible(*o)) continue;
    out += o->name() + "\t" + Escape(t->text) + "\n";
  }
  return out;
}

}  // namespace rsd
