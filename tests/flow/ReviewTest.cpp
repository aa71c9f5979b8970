// The review mode: the selection screen's 復習 button counts the hands due today, a review session
// asks them through the practice flow and records as practice does, and its end offers the weakest
// concept's hands when the history knows enough.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "FlowTestSupport.h"
#include "flow/ReviewScreens.h"
#include "quizdata/MahjongQuizDataManager.h"
#include "records/WeakPointDrill.h"
#include "scene/Shortcuts.h"
#include "scoring/QuizAnswers.h"
#include "scoring/QuizConcepts.h"
#include "AnswerRows.h"

namespace rsd::testing {
namespace {

constexpr std::int64_t kDay = eng::DateTime::kTicksPerDay;
constexpr int kGone = 9999;  // a quiz number the fixture bank does not hold

std::int64_t NowUtc(Game& g) { return g.clock.NowUtc().Ticks(); }

// One recorded quiz of quiz `quiz` at `utcTicks`: its han question, right or missed.
void Played(Game& g, int quiz, std::int64_t utcTicks, bool correct = false) {
  g.history().Add(support::Answer(g.history().NextAttempt(), quiz, eng::Question::Fan, correct).At(utcTicks));
}

ReviewButtonDisplayer& Button(Game& g) { return *g.game.director->reviewButtonDisplayer; }

void ToSelectPractice(Game& g) {
  ASSERT_TRUE(g.Press(TB::START_PRACTICE)) << g.lastError;
  g.Advance(2 * kPastFade);
  ASSERT_EQ(g.CurrentScene(), Scene::SELECT_PRACTICE);
}

void StartReview(Game& g) {
  ASSERT_TRUE(g.Press(SB::REVIEW)) << g.lastError;
  g.Advance(2 * kPastFade);
  ASSERT_EQ(g.CurrentScene(), Scene::QUIZ_FAN);
}

void Next(Game& g) {
  ASSERT_TRUE(g.Press(QB::NEXT_QUIZ)) << g.lastError;
  g.Advance(kPastFade);
  // Every tenth finished quiz brings an interstitial, as in practice.
  if (g.PressableButton("TestAdInterstitialClose")) {
    ASSERT_TRUE(g.PressButton("TestAdInterstitialClose")) << g.lastError;
    g.Advance(0.1);
  }
}

int Current() { return CurrentQuizManager::Instance()->currentQuizNumber; }

TEST(ReviewButton, NamesTheHandsDueTodayOrIsDisabled) {
  struct Miss {
    int quiz;
    double daysAgo;
  };
  struct Case {
    const char* name;
    std::vector<Miss> misses;
    std::string label;
  };
  const std::vector<Case> cases{
      {"nothing missed", {}, "復習する問題なし"},
      {"missed yesterday", {{3, 1.0}}, "復習 1問"},
      {"missed this morning waits for tomorrow", {{3, 0.01}}, "復習する問題なし"},
      {"two due, one not yet", {{5, 2.0}, {3, 1.0}, {7, 0.01}}, "復習 2問"},
      {"a number the bank no longer holds is passed over", {{kGone, 2.0}, {3, 1.0}}, "復習 1問"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Game g;
    g.ToTitle();
    for (const Miss& m : c.misses) Played(g, m.quiz, NowUtc(g) - static_cast<std::int64_t>(m.daysAgo * kDay));
    ToSelectPractice(g);
    EXPECT_EQ(Button(g).label->text, c.label);
    EXPECT_EQ(Button(g).button->interactable, c.label != "復習する問題なし");
  }
}

TEST(ReviewButton, ADisabledButtonTakesNoTapAndMakesNoSound) {
  Game g;
  g.ToTitle();
  g.settings().Setting_IsSEOn = true;
  ToSelectPractice(g);
  ASSERT_FALSE(Button(g).button->interactable);
  const std::size_t sounds = g.audio.Effects().size();
  eng::GameObject& button = Button(g).button->gameObject();
  const eng::Vec2 centre = button.WorldRect().Center();
  g.scene().PointerDown(centre);
  g.scene().PointerUp(centre);
  g.Advance(2 * kPastFade);
  EXPECT_EQ(g.CurrentScene(), Scene::SELECT_PRACTICE);
  EXPECT_EQ(g.audio.Effects().size(), sounds);
  EXPECT_FALSE(g.InputLocked());
  EXPECT_FALSE(CurrentQuizManager::Instance()->fixedPool.has_value());
  EXPECT_FALSE(g.PressButton(ToQualifiedString(SB::REVIEW)));
  // Normal practice beside it is untouched.
  EXPECT_TRUE(g.PressableButton(ToQualifiedString(SB::NORMAL_PRACTICE))) << g.lastError;
}

TEST(ReviewSession, AsksTheDueHandsEarliestFirstAndRecordsAsPractice) {
  Game g;
  g.ToTitle();
  const auto& bank = MahjongQuizDataManager::Instance()->quizDataList;
  for (int n : {12, 4, 30, 20}) {
    ASSERT_TRUE(TargetQuizListManager::HasYakuUnder(bank[static_cast<std::size_t>(n)], SelectionSettings::Current()));
  }
  const std::int64_t now = NowUtc(g);
  Played(g, 12, now - 3 * kDay);
  Played(g, kGone, now - 5 * kDay / 2);
  Played(g, 4, now - 2 * kDay);
  Played(g, 30, now - 3 * kDay / 2);
  Played(g, 20, now - kDay / 24);  // due tomorrow
  const std::size_t rowsBefore = g.history().Entries().size();
  ToSelectPractice(g);
  ASSERT_EQ(Button(g).label->text, "復習 3問");

  StartReview(g);
  EXPECT_EQ(Current(), 12);
  g.Answer(false);
  g.FinishRight();
  Next(g);
  EXPECT_EQ(Current(), 4);
  g.FinishRight();
  Next(g);
  EXPECT_EQ(Current(), 30);
  g.FinishRight();
  Next(g);
  EXPECT_EQ(g.CurrentScene(), Scene::REVIEW_DONE);
  EXPECT_EQ(g.TextOf("reviewDoneTitle"), "今日の復習はすべて終わりました");

  // The record, the solved list and the history as practice keeps them.
  EXPECT_EQ(g.total().TotalQuestionSum, 3);
  EXPECT_EQ(g.total().TotalCorrectSum, 2);
  EXPECT_EQ(g.run().TotalQuestionSum_CurrentGame, 3);
  const auto& solved = g.total().CorrectQuizNumberList;
  EXPECT_EQ(std::set<int>(solved.begin(), solved.end()), (std::set<int>{4, 30}));
  const auto& rows = g.history().Entries();
  ASSERT_EQ(rows.size(), rowsBefore + 9);
  std::vector<int> asked;
  for (std::size_t i = rowsBefore; i < rows.size(); i += 3) asked.push_back(rows[i].quizNumber);
  EXPECT_EQ(asked, (std::vector<int>{12, 4, 30}));
  EXPECT_FALSE(rows[rowsBefore].correct);
  EXPECT_TRUE(rows[rowsBefore + 3].correct);

  // Back on the selection screen the count is today's again: the missed hand waits for tomorrow,
  // the right ones for their next step.
  ASSERT_TRUE(g.Press(QB::BACK_TO_SELECT_PRACTICE)) << g.lastError;
  g.Advance(2 * kPastFade);
  ASSERT_EQ(g.CurrentScene(), Scene::SELECT_PRACTICE);
  EXPECT_EQ(Button(g).label->text, "復習する問題なし");
  EXPECT_FALSE(CurrentQuizManager::Instance()->fixedPool.has_value());
  g.clock.Advance(24 * 3600.0);
  ASSERT_TRUE(g.Press(SB::BACK_TO_TITLE)) << g.lastError;
  g.Advance(2 * kPastFade);
  ToSelectPractice(g);
  EXPECT_EQ(Button(g).label->text, "復習 2問");
  // Normal practice afterwards picks by the settings again, not from a leftover pool.
  ASSERT_TRUE(g.Press(SB::NORMAL_PRACTICE)) << g.lastError;
  g.Advance(2 * kPastFade);
  EXPECT_EQ(g.CurrentScene(), Scene::QUIZ_FAN);
  EXPECT_FALSE(CurrentQuizManager::Instance()->fixedPool.has_value());
}

TEST(ReviewSession, LeavingForTheTitleEndsTheReview) {
  Game g;
  g.ToTitle();
  Played(g, 3, NowUtc(g) - 2 * kDay);
  Played(g, 5, NowUtc(g) - kDay);
  ToSelectPractice(g);
  StartReview(g);
  EXPECT_EQ(Current(), 3);
  g.FinishRight();
  ASSERT_TRUE(g.Press(QB::BACK_TO_TITLE)) << g.lastError;
  g.Advance(2 * kPastFade);
  EXPECT_EQ(g.CurrentScene(), Scene::TITLE);
  EXPECT_FALSE(CurrentQuizManager::Instance()->fixedPool.has_value());
  ToSelectPractice(g);
  EXPECT_EQ(Button(g).label->text, "復習 1問");
  StartReview(g);
  EXPECT_EQ(Current(), 5);
}

TEST(ReviewDone, WithoutEnoughAnswersNothingMoreIsOfferedAndEscapeGoesBack) {
  Game g;
  g.ToTitle();
  Played(g, 3, NowUtc(g) - kDay);
  ToSelectPractice(g);
  StartReview(g);
  g.FinishRight();
  Next(g);
  ASSERT_EQ(g.CurrentScene(), Scene::REVIEW_DONE);
  EXPECT_EQ(g.TextOf("reviewDoneTitle"), "今日の復習はすべて終わりました");
  EXPECT_EQ(g.TextOf("reviewDoneDetail"), "これ以上復習する問題はありません");
  EXPECT_FALSE(g.IsVisible(ToQualifiedString(QB::WEAK_POINT_DRILL)));
  // The quiz's own buttons give way to the panel; Enter has nothing to press.
  EXPECT_FALSE(g.PressableButton(ToQualifiedString(QB::NEXT_QUIZ)));
  EXPECT_FALSE(g.PressableButton(ToQualifiedString(QB::ANSWER1)));
  EXPECT_EQ(PressableButton(g.scene(), ShortcutTargets("Enter", g.scene())), nullptr);
  eng::GameObject* escape = PressableButton(g.scene(), ShortcutTargets("Escape", g.scene()));
  ASSERT_NE(escape, nullptr);
  EXPECT_EQ(escape->name(), ToQualifiedString(QB::BACK_TO_SELECT_PRACTICE));
  ASSERT_TRUE(g.Press(*escape)) << g.lastError;
  g.Advance(2 * kPastFade);
  EXPECT_EQ(g.CurrentScene(), Scene::SELECT_PRACTICE);
  EXPECT_EQ(Button(g).label->text, "復習する問題なし");
  // The quiz screen comes back whole for the next practice.
  ASSERT_TRUE(g.Press(SB::NORMAL_PRACTICE)) << g.lastError;
  g.Advance(2 * kPastFade);
  EXPECT_FALSE(g.IsVisible("reviewDonePanel"));
  EXPECT_TRUE(g.PressableButton(ToQualifiedString(QB::SHOW_ANSWER))) << g.lastError;
  EXPECT_TRUE(g.AnswerButtonName(true).has_value());
}

// The most common yaku of the fixture bank's hands, as a concept key.
std::string CommonYakuKey(const std::vector<QuizData>& bank) {
  std::map<std::string, int> count;
  for (const QuizData& q : bank) {
    const AnswerFanInfo fan = DeriveFan(q, HouseRules{});
    const ConceptInputs in{&fan, nullptr, nullptr, q.jikaze};
    for (const auto& k : QuizConcepts(Question::Fan, in)) ++count[k];
  }
  return std::max_element(count.begin(), count.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

bool HanTests(const QuizData& q, const std::string& key) {
  const AnswerFanInfo fan = DeriveFan(q, HouseRules{});
  const ConceptInputs in{&fan, nullptr, nullptr, q.jikaze};
  const auto keys = QuizConcepts(Question::Fan, in);
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

TEST(ReviewDone, OffersTheWeakestConceptsHandsAndEndsWithoutAFurtherOffer) {
  Game g;
  g.ToTitle();
  const auto& bank = MahjongQuizDataManager::Instance()->quizDataList;
  const std::string weak = CommonYakuKey(bank);
  // One hand due today, then this morning's han answers of the others: every hand with the common
  // yaku missed.
  Played(g, 0, NowUtc(g) - kDay);
  for (std::size_t n = 1; n < bank.size(); ++n) {
    Played(g, static_cast<int>(n), NowUtc(g) - kDay / 48, !HanTests(bank[n], weak));
  }
  ToSelectPractice(g);
  ASSERT_EQ(Button(g).label->text, "復習 1問");
  StartReview(g);
  g.FinishRight();
  const std::unordered_set<int> recent = RecentQuizzes(g.history().Entries());
  Next(g);
  ASSERT_EQ(g.CurrentScene(), Scene::REVIEW_DONE);
  ASSERT_TRUE(g.IsVisible(ToQualifiedString(QB::WEAK_POINT_DRILL)));
  EXPECT_NE(g.TextOf("reviewDoneDetail").find("「" + ConceptLabel(weak) + "」"), std::string::npos)
      << g.TextOf("reviewDoneDetail");
  int fresh = 0;
  for (std::size_t n = 0; n < bank.size(); ++n) fresh += HanTests(bank[n], weak) && !recent.contains(static_cast<int>(n));
  ASSERT_GT(fresh, 0) << "the fixture leaves no fresh hand of the weak concept";
  const int expected = std::min(fresh, kWeakPointDrillSize);
  const std::string offer = g.game.director->reviewDonePanel->offerLabel->text;
  EXPECT_EQ(offer, "弱点から " + std::to_string(expected) + "問");

  ASSERT_TRUE(g.Press(QB::WEAK_POINT_DRILL)) << g.lastError;
  g.Advance(kPastFade);
  std::set<int> drilled;
  for (int i = 0; i < expected; ++i) {
    SCOPED_TRACE("drill hand " + std::to_string(i));
    ASSERT_EQ(g.CurrentScene(), Scene::QUIZ_FAN);
    const int n = Current();
    EXPECT_TRUE(HanTests(bank[static_cast<std::size_t>(n)], weak)) << n;
    EXPECT_FALSE(recent.contains(n)) << n << " was just answered";
    EXPECT_TRUE(drilled.insert(n).second) << n << " asked twice";
    g.FinishRight();
    Next(g);
  }
  ASSERT_EQ(g.CurrentScene(), Scene::REVIEW_DONE);
  EXPECT_EQ(g.TextOf("reviewDoneTitle"), "今日の復習はすべて終わりました");
  EXPECT_FALSE(g.IsVisible(ToQualifiedString(QB::WEAK_POINT_DRILL)));
  EXPECT_EQ(g.total().TotalQuestionSum, 1 + expected);
  EXPECT_EQ(g.total().TotalCorrectSum, 1 + expected);
}

TEST(WeakPointDrill, DrawsFreshHandsOfTheConceptReproducibly) {
  Game g;
  g.ToTitle();
  const auto& bank = MahjongQuizDataManager::Instance()->quizDataList;
  const std::string weak = CommonYakuKey(bank);
  const DrillRules rules;
  std::unordered_set<int> recent;
  for (std::size_t n = 0; n < bank.size() && recent.size() < 3; ++n) {
    if (HanTests(bank[n], weak)) recent.insert(static_cast<int>(n));
  }
  const auto draw = [&](std::uint64_t seed, int count) {
    eng::headless::SeededRandom random(seed);
    return WeakPointDrill(bank, weak, rules, recent, random, count);
  };
  const auto first = draw(7, kWeakPointDrillSize);
  EXPECT_EQ(draw(7, kWeakPointDrillSize), first);
  int fresh = 0;
  for (std::size_t n = 0; n < bank.size(); ++n) fresh += HanTests(bank[n], weak) && !recent.contains(static_cast<int>(n));
  EXPECT_EQ(static_cast<int>(first.size()), std::min(fresh, kWeakPointDrillSize));
  for (int n : first) {
    EXPECT_TRUE(HanTests(bank[static_cast<std::size_t>(n)], weak)) << n;
    EXPECT_FALSE(recent.contains(n)) << n;
  }
  EXPECT_EQ(std::set<int>(first.begin(), first.end()).size(), first.size());
  // Asking for more than there are gives them all; an unknown key or a question not asked, none.
  EXPECT_EQ(static_cast<int>(draw(7, 1000).size()), fresh);
  EXPECT_TRUE(draw(7, 0).empty());
  eng::headless::SeededRandom random(1);
  EXPECT_TRUE(WeakPointDrill(bank, "nonsense", rules, recent, random).empty());
  DrillRules noHan;
  noHan.asked = AskedQuestions(false, true, true);
  std::vector<WeakPoint> points{{weak, "x", 10, 0}};
  EXPECT_FALSE(WeakestAskedConcept(points, noHan).has_value());
  EXPECT_TRUE(WeakestAskedConcept(points, rules).has_value());
  points[0].answers = WeakPoint::kEnough - 1;
  EXPECT_FALSE(WeakestAskedConcept(points, rules).has_value());
}

}  // namespace
}  // namespace rsd::testing
