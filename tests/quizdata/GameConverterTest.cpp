#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <type_traits>

#include "engine/Log.h"
#include "quizdata/GameConverter.h"
#include "quizdata/GameEnum.h"
#include "quizdata/GameSprite.h"
#include "quizdata/TileCode.h"
#include "text/Text.h"

namespace rsd {
namespace {

using E = GameEnum;

struct LogCapture {
  std::vector<std::string> lines;
  LogCapture() {
    eng::log::SetEnabled(true);
    eng::log::SetSink([this](std::string_view l) { lines.emplace_back(l); });
  }
  ~LogCapture() { eng::log::ResetSink(); }
};

TEST(GameEnum, ValuesThatAreStoredOrIndexedKeepTheirNumbers) {
  EXPECT_EQ(ToInt(E::TenpaiFu::NONE), 3);
  EXPECT_EQ(ToInt(E::ScoreViewFu::NONE), 11);
  EXPECT_EQ(ToInt(E::TimeAttackQuizButton::ANSWER1), 1);
  EXPECT_EQ(ToInt(E::QuizCanvasButton::ANSWER1), 0);
  EXPECT_EQ(ToInt(E::GameScene::QUIZ_VIEW), 23);
  EXPECT_EQ(ToInt(E::SettingCanvasButton::NO_AD_REWARD), 27);
  EXPECT_EQ(ToInt(E::YakuViewCanvasButton::TENHOH), 38);
  EXPECT_EQ(ToInt(E::YakuViewCanvasButton::FOLLOWING_FAN), 40);
  EXPECT_EQ(ToInt(E::AdBannerType::NONE), 4);
}

TEST(GameEnum, NamesRoundTripForScripts) {
  EXPECT_EQ(ToString(E::GameScene::QUIZ_FAN), "QUIZ_FAN");
  EXPECT_EQ(ToString(E::Setting_FanPractice::OffWithShow), "OffWithShow");
  EXPECT_EQ(ToString(E::ScoreViewFu::_110), "_110");
  EXPECT_EQ(ToQualifiedString(E::QuizCanvasButton::ANSWER1), "QuizCanvasButton.ANSWER1");
  EXPECT_EQ(Parse<E::QuizCanvasButton>("QuizCanvasButton.ANSWER3"), E::QuizCanvasButton::ANSWER3);
  EXPECT_EQ(Parse<E::TimeAttackRule>("_10Q"), E::TimeAttackRule::_10Q);
  // <cmath> is included here: the south wind is still reachable by name through parsing.
  EXPECT_EQ(Parse<E::Kaze>("NAN"), static_cast<E::Kaze>(1));
  EXPECT_FALSE(Parse<E::QuizCanvasButton>("TimeAttackQuizButton.ANSWER1").has_value());
  EXPECT_FALSE(Parse<E::QuizCanvasButton>("answer1").has_value());
  EXPECT_EQ(ToString(static_cast<E::GameScene>(99)), "GameScene(99)");
  EXPECT_EQ(ToString(static_cast<E::Kaze>(1)), "NAN");
  // The enumeration header lends NAN to the enum list and gives <cmath> its macro back.
  static_assert(std::is_same_v<decltype(NAN), float>);
}

TEST(TileCode, SubstringRules) {
  EXPECT_TRUE(tile::IsRed("5mR"));
  EXPECT_FALSE(tile::IsRed("5m"));
  EXPECT_TRUE(tile::IsRed("5mRL"));
  EXPECT_TRUE(tile::IsWonOnDiscard("5mRL"));
  EXPECT_FALSE(tile::IsWonOnDiscard("5mRT"));
  EXPECT_TRUE(tile::IsLabelledTsumo("5mRT"));
  // Neither letter: scored as a self-draw, labelled as a win on a discard.
  EXPECT_FALSE(tile::IsWonOnDiscard("5m"));
  EXPECT_FALSE(tile::IsLabelledTsumo("5m"));
  EXPECT_TRUE(tile::IsOpenHand({{"3mC", "4m", "5m"}}));
  EXPECT_FALSE(tile::IsOpenHand({{"1m", "1m", "1m", "1mA"}}));
  EXPECT_TRUE(tile::IsOpenHand({{"1m", "1m", "1m", "1mA"}, {"7pP", "7p", "7p", "7pK"}}));
  EXPECT_FALSE(tile::IsOpenHand({}));
}

TEST(GameConverter, Winds) {
  LogCapture log;
  EXPECT_EQ(GameConverter::ConvertToKaze(1), E::Kaze::TON);
  EXPECT_EQ(GameConverter::ConvertToKaze(4), E::Kaze::PEH);
  EXPECT_EQ(GameConverter::ConvertToString(E::Kaze::SHAH), "西");
  EXPECT_THROW(GameConverter::ConvertToKaze(5), std::invalid_argument);
  EXPECT_THROW(GameConverter::ConvertToKaze(0), std::invalid_argument);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"Unknown : 5", "Unknown : 0"}));
  EXPECT_THROW(GameConverter::ConvertToString(static_cast<E::Kaze>(4)), std::invalid_argument);
}

TEST(GameConverter, LimitGradesAndYakuNames) {
  EXPECT_EQ(GameConverter::ConvertToManganInfo(5), E::ManganInfo::YAKUMAN);
  EXPECT_EQ(GameConverter::ConvertToManganInfo(6), E::ManganInfo::NONE);
  EXPECT_EQ(GameConverter::ConvertToManganInfo(-1), E::ManganInfo::NONE);
  EXPECT_EQ(GameConverter::ConvertToString(E::ManganInfo::NONE), "");
  EXPECT_EQ(GameConverter::ConvertToString(E::ManganInfo::SANBAIMAN), "三倍満");
  EXPECT_THROW(GameConverter::ConvertToString(static_cast<E::ManganInfo>(6)), std::invalid_argument);
  const std::pair<int, const char*> names[] = {{0, "門前清自摸和"}, {8, "断么九"},   {18, "翻牌・白"},
                                               {35, "清一色"},     {37, "天和"},     {40, "四暗刻"},
                                               {41, "四暗刻"},     {48, "国士無双"}, {54, "赤ドラ"}};
  for (const auto& [num, name] : names) EXPECT_EQ(GameConverter::ConvertYakuNumToString(num), name) << num;
  for (int bad : {36, -1, 55}) EXPECT_THROW(GameConverter::ConvertYakuNumToString(bad), std::invalid_argument) << bad;
}

// The shown names are a table of catalog ids beside the bank's own names: a row out of step names
// the wrong yaku. In Japanese each shown name is the bank's; in English each distinct yaku has one
// distinct name, and the yakuman answer buttons reach it from the bank's name.
TEST(GameConverter, EveryYakuNumberShowsItsOwnNameInEachLanguage) {
  struct Restore {
    ~Restore() { tx::SetLanguage(tx::Language::Japanese); }
  } restore;
  std::map<std::string, std::string> englishOf;
  for (int n = -1; n <= 55; ++n) {
    SCOPED_TRACE(n);
    const std::string bank(GameConverter::YakuNameOrEmpty(n));
    tx::SetLanguage(tx::Language::Japanese);
    EXPECT_EQ(GameConverter::YakuShownName(n), bank);
    tx::SetLanguage(tx::Language::English);
    const std::string english(GameConverter::YakuShownName(n));
    EXPECT_EQ(english.empty(), bank.empty()) << english;
    if (bank.empty()) continue;
    EXPECT_EQ(GameConverter::YakuShownNameOf(bank), english);
    const auto [at, added] = englishOf.emplace(bank, english);
    if (!added) {
      EXPECT_EQ(at->second, english) << "one bank name, two English names";
    }
  }
  std::map<std::string, std::string> bankOf;
  for (const auto& [bank, english] : englishOf) {
    EXPECT_TRUE(bankOf.emplace(english, bank).second) << english << " names both " << bankOf[english] << " and " << bank;
  }
  tx::SetLanguage(tx::Language::English);
  EXPECT_EQ(GameConverter::YakuShownName(1), "Riichi");
  EXPECT_EQ(GameConverter::YakuShownName(48), "Kokushi Musou");
  EXPECT_EQ(GameConverter::YakuShownNameOf("not a yaku"), "not a yaku");
  EXPECT_EQ(GameConverter::YakuShownNameOf(""), "");
  EXPECT_EQ(GameConverter::ConvertToString(E::Kaze::SHAH), "West");
  EXPECT_EQ(GameConverter::ConvertToString(E::ManganInfo::SANBAIMAN), "Sanbaiman");
  EXPECT_EQ(GameConverter::ConvertToString(E::ManganInfo::NONE), "");
  // The bank's names stay data whatever the language.
  EXPECT_EQ(GameConverter::ConvertYakuNumToString(1), "立直");
}

TEST(GameConverter, IntegerConversions) {
  EXPECT_EQ(GameConverter::ConvertToInteger(E::Setting_QuizSum::ALL), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(GameConverter::ConvertToInteger(E::Setting_QuizSum::Q_50), 50);
  EXPECT_EQ(GameConverter::ConvertToInteger(static_cast<E::Setting_QuizSum>(9)), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(GameConverter::ConvertToInteger(E::ScoreViewFu::_25), 25);
  EXPECT_EQ(GameConverter::ConvertToInteger(E::ScoreViewFu::_110), 110);
  EXPECT_EQ(GameConverter::ConvertToInteger(E::ScoreViewFu::NONE), 0);
  EXPECT_EQ(GameConverter::ConvertToInteger(E::TimeAttackRule::_10Q), 10);
  EXPECT_THROW(GameConverter::ConvertToInteger(static_cast<E::TimeAttackRule>(2)), std::logic_error);
  EXPECT_EQ(GameConverter::ConvertToInteger(E::QuizCanvasButton::ANSWER4), 3);
  EXPECT_THROW(GameConverter::ConvertToInteger(E::QuizCanvasButton::NEXT_QUIZ), std::invalid_argument);
  EXPECT_EQ(GameConverter::ConvertToInteger(E::TimeAttackQuizButton::ANSWER1), 0);
  EXPECT_EQ(GameConverter::ConvertToInteger(E::TimeAttackQuizButton::ANSWER4), 3);
  EXPECT_THROW(GameConverter::ConvertToInteger(E::TimeAttackQuizButton::BACK_TO_SELECT_PRACTICE), std::invalid_argument);
}

TEST(GameConverter, PracticeSwitchesHaveTheirOwnStoredForm) {
  struct Case {
    E::Setting_FanPractice value;
    int stored;
  };
  for (const Case c : {Case{E::Setting_FanPractice::On, 1}, Case{E::Setting_FanPractice::OffWithShow, 0},
                       Case{E::Setting_FanPractice::OffWithoutShow, 2}}) {
    EXPECT_EQ(GameConverter::ConvertToInteger(c.value), c.stored);
    EXPECT_EQ(GameConverter::ConvertToSettingFanPractice(c.stored), c.value);
    const auto fu = static_cast<E::Setting_FuPractice>(ToInt(c.value));
    EXPECT_EQ(GameConverter::ConvertToInteger(fu), c.stored);
    EXPECT_EQ(GameConverter::ConvertToSettingFuPractice(c.stored), fu);
  }
  EXPECT_EQ(GameConverter::ConvertToSettingFanPractice(7), E::Setting_FanPractice::On);
  EXPECT_EQ(GameConverter::ConvertToSettingFuPractice(-3), E::Setting_FuPractice::On);
  EXPECT_EQ(GameConverter::ConvertToInteger(static_cast<E::Setting_FanPractice>(9)), 1);
  EXPECT_EQ(GameConverter::ConvertToInteger(E::Setting_ScorePractice::OffWithShow), 0);
  EXPECT_EQ(GameConverter::ConvertToInteger(E::Setting_ScorePractice::On), 1);
  EXPECT_EQ(GameConverter::ConvertToSettingScorePractice(0), E::Setting_ScorePractice::OffWithShow);
  EXPECT_EQ(GameConverter::ConvertToSettingScorePractice(2), E::Setting_ScorePractice::On);
}

TEST(GameConverter, SpriteLookup) {
  LogCapture log;
  const std::pair<const char*, int> cases[] = {
      {"1m", 0},   {"5mRL", 9}, {"7pT", 16},  {"3sC", 59},  {"5sRP", 66}, {"1jK", 67},
      {"7jM", 73}, {"4pA", 74}, {"5pRC", 56}, {"9s", 28},   {"5mR", 9},   {"7j", 36},
  };
  for (const auto& [code, index] : cases) EXPECT_EQ(GameConverter::ConvertToSpriteIndex(code), index) << code;
  EXPECT_TRUE(log.lines.empty());
  for (const char* bad : {"9j", "5pCR", "3mR", " 1m", "1m ", "1M", "", "5mRTT"}) {
    EXPECT_EQ(GameConverter::ConvertToSpriteIndex(bad), 34) << bad;
  }
  EXPECT_EQ(log.lines.front(), "Unknown : 9j");
  EXPECT_EQ(log.lines.size(), 8u);
}

TEST(GameConverter, EveryAcceptedCodeMapsToItsPicture) {
  // 37 faces × 8 role forms = 296 codes; each lands on the upright, sideways or back picture.
  const std::string names[] = {"1m", "2m", "3m", "4m", "5m", "6m", "7m", "8m", "9m", "5mR", "1p", "2p", "3p",
                               "4p", "5p", "6p", "7p", "8p", "9p", "5pR", "1s", "2s", "3s", "4s", "5s", "6s",
                               "7s", "8s", "9s", "5sR", "1j", "2j", "3j", "4j", "5j", "6j", "7j"};
  for (int upright = 0; upright < 37; ++upright) {
    for (const char* role : {"", "L", "T"}) EXPECT_EQ(GameConverter::ConvertToSpriteIndex(names[upright] + role), upright);
    for (const char* role : {"C", "K", "M", "P"}) {
      EXPECT_EQ(GameConverter::ConvertToSpriteIndex(names[upright] + role), 37 + upright);
    }
    EXPECT_EQ(GameConverter::ConvertToSpriteIndex(names[upright] + "A"), 74);
  }
  const auto& sprites = GameSprite::DefaultSprites();
  EXPECT_EQ(sprites[0].key, "hai_00");
  EXPECT_EQ(sprites[74].key, "hai_74");
  EXPECT_EQ(sprites[36].nativeSize, (eng::Vec2{60, 80}));
  EXPECT_EQ(sprites[37].nativeSize, (eng::Vec2{80, 60}));
  EXPECT_EQ(sprites[74].nativeSize, (eng::Vec2{60, 80}));
  EXPECT_EQ(GameConverter::ConvertToSprite("3sC").key, "hai_59");
}

}  // namespace
}  // namespace rsd
