#include "flow/RecordScreens.h"

#include "flow/FlowServices.h"
#include "flow/GameDirectorFacade.h"
#include "records/ExchangePanel.h"
#include "records/PlayerRecordSetter.h"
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
