#include "platform/headless/Harness.h"

#include <algorithm>

namespace eng::headless {

float EffectiveAlpha(const GameObject& o) {
  if (!o.activeInHierarchy()) return 0.0f;
  float alpha = 1.0f;
  for (const GameObject* a = &o; a != nullptr; a = a->parent()) {
    if (const CanvasGroup* g = a->GetComponent<CanvasGroup>(); g && g->enabled) alpha *= g->alpha;
  }
  return alpha;
}

bool IsVisible(const GameObject& o) { return EffectiveAlpha(o) > 0.0f; }

Harness::Harness(std::shared_ptr<KeyValueStore> store, std::uint64_t seed, std::filesystem::path dataFolder,
                 std::shared_ptr<AnswerHistory> history, const HarnessPorts& given)
    : RecordingPlatform(std::move(dataFolder)),
      random(seed),
      store_(store ? std::move(store) : std::make_shared<MemoryStore>()),
      history_(std::move(history)) {
  if (!history_) {
    if (auto* memory = dynamic_cast<MemoryStore*>(store_.get())) {
      history_ = std::shared_ptr<AnswerHistory>(store_, &memory->history());
    } else {
      history_ = std::make_shared<MemoryAnswerHistory>();
    }
  }
  log::SetEnabled(true);
  log::SetSink([this](std::string_view line) { logLines.emplace_back(line); });
  PlatformPorts platform = platformPorts();
  platform.locale = given.locale;
  platform.languageForRun = given.languageForRun;
  scene_ = std::make_unique<Scene>(MakePorts(store_.get(), &clock, &random, given.text != nullptr ? given.text : &texts,
                                             platform, given.ads, history_.get()));
  scene_->ports().files = given.files;
}

Harness::~Harness() {
  scene_.reset();
  log::ResetSink();
  log::SetEnabled(true);
}

void Harness::Step(double dt) {
  clock.Advance(dt);
  scene_->AtEndOfFrame([this] { capture.EndOfFrame(); });
  scene_->Frame(dt);
}

void Harness::Advance(double seconds) {
  const double end = scene_->time() + seconds - 1e-9;
  while (scene_->time() < end) Step();
}

std::string Harness::TextOf(std::string_view name) {
  GameObject* o = Find(name);
  if (o == nullptr) return {};
  const Text* t = o->GetComponent<Text>();
  return t ? t->text : std::string();
}

bool Harness::IsVisible(std::string_view name) {
  GameObject* o = Find(name);
  return o != nullptr && headless::IsVisible(*o);
}

bool Harness::Press(std::string_view name) {
  GameObject* o = Find(name);
  if (o == nullptr) {
    lastError = "no object named " + std::string(name);
    return false;
  }
  return Press(*o);
}

bool Harness::Press(GameObject& o) {
  if (!o.activeInHierarchy()) {
    lastError = o.name() + " is not active";
    return false;
  }
  const Vec2 centre = o.WorldRect().Center();
  Button* hit = scene_->HitTest(centre);
  if (hit == nullptr || &hit->gameObject() != &o) {
    lastError = o.name() + " is not the topmost button at its centre";
    return false;
  }
  scene_->PointerDown(centre);
  scene_->PointerUp(centre);
  Step();
  return true;
}

bool Harness::Logged(std::string_view line) const {
  return std::find(logLines.begin(), logLines.end(), line) != logLines.end();
}

}  // namespace eng::headless
