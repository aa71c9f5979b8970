#pragma once
// The store review link, the review-request screen's two actions, and the version and update-note
// labels shown at start-up.
#include <string>

#include "engine/Engine.h"

namespace rsd {

class AppReviewTransitter : public eng::Behaviour {
 public:
  static constexpr const char* kStoreUrlPrefix = "market://details?id=";
  // Opens this app's page in the store.
  void Transit();
};

class AppReviewFacade : public eng::Behaviour {
 public:
  void TransitReview();
  // The review-request screen's review button: the reviewed flag is stored and flushed before the
  // store page opens.
  void OnReviewButton();
  // The review-request screen's bug-report button.
  void OnBugReportButton();

  AppReviewTransitter* appReviewTransitter = nullptr;
};

class VersionTextSetter : public eng::Behaviour {
 public:
  void Start() override;
  eng::Text* text = nullptr;  // this object's label when not set
};

class AppVersionSetter : public eng::Behaviour {
 public:
  void SetText();
  eng::Text* text = nullptr;  // this object's label when not set
};

class UpdateNoteDisplayer : public eng::Behaviour {
 public:
  static constexpr const char* kUpdateNote = "Ver.1.27.0　アプリのアイコンをリニューアルしました";
  void Start() override;
  eng::GameObject* updateNoteObject = nullptr;
  eng::Text* updateNoteText = nullptr;
};

}  // namespace rsd
