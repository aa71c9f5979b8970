#include "quizdata/QuizData.h"

#include <stdexcept>

#include "quizdata/QuizParser.h"

namespace rsd {

MentsuFu::MentsuFu(std::string_view groupText, std::string_view fuText) {
  std::string current;
  for (char c : groupText) {
    if (c == '[' || c == ']') continue;
    if (c == '/') {
      haiList.push_back(std::move(current));
      current.clear();
      continue;
    }
    current.push_back(c);
  }
  haiList.push_back(std::move(current));
  const auto value = ParseInteger(fuText);
  if (!value) throw std::invalid_argument("fu is not an integer: " + std::string(fuText));
  fu = *value;
}

}  // namespace rsd
