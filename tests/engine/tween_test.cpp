#include <gtest/gtest.h>

#include <cmath>

#include "platform/headless/Harness.h"

namespace {

using eng::headless::Harness;

TEST(Tween, EasingCurvesMatchTheirFormulas) {
  struct Case {
    eng::Ease ease;
    float t, expected;
  };
  for (const Case c : {Case{eng::Ease::Linear, 0.25f, 0.25f}, Case{eng::Ease::InOutCubic, 0.25f, 0.0625f},
                       Case{eng::Ease::InOutCubic, 0.75f, 0.9375f}, Case{eng::Ease::InOutCubic, 0.5f, 0.5f},
                       Case{eng::Ease::OutSine, 0.5f, std::sin(3.14159265f / 4)}, Case{eng::Ease::OutSine, 1.0f, 1.0f}}) {
    EXPECT_NEAR(eng::Evaluate(c.ease, c.t), c.expected, 1e-5f);
  }
}

TEST(Tween, ReachesItsEndAfterTheDurationAndCompletesOnce) {
  Harness h;
  h.Start();
  float value = -1;
  int completions = 0;
  h.scene().tweens().FromTo(0, 10, 1.0f, [&](float v) { value = v; }).OnComplete([&] { ++completions; });
  h.Advance(0.5);
  EXPECT_NEAR(value, 5, 0.01);
  h.Advance(0.45);
  EXPECT_LT(value, 10);
  EXPECT_EQ(completions, 0);
  h.Advance(0.05);  // the 60th frame: exactly 1 s
  EXPECT_FLOAT_EQ(value, 10);
  h.Advance(1.0);
  EXPECT_EQ(completions, 1);
}

TEST(Tween, EndlessYoyoGoesBackAndForth) {
  Harness h;
  h.Start();
  float value = -1;
  eng::Tween t = h.scene().tweens().FromTo(0, 1, 1.0f, [&](float v) { value = v; }).SetEndlessYoyo();
  h.Advance(1.0);
  EXPECT_NEAR(value, 1, 0.02);
  h.Advance(1.0);
  EXPECT_NEAR(value, 0, 0.02);
  h.Advance(0.5);
  EXPECT_NEAR(value, 0.5, 0.02);
  h.Advance(10.0);
  EXPECT_TRUE(t.IsActive());
  t.Kill();
  const float frozen = value;
  h.Advance(0.5);
  EXPECT_FLOAT_EQ(value, frozen);
  EXPECT_FALSE(t.IsActive());
}

TEST(Tween, KillWithCompleteJumpsToTheEndAndATargetsDeathEndsTheTween) {
  Harness h;
  eng::GameObject& target = h.scene().CreateObject("target");
  h.Start();
  float value = 0;
  bool done = false;
  eng::Tween t = h.scene().tweens().FromTo(0, 4, 1.0f, [&](float v) { value = v; }).OnComplete([&] { done = true; });
  t.Kill(true);
  EXPECT_FLOAT_EQ(value, 4);
  EXPECT_TRUE(done);

  int applied = 0;
  h.scene().tweens().FromTo(0, 1, 1.0f, [&](float) { ++applied; }, target.lifetime());
  h.Step();
  target.Destroy();
  h.Step();
  const int afterDeath = applied;
  h.Advance(0.5);
  EXPECT_EQ(applied, afterDeath);
  EXPECT_EQ(h.scene().tweens().ActiveCount(), 0u);
}

TEST(Tween, ToReadsItsStartValueAtTheFirstUpdate) {
  Harness h;
  h.Start();
  float value = 0.8f;
  h.scene().tweens().To([&] { return value; }, 0.0f, 1.0f, [&](float v) { value = v; });
  value = 0.6f;  // changed before the first update: the tween starts from here
  h.Advance(0.5);
  EXPECT_NEAR(value, 0.3f, 0.02f);
}

}  // namespace
