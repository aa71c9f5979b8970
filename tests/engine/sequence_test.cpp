#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/Harness.h"

namespace {

using eng::headless::Harness;

struct Recorder {
  std::vector<std::string> steps;
  std::vector<long> frames;
};

eng::Task WaitOnce(Recorder& r, eng::Scene& scene, double seconds) {
  r.steps.push_back("first");
  co_await eng::Wait(seconds);
  r.steps.push_back("after");
  r.frames.push_back(scene.frameCount());
}

TEST(Sequence, FirstStepRunsInsideTheStartCall) {
  Harness h;
  h.Start();
  Recorder r;
  h.scene().StartSequence(WaitOnce(r, h.scene(), 1.0));
  EXPECT_EQ(r.steps, std::vector<std::string>{"first"});
}

TEST(Sequence, WaitResumesInTheFirstFrameAtOrPastItsTime) {
  struct Case {
    double wait;
    long frame;  // at 60 Hz, starting at time 0
  };
  for (const Case c : {Case{1.0, 60}, Case{0.5, 30}, Case{0.01, 1}, Case{0.0, 1}, Case{1.01, 61}}) {
    Harness h;
    h.Start();
    Recorder r;
    h.scene().StartSequence(WaitOnce(r, h.scene(), c.wait));
    h.Advance(2.0);
    ASSERT_EQ(r.frames.size(), 1u) << c.wait;
    EXPECT_EQ(r.frames[0], c.frame) << "wait " << c.wait;
  }
}

TEST(Sequence, StoppingMidWaitRunsNoLaterStep) {
  Harness h;
  h.Start();
  Recorder r;
  eng::SequenceHandle handle = h.scene().StartSequence(WaitOnce(r, h.scene(), 1.0));
  h.Advance(0.5);
  EXPECT_TRUE(handle.IsRunning());
  handle.Stop();
  EXPECT_FALSE(handle.IsRunning());
  h.Advance(2.0);
  EXPECT_EQ(r.steps, std::vector<std::string>{"first"});
  handle.Stop();  // a second stop is harmless
}

eng::Task Child(Recorder& r) {
  r.steps.push_back("child-start");
  co_await eng::Wait(0.5);
  r.steps.push_back("child-end");
}

eng::Task Parent(Recorder& r) {
  r.steps.push_back("parent-start");
  co_await Child(r);
  r.steps.push_back("parent-after-child");
  co_await eng::NextFrame();
  r.steps.push_back("parent-end");
}

TEST(Sequence, SubSequencesRunInsideTheirParentAndStopWithIt) {
  {
    Harness h;
    h.Start();
    Recorder r;
    h.scene().StartSequence(Parent(r));
    EXPECT_EQ(r.steps, (std::vector<std::string>{"parent-start", "child-start"}));
    h.Advance(1.0);
    EXPECT_EQ(r.steps, (std::vector<std::string>{"parent-start", "child-start", "child-end", "parent-after-child", "parent-end"}));
  }
  {
    Harness h;
    h.Start();
    Recorder r;
    auto handle = h.scene().StartSequence(Parent(r));
    h.Advance(0.25);
    handle.Stop();
    h.Advance(1.0);
    EXPECT_EQ(r.steps, (std::vector<std::string>{"parent-start", "child-start"}));
  }
}

eng::Task Failing(Recorder& r) {
  r.steps.push_back("before");
  co_await eng::NextFrame();
  throw std::runtime_error("index out of range");
}

TEST(Sequence, AFailureEndsOnlyThatSequenceAndIsLogged) {
  Harness h;
  h.Start();
  Recorder failing, healthy;
  h.scene().StartSequence(Failing(failing), nullptr, "Failing");
  h.scene().StartSequence(WaitOnce(healthy, h.scene(), 0.1));
  h.Advance(0.5);
  EXPECT_EQ(h.scene().sequenceFailures(), 1);
  EXPECT_TRUE(h.Logged("Sequence Failing failed: index out of range"));
  EXPECT_EQ(healthy.steps.size(), 2u);
  EXPECT_EQ(h.scene().RunningSequences(), 0u);
}

TEST(Sequence, DestroyingTheOwnerStopsTheSequence) {
  Harness h;
  eng::GameObject& owner = h.scene().CreateObject("owner");
  h.Start();
  Recorder r;
  h.scene().StartSequence(WaitOnce(r, h.scene(), 1.0), &owner);
  owner.Destroy();
  h.Advance(2.0);
  EXPECT_EQ(r.steps, std::vector<std::string>{"first"});
}

TEST(Sequence, WaitOutsideARunningSequenceFailsCleanly) {
  Harness h;
  h.Start();
  Recorder r;
  eng::Task t = WaitOnce(r, h.scene(), 1.0);  // never started: destroying it runs nothing
  EXPECT_TRUE(t.valid());
  EXPECT_TRUE(r.steps.empty());
}

}  // namespace
