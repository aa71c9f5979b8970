// The director's part of the answer history: the current quiz's first presses, handed to the
// history just before the record saves, so the flush that stores the record stores them too.
#include "flow/GameDirectorFacade.h"

#include <algorithm>
#include <stdexcept>

#include "flow/director/DirectorSupport.h"
#include "presentation/MistakeLines.h"
#include "records/GameSettingManager.h"
#include "selection/CurrentQuizChoiceDisplayer.h"
#include "selection/QuizChoicesManager.h"
#include "text/Text.h"

namespace rsd {

using namespace director;

namespace {

// The four labels of `scene`'s question, built as the answer buttons build them, in Japanese
// whatever the player reads: the history keeps one form, so records and review are language-blind.
std::array<std::string, 4> LabelsFor(Scene scene) {
  const tx::ScopedLanguage stored(tx::Language::Japanese);
  const ChoiceLabelInputs in = CurrentChoiceLabelInputs(scene);
  const CurrentQuizChoicesManager* choices = CurrentQuizChoicesManager::Instance();
  const QuizChoicesManager* lists = QuizChoicesManager::Instance();
  if (choices == nullptr || lists == nullptr) return {};
  try {
    return ChoiceLabels(in, *choices, *lists).value_or(std::array<std::string, 4>{});
  } catch (const std::out_of_range&) {
    return {};
  }
}

eng::AnswerEntry EntryFor(Scene scene, bool timeAttack, const eng::Clock* clock) {
  eng::AnswerEntry e;
  const CurrentQuizManager* current = CurrentQuizManager::Instance();
  e.quizNumber = current != nullptr ? current->currentQuizNumber : -1;
  e.question = QuestionOf(scene);
  if (const GameSettingManager* s = GameSettingManager::Instance()) {
    e.fuAnswerType = static_cast<int>(s->setting_FuAnswerType);
    e.scoreAnswerType = static_cast<int>(s->setting_ScoreAnswerType);
    e.rules = s->HouseRules();
  }
  e.timeAttack = timeAttack;
  const int right = CorrectButton(QuestionOf(scene));
  if (right >= 0 && right < 4) e.answer = LabelsFor(scene)[static_cast<std::size_t>(right)];
  if (clock != nullptr) e.answeredUtcTicks = clock->NowUtc().Ticks();
  return e;
}

}  // namespace

void GameDirectorFacade::NoteFirstPress(Scene state, int buttonNumber) {
  if (!QuestionOfScene(state)) return;
  const Question question = QuestionOf(state);
  const bool pressed = std::any_of(quizPresses_.begin(), quizPresses_.end(),
                                   [&](const eng::AnswerEntry& e) { return e.question == question; });
  if (pressed) return;
  eng::AnswerEntry e = EntryFor(state, IsTimeAttackQuestion(state), ports().clock);
  e.correct = buttonNumber == CorrectButton(QuestionOf(state));
  if (buttonNumber >= 0 && buttonNumber < 4) e.chosen = LabelsFor(state)[static_cast<std::size_t>(buttonNumber)];
  if (!e.correct) {
    if (const auto note = NoteForWrongPressFromServices(question, buttonNumber); note && note->mistake) {
      e.mistake = MistakeKey(*note->mistake);
    }
  }
  quizPresses_.push_back(std::move(e));
}

void GameDirectorFacade::QueueQuizHistory(bool quizCorrect) {
  eng::AnswerHistory* history = ports().history;
  std::vector<eng::AnswerEntry> rows;
  rows.swap(quizPresses_);
  if (history == nullptr) return;
  const bool missedOnRecord = std::any_of(rows.begin(), rows.end(), [](const eng::AnswerEntry& e) { return !e.correct; });
  if (!quizCorrect && !missedOnRecord) {
    // The record counts this quiz as missed with no wrong press (given up, or left with a question
    // open): the first asked question without a press is the one left, and is kept as missed so the
    // history agrees with the record.
    const GameSettingManager* s = GameSettingManager::Instance();
    const AskedQuestions asked = s != nullptr ? s->Asked() : AskedQuestions::All();
    const bool timeAttack = !rows.empty() ? rows.front().timeAttack : false;
    for (const Question question : kQuestions) {
      const bool pressed = std::any_of(rows.begin(), rows.end(), [&](const eng::AnswerEntry& e) { return e.question == question; });
      if (!asked.Asks(question) || pressed) continue;
      eng::AnswerEntry left = EntryFor(SceneOf(question, QuizMode::Practice), timeAttack, ports().clock);
      left.correct = false;
      rows.push_back(std::move(left));
      break;
    }
  }
  if (rows.empty()) return;
  const std::int64_t attempt = history->NextAttempt();
  for (eng::AnswerEntry& e : rows) e.attempt = attempt;
  for (const eng::AnswerEntry& e : rows) history->Add(e);
  if (!quizCorrect) QueueRelearning(rows);
}

}  // namespace rsd
