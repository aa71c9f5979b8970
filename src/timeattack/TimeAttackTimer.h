#pragma once
// The time attack's stopwatch, its run length, the labels that show them, and the floating
// penalty effect over a wrongly pressed answer button.
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "quizdata/GameEnum.h"
#include "text/Text.h"

namespace rsd {

class TimeAttackTimerManager : public eng::SingletonService<TimeAttackTimerManager> {
 public:
  void Awake() override { CheckInstance(); }
  // Adds the time passed while running; no upper limit, so a forgotten run keeps counting. With a
  // steady clock that is the clock's time, so a hidden tab or a minimised window (whose frame
  // deltas are clamped) stops nothing; without one, the frames' deltas.
  void Update(float dt) override;
  bool Animating() const override { return IsOn; }

  void StartTimer();
  // Both count the time up to the call itself first.
  void PauseTimer();
  void FinishTimer();

  float SecTime = 0;
  bool IsOn = false;
  bool IsFinished = false;

 private:
  void CatchUp();
  double steadyAt_ = 0;  // the steady clock's reading that SecTime counts up to
};

class TimeAttackRuleManager : public eng::SingletonService<TimeAttackRuleManager> {
 public:
  void Awake() override { CheckInstance(); }
  GameEnum::TimeAttackRule timeAttackRule = GameEnum::TimeAttackRule::_5Q;
  // The run length N: 5 or 10.
  int QuizCount() const;
};

// The run length of the current rule (5 when the service is missing).
int TimeAttackQuizCount();

class TimeAttackTimerSetter : public eng::Behaviour {
 public:
  eng::Text* timerTextComponent = nullptr;
  // Stops the stopwatch at 0 and shows "0:00.00"; a finished run stays marked finished.
  void ResetTime();
};

// Keeps the running-time label on the stopwatch, every frame.
class TimeAttackTimerManagerObserver_TimerText : public eng::Behaviour {
 public:
  eng::Text* timerText = nullptr;
  void Update(float dt) override;
};

class BestTimeTextSetter : public eng::Behaviour {
 public:
  eng::Text* bestTimeTextComponent = nullptr;
  void Set();
};

class CorrectQuizSumSetter : public eng::Behaviour {
 public:
  eng::Text* correctQuizSumTextComponent = nullptr;
  void SetText();
};

class TimeAttackTimeSetter : public eng::Behaviour {
 public:
  eng::Text* timeAttackTimeTextComponent = nullptr;
  void SetText();
};

// What each penalty effect is made from: a label, built fresh for every wrong press.
struct PenaltyEffectTemplate {
  tx::Id text = tx::timeattack_penalty;  // "+5秒"
  int fontSize = 40;
  eng::Color color = eng::Color::Rgb(0xE5, 0x3B, 0x3B);
  eng::Vec2 size{200, 56};
  bool bold = true;
};

class PenaltyEffectGenerator : public eng::Behaviour {
 public:
  PenaltyEffectTemplate penaltyEffectTemplate;
  std::vector<eng::GameObject*> answerButtons;
  // A copy of the template over answer button `buttonNum` that rises and is gone after
  // PenaltyTextActiveDuration; several may float at once.
  void Generate(int buttonNum);
};

// The best time of a rule, and storing a new one.
float& BestTimeField(GameEnum::TimeAttackRule rule);

}  // namespace rsd
