#include "scoring/QuizConcepts.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "quizdata/GameConverter.h"
#include "scoring/FuGroup.h"

namespace rsd {
namespace {

struct Named {
  std::string_view key;
  std::string_view label;
};

constexpr std::array<Named, 28> kNamed{{
    {"fu.open_pung_simple", "明刻・中張牌の符"},
    {"fu.closed_pung_simple", "暗刻・中張牌の符"},
    {"fu.open_pung_terminal", "明刻・么九牌の符"},
    {"fu.closed_pung_terminal", "暗刻・么九牌の符"},
    {"fu.open_kong", "明槓の符"},
    {"fu.closed_kong", "暗槓の符"},
    {"fu.value_pair", "役牌の雀頭の符"},
    {"fu.wait_tanki", "単騎待ちの符"},
    {"fu.wait_kanchan", "嵌張待ちの符"},
    {"fu.wait_penchan", "辺張待ちの符"},
    {"fu.wait_none", "両面・双碰待ち（0符）"},
    {"fu.tsumo", "ツモ符"},
    {"fu.menzen_kafu", "門前加符"},
    {"fu.seven_pairs", "七対子の25符"},
    {"fu.pinfu_tsumo", "平和ツモの20符"},
    {"fu.open_pinfu", "喰い平和形の30符"},
    {"fu.round_exact", "符の切り上げなし"},
    {"fu.round_up", "符の切り上げ"},
    {"score.dealer", "親の点数"},
    {"score.non_dealer", "子の点数"},
    {"score.tsumo", "ツモの点数"},
    {"score.ron", "ロンの点数"},
    {"score.below_limit", "満貫未満の点数"},
    {"score.mangan", "満貫"},
    {"score.haneman", "跳満"},
    {"score.baiman", "倍満"},
    {"score.sanbaiman", "三倍満"},
    {"score.yakuman", "役満"},
}};
constexpr Named kKiriage{"score.kiriage", "切り上げ満貫"};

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

std::string ConceptLabel(std::string_view key) {
  for (const Named& n : kNamed) {
    if (n.key == key) return std::string(n.label);
  }
  if (key == kKiriage.key) return std::string(kKiriage.label);
  if (key.substr(0, 5) == "yaku.") {
    int number = 0;
    for (const char c : key.substr(5)) {
      if (c < '0' || c > '9') return std::string(key);
      number = number * 10 + (c - '0');
    }
    try {
      return std::string(GameConverter::ConvertYakuNumToString(number));
    } catch (const std::invalid_argument&) {
      return std::string(key);
    }
  }
  return std::string(key);
}

}  // namespace rsd
