#pragma once
// The record screen and the settings screen: their facades, initializers and button components.
#include "flow/Screens.h"
#include "quizdata/GameEnum.h"

namespace rsd {

class PlayerRecordSetter;
class RecordCanvasButtonsSwitcher;
class WeakPointsPanel;
class ExchangePanel;
class SettingPages;

class RecordCanvasFacade : public CanvasFacade {
 public:
  PlayerRecordSetter* playerRecordSetter = nullptr;
  RecordCanvasButtonsSwitcher* recordCanvasButtonsSwitcher = nullptr;
  WeakPointsPanel* weakPointsPanel = nullptr;
  ExchangePanel* exchangePanel = nullptr;  // only where the platform has files picked by hand

  void SetPlayerRecord();
  void SwitchButtons();
  // The weak-points chart over the record: filled from the history when it opens.
  void ShowWeakPoints();
  void HideWeakPoints();
  bool WeakPointsShown() const;
  // The chart's page `step` pages on (negative: back).
  void PageWeakPoints(int step);
  // Export and import over the record, shown afresh each time it opens.
  void ShowExchange();
  void HideExchange();
  void OnClick(GameEnum::RecordCanvasButton button);

 protected:
  const char* ClassName() const override { return "RecordCanvasFacade"; }
};

class SettingCanvasFacade : public CanvasFacade {
 public:
  SettingPages* settingPages = nullptr;

  void SetSetting1();
  // The page the switch leads to (0 is the first).
  int NextSettingPage() const;
  // Starts the switch to the next page.
  void SwitchSetting();
  void OnClick(GameEnum::SettingCanvasButton button);

 protected:
  const char* ClassName() const override { return "SettingCanvasFacade"; }
};

class RecordCanvasInitializer : public CanvasInitializer {};
class SettingCanvasInitializer : public CanvasInitializer {};

class RecordCanvasEvent : public CanvasButtonEvent<RecordCanvasFacade, GameEnum::RecordCanvasButton> {};
class SettingCanvasEvent : public CanvasButtonEvent<SettingCanvasFacade, GameEnum::SettingCanvasButton> {};

}  // namespace rsd
