// The director's handlers of the record screen and the settings screen.
#include "flow/GameDirectorFacade.h"

#include "ads/AdMobFacade.h"
#include "flow/FlowServices.h"
#include "flow/RecordScreens.h"
#include "flow/Screens.h"
#include "flow/director/DirectorSupport.h"
#include "ads/NoAdModeManager.h"
#include "engagement/ReviewRecords.h"
#include "persistence/ExportFile.h"
#include "records/ExchangePanel.h"
#include "records/GameRecordManagers.h"
#include "records/GameSettingManager.h"
#include "records/SettingScreen.h"
#include "uikit/sound/Sound.h"

namespace rsd {

using namespace director;

// Carries out the presses of the record screen and the settings screen. Deleting and importing
// replace the saved record and the answer history together, and the screen is redrawn only after
// the managers hold the new state. A settings press changes GameSettingManager directly and is
// saved once at the end of StepSettingPress. Only the return to the title and the switch of
// settings page wait for fades; the other presses finish without waiting.
void GameDirectorFacade::OnClick(GameEnum::RecordCanvasButton button) {
  eng::log::Trace(kClass, "OnClick");
  if (InputLocked()) return;
  Begin(RecordSequence(button), "OnClick(RecordCanvasButton)");
}

eng::Task GameDirectorFacade::RecordSequence(GameEnum::RecordCanvasButton button) {
  using B = GameEnum::RecordCanvasButton;
  switch (button) {
    case B::BACK_TO_TITLE:
      co_await BackToTitle(recordCanvasFacade);
      co_return;
    case B::DELETE_RECORD:
      eng::log::Write("DELETE?");
      PlaySE(GameEnum::GameSE::CHANGE_SETTING_FOLLOWING);
      // Nothing is deleted yet. The same toggle brings up the confirmation here and puts it away
      // after OK or cancel, so each path must call it exactly once.
      recordCanvasFacade->SwitchButtons();
      co_return;
    case B::DELETE_CONFIRM_OK:
      PlaySE(GameEnum::GameSE::DELETE);
      // The history goes with the record, in the flush the record's reset makes.
      quizPresses_.clear();
      if (ports().history != nullptr) ports().history->Clear();
      TotalGameRecordManager::Instance()->Reset();
      CurrentGameRecordManager::Instance()->Reset();
      // Drawn after both resets, so the screen shows the emptied record.
      recordCanvasFacade->SetPlayerRecord();
      recordCanvasFacade->SwitchButtons();
      co_return;
    case B::DELETE_CONFIRM_CANCEL:
      PlaySE(GameEnum::GameSE::CHANGE_SETTING_PREVIOUS);
      recordCanvasFacade->SwitchButtons();
      co_return;
    case B::SHOW_WEAK_POINTS:
      PlaySE(GameEnum::GameSE::CURSOR);
      recordCanvasFacade->ShowWeakPoints();
      co_return;
    case B::CLOSE_WEAK_POINTS:
      PlaySE(GameEnum::GameSE::CURSOR);
      recordCanvasFacade->HideWeakPoints();
      co_return;
    case B::WEAK_POINTS_PREVIOUS:
      PlaySE(GameEnum::GameSE::CHANGE_SETTING_PREVIOUS);
      recordCanvasFacade->PageWeakPoints(-1);
      co_return;
    case B::WEAK_POINTS_FOLLOWING:
      PlaySE(GameEnum::GameSE::CHANGE_SETTING_FOLLOWING);
      recordCanvasFacade->PageWeakPoints(1);
      co_return;
    case B::SHOW_EXCHANGE:
      PlaySE(GameEnum::GameSE::CURSOR);
      recordCanvasFacade->ShowExchange();
      co_return;
    case B::CLOSE_EXCHANGE:
      PlaySE(GameEnum::GameSE::CURSOR);
      recordCanvasFacade->HideExchange();
      co_return;
    case B::EXCHANGE_EXPORT:
      PlaySE(GameEnum::GameSE::CURSOR);
      // Without a panel the press makes its sound and does nothing more; import and cancel follow
      // the same rule.
      if (recordCanvasFacade->exchangePanel != nullptr) recordCanvasFacade->exchangePanel->Export();
      co_return;
    case B::EXCHANGE_IMPORT:
      PlaySE(GameEnum::GameSE::CURSOR);
      // Choosing a file changes nothing in the record; that waits for EXCHANGE_IMPORT_OK.
      if (recordCanvasFacade->exchangePanel != nullptr) recordCanvasFacade->exchangePanel->Pick();
      co_return;
    case B::EXCHANGE_IMPORT_OK:
      PlaySE(GameEnum::GameSE::DELETE);
      // The only press that replaces the kept data with the file's contents.
      ImportConfirmedFile();
      co_return;
    case B::EXCHANGE_IMPORT_CANCEL:
      PlaySE(GameEnum::GameSE::CHANGE_SETTING_PREVIOUS);
      if (recordCanvasFacade->exchangePanel != nullptr) recordCanvasFacade->exchangePanel->Cancel();
      co_return;
    default:
      co_return;
  }
}

// Replaces the store and the history with the confirmed file, then brings what is held in memory
// into line with them. The order matters: replace, flush, reload the managers, drop what was
// worked out from the old history, redraw. Reloading before the replacement would bring back the
// old values.
void GameDirectorFacade::ImportConfirmedFile() {
  ExchangePanel* panel = recordCanvasFacade->exchangePanel;
  eng::KeyValueStore* store = ports().store;
  eng::AnswerHistory* history = ports().history;
  // Checked before TakeConfirmed, so a confirmed file is not taken from the panel when there is
  // nowhere to write it.
  if (panel == nullptr || store == nullptr || history == nullptr) return;
  std::optional<exchange::Contents> contents = panel->TakeConfirmed();
  // No confirmed contents: the press ends with nothing changed.
  if (!contents) return;
  // Presses noted for the current quiz belong to the history about to be replaced.
  quizPresses_.clear();
  exchange::Replace(*store, *history, *contents);
  // One commit: the store and the history change together.
  const bool kept = store->Flush();
  eng::log::Write(kept ? "IMPORTED" : "IMPORTED, NOT KEPT YET");
  // What the screens show comes from the managers: each reads the new store again, and the review
  // schedule is replayed from the new history.
  GameSettingManager::Instance()->LoadData();
  TotalGameRecordManager::Instance()->LoadData();
  // The current run starts afresh instead of being loaded, unlike the totals above.
  CurrentGameRecordManager::Instance()->Reset();
  // The managers from here to the ad-free mode may be absent, so each is tested; the settings and
  // record managers above are taken as present.
  if (UserReviewedManager* m = UserReviewedManager::Instance()) m->LoadData();
  if (UserStartAppDateManager* m = UserStartAppDateManager::Instance()) m->LoadData();
  if (LastReviewRequestDatetimeManager* m = LastReviewRequestDatetimeManager::Instance()) m->LoadData();
  if (NoAdModeManager* m = NoAdModeManager::Instance()) m->LoadData();
  // Drops the whole replay, not just its last part, so Skills builds a new one from the imported
  // answers at its next call.
  skillSchedule_.reset();
  // A drill on offer was chosen from the old answers.
  weakPointDrill_.clear();
  recordCanvasFacade->SetPlayerRecord();
  panel->ShowImported(kept);
}

void GameDirectorFacade::OnClick(GameEnum::SettingCanvasButton button) {
  eng::log::Trace(kClass, "OnClick");
  if (InputLocked()) return;
  Begin(SettingSequence(button), "OnClick(SettingCanvasButton)");
}

eng::Task GameDirectorFacade::SettingSequence(GameEnum::SettingCanvasButton button) {
  using B = GameEnum::SettingCanvasButton;
  switch (button) {
    case B::BACK_TO_TITLE:
      co_await BackToTitle(settingCanvasFacade);
      co_return;
    case B::RESET_SETTING:
      PlaySE(GameEnum::GameSE::DELETE);
      GameSettingManager::Instance()->ResetSetting();
      co_return;
    case B::SWITCH_SETTING:
      co_await SwitchSettingPage();
      co_return;
    case B::NO_AD_REWARD:
      eng::log::Write("NO AD");
      if (adMobFacade != nullptr) adMobFacade->ShowNoAdReward();
      co_return;
    default:
      // Every button not named above goes on to StepSettingPress, which itself ignores the values
      // it does not know.
      StepSettingPress(button);
      co_return;
  }
}

eng::Task GameDirectorFacade::SwitchSettingPage() {
  eng::log::Write("SWITCH SETTING");
  PlaySE(GameEnum::GameSE::CURSOR);
  LockHold hold(&AnimationStateManager::IsAnimating_StartPractice);
  // Asked before SwitchSetting turns the page, since afterwards the next page would be a different
  // one. On the second page the answer is 0, which leads to SETTING1; any other answer leads to
  // SETTING2.
  const bool toFirst = settingCanvasFacade->NextSettingPage() == 0;
  settingCanvasFacade->SwitchSetting();
  co_await eng::Wait(FadeDuration());
  // Changed between the two waits, halfway through the switch.
  CurrentScene() = toFirst ? Scene::SETTING1 : Scene::SETTING2;
  co_await eng::Wait(FadeDuration());
}

// Changes one setting by one step. The two buttons of a setting share a case, and comparing the
// press with the previous button gives the direction and the sound. Settings with more than two
// values use the direction; for a switch it only chooses the sound. A new setting needs both of
// its buttons here, or the press falls to default and is not saved.
void GameDirectorFacade::StepSettingPress(GameEnum::SettingCanvasButton button) {
  using B = GameEnum::SettingCanvasButton;
  GameSettingManager& s = *GameSettingManager::Instance();
  // Takes true for the previous button and false for the following one.
  const auto sound = [this](bool previous) {
    PlaySE(previous ? GameEnum::GameSE::CHANGE_SETTING_PREVIOUS : GameEnum::GameSE::CHANGE_SETTING_FOLLOWING);
  };
  // Sound, then one step of the enumeration either way.
  const auto step = [&](auto& field, B previousButton) {
    // Anything but the previous button counts as following, so the caller must pass the previous
    // button of the same pair as the case.
    const bool previous = button == previousButton;
    sound(previous);
    // The field is taken by reference, so this writes straight into the settings manager; SaveData
    // comes later, after the switch.
    field = StepSetting(field, previous ? -1 : 1);
  };
  switch (button) {
    case B::SETTING_FAN_PREVIOUS:
    case B::SETTING_FAN_FOLLOWING:
      step(s.Setting_FanPractice, B::SETTING_FAN_PREVIOUS);
      break;
    case B::SETTING_FU_PREVIOUS:
    case B::SETTING_FU_FOLLOWING:
      step(s.Setting_FuPractice, B::SETTING_FU_PREVIOUS);
      break;
    case B::SETTING_SCORE_PREVIOUS:
    case B::SETTING_SCORE_FOLLOWING:
      step(s.Setting_ScorePractice, B::SETTING_SCORE_PREVIOUS);
      break;
    case B::SETTING_QUIZ_SUM_PREVIOUS:
    case B::SETTING_QUIZ_SUM_FOLLOWING:
      step(s.setting_QuizSum, B::SETTING_QUIZ_SUM_PREVIOUS);
      break;
    case B::SETTING_QUIZ_SCOPE_PREVIOUS:
    case B::SETTING_QUIZ_SCOPE_FOLLOWING:
      step(s.setting_QuizScope, B::SETTING_QUIZ_SCOPE_PREVIOUS);
      break;
    case B::SETTING_QUIZ_ORDER_PREVIOUS:
    case B::SETTING_QUIZ_ORDER_FOLLOWING:
      step(s.setting_QuizOrder, B::SETTING_QUIZ_ORDER_PREVIOUS);
      // Ascending order starts again from the first quiz.
      if (s.setting_QuizOrder == GameEnum::Setting_QuizOrder::ASCENDING) {
        CurrentGameRecordManager::Instance()->LastAnswerQuizIndex = -1;
      }
      break;
    case B::SETTING_FU_ANSWER_TYPE_PREVIOUS:
    case B::SETTING_FU_ANSWER_TYPE_FOLLOWING:
      step(s.setting_FuAnswerType, B::SETTING_FU_ANSWER_TYPE_PREVIOUS);
      break;
    case B::SETTING_SCORE_ANSWER_TYPE_PREVIOUS:
    case B::SETTING_SCORE_ANSWER_TYPE_FOLLOWING:
      step(s.setting_ScoreAnswerType, B::SETTING_SCORE_ANSWER_TYPE_PREVIOUS);
      break;
    case B::SETTING_SE_PREVIOUS:
    case B::SETTING_SE_FOLLOWING:
      // Inverted before the sound: heard only when sound has just been switched on.
      s.Setting_IsSEOn = !s.Setting_IsSEOn;
      sound(button == B::SETTING_SE_PREVIOUS);
      break;
    case B::SETTING_KIRIAGE_MANGAN_PREVIOUS:
    case B::SETTING_KIRIAGE_MANGAN_FOLLOWING:
      // Rules are changed through the manager by a pointer to their member, not written here. No
      // direction is passed, so both buttons do the same and differ only in sound.
      s.ChangeRuleByHand(&GameSettingManager::Setting_IsKiriageManganOn);
      sound(button == B::SETTING_KIRIAGE_MANGAN_PREVIOUS);
      break;
    case B::SETTING_KUITAN_PREVIOUS:
    case B::SETTING_KUITAN_FOLLOWING:
      sound(button == B::SETTING_KUITAN_PREVIOUS);
      s.ChangeRuleByHand(&GameSettingManager::Setting_IsKuitanOn);
      break;
    case B::SETTING_TSUMOPINFU_PREVIOUS:
    case B::SETTING_TSUMOPINFU_FOLLOWING:
      sound(button == B::SETTING_TSUMOPINFU_PREVIOUS);
      s.ChangeRuleByHand(&GameSettingManager::Setting_IsTsumoPinfuOn);
      break;
    case B::SETTING_LANGUAGE_PREVIOUS:
    case B::SETTING_LANGUAGE_FOLLOWING:
      // Two languages: either step shows the other one.
      sound(button == B::SETTING_LANGUAGE_PREVIOUS);
      s.ChooseLanguage(tx::CurrentLanguage() == tx::Language::English ? tx::Language::Japanese : tx::Language::English);
      break;
    case B::SETTING_CHOICE_STYLE_PREVIOUS:
    case B::SETTING_CHOICE_STYLE_FOLLOWING:
      sound(button == B::SETTING_CHOICE_STYLE_PREVIOUS);
      // A plain switch: either button inverts it.
      s.Setting_IsMistakeChoicesOn = !s.Setting_IsMistakeChoicesOn;
      break;
    case B::SETTING_REVIEW_LIMIT_PREVIOUS:
    case B::SETTING_REVIEW_LIMIT_FOLLOWING:
      sound(button == B::SETTING_REVIEW_LIMIT_PREVIOUS);
      // Moves along the list of offered limits, not by one in the number itself, with -1 or 1 as
      // the direction along the list.
      s.Setting_ReviewDailyLimit = StepOffered(GameSettingManager::kReviewDailyLimits, s.Setting_ReviewDailyLimit,
                                               button == B::SETTING_REVIEW_LIMIT_PREVIOUS ? -1 : 1);
      break;
    case B::SETTING_RETENTION_PREVIOUS:
    case B::SETTING_RETENTION_FOLLOWING:
      sound(button == B::SETTING_RETENTION_PREVIOUS);
      // Stepped along its own list in the same way. The value is a whole percentage, which Skills
      // divides by 100.
      s.Setting_ReviewRetentionPercent = StepOffered(GameSettingManager::kReviewRetentionPercents,
                                                     s.Setting_ReviewRetentionPercent,
                                                     button == B::SETTING_RETENTION_PREVIOUS ? -1 : 1);
      break;
    case B::SETTING_RULE_PRESET_PREVIOUS:
    case B::SETTING_RULE_PRESET_FOLLOWING: {
      sound(button == B::SETTING_RULE_PRESET_PREVIOUS);
      const int direction = button == B::SETTING_RULE_PRESET_PREVIOUS ? -1 : 1;
      // Wraps round at both ends. The count is added before the remainder because in C++ -1 % n is
      // negative for n above 1. With three presets, stepping back from 0 gives (0 - 1 + 3) % 3 =
      // 2, and stepping on from 2 gives (2 + 1 + 3) % 3 = 0.
      const int next = (static_cast<int>(s.Setting_RulePreset) + direction + kRulePresetCount) % kRulePresetCount;
      s.ChooseRulePreset(RulePresetFromInt(next));
      break;
    }
    case B::SETTING_DOUBLE_WIND_PAIR_FU_PREVIOUS:
    case B::SETTING_DOUBLE_WIND_PAIR_FU_FOLLOWING:
      sound(button == B::SETTING_DOUBLE_WIND_PAIR_FU_PREVIOUS);
      // From here down the remaining rules follow the same pattern as the other rule switches: the
      // sound first, then the change by hand.
      s.ChangeRuleByHand(&GameSettingManager::Setting_IsDoubleWindPairTwoFu);
      break;
    case B::SETTING_KAZOE_YAKUMAN_PREVIOUS:
    case B::SETTING_KAZOE_YAKUMAN_FOLLOWING:
      sound(button == B::SETTING_KAZOE_YAKUMAN_PREVIOUS);
      s.ChangeRuleByHand(&GameSettingManager::Setting_IsKazoeYakumanOn);
      break;
    case B::SETTING_DOUBLE_YAKUMAN_PREVIOUS:
    case B::SETTING_DOUBLE_YAKUMAN_FOLLOWING:
      sound(button == B::SETTING_DOUBLE_YAKUMAN_PREVIOUS);
      s.ChangeRuleByHand(&GameSettingManager::Setting_IsDoubleYakumanOn);
      break;
    case B::SETTING_YAKUMAN_STACKING_PREVIOUS:
    case B::SETTING_YAKUMAN_STACKING_FOLLOWING:
      sound(button == B::SETTING_YAKUMAN_STACKING_PREVIOUS);
      s.ChangeRuleByHand(&GameSettingManager::Setting_IsYakumanStackingOn);
      break;
    default:
      // A value outside the enumeration: nothing changes, nothing is saved.
      return;
  }
  // Reached after every recognised button, so each press is saved at once.
  s.SaveData();
}

}  // namespace rsd
