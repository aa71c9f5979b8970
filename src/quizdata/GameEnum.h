#pragma once
// Every enumeration shared across the game, with fixed 32-bit values (some are stored,
// some index arrays, some are compared with numbers read from the quiz bank).
// Each enumeration is declared once in an X-list so its value names are available for
// logs and for the script runner ("press QuizCanvasButton.ANSWER1").

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// Some value names collide with common platform macros (NAN from <cmath>, ANDROID from
// mobile toolchains, DELETE on Windows). Shield the declarations from them; code that
// includes <cmath> can still write static_cast<GameEnum::Kaze>(1) for the south wind.
#pragma push_macro("NAN")
#pragma push_macro("ANDROID")
#pragma push_macro("IOS")
#pragma push_macro("DELETE")
#pragma push_macro("NONE")
#pragma push_macro("ALL")
#undef NAN
#undef ANDROID
#undef IOS
#undef DELETE
#undef NONE
#undef ALL

#define RSD_ENUM_LIST_Kaze(X) X(TON, 0) X(NAN, 1) X(SHAH, 2) X(PEH, 3)
#define RSD_ENUM_LIST_ManganInfo(X) X(NONE, 0) X(MANGAN, 1) X(HANEMAN, 2) X(BAIMAN, 3) X(SANBAIMAN, 4) X(YAKUMAN, 5)
#define RSD_ENUM_LIST_TokushuAgari(X) X(NONE, 0) X(KUIPINFU, 1) X(TSUMOPINFU, 2) X(CHIHTOITSU, 3) X(KOKUSHIMUSOU, 4)
#define RSD_ENUM_LIST_TsumoFu(X) X(NONE, 0) X(TSUMO_FU, 1) X(MENZEN_KAFU, 2)
#define RSD_ENUM_LIST_TenpaiFu(X) X(TANKI, 0) X(KANCHAN, 1) X(PENCHAN, 2) X(NONE, 3)
#define RSD_ENUM_LIST_ScoreCallType(X) X(SEKININ, 0) X(SPLIT, 1) X(ALL, 2)
#define RSD_ENUM_LIST_ParentOrChild(X) X(PARENT, 0) X(CHILD, 1)
#define RSD_ENUM_LIST_KiriagaManganType(X) X(NONE, 0) X(CHILD_7700, 1) X(PARENT_11600, 2)
#define RSD_ENUM_LIST_FanQuizType(X) X(FAN, 0) X(YAKUMAN, 1)
#define RSD_ENUM_LIST_FuQuizType(X) X(FU, 0) X(MANGAN_INFO, 1)
#define RSD_ENUM_LIST_QuizResult(X) X(CORRECT, 0) X(WRONG, 1)
#define RSD_ENUM_LIST_Setting_FuAnswerType(X) X(FLOOR_FU, 0) X(BEFORE_FU, 1)
#define RSD_ENUM_LIST_Setting_ScoreAnswerType(X) X(ACTUAL, 0) X(SCORE_VIEW, 1) X(CALL, 2)
#define RSD_ENUM_LIST_Setting_QuizSum(X) X(ALL, 0) X(Q_10, 1) X(Q_50, 2) X(Q_100, 3)
#define RSD_ENUM_LIST_Setting_QuizScope(X) \
  X(ALL, 0) X(UNDER_4FAN_ONLY, 1) X(OVER_5FAN_ONLY, 2) X(OVER_50FU_ONLY, 3) X(PARENT_ONLY, 4) X(CHILD_ONLY, 5)
#define RSD_ENUM_LIST_Setting_QuizOrder(X) X(RANDOM, 0) X(NOT_ANSWER, 1) X(ASCENDING, 2)
#define RSD_ENUM_LIST_Setting_FanPractice(X) X(On, 0) X(OffWithShow, 1) X(OffWithoutShow, 2)
#define RSD_ENUM_LIST_Setting_FuPractice(X) X(On, 0) X(OffWithShow, 1) X(OffWithoutShow, 2)
#define RSD_ENUM_LIST_Setting_ScorePractice(X) X(On, 0) X(OffWithShow, 1)
#define RSD_ENUM_LIST_GameScene(X)                                                                              \
  X(TITLE, 0) X(QUIZ_FAN, 1) X(QUIZ_FU, 2) X(QUIZ_SCORE, 3) X(SHOW_ANSWER, 4) X(SETTING1, 5)                    \
  X(CONFIRM_RECORD, 6) X(REVIEW_REQUEST, 7) X(CREDIT, 8) X(SUB_REVIEW_REQUEST, 9) X(SELECT_PRACTICE, 10)        \
  X(TIME_ATTACK_RULE, 11) X(TIME_ATTACK_COUNTDOWN, 12) X(QUIZ_FAN_TIME_ATTACK, 13) X(QUIZ_FU_TIME_ATTACK, 14)    \
  X(QUIZ_SCORE_TIME_ATTACK, 15) X(SHOW_ANSWER_TIME_ATTACK, 16) X(SHOW_RECORD_TIME_ATTACK, 17)                   \
  X(QUIZ_SCORE_VIEW, 18) X(QUIZ_SCORE_VIEW_TIME_ATTACK, 19) X(SCORE_VIEW, 20) X(YAKU_VIEW, 21) X(SETTING2, 22)  \
  X(QUIZ_VIEW, 23) X(REVIEW_DONE, 24)
#define RSD_ENUM_LIST_TimeAttackRule(X) X(_5Q, 0) X(_10Q, 1)
#define RSD_ENUM_LIST_TimeAttackButtonType(X) X(PLAYING, 0) X(FINISH, 1)
#define RSD_ENUM_LIST_ScoreViewFu(X)                                                                   \
  X(_20, 0) X(_25, 1) X(_30, 2) X(_40, 3) X(_50, 4) X(_60, 5) X(_70, 6) X(_80, 7) X(_90, 8) X(_100, 9) \
  X(_110, 10) X(NONE, 11)
#define RSD_ENUM_LIST_CurrentYakuView(X) X(_1FAN, 0) X(_2FAN, 1) X(_3FAN, 2) X(_6FAN, 3) X(YAKUMAN, 4) X(NONE, 5)
#define RSD_ENUM_LIST_ReviewRequestTiming(X) X(NORMAL_PRACTICE, 0) X(TIME_ATTACK_BACK_TITLE, 1) X(TIME_ATTACK_RETRY, 2)
#define RSD_ENUM_LIST_InterstitialTiming(X) X(TIME_ATTACK_RETRY, 0) X(NORMAL_PRACTICE, 1) X(BACK_TO_TITLE_TIME_ATTACK, 2)
#define RSD_ENUM_LIST_GameSE(X) \
  X(CURSOR, 0) X(CORRECT, 1) X(WRONG, 2) X(CHANGE_SETTING_FOLLOWING, 3) X(CHANGE_SETTING_PREVIOUS, 4) X(DELETE, 5)
#define RSD_ENUM_LIST_OSType(X) X(IOS, 0) X(ANDROID, 1) X(WEB_PLAYER, 2) X(UNKNOWN, 3)
#define RSD_ENUM_LIST_AdBannerType(X) X(BANNER, 0) X(IAB_BANNER, 1) X(SMART_BANNER, 2) X(ADAPTIVE_BANNER, 3) X(NONE, 4)
#define RSD_ENUM_LIST_TitleCanvasButton(X)                                                                      \
  X(START_PRACTICE, 0) X(SETTING, 1) X(RECORD, 2) X(SHARE_THIS_APP, 3) X(REVIEW_BUG_REPORT, 4) X(CREDIT, 5)     \
  X(PRIVACY_POLICY, 6) X(LINK_MARROWIND, 7) X(LINK_TALLYFORGE, 8) X(SCORE_VIEW, 9) X(YAKU_VIEW, 10)            \
  X(VIEW_QUIZ, 11) X(CLOSE_PRIVACY_POLICY, 12)
#define RSD_ENUM_LIST_QuizCanvasButton(X)                                                                   \
  X(ANSWER1, 0) X(ANSWER2, 1) X(ANSWER3, 2) X(ANSWER4, 3) X(BACK_TO_TITLE, 4) X(NEXT_QUIZ, 5) X(SHOW_ANSWER, 6) \
  X(SHOW_SCORE_VIEW, 7) X(WEAK_POINT_DRILL, 8) X(BACK_TO_SELECT_PRACTICE, 9)
#define RSD_ENUM_LIST_TimeAttackQuizButton(X)                                                          \
  X(BACK_TO_SELECT_PRACTICE, 0) X(ANSWER1, 1) X(ANSWER2, 2) X(ANSWER3, 3) X(ANSWER4, 4) X(NEXT_QUIZ, 5) \
  X(BACK_TO_TITLE, 6) X(RETRY, 7) X(SHOW_SCORE_VIEW, 8)
#define RSD_ENUM_LIST_TimeAttackRuleButton(X) X(BACK_TO_SELECT_PRACTICE, 0) X(START_TIMEATTACK, 1)
#define RSD_ENUM_LIST_SelectPracticeCanvasButton(X) \
  X(BACK_TO_TITLE, 0) X(NORMAL_PRACTICE, 1) X(TIMEATTACK_5Q, 2) X(TIMEATTACK_10Q, 3) X(REVIEW, 4)
#define RSD_ENUM_LIST_RecordCanvasButton(X)                                                \
  X(BACK_TO_TITLE, 0) X(DELETE_RECORD, 1) X(DELETE_CONFIRM_OK, 2) X(DELETE_CONFIRM_CANCEL, 3) \
  X(SHOW_WEAK_POINTS, 4) X(CLOSE_WEAK_POINTS, 5) X(WEAK_POINTS_PREVIOUS, 6) X(WEAK_POINTS_FOLLOWING, 7)  \
  X(SHOW_EXCHANGE, 8) X(EXCHANGE_EXPORT, 9) X(EXCHANGE_IMPORT, 10) X(EXCHANGE_IMPORT_OK, 11)            \
  X(EXCHANGE_IMPORT_CANCEL, 12) X(CLOSE_EXCHANGE, 13)
#define RSD_ENUM_LIST_ReviewRequestCanvasButton(X) X(BACK_TO_TITLE, 0) X(REVIEW, 1) X(BUG_REPORT, 2)
#define RSD_ENUM_LIST_SubReviewRequestButton(X) X(BACK, 0) X(REVIEW, 1) X(BUG_REPORT, 2)
#define RSD_ENUM_LIST_CreditCanvasButton(X) X(BACK_TO_TITLE, 0) X(NO_AD_CLICK, 1)
#define RSD_ENUM_LIST_ScoreViewCanvasButton(X) X(PREVIOUS_FU, 0) X(BACK_TO_TITLE, 1) X(FOLLOWING_FU, 2)
#define RSD_ENUM_LIST_QuizViewButton(X) X(BACK, 0) X(INPUT_NUMBER, 1) X(NEXT_QUIZ, 2) X(COPY_LINK, 3)
#define RSD_ENUM_LIST_SettingCanvasButton(X)                                                                       \
  X(BACK_TO_TITLE, 0) X(SETTING_FAN_PREVIOUS, 1) X(SETTING_FAN_FOLLOWING, 2) X(SETTING_FU_PREVIOUS, 3)           \
  X(SETTING_FU_FOLLOWING, 4) X(SETTING_SCORE_PREVIOUS, 5) X(SETTING_SCORE_FOLLOWING, 6)                          \
  X(SETTING_QUIZ_SUM_PREVIOUS, 7) X(SETTING_QUIZ_SUM_FOLLOWING, 8) X(SETTING_QUIZ_SCOPE_PREVIOUS, 9)             \
  X(SETTING_QUIZ_SCOPE_FOLLOWING, 10) X(SETTING_QUIZ_ORDER_PREVIOUS, 11) X(SETTING_QUIZ_ORDER_FOLLOWING, 12)     \
  X(SETTING_FU_ANSWER_TYPE_PREVIOUS, 13) X(SETTING_FU_ANSWER_TYPE_FOLLOWING, 14) X(SETTING_SE_PREVIOUS, 15)      \
  X(SETTING_SE_FOLLOWING, 16) X(SETTING_SCORE_ANSWER_TYPE_PREVIOUS, 17) X(SETTING_SCORE_ANSWER_TYPE_FOLLOWING, 18) \
  X(RESET_SETTING, 19) X(SETTING_KIRIAGE_MANGAN_PREVIOUS, 20) X(SETTING_KIRIAGE_MANGAN_FOLLOWING, 21)            \
  X(SWITCH_SETTING, 22) X(SETTING_KUITAN_PREVIOUS, 23) X(SETTING_KUITAN_FOLLOWING, 24)                           \
  X(SETTING_TSUMOPINFU_PREVIOUS, 25) X(SETTING_TSUMOPINFU_FOLLOWING, 26) X(NO_AD_REWARD, 27)                    \
  X(SETTING_LANGUAGE_PREVIOUS, 28) X(SETTING_LANGUAGE_FOLLOWING, 29) X(SETTING_CHOICE_STYLE_PREVIOUS, 30)        \
  X(SETTING_CHOICE_STYLE_FOLLOWING, 31) X(SETTING_REVIEW_LIMIT_PREVIOUS, 32)                                  \
  X(SETTING_REVIEW_LIMIT_FOLLOWING, 33) X(SETTING_RETENTION_PREVIOUS, 34) X(SETTING_RETENTION_FOLLOWING, 35)     \
  X(SETTING_RULE_PRESET_PREVIOUS, 36) X(SETTING_RULE_PRESET_FOLLOWING, 37)                                      \
  X(SETTING_DOUBLE_WIND_PAIR_FU_PREVIOUS, 38) X(SETTING_DOUBLE_WIND_PAIR_FU_FOLLOWING, 39)                      \
  X(SETTING_KAZOE_YAKUMAN_PREVIOUS, 40) X(SETTING_KAZOE_YAKUMAN_FOLLOWING, 41)                                  \
  X(SETTING_DOUBLE_YAKUMAN_PREVIOUS, 42) X(SETTING_DOUBLE_YAKUMAN_FOLLOWING, 43)                                \
  X(SETTING_YAKUMAN_STACKING_PREVIOUS, 44) X(SETTING_YAKUMAN_STACKING_FOLLOWING, 45)
#define RSD_ENUM_LIST_YakuViewCanvasButton(X)                                                                   \
  X(BACK_TO_TITLE, 0) X(RIHCHI, 1) X(IPPATSU, 2) X(MENZENTSUMO, 3) X(YAKUHAI, 4) X(TANYAO, 5) X(PINFU, 6)      \
  X(IHPEHKOH, 7) X(HAITEI, 8) X(HOHTEI, 9) X(RINSHANKAIHOU, 10) X(CHANKAN, 11) X(W_RIHCHI, 12)                 \
  X(SANSHOKUDOUJUN, 13) X(SANSHOKUDOUKOH, 14) X(SANANKOH, 15) X(IKKITSUUKAN, 16) X(CHIHTOITSU, 17)             \
  X(TOITOIHOH, 18) X(CHANTA, 19) X(SANKANTSU, 20) X(RYANPEHKOH, 21) X(JUNCHAN, 22) X(HONIHSOH, 23)            \
  X(SHOUSANGEN, 24) X(HONROHTOH, 25) X(CHINIHSOH, 26) X(SUHANKOH, 27) X(DAISANGEN, 28) X(KOKUSHIMUSOU, 29)     \
  X(RYUHIHSOH, 30) X(TSUHIHSOH, 31) X(CHINROHTOH, 32) X(SUHKANTSU, 33) X(SHOHSUHSHIH, 34) X(DAISUHSHIH, 35)    \
  X(CHUHRENPOHTOH, 36) X(CHIHHOH, 37) X(TENHOH, 38) X(PREVIOUS_FAN, 39) X(FOLLOWING_FAN, 40)

// Every enumeration, for the traits below.
#define RSD_GAME_ENUMS(E)                                                                                       \
  E(Kaze) E(ManganInfo) E(TokushuAgari) E(TsumoFu) E(TenpaiFu) E(ScoreCallType) E(ParentOrChild)               \
  E(KiriagaManganType) E(FanQuizType) E(FuQuizType) E(QuizResult) E(Setting_FuAnswerType)                      \
  E(Setting_ScoreAnswerType) E(Setting_QuizSum) E(Setting_QuizScope) E(Setting_QuizOrder) E(Setting_FanPractice) \
  E(Setting_FuPractice) E(Setting_ScorePractice) E(GameScene) E(TimeAttackRule) E(TimeAttackButtonType)          \
  E(ScoreViewFu) E(CurrentYakuView) E(ReviewRequestTiming) E(InterstitialTiming) E(GameSE) E(OSType)            \
  E(AdBannerType) E(TitleCanvasButton) E(QuizCanvasButton) E(TimeAttackQuizButton) E(TimeAttackRuleButton)      \
  E(SelectPracticeCanvasButton) E(RecordCanvasButton) E(ReviewRequestCanvasButton) E(SubReviewRequestButton)    \
  E(CreditCanvasButton) E(ScoreViewCanvasButton) E(QuizViewButton) E(SettingCanvasButton) E(YakuViewCanvasButton)

namespace rsd {

struct GameEnum {
#define RSD_ENUM_VALUE(name, value) name = value,
#define RSD_ENUM_DECLARE(Enum) enum class Enum : std::int32_t { RSD_ENUM_LIST_##Enum(RSD_ENUM_VALUE) };
  RSD_GAME_ENUMS(RSD_ENUM_DECLARE)
#undef RSD_ENUM_DECLARE
#undef RSD_ENUM_VALUE
};

// Name table of one enumeration: its type name and every (value, name) pair in
// declaration order.
template <class E>
struct EnumInfo;

struct EnumEntry {
  std::int32_t value;
  std::string_view name;
};

#define RSD_ENUM_ENTRY(name, value) EnumEntry{value, #name},
#define RSD_ENUM_INFO(Enum)                                                         \
  template <>                                                                       \
  struct EnumInfo<GameEnum::Enum> {                                                 \
    static constexpr std::string_view typeName = #Enum;                             \
    static constexpr EnumEntry entries[] = {RSD_ENUM_LIST_##Enum(RSD_ENUM_ENTRY)}; \
  };
RSD_GAME_ENUMS(RSD_ENUM_INFO)
#undef RSD_ENUM_INFO
#undef RSD_ENUM_ENTRY

template <class E>
concept GameEnumType = requires { EnumInfo<E>::typeName; };

// The value's name ("QUIZ_FAN"), or empty when the value is not declared.
template <GameEnumType E>
constexpr std::string_view Name(E value) {
  for (const EnumEntry& entry : EnumInfo<E>::entries) {
    if (entry.value == static_cast<std::int32_t>(value)) return entry.name;
  }
  return {};
}

// The value's name for logs; an undeclared value shows as its number so it is never lost.
template <GameEnumType E>
std::string ToString(E value) {
  const std::string_view name = Name(value);
  if (!name.empty()) return std::string(name);
  return std::string(EnumInfo<E>::typeName) + "(" + std::to_string(static_cast<std::int32_t>(value)) + ")";
}

// "QuizCanvasButton.ANSWER1" for logs and scripts.
template <GameEnumType E>
std::string ToQualifiedString(E value) {
  const std::string_view name = Name(value);
  if (name.empty()) return ToString(value);
  return std::string(EnumInfo<E>::typeName) + "." + std::string(name);
}

// Parses a value name, bare ("ANSWER1") or qualified by the type ("QuizCanvasButton.ANSWER1").
// Names are case-sensitive, as declared. Unknown names and a wrong type prefix yield nothing.
template <GameEnumType E>
constexpr std::optional<E> Parse(std::string_view text) {
  if (const auto dot = text.find('.'); dot != std::string_view::npos) {
    if (text.substr(0, dot) != EnumInfo<E>::typeName) return std::nullopt;
    text.remove_prefix(dot + 1);
  }
  for (const EnumEntry& entry : EnumInfo<E>::entries) {
    if (entry.name == text) return static_cast<E>(entry.value);
  }
  return std::nullopt;
}

// True when the number is a declared value of E (the quiz bank and stored settings carry
// plain numbers).
template <GameEnumType E>
constexpr bool IsDefined(std::int32_t value) {
  for (const EnumEntry& entry : EnumInfo<E>::entries) {
    if (entry.value == value) return true;
  }
  return false;
}

template <GameEnumType E>
constexpr std::int32_t ToInt(E value) {
  return static_cast<std::int32_t>(value);
}

}  // namespace rsd

#pragma pop_macro("ALL")
#pragma pop_macro("NONE")
#pragma pop_macro("DELETE")
#pragma pop_macro("IOS")
#pragma pop_macro("ANDROID")
#pragma pop_macro("NAN")
