#include "scene/ScriptRunner.h"

#include <cctype>
#include <cstdlib>
#include <cmath>

#include "scene/Shortcuts.h"

namespace rsd {

namespace {

// Virtual time runs frame by frame; an hour is some 216,000 frames.
constexpr double kMaxWait = 3600;

std::string Trim(const std::string& s) {
  const auto begin = s.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return {};
  const auto end = s.find_last_not_of(" \t\r");
  return s.substr(begin, end - begin + 1);
}

// One reading of a plain decimal for every build: the browser's libc++ has no floating-point
// from_chars, so strtod reads it in the C locale (the program never sets another), and what
// from_chars would refuse (blanks, a plus sign, hexadecimal, words) is refused before it.
bool ReadDecimal(const std::string& text, double& value) {
  const bool plain = !text.empty() &&
                     (std::isdigit(static_cast<unsigned char>(text[0])) != 0 || text[0] == '.' || text[0] == '-') &&
                     text.find_first_of("xX") == std::string::npos;
  if (!plain) return false;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size();
}

// True when `name` is "<Enum>.<VALUE>" of one of the button enumerations, or not qualified at all.
bool IsKnownButtonName(const std::string& name) {
  if (name.find('.') == std::string::npos) return true;
  bool known = false;
#define RSD_CHECK_BUTTON(E) known = known || Parse<GameEnum::E>(name).has_value();
  RSD_CHECK_BUTTON(TitleCanvasButton)
  RSD_CHECK_BUTTON(QuizCanvasButton)
  RSD_CHECK_BUTTON(TimeAttackQuizButton)
  RSD_CHECK_BUTTON(TimeAttackRuleButton)
  RSD_CHECK_BUTTON(SelectPracticeCanvasButton)
  RSD_CHECK_BUTTON(RecordCanvasButton)
  RSD_CHECK_BUTTON(ReviewRequestCanvasButton)
  RSD_CHECK_BUTTON(SubReviewRequestButton)
  RSD_CHECK_BUTTON(CreditCanvasButton)
  RSD_CHECK_BUTTON(ScoreViewCanvasButton)
  RSD_CHECK_BUTTON(QuizViewButton)
  RSD_CHECK_BUTTON(SettingCanvasButton)
  RSD_CHECK_BUTTON(YakuViewCanvasButton)
#undef RSD_CHECK_BUTTON
  return known;
}

}  // namespace

bool ScriptRunner::Run(std::istream& script, std::string& error) {
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    ++number;
    std::string lineError;
    const std::size_t opened = harness_.url.opened.size();
    const bool ran = RunLine(line, lineError);
    // The browser is not part of a headless run: an address the line opened is reported instead.
    for (std::size_t i = opened; i < harness_.url.opened.size(); ++i) out_ << "# opened " << harness_.url.opened[i] << "\n";
    if (!ran) {
      error = "line " + std::to_string(number) + ": " + lineError;
      return false;
    }
  }
  return true;
}

bool ScriptRunner::DoPress(const std::string& name, std::string& error) {
  if (!IsKnownButtonName(name)) {
    error = "unknown button value '" + name + "'";
    return false;
  }
  if (!harness_.PressButton(name)) {
    error = "cannot press " + name + ": " + harness_.lastError;
    return false;
  }
  return true;
}

bool ScriptRunner::RunLine(const std::string& rawLine, std::string& error) {
  const std::string line = Trim(rawLine);
  if (line.empty() || line[0] == '#') return true;
  const auto space = line.find_first_of(" \t");
  const std::string command = line.substr(0, space);
  const std::string argument = space == std::string::npos ? std::string() : Trim(line.substr(space + 1));

  if (command == "press") {
    if (argument.empty()) {
      error = "press needs a button, e.g. press QuizCanvasButton.NEXT_QUIZ";
      return false;
    }
    return DoPress(argument, error);
  }
  if (command == "answer") {
    // "wrong 2" and "wrong 3" press the other wrong choices, so one question can be missed twice
    // in two different ways.
    int nth = 1;
    if (argument == "wrong 2" || argument == "wrong 3") nth = argument.back() - '0';
    if (argument != "right" && argument != "wrong" && nth == 1) {
      error = "answer needs 'right', 'wrong', 'wrong 2' or 'wrong 3', not '" + argument + "'";
      return false;
    }
    const auto button = harness_.AnswerButtonName(argument == "right", nth);
    if (!button) {
      error = "cannot answer: " + harness_.lastError;
      return false;
    }
    return DoPress(*button, error);
  }
  if (command == "key") {
    const std::vector<std::string> targets = ShortcutTargets(argument, harness_.scene());
    if (targets.empty()) {
      error = "key needs one of " + std::string(ShortcutKeyNames()) + ", not '" + argument + "'";
      return false;
    }
    // As in the window: a key press shows the key hints, and a key with nothing to press on this
    // screen does nothing else.
    NoteKeyPress(harness_.scene());
    eng::GameObject* target = PressableButton(harness_.scene(), targets);
    if (target == nullptr) {
      out_ << "# key " << argument << ": nothing to press here\n";
      return true;
    }
    if (!harness_.Press(*target)) {
      error = "cannot press " + target->name() + " for key " + argument + ": " + harness_.lastError;
      return false;
    }
    return true;
  }
  if (command == "wait") {
    double seconds = -1;
    const bool read = ReadDecimal(argument, seconds);
    if (!read || !std::isfinite(seconds) || seconds < 0 ||
        seconds > kMaxWait) {
      error = "wait needs a number of seconds from 0 to " + std::to_string(static_cast<int>(kMaxWait)) + ", not '" +
              argument + "'";
      return false;
    }
    harness_.Advance(seconds);
    return true;
  }
  if (command == "type") {
    eng::InputField* field = nullptr;
    for (eng::GameObject* o : harness_.scene().DrawOrder()) {
      eng::InputField* f = o->GetComponent<eng::InputField>();
      if (f != nullptr && f->enabled && eng::headless::IsVisible(*o)) field = f;
    }
    if (field == nullptr) {
      error = "no text input is visible";
      return false;
    }
    field->Focus();
    if (!field->Insert(argument)) out_ << "# type: part of '" << argument << "' was refused by the input\n";
    field->EndEdit();
    harness_.Step();
    return true;
  }
  if (command == "dump") {
    out_ << harness_.Dump();
    out_.flush();
    return true;
  }
  if (command == "screenshot") {
    if (argument.empty()) {
      error = "screenshot needs a file name";
      return false;
    }
    if (!screenshot) {
      error = "screenshot is not available in this build (no renderer)";
      return false;
    }
    return screenshot(argument, error);
  }
  error = "unknown command '" + command + "'";
  return false;
}

}  // namespace rsd
