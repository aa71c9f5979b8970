// quizgen --check on a pair of files: reading, re-scoring and the house-rule answers of any text.
#include <cstdint>
#include <sstream>
#include <string>

#include "FuzzInput.h"
#include "quizgen/Check.h"
#include "quizgen/Writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto [hands, answers] = rsd::fuzz::TwoTexts(data, size);
  std::ostringstream out;
  (void)rsd::quizgen::checkTexts(std::string(hands), std::string(answers), out, rsd::quizgen::CheckOptions{.fuTies = true});
  // The answers the app would derive from each readable record, under every house-rule
  // combination, against the analyser.
  const auto handLines = rsd::quizgen::split(hands, '\n');
  const auto answerLines = rsd::quizgen::split(answers, '\n');
  for (std::size_t i = 0; i < handLines.size() && i < answerLines.size() && i < 64; ++i) {
    std::string error;
    if (const auto record = rsd::quizgen::parseRecord(handLines[i], answerLines[i], error))
      (void)rsd::quizgen::checkHouseRules(*record);
  }
  return 0;
}
