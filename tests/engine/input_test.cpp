#include <gtest/gtest.h>

#include "platform/headless/Harness.h"

namespace {

using eng::headless::Harness;

struct Screen {
  eng::GameObject* root;
  eng::GameObject* lower;
  eng::GameObject* upper;
  int lowerClicks = 0;
  int upperClicks = 0;
};

eng::GameObject& MakeButton(eng::GameObject& parent, const std::string& name, eng::Vec2 pos, int& clicks) {
  eng::GameObject& b = parent.CreateChild(name);
  b.transform.localPosition = pos;
  b.transform.size = {200, 100};
  b.AddComponent<eng::Image>();
  b.AddComponent<eng::Button>().onClick = [&clicks] { ++clicks; };
  return b;
}

TEST(Input, TheTopmostButtonUnderThePointerTakesTheClick) {
  Harness h;
  Screen s;
  eng::GameObject& root = h.scene().CreateObject("root");
  root.transform.pivot = {0, 0};
  root.transform.size = {720, 1280};
  s.lower = &MakeButton(root, "lower", {360, 640}, s.lowerClicks);
  s.upper = &MakeButton(root, "upper", {400, 640}, s.upperClicks);  // overlaps, drawn later
  h.Start();
  ASSERT_TRUE(h.Press("upper"));
  EXPECT_EQ(s.upperClicks, 1);
  EXPECT_EQ(s.lowerClicks, 0);
  // The part of the lower button the upper one does not cover still works.
  h.scene().PointerDown({270, 640});
  h.scene().PointerUp({270, 640});
  h.Step();
  EXPECT_EQ(s.lowerClicks, 1);
  // Where they overlap, the lower one cannot be pressed.
  EXPECT_FALSE(h.Press("lower"));
}

TEST(Input, OverlaysBlockButtonsBeneathUnlessTheyLetRaycastsThrough) {
  Harness h;
  int clicks = 0;
  eng::GameObject& root = h.scene().CreateObject("root");
  root.transform.pivot = {0, 0};
  root.transform.size = {720, 1280};
  MakeButton(root, "button", {360, 640}, clicks);
  eng::GameObject& overlay = h.scene().CreateObject("overlay");
  overlay.AddComponent<eng::Canvas>().sortingOrder = 10;
  overlay.transform.pivot = {0, 0};
  overlay.transform.size = {720, 1280};
  overlay.AddComponent<eng::Image>();
  h.Start();
  EXPECT_EQ(h.scene().HitTest({360, 640}), nullptr);
  overlay.AddComponent<eng::CanvasGroup>().blocksRaycasts = false;
  EXPECT_NE(h.scene().HitTest({360, 640}), nullptr);
  overlay.SetActive(false);
  ASSERT_TRUE(h.Press("button"));
  EXPECT_EQ(clicks, 1);
}

TEST(Input, ReleaseElsewhereOrOnAnInactiveButtonIsNoClick) {
  Harness h;
  int clicks = 0;
  int downs = 0, ups = 0;
  eng::GameObject& root = h.scene().CreateObject("root");
  root.transform.pivot = {0, 0};
  root.transform.size = {720, 1280};
  eng::GameObject& b = MakeButton(root, "button", {360, 640}, clicks);
  b.GetComponent<eng::Button>()->onPointerDown = [&] { ++downs; };
  b.GetComponent<eng::Button>()->onPointerUp = [&] { ++ups; };
  h.Start();
  h.scene().PointerDown({360, 640});
  h.Step();
  EXPECT_TRUE(b.GetComponent<eng::Button>()->pressed());
  h.scene().PointerUp({10, 10});
  h.Step();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
  b.SetActive(false);
  h.scene().PointerDown({360, 640});
  h.scene().PointerUp({360, 640});
  h.Step();
  EXPECT_EQ(clicks, 0);
  b.SetActive(true);
  b.GetComponent<eng::Button>()->interactable = false;
  EXPECT_EQ(h.scene().HitTest({360, 640}), nullptr);
}

TEST(Input, AScrollViewClipsWhatLiesOutsideIt) {
  Harness h;
  int clicks = 0;
  eng::GameObject& root = h.scene().CreateObject("root");
  root.transform.pivot = {0, 0};
  root.transform.size = {720, 1280};
  eng::GameObject& view = root.CreateChild("view");
  view.transform.localPosition = {360, 640};
  view.transform.size = {720, 400};
  auto& scroll = view.AddComponent<eng::ScrollRect>();
  eng::GameObject& content = view.CreateChild("content");
  content.transform.size = {720, 1200};
  scroll.content = &content;
  scroll.Apply();
  // 100 units below the viewport's top edge: visible at the top, hidden after scrolling down.
  eng::GameObject& item = MakeButton(content, "item", {0, -100}, clicks);
  h.Start();
  EXPECT_TRUE(h.Press(item));
  scroll.verticalNormalizedPosition = 0.0f;
  h.Step();
  EXPECT_FALSE(h.Press(item));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
