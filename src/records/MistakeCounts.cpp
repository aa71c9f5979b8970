#include "records/MistakeCounts.h"

#include <algorithm>
#include <array>

#include "quizdata/GameConverter.h"
#include "text/Text.h"

namespace rsd {

std::vector<MistakeCount> MistakeCounts(const std::vector<eng::AnswerEntry>& history) {
  std::vector<MistakeCount> counts;
  std::vector<int> latest;  // the newest press behind each count, for the order among equals
  int seen = 0;
  for (auto it = history.rbegin(); it != history.rend() && seen < MistakeCount::kWindow; ++it) {
    if (it->correct || it->chosen.empty()) continue;
    ++seen;
    const std::optional<Mistake> m = MistakeFromKey(it->mistake);
    if (!m) continue;
    auto at = std::find_if(counts.begin(), counts.end(), [&](const MistakeCount& c) { return c.key == it->mistake; });
    if (at == counts.end()) {
      counts.push_back({*m, it->mistake, 0});
      latest.push_back(seen);
      at = counts.end() - 1;
    }
    ++at->count;
  }
  std::vector<std::size_t> order(counts.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return counts[a].count != counts[b].count ? counts[a].count > counts[b].count : latest[a] < latest[b];
  });
  std::vector<MistakeCount> sorted;
  for (const std::size_t i : order) sorted.push_back(counts[i]);
  return sorted;
}

std::string MistakeYakuName(int yaku) {
  static constexpr std::array<tx::Id, 36> kNamed{
      tx::mistake_yaku_0,  tx::mistake_yaku_1,  tx::mistake_yaku_2,  tx::mistake_yaku_3,  tx::mistake_yaku_4,
      tx::mistake_yaku_5,  tx::mistake_yaku_6,  tx::mistake_yaku_7,  tx::mistake_yaku_8,  tx::mistake_yaku_9,
      tx::mistake_yaku_10, tx::mistake_yaku_11, tx::mistake_yaku_12, tx::mistake_yaku_13, tx::mistake_yaku_14,
      tx::mistake_yaku_15, tx::mistake_yaku_16, tx::mistake_yaku_17, tx::mistake_yaku_18, tx::mistake_yaku_19,
      tx::mistake_yaku_20, tx::mistake_yaku_21, tx::mistake_yaku_22, tx::mistake_yaku_23, tx::mistake_yaku_24,
      tx::mistake_yaku_25, tx::mistake_yaku_26, tx::mistake_yaku_27, tx::mistake_yaku_28, tx::mistake_yaku_29,
      tx::mistake_yaku_30, tx::mistake_yaku_31, tx::mistake_yaku_32, tx::mistake_yaku_33, tx::mistake_yaku_34,
      tx::mistake_yaku_35};
  if (yaku >= 0 && yaku < static_cast<int>(kNamed.size())) return std::string(tx::Get(kNamed[static_cast<std::size_t>(yaku)]));
  if (yaku == 52) return std::string(tx::Get(tx::mistake_yaku_52));
  if (yaku == 53) return std::string(tx::Get(tx::mistake_yaku_53));
  if (yaku == 54) return std::string(tx::Get(tx::mistake_yaku_54));
  // Yakuman are never a mistake's subject; a name keeps the text whole all the same.
  return std::string(GameConverter::YakuNameOrEmpty(yaku));
}

std::string MistakeLabel(const Mistake& m) {
  using K = MistakeKind;
  const std::string yaku = MistakeYakuName(m.yaku);
  switch (m.kind) {
    case K::YakuMissed: return tx::Format<tx::mistake_label_yaku_missed>(yaku);
    case K::OpenReductionMissed: return tx::Format<tx::mistake_label_open_reduction_missed>(yaku);
    case K::ClosedOnlyOnOpen: return tx::Format<tx::mistake_label_closed_only_on_open>(yaku);
    case K::DoraMissed: return tx::Format<tx::mistake_label_dora_missed>(yaku);
    case K::DoraCountedTwice: return tx::Format<tx::mistake_label_dora_twice>(yaku);
    case K::YakuhaiCountedTwice: return tx::Format<tx::mistake_label_yakuhai_twice>(yaku);
    case K::IndicatorAsDora: return std::string(tx::Get(tx::mistake_label_indicator_as_dora));
    case K::OpenSetAsConcealed: return std::string(tx::Get(tx::mistake_label_open_as_concealed));
    case K::ConcealedSetAsOpen: return std::string(tx::Get(tx::mistake_label_concealed_as_open));
    case K::SimpleAsTerminal: return std::string(tx::Get(tx::mistake_label_simple_as_terminal));
    case K::TerminalAsSimple: return std::string(tx::Get(tx::mistake_label_terminal_as_simple));
    case K::KongAsPung: return std::string(tx::Get(tx::mistake_label_kong_as_pung));
    case K::ClosedRonFuMissed: return std::string(tx::Get(tx::mistake_label_closed_ron_missed));
    case K::ClosedRonFuOnOpen: return std::string(tx::Get(tx::mistake_label_closed_ron_on_open));
    case K::TsumoFuMissed: return std::string(tx::Get(tx::mistake_label_tsumo_missed));
    case K::TsumoFuOnPinfu: return std::string(tx::Get(tx::mistake_label_tsumo_on_pinfu));
    case K::WaitFuMissed: return std::string(tx::Get(tx::mistake_label_wait_missed));
    case K::WaitFuOnTwoSided: return std::string(tx::Get(tx::mistake_label_wait_on_two_sided));
    case K::ValuePairMissed: return std::string(tx::Get(tx::mistake_label_value_pair_missed));
    case K::DoubleWindPairAsTwo: return std::string(tx::Get(tx::mistake_label_double_wind_pair_two));
    case K::RoundingForgotten: return std::string(tx::Get(tx::mistake_label_rounding_forgotten));
    case K::RoundedDown: return std::string(tx::Get(tx::mistake_label_rounded_down));
    case K::SevenPairsNot25: return std::string(tx::Get(tx::mistake_label_seven_pairs_not_25));
    case K::OpenPinfuNot30: return std::string(tx::Get(tx::mistake_label_open_pinfu_not_30));
    case K::DealerTableForNonDealer: return std::string(tx::Get(tx::mistake_label_dealer_table));
    case K::NonDealerTableForDealer: return std::string(tx::Get(tx::mistake_label_non_dealer_table));
    case K::RonTsumoSwapped: return std::string(tx::Get(tx::mistake_label_ron_tsumo_swapped));
    case K::LimitStepDown: return std::string(tx::Get(tx::mistake_label_limit_step_down));
    case K::LimitStepUp: return std::string(tx::Get(tx::mistake_label_limit_step_up));
    case K::KiriageApplied: return std::string(tx::Get(tx::mistake_label_kiriage_applied));
    case K::KiriageMissed: return std::string(tx::Get(tx::mistake_label_kiriage_missed));
  }
  return {};
}

}  // namespace rsd
