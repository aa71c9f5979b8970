// The quiz screen's teaching aids in the flows: the stated question with its step counter, the
// tried choice marked until its question is answered, no answer button left once a quiz is over,
// the share hint where it is read, and the verdict line.
#include <gtest/gtest.h>

#include "FlowTestSupport.h"
#include "presentation/QuizCoach.h"

namespace rsd::testing {
namespace {

using Fan = GameEnum::Setting_FanPractice;
using Fu = GameEnum::Setting_FuPractice;
using Sc = GameEnum::Setting_ScorePractice;

// Quiz lines copied from the bank: an ordinary 4-han non-dealer self-draw, a 5-han seven pairs and
// a yakuman.
constexpr int kFourHan = 0;
constexpr int kFiveHan = 1;
constexpr int kYakuman = 2;
GameHarnessOptions TeachingBank() {
  GameHarnessOptions o;
  o.handText =
      "1,4@/4p,4p,4p,1s,2s,3s,5sR,5s,5s,6s,6j,6j,6j/7sT@[0,1],[1,1],[19,1],[54,1]@1@4j@5p@1j,6p\n"
      "2,2@/9m,9m,1p,1p,1s,1s,9s,9s,4j,4j,5j,5j,6j/6jL@[1,1],[22,2],[31,2]@1@5s@2m@6s,3m\n"
      "2,2@[4s,4sP,4s]/2s,3s,3s,3s,4s,8s,8s,8s,6j,6j/6jL@43@5@2m@@3m\n";
  o.answerText =
      "fan:4,before:34,after:40,score:8000,fuhtei_fu:20,tsumo_fu:2,[4p/4p/4p]:4,[6j/6j/6j]:8\n"
      "fan:5,before:25,after:25,score:8000,chihtoi_fu:25\n"
      "yakuman:1,score:32000\n";
  return o;
}

void FixQuiz(int n) {
  CurrentQuizManager::Instance()->debugFixedMode = true;
  CurrentQuizManager::Instance()->debugFixedQuizNumber = n;
}

eng::GameObject* PracticeButton(Game& g, int k) {
  return g.Find(ToQualifiedString(static_cast<QB>(k)));
}

bool Tried(Game& g, int k) {
  eng::GameObject* mark = PracticeButton(g, k)->Find("triedChoiceMarks[" + std::to_string(k) + "]");
  return mark != nullptr && eng::headless::IsVisible(*mark);
}

TEST(QuizTeaching, EachQuestionIsStatedWithItsStepThenTheVerdictSaysAllRight) {
  Game g(TeachingBank());
  g.ToTitle();
  FixQuiz(kFourHan);
  g.ToPractice();
  ASSERT_EQ(g.CurrentScene(), Scene::QUIZ_FAN);
  EXPECT_TRUE(g.IsVisible("quizPromptText"));
  EXPECT_EQ(g.TextOf("quizPromptText"), "問 1/3　何翻？");
  g.Answer(true);
  EXPECT_EQ(g.TextOf("quizPromptText"), "問 2/3　何符？（切り上げ後）");
  // The prompt stands over the empty fu card, below the han panel that came in.
  EXPECT_LE(g.Find("quizPromptText")->WorldRect().y + g.Find("quizPromptText")->WorldRect().h, g.Find("fansText")->WorldRect().y);
  g.Answer(true);
  EXPECT_EQ(g.TextOf("quizPromptText"), "問 3/3　何点？（最終アガリ点数）");
  EXPECT_FALSE(g.IsVisible("quizVerdictText"));
  g.Answer(true);
  ASSERT_EQ(g.CurrentScene(), Scene::SHOW_ANSWER);
  EXPECT_FALSE(g.IsVisible("quizPromptText"));
  EXPECT_TRUE(g.IsVisible("quizVerdictText"));
  EXPECT_EQ(g.TextOf("quizVerdictText"), "正解！　翻 ○　符 ○　点 ○");
  // The next quiz starts without a verdict.
  ASSERT_TRUE(g.Press(QB::NEXT_QUIZ)) << g.lastError;
  EXPECT_FALSE(g.IsVisible("quizVerdictText"));
  EXPECT_EQ(g.TextOf("quizPromptText"), "問 1/3　何翻？");
}

TEST(QuizTeaching, AWrongChoiceStaysMarkedUntilItsQuestionIsAnsweredAndTheVerdictCountsTheFirstPress) {
  Game g(TeachingBank());
  g.ToTitle();
  FixQuiz(kFourHan);
  g.ToPractice();
  const auto wrong = g.AnswerButton(false);
  ASSERT_TRUE(wrong.has_value());
  const int k = ToInt(*wrong);
  ASSERT_TRUE(g.Press(*wrong)) << g.lastError;
  EXPECT_TRUE(Tried(g, k));
  g.Advance(kPastFade);  // the flash is over, the tried mark is not
  EXPECT_FALSE(g.IsVisible("wrongMarks[" + std::to_string(k) + "]"));
  EXPECT_TRUE(Tried(g, k));
  // It dims but does not block: a second press on it is still an answer press.
  EXPECT_TRUE(g.PressableButton(ToQualifiedString(*wrong))) << g.lastError;
  EXPECT_EQ(g.TextOf("quizPromptText"), "問 1/3　何翻？");
  g.Answer(true);
  for (int b = 0; b < 4; ++b) EXPECT_FALSE(Tried(g, b)) << b;
  g.Answer(true);
  g.Answer(true);
  ASSERT_EQ(g.CurrentScene(), Scene::SHOW_ANSWER);
  EXPECT_EQ(g.TextOf("quizVerdictText"), "不正解　翻 ×　符 ○　点 ○");
}

TEST(QuizTeaching, TheCounterCountsOnlyTheAskedQuestionsAndTheWordsFollowTheSettings) {
  Game g(TeachingBank());
  g.ToTitle();
  FixQuiz(kFourHan);
  g.settings().setting_FuAnswerType = GameEnum::Setting_FuAnswerType::BEFORE_FU;
  g.settings().setting_ScoreAnswerType = GameEnum::Setting_ScoreAnswerType::SCORE_VIEW;
  g.ToPractice(Fan::OffWithShow, Fu::On, Sc::On);
  ASSERT_EQ(g.CurrentScene(), Scene::QUIZ_FU);
  EXPECT_EQ(g.TextOf("quizPromptText"), "問 1/2　何符？（切り上げ前）");
  g.Answer(true);
  EXPECT_EQ(g.TextOf("quizPromptText"), "問 2/2　何点？（早見表）");
  g.Answer(true);
  EXPECT_EQ(g.TextOf("quizVerdictText"), "正解！　符 ○　点 ○");
}

TEST(QuizTeaching, ALimitHandEndsWithoutBlankButtonsAndWithTheShareHintAboveTheBottomRow) {
  Game g(TeachingBank());
  g.ToTitle();
  FixQuiz(kFiveHan);
  g.ToPractice();
  g.Answer(true);
  EXPECT_EQ(g.TextOf("quizPromptText"), "問 2/3　満貫以上のどれ？");
  g.Answer(true);
  g.Answer(true);
  ASSERT_EQ(g.CurrentScene(), Scene::SHOW_ANSWER);
  ASSERT_FALSE(g.IsVisible("scoreViewButtonsObject"));
  for (int k = 0; k < 4; ++k) {
    EXPECT_FALSE(eng::headless::IsVisible(*PracticeButton(g, k))) << k;
    EXPECT_FALSE(g.PressableButton(ToQualifiedString(static_cast<QB>(k)))) << k;
  }
  ASSERT_TRUE(g.IsVisible("screenshotTextObject"));
  const eng::Rect hint = g.Find("screenshotTextObject")->WorldRect();
  const eng::Rect bottom = g.Find(ToQualifiedString(QB::SHOW_ANSWER))->WorldRect();
  EXPECT_GE(hint.y, (bottom.y + bottom.h));
  EXPECT_LT(hint.y - (bottom.y + bottom.h), 40.0f) << "the hint sits right above the share button";
  EXPECT_EQ(g.TextOf("quizVerdictText"), "正解！　翻 ○　符 ○　点 ○");
  // The buttons come back with the next quiz's first question.
  FixQuiz(kFourHan);
  ASSERT_TRUE(g.Press(QB::NEXT_QUIZ)) << g.lastError;
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(g.PressableButton(ToQualifiedString(static_cast<QB>(k)))) << g.lastError;
  EXPECT_FALSE(g.IsVisible("screenshotTextObject"));
}

TEST(QuizTeaching, AYakumanQuizAsksWhichYakumanAndGivingUpIsAVerdictToo) {
  Game g(TeachingBank());
  g.ToTitle();
  FixQuiz(kYakuman);
  g.ToPractice();
  EXPECT_EQ(g.TextOf("quizPromptText"), "問 1/3　役満は？");
  ASSERT_TRUE(g.Press(QB::SHOW_ANSWER)) << g.lastError;
  EXPECT_FALSE(g.IsVisible("quizPromptText"));
  EXPECT_EQ(g.TextOf("quizVerdictText"), "不正解　翻 －　符 －　点 －");
}

TEST(QuizTeaching, WithEveryQuestionSwitchedOffThereIsNothingToStateOrJudge) {
  Game g(TeachingBank());
  g.ToTitle();
  FixQuiz(kFourHan);
  g.ToPractice(Fan::OffWithShow, Fu::OffWithShow, Sc::OffWithShow);
  ASSERT_EQ(g.CurrentScene(), Scene::SHOW_ANSWER);
  EXPECT_FALSE(g.IsVisible("quizPromptText"));
  EXPECT_FALSE(g.IsVisible("quizVerdictText"));
  for (int k = 0; k < 4; ++k) EXPECT_FALSE(eng::headless::IsVisible(*PracticeButton(g, k))) << k;
}

TEST(QuizTeaching, TheTimeAttackStatesTheSameQuestion) {
  Game g(TeachingBank());
  g.ToTimeAttackRule(GameEnum::TimeAttackRule::_5Q);
  g.StartTimeAttack();
  ASSERT_EQ(g.CurrentScene(), Scene::QUIZ_FAN_TIME_ATTACK);
  EXPECT_TRUE(g.IsVisible("quizPromptText"));
  EXPECT_EQ(g.TextOf("quizPromptText").rfind("問 1/3　", 0), 0u) << g.TextOf("quizPromptText");
  g.Answer(true);
  EXPECT_EQ(g.TextOf("quizPromptText").rfind("問 2/3　", 0), 0u) << g.TextOf("quizPromptText");
}

// The wording of every question under every setting that shapes it, and the counter with
// questions switched off.
TEST(QuizPromptText, WordsAndCounter) {
  using FT = GameEnum::Setting_FuAnswerType;
  using ST = GameEnum::Setting_ScoreAnswerType;
  struct Case {
    Question q;
    bool fan, fu, score;
    GameEnum::FanQuizType fanType;
    GameEnum::FuQuizType fuType;
    FT fuAnswer;
    ST scoreAnswer;
    const char* text;
  };
  const auto F = GameEnum::FanQuizType::FAN, Y = GameEnum::FanQuizType::YAKUMAN;
  const auto U = GameEnum::FuQuizType::FU, M = GameEnum::FuQuizType::MANGAN_INFO;
  const Case cases[] = {
      {Question::Fan, true, true, true, F, U, FT::FLOOR_FU, ST::ACTUAL, "問 1/3　何翻？"},
      {Question::Fan, true, false, false, Y, U, FT::FLOOR_FU, ST::ACTUAL, "問 1/1　役満は？"},
      {Question::Fu, true, true, true, F, U, FT::FLOOR_FU, ST::ACTUAL, "問 2/3　何符？（切り上げ後）"},
      {Question::Fu, true, true, false, F, U, FT::BEFORE_FU, ST::ACTUAL, "問 2/2　何符？（切り上げ前）"},
      {Question::Fu, false, true, true, F, M, FT::BEFORE_FU, ST::ACTUAL, "問 1/2　満貫以上のどれ？"},
      {Question::Score, true, true, true, F, U, FT::FLOOR_FU, ST::ACTUAL, "問 3/3　何点？（最終アガリ点数）"},
      {Question::Score, false, true, true, F, U, FT::FLOOR_FU, ST::SCORE_VIEW, "問 2/2　何点？（早見表）"},
      {Question::Score, true, false, true, F, U, FT::FLOOR_FU, ST::CALL, "問 2/2　何点？（コール形式）"},
      {Question::Score, false, false, true, F, U, FT::FLOOR_FU, ST::ACTUAL, "問 1/1　何点？（最終アガリ点数）"},
      // A question opened with its switch off still counts itself.
      {Question::Fu, true, false, true, F, U, FT::FLOOR_FU, ST::ACTUAL, "問 2/3　何符？（切り上げ後）"},
  };
  for (const Case& c : cases) {
    QuizPromptInputs in;
    in.asked = AskedQuestions(c.fan, c.fu, c.score);
    in.fanQuizType = c.fanType;
    in.fuQuizType = c.fuType;
    in.fuAnswerType = c.fuAnswer;
    in.scoreAnswerType = c.scoreAnswer;
    EXPECT_EQ(QuizPromptText(c.q, in), c.text);
  }
}

TEST(QuizVerdictText, FirstPressPerAskedQuestion) {
  using P = FirstPress;
  EXPECT_EQ(QuizVerdictText({true, true, true}, {P::Right, P::Right, P::Right}), "正解！　翻 ○　符 ○　点 ○");
  EXPECT_EQ(QuizVerdictText({true, true, true}, {P::Right, P::Wrong, P::Right}), "不正解　翻 ○　符 ×　点 ○");
  EXPECT_EQ(QuizVerdictText({false, true, false}, {P::None, P::Right, P::None}), "正解！　符 ○");
  EXPECT_EQ(QuizVerdictText({true, true, false}, {P::Right, P::None, P::None}), "不正解　翻 ○　符 －");
  EXPECT_EQ(QuizVerdictText({false, false, false}, {P::None, P::None, P::None}), "");
}

}  // namespace
}  // namespace rsd::testing
