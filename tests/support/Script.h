#pragma once
// Headless scripts for the process tests, one command a call:
//   support::Script().Wait(1.1).Press("TitleCanvasButton.START_PRACTICE").Wait(2.1).Dump()
#include <charconv>
#include <string>
#include <string_view>

namespace rsd::support {

class Script {
 public:
  Script& Press(std::string_view button) { return Line("press", button); }
  Script& Right() { return Line("answer", "right"); }
  Script& Wrong() { return Line("answer", "wrong"); }
  // The second wrong choice (counted on from the right one), for a question missed twice.
  Script& Line2Wrong() { return Line("answer", "wrong 2"); }
  Script& Key(std::string_view key) { return Line("key", key); }
  Script& Type(std::string_view text) { return Line("type", text); }
  Script& Screenshot(std::string_view file) { return Line("screenshot", file); }
  Script& Comment(std::string_view text) { return Line("#", text); }
  Script& Dump() {
    text_ += "dump\n";
    return *this;
  }
  // The shortest decimal that reads back as `seconds` ("1.1", "5").
  Script& Wait(double seconds) {
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, seconds).ptr;
    return Line("wait", std::string_view(digits, static_cast<std::size_t>(end - digits)));
  }
  Script& Then(const Script& more) {
    text_ += more.text_;
    return *this;
  }

  const std::string& str() const { return text_; }
  operator const std::string&() const { return text_; }

 private:
  Script& Line(std::string_view command, std::string_view argument) {
    text_.append(command).append(" ").append(argument).append("\n");
    return *this;
  }
  std::string text_;
};

// From the title screen to the first quiz of a normal practice.
inline Script StartNormalPractice() {
  return Script()
      .Press("TitleCanvasButton.START_PRACTICE")
      .Wait(2.1)
      .Press("SelectPracticeCanvasButton.NORMAL_PRACTICE")
      .Wait(2.1);
}
// The same from the app's start, the title's fade-in waited out first.
inline Script ToNormalPractice() { return Script().Wait(1.1).Then(StartNormalPractice()); }

// From the app's start to the record screen.
inline Script ToRecord() { return Script().Wait(1.1).Press("TitleCanvasButton.RECORD").Wait(2.1); }

}  // namespace rsd::support
