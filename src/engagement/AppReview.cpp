#include "engagement/AppReview.h"

#include "engagement/ReviewRecords.h"
#include "persistence/GameConfig.h"
#include "text/Text.h"

namespace rsd {
namespace {

eng::Text* LabelOf(eng::Text* set, const eng::Behaviour& owner) {
  return set != nullptr ? set : owner.GetComponent<eng::Text>();
}

std::string VersionText(const char* version) { return std::string("Ver.") + (version ? version : ""); }

}  // namespace

void AppReviewTransitter::Transit() {
  const GameConfig* config = GameConfig::Instance();
  if (ports().url == nullptr || config == nullptr) return;
  ports().url->Open(config->ProjectPageUrl);
}

void AppReviewFacade::TransitReview() {
  if (appReviewTransitter != nullptr) appReviewTransitter->Transit();
}

void AppReviewFacade::OnReviewButton() {
  if (auto* reviewed = UserReviewedManager::Instance()) {
    reviewed->IsUserReviewed = true;
    reviewed->SaveData();
  }
  eng::log::Write("レビュー画面へ遷移なりなんなり");
  TransitReview();
}

void AppReviewFacade::OnBugReportButton() {
  eng::log::Write("バグ報告");
  const GameConfig* config = GameConfig::Instance();
  if (ports().url != nullptr && config != nullptr) ports().url->Open(config->BugReportUrl);
}

void VersionTextSetter::Start() {
  if (eng::Text* label = LabelOf(text, *this)) label->text = VersionText(ports().version);
}

void AppVersionSetter::SetText() {
  eng::log::Trace("AppVersionSetter", "SetText");
  if (eng::Text* label = LabelOf(text, *this)) label->text = VersionText(ports().version);
}

std::string UpdateNoteDisplayer::NoteText(const char* version) {
  return tx::Format<tx::update_note_text>(VersionText(version));
}

void UpdateNoteDisplayer::Start() {
  if (updateNoteObject != nullptr) updateNoteObject->SetActive(true);
  if (updateNoteText != nullptr) updateNoteText->Bind([version = ports().version] { return NoteText(version); });
}

}  // namespace rsd
