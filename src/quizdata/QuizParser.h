#pragma once
// The quiz bank's text format: one hand line and one answer line make one QuizData. Parsing is a
// pure function so the loader sequence, the benchmarks and bank-wide checks share it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quizdata/QuizData.h"

namespace rsd {

struct QuizParseError {
  int lineNumber = 0;  // 1-based line in both files
  std::string file;    // "agari_app" or "answer_app"
  std::string field;   // e.g. "field 0 (winds)" or the answer key "fan"
  std::string reason;
  std::string ToString() const;
};

struct QuizLineResult {
  bool ok = false;
  QuizData quiz;
  QuizParseError error;
  // Whether the yaku field was a bracketed list (only those take part in the longest-name count).
  bool yakuIsList = false;
  // Lines the loader writes for this record: "UnknownAttribute : <key>", "Unknown : <wind>".
  std::vector<std::string> logLines;
};

// Decimal with an optional sign and surrounding white space; empty on anything else or overflow.
std::optional<std::int32_t> ParseInteger(std::string_view text);

// Splits on line feed; a line's trailing "\r" is dropped.
std::vector<std::string_view> SplitLines(std::string_view text);

QuizLineResult ParseQuizLines(std::string_view handLine, std::string_view answerLine, int quizNum);

// Display width used by the longest yaku-name bookkeeping: the names of the kept entries, each
// followed by an ideographic space, counted in characters.
int YakuNamesLength(const std::vector<YakuEntry>& yakuList);
std::string YakuNamesText(const std::vector<YakuEntry>& yakuList);

}  // namespace rsd
