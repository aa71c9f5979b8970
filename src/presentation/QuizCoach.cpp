#include "presentation/QuizCoach.h"

#include <algorithm>

#include "records/GameSettingManager.h"
#include "selection/CurrentQuizChoicesManager.h"
#include "text/Text.h"
#include "uikit/Palette.h"

namespace rsd {
namespace {
void ActivateCoachPart(eng::GameObject* o, bool on) {
  if (o != nullptr) o->SetActive(on);
}
}  // namespace

std::string QuizPromptText(Question question, const QuizPromptInputs& in) {
  const QuestionStep step = in.asked.StepOf(question);
  auto prompt = [&step](tx::Id id) { return tx::Format(id, step.number, step.total); };
  switch (question) {
    case Question::Fan:
      return prompt(in.fanQuizType == GameEnum::FanQuizType::YAKUMAN ? tx::quiz_prompt_yakuman : tx::quiz_prompt_han);
    case Question::Fu:
      if (in.fuQuizType == GameEnum::FuQuizType::MANGAN_INFO) return prompt(tx::quiz_prompt_limit);
      return prompt(in.fuAnswerType == GameEnum::Setting_FuAnswerType::BEFORE_FU ? tx::quiz_prompt_fu_before
                                                                                  : tx::quiz_prompt_fu_rounded);
    case Question::Score:
      switch (in.scoreAnswerType) {
        case GameEnum::Setting_ScoreAnswerType::SCORE_VIEW:
          return prompt(tx::quiz_prompt_score_table);
        case GameEnum::Setting_ScoreAnswerType::CALL:
          return prompt(tx::quiz_prompt_score_call);
        default:
          return prompt(tx::quiz_prompt_score_total);
      }
  }
  return prompt(tx::quiz_prompt_step);
}

QuizPromptInputs PromptInputsFromServices() {
  QuizPromptInputs in;
  if (const GameSettingManager* s = GameSettingManager::Instance()) {
    in.asked = s->Asked();
    in.fuAnswerType = s->setting_FuAnswerType;
    in.scoreAnswerType = s->setting_ScoreAnswerType;
  }
  if (const CurrentQuizChoicesManager* c = CurrentQuizChoicesManager::Instance()) {
    in.fanQuizType = c->fanQuizType;
    in.fuQuizType = c->fuQuizType;
  }
  return in;
}

bool QuizAllRight(const std::array<bool, 3>& asked, const std::array<FirstPress, 3>& first) {
  bool any = false;
  for (std::size_t i = 0; i < 3; ++i) {
    if (!asked[i]) continue;
    if (first[i] != FirstPress::Right) return false;
    any = true;
  }
  return any;
}

std::string QuizVerdictText(const std::array<bool, 3>& asked, const std::array<FirstPress, 3>& first) {
  static constexpr tx::Id kNames[3] = {tx::quiz_verdict_han, tx::quiz_verdict_fu, tx::quiz_verdict_points};
  std::string marks;
  for (std::size_t i = 0; i < 3; ++i) {
    if (!asked[i]) continue;
    // A question the player never answered (the answer was shown instead) has no mark to give.
    const std::string_view mark = tx::Get(first[i] == FirstPress::Right   ? tx::verdict_mark_right
                                          : first[i] == FirstPress::Wrong ? tx::verdict_mark_wrong
                                                                          : tx::verdict_mark_unasked);
    marks += tx::Format<tx::quiz_verdict_mark>(tx::Get(kNames[i]), mark);
  }
  if (marks.empty()) return {};
  return std::string(tx::Get(QuizAllRight(asked, first) ? tx::quiz_verdict_right : tx::quiz_verdict_wrong)) + marks;
}

void QuizCoach::HideTriedMarks() {
  for (eng::GameObject* m : triedMarks) ActivateCoachPart(m, false);
}

void QuizCoach::ShowMistakeLine(const WrongPressNote& note) {
  if (mistakeText == nullptr) return;
  // The question keeps a band at the card's top, one line of its size; the line takes the rest,
  // room for two lines.
  const eng::Rect& r = promptAreas[IndexOf(current_)];
  const float top = std::min(r.h / 2, promptFontSizes[IndexOf(current_)] * 1.3f);
  if (promptText != nullptr) {
    eng::GameObject& p = promptText->gameObject();
    p.transform.size = {r.w, top};
    p.transform.localPosition = {r.x, r.y + r.h - top};
  }
  eng::GameObject& o = mistakeText->gameObject();
  o.transform.pivot = {0, 0};
  o.transform.size = {r.w - 32, r.h - top - 8};
  o.transform.localPosition = {mistakeOffset.x + r.x + 16, mistakeOffset.y + r.y + 8};
  mistakeText->text = note.line;
  o.SetActive(true);
}

void QuizCoach::BeginQuiz() {
  notes_.clear();
  if (mistakeText != nullptr) ActivateCoachPart(&mistakeText->gameObject(), false);
  if (mistakeListText != nullptr) ActivateCoachPart(&mistakeListText->gameObject(), false);
  asked_ = {};
  first_ = {FirstPress::None, FirstPress::None, FirstPress::None};
  open_ = false;
  HideTriedMarks();
  if (promptText != nullptr) ActivateCoachPart(&promptText->gameObject(), false);
  if (verdictText != nullptr) ActivateCoachPart(&verdictText->gameObject(), false);
}

void QuizCoach::OpenQuestion(Question question, const QuizPromptInputs& in) {
  // The first asked question starts a quiz, also where no one called BeginQuiz.
  if (in.asked.StepOf(question).number == 1) BeginQuiz();
  for (const Question q : kQuestions) asked_[IndexOf(q)] = in.asked.Asks(q);
  asked_[IndexOf(question)] = true;
  current_ = question;
  open_ = true;
  HideTriedMarks();
  for (eng::GameObject* b : answerButtons) ActivateCoachPart(b, true);
  if (verdictText != nullptr) ActivateCoachPart(&verdictText->gameObject(), false);
  if (mistakeText != nullptr) ActivateCoachPart(&mistakeText->gameObject(), false);
  if (mistakeListText != nullptr) ActivateCoachPart(&mistakeListText->gameObject(), false);
  if (promptText == nullptr) return;
  eng::GameObject& o = promptText->gameObject();
  const eng::Rect& r = promptAreas[IndexOf(question)];
  o.transform.pivot = {0, 0};
  o.transform.size = {r.w, r.h};
  o.transform.localPosition = {r.x, r.y};
  promptText->fontSize = promptFontSizes[IndexOf(question)];
  promptText->text = QuizPromptText(question, in);
  o.SetActive(true);
}

void QuizCoach::OpenQuestionOf(GameEnum::GameScene scene) {
  if (const std::optional<Question> q = QuestionOfScene(scene)) OpenQuestion(*q, PromptInputsFromServices());
}

void QuizCoach::Press(int buttonNumber, GameEnum::QuizResult result) {
  if (!open_) return;
  FirstPress& first = first_[IndexOf(current_)];
  const bool right = result == GameEnum::QuizResult::CORRECT;
  if (first == FirstPress::None) first = right ? FirstPress::Right : FirstPress::Wrong;
  if (right) {
    // The answer panel comes in where the prompt stood.
    open_ = false;
    HideTriedMarks();
    if (promptText != nullptr) ActivateCoachPart(&promptText->gameObject(), false);
    if (mistakeText != nullptr) ActivateCoachPart(&mistakeText->gameObject(), false);
    return;
  }
  if (buttonNumber >= 0 && buttonNumber < static_cast<int>(triedMarks.size())) {
    ActivateCoachPart(triedMarks[static_cast<std::size_t>(buttonNumber)], true);
  }
  if (!explainWrongPress) return;
  const std::optional<WrongPressNote> note = explainWrongPress(current_, buttonNumber);
  if (!note) return;
  // Each press replaces the line; the list keeps every distinct one.
  ShowMistakeLine(*note);
  const bool known = std::any_of(notes_.begin(), notes_.end(), [&](const WrongPressNote& n) { return n.line == note->line; });
  if (!known) notes_.push_back(*note);
}

void QuizCoach::EndQuiz() {
  open_ = false;
  HideTriedMarks();
  for (eng::GameObject* b : answerButtons) ActivateCoachPart(b, false);
  if (promptText != nullptr) ActivateCoachPart(&promptText->gameObject(), false);
  if (mistakeText != nullptr) ActivateCoachPart(&mistakeText->gameObject(), false);
  if (mistakeListText != nullptr) {
    std::string list;
    for (std::size_t i = 0; i < notes_.size() && i < kListedNotes; ++i) list += (i ? "\n" : "") + AnswerListItem(notes_[i]);
    mistakeListText->text = list;
    ActivateCoachPart(&mistakeListText->gameObject(), !list.empty());
  }
  if (verdictText == nullptr) return;
  verdictText->text = QuizVerdictText(asked_, first_);
  const bool right = QuizAllRight(asked_, first_);
  verdictText->color = right ? ui::palette::kAccent : ui::palette::kWrongText;
  ActivateCoachPart(&verdictText->gameObject(), !verdictText->text.empty());
}

}  // namespace rsd
