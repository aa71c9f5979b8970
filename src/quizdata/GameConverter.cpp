#include "quizdata/GameConverter.h"

#include <array>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/Log.h"
#include "quizdata/GameSprite.h"
#include "text/Text.h"

namespace rsd {

namespace {

// The bank's own names by yaku number: data that the parser and the choice lists compare. What a
// player reads is kYakuShownNames.
constexpr std::array<std::string_view, 55> kYakuNames = {
    "門前清自摸和", "立直",       "一発",       "槍槓",     "嶺上開花",   "海底摸月",   "河底撈魚",
    "平和",         "断么九",     "一盃口",     "自風・東", "自風・南",   "自風・西",   "自風・北",
    "場風・東",     "場風・南",   "場風・西",   "場風・北", "翻牌・白",   "翻牌・發",   "翻牌・中",
    "ダブル立直",   "七対子",     "混全帯么九", "一気通貫", "三色同順",   "三色同刻",   "三槓子",
    "対々和",       "三暗刻",     "小三元",     "混老頭",   "二盃口",     "純全帯么九", "混一色",
    "清一色",       "",           "天和",       "地和",     "大三元",     "四暗刻",     "四暗刻",
    "字一色",       "緑一色",     "清老頭",     "九蓮宝燈", "九蓮宝燈",   "国士無双",   "国士無双",
    "大四喜",       "小四喜",     "四槓子",     "ドラ",     "裏ドラ",     "赤ドラ",
};

// The shown name of each yaku number, by the same index; 36 has none.
constexpr tx::Id kNoName = static_cast<tx::Id>(tx::kIdCount);
constexpr std::array<tx::Id, 55> kYakuShownNames = {
    tx::yaku_menzen_tsumo_name,    tx::yaku_riichi_name,           tx::yaku_ippatsu_name,
    tx::yaku_chankan_name,         tx::yaku_rinshan_kaihou_name,   tx::yaku_haitei_name,
    tx::yaku_houtei_name,          tx::yaku_pinfu_name,            tx::yaku_tanyao_name,
    tx::yaku_iipeikou_name,        tx::yaku_seat_wind_east_name,   tx::yaku_seat_wind_south_name,
    tx::yaku_seat_wind_west_name,  tx::yaku_seat_wind_north_name,  tx::yaku_round_wind_east_name,
    tx::yaku_round_wind_south_name, tx::yaku_round_wind_west_name, tx::yaku_round_wind_north_name,
    tx::yaku_haku_name,            tx::yaku_hatsu_name,            tx::yaku_chun_name,
    tx::yaku_double_riichi_name,   tx::yaku_chiitoitsu_name,       tx::yaku_chanta_name,
    tx::yaku_ittsu_name,           tx::yaku_sanshoku_doujun_name,  tx::yaku_sanshoku_doukou_name,
    tx::yaku_sankantsu_name,       tx::yaku_toitoi_name,           tx::yaku_sanankou_name,
    tx::yaku_shousangen_name,      tx::yaku_honroutou_name,        tx::yaku_ryanpeikou_name,
    tx::yaku_junchan_name,         tx::yaku_honitsu_name,          tx::yaku_chinitsu_name,
    kNoName,                       tx::yaku_tenhou_name,           tx::yaku_chiihou_name,
    tx::yaku_daisangen_name,       tx::yaku_suuankou_name,         tx::yaku_suuankou_name,
    tx::yaku_tsuuiisou_name,       tx::yaku_ryuuiisou_name,        tx::yaku_chinroutou_name,
    tx::yaku_chuuren_poutou_name,  tx::yaku_chuuren_poutou_name,   tx::yaku_kokushi_musou_name,
    tx::yaku_kokushi_musou_name,   tx::yaku_daisuushii_name,       tx::yaku_shousuushii_name,
    tx::yaku_suukantsu_name,       tx::yaku_dora_name,             tx::yaku_ura_dora_name,
    tx::yaku_aka_dora_name,
};

// Open-addressing table over the 296 accepted tile codes, built once. A code of up to 7 bytes and its
// length fit in a 64-bit key, so a lookup is one hash and a few compares.
class SpriteTable {
 public:
  SpriteTable() {
    slots_.fill(Slot{});
    constexpr std::string_view roles[] = {"", "L", "T", "C", "K", "M", "P", "A"};
    auto addTile = [&](const std::string& name, int upright) {
      for (std::string_view role : roles) {
        int index = upright;
        if (role == "C" || role == "K" || role == "M" || role == "P") index = GameSprite::kSidewaysOffset + upright;
        if (role == "A") index = GameSprite::kBackIndex;
        Insert(name + std::string(role), index);
      }
    };
    const char suits[] = {'m', 'p', 's'};
    for (int s = 0; s < 3; ++s) {
      for (int n = 1; n <= 9; ++n) addTile(std::string{static_cast<char>('0' + n), suits[s]}, s * 10 + n - 1);
      addTile(std::string{'5', suits[s], 'R'}, s * 10 + 9);
    }
    for (int n = 1; n <= 7; ++n) addTile(std::string{static_cast<char>('0' + n), 'j'}, 29 + n);
  }

  int Find(std::string_view text) const {
    if (text.empty() || text.size() > 7) return -1;
    const std::uint64_t key = Pack(text);
    for (std::size_t i = Hash(key);; i = (i + 1) & (kSize - 1)) {
      const Slot& slot = slots_[i];
      if (slot.index < 0) return -1;
      if (slot.key == key) return slot.index;
    }
  }

 private:
  static constexpr std::size_t kSize = 1024;
  struct Slot {
    std::uint64_t key = 0;
    int index = -1;
  };
  static std::uint64_t Pack(std::string_view text) {
    std::uint64_t key = text.size();
    for (std::size_t i = 0; i < text.size(); ++i) key |= static_cast<std::uint64_t>(static_cast<unsigned char>(text[i])) << (8 * (i + 1));
    return key;
  }
  static std::size_t Hash(std::uint64_t key) { return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 54) & (kSize - 1); }
  void Insert(const std::string& text, int index) {
    const std::uint64_t key = Pack(text);
    std::size_t i = Hash(key);
    while (slots_[i].index >= 0) i = (i + 1) & (kSize - 1);
    slots_[i] = Slot{key, index};
  }
  std::array<Slot, kSize> slots_;
};

const SpriteTable& Sprites() {
  static const SpriteTable table;
  return table;
}

}  // namespace

GameEnum::Kaze GameConverter::ConvertToKaze(int val) {
  if (val >= 1 && val <= 4) return static_cast<GameEnum::Kaze>(val - 1);
  eng::log::Write("Unknown : " + std::to_string(val));
  throw std::invalid_argument("wind number outside 1..4: " + std::to_string(val));
}

std::string_view GameConverter::ConvertToString(GameEnum::Kaze kaze) {
  switch (static_cast<int>(kaze)) {
    case 0: return tx::Get(tx::quiz_wind_east);
    case 1: return tx::Get(tx::quiz_wind_south);
    case 2: return tx::Get(tx::quiz_wind_west);
    case 3: return tx::Get(tx::quiz_wind_north);
    default: throw std::invalid_argument("unknown wind " + std::to_string(static_cast<int>(kaze)));
  }
}

GameEnum::ManganInfo GameConverter::ConvertToManganInfo(int val) {
  if (val >= 1 && val <= 5) return static_cast<GameEnum::ManganInfo>(val);
  return GameEnum::ManganInfo::NONE;
}

std::string_view GameConverter::ConvertToString(GameEnum::ManganInfo info) {
  switch (info) {
    case GameEnum::ManganInfo::NONE: return "";
    case GameEnum::ManganInfo::MANGAN: return tx::Get(tx::answer_limit_mangan);
    case GameEnum::ManganInfo::HANEMAN: return tx::Get(tx::answer_limit_haneman);
    case GameEnum::ManganInfo::BAIMAN: return tx::Get(tx::answer_limit_baiman);
    case GameEnum::ManganInfo::SANBAIMAN: return tx::Get(tx::answer_limit_sanbaiman);
    case GameEnum::ManganInfo::YAKUMAN: return tx::Get(tx::answer_limit_yakuman);
  }
  throw std::invalid_argument("unknown limit grade " + std::to_string(static_cast<int>(info)));
}

std::string_view GameConverter::YakuNameOrEmpty(int yakuNum) {
  if (yakuNum < 0 || yakuNum >= static_cast<int>(kYakuNames.size())) return {};
  return kYakuNames[static_cast<std::size_t>(yakuNum)];
}

std::string_view GameConverter::YakuShownName(int yakuNum) {
  if (yakuNum < 0 || yakuNum >= static_cast<int>(kYakuShownNames.size())) return {};
  return tx::Get(kYakuShownNames[static_cast<std::size_t>(yakuNum)]);
}

std::string_view GameConverter::YakuShownNameOf(std::string_view bankName) {
  for (std::size_t i = 0; i < kYakuNames.size(); ++i) {
    if (!bankName.empty() && kYakuNames[i] == bankName) return YakuShownName(static_cast<int>(i));
  }
  return bankName;
}

std::string_view GameConverter::ConvertYakuNumToString(int yakuNum) {
  const std::string_view name = YakuNameOrEmpty(yakuNum);
  if (name.empty()) throw std::invalid_argument("yaku number without a name: " + std::to_string(yakuNum));
  return name;
}

std::int32_t GameConverter::ConvertToInteger(GameEnum::Setting_QuizSum quizSum) {
  switch (quizSum) {
    case GameEnum::Setting_QuizSum::Q_10: return 10;
    case GameEnum::Setting_QuizSum::Q_50: return 50;
    case GameEnum::Setting_QuizSum::Q_100: return 100;
    default: return std::numeric_limits<std::int32_t>::max();
  }
}

std::int32_t GameConverter::ConvertToInteger(GameEnum::ScoreViewFu fu) {
  constexpr std::int32_t kFu[] = {20, 25, 30, 40, 50, 60, 70, 80, 90, 100, 110};
  const int v = static_cast<int>(fu);
  if (v >= 0 && v <= 10) return kFu[v];
  return 0;
}

std::int32_t GameConverter::ConvertToInteger(GameEnum::TimeAttackRule rule) {
  switch (rule) {
    case GameEnum::TimeAttackRule::_5Q: return 5;
    case GameEnum::TimeAttackRule::_10Q: return 10;
  }
  throw std::logic_error("not implemented");
}

std::int32_t GameConverter::ConvertToInteger(GameEnum::QuizCanvasButton button) {
  const int v = static_cast<int>(button);
  if (v >= 0 && v <= 3) return v;
  throw std::invalid_argument("not an answer button: " + ToString(button));
}

std::int32_t GameConverter::ConvertToInteger(GameEnum::TimeAttackQuizButton button) {
  const int v = static_cast<int>(button);
  if (v >= 1 && v <= 4) return v - 1;
  throw std::invalid_argument("not an answer button: " + ToString(button));
}

namespace {
// Stored form of a practice switch: 1 asked, 0 not asked but shown, 2 not asked and hidden.
std::int32_t PracticeToInteger(int enumValue) {
  if (enumValue == 2) return 2;
  if (enumValue == 1) return 0;
  return 1;
}
int PracticeFromInteger(int stored) {
  if (stored == 0) return 1;
  if (stored == 2) return 2;
  return 0;
}
}  // namespace

std::int32_t GameConverter::ConvertToInteger(GameEnum::Setting_FanPractice practice) {
  return PracticeToInteger(static_cast<int>(practice));
}
std::int32_t GameConverter::ConvertToInteger(GameEnum::Setting_FuPractice practice) {
  return PracticeToInteger(static_cast<int>(practice));
}
std::int32_t GameConverter::ConvertToInteger(GameEnum::Setting_ScorePractice practice) {
  return practice == GameEnum::Setting_ScorePractice::OffWithShow ? 0 : 1;
}
GameEnum::Setting_FanPractice GameConverter::ConvertToSettingFanPractice(int v) {
  return static_cast<GameEnum::Setting_FanPractice>(PracticeFromInteger(v));
}
GameEnum::Setting_FuPractice GameConverter::ConvertToSettingFuPractice(int v) {
  return static_cast<GameEnum::Setting_FuPractice>(PracticeFromInteger(v));
}
GameEnum::Setting_ScorePractice GameConverter::ConvertToSettingScorePractice(int v) {
  return v == 0 ? GameEnum::Setting_ScorePractice::OffWithShow : GameEnum::Setting_ScorePractice::On;
}

int GameConverter::ConvertToSpriteIndex(std::string_view haiText) {
  const int index = Sprites().Find(haiText);
  if (index >= 0) return index;
  eng::log::Write("Unknown : " + std::string(haiText));
  return 34;
}

const eng::Sprite& GameConverter::ConvertToSprite(std::string_view haiText) {
  const int index = ConvertToSpriteIndex(haiText);
  if (GameSprite::HasInstance()) return GameSprite::Instance()->haiSprites[static_cast<std::size_t>(index)];
  if (eng::Scene* scene = eng::Scene::Current()) {
    if (scene->FindObjectOfType<GameSprite>() != nullptr) {
      return GameSprite::Instance()->haiSprites[static_cast<std::size_t>(index)];
    }
  }
  return GameSprite::DefaultSprites()[static_cast<std::size_t>(index)];
}

}  // namespace rsd
