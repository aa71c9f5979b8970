#pragma once
// The scoring mistakes a player makes, each a named change to how one hand is scored: the hand is
// re-scored through the one derivation with that change made to its record (or to the rules), and
// a wrong choice whose value the change produces is explained by it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quizdata/GameEnum.h"
#include "quizdata/Questions.h"
#include "scoring/QuizAnswers.h"

namespace rsd {

// Stored by number in the answer history: values never change meaning; new kinds get new numbers.
enum class MistakeKind : int {
  // Han.
  YakuMissed = 1,            // a yaku of the hand not counted (yaku = its number)
  OpenReductionMissed = 2,   // an open hand's one-han reduction not applied (yaku)
  ClosedOnlyOnOpen = 3,      // a closed-only yaku counted on an open hand (yaku 0 or 7)
  DoraMissed = 4,            // one dora of a kind not counted (yaku 52, 53, 54)
  DoraCountedTwice = 5,      // one dora of a kind counted twice (yaku 52, 53, 54)
  YakuhaiCountedTwice = 6,   // a value-tile yaku counted once too often (yaku 10..20)
  IndicatorAsDora = 7,       // the hand's tiles that match a dora indicator counted as dora
  // Fu (group = the index of the fu group in the record).
  OpenSetAsConcealed = 20,
  ConcealedSetAsOpen = 21,
  SimpleAsTerminal = 22,
  TerminalAsSimple = 23,
  KongAsPung = 24,
  ClosedRonFuMissed = 25,
  ClosedRonFuOnOpen = 26,
  TsumoFuMissed = 27,
  TsumoFuOnPinfu = 28,       // also: a self-drawn pinfu not 20 fu
  WaitFuMissed = 29,
  WaitFuOnTwoSided = 30,
  ValuePairMissed = 31,
  DoubleWindPairAsTwo = 32,
  RoundingForgotten = 33,
  RoundedDown = 34,
  SevenPairsNot25 = 35,
  OpenPinfuNot30 = 36,
  // Score.
  DealerTableForNonDealer = 50,
  NonDealerTableForDealer = 51,
  RonTsumoSwapped = 52,
  LimitStepDown = 53,
  LimitStepUp = 54,
  KiriageApplied = 55,       // 切り上げ満貫 used while the rule is off
  KiriageMissed = 56,        // 切り上げ満貫 forgotten while the rule is on
};

struct Mistake {
  MistakeKind kind = MistakeKind::YakuMissed;
  int yaku = -1;   // the yaku (or dora kind) it concerns, else -1
  int group = -1;  // the fu group it concerns, else -1

  friend bool operator==(const Mistake&, const Mistake&) = default;
};

// The part of the breakdown a mistake concerns: the han, the fu (and limit), or the score.
Question PartOf(MistakeKind kind);

// "han.yaku_missed.8", "fu.open_as_concealed", "score.dealer_table": what the history stores and
// the weak points count. Per yaku where the kind names one; the fu group (a place in one hand) is
// not part of it.
std::string MistakeKey(const Mistake& mistake);
// Back from a stored key; none for a key this build does not know (a newer build's, or damage).
std::optional<Mistake> MistakeFromKey(std::string_view key);

// One mistake and the answers the hand gets with it.
struct MistakeOutcome {
  Mistake mistake;
  int weight = 0;  // how often players make it on a hand like this; higher is likelier
  int fanSum = 0;
  int beforeFu = 0;
  int floorFu = 0;
  GameEnum::ManganInfo manganInfo = GameEnum::ManganInfo::NONE;
  AnswerScoreInfo score;
  bool isParent = false;  // the table the mistaken score was read from
};

// Every catalogued mistake this hand allows, re-scored, with the ones that change nothing left out.
std::vector<MistakeOutcome> MistakeOutcomes(const QuizData& quiz, const HouseRules& rules);

// How a question's answers are put to the player.
struct AnswerForm {
  GameEnum::Setting_FuAnswerType fuAnswerType = GameEnum::Setting_FuAnswerType::FLOOR_FU;
  GameEnum::Setting_ScoreAnswerType scoreAnswerType = GameEnum::Setting_ScoreAnswerType::ACTUAL;
};

// The value a question's choice carries: the han; the fu (rounded or not) or the limit grade as its
// number; the score in the asked form (for a split self-draw, the dealer's payment, which names the
// pair). None where the question is not put in numbers (a yakuman's name).
struct QuestionValues {
  std::optional<int> fan, fu, score;
};
QuestionValues RightValues(const QuizAnswers& right, const AnswerForm& form);
// A mistake's values in the same terms as the right answer's (the question kinds follow the right
// answer); none for a question where the mistake gives no value of that kind, or the right one.
QuestionValues MistakeValues(const MistakeOutcome& outcome, const QuizAnswers& right, const AnswerForm& form);

struct NamedMistake {
  Mistake mistake;
  const MistakeOutcome* outcome = nullptr;  // into the list passed in
};

// The likeliest mistake that gives `value` for question `q`; none when no catalogued one does.
std::optional<NamedMistake> MistakeBehind(Question q, int value, const std::vector<MistakeOutcome>& outcomes,
                                          const QuizAnswers& right, const AnswerForm& form);

// The wrong values of question `q` the likeliest distinct mistakes give, likeliest first, at most
// `count`, each with the mistake behind it.
struct MistakeChoice {
  int value = 0;
  NamedMistake named;
};
std::vector<MistakeChoice> LikeliestWrongValues(Question q, const std::vector<MistakeOutcome>& outcomes,
                                                const QuizAnswers& right, const AnswerForm& form, std::size_t count);

// What a score value is when no mistake explains it: the fu and han (or the limit) that give it for
// this hand's seat and way of winning, nearest to `nearHan`; failing that, for the other seat or
// the other way of winning (a value read from the wrong table); none when no hand gives it.
struct ScoreMeaning {
  GameEnum::ManganInfo limit = GameEnum::ManganInfo::NONE;  // a limit value, else NONE
  int fu = 0;
  int fan = 0;
  bool otherSeat = false;  // the dealer's value for a non-dealer, or the reverse
  bool otherWin = false;   // the self-draw value for a ron, or the reverse
};
std::optional<ScoreMeaning> ScoreMeaningOf(int value, bool isParent, bool wonOnDiscard, const AnswerForm& form,
                                           bool isKiriageManganOn, int nearHan);

// The han range of a limit grade: 6..7 for a haneman; 13..13 for a yakuman.
struct HanRange {
  int low = 0, high = 0;
};
HanRange HanRangeOf(GameEnum::ManganInfo limit);

}  // namespace rsd
