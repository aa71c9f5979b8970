// The answer panels, result marks, caption clearing, counter and the statistics strip.
#include <gtest/gtest.h>

#include "Fixture.h"
#include "persistence/GameConfig.h"
#include "presentation/QuizDisplayBuilder.h"

namespace rsd {
namespace {

using testing::DisplayFixture;

// One fixture serves all five group counts. Rows 0 to r < groups must be on: 3 lights rows 0, 1
// and 2, 7 and 9 both light all seven, 0 and -1 light none. The two totals and the basics line
// appear even when no row does.
TEST(CorrectFuInfoDisplayer, ShowsTotalsAndOnlyTheRowsOfTheGroups) {
  DisplayFixture f;
  for (int groups : {0, 3, 7, 9, -1}) {
    SCOPED_TRACE(groups);
    // Everything Show is expected to reveal is switched off first. Without this, the seven rows
    // lit for 9 would still be on when -1 is tried, and the texts would pass on the state left by
    // the previous count.
    for (auto* row : f.s->mentsuFuObjects) row->SetActive(false);
    f.s->fuSumText->SetActive(false);
    f.s->fusText->SetActive(false);
    f.d.correctFuInfoDisplayer->Show(groups);
    EXPECT_TRUE(f.h.IsVisible("fuSumTextComponent"));
    EXPECT_TRUE(f.h.IsVisible("fusTextComponent[0]"));
    EXPECT_TRUE(f.h.IsVisible("beforeFuText"));
    for (int r = 0; r < 7; ++r) {
      EXPECT_EQ(f.s->mentsuFuObjects[static_cast<std::size_t>(r)]->activeSelf(), r < groups) << r;
    }
  }
}

// Draw fills the texts but leaves the panels hidden, and each displayer then reveals its own panel
// and no other. The fu panel is still hidden at the end because its displayer is not called here.
TEST(CorrectFanAndScoreDisplayers, RevealWhatTheSetterPrepared) {
  DisplayFixture f;
  auto snap = testing::Hand({}, {"1m", "2m", "3m", "4m", "5m", "6m", "7m", "8m", "9m", "1p", "2p", "3p", "4p"}, "4pL");
  snap.yakuList = {{1, 1}};
  f.Draw(snap);
  EXPECT_FALSE(f.h.IsVisible("fansTextComponent"));
  f.d.correctFanInfoDisplayer->Show();
  EXPECT_TRUE(f.h.IsVisible("fansTextComponent"));
  EXPECT_TRUE(f.h.IsVisible("fanSumTextComponent"));
  EXPECT_FALSE(f.h.IsVisible("scoreTextComponent"));
  f.d.correctScoreInfoDisplayer->Show();
  EXPECT_TRUE(f.h.IsVisible("scoreTextComponent"));
  EXPECT_FALSE(f.h.IsVisible("fuSumTextComponent"));
}

// The buttons are made before BuildResultMarks, which takes the finished list and builds marks for
// it, and the harness is started last. The raw pointers refer to objects in the scene of h, so use
// them only while this fixture is alive.
struct Buttons {
  eng::headless::Harness h;
  std::vector<eng::GameObject*> buttons;
  QuizResultMarkFlasher* flasher = nullptr;
  Buttons() {
    auto& screen = h.scene().CreateObject("screen");
    for (int i = 0; i < 4; ++i) {
      auto& b = screen.CreateChild("answerButton" + std::to_string(i));
      b.transform.pivot = {0, 0};
      // The buttons start at x 20, 190, 360 and 530. At 160 wide they leave gaps of 10, so a mark
      // placed over the wrong neighbour would show up in the centre comparison.
      b.transform.localPosition = {20.0f + 170.0f * static_cast<float>(i), 100};
      b.transform.size = {160, 100};
      b.AddComponent<eng::Button>();
      b.AddComponent<eng::Image>();
      buttons.push_back(&b);
    }
    flasher = BuildResultMarks(screen, buttons);
    h.Start();
  }
};

// The flash lasts 1.0 second. The mark is checked at 0.95 and again at 1.05, a little to either
// side of the end, so the result does not hang on the exact frame in which the flash runs out.
TEST(QuizResultMarkFlasher, WrongMarkOnButtonTwoShowsForOneFlashThenHides) {
  Buttons b;
  b.flasher->FlashAnimate(2, GameEnum::QuizResult::WRONG, 1.0);
  EXPECT_TRUE(b.h.IsVisible("wrongMarks[2]"));
  EXPECT_FALSE(b.h.IsVisible("correctMarks[2]"));
  // The marks are indexed by button, so a flash on button 2 must leave the other three alone.
  for (int i : {0, 1, 3}) EXPECT_FALSE(b.h.IsVisible("wrongMarks[" + std::to_string(i) + "]"));
  b.h.Advance(0.95);
  EXPECT_TRUE(b.h.IsVisible("wrongMarks[2]"));
  b.h.Advance(0.1);
  EXPECT_FALSE(b.h.IsVisible("wrongMarks[2]"));
  EXPECT_FALSE(b.h.IsVisible("correctMarks[2]"));
}

TEST(QuizResultMarkFlasher, MarksSitOverTheirButtonAndLetPressesThrough) {
  Buttons b;
  b.flasher->FlashAnimate(1, GameEnum::QuizResult::CORRECT, 1.0);
  // Centres are compared rather than corners, so the mark may differ in size from its button as
  // long as it is centred on it.
  const eng::Vec2 mark = b.h.Find("correctMarks[1]")->WorldRect().Center();
  const eng::Vec2 button = b.buttons[1]->WorldRect().Center();
  EXPECT_FLOAT_EQ(mark.x, button.x);
  EXPECT_FLOAT_EQ(mark.y, button.y);
  int clicks = 0;
  // The press comes while the mark is still showing on top of the button. If the mark took part in
  // hit testing, the click would stop there and the count would stay 0.
  b.buttons[1]->GetComponent<eng::Button>()->onClick = [&] { ++clicks; };
  EXPECT_TRUE(b.h.Press(*b.buttons[1])) << b.h.lastError;
  EXPECT_EQ(clicks, 1);
}

// Four buttons give marks 0 to 3. Index 4 is the first past the end and -1 the first before the
// start; each must be logged with its number, and the call must return instead of indexing the
// list.
TEST(QuizResultMarkFlasher, ButtonWithoutAMarkIsReportedNotCrashed) {
  Buttons b;
  b.flasher->FlashAnimate(4, GameEnum::QuizResult::CORRECT, 1.0);
  b.flasher->FlashAnimate(-1, GameEnum::QuizResult::WRONG, 1.0);
  EXPECT_TRUE(b.h.Logged("QuizResultMarkFlasher - no mark for button 4"));
  EXPECT_TRUE(b.h.Logged("QuizResultMarkFlasher - no mark for button -1"));
}

// The screenshot text is an optional last argument. The first deleter is built without it and must
// leave that object alone; the second is given it and must show it while hiding the same captions.
TEST(ChoiceButtonsTextDeleter, HidesCaptionsAndShowsTheScreenshotTextWhenSet) {
  eng::headless::Harness h;
  auto& screen = h.scene().CreateObject("screen");
  std::vector<eng::GameObject*> captions;
  for (int i = 0; i < 4; ++i) captions.push_back(&screen.CreateChild("caption" + std::to_string(i)));
  auto& shot = screen.CreateChild("screenshotText");
  // Hidden at the start, so if it is on later, DeleteText must have switched it on.
  shot.SetActive(false);
  auto* plain = AddChoiceButtonsTextDeleter(screen, captions);
  plain->DeleteText();
  for (auto* c : captions) EXPECT_FALSE(c->activeSelf());
  EXPECT_FALSE(shot.activeSelf());
  // The captions are switched back on, otherwise the second half would pass on what the first
  // deleter had already hidden.
  for (auto* c : captions) c->SetActive(true);
  auto* withShot = AddChoiceButtonsTextDeleter(screen, captions, &shot);
  withShot->DeleteText();
  for (auto* c : captions) EXPECT_FALSE(c->activeSelf());
  EXPECT_TRUE(shot.activeSelf());
}

// Hiding is checked before showing, so Show has to switch the caption back on rather than find it
// already visible.
TEST(NextQuestionButtonDisplayer, ShowsAndHidesTheCaption) {
  eng::headless::Harness h;
  auto& screen = h.scene().CreateObject("screen");
  auto& caption = screen.CreateChild("nextQuestionButtonText");
  auto* d = AddNextQuestionButtonDisplayer(screen, &caption);
  d->DeleteText();
  EXPECT_FALSE(caption.activeSelf());
  d->Show();
  EXPECT_TRUE(caption.activeSelf());
}

// Each fixed tick adds 100 until the total is reached, and the last step is cut to fit. For 12175,
// 121 ticks give 12,100 and the 122nd stops at 12,175 instead of 12,200. FixedUpdate is called
// directly so that the number of ticks is exact.
TEST(QuizSumCountDisplayer, CountsUpInHundredsToTheCollectionSize) {
  eng::headless::Harness h;
  auto& screen = h.scene().CreateObject("screen");
  auto* counter = BuildQuizSumCounter(screen, {0, 0, 400, 60});
  // Set before Start, so the counter knows its target before the first tick.
  counter->allQuizSum = 12175;
  h.Start();
  EXPECT_EQ(h.TextOf("quizSumCountText"), "【0問】");
  int ticks = 0;
  // Runs n ticks and adds them to the running total in ticks, which lets the test state how many
  // it took to arrive: 1 + 120 + 1 = 122.
  auto tick = [&](int n) {
    for (int i = 0; i < n; ++i, ++ticks) counter->FixedUpdate();
  };
  tick(1);
  EXPECT_EQ(h.TextOf("quizSumCountText"), "【100問】");
  tick(120);
  EXPECT_EQ(h.TextOf("quizSumCountText"), "【12,100問】");
  tick(1);
  EXPECT_EQ(ticks, 122);
  EXPECT_EQ(h.TextOf("quizSumCountText"), "【12,175問】");
  // Ticks after arrival must change neither the text nor displayCounter.
  tick(50);
  EXPECT_EQ(h.TextOf("quizSumCountText"), "【12,175問】");
  EXPECT_EQ(counter->displayCounter, 12175);
}

TEST(QuizSumCountDisplayer, CountsOnFixedTicksOnlyWhileActive) {
  eng::headless::Harness h;
  auto& screen = h.scene().CreateObject("screen");
  auto* counter = BuildQuizSumCounter(screen, {0, 0, 400, 60});
  counter->allQuizSum = 12175;
  h.Start();
  h.Advance(0.2);  // ten fixed ticks at 50 Hz
  // Ten ticks of 100 make 1000. The tolerance of 100 allows for one tick more or less at the edges
  // of the time span.
  EXPECT_NEAR(counter->displayCounter, 1000, 100);
  // The parent is switched off, not the counter itself, so this also shows that the counter stops
  // when an object above it is inactive.
  screen.SetActive(false);
  const int held = counter->displayCounter;
  h.Advance(0.5);
  EXPECT_EQ(counter->displayCounter, held);
}

// The two button groups start in the opposite of the state Draw must leave them in: the answers
// are hidden and the score view is left as created. A Draw that touched neither would therefore
// fail.
struct Strip {
  eng::headless::Harness h;
  eng::GameObject* answers = nullptr;
  eng::GameObject* scoreView = nullptr;
  CurrentQuizSetter* setter = nullptr;
  StatisticsConstants c;
  Strip() {
    auto& screen = h.scene().CreateObject("screen");
    answers = &screen.CreateChild("answerButtonsObject");
    scoreView = &screen.CreateChild("scoreViewButtonsObject");
    answers->SetActive(false);
    setter = BuildStatisticsStrip(screen, {0, 1000, 720, kStatisticsStripHeight}, answers, scoreView).currentQuizSetter;
    h.Start();
  }
  // The result of Find is used directly, so the name must belong to an object that exists and
  // carries a Text.
  eng::Color colorOf(const char* name) { return h.Find(name)->GetComponent<eng::Text>()->color; }
};

// The lifetime rate needs at least one recorded quiz, the recent ones 10 and 30. Below its
// threshold a rate reads "----%" whatever value the snapshot holds, which is why the same three
// rates are passed in every case.
TEST(CurrentQuizSetter, RatesNeedEnoughRecordedQuizzes) {
  struct Case {
    int total;
    const char* lifetime;
    const char* recent10;
    const char* recent30;
  };
  for (const Case c : {Case{0, "----%", "----%", "----%"}, Case{9, "77.8%", "----%", "----%"},
                       Case{10, "77.8%", "90.0%", "----%"}, Case{30, "77.8%", "90.0%", "50.0%"}}) {
    SCOPED_TRACE(c.total);
    Strip s;
    StatisticsSnapshot snap;
    snap.totalQuestionSum = c.total;
    // Integer division: 9 quizzes give 7 correct, 10 give 70 / 9 = 7, and 30 give 210 / 9 = 23, so
    // the breakdowns read (7/9), (7/10) and (23/30).
    snap.totalCorrectSum = c.total * 7 / 9;
    // The rate is fixed at 77.77..., shown as 77.8%, even where the counts would give another
    // figure: 7 of 10 is 70%. Draw must print the rate it is given, not work it out from the sums.
    snap.totalAnswerRate = 7.0f / 9.0f * 100.0f;
    snap.recent10AnswerRate = 90.0f;
    snap.recent30AnswerRate = 50.0f;
    s.setter->Draw(snap, s.c);
    EXPECT_EQ(s.h.TextOf("totalAnswerRateTextComponent"), c.lifetime);
    EXPECT_EQ(s.h.TextOf("recent10AnswerRateTextComponent"), c.recent10);
    EXPECT_EQ(s.h.TextOf("recent30AnswerRateTextComponent"), c.recent30);
    EXPECT_EQ(s.h.TextOf("totalAnswerBreakdownTextComponent"),
              "(" + std::to_string(c.total * 7 / 9) + "/" + std::to_string(c.total) + ")");
    // 90.0 is good, 77.8 and the dashes are white.
    EXPECT_EQ(s.colorOf("totalAnswerRateTextComponent"), s.c.normalTextColor);
    // The good colour goes with the figure shown: the 90.0 in the snapshot must not colour the
    // dashes while there are fewer than 10 quizzes.
    EXPECT_EQ(s.colorOf("recent10AnswerRateTextComponent"), c.total >= 10 ? s.c.goodTextColor : s.c.normalTextColor);
    EXPECT_EQ(s.colorOf("recent30AnswerRateTextComponent"), s.c.normalTextColor);
    EXPECT_TRUE(s.answers->activeSelf());
    EXPECT_FALSE(s.scoreView->activeSelf());
  }
}

// The streak text is empty for zero and negative values, and turns to the good colour at 30 but
// not at 29. The rates of the current run follow the same rule as the lifetime rate, with one
// question as the minimum.
TEST(CurrentQuizSetter, CurrentRunAndStreak) {
  struct Case {
    int streak;
    const char* text;
    bool good;
  };
  for (const Case c : {Case{0, "", false}, Case{-3, "", false}, Case{29, "29問連続正解中", false},
                       Case{30, "30問連続正解中", true}}) {
    SCOPED_TRACE(c.streak);
    Strip s;
    StatisticsSnapshot snap;
    snap.consecutiveCorrectAnswersSum = c.streak;
    snap.totalQuestionSumCurrentGame = c.streak > 0 ? 4 : 0;
    snap.totalCorrectSumCurrentGame = c.streak > 0 ? 3 : 0;
    // Kept at 75 even in the cases with no questions, so the expected "----%" there can only come
    // from the question count being 0.
    snap.currentGameAnswerRate = 75.0f;
    s.setter->Draw(snap, s.c);
    EXPECT_EQ(s.h.TextOf("consecutiveCorrectAnswersTextComponent"), c.text);
    EXPECT_EQ(s.colorOf("consecutiveCorrectAnswersTextComponent"), c.good ? s.c.goodTextColor : s.c.normalTextColor);
    EXPECT_EQ(s.h.TextOf("totalAnswerRateTextComponent_CurrentGame"), c.streak > 0 ? "75.0%" : "----%");
    EXPECT_EQ(s.h.TextOf("totalAnswerBreakdownTextComponent_CurrentGame"), c.streak > 0 ? "(3/4)" : "(0/0)");
  }
}

// The strip reads as a grid: each kind of label starts (and each rate ends) at the same x on both
// rows, nothing in a row runs into its neighbour, and all of it stays inside the strip.
TEST(CurrentQuizSetter, StatisticsStripIsATwoByTwoGrid) {
  Strip s;
  struct Cell {
    const char* caption;
    const char* rate;
    const char* note;  // nullptr: nothing after the rate
  };
  // Indexed by row, then column. The left column has no note in its lower row, while the streak
  // text fills that place in the right one.
  const Cell grid[2][2] = {
      {{"totalAnswerRateCaption", "totalAnswerRateTextComponent", "totalAnswerBreakdownTextComponent"},
       {"currentGameAnswerRateCaption", "totalAnswerRateTextComponent_CurrentGame",
        "totalAnswerBreakdownTextComponent_CurrentGame"}},
      {{"recent10AnswerRateCaption", "recent10AnswerRateTextComponent", nullptr},
       {"recent30AnswerRateCaption", "recent30AnswerRateTextComponent", "consecutiveCorrectAnswersTextComponent"}},
  };
  // An unknown name is reported as a failure and yields an empty rect, so the remaining cells are
  // still checked.
  auto rect = [&](const char* name) {
    const eng::GameObject* o = s.h.Find(name);
    EXPECT_NE(o, nullptr) << name;
    return o != nullptr ? o->WorldRect() : eng::Rect{};
  };
  const eng::Rect strip = rect("statisticsStrip");
  for (int col = 0; col < 2; ++col) {
    const Cell& up = grid[0][col];
    const Cell& low = grid[1][col];
    EXPECT_FLOAT_EQ(rect(up.caption).x, rect(low.caption).x) << col;
    EXPECT_FLOAT_EQ(rect(up.rate).x, rect(low.rate).x) << col;
    // The rates must share their right edge as well as their left one, so their boxes have the
    // same width in both rows.
    EXPECT_FLOAT_EQ(rect(up.rate).x + rect(up.rate).w, rect(low.rate).x + rect(low.rate).w) << col;
    if (low.note != nullptr) {
      EXPECT_FLOAT_EQ(rect(up.note).x, rect(low.note).x) << col;
    }
  }
  for (int row = 0; row < 2; ++row) {
    // Carries the right edge of the last label along the row and across both columns. A label may
    // start exactly where the previous one ends but not before it, and the first may not start
    // left of the strip.
    float right = strip.x;
    for (int col = 0; col < 2; ++col) {
      for (const char* name : {grid[row][col].caption, grid[row][col].rate, grid[row][col].note}) {
        if (name == nullptr) continue;
        const eng::Rect r = rect(name);
        EXPECT_GE(r.x, right) << name;
        EXPECT_FLOAT_EQ(r.y, rect(grid[row][0].caption).y) << name;
        EXPECT_GE(r.y, strip.y) << name;
        EXPECT_LE(r.y + r.h, strip.y + strip.h) << name;
        right = r.x + r.w;
      }
    }
    EXPECT_LE(right, strip.x + strip.w) << row;
  }
  // The upper row sits wholly above the lower one.
  EXPECT_GE(rect(grid[0][0].caption).y, rect(grid[1][0].caption).y + rect(grid[1][0].caption).h);
}

}  // namespace
}  // namespace rsd

namespace rsd {
namespace {

// Neither the flash duration nor the counter's total is passed in here, so both must come from the
// GameConfig in the scene. It is filled in before the harness starts.
TEST(ConfiguredValues, FlashAndCounterReadTheConfigurationService) {
  eng::headless::Harness h;
  auto& services = h.scene().CreateObject("services");
  auto& config = services.AddComponent<GameConfig>();
  config.QuizMarkFlashingDuration = 0.5f;
  config.AllQuizSum = 250;
  auto& screen = h.scene().CreateObject("screen");
  auto& button = screen.CreateChild("answerButton");
  button.transform.size = {160, 100};
  auto* flasher = BuildResultMarks(screen, {&button});
  auto* counter = BuildQuizSumCounter(screen, {0, 0, 400, 60});
  h.Start();
  flasher->FlashAnimate(0, GameEnum::QuizResult::CORRECT);
  EXPECT_TRUE(h.IsVisible("correctMarks[0]"));
  // Just past the configured 0.5 second.
  h.Advance(0.55);
  EXPECT_FALSE(h.IsVisible("correctMarks[0]"));
  // The ticks give 100, 200 and then 250, where the last step is cut to the configured total.
  for (int i = 0; i < 3; ++i) counter->FixedUpdate();
  EXPECT_EQ(h.TextOf("quizSumCountText"), "【250問】");
}

}  // namespace
}  // namespace rsd
