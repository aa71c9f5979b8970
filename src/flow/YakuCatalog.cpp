#include "flow/YakuCatalog.h"

#include <array>

#include "persistence/GameConfig.h"

namespace rsd {

namespace {

using B = GameEnum::YakuViewCanvasButton;
using P = GameEnum::CurrentYakuView;

constexpr std::array<YakuListEntry, 38> kYaku = {{
    {B::RIHCHI, P::_1FAN, "立直", 1, 0, false, "門前で聴牌し、千点を供託して宣言する"},
    {B::IPPATSU, P::_1FAN, "一発", 1, 0, false, "立直から鳴きが入らず一巡以内に和了る"},
    {B::MENZENTSUMO, P::_1FAN, "門前清自摸和", 1, 0, false, "鳴かずに自分のツモで和了る"},
    {B::YAKUHAI, P::_1FAN, "役牌", 1, 1, false, "三元牌か場風・自風の刻子（1組ごとに1翻）"},
    {B::TANYAO, P::_1FAN, "断幺九", 1, 1, false, "2〜8の数牌だけで作る（鳴きは喰いタン有り）"},
    {B::PINFU, P::_1FAN, "平和", 1, 0, false, "門前で順子4組、役牌でない雀頭、両面待ち"},
    {B::IHPEHKOH, P::_1FAN, "一盃口", 1, 0, false, "門前で同じ色・同じ数の順子を2組作る"},
    {B::HAITEI, P::_1FAN, "海底摸月", 1, 1, false, "その局の最後の牌をツモって和了る"},
    {B::HOHTEI, P::_1FAN, "河底撈魚", 1, 1, false, "その局の最後に捨てられた牌で和了る"},
    {B::RINSHANKAIHOU, P::_1FAN, "嶺上開花", 1, 1, false, "槓をして引いた嶺上牌で和了る"},
    {B::CHANKAN, P::_1FAN, "槍槓", 1, 1, false, "他家が加槓した牌をロンで和了る"},

    {B::W_RIHCHI, P::_2FAN, "ダブル立直", 2, 0, false, "鳴きの入っていない最初の捨て牌で立直する"},
    {B::SANSHOKUDOUJUN, P::_2FAN, "三色同順", 2, 1, false, "萬子・筒子・索子で同じ数の順子を作る"},
    {B::SANSHOKUDOUKOH, P::_2FAN, "三色同刻", 2, 2, false, "萬子・筒子・索子で同じ数の刻子を作る"},
    {B::SANANKOH, P::_2FAN, "三暗刻", 2, 2, false, "暗刻を3組作る（ロンで揃えた刻子は明刻）"},
    {B::IKKITSUUKAN, P::_2FAN, "一気通貫", 2, 1, false, "同じ色で123・456・789の順子を揃える"},
    {B::CHIHTOITSU, P::_2FAN, "七対子", 2, 0, false, "種類の違う対子を7組揃える（25符固定）"},
    {B::TOITOIHOH, P::_2FAN, "対々和", 2, 2, false, "4面子すべてを刻子か槓子で作る"},
    {B::CHANTA, P::_2FAN, "混全帯幺九", 2, 1, false, "全ての面子と雀頭に1・9か字牌を含める"},
    {B::SANKANTSU, P::_2FAN, "三槓子", 2, 2, false, "槓子を3組作る（暗槓・明槓どちらでも）"},
    {B::SHOUSANGEN, P::_2FAN, "小三元", 2, 2, false, "三元牌の2種を刻子、残り1種を雀頭にする"},
    {B::HONROHTOH, P::_2FAN, "混老頭", 2, 2, false, "1・9の数牌と字牌だけで作る"},

    {B::RYANPEHKOH, P::_3FAN, "二盃口", 3, 0, false, "門前で一盃口を2組作る（七対子とは複合しない）"},
    {B::JUNCHAN, P::_3FAN, "純全帯幺九", 3, 2, false, "全ての面子と雀頭に1か9の数牌を含める"},
    {B::HONIHSOH, P::_3FAN, "混一色", 3, 2, false, "1種類の数牌と字牌だけで作る"},

    {B::CHINIHSOH, P::_6FAN, "清一色", 6, 5, false, "1種類の数牌だけで作る（字牌なし）"},

    {B::SUHANKOH, P::YAKUMAN, "四暗刻", 0, 0, true, "暗刻を4組作る（ロンは単騎待ちのときだけ）"},
    {B::DAISANGEN, P::YAKUMAN, "大三元", 0, 0, true, "白・發・中をすべて刻子か槓子にする"},
    {B::KOKUSHIMUSOU, P::YAKUMAN, "国士無双", 0, 0, true, "13種の幺九牌を1枚ずつ、うち1種を2枚"},
    {B::RYUHIHSOH, P::YAKUMAN, "緑一色", 0, 0, true, "2・3・4・6・8索と發だけで作る"},
    {B::TSUHIHSOH, P::YAKUMAN, "字一色", 0, 0, true, "字牌だけで作る"},
    {B::CHINROHTOH, P::YAKUMAN, "清老頭", 0, 0, true, "1と9の数牌だけで作る"},
    {B::SUHKANTSU, P::YAKUMAN, "四槓子", 0, 0, true, "槓子を4組作る"},
    {B::SHOHSUHSHIH, P::YAKUMAN, "小四喜", 0, 0, true, "風牌の3種を刻子、残り1種を雀頭にする"},
    {B::DAISUHSHIH, P::YAKUMAN, "大四喜", 0, 0, true, "東・南・西・北をすべて刻子か槓子にする"},
    {B::CHUHRENPOHTOH, P::YAKUMAN, "九蓮宝燈", 0, 0, true, "門前で1112345678999に同じ色1枚を足す"},
    {B::CHIHHOH, P::YAKUMAN, "地和", 0, 0, true, "子が鳴きの入らない最初のツモで和了る"},
    {B::TENHOH, P::YAKUMAN, "天和", 0, 0, true, "親が配牌の14枚で和了っている"},
}};

}  // namespace

std::span<const YakuListEntry> YakuCatalog() { return kYaku; }

std::string YakuHanText(const YakuListEntry& yaku) {
  if (yaku.yakuman) return "役満";
  const std::string closed = std::to_string(yaku.closedHan) + "翻";
  if (yaku.openHan == 0) return closed + "・門前のみ";
  if (yaku.openHan == yaku.closedHan) return closed;
  return "門前" + closed + "・鳴き" + std::to_string(yaku.openHan) + "翻";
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
