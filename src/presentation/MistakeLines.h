#pragma once
// What the player is told after a wrong press: the pressed value, what it is, and the likeliest
// mistake that gives it, in the player's language; and the same for the full answer's list.
#include <optional>
#include <string>
#include <string_view>

#include "quizdata/QuizData.h"
#include "quizdata/Questions.h"
#include "scoring/Mistakes.h"

namespace rsd {

// "明刻を暗刻として数えていませんか？" said about this hand (its tile, its yaku, its wait).
std::string MistakeText(const Mistake& mistake, const QuizData& quiz);

// One wrong press, explained.
struct WrongPressNote {
  Question question = Question::Fan;
  std::optional<Mistake> mistake;  // none when no catalogued mistake gives the value
  std::string value;               // the pressed choice as its button shows it ("5200点")
  std::string line;                // "5200点＝40符3翻：…"
};

// The note for pressing `value` (shown as `label`) on question `q` of `quiz`. `value` is the
// choice's value in the terms of MistakeValues; `yakumanName` marks a yakuman-name choice.
WrongPressNote NoteForWrongPress(Question q, int value, std::string_view label, const QuizData& quiz,
                                 const HouseRules& rules, const AnswerForm& form, bool yakumanName = false);

// The note for pressing button `button` (0-3) of the open question, from the current quiz, its
// choices and the settings; none when there is no current quiz or choices.
std::optional<WrongPressNote> NoteForWrongPressFromServices(Question q, int button);

// "符　50符：明刻を暗刻に": a note in the full answer's list, after the part of the breakdown it
// concerns, the mistake by its short name so that each note keeps to one line.
std::string AnswerListItem(const WrongPressNote& note);

}  // namespace rsd
