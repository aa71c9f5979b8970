#include "presentation/MistakeLines.h"

#include <array>

#include "quizdata/GameConverter.h"
#include "quizdata/TileCode.h"
#include "records/GameSettingManager.h"
#include "records/MistakeCounts.h"
#include "selection/CurrentQuizChoiceDisplayer.h"
#include "selection/CurrentQuizChoicesManager.h"
#include "selection/CurrentQuizManager.h"
#include "selection/QuizChoicesManager.h"
#include "text/Text.h"

namespace rsd {
namespace {

using K = MistakeKind;

std::string YakuName(int yaku) { return MistakeYakuName(yaku); }

// "2索", "東": the tile of a code, without its red or role letters.
std::string TileName(std::string_view code) {
  if (code.size() < 2 || code[0] < '1' || code[0] > '9') return std::string(code);
  const std::string digit(1, code[0]);
  switch (code[1]) {
    case 'm':
      return tx::Format<tx::mistake_tile_man>(digit);
    case 'p':
      return tx::Format<tx::mistake_tile_pin>(digit);
    case 's':
      return tx::Format<tx::mistake_tile_sou>(digit);
    case 'j': {
      static constexpr std::array<tx::Id, 7> kHonours{tx::mistake_tile_east,  tx::mistake_tile_south, tx::mistake_tile_west,
                                                      tx::mistake_tile_north, tx::mistake_tile_white, tx::mistake_tile_green,
                                                      tx::mistake_tile_red};
      const int n = code[0] - '1';
      if (n < 7) return std::string(tx::Get(kHonours[static_cast<std::size_t>(n)]));
      break;
    }
    default:
      break;
  }
  return std::string(code);
}

const MentsuFu* GroupOf(const Mistake& m, const QuizData& quiz) {
  if (m.group < 0 || m.group >= static_cast<int>(quiz.orgMentsuFuList.size())) return nullptr;
  return &quiz.orgMentsuFuList[static_cast<std::size_t>(m.group)];
}

std::string GroupTile(const Mistake& m, const QuizData& quiz) {
  const MentsuFu* g = GroupOf(m, quiz);
  return g == nullptr || g->haiList.size() == 0 ? std::string() : TileName(g->haiList[0].view());
}

bool GroupHas(const Mistake& m, const QuizData& quiz, char letter) {
  const MentsuFu* g = GroupOf(m, quiz);
  if (g == nullptr) return false;
  for (const TileCode& t : g->haiList) {
    if (tile::Contains(t.view(), letter)) return true;
  }
  return false;
}

bool GroupIsKong(const Mistake& m, const QuizData& quiz) {
  const MentsuFu* g = GroupOf(m, quiz);
  return g != nullptr && g->haiList.size() == 4;
}

std::string WaitName(GameEnum::TenpaiFu wait) {
  switch (wait) {
    case GameEnum::TenpaiFu::TANKI:
      return std::string(tx::Get(tx::mistake_wait_tanki));
    case GameEnum::TenpaiFu::KANCHAN:
      return std::string(tx::Get(tx::mistake_wait_kanchan));
    case GameEnum::TenpaiFu::PENCHAN:
      return std::string(tx::Get(tx::mistake_wait_penchan));
    case GameEnum::TenpaiFu::NONE:
      break;
  }
  return {};
}

std::string FuHan(int fu, int fan) { return tx::Format<tx::mistake_value_fu_han>(fu, fan); }

std::string LimitRange(GameEnum::ManganInfo limit) {
  const HanRange r = HanRangeOf(limit);
  if (r.low == r.high) return tx::Format<tx::mistake_value_han>(r.low);
  return tx::Format<tx::mistake_value_han_range>(r.low, r.high);
}

// What a score value is: the mistaken hand's fu and han (or its limit), or for a value no mistake
// gives, the fu and han that give it.
std::string ScoreMeaningText(const ScoreMeaning& m) {
  std::string text = m.limit != GameEnum::ManganInfo::NONE ? std::string(GameConverter::ConvertToString(m.limit))
                                                          : FuHan(m.fu, m.fan);
  return text;
}

}  // namespace

std::string MistakeText(const Mistake& m, const QuizData& quiz) {
  const std::string tile = GroupTile(m, quiz);
  switch (m.kind) {
    case K::YakuMissed:
      return tx::Format<tx::mistake_kind_yaku_missed>(YakuName(m.yaku));
    case K::OpenReductionMissed:
      return tx::Format<tx::mistake_kind_open_reduction_missed>(YakuName(m.yaku));
    case K::ClosedOnlyOnOpen:
      return tx::Format<tx::mistake_kind_closed_only_on_open>(YakuName(m.yaku));
    case K::DoraMissed:
      return tx::Format<tx::mistake_kind_dora_missed>(YakuName(m.yaku));
    case K::DoraCountedTwice:
      return tx::Format<tx::mistake_kind_dora_twice>(YakuName(m.yaku));
    case K::YakuhaiCountedTwice:
      return tx::Format<tx::mistake_kind_yakuhai_twice>(YakuName(m.yaku));
    case K::IndicatorAsDora:
      return std::string(tx::Get(tx::mistake_kind_indicator_as_dora));
    case K::OpenSetAsConcealed:
      if (GroupIsKong(m, quiz)) return tx::Format<tx::mistake_kind_open_kong_as_concealed>(tile);
      if (GroupHas(m, quiz, 'L')) return tx::Format<tx::mistake_kind_open_as_concealed_ron>(tile);
      return tx::Format<tx::mistake_kind_open_as_concealed>(tile);
    case K::ConcealedSetAsOpen:
      if (GroupIsKong(m, quiz)) return tx::Format<tx::mistake_kind_concealed_kong_as_open>(tile);
      return tx::Format<tx::mistake_kind_concealed_as_open>(tile);
    case K::SimpleAsTerminal:
      return tx::Format<tx::mistake_kind_simple_as_terminal>(tile);
    case K::TerminalAsSimple:
      return tx::Format<tx::mistake_kind_terminal_as_simple>(tile);
    case K::KongAsPung:
      return tx::Format<tx::mistake_kind_kong_as_pung>(tile);
    case K::ClosedRonFuMissed:
      return std::string(tx::Get(tx::mistake_kind_closed_ron_missed));
    case K::ClosedRonFuOnOpen:
      return std::string(tx::Get(tx::mistake_kind_closed_ron_on_open));
    case K::TsumoFuMissed:
      return std::string(tx::Get(tx::mistake_kind_tsumo_missed));
    case K::TsumoFuOnPinfu:
      return std::string(tx::Get(tx::mistake_kind_tsumo_on_pinfu));
    case K::WaitFuMissed:
      return tx::Format<tx::mistake_kind_wait_missed>(WaitName(quiz.orgTenpaiFu));
    case K::WaitFuOnTwoSided:
      return std::string(tx::Get(tx::mistake_kind_wait_on_two_sided));
    case K::ValuePairMissed:
      return tx::Format<tx::mistake_kind_value_pair_missed>(tile);
    case K::DoubleWindPairAsTwo:
      return tx::Format<tx::mistake_kind_double_wind_pair_two>(tile);
    case K::RoundingForgotten:
      return std::string(tx::Get(tx::mistake_kind_rounding_forgotten));
    case K::RoundedDown:
      return std::string(tx::Get(tx::mistake_kind_rounded_down));
    case K::SevenPairsNot25:
      return std::string(tx::Get(tx::mistake_kind_seven_pairs_not_25));
    case K::OpenPinfuNot30:
      return std::string(tx::Get(tx::mistake_kind_open_pinfu_not_30));
    case K::DealerTableForNonDealer:
      return std::string(tx::Get(tx::mistake_kind_dealer_table));
    case K::NonDealerTableForDealer:
      return std::string(tx::Get(tx::mistake_kind_non_dealer_table));
    case K::RonTsumoSwapped:
      return std::string(tile::IsWonOnDiscard(quiz.agariHai) ? tx::Get(tx::mistake_kind_ron_as_tsumo)
                                                             : tx::Get(tx::mistake_kind_tsumo_as_ron));
    case K::LimitStepDown:
      return std::string(tx::Get(tx::mistake_kind_limit_step_down));
    case K::LimitStepUp:
      return std::string(tx::Get(tx::mistake_kind_limit_step_up));
    case K::KiriageApplied:
      return std::string(tx::Get(tx::mistake_kind_kiriage_applied));
    case K::KiriageMissed:
      return std::string(tx::Get(tx::mistake_kind_kiriage_missed));
  }
  return {};
}

WrongPressNote NoteForWrongPress(Question q, int value, std::string_view label, const QuizData& quiz,
                                 const HouseRules& rules, const AnswerForm& form, bool yakumanName) {
  WrongPressNote note;
  note.question = q;
  const std::string pressed(label);
  note.value = pressed;
  if (yakumanName) {
    note.line = tx::Format<tx::mistake_line_short>(pressed, std::string(tx::Get(tx::mistake_recount_yakuman)));
    return note;
  }
  const QuizAnswers right = Derive(quiz, rules);
  const std::vector<MistakeOutcome> outcomes = MistakeOutcomes(quiz, rules);
  const std::optional<NamedMistake> named = MistakeBehind(q, value, outcomes, right, form);
  if (named) note.mistake = named->mistake;
  const bool limitQuestion = q == Question::Fu && right.fan.fanSum > 4;

  // What the value is: a limit's han; a score's fu and han (the mistaken hand's where a mistake
  // gives it); a han or fu count is itself.
  std::string meaning;
  if (limitQuestion) {
    meaning = LimitRange(static_cast<GameEnum::ManganInfo>(value));
  } else if (q == Question::Score) {
    if (named && named->outcome != nullptr && named->outcome->manganInfo == GameEnum::ManganInfo::NONE &&
        named->outcome->fanSum <= 13) {
      meaning = FuHan(named->outcome->floorFu, named->outcome->fanSum);
    } else if (named && named->outcome != nullptr && named->outcome->manganInfo != GameEnum::ManganInfo::NONE) {
      meaning = std::string(GameConverter::ConvertToString(named->outcome->manganInfo));
    } else {
      const bool discard = tile::IsWonOnDiscard(quiz.agariHai);
      if (const auto m = ScoreMeaningOf(value, quiz.IsParent(), discard, form, rules.kiriageMangan,
                                        std::min(right.fan.fanSum, 13))) {
        meaning = ScoreMeaningText(*m);
        if (m->otherWin) {
          meaning = discard ? tx::Format<tx::mistake_value_tsumo>(meaning) : tx::Format<tx::mistake_value_ron>(meaning);
        }
        if (m->otherSeat) {
          meaning = quiz.IsParent() ? tx::Format<tx::mistake_value_non_dealer>(meaning)
                                    : tx::Format<tx::mistake_value_dealer>(meaning);
        }
      }
    }
  }

  if (named) {
    const std::string why = MistakeText(named->mistake, quiz);
    note.line = meaning.empty() ? tx::Format<tx::mistake_line_short>(pressed, why)
                                : tx::Format<tx::mistake_line_named>(pressed, meaning, why);
    return note;
  }
  if (!meaning.empty()) {
    note.line = tx::Format<tx::mistake_line_described>(pressed, meaning);
    return note;
  }
  const tx::Id recount = q == Question::Fan ? tx::mistake_recount_han : tx::mistake_recount_fu;
  note.line = tx::Format<tx::mistake_line_short>(pressed, std::string(tx::Get(recount)));
  return note;
}

std::optional<WrongPressNote> NoteForWrongPressFromServices(Question q, int button) {
  const CurrentQuizManager* current = CurrentQuizManager::Instance();
  const CurrentQuizChoicesManager* choices = CurrentQuizChoicesManager::Instance();
  const QuizChoicesManager* lists = QuizChoicesManager::Instance();
  if (current == nullptr || !current->HasCurrentQuiz() || choices == nullptr || lists == nullptr) return std::nullopt;
  if (button < 0 || button > 3) return std::nullopt;
  const auto b = static_cast<std::size_t>(button);
  const GameEnum::GameScene scene = SceneOf(q, QuizMode::Practice);
  const ChoiceLabelInputs labelInputs = CurrentChoiceLabelInputs(scene);
  std::optional<std::array<std::string, 4>> labels;
  try {
    labels = ChoiceLabels(labelInputs, *choices, *lists);
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
  if (!labels) return std::nullopt;
  AnswerForm form{labelInputs.fuAnswerType, labelInputs.scoreAnswerType};
  HouseRules rules = SelectionSettings::Current().houseRules;
  const QuizData& quiz = *current->currentQuiz;

  int value = 0;
  bool yakumanName = false;
  const auto at = [](const auto& list, int p) { return list.at(static_cast<std::size_t>(p)); };
  try {
    switch (q) {
      case Question::Fan:
        yakumanName = choices->fanQuizType == GameEnum::FanQuizType::YAKUMAN;
        if (!yakumanName) value = at(lists->fanChoicesList, choices->q1IndexList[b]);
        break;
      case Question::Fu:
        if (choices->fuQuizType == GameEnum::FuQuizType::MANGAN_INFO) {
          value = ToInt(at(lists->manganInfoChoicesList, choices->q2IndexList[b]));
        } else {
          const bool before = form.fuAnswerType == GameEnum::Setting_FuAnswerType::BEFORE_FU;
          value = at(before ? lists->fuChoicesList_Before : lists->fuChoicesList, choices->q2IndexList[b]);
        }
        break;
      case Question::Score: {
        const ScoreChoiceList chosen = ChooseScoreList(*lists, current->currentAnswerScoreInfo, quiz.jikaze,
                                                       form.scoreAnswerType, rules.kiriageMangan);
        value = at(*chosen.list, choices->q3IndexList[b]);
        break;
      }
    }
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
  return NoteForWrongPress(q, value, (*labels)[b], quiz, rules, form, yakumanName);
}

std::string AnswerListItem(const WrongPressNote& note) {
  const tx::Id part = note.question == Question::Fan  ? tx::mistake_part_han
                      : note.question == Question::Fu ? tx::mistake_part_fu
                                                      : tx::mistake_part_score;
  const std::string said =
      note.mistake ? tx::Format<tx::mistake_line_short>(note.value, MistakeLabel(*note.mistake)) : note.line;
  return tx::Format<tx::mistake_answer_item>(std::string(tx::Get(part)), said);
}

}  // namespace rsd
