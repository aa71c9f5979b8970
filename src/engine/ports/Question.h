#pragma once
// The three questions of a quiz, numbered as the answer history stores them: the numbers never
// change meaning. The port needs the enum, so it sits here; what is asked and in which order is
// the question model's (quizdata/Questions.h).
#include <cstdint>

namespace eng {

enum class Question : std::uint8_t { Fan = 0, Fu = 1, Score = 2 };

}  // namespace eng
