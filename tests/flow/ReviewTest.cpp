// The review mode: the selection screen's 復習 button counts the skills due today (concepts, cells
// and missed hands, each with the hand that asks it), a review session asks them through the
// practice flow and records as practice does, a concept missed comes back a few quizzes later, and
// the end offers the weakest concept's hands when the history knows enough.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "FlowTestSupport.h"
#include "flow/ReviewScreens.h"
#include "quizdata/MahjongQuizDataManager.h"
#include "records/SkillReview.h"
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

std::vector<ReviewPick> Session(Game& g) { return g.game.director->ReviewSession(); }

const QuizData& BankHand(int n) { return MahjongQuizDataManager::Instance()->quizDataList[static_cast<std::size_t>(n)]; }

// The skills quiz `n`'s question tests under the current settings.
std::vector<std::string> SkillsOfQuiz(Game& g, int n, Question question) {
  const QuizData& q = BankHand(n);
  return SkillsOf(question, q, Derive(q, g.settings().HouseRules()), g.settings().setting_FuAnswerType);
}

bool Tests(Game& g, int n, const std::string& key) {
  for (const Question question : {Question::Fan, Question::Fu, Question::Score}) {
    const auto skills = SkillsOfQuiz(g, n, question);
    if (std::find(skills.begin(), skills.end(), key) != skills.end()) return true;
  }
  return false;
}

std::set<std::string> Keys(const std::vector<ReviewPick>& picks) {
  std::set<std::string> keys;
  for (const ReviewPick& p : picks) keys.insert(p.key);
  return keys;
}

// Answers the session's quizzes right until the done panel, at most `limit` of them.
int FinishSession(Game& g, int limit = 60) {
  int asked = 0;
  while (g.CurrentScene() != Scene::REVIEW_DONE && asked < limit) {
    g.FinishRight();
    Next(g);
    ++asked;
  }
  return asked;
}

TEST(ReviewButton, CountsTheSkillsDueTodayOrIsDisabled) {
  struct Miss {
    int quiz;
    double daysAgo;
  };
  struct Case {
    const char* name;
    std::vector<Miss> misses;
    std::vector<int> dueHands;  // the missed hands that must be in the session
    std::vector<int> notDue;    // and the ones that must not
  };
  const std::vector<Case> cases{
      {"nothing missed", {}, {}, {}},
      {"missed yesterday", {{3, 1.0}}, {3}, {}},
      {"missed this morning waits for tomorrow", {{3, 0.01}}, {}, {3}},
      {"two due, one not yet", {{5, 2.0}, {3, 1.0}, {7, 0.01}}, {5, 3}, {7}},
      {"a number the bank no longer holds is passed over", {{kGone, 2.0}, {3, 1.0}}, {3}, {kGone}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Game g;
    g.ToTitle();
    for (const Miss& m : c.misses) Played(g, m.quiz, NowUtc(g) - static_cast<std::int64_t>(m.daysAgo * kDay));
    ToSelectPractice(g);
    const auto picks = Session(g);
    const std::set<std::string> keys = Keys(picks);
    EXPECT_EQ(Button(g).label->text, ReviewButtonDisplayer::LabelFor(static_cast<int>(picks.size())));
    EXPECT_EQ(Button(g).button->interactable, !picks.empty());
    for (int n : c.dueHands) EXPECT_TRUE(keys.contains(HandKey(n))) << n;
    for (int n : c.notDue) EXPECT_FALSE(keys.contains(HandKey(n))) << n;
    // Beside the hands, the yaku their han questions missed, each with another hand that tests it.
    std::set<std::string> missed;
    for (int n : c.dueHands) {
      for (const auto& k : SkillsOfQuiz(g, n, Question::Fan)) missed.insert(k);
    }
    for (const ReviewPick& p : picks) {
      if (IsHandKey(p.key)) continue;
      EXPECT_TRUE(missed.contains(p.key)) << p.key;
      EXPECT_TRUE(Tests(g, p.quizNumber, p.key)) << p.key << " with " << p.quizNumber;
      for (const Miss& m : c.misses) EXPECT_NE(p.quizNumber, m.quiz) << p.key << ": not a fresh hand";
    }
    if (!c.dueHands.empty()) {
      EXPECT_GT(picks.size(), c.dueHands.size()) << "no concept came due";
    }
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

TEST(ReviewSession, AsksEachDueSkillWithItsHandAndRecordsAsPractice) {
  Game g;
  g.ToTitle();
  const std::int64_t now = NowUtc(g);
  Played(g, 12, now - 3 * kDay);
  Played(g, kGone, now - 5 * kDay / 2);
  Played(g, 4, now - 2 * kDay);
  Played(g, 20, now - kDay / 24);  // due tomorrow
  const std::size_t rowsBefore = g.history().Entries().size();
  ToSelectPractice(g);
  const auto picks = Session(g);
  ASSERT_GE(picks.size(), 3u);
  ASSERT_EQ(Button(g).label->text, ReviewButtonDisplayer::LabelFor(static_cast<int>(picks.size())));
  EXPECT_FALSE(Keys(picks).contains(HandKey(20)));
  std::set<int> hands;
  for (const ReviewPick& p : picks) EXPECT_TRUE(hands.insert(p.quizNumber).second) << p.quizNumber << " twice";

  StartReview(g);
  for (std::size_t i = 0; i < picks.size(); ++i) {
    SCOPED_TRACE(picks[i].key);
    ASSERT_EQ(g.CurrentScene(), Scene::QUIZ_FAN);
    EXPECT_EQ(Current(), picks[i].quizNumber);
    g.FinishRight();
    Next(g);
  }
  EXPECT_EQ(g.CurrentScene(), Scene::REVIEW_DONE);
  EXPECT_EQ(g.TextOf("reviewDoneTitle"), "今日の復習はすべて終わりました");

  // The record, the solved list and the history as practice keeps them.
  EXPECT_EQ(g.total().TotalQuestionSum, static_cast<int>(picks.size()));
  EXPECT_EQ(g.total().TotalCorrectSum, static_cast<int>(picks.size()));
  const auto& solved = g.total().CorrectQuizNumberList;
  EXPECT_EQ(std::set<int>(solved.begin(), solved.end()), hands);
  ASSERT_EQ(g.history().Entries().size(), rowsBefore + 3 * picks.size());

  // Back on the selection screen: what was answered right today is not due again today.
  ASSERT_TRUE(g.Press(QB::BACK_TO_SELECT_PRACTICE)) << g.lastError;
  g.Advance(2 * kPastFade);
  ASSERT_EQ(g.CurrentScene(), Scene::SELECT_PRACTICE);
  EXPECT_EQ(Button(g).label->text, "復習する問題なし");
  EXPECT_FALSE(CurrentQuizManager::Instance()->fixedPool.has_value());
  // Tomorrow the hand missed this morning is due, with what else has come due.
  g.clock.Advance(24 * 3600.0);
  ASSERT_TRUE(g.Press(SB::BACK_TO_TITLE)) << g.lastError;
  g.Advance(2 * kPastFade);
  ToSelectPractice(g);
  const auto tomorrow = Session(g);
  EXPECT_TRUE(Keys(tomorrow).contains(HandKey(20)));
  EXPECT_EQ(Button(g).label->text, ReviewButtonDisplayer::LabelFor(static_cast<int>(tomorrow.size())));
  // Normal practice afterwards picks by the settings again, not from a leftover pool.
  ASSERT_TRUE(g.Press(SB::NORMAL_PRACTICE)) << g.lastError;
  g.Advance(2 * kPastFade);
  EXPECT_EQ(g.CurrentScene(), Scene::QUIZ_FAN);
  EXPECT_FALSE(CurrentQuizManager::Instance()->fixedPool.has_value());
}

// Ten hands missed yesterday: more due than a day's limit of ten.
void MissedTen(Game& g) {
  for (int n = 0; n < 10; ++n) {
    const std::int64_t attempt = g.history().NextAttempt();
    for (const auto q : {eng::Question::Fan, eng::Question::Fu, eng::Question::Score}) {
      g.history().Add(support::Answer(attempt, n, q, false).At(NowUtc(g) - kDay));
    }
  }
}

TEST(ReviewSession, TheDailyLimitHoldsAndTheRestWaitsForTomorrow) {
  Game g;
  g.ToTitle();
  MissedTen(g);
  g.settings().Setting_ReviewDailyLimit = 10;
  ToSelectPractice(g);
  ASSERT_EQ(Button(g).label->text, "復習 10問");
  StartReview(g);
  EXPECT_EQ(FinishSession(g), 10);
  ASSERT_EQ(g.CurrentScene(), Scene::REVIEW_DONE);
  ASSERT_TRUE(g.Press(QB::BACK_TO_SELECT_PRACTICE)) << g.lastError;
  g.Advance(2 * kPastFade);
  // More is due, but today's work is done.
  const SkillSchedule* skills = g.game.director->Skills();
  ASSERT_NE(skills, nullptr);
  const std::int64_t todayEnd = EndOfLocalTodayUtcTicks(g.clock);
  EXPECT_GT(skills->Due(todayEnd, NowUtc(g)).size(), 0u);
  EXPECT_GE(skills->ReviewedWhenDueOn(todayEnd), 10);
  EXPECT_EQ(Button(g).label->text, "復習する問題なし");
  // A higher limit gives the rest of today's; tomorrow a new day's.
  g.settings().Setting_ReviewDailyLimit = 50;
  EXPECT_FALSE(Session(g).empty());
  g.settings().Setting_ReviewDailyLimit = 10;
  g.clock.Advance(24 * 3600.0);
  EXPECT_EQ(Session(g).size(), 10u);
}

TEST(ReviewSession, AMissedConceptComesBackWithAnotherHandFourQuizzesLater) {
  Game g;
  g.ToTitle();
  MissedTen(g);
  ToSelectPractice(g);
  const auto picks = Session(g);
  ASSERT_GE(picks.size(), 6u);
  StartReview(g);
  const int first = Current();
  const std::vector<std::string> missed = SkillsOfQuiz(g, first, Question::Fan);
  g.Answer(false);
  g.FinishRight();
  Next(g);
  std::set<int> asked{first};
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(g.CurrentScene(), Scene::QUIZ_FAN);
    asked.insert(Current());
    EXPECT_EQ(Current(), picks[static_cast<std::size_t>(i + 1)].quizNumber) << "the session's own order first";
    g.FinishRight();
    Next(g);
  }
  ASSERT_EQ(g.CurrentScene(), Scene::QUIZ_FAN);
  const int again = Current();
  EXPECT_FALSE(asked.contains(again)) << again;
  EXPECT_NE(again, picks[4].quizNumber) << "the fifth pick waits for the relearning hand";
  EXPECT_TRUE(std::any_of(missed.begin(), missed.end(), [&](const std::string& k) { return Tests(g, again, k); }))
      << again << " tests none of the missed yaku";
  EXPECT_GE(again, 10) << "not one of the hands just missed";
  g.FinishRight();
  Next(g);
  EXPECT_EQ(Current(), picks[4].quizNumber);
}

// A missed score comes back as another hand of its score-table cell, as a concept does.
TEST(ReviewSession, AMissedScoreCellComesBackWithAnotherHandOfThatCell) {
  Game g;
  g.ToTitle();
  MissedTen(g);
  ToSelectPractice(g);
  ASSERT_GE(Session(g).size(), 6u);
  const auto picks = Session(g);
  StartReview(g);
  // Quizzes right until one whose cell another hand of the 60 has, neither missed yesterday nor in
  // the session: its score is missed.
  const SkillBankIndex index(MahjongQuizDataManager::Instance()->quizDataList,
                             DrillRules{g.settings().Asked(), g.settings().HouseRules(), g.settings().setting_FuAnswerType});
  const auto Fresh = [&](int n) {
    return n != Current() && n >= 10 &&
           std::none_of(picks.begin(), picks.end(), [&](const ReviewPick& p) { return p.quizNumber == n; });
  };
  std::string cell;
  for (int i = 0; i < 3 && cell.empty(); ++i) {
    const std::string key = SkillsOfQuiz(g, Current(), Question::Score).back();
    const auto& hands = index.HandsTesting(key);
    if (std::any_of(hands.begin(), hands.end(), Fresh)) {
      cell = key;
      break;
    }
    g.FinishRight();
    Next(g);
  }
  ASSERT_TRUE(cell.starts_with("cell.")) << "no quiz of the first three has a cell with another hand";
  const int first = Current();
  g.Answer(true);
  g.Answer(true);
  ASSERT_EQ(g.CurrentScene(), Scene::QUIZ_SCORE);
  g.Answer(false);
  g.FinishRight();
  Next(g);
  for (int i = 0; i < 3; ++i) {
    g.FinishRight();
    Next(g);
  }
  const int again = Current();
  EXPECT_NE(again, first);
  EXPECT_EQ(SkillsOfQuiz(g, again, Question::Score).back(), cell) << again;
}

// A leech's slow hand from the recall panel: a hand that tests it, through the practice flow; right,
// the leech is back in review and due again, missed, it stays out and the panel says so.
TEST(LeechHand, TheSlowHandTestsTheLeechAndARightAnswerBringsItBack) {
  for (const bool right : {true, false}) {
    SCOPED_TRACE(right ? "answered right" : "missed");
    Game g;
    g.ToTitle();
    // Quiz 0's han: right ten days ago, then missed on eight days.
    Played(g, 0, NowUtc(g) - 10 * kDay, true);
    for (int day = 9; day >= 2; --day) Played(g, 0, NowUtc(g) - day * kDay);
    const SkillSchedule* skills = g.game.director->Skills();
    ASSERT_NE(skills, nullptr);
    ASSERT_FALSE(skills->Leeches().empty());
    const std::string key = skills->Leeches().front()->key;
    ASSERT_TRUE(key.starts_with("yaku.")) << key;
    for (const ReviewPick& p : Session(g)) EXPECT_NE(p.key, key) << "a leech is not reviewed";

    ASSERT_TRUE(g.Press(TB::RECORD)) << g.lastError;
    g.Advance(2 * kPastFade);
    ASSERT_TRUE(g.Press(GameEnum::RecordCanvasButton::SHOW_WEAK_POINTS)) << g.lastError;
    g.Advance(kPastFade);
    ASSERT_TRUE(g.Press(GameEnum::RecordCanvasButton::SHOW_RECALL)) << g.lastError;
    g.Advance(kPastFade);
    EXPECT_EQ(g.TextOf("leechLabel0"), SkillLabel(key));
    EXPECT_EQ(g.TextOf("leechLapses0"), "8日忘れた");
    ASSERT_TRUE(g.Press(GameEnum::RecordCanvasButton::LEECH_HAND_1)) << g.lastError;
    g.Advance(2 * kPastFade);
    ASSERT_EQ(g.CurrentScene(), Scene::QUIZ_FAN);
    EXPECT_NE(Current(), 0) << "a hand not asked lately";
    EXPECT_TRUE(Tests(g, Current(), key)) << Current();
    if (!right) g.Answer(false);
    g.FinishRight();
    Next(g);
    ASSERT_EQ(g.CurrentScene(), Scene::REVIEW_DONE);
    EXPECT_EQ(g.TextOf("reviewDoneTitle"), "ゆっくり1問が終わりました");
    const std::string label = SkillLabel(key);
    EXPECT_EQ(g.TextOf("reviewDoneDetail"), right ? label + "：正解。復習に戻ります"
                                                  : label + "：まだ苦手です。答えの内訳をもう一度見ておきましょう");
    EXPECT_EQ(g.game.director->Skills()->Find(key)->leech, !right);
  }
}

TEST(ReviewSession, LeavingForTheTitleEndsTheReview) {
  Game g;
  g.ToTitle();
  Played(g, 3, NowUtc(g) - 2 * kDay);
  Played(g, 5, NowUtc(g) - kDay);
  ToSelectPractice(g);
  const auto picks = Session(g);
  ASSERT_GE(picks.size(), 2u);
  StartReview(g);
  EXPECT_EQ(Current(), picks[0].quizNumber);
  g.Answer(false);  // a miss queues a relearning hand; leaving drops it
  g.FinishRight();
  ASSERT_TRUE(g.Press(QB::BACK_TO_TITLE)) << g.lastError;
  g.Advance(2 * kPastFade);
  EXPECT_EQ(g.CurrentScene(), Scene::TITLE);
  EXPECT_FALSE(CurrentQuizManager::Instance()->fixedPool.has_value());
  EXPECT_TRUE(CurrentQuizManager::Instance()->relearn.empty());
  ToSelectPractice(g);
  const auto after = Session(g);
  EXPECT_EQ(Button(g).label->text, ReviewButtonDisplayer::LabelFor(static_cast<int>(after.size())));
  ASSERT_FALSE(after.empty());
  StartReview(g);
  EXPECT_EQ(Current(), after[0].quizNumber);
}

TEST(ReviewDone, WithoutEnoughAnswersNothingMoreIsOfferedAndEscapeGoesBack) {
  Game g;
  g.ToTitle();
  // With the han question off no fresh hand asks the missed yaku: the hand alone is due, and one
  // quiz leaves every concept with too few answers for a weakest one.
  g.settings().Setting_FanPractice = GameEnum::Setting_FanPractice::OffWithShow;
  Played(g, 3, NowUtc(g) - kDay);
  ToSelectPractice(g);
  ASSERT_EQ(Button(g).label->text, "復習 1問");
  ASSERT_TRUE(g.Press(SB::REVIEW)) << g.lastError;
  g.Advance(2 * kPastFade);
  EXPECT_EQ(Current(), 3);
  FinishSession(g);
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
