#pragma once
// The word to the player about the store. On the title: that this session's records and settings
// cannot be kept (and why), that history rows were left out, or that saves are still waiting. On any
// screen: the moment a save fails, and the moment a retried save gets through. Failed saves are
// retried from here on the frame clock, through the same save path as every other save.
#include <cstdint>
#include <string>

#include "engine/Engine.h"

namespace rsd {

class StoreNoticeDisplayer : public eng::Behaviour {
 public:
  // A failed save is tried again this often while the game runs.
  static constexpr float kRetrySeconds = 3.0f;
  // How long the news of a failed or a recovered save stays up on screens other than the title;
  // each save of the game's that fails while the fault lasts brings it back.
  static constexpr float kNewsSeconds = 5.0f;

  eng::GameObject* panel = nullptr;
  eng::Text* headline = nullptr;
  eng::Text* detail = nullptr;

  void Update(float deltaSeconds) override;

 private:
  void Show(const std::string& head, const std::string& more);

  bool started_ = false;
  std::uint64_t seenVersion_ = 0;
  std::uint64_t seenFailures_ = 0;
  bool wasFailing_ = false;
  float retryIn_ = kRetrySeconds;
  float newsLeft_ = 0.0f;
  std::string newsHead_;
  std::string newsDetail_;
};

// The notice's two lines for what the store's health says now ("" when there is nothing to say),
// as the title shows them.
struct StoreNoticeText {
  std::string head;
  std::string detail;
};
StoreNoticeText TitleNoticeText(const eng::StoreHealth& health);
StoreNoticeText SaveFailedText(eng::StoreProblem problem);
StoreNoticeText SavedAgainText();

void BuildStoreNotice(eng::Scene& scene);

}  // namespace rsd
