#pragma once
// Teaching aids of a quiz screen, laid over what the flows already switch: the open question stated
// with its step counter, the choices already tried and found wrong, and one verdict line when the
// quiz ends. It only follows the flows (question opened, press marked, quiz ended); it decides
// nothing and never blocks a press.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "quizdata/GameEnum.h"
#include "quizdata/Questions.h"
#include "presentation/MistakeLines.h"

namespace rsd {

// What shapes a question's wording: which questions the practice switches ask, the kind of
// choices (han or yakuman, fu or limit names) and the answer settings.
struct QuizPromptInputs {
  AskedQuestions asked = AskedQuestions::All();
  GameEnum::FanQuizType fanQuizType = GameEnum::FanQuizType::FAN;
  GameEnum::FuQuizType fuQuizType = GameEnum::FuQuizType::FU;
  GameEnum::Setting_FuAnswerType fuAnswerType = GameEnum::Setting_FuAnswerType::FLOOR_FU;
  GameEnum::Setting_ScoreAnswerType scoreAnswerType = GameEnum::Setting_ScoreAnswerType::ACTUAL;
};

// "問 2/3　何符？（切り上げ後）" and its kin. The counter counts only the asked questions.
std::string QuizPromptText(Question question, const QuizPromptInputs& in);

// The inputs as the services hold them now (settings and the current quiz's choices).
QuizPromptInputs PromptInputsFromServices();

enum class FirstPress { None, Right, Wrong };

// True when at least one question was asked and each asked one was answered right at the first press.
bool QuizAllRight(const std::array<bool, 3>& asked, const std::array<FirstPress, 3>& first);

// "正解！　翻 ○　符 ○　点 ○" / "不正解　翻 ×　符 ○" over the asked questions; empty when none was asked.
std::string QuizVerdictText(const std::array<bool, 3>& asked, const std::array<FirstPress, 3>& first);

class QuizCoach : public eng::Behaviour {
 public:
  // The prompt label and, per question, the rect (in the label's parent's units, bottom-left
  // corner) of the panel card whose answer it waits for.
  eng::Text* promptText = nullptr;
  std::array<eng::Rect, 3> promptAreas{};
  std::array<int, 3> promptFontSizes{44, 44, 36};
  // The answer buttons, hidden once the quiz is over and shown again with the next question.
  // Empty where the screen hides them itself.
  std::vector<eng::GameObject*> answerButtons;
  // One mark per button for a choice already tried and found wrong.
  std::vector<eng::GameObject*> triedMarks;
  eng::Text* verdictText = nullptr;  // may be unset
  // After a wrong press, under the question: what the pressed value is and the mistake behind it.
  // May be unset (the time attack says nothing); `explainWrongPress` gives the note.
  eng::Text* mistakeText = nullptr;
  eng::Vec2 mistakeOffset{};  // where the prompt's parent sits in the line's parent
  std::function<std::optional<WrongPressNote>(Question, int)> explainWrongPress;
  // Once the quiz is over: the notes of this quiz's wrong presses, each after its part. May be unset.
  eng::Text* mistakeListText = nullptr;
  static constexpr std::size_t kListedNotes = 3;

  // A new quiz: forget the presses of the last one.
  void BeginQuiz();
  void OpenQuestion(Question question, const QuizPromptInputs& in);
  // Opens the question of a quiz screen's state, with the inputs of the services.
  void OpenQuestionOf(GameEnum::GameScene scene);
  void Press(int buttonNumber, GameEnum::QuizResult result);
  void EndQuiz();

  const std::array<FirstPress, 3>& firstPresses() const { return first_; }
  // This quiz's wrong presses, explained, in press order (each distinct line once).
  const std::vector<WrongPressNote>& wrongPressNotes() const { return notes_; }

 private:
  void HideTriedMarks();
  void ShowMistakeLine(const WrongPressNote& note);
  std::vector<WrongPressNote> notes_;
  std::array<bool, 3> asked_{};
  std::array<FirstPress, 3> first_{FirstPress::None, FirstPress::None, FirstPress::None};
  bool open_ = false;
  Question current_ = Question::Fan;
};

}  // namespace rsd
