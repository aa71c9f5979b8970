#pragma once
// Every first press of every asked question, kept beside the stored settings. Added rows and a
// clear stay pending until the settings store's next Flush, which makes them durable in the same
// commit as the record they belong to.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ports/HouseRules.h"
#include "engine/ports/Question.h"

namespace eng {

struct AnswerEntry {
  // One number per recorded quiz (ascending): the rows of one quiz share it.
  std::int64_t attempt = 0;
  int quizNumber = 0;
  Question question = Question::Fan;
  // The settings that shaped the question, as their enumeration values.
  int fuAnswerType = 0;
  int scoreAnswerType = 0;
  HouseRules rules;
  bool timeAttack = false;
  bool correct = false;
  // The labels of the pressed and the correct answer; `chosen` is empty when the player gave up or
  // left the question unanswered (counted as missed, as the record counts it).
  std::string chosen;
  std::string answer;
  std::int64_t answeredUtcTicks = 0;
  // The catalogued mistake a wrong press matched, by its stable key ("fu.open_as_concealed"); empty
  // for none, for a right press, and for every row stored before the history kept it.
  std::string mistake;

  friend bool operator==(const AnswerEntry&, const AnswerEntry&) = default;
};

class AnswerHistory {
 public:
  virtual ~AnswerHistory() = default;
  virtual void Add(AnswerEntry entry) = 0;
  // Forgets every row (pending until the next flush, like an added one).
  virtual void Clear() = 0;
  // Committed and pending rows, oldest first.
  virtual const std::vector<AnswerEntry>& Entries() const = 0;
  virtual bool HasPending() const = 0;

  // The attempt number the next recorded quiz takes.
  virtual std::int64_t NextAttempt() const {
    const auto& rows = Entries();
    return rows.empty() ? 1 : rows.back().attempt + 1;
  }
};

}  // namespace eng
