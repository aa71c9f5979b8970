#include "timeattack/TimeAttackTimer.h"

#include "persistence/AnimationConfig.h"
#include "persistence/GameConfig.h"
#include "quizdata/GameConverter.h"
#include "records/GameRecordManagers.h"
#include "records/TimeText.h"
#include "text/Text.h"

namespace rsd {

void TimeAttackTimerManager::Update(float dt) {
  if (!IsOn) return;
  if (ports().steady != nullptr) {
    CatchUp();
  } else {
    SecTime += dt;
  }
}

// Adds by difference, so penalties added to SecTime meanwhile stay.
void TimeAttackTimerManager::CatchUp() {
  const eng::SteadyClock* steady = ports().steady;
  if (!IsOn || steady == nullptr) return;
  const double now = steady->Seconds();
  if (now > steadyAt_) SecTime += static_cast<float>(now - steadyAt_);
  steadyAt_ = now;
}

void TimeAttackTimerManager::StartTimer() {
  if (!IsOn && ports().steady != nullptr) steadyAt_ = ports().steady->Seconds();
  IsOn = true;
  IsFinished = false;
}

void TimeAttackTimerManager::PauseTimer() {
  CatchUp();
  IsOn = false;
}

void TimeAttackTimerManager::FinishTimer() {
  CatchUp();
  IsOn = false;
  IsFinished = true;
}

int TimeAttackRuleManager::QuizCount() const { return GameConverter::ConvertToInteger(timeAttackRule); }

int TimeAttackQuizCount() {
  const TimeAttackRuleManager* rule = TimeAttackRuleManager::Instance();
  return rule != nullptr ? rule->QuizCount() : 5;
}

void TimeAttackTimerSetter::ResetTime() {
  eng::log::Trace("TimeAttackTimerSetter", "ResetTime");
  TimeAttackTimerManager* timer = TimeAttackTimerManager::Instance();
  timer->IsOn = false;
  timer->SecTime = 0;
  if (timerTextComponent != nullptr) timerTextComponent->text = TimeText(0);
}

void TimeAttackTimerManagerObserver_TimerText::Update(float /*dt*/) {
  const TimeAttackTimerManager* timer = TimeAttackTimerManager::Instance();
  if (timerText == nullptr || timer == nullptr) return;
  std::string text = TimeText(timer->SecTime);
  if (text != timerText->text) timerText->text = std::move(text);
}

float& BestTimeField(GameEnum::TimeAttackRule rule) {
  TotalGameRecordManager* record = TotalGameRecordManager::Instance();
  return rule == GameEnum::TimeAttackRule::_10Q ? record->TimeAttackBestTime_10Q : record->TimeAttackBestTime_5Q;
}

void BestTimeTextSetter::Set() {
  const TimeAttackRuleManager* rule = TimeAttackRuleManager::Instance();
  if (bestTimeTextComponent == nullptr || rule == nullptr) return;
  bestTimeTextComponent->text = BestTimeText(BestTimeField(rule->timeAttackRule));
}

void CorrectQuizSumSetter::SetText() {
  const TimeAttackRecordManager* run = TimeAttackRecordManager::Instance();
  if (correctQuizSumTextComponent == nullptr || run == nullptr) return;
  correctQuizSumTextComponent->text = tx::Format<tx::timeattack_answered_of>(run->AnswerQuizSum, TimeAttackQuizCount());
}

void TimeAttackTimeSetter::SetText() {
  if (timeAttackTimeTextComponent != nullptr) timeAttackTimeTextComponent->text = tx::Format<tx::timeattack_quiz_count>(TimeAttackQuizCount());
}

void PenaltyEffectGenerator::Generate(int buttonNum) {
  if (buttonNum < 0 || buttonNum >= static_cast<int>(answerButtons.size()) ||
      answerButtons[static_cast<std::size_t>(buttonNum)] == nullptr) {
    // The penalty itself is already counted; only its picture has nowhere to go.
    eng::log::Write("PenaltyEffectGenerator - no answer button " + std::to_string(buttonNum));
    return;
  }
  const AnimationConfig* config = AnimationConfig::Instance();
  const float moveY = config != nullptr ? config->PenaltyTextMoveY : 30.0f;
  const float duration = config != nullptr ? config->PenaltyTextActiveDuration : 1.0f;
  const PenaltyEffectTemplate& t = penaltyEffectTemplate;

  eng::GameObject& effect = answerButtons[static_cast<std::size_t>(buttonNum)]->CreateChild("PenaltyEffect");
  effect.transform.size = t.size;
  effect.transform.localPosition = {0, 50};
  eng::Text& label = effect.AddComponent<eng::Text>();
  label.text = tx::Get(t.text);
  label.fontSize = t.fontSize;
  label.color = t.color;
  label.bold = t.bold;
  label.raycastTarget = false;

  // The tween is tied to the effect's lifetime, so destroying it mid-rise stops the tween too.
  eng::GameObject* target = &effect;
  scene().tweens().FromTo(50.0f, 50.0f + moveY, duration,
                          [target](float y) { target->transform.localPosition.y = y; }, target->lifetime());
  effect.Destroy(duration);
}

}  // namespace rsd
