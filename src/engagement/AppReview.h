#pragma once
// The review link, the review-request screen's two actions, and the version and update-note labels
// shown at start-up.
#include <string>

#include "engine/Engine.h"

namespace rsd {

class AppReviewTransitter : public eng::Behaviour {
 public:
  // Opens the project's page, where the desktop and the web version are published and reviewed:
  // there is no store listing a desktop or a browser could open.
  void Transit();
};

class AppReviewFacade : public eng::Behaviour {
 public:
  void TransitReview();
  // The review-request screen's review button: the reviewed flag is stored and flushed before the
  // review page opens.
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
  // "Ver.<version>" and what this version changed (in Japanese after one ideographic space); the
  // note leads with the version the title shows beside it.
  static std::string NoteText(const char* version);
  void Start() override;
  eng::GameObject* updateNoteObject = nullptr;
  eng::Text* updateNoteText = nullptr;
};

}  // namespace rsd
