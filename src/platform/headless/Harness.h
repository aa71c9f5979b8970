#pragma once
// Runs a scene on the headless ports with virtual time: frames at 60 Hz, presses through the real
// input routing, and reads of widgets by object name.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "platform/headless/HeadlessPorts.h"

namespace eng::headless {

// Product of the opacity groups from the object up to its root; 0 when inactive.
float EffectiveAlpha(const GameObject& o);
// Active in the hierarchy and not fully transparent.
bool IsVisible(const GameObject& o);

// What a harness's scene takes from its owner in place of its own stand-ins (borrowed).
struct HarnessPorts {
  TextResources* text = nullptr;  // null: the harness's own `texts`
  MobileAds* ads = nullptr;       // null: no ad network
  std::string locale;             // as eng::Ports
  int languageForRun = -1;
  RecordFiles* files = nullptr;   // null: no export and import on the record screen
};

// The recordings of the platform ports (audio, url, capture, share) are its own fields.
class Harness : public RecordingPlatform {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  // `store` may be shared with a later Harness to model a restart; defaults to a fresh one. The
  // history defaults to a MemoryStore's own, else to a fresh in-memory one.
  explicit Harness(std::shared_ptr<KeyValueStore> store = nullptr, std::uint64_t seed = 12345,
                   std::filesystem::path dataFolder = std::filesystem::temp_directory_path(),
                   std::shared_ptr<AnswerHistory> history = nullptr, const HarnessPorts& given = {});
  ~Harness();

  Scene& scene() { return *scene_; }
  Ports& ports() { return scene_->ports(); }

  // Runs the start-up phases (creation and first-frame steps).
  void Start() { scene_->Start(); }
  void Step(double dt = kFrame);
  // Frames of kFrame until `seconds` of virtual time have passed.
  void Advance(double seconds);

  GameObject* Find(std::string_view name) { return scene_->FindByName(name); }
  // Text of the named object's Text widget; empty when there is none.
  std::string TextOf(std::string_view name);
  bool IsVisible(std::string_view name);

  // Clicks the centre of the named object through the input routing, in one frame. False (and
  // `lastError`) when the object is missing, not visible, or another target is on top of it.
  bool Press(std::string_view name);
  bool Press(GameObject& o);
  std::string lastError;

  // Every log line written while this harness lives.
  std::vector<std::string> logLines;
  bool Logged(std::string_view line) const;

  KeyValueStore& store() { return *store_; }
  std::shared_ptr<KeyValueStore> sharedStore() { return store_; }
  AnswerHistory& history() { return *history_; }
  ManualClock clock;
  SeededRandom random;
  MapTextResources texts;

 private:
  std::shared_ptr<KeyValueStore> store_;
  std::shared_ptr<AnswerHistory> history_;
  std::unique_ptr<Scene> scene_;
};

}  // namespace eng::headless
