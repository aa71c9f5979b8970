// The record screen: the figures of the lifetime record and of this run, the grade, and deleting
// the record behind its confirmation.
#include <gtest/gtest.h>

#include <map>
#include <numeric>

#include "FlowTestSupport.h"
#include "persistence/ConfigValues.h"
#include "platform/headless/HeadlessPorts.h"
#include "records/WeakPointsPanel.h"
#include "text/Text.h"
#include "uikit/sound/Sound.h"
#include "AnswerRows.h"

namespace rsd::testing {
namespace {

using RB = GameEnum::RecordCanvasButton;

constexpr eng::Color kWhite = eng::Color::White();
constexpr eng::Color kGood = config::kGoodTextColor;

// A lifetime record as the player's history left it: `correct` right answers after `wrong` wrong
// ones (so the recent list ends in the right ones), `collected` quizzes in the correct-quiz list.
struct History {
  int wrong = 0;
  int correct = 0;
  int collected = -1;  // the number of right answers when not given
  float best5 = TotalGameRecordManager::kNoTime;
  float best10 = TotalGameRecordManager::kNoTime;
};

void Put(TotalGameRecordManager& t, const History& h) {
  t.TotalQuestionSum = h.wrong + h.correct;
  t.TotalCorrectSum = h.correct;
  t.ResultsList_Recent100.clear();
  for (int i = 0; i < h.correct && t.ResultsList_Recent100.size() < 100; ++i) t.ResultsList_Recent100.push_back(true);
  for (int i = 0; i < h.wrong && t.ResultsList_Recent100.size() < 100; ++i) t.ResultsList_Recent100.push_back(false);
  t.CorrectQuizNumberList.resize(static_cast<std::size_t>(h.collected < 0 ? h.correct : h.collected));
  std::iota(t.CorrectQuizNumberList.begin(), t.CorrectQuizNumberList.end(), 0);
  t.ConsecutiveCorrectAnswersSum = h.correct;
  t.LongestConsecutiveCorrectAnswers = h.correct;
  t.TimeAttackBestTime_5Q = h.best5;
  t.TimeAttackBestTime_10Q = h.best10;
}

class RecordScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    store_ = std::make_shared<eng::headless::MemoryStore>();
    GameHarnessOptions o = FixtureBank();
    o.store = store_;
    g_ = std::make_unique<Game>(o);
    g_->ToTitle();
    g_->settings().Setting_IsSEOn = true;
  }

  void Enter() {
    ASSERT_TRUE(g().Press(TB::RECORD)) << g().lastError;
    EXPECT_TRUE(g().InputLocked());
    g().Advance(2 * kPastFade);
    ASSERT_EQ(g().CurrentScene(), Scene::CONFIRM_RECORD);
    ASSERT_FALSE(g().InputLocked());
  }

  eng::Color ColourOf(const char* name) {
    const eng::GameObject* o = g().Find(name);
    return o != nullptr ? o->GetComponent<eng::Text>()->color : eng::Color{};
  }

  void ExpectLabel(const char* name, const std::string& text, eng::Color colour) {
    EXPECT_EQ(g().TextOf(name), text) << name;
    EXPECT_EQ(ColourOf(name), colour) << name << " \"" << text << "\"";
  }

  // The screen as a fresh install shows it.
  void ExpectEmptyRecord() {
    for (const char* rate : {"totalCorrectRateTextComponent", "totalCorrectRateTextComponent_Recent10",
                             "totalCorrectRateTextComponent_Recent30", "totalCorrectRateTextComponent_Recent100",
                             "currentCorrectRateTextComponent"}) {
      ExpectLabel(rate, "----%", kWhite);
    }
    for (const char* breakdown : {"totalBreakdownTextComponent", "totalBreakdownTextComponent_Recent10",
                                  "totalBreakdownTextComponent_Recent30", "totalBreakdownTextComponent_Recent100",
                                  "currentBreakdownTextComponent"}) {
      EXPECT_EQ(g().TextOf(breakdown), "(0/0)") << breakdown;
    }
    ExpectLabel("longestConsecutiveCorrectAnswersTextComponent", "0", kWhite);
    ExpectLabel("recordCorrectQuizRateTextComponent", "0.000%", kWhite);
    EXPECT_EQ(g().TextOf("recordCorrectQuizBreakdownTextComponent"), "(0/12175)");
    ExpectLabel("timeAttackBestTime_Q5_TextComponent", "99:59.00", kWhite);
    ExpectLabel("timeAttackBestTime_Q10_TextComponent", "99:59.00", kWhite);
    EXPECT_EQ(g().TextOf("recordValuateTextComponent"), "F");
  }

  void ExpectFirstRow() {
    EXPECT_TRUE(g().IsVisible("RecordCanvasButton.BACK_TO_TITLE"));
    EXPECT_TRUE(g().IsVisible("RecordCanvasButton.DELETE_RECORD"));
    EXPECT_FALSE(g().IsVisible("RecordCanvasButton.DELETE_CONFIRM_OK"));
    EXPECT_FALSE(g().IsVisible("RecordCanvasButton.DELETE_CONFIRM_CANCEL"));
    EXPECT_FALSE(g().IsVisible("confirmText"));
  }

  std::int32_t StoredInt(const std::string& key) {
    const auto it = store_->durable().find(key);
    return it == store_->durable().end() ? -1 : std::get<std::int32_t>(it->second);
  }

  Game& g() { return *g_; }
  std::shared_ptr<eng::headless::MemoryStore> store_;
  std::unique_ptr<Game> g_;
};

TEST_F(RecordScreen, AFreshRecordShowsNoFiguresYetAndTheLowestGrade) {
  Enter();
  ExpectEmptyRecord();
  ExpectFirstRow();
  EXPECT_TRUE(g().Logged("BAD2"));
  EXPECT_TRUE(g().Logged("CRR0"));
}

TEST_F(RecordScreen, NineOfNineIsGoodOverallButTooFewForTheLastTen) {
  Put(g().total(), {.correct = 9});
  Enter();
  ExpectLabel("totalCorrectRateTextComponent", "100.0%", kGood);
  EXPECT_EQ(g().TextOf("totalBreakdownTextComponent"), "(9/9)");
  ExpectLabel("totalCorrectRateTextComponent_Recent10", "----%", kWhite);
  EXPECT_EQ(g().TextOf("totalBreakdownTextComponent_Recent10"), "(9/9)");
  ExpectLabel("longestConsecutiveCorrectAnswersTextComponent", "9", kWhite);
  EXPECT_EQ(g().TextOf("recordValuateTextComponent"), "E");
  // The good rate's three log lines: the rate, the border, the verdict.
  EXPECT_TRUE(g().Logged("100"));
  EXPECT_TRUE(g().Logged("90"));
  EXPECT_TRUE(g().Logged("GOOD"));
}

TEST_F(RecordScreen, AHundredRightInOneRunEarnsFivePoints) {
  Put(g().total(), {.correct = 100});
  Enter();
  for (const char* rate : {"totalCorrectRateTextComponent", "totalCorrectRateTextComponent_Recent10",
                           "totalCorrectRateTextComponent_Recent30", "totalCorrectRateTextComponent_Recent100"}) {
    ExpectLabel(rate, "100.0%", kGood);
  }
  EXPECT_EQ(g().TextOf("totalBreakdownTextComponent_Recent10"), "(10/10)");
  EXPECT_EQ(g().TextOf("totalBreakdownTextComponent_Recent30"), "(30/30)");
  EXPECT_EQ(g().TextOf("totalBreakdownTextComponent_Recent100"), "(100/100)");
  ExpectLabel("longestConsecutiveCorrectAnswersTextComponent", "100", kGood);
  // 100 of 12,175 is under one per cent: no colour and no point.
  ExpectLabel("recordCorrectQuizRateTextComponent", "0.821%", kWhite);
  EXPECT_EQ(g().TextOf("recordCorrectQuizBreakdownTextComponent"), "(100/12175)");
  EXPECT_EQ(g().TextOf("recordValuateTextComponent"), "A");
}

TEST_F(RecordScreen, RatesBelowTheBorderAndThisRunOfTheApp) {
  Put(g().total(), {.wrong = 2, .correct = 8});
  g().run().TotalQuestionSum_CurrentGame = 3;
  g().run().TotalCorrectSum_CurrentGame = 2;
  Enter();
  ExpectLabel("totalCorrectRateTextComponent", "80.0%", kWhite);
  ExpectLabel("totalCorrectRateTextComponent_Recent10", "80.0%", kWhite);
  EXPECT_EQ(g().TextOf("totalBreakdownTextComponent_Recent10"), "(8/10)");
  ExpectLabel("totalCorrectRateTextComponent_Recent30", "----%", kWhite);
  EXPECT_EQ(g().TextOf("totalBreakdownTextComponent_Recent30"), "(8/10)");
  ExpectLabel("currentCorrectRateTextComponent", "66.7%", kWhite);
  EXPECT_EQ(g().TextOf("currentBreakdownTextComponent"), "(2/3)");
  EXPECT_TRUE(g().Logged("BAD1"));
  EXPECT_EQ(g().TextOf("recordValuateTextComponent"), "F");
}

// Stored totals that run ahead of the recent list (written by something else than this app):
// the last-N figures are not made up from results that are not there.
TEST_F(RecordScreen, TotalsWithoutTheirRecentListShowNoRecentFigures) {
  Put(g().total(), {.correct = 40});
  g().total().ResultsList_Recent100.resize(5);
  Enter();
  ExpectLabel("totalCorrectRateTextComponent", "100.0%", kGood);
  ExpectLabel("totalCorrectRateTextComponent_Recent10", "----%", kWhite);
  EXPECT_EQ(g().TextOf("totalBreakdownTextComponent_Recent10"), "(40/40)");
  // Lifetime rate and the run of 40 only.
  EXPECT_EQ(g().TextOf("recordValuateTextComponent"), "D");
}

// The weak-points line above the chart: the first-answers text while no concept has enough answers,
// its own text when every rate is good (122 quizzes all right once named three concepts at 100 %),
// and only the concepts below the good rate when some are.
TEST_F(RecordScreen, TheWeakPointsLineNamesOnlyConceptsBelowTheGoodRate) {
  Enter();
  const auto line = [&] {
    EXPECT_TRUE(g().Press(RB::SHOW_WEAK_POINTS)) << g().lastError;
    g().Step();
    const std::string text = g().TextOf("weakestLineText");
    EXPECT_TRUE(g().Press(RB::CLOSE_WEAK_POINTS)) << g().lastError;
    g().Step();
    return text;
  };
  EXPECT_EQ(line(), tx::Get(tx::weakpoints_none_yet));

  std::int64_t attempt = 0;
  const auto answer = [&](bool fuRight) {
    for (int round = 0; round < 2; ++round) {
      for (int quiz = 0; quiz < 60; ++quiz) {
        ++attempt;
        for (const auto q : {eng::Question::Fan, eng::Question::Fu, eng::Question::Score}) {
          g().history().Add(support::Answer(attempt, quiz, q, q != eng::Question::Fu || fuRight));
        }
      }
    }
  };
  answer(true);
  EXPECT_EQ(line(), "苦手な項目はありません（どれも正答率90%以上）");

  // Every fu answered wrong since: the fu concepts fall, the han and score ones stay at 100 %.
  answer(false);
  const std::string mixed = line();
  ASSERT_NE(mixed, NoWeakPointsBelowText(90));
  EXPECT_EQ(mixed.find("100%"), std::string::npos) << mixed;
  const WeakPointsPanel* panel = g().Find("weakPointsPanel")->GetComponent<WeakPointsPanel>();
  int named = 0;
  for (const WeakPoint& p : panel->shown()) {
    const bool inLine = mixed.find(p.label + " " + std::to_string(p.RatePercent()) + "%") != std::string::npos;
    if (!inLine) continue;
    ++named;
    EXPECT_TRUE(p.Enough()) << p.key;
    EXPECT_LT(p.RatePercent(), 90) << p.key;
    EXPECT_EQ(p.key.rfind("fu.", 0), 0u) << p.key << " was answered right every time";
  }
  EXPECT_GE(named, 1) << mixed;
}

TEST(RecordGrade, EachConditionEarnsOnePointUpToTheTopGrade) {
  struct Case {
    History history;
    const char* grade;
    const char* best5;
  };
  const float none = TotalGameRecordManager::kNoTime;
  const Case cases[] = {
      {{}, "F", "99:59.00"},
      {{.correct = 10}, "D", "99:59.00"},                              // overall, last 10
      {{.correct = 30}, "B", "99:59.00"},                              // … last 30, run of 30
      {{.correct = 100, .collected = 122}, "S", "99:59.00"},           // … last 100, 1 % of the bank
      {{.correct = 100, .collected = 244}, "S+", "99:59.00"},          // 2 %
      {{.correct = 100, .collected = 1218}, "S++", "99:59.00"},        // 10 %: eight points
      {{.correct = 100, .collected = 1218, .best5 = 60.0f, .best10 = 120.0f}, "S++", "1:00.00"},  // ten
      {{.best5 = 60.0f}, "E", "1:00.00"},                              // exactly the border counts
      {{.best5 = 60.01f}, "F", "1:00.01"},
      {{.best5 = none, .best10 = 120.0f}, "E", "99:59.00"},
      {{.best5 = 6000.0f}, "F", "99:59.00"},                           // 100 minutes: no time
      {{.best5 = -3.0f}, "F", "99:59.00"},                             // not a time at all
  };
  for (const Case& c : cases) {
    Game g;
    g.ToTitle();
    Put(g.total(), c.history);
    SCOPED_TRACE(std::to_string(c.history.correct) + " right, " + std::to_string(c.history.collected) +
                 " collected, best " + std::to_string(c.history.best5) + " / " + std::to_string(c.history.best10));
    ASSERT_TRUE(g.Press(TB::RECORD));
    g.Advance(2 * kPastFade);
    EXPECT_EQ(g.TextOf("recordValuateTextComponent"), c.grade);
    EXPECT_EQ(g.TextOf("timeAttackBestTime_Q5_TextComponent"), c.best5);
    const bool good5 = std::string(c.best5) != "99:59.00" && c.history.best5 <= 60.0f;
    EXPECT_EQ(g.Find("timeAttackBestTime_Q5_TextComponent")->GetComponent<eng::Text>()->color, good5 ? kGood : kWhite);
  }
}

TEST_F(RecordScreen, DeleteAsksFirstCancelKeepsEverythingAndOkEmptiesTheRecordOnDisk) {
  Put(g().total(), {.wrong = 3, .correct = 40, .best5 = 55.5f});
  g().total().SaveData();
  g().run().TotalQuestionSum_CurrentGame = 5;
  g().run().TotalCorrectSum_CurrentGame = 4;
  g().run().AnswerQuizSum_Ad = 5;
  g().run().LastAnswerQuizIndex = 17;
  Enter();
  const std::string before = g().Dump();

  ASSERT_TRUE(g().Press(RB::DELETE_RECORD)) << g().lastError;
  EXPECT_TRUE(g().Logged("DELETE?"));
  EXPECT_EQ(g().audio.Effects().back(), SoundClips::kSettingNext);
  EXPECT_FALSE(g().InputLocked());
  EXPECT_TRUE(g().IsVisible("confirmText"));
  EXPECT_TRUE(g().IsVisible("RecordCanvasButton.DELETE_CONFIRM_OK"));
  EXPECT_FALSE(g().IsVisible("RecordCanvasButton.BACK_TO_TITLE"));
  EXPECT_FALSE(g().IsVisible("RecordCanvasButton.DELETE_RECORD"));

  ASSERT_TRUE(g().Press(RB::DELETE_CONFIRM_CANCEL)) << g().lastError;
  EXPECT_EQ(g().audio.Effects().back(), SoundClips::kSettingPrevious);
  ExpectFirstRow();
  EXPECT_EQ(g().Dump(), before);
  EXPECT_EQ(g().total().TotalQuestionSum, 43);
  EXPECT_EQ(g().run().LastAnswerQuizIndex, 17);

  ASSERT_TRUE(g().Press(RB::DELETE_RECORD));
  ASSERT_TRUE(g().Press(RB::DELETE_CONFIRM_OK)) << g().lastError;
  EXPECT_EQ(g().audio.Effects().back(), SoundClips::kDelete);
  EXPECT_FALSE(g().InputLocked());
  ExpectEmptyRecord();
  ExpectFirstRow();
  EXPECT_EQ(g().run().AnswerQuizSum_Ad, 0);
  EXPECT_EQ(g().run().LastAnswerQuizIndex, -1);
  // Flushed: a restart reads the empty record.
  EXPECT_EQ(StoredInt("TotalQuestionSumPrefsKey"), 0);
  EXPECT_EQ(StoredInt("TotalCorrectSumPrefsKey"), 0);
  EXPECT_EQ(StoredInt("LongestConsecutiveCorrectAnswersPrefsKey"), 0);
  EXPECT_FLOAT_EQ(std::get<float>(store_->durable().at("TimeAttackBestTime_5Q_PrefsKey")), TotalGameRecordManager::kNoTime);
  GameHarnessOptions o = FixtureBank();
  o.store = store_;
  g_.reset();
  g_ = std::make_unique<Game>(o);
  g().ToTitle();
  Enter();
  ExpectEmptyRecord();
}

TEST_F(RecordScreen, BackReturnsToTheTitleUnderTheLockAndASecondPressIsDropped) {
  Enter();
  const int cursors = g().Effects(SoundClips::kCursor);
  ASSERT_TRUE(g().Press(RB::BACK_TO_TITLE));
  EXPECT_TRUE(g().InputLocked());
  EXPECT_EQ(g().Effects(SoundClips::kCursor), cursors + 1);
  g().Advance(0.5);
  ASSERT_TRUE(g().Press(RB::DELETE_RECORD)) << g().lastError;  // still on screen, fading out
  EXPECT_FALSE(g().IsVisible("confirmText"));
  g().Advance(kPastFade);
  EXPECT_EQ(g().CurrentScene(), Scene::TITLE);
  EXPECT_TRUE(g().InputLocked());
  g().Advance(kPastFade);
  EXPECT_FALSE(g().InputLocked());
  EXPECT_FALSE(g().Find("RecordCanvas")->activeSelf());
  EXPECT_FLOAT_EQ(eng::headless::EffectiveAlpha(*g().Find("TitleCanvas")), 1.0f);
}

// Each entry shows the record as it is then: what was practised since the last visit counts.
TEST_F(RecordScreen, TheFiguresAreReadAgainOnEveryEntry) {
  Enter();
  EXPECT_EQ(g().TextOf("totalBreakdownTextComponent"), "(0/0)");
  ASSERT_TRUE(g().Press(RB::BACK_TO_TITLE));
  g().Advance(2 * kPastFade);
  ASSERT_TRUE(g().Press(TB::START_PRACTICE));
  g().Advance(2 * kPastFade);
  ASSERT_TRUE(g().Press(SB::NORMAL_PRACTICE));
  g().Advance(2 * kPastFade);
  g().FinishRight();
  ASSERT_TRUE(g().Press(QB::BACK_TO_TITLE));
  g().Advance(2 * kPastFade);
  Enter();
  ExpectLabel("totalCorrectRateTextComponent", "100.0%", kGood);
  EXPECT_EQ(g().TextOf("totalBreakdownTextComponent"), "(1/1)");
  ExpectLabel("currentCorrectRateTextComponent", "100.0%", kGood);
  EXPECT_EQ(g().TextOf("currentBreakdownTextComponent"), "(1/1)");
  EXPECT_EQ(g().TextOf("recordCorrectQuizBreakdownTextComponent"), "(1/12175)");
  EXPECT_EQ(g().TextOf("recordCorrectQuizRateTextComponent"), "0.008%");
}

// A browser's answer about persistent storage, set by the test.
struct FixedKeeping : eng::StorageKeeping {
  State state = State::NotAsked;
  State Current() const override { return state; }
};

TEST_F(RecordScreen, TheKeepingLineShowsTheBrowsersLastAnswerAndNothingWithoutOne) {
  using State = eng::StorageKeeping::State;
  // The desktop: no port, no line.
  Enter();
  EXPECT_FALSE(g().IsVisible("storageKeptTextComponent"));
  ASSERT_TRUE(g().Press(RB::BACK_TO_TITLE));
  g().Advance(2 * kPastFade);

  FixedKeeping keeping;
  g().ports().keeping = &keeping;
  const struct {
    State state;
    const char* line;  // "" : hidden
  } cases[] = {
      {State::NotAsked, ""},
      {State::Granted, "このブラウザーは成績を消さずに保存します"},
      {State::Refused, "空き容量が減ると、ブラウザーが成績を消すことがあります"},
      {State::Unsupported, "このブラウザーでは、成績が消されないようにできません"},
      {State::NotAsked, ""},
  };
  for (const auto& c : cases) {
    keeping.state = c.state;
    Enter();
    EXPECT_EQ(g().IsVisible("storageKeptTextComponent"), *c.line != '\0') << c.line;
    if (*c.line != '\0') {
      EXPECT_EQ(g().TextOf("storageKeptTextComponent"), c.line);
    }
    ASSERT_TRUE(g().Press(RB::BACK_TO_TITLE));
    g().Advance(2 * kPastFade);
  }
}

}  // namespace
}  // namespace rsd::testing
