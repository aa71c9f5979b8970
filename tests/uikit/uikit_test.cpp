/*
 * Steps a headless scene through screen fades, an expanding object and a flashing label, comparing
 * values part way and at the end. A test adds what it needs, starts the harness, triggers an
 * effect and advances time by fixed amounts. Expected values come from the easing curve, with
 * tolerances of about a frame where the value is still moving.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "persistence/AnimationConfig.h"
#include "platform/headless/Harness.h"
#include "uikit/CanvasFader.h"

namespace {

using eng::headless::Harness;

// Start is left to the tests, so that they can still add components of their own before the scene
// begins.
struct Fixture {
  Harness h;
  eng::GameObject* screen = nullptr;
  rsd::CanvasFader* fader = nullptr;
  int clicks = 0;

  Fixture() {
    h.scene().CreateObject("AnimationConfig").AddComponent<rsd::AnimationConfig>();
    screen = &h.scene().CreateObject("screen");
    // With the pivot in the lower-left corner the screen covers 0 to 720 by 0 to 1280, which puts
    // the button at 360, 640 in its centre.
    screen->transform.pivot = {0, 0};
    screen->transform.size = {720, 1280};
    screen->AddComponent<eng::CanvasGroup>();
    eng::GameObject& button = screen->CreateChild("button");
    button.transform.localPosition = {360, 640};
    button.transform.size = {300, 100};
    button.AddComponent<eng::Image>();
    button.AddComponent<eng::Button>().onClick = [this] { ++clicks; };
    // The fader sits on an object of its own, so it stays active when it switches its target
    // screen off.
    fader = &h.scene().CreateObject("fader").AddComponent<rsd::CanvasFader>();
    fader->targetCanvas = screen;
  }
  float alpha() const { return screen->GetComponent<eng::CanvasGroup>()->alpha; }
};

TEST(CanvasFader, FadeInOfZeroShowsTheScreenAtOnce) {
  Fixture f;
  f.h.Start();
  f.screen->SetActive(false);
  // Inactive and transparent beforehand, so both checks below depend on FadeIn doing its work.
  f.screen->GetComponent<eng::CanvasGroup>()->alpha = 0.0f;
  f.fader->FadeIn(0.0f, eng::Ease::Linear);
  EXPECT_TRUE(f.screen->activeSelf());
  EXPECT_FLOAT_EQ(f.alpha(), 1.0f);
  EXPECT_EQ(f.h.scene().tweens().ActiveCount(), 0u);
  EXPECT_TRUE(f.h.Logged("CanvasFader - FadeIn"));
}

TEST(CanvasFader, FadeInStartsFromZeroAndReachesOneAfterTheDuration) {
  Fixture f;
  f.h.Start();
  f.screen->SetActive(false);
  f.fader->FadeIn(1.0f, eng::Ease::Linear);
  EXPECT_TRUE(f.screen->activeSelf());
  // Read before any time has passed: the starting value is set by the call itself, not by the
  // first frame.
  EXPECT_FLOAT_EQ(f.alpha(), 0.0f);
  f.h.Advance(0.5);
  // Half of a linear second is 0.5; the 0.02 allowed is slightly more than one frame at 60 Hz.
  EXPECT_NEAR(f.alpha(), 0.5f, 0.02f);
  f.h.Advance(0.5);
  EXPECT_FLOAT_EQ(f.alpha(), 1.0f);
}

TEST(CanvasFader, FadeOutTakesPressesUntilTheScreenTurnsInactiveAtTheEnd) {
  Fixture f;
  f.h.Start();
  f.fader->FadeOut(1.0f, eng::Ease::Linear);
  f.h.Advance(0.9);
  EXPECT_TRUE(f.screen->activeSelf());
  EXPECT_GT(f.alpha(), 0.0f);
  ASSERT_TRUE(f.h.Press("button"));
  EXPECT_EQ(f.clicks, 1);
  // Moves from 0.9 to 1.1 seconds, past the end of the fade, where the screen goes inactive.
  f.h.Advance(0.2);
  EXPECT_FLOAT_EQ(f.alpha(), 0.0f);
  EXPECT_FALSE(f.screen->activeSelf());
  EXPECT_FALSE(f.h.Press("button"));
}

TEST(CanvasFader, AFadeOutOfAnInactiveScreenStillRunsAndANewFadeReplacesARunningOne) {
  Fixture f;
  f.h.Start();
  f.screen->SetActive(false);
  f.fader->FadeOut(1.0f, eng::Ease::Linear);
  EXPECT_TRUE(f.screen->activeSelf());
  f.h.Advance(0.5);
  f.fader->FadeIn(1.0f, eng::Ease::Linear);  // the fade-out must not switch the screen off later
  // Runs to 2.0 seconds in all, beyond the 1.0 at which the replaced fade-out would have ended and
  // the 1.5 at which the fade-in does.
  f.h.Advance(1.5);
  EXPECT_TRUE(f.screen->activeSelf());
  EXPECT_FLOAT_EQ(f.alpha(), 1.0f);
}

TEST(ObjectExpander, ExpandCollapsesAndGrowsAgainWithInOutCubic) {
  Fixture f;
  auto& expander = f.h.scene().CreateObject("expander").AddComponent<rsd::ObjectExpander>();
  expander.targetObject = f.screen;
  f.h.Start();
  expander.Expand();
  EXPECT_FLOAT_EQ(f.screen->transform.localScale.y, 0.0f);
  EXPECT_FLOAT_EQ(f.screen->transform.localScale.x, 1.0f);
  f.h.Advance(0.25);
  // The first half of in-out cubic is 4t³, so a quarter of the way gives 4 × 0.25³ = 0.0625, where
  // a linear growth would already be at 0.25.
  EXPECT_NEAR(f.screen->transform.localScale.y, 0.0625f, 0.02f);
  f.h.Advance(0.8);
  EXPECT_FLOAT_EQ(f.screen->transform.localScale.y, 1.0f);
  expander.Expand();  // already grown: collapses first
  EXPECT_FLOAT_EQ(f.screen->transform.localScale.y, 0.0f);
  f.h.Advance(1.1);
  EXPECT_FLOAT_EQ(f.screen->transform.localScale.y, 1.0f);
}

TEST(TextFlasher, StartsInvisibleWhateverTheLayoutAlphaAndPulsesBetweenZeroAndOne) {
  Fixture f;
  eng::GameObject& label = f.h.scene().CreateObject("label");
  auto& text = label.AddComponent<eng::Text>();
  // The alpha of 0.5 is neither end of the pulse, so the zero read after Start must have been set
  // by the flasher.
  text.color = {0.2f, 0.4f, 0.6f, 0.5f};
  label.AddComponent<rsd::TextFlasher>().textComponent = &text;
  f.h.Start();
  EXPECT_FLOAT_EQ(text.color.a, 0.0f);
  EXPECT_FLOAT_EQ(text.color.r, 0.2f);
  f.h.Advance(0.25);  // out-sine: a quarter period in, well past a linear quarter
  // Out-sine is sin(t × π/2); at t = 0.25 that is sin(π/8), about 0.38.
  EXPECT_NEAR(text.color.a, std::sin(3.14159265f / 8), 0.03f);
  float lo = 1, hi = 0;
  // Four seconds of single frames. The limits stop just short of 0 and 1, because a frame need not
  // land exactly on a turning point.
  for (int i = 0; i < 240; ++i) {
    f.h.Step();
    lo = std::min(lo, text.color.a);
    hi = std::max(hi, text.color.a);
  }
  EXPECT_LT(lo, 0.02f);
  EXPECT_GT(hi, 0.98f);
}

}  // namespace
