// Input mapping without a window: SDL events in, scene presses and text edits out.
#include <SDL.h>

#include <gtest/gtest.h>

#include "platform/headless/Harness.h"
#include "platform/sdl/Demo.h"
#include "platform/sdl/Window.h"

namespace {

using eng::sdl::InputRouter;
using eng::sdl::Viewport;

// Builds a left-button event in window points, the unit SDL reports, not in canvas units or
// pixels. The cast drops fractions, so a target must be more than a point wide to be hit reliably.
// `which` names the device: 0 here for an ordinary mouse, SDL_TOUCH_MOUSEID for a mouse event SDL
// derived from a touch.
SDL_Event Mouse(Uint32 type, float x, float y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = which;
  e.button.x = static_cast<int>(x);
  e.button.y = static_cast<int>(y);
  return e;
}

SDL_Event KeyDown(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  return e;
}

// Each test gets a fresh demo scene, built before the harness starts it. `h` must stay declared
// above `router`, because members are initialised in order and the router is constructed from
// `h.scene()`. Keys the router passes on to the app end up in `keys`, so an empty `keys` means the
// router kept them for itself.
class Input : public ::testing::Test {
 protected:
  void SetUp() override {
    demo = eng::sdl::BuildDemoScene(h.scene());
    h.Start();
  }
  eng::headless::Harness h;
  eng::sdl::DemoScene demo;
  std::vector<SDL_Keycode> keys;
  InputRouter router{h.scene(), [this](SDL_Keycode k) {
                       keys.push_back(k);
                       return true;
                     }};
};

// Maps the button's centre from canvas to pixels and then to points, and expects the router to
// undo both steps. At 2 pixels per point a button at pixel 400 is clicked at point 200. The
// 1000x1280 case has bars left and right; 540x1200 has spare height, since a canvas 540 wide is
// only 960 high.
TEST_F(Input, ClicksReachTheButtonAtAnyWindowSizeAndDensity) {
  struct Case {
    int pixelW, pixelH;
    float pixelsPerPoint;
  };
  const eng::Vec2 target = demo.gradientButton->WorldRect().Center();
  // Counts up over the cases because the demo's click counter is not reset between them.
  int expected = 0;
  for (const Case& c : {Case{720, 1280, 1}, Case{720, 1280, 2}, Case{1000, 1280, 1}, Case{540, 1200, 1.5f}}) {
    const Viewport v = Viewport::Fit(c.pixelW, c.pixelH);
    router.SetViewport(v, c.pixelsPerPoint);
    // ToPixels converts a rect, so a rect of zero size stands for a single point.
    const SDL_FRect px = v.ToPixels({target.x, target.y, 0, 0});
    router.Handle(Mouse(SDL_MOUSEBUTTONDOWN, px.x / c.pixelsPerPoint, px.y / c.pixelsPerPoint));
    router.Handle(Mouse(SDL_MOUSEBUTTONUP, px.x / c.pixelsPerPoint, px.y / c.pixelsPerPoint));
    h.Step();
    EXPECT_EQ(*demo.buttonClicks, ++expected) << c.pixelW << "x" << c.pixelH << " @" << c.pixelsPerPoint;
  }
  // Outside the button: nothing.
  router.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5));
  router.Handle(Mouse(SDL_MOUSEBUTTONUP, 5, 5));
  h.Step();
  EXPECT_EQ(*demo.buttonClicks, expected);
}

// SDL can report one tap twice, as finger events and as mouse events carrying SDL_TOUCH_MOUSEID.
// The two streams are interleaved here the way a real tap would deliver them, and together they
// must make one click, not two.
TEST_F(Input, TouchPressesOnceEvenWithTheMouseEventsSdlMakesFromIt) {
  const Viewport v = Viewport::Fit(720, 1280);
  router.SetViewport(v, 1);
  const eng::Vec2 target = demo.gradientButton->WorldRect().Center();
  const SDL_FRect px = v.ToPixels({target.x, target.y, 0, 0});
  SDL_Event down{}, up{};
  down.type = SDL_FINGERDOWN;
  // Finger positions are fractions of the window from 0 to 1, unlike mouse positions, hence the
  // division by the window's size.
  down.tfinger.x = px.x / 720;
  down.tfinger.y = px.y / 1280;
  // Copied after the position is set, so that the finger lifts where it landed; only the type
  // differs.
  up = down;
  up.type = SDL_FINGERUP;
  router.Handle(down);
  router.Handle(Mouse(SDL_MOUSEBUTTONDOWN, px.x, px.y, SDL_TOUCH_MOUSEID));
  router.Handle(up);
  router.Handle(Mouse(SDL_MOUSEBUTTONUP, px.x, px.y, SDL_TOUCH_MOUSEID));
  h.Step();
  EXPECT_EQ(*demo.buttonClicks, 1);
}

// Keypad digits and keypad Enter arrive as their main-keyboard twins, and the Back key as Escape,
// so the app needs to handle one code for each. The second half covers PressObject, which clicks
// an object without a pointer and returns false when the object is inactive.
TEST_F(Input, KeysGoToTheAppNormalised) {
  for (SDL_Keycode k : {SDLK_1, SDLK_KP_4, SDLK_KP_ENTER, SDLK_ESCAPE, SDLK_AC_BACK}) router.Handle(KeyDown(k));
  EXPECT_EQ(keys, (std::vector<SDL_Keycode>{SDLK_1, SDLK_4, SDLK_RETURN, SDLK_ESCAPE, SDLK_ESCAPE}));
  EXPECT_TRUE(eng::sdl::PressObject(h.scene(), *demo.gradientButton));
  h.Step();
  EXPECT_EQ(*demo.buttonClicks, 1);
  demo.gradientButton->SetActive(false);
  EXPECT_FALSE(eng::sdl::PressObject(h.scene(), *demo.gradientButton));
}

TEST_F(Input, TextFieldTakesTypingAndTheInputMethodsComposition) {
  const Viewport v = Viewport::Fit(720, 1280);
  router.SetViewport(v, 1);
  auto& field = *demo.input->GetComponent<eng::InputField>();
  // The demo scene may have given the field a text and a pending composition; both would upset the
  // exact comparisons below.
  field.text.clear();
  field.composition.clear();
  field.digitsOnly = true;
  field.characterLimit = 4;
  std::string ended;
  int endings = 0;
  field.onEndEdit = [&](const std::string& t) {
    ended = t;
    ++endings;
  };
  const eng::Vec2 c = demo.input->WorldRect().Center();
  const SDL_FRect px = v.ToPixels({c.x, c.y, 0, 0});
  router.Handle(Mouse(SDL_MOUSEBUTTONDOWN, px.x, px.y));
  router.Handle(Mouse(SDL_MOUSEBUTTONUP, px.x, px.y));
  ASSERT_TRUE(field.focused());

  SDL_Event edit{};
  // A composition is shown as the input method sends it, full-width digits included; the digit
  // filter and the limit are checked on the committed text.
  edit.type = SDL_TEXTEDITING;
  SDL_strlcpy(edit.edit.text, "１２", sizeof(edit.edit.text));
  router.Handle(edit);
  EXPECT_EQ(field.composition, "１２");
  router.Handle(KeyDown(SDLK_BACKSPACE));  // belongs to the input method while composing
  router.Handle(KeyDown(SDLK_RETURN));
  EXPECT_EQ(endings, 0);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // The letter is dropped first and the limit then counts what is left: 1, 2, 3 and 4 fit, 5 is
  // one too many.
  SDL_strlcpy(text.text.text, "12a345", sizeof(text.text.text));
  router.Handle(text);
  EXPECT_EQ(field.composition, "");
  EXPECT_EQ(field.text, "1234");  // digits only, four at most
  router.Handle(KeyDown(SDLK_BACKSPACE));
  EXPECT_EQ(field.text, "123");
  router.Handle(KeyDown(SDLK_1));  // typed into the field, not an answer shortcut
  EXPECT_TRUE(keys.empty());
  // Return ends the edit and is used up by it. The same key pressed again below, with no field
  // focused, is the first to reach `keys`, which is why exactly one entry is expected there.
  router.Handle(KeyDown(SDLK_RETURN));
  EXPECT_EQ(endings, 1);
  EXPECT_EQ(ended, "123");
  EXPECT_FALSE(field.focused());
  router.Handle(KeyDown(SDLK_RETURN));
  EXPECT_EQ(keys, std::vector<SDL_Keycode>{SDLK_RETURN});

  // Clicking elsewhere ends an edit too.
  field.Focus();
  // The press alone ends the edit; no release is sent before the checks.
  router.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5));
  EXPECT_EQ(endings, 2);
  EXPECT_FALSE(field.focused());
}

// A field that selects all on focus: a click on its text selects it, and the input method's
// composition and the committed text replace it rather than join it.
TEST_F(Input, ATypedTextReplacesTheSelectedOne) {
  const Viewport v = Viewport::Fit(720, 1280);
  router.SetViewport(v, 1);
  auto& field = *demo.input->GetComponent<eng::InputField>();
  field.text.clear();
  field.composition.clear();
  // Fills the field through Insert, then asks for select-all before the click, since the selection
  // is made at the moment of focus.
  ASSERT_TRUE(field.Insert("1"));  // a number shown before
  field.selectAllOnFocus = true;
  const eng::Vec2 c = demo.input->WorldRect().Center();
  const SDL_FRect px = v.ToPixels({c.x, c.y, 0, 0});
  router.Handle(Mouse(SDL_MOUSEBUTTONDOWN, px.x, px.y));
  router.Handle(Mouse(SDL_MOUSEBUTTONUP, px.x, px.y));
  ASSERT_TRUE(field.focused());
  EXPECT_TRUE(field.allSelected());
  SDL_Event edit{};
  edit.type = SDL_TEXTEDITING;
  SDL_strlcpy(edit.edit.text, "１２１７５", sizeof(edit.edit.text));
  router.Handle(edit);
  EXPECT_EQ(field.text, "1");  // still there until the input method commits
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "１２１７５", sizeof(text.text.text));
  router.Handle(text);
  EXPECT_EQ(field.text, "１２１７５");
  EXPECT_FALSE(field.allSelected());
  // The selection was used up by the first commit, so a second one is appended: the full-width
  // digits stay and the 0 joins them.
  SDL_strlcpy(text.text.text, "0", sizeof(text.text.text));
  router.Handle(text);
  EXPECT_EQ(field.text, "１２１７５0");
}

// A finger that scrolls a list of buttons presses none of them; a tap, even a slightly shaky one,
// still does.
TEST_F(Input, ScrollingAListDoesNotClickTheButtonItStartedOn) {
  // Plays a press, a move and a release for three distances. No travel and half of kTapSlop still
  // count as taps; 100 is a scroll and gives no click. At 720x1280 with one pixel per point, a
  // point equals a canvas unit, so the distances need no conversion.
  const Viewport v = Viewport::Fit(720, 1280);
  router.SetViewport(v, 1);
  eng::GameObject& row = *demo.scrollContent->Find("Row1");
  int clicks = 0, ups = 0;
  eng::Button& button = row.AddComponent<eng::Button>();
  button.onClick = [&clicks] { ++clicks; };
  button.onPointerUp = [&ups] { ++ups; };
  auto& scroll = *demo.scrollView->GetComponent<eng::ScrollRect>();
  const auto at = [&](float dy) {
    const eng::Vec2 c = row.WorldRect().Center();
    const SDL_FRect px = v.ToPixels({c.x, c.y + dy, 0, 0});
    return px;
  };
  struct Case {
    float travel;
    int clicks;
  };
  for (const Case& c : {Case{0, 1}, Case{InputRouter::kTapSlop / 2, 1}, Case{100, 0}}) {
    // Every case starts from the top again, as the one before may have scrolled the list.
    scroll.verticalNormalizedPosition = 1.0f;  // the row in the middle of the view
    scroll.Apply();
    clicks = 0;
    ups = 0;
    const SDL_FRect start = at(0);
    router.Handle(Mouse(SDL_MOUSEBUTTONDOWN, start.x, start.y));
    h.Step();
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = static_cast<int>(start.x);
    // Window y grows downwards, so subtracting the travel moves the finger up.
    move.motion.y = static_cast<int>(start.y - c.travel);
    move.motion.state = SDL_BUTTON_LMASK;
    router.Handle(move);
    h.Step();
    // Released over the same row, which followed the finger.
    const SDL_FRect end = at(0);
    router.Handle(Mouse(SDL_MOUSEBUTTONUP, end.x, end.y));
    h.Step();
    EXPECT_EQ(clicks, c.clicks) << c.travel;
    // The button hears of the release even when the click is withheld; otherwise it could stay
    // drawn as pressed after a scroll.
    EXPECT_EQ(ups, 1) << c.travel;
    EXPECT_FALSE(button.pressed()) << c.travel;
  }
}

// Position 1 is the top of the list and 0 the bottom, and 600 canvas units of travel lie between
// them. Scrolling down by some distance therefore lowers the position by that distance over 600.
TEST_F(Input, WheelAndDragScrollTheViewUnderThePointer) {
  const Viewport v = Viewport::Fit(720, 1280);
  router.SetViewport(v, 1);
  auto& scroll = *demo.scrollView->GetComponent<eng::ScrollRect>();
  const eng::Vec2 c = demo.scrollView->WorldRect().Center();
  const SDL_FRect px = v.ToPixels({c.x, c.y, 0, 0});
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = static_cast<int>(px.x);
  move.motion.y = static_cast<int>(px.y);
  // The wheel event built below carries no position, so the router has to know from this move what
  // lies under the pointer.
  router.Handle(move);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = -1;
  wheel.wheel.preciseY = -1;
  router.Handle(wheel);
  EXPECT_NEAR(scroll.verticalNormalizedPosition, 1 - InputRouter::kWheelStep / 600, 1e-4);
  // Dragging up by 100 canvas units moves the content up by as much.
  router.Handle(Mouse(SDL_MOUSEBUTTONDOWN, px.x, px.y));
  move.motion.y = static_cast<int>(px.y) - 100;
  move.motion.state = SDL_BUTTON_LMASK;
  router.Handle(move);
  // The drag adds to what the wheel has already scrolled: 100 more units, or one sixth of the
  // range.
  EXPECT_NEAR(scroll.verticalNormalizedPosition, 1 - (InputRouter::kWheelStep + 100) / 600, 1e-4);
  // Outside any scroll view the wheel does nothing.
  move.motion.x = 5;
  move.motion.y = 5;
  move.motion.state = 0;
  router.Handle(move);
  // Read after the move, so that the comparison covers the wheel alone.
  const float before = scroll.verticalNormalizedPosition;
  router.Handle(wheel);
  EXPECT_EQ(scroll.verticalNormalizedPosition, before);
}

}  // namespace
