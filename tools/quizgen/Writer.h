#pragma once
// The two bank files: their text, writing them, and checking a pair of them.

#include <iosfwd>
#include <string>
#include <vector>

#include "quizgen/Check.h"
#include "quizgen/Generator.h"

namespace rsd::quizgen {

struct BankText {
  std::string hands;    // agari_app.txt
  std::string answers;  // answer_app.txt
};
[[nodiscard]] BankText bankText(const std::vector<Quiz>& bank);
// Writes agari_app.txt and answer_app.txt into `dir`.
[[nodiscard]] bool writeBank(const std::vector<Quiz>& bank, const std::string& dir, std::string& error);

struct CheckReport {
  int quizzes = 0;
  int disagreements = 0;
  bool readable = true;  // both files could be read
  [[nodiscard]] bool ok() const { return readable && disagreements == 0; }
};
// Re-scores every quiz of the two texts; one line per disagreement on `out`, then a summary line.
CheckReport checkTexts(const std::string& hands, const std::string& answers, std::ostream& out,
                       const CheckOptions& options = {});
CheckReport checkFiles(const std::string& handPath, const std::string& answerPath, std::ostream& out,
                       const CheckOptions& options = {});

}  // namespace rsd::quizgen
