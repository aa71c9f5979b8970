#include "scene/GameHarness.h"

#include "flow/FlowServices.h"
#include "platform/testads/TestAdCreatives.h"
#include "quizdata/MahjongQuizDataManager.h"
#include "quizdata/Questions.h"
#include "selection/CurrentQuizChoicesManager.h"

namespace rsd {

namespace {

eng::testads::NetworkConfig ManualNetwork(std::uint64_t seed) {
  eng::testads::NetworkConfig c;
  c.delivery = eng::testads::Delivery::Manual;
  c.seed = seed;
  return c;
}

// Line breaks (LF, CR LF or a lone CR) as the two characters \n, so each label stays on one line.
std::string Escape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (c == '\n' || c == '\r') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out;
}

// The object a pointer at `point` meets first: the topmost image or label that catches pointers.
std::string TopmostTargetName(eng::Scene& scene, eng::Vec2 point) {
  const std::vector<eng::GameObject*> order = scene.DrawOrder();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const eng::GameObject& o = **it;
    if (!o.activeInHierarchy() || !o.WorldRect().Contains(point)) continue;
    const eng::Image* image = o.GetComponent<eng::Image>();
    const eng::Text* text = o.GetComponent<eng::Text>();
    const bool catches = (image != nullptr && image->enabled && image->raycastTarget) ||
                         (text != nullptr && text->enabled && text->raycastTarget);
    if (catches) return o.name();
  }
  return "an object";
}

}  // namespace

std::filesystem::path SourceResourceDir() { return std::filesystem::path(RSD_SOURCE_DIR) / "resources"; }

detail::GamePlatformParts::GamePlatformParts(const GameHarnessOptions& options) : adNetwork(ManualNetwork(options.seed)) {
  if (options.handText.empty()) {
    folderTexts = std::make_unique<eng::headless::FolderTextResources>(options.resourceDir.value_or(SourceResourceDir()));
  }
}

GameHarness::GameHarness(GameHarnessOptions options)
    : GamePlatformParts(options),
      Harness(options.store, options.seed, options.dataFolder, options.history,
              {folderTexts.get(), &adNetwork, options.locale, options.languageForRun, options.files}) {
  if (!options.handText.empty()) {
    texts.Set(MahjongQuizDataManager::kHandResource, options.handText);
    texts.Set(MahjongQuizDataManager::kAnswerResource, options.answerText);
  }
  if (options.localNow) clock.SetLocal(*options.localNow);
  eng::testads::CreateAdEventPump(scene(), adNetwork);
  GameResources resources;
  resources.testAds = &adNetwork;
  resources.logEnabled = options.logEnabled;
  resources.quizLink = options.quizLink;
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

eng::GameObject* GameHarness::FindPressable(std::string_view name) {
  // Names repeat across screens only by accident; the one on screen is the one meant.
  std::vector<eng::GameObject*> candidates;
  scene().Visit([&](eng::GameObject& o) {
    if (!o.destroyed() && o.name() == name && o.GetComponent<eng::Button>() != nullptr) candidates.push_back(&o);
  });
  if (candidates.empty()) {
    lastError = "no button named " + std::string(name);
    return nullptr;
  }
  eng::GameObject* target = nullptr;
  for (eng::GameObject* o : candidates) {
    if (!eng::headless::IsVisible(*o)) continue;
    target = o;
    if (scene().HitTest(o->WorldRect().Center()) == o->GetComponent<eng::Button>()) break;
  }
  if (target == nullptr) {
    lastError = std::string(name) + " is not on screen (hidden or inactive)";
    return nullptr;
  }
  const eng::Button* button = target->GetComponent<eng::Button>();
  if (!button->enabled || !button->interactable) {
    lastError = std::string(name) + " is on screen but takes no presses";
    return nullptr;
  }
  const eng::Vec2 centre = target->WorldRect().Center();
  const eng::Button* hit = scene().HitTest(centre);
  if (hit != button) {
    const std::string cover = hit != nullptr ? hit->gameObject().name() : TopmostTargetName(scene(), centre);
    lastError = std::string(name) + " is covered by " + cover + (hit != nullptr ? "" : ", which takes no presses");
    // A full-screen test ad covers everything until its close button (or Escape) is pressed.
    if (cover.starts_with("TestAd")) lastError += "; close the ad first with 'key Escape'";
    return nullptr;
  }
  return target;
}

bool GameHarness::PressableButton(std::string_view name) { return FindPressable(name) != nullptr; }

bool GameHarness::PressButton(std::string_view name) {
  eng::GameObject* target = FindPressable(name);
  return target != nullptr && Press(*target);
}

std::optional<int> GameHarness::AnswerButtonNumber(bool right, int nth) {
  const GameEnum::GameScene s = CurrentScene();
  const std::optional<Question> question = QuestionOfScene(s);
  const int correct = question ? CurrentQuizChoicesManager::Instance()->CorrectButton(*question) : -1;
  if (correct < 0 || correct > 3) {
    lastError = "no question is open (currentGameScene " + ToString(s) + ")";
    return std::nullopt;
  }
  return right ? correct : (correct + nth) % 4;
}

std::optional<GameEnum::QuizCanvasButton> GameHarness::AnswerButton(bool right) {
  const auto n = AnswerButtonNumber(right);
  if (!n) return std::nullopt;
  return static_cast<GameEnum::QuizCanvasButton>(*n);
}

std::optional<std::string> GameHarness::AnswerButtonName(bool right, int nth) {
  const auto n = AnswerButtonNumber(right, nth);
  if (!n) return std::nullopt;
  const bool timeAttack = IsTimeAttackQuestion(CurrentScene());
  // The time attack's answer values start after its back button.
  return timeAttack ? ToQualifiedString(static_cast<GameEnum::TimeAttackQuizButton>(*n + 1))
                    : ToQualifiedString(static_cast<GameEnum::QuizCanvasButton>(*n));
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
    if (!eng::headless::IsVisible(*o)) continue;
    if (const eng::Text* t = o->GetComponent<eng::Text>(); t != nullptr && t->enabled) {
      out += o->name() + "\t" + Escape(t->text) + "\n";
    } else if (const eng::Image* image = o->GetComponent<eng::Image>();
               image != nullptr && image->enabled && image->sprite != nullptr && !image->sprite->key.empty()) {
      // Pictures (the tiles of a hand) by their key, so a dump shows what is drawn, not only what is written.
      out += o->name() + "\t[" + image->sprite->key + "]\n";
    }
  }
  return out;
}

}  // namespace rsd
