#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Text resources by name: "QuestionData/agari_app" is resources/QuestionData/agari_app.txt.
class TextResources {
 public:
  virtual ~TextResources() = default;
  virtual std::optional<std::string> Load(std::string_view name) const = 0;
};

}  // namespace eng
