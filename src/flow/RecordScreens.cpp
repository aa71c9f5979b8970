#include "flow/RecordScreens.h"

#include <charconv>

#include "engine/ports/Ports.h"
#include "flow/FlowServices.h"
#include "flow/GameDirectorFacade.h"
#include "flow/YakuCatalog.h"
#include "records/ExchangePanel.h"
#include "records/PlayerRecordSetter.h"
#include "records/RecallPanel.h"
#include "records/SettingScreen.h"
#include "records/WeakPointsPanel.h"

namespace rsd {

void RecordCanvasFacade::SetPlayerRecord() {
  eng::log::Trace(ClassName(), "SetPlayerRecord");
  if (playerRecordSetter != nullptr) playerRecordSetter->Set();
}

void RecordCanvasFacade::SwitchButtons() {
  eng::log::Trace(ClassName(), "SwitchButtons");
  if (recordCanvasButtonsSwitcher != nullptr) recordCanvasButtonsSwitcher->Switch();
}

void RecordCanvasFacade::ShowWeakPoints() {
  eng::log::Trace(ClassName(), "ShowWeakPoints");
  if (weakPointsPanel == nullptr) return;
  weakPointsPanel->Set();
  weakPointsPanel->gameObject().SetActive(true);
}

void RecordCanvasFacade::HideWeakPoints() {
  if (weakPointsPanel != nullptr) weakPointsPanel->gameObject().SetActive(false);
}

void RecordCanvasFacade::PageWeakPoints(int step) {
  if (weakPointsPanel != nullptr) weakPointsPanel->ShowPage(weakPointsPanel->page() + step);
}

bool RecordCanvasFacade::WeakPointsShown() const {
  return weakPointsPanel != nullptr && weakPointsPanel->gameObject().activeSelf();
}

void RecordCanvasFacade::ShowRecall() {
  eng::log::Trace(ClassName(), "ShowRecall");
  if (recallPanel == nullptr) return;
  const SkillSchedule* skills = gameDirectorFacade != nullptr ? gameDirectorFacade->Skills() : nullptr;
  const std::int64_t now = ports().clock != nullptr ? ports().clock->NowUtc().Ticks() : 0;
  recallPanel->Set(skills, now, [](std::string_view key) {
    std::string yakuLine;
    if (key.starts_with("yaku.")) {
      int number = -1;
      const std::string_view digits = key.substr(5);
      std::from_chars(digits.data(), digits.data() + digits.size(), number);
      if (const YakuListEntry* entry = YakuListEntryOfYaku(number)) yakuLine = std::string(std::string_view(entry->description));
    }
    return LeechExplanation(key, yakuLine);
  });
  recallPanel->gameObject().SetActive(true);
}

void RecordCanvasFacade::HideRecall() {
  if (recallPanel != nullptr) recallPanel->gameObject().SetActive(false);
}

bool RecordCanvasFacade::RecallShown() const { return recallPanel != nullptr && recallPanel->gameObject().activeSelf(); }

void RecordCanvasFacade::PageRecall(int step) {
  if (recallPanel != nullptr) recallPanel->ShowPage(recallPanel->page() + step);
}

std::string RecordCanvasFacade::LeechOfRow(int row) const {
  if (recallPanel == nullptr || row < 0 || static_cast<std::size_t>(row) >= recallPanel->leeches().size()) return {};
  return recallPanel->leeches()[static_cast<std::size_t>(row)];
}

void RecordCanvasFacade::ShowExchange() {
  eng::log::Trace(ClassName(), "ShowExchange");
  if (exchangePanel == nullptr) return;
  exchangePanel->Open();
  exchangePanel->gameObject().SetActive(true);
}

void RecordCanvasFacade::HideExchange() {
  if (exchangePanel == nullptr) return;
  exchangePanel->Cancel();
  exchangePanel->gameObject().SetActive(false);
}

void RecordCanvasFacade::OnClick(GameEnum::RecordCanvasButton button) {
  if (gameDirectorFacade != nullptr) gameDirectorFacade->OnClick(button);
}

void SettingCanvasFacade::SetSetting1() {
  eng::log::Trace(ClassName(), "SetSetting1");
  if (settingPages != nullptr) settingPages->Refresh();
}

int SettingCanvasFacade::NextSettingPage() const { return settingPages != nullptr ? settingPages->next() : 0; }

void SettingCanvasFacade::SwitchSetting() {
  eng::log::Trace(ClassName(), "SwitchSetting");
  if (settingPages != nullptr) settingPages->Switch();
}

void SettingCanvasFacade::OnClick(GameEnum::SettingCanvasButton button) {
  eng::log::Trace(ClassName(), "OnClick");
  if (gameDirectorFacade != nullptr) gameDirectorFacade->OnClick(button);
}

}  // namespace rsd
