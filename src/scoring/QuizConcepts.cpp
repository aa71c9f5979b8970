#include "scoring/QuizConcepts.h"

#include <algorithm>
#include <array>
#include <utility>

#include "quizdata/GameConverter.h"
#include "scoring/FuGroup.h"
#include "text/Text.h"

namespace rsd {
namespace {

struct Named {
  std::string_view key;
  tx::Id label;
  tx::Id rule;  // the rule in one short line, shown where a player keeps forgetting it
};

constexpr std::array<Named, 28> kNamed{{
    {"fu.open_pung_simple", tx::concept_fu_open_pung_simple, tx::concept_rule_fu_open_pung_simple},
    {"fu.closed_pung_simple", tx::concept_fu_closed_pung_simple, tx::concept_rule_fu_closed_pung_simple},
    {"fu.open_pung_terminal", tx::concept_fu_open_pung_terminal, tx::concept_rule_fu_open_pung_terminal},
    {"fu.closed_pung_terminal", tx::concept_fu_closed_pung_terminal, tx::concept_rule_fu_closed_pung_terminal},
    {"fu.open_kong", tx::concept_fu_open_kong, tx::concept_rule_fu_open_kong},
    {"fu.closed_kong", tx::concept_fu_closed_kong, tx::concept_rule_fu_closed_kong},
    {"fu.value_pair", tx::concept_fu_value_pair, tx::concept_rule_fu_value_pair},
    {"fu.wait_tanki", tx::concept_fu_wait_tanki, tx::concept_rule_fu_wait_tanki},
    {"fu.wait_kanchan", tx::concept_fu_wait_kanchan, tx::concept_rule_fu_wait_kanchan},
    {"fu.wait_penchan", tx::concept_fu_wait_penchan, tx::concept_rule_fu_wait_penchan},
    {"fu.wait_none", tx::concept_fu_wait_none, tx::concept_rule_fu_wait_none},
    {"fu.tsumo", tx::concept_fu_tsumo, tx::concept_rule_fu_tsumo},
    {"fu.menzen_kafu", tx::concept_fu_menzen_kafu, tx::concept_rule_fu_menzen_kafu},
    {"fu.seven_pairs", tx::concept_fu_seven_pairs, tx::concept_rule_fu_seven_pairs},
    {"fu.pinfu_tsumo", tx::concept_fu_pinfu_tsumo, tx::concept_rule_fu_pinfu_tsumo},
    {"fu.open_pinfu", tx::concept_fu_open_pinfu, tx::concept_rule_fu_open_pinfu},
    {"fu.round_exact", tx::concept_fu_round_exact, tx::concept_rule_fu_round_exact},
    {"fu.round_up", tx::concept_fu_round_up, tx::concept_rule_fu_round_up},
    {"score.dealer", tx::concept_score_dealer, tx::concept_rule_score_dealer},
    {"score.non_dealer", tx::concept_score_non_dealer, tx::concept_rule_score_non_dealer},
    {"score.tsumo", tx::concept_score_tsumo, tx::concept_rule_score_tsumo},
    {"score.ron", tx::concept_score_ron, tx::concept_rule_score_ron},
    {"score.below_limit", tx::concept_score_below_limit, tx::concept_rule_score_below_limit},
    {"score.mangan", tx::concept_score_mangan, tx::concept_rule_score_mangan},
    {"score.haneman", tx::concept_score_haneman, tx::concept_rule_score_haneman},
    {"score.baiman", tx::concept_score_baiman, tx::concept_rule_score_baiman},
    {"score.sanbaiman", tx::concept_score_sanbaiman, tx::concept_rule_score_sanbaiman},
    {"score.yakuman", tx::concept_score_yakuman, tx::concept_rule_score_yakuman},
}};
constexpr Named kKiriage{"score.kiriage", tx::concept_score_kiriage, tx::concept_rule_score_kiriage};

void AddOnce(std::vector<std::string>& out, std::string_view key) {
  if (key.empty() || std::find(out.begin(), out.end(), key) != out.end()) return;
  out.emplace_back(key);
}

}  // namespace

std::vector<std::string> QuizConcepts(Question question, const ConceptInputs& in) {
  std::vector<std::string> out;
  using T = GameEnum::TokushuAgari;
  if (question == Question::Fan) {
    if (in.fan == nullptr) return out;
    for (const YakuEntry& yaku : in.fan->yakuList) {
      if (!yaku.empty()) AddOnce(out, "yaku." + std::to_string(yaku[0]));
    }
    return out;
  }
  if (question == Question::Fu) {
    if (in.fu == nullptr) return out;
    const AnswerFuInfo& fu = *in.fu;
    if (fu.tokushuAgari == T::KOKUSHIMUSOU) return out;
    if (fu.tokushuAgari == T::CHIHTOITSU) {
      AddOnce(out, "fu.seven_pairs");
      return out;
    }
    if (fu.tokushuAgari == T::TSUMOPINFU) AddOnce(out, "fu.pinfu_tsumo");
    if (fu.tokushuAgari == T::KUIPINFU) AddOnce(out, "fu.open_pinfu");
    for (const MentsuFu& group : fu.mentsuFuList) AddOnce(out, FuGroupOf(group).conceptKey);
    if (fu.tokushuAgari != T::TSUMOPINFU) {
      switch (fu.tenpaiFu) {
        case GameEnum::TenpaiFu::TANKI: AddOnce(out, "fu.wait_tanki"); break;
        case GameEnum::TenpaiFu::KANCHAN: AddOnce(out, "fu.wait_kanchan"); break;
        case GameEnum::TenpaiFu::PENCHAN: AddOnce(out, "fu.wait_penchan"); break;
        case GameEnum::TenpaiFu::NONE: AddOnce(out, "fu.wait_none"); break;
      }
      if (fu.tsumoFu == GameEnum::TsumoFu::TSUMO_FU) AddOnce(out, "fu.tsumo");
      if (fu.tsumoFu == GameEnum::TsumoFu::MENZEN_KAFU) AddOnce(out, "fu.menzen_kafu");
    }
    if (in.fuAnswerType == GameEnum::Setting_FuAnswerType::FLOOR_FU && fu.tokushuAgari == T::NONE) {
      AddOnce(out, fu.beforeFu % 10 == 0 ? "fu.round_exact" : "fu.round_up");
    }
    return out;
  }
  if (in.score == nullptr) return out;
  AddOnce(out, in.jikaze == GameEnum::Kaze::TON ? "score.dealer" : "score.non_dealer");
  AddOnce(out, in.score->scoreCallType == GameEnum::ScoreCallType::SEKININ ? "score.ron" : "score.tsumo");
  const GameEnum::ManganInfo limit = in.fu != nullptr ? in.fu->manganInfo : GameEnum::ManganInfo::NONE;
  using M = GameEnum::ManganInfo;
  if (in.score->isKiriageMangan) {
    AddOnce(out, kKiriage.key);
  } else {
    AddOnce(out, limit == M::NONE       ? "score.below_limit"
                 : limit == M::MANGAN   ? "score.mangan"
                 : limit == M::HANEMAN  ? "score.haneman"
                 : limit == M::BAIMAN   ? "score.baiman"
                 : limit == M::SANBAIMAN ? "score.sanbaiman"
                                         : "score.yakuman");
  }
  return out;
}

const std::vector<std::string_view>& FuAndScoreConceptKeys() {
  static const std::vector<std::string_view> keys = [] {
    std::vector<std::string_view> k;
    for (const Named& n : kNamed) k.push_back(n.key);
    k.push_back(kKiriage.key);
    return k;
  }();
  return keys;
}

std::string_view ConceptRule(std::string_view key) {
  for (const Named& n : kNamed) {
    if (n.key == key) return tx::Get(n.rule);
  }
  if (key == kKiriage.key) return tx::Get(kKiriage.rule);
  return {};
}

std::string ConceptLabel(std::string_view key) {
  for (const Named& n : kNamed) {
    if (n.key == key) return std::string(tx::Get(n.label));
  }
  if (key == kKiriage.key) return std::string(tx::Get(kKiriage.label));
  if (key.substr(0, 5) == "yaku.") {
    int number = 0;
    for (const char c : key.substr(5)) {
      if (c < '0' || c > '9') return std::string(key);
      number = number * 10 + (c - '0');
    }
    const std::string_view name = GameConverter::YakuShownName(number);
    return std::string(name.empty() ? key : name);
  }
  return std::string(key);
}

}  // namespace rsd
