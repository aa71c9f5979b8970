#include "flow/YakuCatalog.h"

#include <array>
#include <ostream>

#include "persistence/GameConfig.h"

namespace rsd {

namespace {

using B = GameEnum::YakuViewCanvasButton;
using P = GameEnum::CurrentYakuView;

constexpr std::array<YakuListEntry, 38> kYaku = {{
    {B::RIHCHI, P::_1FAN, {tx::yaku_list_riichi_name}, 1, 0, false, {tx::yaku_list_riichi_gloss}, {tx::yaku_list_riichi_description}},
    {B::IPPATSU, P::_1FAN, {tx::yaku_list_ippatsu_name}, 1, 0, false, {tx::yaku_list_ippatsu_gloss}, {tx::yaku_list_ippatsu_description}},
    {B::MENZENTSUMO, P::_1FAN, {tx::yaku_list_menzen_tsumo_name}, 1, 0, false, {tx::yaku_list_menzen_tsumo_gloss}, {tx::yaku_list_menzen_tsumo_description}},
    {B::YAKUHAI, P::_1FAN, {tx::yaku_list_yakuhai_name}, 1, 1, false, {tx::yaku_list_yakuhai_gloss}, {tx::yaku_list_yakuhai_description}},
    {B::TANYAO, P::_1FAN, {tx::yaku_list_tanyao_name}, 1, 1, false, {tx::yaku_list_tanyao_gloss}, {tx::yaku_list_tanyao_description}},
    {B::PINFU, P::_1FAN, {tx::yaku_list_pinfu_name}, 1, 0, false, {tx::yaku_list_pinfu_gloss}, {tx::yaku_list_pinfu_description}},
    {B::IHPEHKOH, P::_1FAN, {tx::yaku_list_iipeikou_name}, 1, 0, false, {tx::yaku_list_iipeikou_gloss}, {tx::yaku_list_iipeikou_description}},
    {B::HAITEI, P::_1FAN, {tx::yaku_list_haitei_name}, 1, 1, false, {tx::yaku_list_haitei_gloss}, {tx::yaku_list_haitei_description}},
    {B::HOHTEI, P::_1FAN, {tx::yaku_list_houtei_name}, 1, 1, false, {tx::yaku_list_houtei_gloss}, {tx::yaku_list_houtei_description}},
    {B::RINSHANKAIHOU, P::_1FAN, {tx::yaku_list_rinshan_kaihou_name}, 1, 1, false, {tx::yaku_list_rinshan_kaihou_gloss}, {tx::yaku_list_rinshan_kaihou_description}},
    {B::CHANKAN, P::_1FAN, {tx::yaku_list_chankan_name}, 1, 1, false, {tx::yaku_list_chankan_gloss}, {tx::yaku_list_chankan_description}},

    {B::W_RIHCHI, P::_2FAN, {tx::yaku_list_double_riichi_name}, 2, 0, false, {tx::yaku_list_double_riichi_gloss}, {tx::yaku_list_double_riichi_description}},
    {B::SANSHOKUDOUJUN, P::_2FAN, {tx::yaku_list_sanshoku_doujun_name}, 2, 1, false, {tx::yaku_list_sanshoku_doujun_gloss}, {tx::yaku_list_sanshoku_doujun_description}},
    {B::SANSHOKUDOUKOH, P::_2FAN, {tx::yaku_list_sanshoku_doukou_name}, 2, 2, false, {tx::yaku_list_sanshoku_doukou_gloss}, {tx::yaku_list_sanshoku_doukou_description}},
    {B::SANANKOH, P::_2FAN, {tx::yaku_list_sanankou_name}, 2, 2, false, {tx::yaku_list_sanankou_gloss}, {tx::yaku_list_sanankou_description}},
    {B::IKKITSUUKAN, P::_2FAN, {tx::yaku_list_ittsu_name}, 2, 1, false, {tx::yaku_list_ittsu_gloss}, {tx::yaku_list_ittsu_description}},
    {B::CHIHTOITSU, P::_2FAN, {tx::yaku_list_chiitoitsu_name}, 2, 0, false, {tx::yaku_list_chiitoitsu_gloss}, {tx::yaku_list_chiitoitsu_description}},
    {B::TOITOIHOH, P::_2FAN, {tx::yaku_list_toitoi_name}, 2, 2, false, {tx::yaku_list_toitoi_gloss}, {tx::yaku_list_toitoi_description}},
    {B::CHANTA, P::_2FAN, {tx::yaku_list_chanta_name}, 2, 1, false, {tx::yaku_list_chanta_gloss}, {tx::yaku_list_chanta_description}},
    {B::SANKANTSU, P::_2FAN, {tx::yaku_list_sankantsu_name}, 2, 2, false, {tx::yaku_list_sankantsu_gloss}, {tx::yaku_list_sankantsu_description}},
    {B::SHOUSANGEN, P::_2FAN, {tx::yaku_list_shousangen_name}, 2, 2, false, {tx::yaku_list_shousangen_gloss}, {tx::yaku_list_shousangen_description}},
    {B::HONROHTOH, P::_2FAN, {tx::yaku_list_honroutou_name}, 2, 2, false, {tx::yaku_list_honroutou_gloss}, {tx::yaku_list_honroutou_description}},

    {B::RYANPEHKOH, P::_3FAN, {tx::yaku_list_ryanpeikou_name}, 3, 0, false, {tx::yaku_list_ryanpeikou_gloss}, {tx::yaku_list_ryanpeikou_description}},
    {B::JUNCHAN, P::_3FAN, {tx::yaku_list_junchan_name}, 3, 2, false, {tx::yaku_list_junchan_gloss}, {tx::yaku_list_junchan_description}},
    {B::HONIHSOH, P::_3FAN, {tx::yaku_list_honitsu_name}, 3, 2, false, {tx::yaku_list_honitsu_gloss}, {tx::yaku_list_honitsu_description}},

    {B::CHINIHSOH, P::_6FAN, {tx::yaku_list_chinitsu_name}, 6, 5, false, {tx::yaku_list_chinitsu_gloss}, {tx::yaku_list_chinitsu_description}},

    {B::SUHANKOH, P::YAKUMAN, {tx::yaku_list_suuankou_name}, 0, 0, true, {tx::yaku_list_suuankou_gloss}, {tx::yaku_list_suuankou_description}},
    {B::DAISANGEN, P::YAKUMAN, {tx::yaku_list_daisangen_name}, 0, 0, true, {tx::yaku_list_daisangen_gloss}, {tx::yaku_list_daisangen_description}},
    {B::KOKUSHIMUSOU, P::YAKUMAN, {tx::yaku_list_kokushi_musou_name}, 0, 0, true, {tx::yaku_list_kokushi_musou_gloss}, {tx::yaku_list_kokushi_musou_description}},
    {B::RYUHIHSOH, P::YAKUMAN, {tx::yaku_list_ryuuiisou_name}, 0, 0, true, {tx::yaku_list_ryuuiisou_gloss}, {tx::yaku_list_ryuuiisou_description}},
    {B::TSUHIHSOH, P::YAKUMAN, {tx::yaku_list_tsuuiisou_name}, 0, 0, true, {tx::yaku_list_tsuuiisou_gloss}, {tx::yaku_list_tsuuiisou_description}},
    {B::CHINROHTOH, P::YAKUMAN, {tx::yaku_list_chinroutou_name}, 0, 0, true, {tx::yaku_list_chinroutou_gloss}, {tx::yaku_list_chinroutou_description}},
    {B::SUHKANTSU, P::YAKUMAN, {tx::yaku_list_suukantsu_name}, 0, 0, true, {tx::yaku_list_suukantsu_gloss}, {tx::yaku_list_suukantsu_description}},
    {B::SHOHSUHSHIH, P::YAKUMAN, {tx::yaku_list_shousuushii_name}, 0, 0, true, {tx::yaku_list_shousuushii_gloss}, {tx::yaku_list_shousuushii_description}},
    {B::DAISUHSHIH, P::YAKUMAN, {tx::yaku_list_daisuushii_name}, 0, 0, true, {tx::yaku_list_daisuushii_gloss}, {tx::yaku_list_daisuushii_description}},
    {B::CHUHRENPOHTOH, P::YAKUMAN, {tx::yaku_list_chuuren_poutou_name}, 0, 0, true, {tx::yaku_list_chuuren_poutou_gloss}, {tx::yaku_list_chuuren_poutou_description}},
    {B::CHIHHOH, P::YAKUMAN, {tx::yaku_list_chiihou_name}, 0, 0, true, {tx::yaku_list_chiihou_gloss}, {tx::yaku_list_chiihou_description}},
    {B::TENHOH, P::YAKUMAN, {tx::yaku_list_tenhou_name}, 0, 0, true, {tx::yaku_list_tenhou_gloss}, {tx::yaku_list_tenhou_description}},
}};

}  // namespace

std::ostream& operator<<(std::ostream& out, YakuText text) { return out << std::string_view(text); }

std::span<const YakuListEntry> YakuCatalog() { return kYaku; }

const YakuListEntry* YakuListEntryOfYaku(int yakuNumber) {
  // By the bank's yaku numbers (quizdata's GameConverter): 10..20 are the value tiles, 36 is unused.
  static constexpr std::array<B, 52> kByNumber = {
      B::MENZENTSUMO,   B::RIHCHI,        B::IPPATSU,     B::CHANKAN,        B::RINSHANKAIHOU, B::HAITEI,
      B::HOHTEI,        B::PINFU,         B::TANYAO,      B::IHPEHKOH,       B::YAKUHAI,       B::YAKUHAI,
      B::YAKUHAI,       B::YAKUHAI,       B::YAKUHAI,     B::YAKUHAI,        B::YAKUHAI,       B::YAKUHAI,
      B::YAKUHAI,       B::YAKUHAI,       B::YAKUHAI,     B::W_RIHCHI,       B::CHIHTOITSU,    B::CHANTA,
      B::IKKITSUUKAN,   B::SANSHOKUDOUJUN, B::SANSHOKUDOUKOH, B::SANKANTSU,   B::TOITOIHOH,     B::SANANKOH,
      B::SHOUSANGEN,    B::HONROHTOH,     B::RYANPEHKOH,  B::JUNCHAN,        B::HONIHSOH,      B::CHINIHSOH,
      B::BACK_TO_TITLE, B::TENHOH,        B::CHIHHOH,     B::DAISANGEN,      B::SUHANKOH,      B::SUHANKOH,
      B::TSUHIHSOH,     B::RYUHIHSOH,     B::CHINROHTOH,  B::CHUHRENPOHTOH,  B::CHUHRENPOHTOH, B::KOKUSHIMUSOU,
      B::KOKUSHIMUSOU,  B::DAISUHSHIH,    B::SHOHSUHSHIH, B::SUHKANTSU,
  };
  if (yakuNumber < 0 || static_cast<std::size_t>(yakuNumber) >= kByNumber.size()) return nullptr;
  const B button = kByNumber[static_cast<std::size_t>(yakuNumber)];
  for (const YakuListEntry& e : kYaku) {
    if (e.button == button) return &e;
  }
  return nullptr;
}

std::string YakuHanText(const YakuListEntry& yaku) {
  if (yaku.yakuman) return std::string(tx::Get(tx::yaku_list_han_yakuman));
  if (yaku.openHan == 0) return tx::Format<tx::yaku_list_han_closed_only>(yaku.closedHan);
  if (yaku.openHan == yaku.closedHan) return tx::Format<tx::yaku_list_han_fixed>(yaku.closedHan);
  return tx::Format<tx::yaku_list_han_closed_open>(yaku.closedHan, yaku.openHan);
}

const std::string* YakuUrlOf(const GameConfig& config, GameEnum::YakuViewCanvasButton button) {
  switch (button) {
    case B::RIHCHI: return &config.RihchiUrl;
    case B::IPPATSU: return &config.IppatsuUrl;
    case B::MENZENTSUMO: return &config.MenzentsumoUrl;
    case B::YAKUHAI: return &config.YakuhaiUrl;
    case B::TANYAO: return &config.TanyaoUrl;
    case B::PINFU: return &config.PinfuUrl;
    case B::IHPEHKOH: return &config.IhpehkohUrl;
    case B::HAITEI: return &config.HaiteiUrl;
    case B::HOHTEI: return &config.HohteiUrl;
    case B::RINSHANKAIHOU: return &config.RinshankaihouUrl;
    case B::CHANKAN: return &config.ChankanUrl;
    case B::W_RIHCHI: return &config.W_RIHCHI_Url;
    case B::SANSHOKUDOUJUN: return &config.SANSHOKUDOUJUN_Url;
    case B::SANSHOKUDOUKOH: return &config.SANSHOKUDOUKOH_Url;
    case B::SANANKOH: return &config.SANANKOH_Url;
    case B::IKKITSUUKAN: return &config.IKKITSUUKAN_Url;
    case B::CHIHTOITSU: return &config.CHIHTOITSU_Url;
    case B::TOITOIHOH: return &config.TOITOIHOH_Url;
    case B::CHANTA: return &config.CHANTA_Url;
    case B::SANKANTSU: return &config.SANKANTSU_Url;
    case B::RYANPEHKOH: return &config.RYANPEHKOH_Url;
    case B::JUNCHAN: return &config.JUNCHAN_Url;
    case B::HONIHSOH: return &config.HONIHSOH_Url;
    case B::SHOUSANGEN: return &config.SHOUSANGEN_Url;
    case B::HONROHTOH: return &config.HONROHTOH_Url;
    case B::CHINIHSOH: return &config.CHINIHSOH_Url;
    case B::SUHANKOH: return &config.SUHANKOH_Url;
    case B::DAISANGEN: return &config.DAISANGEN_Url;
    case B::KOKUSHIMUSOU: return &config.KOKUSHIMUSOU_Url;
    case B::RYUHIHSOH: return &config.RYUHIHSOH_Url;
    case B::TSUHIHSOH: return &config.TSUHIHSOH_Url;
    case B::CHINROHTOH: return &config.CHINROHTOH_Url;
    case B::SUHKANTSU: return &config.SUHKANTSU_Url;
    case B::SHOHSUHSHIH: return &config.SHOHSUHSHIH_Url;
    case B::DAISUHSHIH: return &config.DAISUHSHIH_Url;
    case B::CHUHRENPOHTOH: return &config.CHUHRENPOHTOH_Url;
    case B::CHIHHOH: return &config.CHIHHOH_Url;
    case B::TENHOH: return &config.TENHOH_Url;
    default: return nullptr;
  }
}

}  // namespace rsd
