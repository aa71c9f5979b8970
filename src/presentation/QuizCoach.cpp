#include "presentation/QuizCoach.h"

#include "records/GameSettingManager.h"
#include "selection/CurrentQuizChoicesManager.h"
#include "uikit/Palette.h"

namespace rsd {
namespace {
void Activate(eng::GameObject* o, bool on) {
  if (o != nullptr) o->SetActive(on);
}
std::size_t Index(QuizQuestion q) { return static_cast<std::size_t>(q); }
}  // namespace

std::string QuizPromptText(QuizQuestion question, const QuizPromptInputs& in) {
  const std::array<bool, 3> asked{in.fanAsked, in.fuAsked, in.scoreAsked};
  int step = 1;
  int total = 0;
  for (std::size_t i = 0; i < asked.size(); ++i) {
    if (!asked[i]) continue;
    ++total;
    if (i < Index(question)) ++step;
  }
  // A question opened although its switch is off still gets a counter that makes sense.
  if (!asked[Index(question)]) ++total;
  std::string text = "問 " + std::to_string(step) + "/" + std::to_string(total) + "　";
  switch (question) {
    case QuizQuestion::Fan:
      return text + (in.fanQuizType == GameEnum::FanQuizType::YAKUMAN ? "役満は？" : "何翻？");
    case QuizQuestion::Fu:
      if (in.fuQuizType == GameEnum::FuQuizType::MANGAN_INFO) return text + "満貫以上のどれ？";
      return text + (in.fuAnswerType == GameEnum::Setting_FuAnswerType::BEFORE_FU ? "何符？（切り上げ前）"
                                                                                   : "何符？（切り上げ後）");
    case QuizQuestion::Score:
      switch (in.scoreAnswerType) {
        case GameEnum::Setting_ScoreAnswerType::SCORE_VIEW:
          return text + "何点？（早見表）";
        case GameEnum::Setting_ScoreAnswerType::CALL:
          return text + "何点？（コール形式）";
        default:
          return text + "何点？（最終アガリ点数）";
      }
  }
  return text;
}

QuizPromptInputs PromptInputsFromServices() {
  QuizPromptInputs in;
  if (const GameSettingManager* s = GameSettingManager::Instance()) {
    in.fanAsked = s->Setting_FanPractice == GameEnum::Setting_FanPractice::On;
    in.fuAsked = s->Setting_FuPractice == GameEnum::Setting_FuPractice::On;
    in.scoreAsked = s->Setting_ScorePractice == GameEnum::Setting_ScorePractice::On;
    in.fuAnswerType = s->setting_FuAnswerType;
    in.scoreAnswerType = s->setting_ScoreAnswerType;
  }
  if (const CurrentQuizChoicesManager* c = CurrentQuizChoicesManager::Instance()) {
    in.fanQuizType = c->fanQuizType;
    in.fuQuizType = c->fuQuizType;
  }
  return in;
}

bool QuestionOfScene(GameEnum::GameScene scene, QuizQuestion& out) {
  using S = GameEnum::GameScene;
  switch (scene) {
    case S::QUIZ_FAN:
    case S::QUIZ_FAN_TIME_ATTACK:
      out = QuizQuestion::Fan;
      return true;
    case S::QUIZ_FU:
    case S::QUIZ_FU_TIME_ATTACK:
      out = QuizQuestion::Fu;
      return true;
    case S::QUIZ_SCORE:
    case S::QUIZ_SCORE_TIME_ATTACK:
      out = QuizQuestion::Score;
      return true;
    default:
      return false;
  }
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
  static const char* const kNames[3] = {"翻", "符", "点"};
  std::string marks;
  for (std::size_t i = 0; i < 3; ++i) {
    if (!asked[i]) continue;
    // A question the player never answered (the answer was shown instead) has no mark to give.
    const char* mark = first[i] == FirstPress::Right ? "○" : first[i] == FirstPress::Wrong ? "×" : "－";
    marks += std::string("　") + kNames[i] + " " + mark;
  }
  if (marks.empty()) return {};
  return (QuizAllRight(asked, first) ? "正解！" : "不正解") + marks;
}

void QuizCoach::HideTriedMarks() {
  for (eng::GameObject* m : triedMarks) Activate(m, false);
}

void QuizCoach::BeginQuiz() {
  asked_ = {};
  first_ = {FirstPress::None, FirstPress::None, FirstPress::None};
  open_ = false;
  HideTriedMarks();
  if (promptText != nullptr) Activate(&promptText->gameObject(), false);
  if (verdictText != nullptr) Activate(&verdictText->gameObject(), false);
}

void QuizCoach::OpenQuestion(QuizQuestion question, const QuizPromptInputs& in) {
  const std::array<bool, 3> asked{in.fanAsked, in.fuAsked, in.scoreAsked};
  // The first asked question starts a quiz, also where no one called BeginQuiz.
  bool first = true;
  for (std::size_t i = 0; i < Index(question); ++i) first = first && !asked[i];
  if (first) BeginQuiz();
  asked_ = asked;
  asked_[Index(question)] = true;
  current_ = question;
  open_ = true;
  HideTriedMarks();
  for (eng::GameObject* b : answerButtons) Activate(b, true);
  if (verdictText != nullptr) Activate(&verdictText->gameObject(), false);
  if (promptText == nullptr) return;
  eng::GameObject& o = promptText->gameObject();
  const eng::Rect& r = promptAreas[Index(question)];
  o.transform.pivot = {0, 0};
  o.transform.size = {r.w, r.h};
  o.transform.localPosition = {r.x, r.y};
  promptText->fontSize = promptFontSizes[Index(question)];
  promptText->text = QuizPromptText(question, in);
  o.SetActive(true);
}

void QuizCoach::OpenQuestionOf(GameEnum::GameScene scene) {
  QuizQuestion q;
  if (QuestionOfScene(scene, q)) OpenQuestion(q, PromptInputsFromServices());
}

void QuizCoach::Press(int buttonNumber, GameEnum::QuizResult result) {
  if (!open_) return;
  FirstPress& first = first_[Index(current_)];
  const bool right = result == GameEnum::QuizResult::CORRECT;
  if (first == FirstPress::None) first = right ? FirstPress::Right : FirstPress::Wrong;
  if (right) {
    // The answer panel comes in where the prompt stood.
    open_ = false;
    HideTriedMarks();
    if (promptText != nullptr) Activate(&promptText->gameObject(), false);
    return;
  }
  if (buttonNumber >= 0 && buttonNumber < static_cast<int>(triedMarks.size())) {
    Activate(triedMarks[static_cast<std::size_t>(buttonNumber)], true);
  }
}

void QuizCoach::EndQuiz() {
  open_ = false;
  HideTriedMarks();
  for (eng::GameObject* b : answerButtons) Activate(b, false);
  if (promptText != nullptr) Activate(&promptText->gameObject(), false);
  if (verdictText == nullptr) return;
  verdictText->text = QuizVerdictText(asked_, first_);
  const bool right = QuizAllRight(asked_, first_);
  verdictText->color = right ? ui::palette::kAccent : ui::palette::kWrongText;
  Activate(&verdictText->gameObject(), !verdictText->text.empty());
}

}  // namespace rsd
