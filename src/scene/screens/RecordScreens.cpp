// The record screen and the settings screen.
#include "scene/screens/ScreenKit.h"

#include <array>
#include <string>
#include <vector>

#include "flow/RecordScreens.h"
#include "records/ExchangePanel.h"
#include "records/GameSettingManager.h"
#include "records/PlayerRecordSetter.h"
#include "records/GameSettingManager.h"
#include "records/RuleSettingRows.h"
#include "records/SettingScreen.h"
#include "records/WeakPointsPanel.h"
#include "text/Text.h"

namespace rsd::screens {

namespace {

// Content that the expander grows, with the screen's expander wired to the facade.
GameObject& ExpandableContent(GameObject& root, CanvasFacade& facade, const std::string& name) {
  // The helper yields two objects: the returned content, to which the builders add their parts,
  // and, through this third argument, the object that is scaled. The expander needs the second,
  // the callers only the first.
  GameObject* scaled = nullptr;
  GameObject& content = ui::MakeExpandableContent(root, name, scaled);
  // The expander sits on the screen's root while its target lies below it, so growing the content
  // leaves the root's own size alone. The facade keeps the pointer, and both screens of this file
  // get theirs here.
  facade.objectExpander = &root.AddComponent<ObjectExpander>();
  facade.objectExpander->targetObject = scaled;
  return content;
}

// A button's caption, renamed after the field that holds it.
eng::Text* Caption(GameObject& button, const std::string& name) {
  // Works once for each button: after the rename the child no longer answers to "Label", so a
  // second call with the same button finds nothing and returns null.
  GameObject* label = button.Find("Label");
  if (label == nullptr) return nullptr;
  label->SetName(name);
  return label->GetComponent<eng::Text>();
}

// The weak-points chart, laid over the whole record screen (its backdrop takes the presses).
GameObject& BuildWeakPointsPanel(GameObject& content, RecordCanvasFacade& facade) {
  using B = GameEnum::RecordCanvasButton;
  // The panel is a child of the record content, so it grows with it. The facade has to exist
  // already, since the buttons below are wired to it.
  GameObject& panel = ui::MakeGroup(content, "weakPointsPanel");
  // Made before the panel's other parts, so that they are drawn over it.
  ui::MakeRect(panel, "WeakPointsBackdrop", {ui::kWidth / 2, ui::kHeight / 2}, {ui::kWidth, ui::kHeight},
               pal::kBackground, 0, true);
  WeakPointsPanel& chart = panel.AddComponent<WeakPointsPanel>();
  facade.weakPointsPanel = &chart;
  Heading(panel, tx::weakpoints_heading, 1150);
  // The card spans y 988 to 1072. The caption (1041 to 1071) and the line under it (996 to 1036)
  // both fit inside without touching; moving one of the three means checking the other two.
  ui::MakeRect(panel, "WeakestCard", {ui::kWidth / 2, 1030}, {660, 84}, pal::kSurfaceRaised, 18);
  ui::MakeText(panel, "WeakestCaption", tx::weakpoints_weakest_caption, {ui::kWidth / 2, 1056}, {620, 30}, ty::kCaption,
               pal::kTextMuted);
  chart.weakestLineText = &ui::MakeText(panel, "weakestLineText", "", {ui::kWidth / 2, 1016}, {640, 40}, ty::kCaption,
                                        pal::kAccent, eng::TextAlign::MiddleCenter, true);

  // Label on the left, the bar's track in the middle, rate and count on the right.
  constexpr float kTop = 944;
  // Rows run downwards from kTop: row 0 is centred at 944, row 1 at 890, row 11 at 350. The bands
  // are exactly one step high, so neighbouring rows touch but don't overlap.
  constexpr float kStep = 54;
  constexpr float kTrackLeft = 300;
  // The row objects are made once, with empty texts, and their pointers stored in the chart's
  // fixed array. The chart can then refill the same rows for each page instead of building new
  // ones.
  for (int i = 0; i < WeakPointsPanel::kRows; ++i) {
    const float y = kTop - kStep * static_cast<float>(i);
    const std::string index = std::to_string(i);
    // A reference, not a copy: the assignments below must land in the chart's own array.
    WeakPointsPanel::Row& row = chart.rows[static_cast<std::size_t>(i)];
    // Everything belonging to a row hangs under this group, its band included, so that one switch
    // shows or hides the whole row.
    row.row = &ui::MakeGroup(panel, "weakPointRow" + index);
    // Even rows only, for a striped table. The band comes first in the group and so lies under the
    // label, the track and the bar.
    if (i % 2 == 0) ui::MakeRect(*row.row, "WeakPointBand" + index, {ui::kWidth / 2, y}, {680, kStep}, pal::kSurface, 10);
    // Centre 162 and width 256 put the label between x 34 and 290, ten short of the track's left
    // edge at 300.
    row.label = &ui::MakeText(*row.row, "weakPointLabel" + index, "", {162, y}, {256, kStep}, ty::kCaption, pal::kText,
                              eng::TextAlign::MiddleLeft);
    // Rectangles are placed by their centre, so half the track's width is added to bring its left
    // edge to kTrackLeft. The bar below needs no such shift because its pivot is moved.
    row.track = &ui::MakeRect(*row.row, "WeakPointTrack" + index,
                              {kTrackLeft + WeakPointsPanel::kTrackWidth / 2, y}, {WeakPointsPanel::kTrackWidth, 22},
                              pal::kSurfaceRaised, 11);
    // Made after the track and so drawn on it, at the same height and, to begin with, the same
    // full width.
    row.fill = &ui::MakeRect(*row.row, "weakPointBar" + index, {kTrackLeft, y}, {WeakPointsPanel::kTrackWidth, 22},
                             pal::kAccent, 11);
    // With the pivot at the middle of the left edge, the position x = 300 is the bar's left end. A
    // change of width then moves only the right end; with a centred pivot the bar would shrink
    // towards its middle.
    row.fill->transform.pivot = {0.0f, 0.5f};
    // Right-aligned from the track's left edge on: a rate fits beside the bar, and "まだ少ない（N問）"
    // runs over the track, which such a row hides.
    row.figure = &ui::MakeText(*row.row, "weakPointFigure" + index, "", {(kTrackLeft + 700) / 2, y},
                               {700 - kTrackLeft, kStep}, ty::kCaption, pal::kTextMuted, eng::TextAlign::MiddleRight);
  }
  // One step below a twelfth row, raised by 6: 944 - 54 * 12 + 6 = 302. The 12 is written out here
  // and for the page number, not taken from kRows, so a change in the number of rows has to be
  // carried over to both.
  chart.moreText = &ui::MakeText(panel, "weakPointsMoreText", "", {ui::kWidth / 2, kTop - kStep * 12 + 6},
                                 {640, 36}, ty::kCaption, pal::kTextMuted);
  // The page number at the right end of the same line.
  chart.pageText = &ui::MakeText(panel, "weakPointsPageText", "", {ui::kWidth - 100, kTop - kStep * 12 + 6},
                                 {160, 36}, ty::kCaption, pal::kTextMuted, eng::TextAlign::MiddleRight);
  // The way back between the page buttons, which show only where there is a page to go to.
  chart.previousPageButton = &MenuButton<RecordCanvasEvent>(panel, facade, B::WEAK_POINTS_PREVIOUS, tx::weakpoints_previous,
                                                            {110, 200}, {180, ui::kButtonHeight});
  // Its pointer isn't kept, unlike those of the two page buttons: nothing about it depends on the
  // page.
  MenuButton<RecordCanvasEvent>(panel, facade, B::CLOSE_WEAK_POINTS, tx::weakpoints_back, {ui::kWidth / 2, 200},
                                {280, ui::kButtonHeight});
  chart.followingPageButton = &MenuButton<RecordCanvasEvent>(panel, facade, B::WEAK_POINTS_FOLLOWING, tx::weakpoints_following,
                                                             {ui::kWidth - 110, 200}, {180, ui::kButtonHeight});
  // Returned so that BuildRecord can put the panel on the list of objects it hands to the screen's
  // initializer.
  return panel;
}

// Export and import, laid over the whole record screen like the chart: what the file is for, the
// two buttons (or, for a picked file, what it replaces and the yes and no), the outcome, the way back.
GameObject& BuildExchangePanel(GameObject& content, RecordCanvasFacade& facade) {
  using B = GameEnum::RecordCanvasButton;
  // Built like the chart's panel: a group in the content, a backdrop first, then the parts on top
  // of it.
  GameObject& panel = ui::MakeGroup(content, "exchangePanel");
  ui::MakeRect(panel, "ExchangeBackdrop", {ui::kWidth / 2, ui::kHeight / 2}, {ui::kWidth, ui::kHeight},
               pal::kBackground, 0, true);
  // The component lives on the panel itself and gets pointers to the two groups and two texts it
  // works with, filled in one by one below.
  ExchangePanel& exchange = panel.AddComponent<ExchangePanel>();
  facade.exchangePanel = &exchange;
  Heading(panel, tx::exchange_heading, 1150);
  ui::MakeText(panel, "ExchangeAbout", tx::exchange_about, {ui::kWidth / 2, 1000}, {620, 150}, ty::kBody, pal::kTextMuted);

  // Wide, tall buttons: on a phone each is a thumb's width high and most of the screen wide.
  exchange.actions = &ui::MakeGroup(panel, "exchangeActions");
  // Export covers y 764 to 876 and import 614 to 726, so 38 lie between them. Both belong to the
  // actions group and are switched together.
  MenuButton<RecordCanvasEvent>(*exchange.actions, facade, B::EXCHANGE_EXPORT, tx::exchange_export, {ui::kWidth / 2, 820},
                                {640, 112});
  MenuButton<RecordCanvasEvent>(*exchange.actions, facade, B::EXCHANGE_IMPORT, tx::exchange_import, {ui::kWidth / 2, 670},
                                {640, 112});
  // The confirmation uses the same room as the actions: its card spans y 645 to 875, across both
  // buttons above. Only one of the two groups may be shown at a time, and this function hides
  // neither; it only gives both to the ExchangePanel.
  exchange.confirm = &ui::MakeGroup(panel, "exchangeConfirm");
  ui::MakeRect(*exchange.confirm, "ExchangeConfirmCard", {ui::kWidth / 2, 760}, {640, 230}, pal::kSurfaceRaised, 18);
  // Twenty narrower than the card on each side and ten shorter at top and bottom, which leaves the
  // text a margin. It starts empty because what it says depends on the picked file.
  exchange.confirmText = &ui::MakeText(*exchange.confirm, "exchangeConfirmText", "", {ui::kWidth / 2, 760}, {600, 210},
                                       ty::kBody, pal::kText);
  // The pair spans x 40 to 350 and 370 to 680, the two-column layout used for the other button
  // pairs of the record and settings screens. At y 508 to 612 it stays clear of the card above.
  MenuButton<RecordCanvasEvent>(*exchange.confirm, facade, B::EXCHANGE_IMPORT_OK, tx::exchange_confirm_ok, {195, 560},
                                {310, 104});
  MenuButton<RecordCanvasEvent>(*exchange.confirm, facade, B::EXCHANGE_IMPORT_CANCEL, tx::exchange_confirm_cancel,
                                {525, 560}, {310, 104});
  // A child of the panel and of neither group, so an outcome stays readable whichever group is
  // shown. It covers y 355 to 505, just under the confirmation's buttons.
  exchange.messageText = &ui::MakeText(panel, "exchangeMessageText", "", {ui::kWidth / 2, 430}, {640, 150}, ty::kBody,
                                       pal::kAccent);
  MenuButton<RecordCanvasEvent>(panel, facade, B::CLOSE_EXCHANGE, tx::exchange_back, {ui::kWidth / 2, 200},
                                {400, ui::kButtonHeight});
  return panel;
}

}  // namespace

// ---- record ----

void BuildRecord(eng::Scene& scene, Built& b) {
  using B = GameEnum::RecordCanvasButton;
  // Order matters in this function: the facade comes before the buttons that take it, the setter
  // before the table that holds addresses of its fields, and the laid-over panels after the rest,
  // so that they cover it.
  GameObject& root = ui::MakeScreenRoot(scene, "RecordCanvas", kMenuOrder, true);
  RecordCanvasFacade& facade = AddFacade<RecordCanvasFacade>(root, *b.director);
  b.director->recordCanvasFacade = &facade;
  GameObject& content = ExpandableContent(root, facade, "RecordContent");
  // Starts without its texts. The statements below create them and store a pointer to each in the
  // setter's fields.
  PlayerRecordSetter& setter = root.AddComponent<PlayerRecordSetter>();
  facade.playerRecordSetter = &setter;

  Heading(content, tx::record_heading, 1150);

  // The grade, large, in a card of its own.
  ui::MakeRect(content, "ValuateCard", {ui::kWidth / 2, 990}, {640, 128}, pal::kSurfaceRaised, 20);
  // The caption takes x 70 to 310 and the grade 320 to 620, side by side within the card.
  ui::MakeText(content, "ValuateCaption", tx::record_grade_caption, {190, 990}, {240, 48}, ty::kBody, pal::kTextMuted,
               eng::TextAlign::MiddleCenter);
  // "F" is what the text holds until something writes a grade into it; the other figures start
  // empty.
  setter.recordValuateTextComponent = &ui::MakeText(content, "recordValuateTextComponent", "F", {470, 990},
                                                    {300, 112}, 84, pal::kAccent, eng::TextAlign::MiddleCenter, true);

  // The figures: what on the left, the figure and its breakdown on the right.
  struct Row {
    // Kept as a text id rather than as finished wording, and passed on to MakeText in that form.
    tx::Id label;
    // The address of a pointer field in the setter, since the text doesn't exist yet when the
    // table is written. The loop creates it and stores it through this address.
    eng::Text** value;
    // Null for a row that has no breakdown; its breakdownName is then null too and must not be
    // used.
    eng::Text** breakdown;
    const char* valueName;
    const char* breakdownName;
  };
  // The order here is the order on the screen, from the top. The loop below counts to nine by a
  // plain number, so an added or removed entry needs that number changed as well: too high a count
  // would read past the array.
  const Row rows[] = {
      {tx::record_total_rate, &setter.totalCorrectRateTextComponent, &setter.totalBreakdownTextComponent,
       "totalCorrectRateTextComponent", "totalBreakdownTextComponent"},
      {tx::record_recent_10, &setter.totalCorrectRateTextComponent_Recent10, &setter.totalBreakdownTextComponent_Recent10,
       "totalCorrectRateTextComponent_Recent10", "totalBreakdownTextComponent_Recent10"},
      {tx::record_recent_30, &setter.totalCorrectRateTextComponent_Recent30, &setter.totalBreakdownTextComponent_Recent30,
       "totalCorrectRateTextComponent_Recent30", "totalBreakdownTextComponent_Recent30"},
      {tx::record_recent_100, &setter.totalCorrectRateTextComponent_Recent100, &setter.totalBreakdownTextComponent_Recent100,
       "totalCorrectRateTextComponent_Recent100", "totalBreakdownTextComponent_Recent100"},
      {tx::record_current_rate, &setter.currentCorrectRateTextComponent, &setter.currentBreakdownTextComponent,
       "currentCorrectRateTextComponent", "currentBreakdownTextComponent"},
      {tx::record_longest_streak, &setter.longestConsecutiveCorrectAnswersTextComponent, nullptr,
       "longestConsecutiveCorrectAnswersTextComponent", nullptr},
      {tx::record_correct_quizzes, &setter.recordCorrectQuizRateTextComponent,
       &setter.recordCorrectQuizBreakdownTextComponent, "recordCorrectQuizRateTextComponent",
       "recordCorrectQuizBreakdownTextComponent"},
      {tx::record_time_attack_5q, &setter.timeAttackBestTime_Q5_TextComponent, nullptr,
       "timeAttackBestTime_Q5_TextComponent", nullptr},
      {tx::record_time_attack_10q, &setter.timeAttackBestTime_Q10_TextComponent, nullptr,
       "timeAttackBestTime_Q10_TextComponent", nullptr},
  };
  constexpr float kTop = 870;
  // Row 0 is centred at 870 and row 8 at 870 - 56 * 8 = 422, its band ending at 394. The buttons
  // at y 314 reach up to 358, so a tenth row, 338 to 394, would run into them.
  constexpr float kRowHeight = 56;
  for (int i = 0; i < 9; ++i) {
    const Row& row = rows[i];
    const float y = kTop - kRowHeight * static_cast<float>(i);
    const std::string index = std::to_string(i);
    // Rows 0, 2, 4, 6 and 8 get a band, made before the row's texts so that these are drawn on it.
    if (i % 2 == 0) ui::MakeRect(content, "RecordRowBand" + index, {ui::kWidth / 2, y}, {640, kRowHeight}, pal::kSurface, 12);
    // The three columns are x 55 to 325 for the label, 328 to 488 for the figure and 500 to 672
    // for the breakdown. Widening one means moving its neighbour.
    ui::MakeText(content, "RecordRowLabel" + index, row.label, {190, y}, {270, kRowHeight}, ty::kBody, pal::kTextMuted,
                 eng::TextAlign::MiddleLeft);
    // Figures without a breakdown line up with the others' figures at the same right edge. The
    // columns are sized for the widest contents: "タイムアタック 10問", "100.000%", and counts of
    // five digits on both sides, "(99999/99999)", on one line at any window scale.
    *row.value = &ui::MakeText(content, row.valueName, "", {408, y}, {160, kRowHeight}, ty::kBody, pal::kText,
                               eng::TextAlign::MiddleRight, true);
    // Skipped for the longest streak and the two time-attack rows. Without this check the null
    // address would be written through.
    if (row.breakdown != nullptr) {
      *row.breakdown = &ui::MakeText(content, row.breakdownName, "", {586, y}, {172, kRowHeight}, ty::kCaption,
                                     pal::kTextMuted, eng::TextAlign::MiddleLeft);
    }
  }

  // Under the buttons, on the web: whether the browser keeps the record.
  setter.storageKeptTextComponent = &ui::MakeText(content, "storageKeptTextComponent", "", {ui::kWidth / 2, 128},
                                                  {640, 40}, ty::kCaption, pal::kTextMuted);

  // Row 1: back and delete. Row 2: the confirmation with delete and cancel.
  GameObject& row1 = ui::MakeGroup(content, "buttonsRow1");
  // Rows 1 and 2 use the same two places. Once the confirmation replaces this row, cancel stands
  // where delete stood, so a second press on the same spot cancels, and the confirming button
  // stands where the way back was.
  MenuButton<RecordCanvasEvent>(row1, facade, B::BACK_TO_TITLE, tx::menu_back_to_title, {195, 200},
                                {310, ui::kButtonHeight});
  MenuButton<RecordCanvasEvent>(row1, facade, B::DELETE_RECORD, tx::record_delete, {525, 200}, {310, ui::kButtonHeight});
  // Where the player picks files by hand (the page), export and import share the chart's row, both
  // captions a size down so that "書き出し・読み込み" keeps to one line at every pixel scale.
  const bool exchange = scene.ports().files != nullptr;
  // Decides the layout of this row and, further down, whether the exchange panel is built at all.
  // Both must follow the same condition: the button that opens the panel may exist only where the
  // panel does.
  if (exchange) {
    MenuButton<RecordCanvasEvent>(row1, facade, B::SHOW_WEAK_POINTS, tx::record_show_weak_points, {195, 314}, {310, 88},
                                  ty::kBody);
    MenuButton<RecordCanvasEvent>(row1, facade, B::SHOW_EXCHANGE, tx::exchange_open, {525, 314}, {310, 88}, ty::kBody);
  } else {
    // With no file port the chart's button takes both columns, at the same height.
    MenuButton<RecordCanvasEvent>(row1, facade, B::SHOW_WEAK_POINTS, tx::record_show_weak_points, {ui::kWidth / 2, 314},
                                  {640, 88});
  }
  // A group of its own under the content, so that the switcher can exchange it for row 1 as a
  // whole.
  GameObject& row2 = ui::MakeGroup(content, "buttonsRow2");
  MenuButton<RecordCanvasEvent>(row2, facade, B::DELETE_CONFIRM_OK, tx::record_delete_confirm_ok, {195, 200},
                                {310, ui::kButtonHeight});
  MenuButton<RecordCanvasEvent>(row2, facade, B::DELETE_CONFIRM_CANCEL, tx::record_delete_confirm_cancel, {525, 200},
                                {310, ui::kButtonHeight});
  // Covers y 272 to 328, inside the 270 to 358 of the chart and exchange buttons. Those are in row
  // 1 and vanish with it, which clears the place for this question.
  eng::Text& confirm = ui::MakeText(content, "confirmText", tx::record_delete_confirm,
                                    {ui::kWidth / 2, 300}, {640, 56}, ty::kBody, pal::kAccent);
  // The question is a child of the content and not of row 2, so the switcher needs it as a third
  // object besides the two rows.
  RecordCanvasButtonsSwitcher& switcher = root.AddComponent<RecordCanvasButtonsSwitcher>();
  switcher.buttonsRow1 = &row1;
  switcher.buttonsRow2 = &row2;
  switcher.confirmText = &confirm.gameObject();
  facade.recordCanvasButtonsSwitcher = &switcher;
  // Built after the record's own rows and buttons, so that the panel's backdrop lies over them.
  GameObject& weak = BuildWeakPointsPanel(content, facade);
  // What the initializer is to hide at the start. Row 1 is left out because it is the row the
  // screen opens with.
  std::vector<GameObject*> hidden{&row2, &confirm.gameObject(), &weak};
  if (exchange) hidden.push_back(&BuildExchangePanel(content, facade));
  // Comes last because the list holds pointers to objects which must have been built by then.
  AddInitializer<RecordCanvasInitializer>(root, hidden);
}

// ---- settings ----

void BuildSetting(eng::Scene& scene, Built& b) {
  using B = GameEnum::SettingCanvasButton;
  // The rows are first described as data, page by page, and one loop then builds them all. Adding
  // a setting therefore means adding a Row, not new layout code.
  GameObject& root = ui::MakeScreenRoot(scene, "SettingCanvas", kMenuOrder, true);
  SettingCanvasFacade& facade = AddFacade<SettingCanvasFacade>(root, *b.director);
  AddInitializer<SettingCanvasInitializer>(root);
  b.director->settingCanvasFacade = &facade;
  GameObject& content = ExpandableContent(root, facade, "SettingContent");

  eng::Text& title = ui::MakeText(content, "settingTitleText", "", {ui::kWidth / 2, 1150}, {640, 72}, ty::kHeading,
                                  pal::kText, eng::TextAlign::MiddleCenter, true);
  // Bound to a function instead of set once, so that the wording can be worked out again, for
  // instance after the language row below has changed the language. Pages count from 0 here.
  title.Bind([] { return SettingPageTitle(0); });
  ui::MakeRect(content, "HeadingRule", {ui::kWidth / 2, 1098}, {96, 6}, pal::kAccent, 3);

  // Must exist before the page table, which takes the addresses of its text fields.
  GameSettingObserver_SettingShow& show = root.AddComponent<GameSettingObserver_SettingShow>();
  // A row: what it sets, its two step buttons, and its value label (one of the observer's twelve,
  // or a later row's label with what it shows).
  struct Row {
    // A function and not a string, because it is handed to Bind for the row's label.
    std::function<std::string()> label;
    B previous;
    B following;
    // Where the loop stores the value text it creates: a field of the observer, or one of the
    // local pointers below. It must not be null, as the loop writes through it unchecked.
    eng::Text** value;
    const char* valueName;
    // Left empty for the observer's own rows. When set, the loop registers the text and this
    // function together in extraRows.
    std::function<SettingValueLabel()> extraValue = {};
  };
  // These locals only give the loop a place to store the text. The observer's list gets the text
  // pointer itself, not the address of the local, so nothing refers to them after this function
  // returns.
  eng::Text* languageValue = nullptr;
  eng::Text* choiceStyleValue = nullptr;
  eng::Text* reviewLimitValue = nullptr;
  eng::Text* retentionValue = nullptr;
  // What a rule row shows, read from the settings every frame.
  const auto Of = [](SettingValueLabel (*label)(const GameSettingManager&)) {
    // The label function is captured by value because the wrapper outlives this function.
    return std::function<SettingValueLabel()>([label] {
      // Looked up at each call and not captured, so the wrapper holds no pointer to the manager.
      // While there is none, the row shows an empty label.
      const GameSettingManager* s = GameSettingManager::Instance();
      return s != nullptr ? label(*s) : SettingValueLabel{};
    });
  };
  // One slot for each rule row. The last of the five is centred at 1010 - 112 * 4 = 562 and its
  // band ends at 512; the preset's detail text below starts at 500, so a sixth row would collide
  // with it.
  std::array<eng::Text*, 5> ruleValues{};
  const auto RuleRows = [&] {
    return std::vector<Row>{
        {tx::Live(tx::rule_setting_preset), B::SETTING_RULE_PRESET_PREVIOUS, B::SETTING_RULE_PRESET_FOLLOWING,
         &ruleValues[0], "settingRulePresetTextComponent", Of(RulePresetLabel)},
        {tx::Live(tx::rule_setting_double_wind_pair), B::SETTING_DOUBLE_WIND_PAIR_FU_PREVIOUS,
         B::SETTING_DOUBLE_WIND_PAIR_FU_FOLLOWING, &ruleValues[1], "settingDoubleWindPairFuTextComponent",
         Of(DoubleWindPairFuLabel)},
        {tx::Live(tx::rule_setting_kazoe_yakuman), B::SETTING_KAZOE_YAKUMAN_PREVIOUS,
         B::SETTING_KAZOE_YAKUMAN_FOLLOWING, &ruleValues[2], "settingIsKazoeYakumanOnTextComponent",
         Of(KazoeYakumanLabel)},
        {tx::Live(tx::rule_setting_double_yakuman), B::SETTING_DOUBLE_YAKUMAN_PREVIOUS,
         B::SETTING_DOUBLE_YAKUMAN_FOLLOWING, &ruleValues[3], "settingIsDoubleYakumanOnTextComponent",
         Of(DoubleYakumanLabel)},
        {tx::Live(tx::rule_setting_yakuman_stacking), B::SETTING_YAKUMAN_STACKING_PREVIOUS,
         B::SETTING_YAKUMAN_STACKING_FOLLOWING, &ruleValues[4], "settingIsYakumanStackingOnTextComponent",
         Of(YakumanStackingLabel)},
    };
  };
  // The outer order is the page order. The rule rows have to stay last, because the preset's
  // detail text is attached to pager.pages.back(); a page added after them would receive that text
  // instead.
  const std::vector<std::vector<Row>> pages = {
      {
          {tx::Live(tx::settings_fan_practice), B::SETTING_FAN_PREVIOUS, B::SETTING_FAN_FOLLOWING, &show.isFanPracticeTextComponent,
           "isFanPracticeTextComponent"},
          {tx::Live(tx::settings_fu_practice), B::SETTING_FU_PREVIOUS, B::SETTING_FU_FOLLOWING, &show.isFuPracticeTextComponent,
           "isFuPracticeTextComponent"},
          {tx::Live(tx::settings_score_practice), B::SETTING_SCORE_PREVIOUS, B::SETTING_SCORE_FOLLOWING,
           &show.isScorePracticeTextComponent, "isScorePracticeTextComponent"},
          {tx::Live(tx::settings_quiz_sum), B::SETTING_QUIZ_SUM_PREVIOUS, B::SETTING_QUIZ_SUM_FOLLOWING,
           &show.settingQuizSumTextComponent, "settingQuizSumTextComponent"},
          {tx::Live(tx::settings_quiz_scope), B::SETTING_QUIZ_SCOPE_PREVIOUS, B::SETTING_QUIZ_SCOPE_FOLLOWING,
           &show.settingQuizScopeTextComponent, "settingQuizScopeTextComponent"},
          {tx::Live(tx::settings_quiz_order), B::SETTING_QUIZ_ORDER_PREVIOUS, B::SETTING_QUIZ_ORDER_FOLLOWING,
           &show.settingQuizOrderTextComponent, "settingQuizOrderTextComponent"},
      },
      {
          {tx::Live(tx::settings_fu_answer_type), B::SETTING_FU_ANSWER_TYPE_PREVIOUS, B::SETTING_FU_ANSWER_TYPE_FOLLOWING,
           &show.settingFuAnswerTypeTextComponent, "settingFuAnswerTypeTextComponent"},
          {tx::Live(tx::settings_score_answer_type), B::SETTING_SCORE_ANSWER_TYPE_PREVIOUS, B::SETTING_SCORE_ANSWER_TYPE_FOLLOWING,
           &show.settingScoreAnswerTypeTextComponent, "settingScoreAnswerTypeTextComponent"},
          {tx::Live(tx::settings_kiriage_mangan), B::SETTING_KIRIAGE_MANGAN_PREVIOUS, B::SETTING_KIRIAGE_MANGAN_FOLLOWING,
           &show.settingIsKiriageManganOnTextComponent, "settingIsKiriageManganOnTextComponent"},
          {tx::Live(tx::settings_kuitan), B::SETTING_KUITAN_PREVIOUS, B::SETTING_KUITAN_FOLLOWING,
           &show.settingIsKuitanOnTextComponent, "settingIsKuitanOnTextComponent"},
          {tx::Live(tx::settings_tsumo_pinfu), B::SETTING_TSUMOPINFU_PREVIOUS, B::SETTING_TSUMOPINFU_FOLLOWING,
           &show.settingIsTsumoPinfuOnTextComponent, "settingIsTsumoPinfuOnTextComponent"},
          {tx::Live(tx::settings_se), B::SETTING_SE_PREVIOUS, B::SETTING_SE_FOLLOWING, &show.settingIsSEOnTextComponent,
           "settingIsSEOnTextComponent"},
      },
      {
          {tx::Live(tx::settings_language), B::SETTING_LANGUAGE_PREVIOUS, B::SETTING_LANGUAGE_FOLLOWING,
           &languageValue, "settingLanguageTextComponent", LanguageLabel},
          {tx::Live(tx::settings_choice_style), B::SETTING_CHOICE_STYLE_PREVIOUS, B::SETTING_CHOICE_STYLE_FOLLOWING,
           &choiceStyleValue, "settingChoiceStyleTextComponent", [] {
             const GameSettingManager* s = GameSettingManager::Instance();
             // Without a manager the short-circuit gives false, so the row shows the label for the
             // option being off.
             return ChoiceStyleLabel(s != nullptr && s->Setting_IsMistakeChoicesOn);
           }},
          {tx::Live(tx::settings_review_limit), B::SETTING_REVIEW_LIMIT_PREVIOUS, B::SETTING_REVIEW_LIMIT_FOLLOWING,
           &reviewLimitValue, "settingReviewLimitTextComponent", ReviewLimitLabel},
          {tx::Live(tx::settings_retention), B::SETTING_RETENTION_PREVIOUS, B::SETTING_RETENTION_FOLLOWING,
           &retentionValue, "settingRetentionTextComponent", RetentionLabel},
      },
      RuleRows(),
  };

  // Each row: what it sets, then "‹ value ›". The value box fits the longest value text, two lines
  // of "（解答非表示）" at its smaller size.
  constexpr float kTop = 1010;
  // Six rows fit: row 0 is centred at 1010 and row 5 at 450. The bands are 12 less than the row
  // height, which leaves that much space between them.
  constexpr float kRowHeight = 112;
  constexpr float kStep = 88;
  SettingPages& pager = root.AddComponent<SettingPages>();
  for (std::size_t p = 0; p < pages.size(); ++p) {
    // Names count from 1, so the first page is "setting1Object". The row names below start with
    // it, as in "setting1ObjectRow0", which keeps them distinct across pages.
    GameObject& page = ui::MakeGroup(content, "setting" + std::to_string(p + 1) + "Object");
    // Added before the AddFader call at the end of the loop, so that the page has its group by the
    // time its fader is made.
    page.AddComponent<eng::CanvasGroup>();
    for (std::size_t i = 0; i < pages[p].size(); ++i) {
      const Row& row = pages[p][i];
      const float y = kTop - kRowHeight * static_cast<float>(i);
      const std::string index = page.name() + "Row" + std::to_string(i);
      ui::MakeRect(page, index + "Band", {ui::kWidth / 2, y}, {648, kRowHeight - 12}, pal::kSurface, 16);
      ui::MakeText(page, index + "Label", "", {158, y}, {212, kRowHeight - 12}, ty::kBody, pal::kText,
                   eng::TextAlign::MiddleLeft, true)
          .Bind(row.label);
      // From left to right the parts span x 272 to 360, 368 to 580 and 588 to 676, with 8 between
      // them, and the label ends at 264. Both step buttons are 88 square.
      MenuButton<SettingCanvasEvent>(page, facade, row.previous, "‹", {316, y}, {kStep, kStep}, 44);
      ui::MakeRect(page, index + "ValueBox", {474, y}, {212, kStep}, pal::kBackground, 12);
      *row.value = &ui::MakeText(page, row.valueName, "", {474, y}, {204, kStep}, ty::kBody, pal::kAccent,
                                 eng::TextAlign::MiddleCenter, true);
      // Has to follow the creation of the text, since *row.value is only valid from then on. An
      // empty function counts as false, so the twelve rows of the first two pages are passed over
      // and the nine of the last two are registered.
      if (row.extraValue) show.extraRows.push_back({*row.value, row.extraValue});
      MenuButton<SettingCanvasEvent>(page, facade, row.following, "›", {632, y}, {kStep, kStep}, 44);
    }
    // Page and fader are pushed in the same pass, so that one index refers to the same page in
    // both lists.
    pager.pages.push_back(&page);
    pager.faders.push_back(&AddFader(page));
  }
  pager.settingTitleText = &title;
  facade.settingPages = &pager;
  // The rule page: under its rows, the chosen preset's version and year and its cells in doubt.
  show.extraRows.push_back({&ui::MakeText(*pager.pages.back(), "settingRulePresetDetailText", "", {ui::kWidth / 2, 440},
                                          {648, 120}, ty::kCaption, pal::kTextMuted, eng::TextAlign::MiddleCenter, true),
                            Of(RulePresetDetail)});

  // Under the pages, on both: the page switch, the reset, the rewarded video and the way back.
  GameObject& pageSwitch =
      MenuButton<SettingCanvasEvent>(content, facade, B::SWITCH_SETTING, ToSettingPage(1), {195, 310},
                                     {310, ui::kButtonHeight});
  // The button is created with the caption for page 1, the second page, as the screen opens on
  // page 0. The pager gets the text itself so that it can change the caption when the page
  // changes.
  pager.switchSettingButtonText = Caption(pageSwitch, "switchSettingButtonText");
  // Like the other three buttons here, a child of the content and not of a page, so switching
  // pages leaves it in place.
  MenuButton<SettingCanvasEvent>(content, facade, B::RESET_SETTING, tx::settings_reset, {525, 310},
                                 {310, ui::kButtonHeight});
  MenuButton<SettingCanvasEvent>(content, facade, B::NO_AD_REWARD, tx::settings_no_ad_reward, {195, 200},
                                 {310, ui::kButtonHeight}, 28);
  MenuButton<SettingCanvasEvent>(content, facade, B::BACK_TO_TITLE, tx::menu_back_to_title, {525, 200},
                                 {310, ui::kButtonHeight});
}

}  // namespace rsd::screens
