#include "records/RuleSettingRows.h"

#include "records/GameSettingManager.h"
#include "text/Text.h"

namespace rsd {

namespace {

bool InDoubt(const GameSettingManager& s, RuleItem item) {
  const RulePresetData* p = FindRulePreset(s.Setting_RulePreset);
  return p != nullptr && p->IsDoubtful(item);
}

SettingValueLabel Marked(std::string text, bool doubt) {
  if (doubt) text += tx::Get(tx::rule_doubt_mark);
  return {std::move(text), std::nullopt};
}

SettingValueLabel OnOff(const GameSettingManager& s, bool on, RuleItem item) {
  return Marked(std::string(tx::Get(on ? tx::rule_value_on : tx::rule_value_off)), InDoubt(s, item));
}

}  // namespace

SettingValueLabel RulePresetLabel(const GameSettingManager& s) {
  return {std::string(RulePresetName(s.Setting_RulePreset)), std::nullopt};
}

SettingValueLabel DoubleWindPairFuLabel(const GameSettingManager& s) {
  return Marked(tx::Format<tx::rule_value_fu>(s.Setting_IsDoubleWindPairTwoFu ? 2 : 4),
                InDoubt(s, RuleItem::DOUBLE_WIND_PAIR_FU));
}

SettingValueLabel KazoeYakumanLabel(const GameSettingManager& s) {
  return OnOff(s, s.Setting_IsKazoeYakumanOn, RuleItem::KAZOE_YAKUMAN);
}

SettingValueLabel DoubleYakumanLabel(const GameSettingManager& s) {
  return OnOff(s, s.Setting_IsDoubleYakumanOn, RuleItem::DOUBLE_YAKUMAN);
}

SettingValueLabel YakumanStackingLabel(const GameSettingManager& s) {
  return OnOff(s, s.Setting_IsYakumanStackingOn, RuleItem::YAKUMAN_STACKING);
}

SettingValueLabel RulePresetDetail(const GameSettingManager& s) {
  const RulePresetData* p = FindRulePreset(s.Setting_RulePreset);
  if (p == nullptr) return {std::string(tx::Get(tx::rule_custom_detail)), std::nullopt};
  std::string text = tx::Format<tx::rule_preset_detail>(tx::Get(p->version), p->year);
  if (p->IsDoubtful(RuleItem::YEAR)) text += tx::Get(tx::rule_doubt_mark);
  if (p->doubtful != 0) {
    text += "\n";
    text += tx::Get(tx::rule_doubt_note);
  }
  return {std::move(text), std::nullopt};
}

}  // namespace rsd
