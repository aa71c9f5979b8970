#include "scoring/RulePresets.h"

#include <algorithm>
#include <vector>

#include "scoring/AnswerScoreInfo.h"
#include "scoring/QuizAnswers.h"
#include "scoring/ScoreTable.h"
#include "text/Text.h"

namespace rsd {

namespace {

constexpr std::uint16_t Doubt(std::initializer_list<RuleItem> items) {
  std::uint16_t bits = 0;
  for (RuleItem item : items) bits = static_cast<std::uint16_t>(bits | 1u << static_cast<int>(item));
  return bits;
}

using R = RuleItem;

// Tenhou and Mahjong Soul: their ranked rooms' published rules; the year is when we read them,
// as neither dates its rules. M-League: its official rules for the 2024-25 season; whether
// different yakuman add up and whether 13 han is a yakuman are not spelled out there. WRC: the
// 2022 rules (the double-wind pair down from 4 fu to 2); they do not say whether yakuman add up.
// EMA: the 2016 Riichi Competition Rules.
constexpr std::array<RulePresetData, 5> kPresets{{
    {RulePreset::TENHOU, tx::rule_preset_tenhou, tx::rule_version_tenhou, 2024,
     {.kiriageMangan = false, .doubleWindPairTwoFu = false, .kazoeYakuman = true, .doubleYakuman = false,
      .yakumanStacking = true},
     Doubt({R::YEAR})},
    {RulePreset::MAHJONG_SOUL, tx::rule_preset_mahjong_soul, tx::rule_version_mahjong_soul, 2024,
     {.kiriageMangan = false, .doubleWindPairTwoFu = false, .kazoeYakuman = true, .doubleYakuman = true,
      .yakumanStacking = true},
     Doubt({R::YEAR})},
    {RulePreset::M_LEAGUE, tx::rule_preset_m_league, tx::rule_version_m_league, 2024,
     {.kiriageMangan = true, .doubleWindPairTwoFu = true, .kazoeYakuman = false, .doubleYakuman = false,
      .yakumanStacking = true},
     Doubt({R::KAZOE_YAKUMAN, R::YAKUMAN_STACKING})},
    {RulePreset::WRC_2022, tx::rule_preset_wrc, tx::rule_version_wrc, 2022,
     {.kiriageMangan = true, .doubleWindPairTwoFu = true, .kazoeYakuman = false, .doubleYakuman = false,
      .yakumanStacking = true},
     Doubt({R::YAKUMAN_STACKING})},
    {RulePreset::EMA_2016, tx::rule_preset_ema, tx::rule_version_ema, 2016,
     {.kiriageMangan = false, .doubleWindPairTwoFu = false, .kazoeYakuman = false, .doubleYakuman = false,
      .yakumanStacking = false},
     0},
}};

struct Outcome {
  int fan = 0;
  int beforeFu = 0;
  int floorFu = 0;
  GameEnum::ManganInfo limit = GameEnum::ManganInfo::NONE;
  int score = 0;

  friend bool operator==(const Outcome&, const Outcome&) = default;
};

Outcome OutcomeOf(const QuizData& quiz, const HouseRules& rules) {
  const QuizAnswers a = Derive(quiz, rules);
  return {a.fan.fanSum, a.fu.beforeFu, a.fu.floorFu, a.fu.manganInfo, a.score.actualScore};
}

// The rules of `rules`, away from the bank's, that this quiz's answer rests on: putting one back to
// the bank's changes the answer. Each is named once.
std::string Reasons(const QuizData& quiz, const HouseRules& rules) {
  const HouseRules bank{};
  const Outcome mine = OutcomeOf(quiz, rules);
  std::string out;
  auto check = [&](bool HouseRules::*rule, tx::Id name) {
    if (rules.*rule == bank.*rule) return;
    HouseRules back = rules;
    back.*rule = bank.*rule;
    if (OutcomeOf(quiz, back) == mine) return;
    out += out.empty() ? "" : tx::Get(tx::rule_reason_separator);
    out += tx::Get(name);
  };
  check(&HouseRules::kiriageMangan, tx::rule_reason_kiriage);
  check(&HouseRules::doubleWindPairTwoFu, tx::rule_reason_double_wind_two_fu);
  check(&HouseRules::kazoeYakuman, tx::rule_reason_no_kazoe);
  check(&HouseRules::doubleYakuman, tx::rule_reason_double_yakuman);
  check(&HouseRules::yakumanStacking, tx::rule_reason_no_stacking);
  return out.empty() ? out : tx::Format<tx::rule_reason_brackets>(out);
}

}  // namespace

std::span<const RulePresetData> RulePresets() { return kPresets; }

const RulePresetData* FindRulePreset(RulePreset preset) {
  for (const RulePresetData& p : kPresets) {
    if (p.preset == preset) return &p;
  }
  return nullptr;
}

RulePreset RulePresetFromInt(int value) {
  if (value < 0 || value >= kRulePresetCount) return RulePreset::CUSTOM;
  return static_cast<RulePreset>(value);
}

std::string_view RulePresetName(RulePreset preset) {
  const RulePresetData* p = FindRulePreset(preset);
  return tx::Get(p != nullptr ? p->name : tx::rule_preset_custom);
}

bool AnswersDiffer(const QuizData& quiz, const HouseRules& a, const HouseRules& b) {
  return !(OutcomeOf(quiz, a) == OutcomeOf(quiz, b));
}

bool IsRuleDependent(const QuizData& quiz) {
  const Outcome first = OutcomeOf(quiz, kPresets[0].rules);
  return std::any_of(kPresets.begin() + 1, kPresets.end(),
                     [&](const RulePresetData& p) { return !(OutcomeOf(quiz, p.rules) == first); });
}

std::string PresetAnswerLine(const QuizData& quiz, const HouseRules& current) {
  const Outcome mine = OutcomeOf(quiz, current);
  struct Group {
    Outcome outcome;
    std::string names;
    std::string reasons;
  };
  std::vector<Group> groups;
  bool fuDiffers = false;
  for (const RulePresetData& p : kPresets) {
    const Outcome o = OutcomeOf(quiz, p.rules);
    if (o == mine) continue;
    fuDiffers = fuDiffers || o.floorFu != mine.floorFu;
    auto same = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.outcome == o; });
    if (same == groups.end()) {
      groups.push_back({o, std::string(tx::Get(p.name)), Reasons(quiz, p.rules)});
    } else {
      same->names += tx::Get(tx::rule_name_separator);
      same->names += tx::Get(p.name);
    }
  }
  std::string line;
  for (const Group& g : groups) {
    if (!line.empty()) line += tx::Get(tx::rule_answer_separator);
    const std::string points = score::GroupThousands(g.outcome.score);
    const bool showFu = fuDiffers && g.outcome.fan <= 4 && !score::IsYakumanMarker(g.outcome.fan);
    line += showFu ? tx::Format<tx::rule_answer_with_fu>(g.names, g.outcome.floorFu, points, g.reasons)
                   : tx::Format<tx::rule_answer>(g.names, points, g.reasons);
  }
  return line;
}

}  // namespace rsd
