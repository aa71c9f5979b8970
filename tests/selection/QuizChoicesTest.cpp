/*
 * Checks the path from a quiz to its button labels: the current quiz derives its answers, the
 * choices manager picks four list positions and a correct button per question, and the displayer
 * turns those positions into text. Each stage reads what the one before stored, so settings must
 * be in place first and the stages run in that order. Placement involves chance, so tests repeat
 * rounds or seeds and assert what holds for each draw. The file also covers failing choices and
 * the score table that highlights the winner's cells.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "SelectionFixture.h"
#include "quizdata/GameConverter.h"
#include "selection/CurrentQuizChoiceDisplayer.h"
#include "selection/QuizScoreViewSetter.h"

namespace rsd {
namespace {

using namespace rsd::testing;
using E = GameEnum;

// Adds a canvas with four answer labels to the service scene and wires the displayer's fields by
// hand, as the tests compare the text it writes there.
struct Choices : ::testing::Test {
  SelectionScene s;
  CurrentQuizChoiceDisplayer* displayer = nullptr;
  std::vector<eng::GameObject*> labelObjects;

  void SetUp() override {
    eng::GameObject& canvas = s.h.scene().CreateObject("QuizCanvas");
    displayer = &canvas.AddComponent<CurrentQuizChoiceDisplayer>();
    for (int k = 0; k < 4; ++k) {
      eng::GameObject& o = canvas.CreateChild("AnswerText" + std::to_string(k));
      // The labels start hidden so that a test can see Show activate them.
      o.SetActive(false);
      displayer->buttonTextComponents[static_cast<std::size_t>(k)] = &o.AddComponent<eng::Text>();
      displayer->buttonsTextObjects.push_back(&o);
    }
    displayer->screenshotButtonTextObject = &canvas.CreateChild("ScreenshotText");
  }
  // Replaces the bank with a single quiz and rebuilds everything derived from it. The current quiz
  // is a pointer into quizDataList, so SetCurrentQuiz has to follow the assignment before anything
  // reads it, and the choices come last because they use its answers.
  void Current(QuizData quiz) {
    s.data->quizDataList = {std::move(quiz)};
    s.current->SetCurrentQuiz(0);
    s.choices->SetCurrentQuizChoices();
  }
  // Returns copies of the texts, so a later Show for another scene does not change an earlier
  // result.
  std::vector<std::string> Labels(E::GameScene scene) {
    displayer->Show(scene);
    std::vector<std::string> out;
    for (auto* t : displayer->buttonTextComponents) out.push_back(t->text);
    return out;
  }
  std::string CorrectLabel(E::GameScene scene, int button) { return Labels(scene)[static_cast<std::size_t>(button)]; }
};

TEST_F(Choices, HanWindowAtTheEndsOfTheList) {
  // The han list runs from 1 to 13 at positions 0 to 12. A window of four holding position 0 can
  // only be 0 to 3, and one holding position 12 only 9 to 12, so the result must be the same in
  // each round.
  for (int round = 0; round < 40; ++round) {
    Current(MakeQuiz(0, 1, 30));
    EXPECT_EQ(s.choices->q1IndexList, (ChoiceIndexList{0, 1, 2, 3}));
    EXPECT_EQ(s.choices->q1CorrectButtonNumber, 0);
    Current(MakeQuiz(0, 13, 30));
    EXPECT_EQ(s.choices->q1IndexList, (ChoiceIndexList{9, 10, 11, 12}));
    EXPECT_EQ(s.choices->q1CorrectButtonNumber, 3);
    EXPECT_EQ(Labels(E::GameScene::QUIZ_FAN), (std::vector<std::string>{"10翻", "11翻", "12翻", "13翻"}));
  }
}

TEST_F(Choices, AnswerAtTheFirstPositionIsAlwaysOnButtonZero) {
  s.settings->setting_ScoreAnswerType = E::Setting_ScoreAnswerType::ACTUAL;
  // No window can begin below position 0, so the first entry has no other button to go to.
  // Repeating the round would expose a layout that drew the button without regard to the list's
  // edge.
  for (int round = 0; round < 40; ++round) {
    Current(MakeQuiz(0, 1, 30));  // 1000: first actual score; 30 fu is not first in the fu list
    EXPECT_EQ(s.choices->q3CorrectButtonNumber, 0);
    EXPECT_EQ(s.choices->q3IndexList[0], 0);
    Current(MakeQuiz(0, 2, 20, false, true, {{0, 1}, {7, 1}}));  // 20 fu: first fu entry
    EXPECT_EQ(s.choices->q2CorrectButtonNumber, 0);
  }
}

TEST_F(Choices, YakumanQuizShowsFourDistinctNamesAndAsksTheGrade) {
  for (int round = 0; round < 60; ++round) {
    // The han sum of 999 takes the yakuman path, and yaku number 47 supplies the name expected
    // below. Dealer and non-dealer alternate because neither question should depend on the seat.
    Current(MakeQuiz(0, 999, 0, round % 2 == 0, false, {{47, 13}}));
    EXPECT_EQ(s.choices->fanQuizType, E::FanQuizType::YAKUMAN);
    EXPECT_EQ(s.choices->fuQuizType, E::FuQuizType::MANGAN_INFO);
    const auto labels = Labels(E::GameScene::QUIZ_FAN);
    EXPECT_EQ(std::set<std::string>(labels.begin(), labels.end()).size(), 4u);
    EXPECT_EQ(labels[static_cast<std::size_t>(s.choices->q1CorrectButtonNumber)], "国士無双");
    EXPECT_EQ(CorrectLabel(E::GameScene::QUIZ_FU, s.choices->q2CorrectButtonNumber), "役満");
  }
}

TEST_F(Choices, QuestionKindsAndAnswerForms) {
  // All steps share one scene, and a setting changed in one stays in force for those after it: the
  // CALL form set for the split payment also governs the next two hands.
  Current(MakeQuiz(0, 5, 30));
  EXPECT_EQ(s.choices->fuQuizType, E::FuQuizType::MANGAN_INFO);
  EXPECT_EQ(CorrectLabel(E::GameScene::QUIZ_FU, s.choices->q2CorrectButtonNumber), "満貫");
  Current(MakeQuiz(0, 4, 40));  // a mangan, but still asked by fu
  EXPECT_EQ(s.choices->fuQuizType, E::FuQuizType::FU);
  EXPECT_EQ(CorrectLabel(E::GameScene::QUIZ_FU, s.choices->q2CorrectButtonNumber), "40符");

  // Before-rounding fu of a self-drawn pinfu while the rule is off.
  QuizData pinfu = MakeQuiz(0, 2, 20, false, true, {{0, 1}, {7, 1}});
  pinfu.orgTokushuAgari = E::TokushuAgari::TSUMOPINFU;
  s.settings->Setting_IsTsumoPinfuOn = false;
  s.settings->setting_FuAnswerType = E::Setting_FuAnswerType::BEFORE_FU;
  Current(pinfu);
  // With the rule off the self-draw adds 2 fu to the 20, giving 22 before rounding; the rounded
  // form would show 30.
  EXPECT_EQ(CorrectLabel(E::GameScene::QUIZ_FU, s.choices->q2CorrectButtonNumber), "22符");
  // One line per list entry examined: 20 and 22.
  EXPECT_EQ(std::count(s.h.logLines.begin(), s.h.logLines.end(), "Answer Fu = 22"), 2);

  // Called payment of a non-dealer's 30-fu 1-han self-draw: looked up by the dealer's 500.
  s.settings->setting_ScoreAnswerType = E::Setting_ScoreAnswerType::CALL;
  Current(MakeQuiz(0, 1, 30, false, true));
  // The correct button selects an entry of q3IndexList, that entry is a position in the
  // dealer-share list, and the value there must be 500.
  EXPECT_EQ(s.lists->scoreChoicesList_Split_Parent[static_cast<std::size_t>(s.choices->q3IndexList[static_cast<std::size_t>(s.choices->q3CorrectButtonNumber)])], 500);
  EXPECT_EQ(CorrectLabel(E::GameScene::QUIZ_SCORE, s.choices->q3CorrectButtonNumber), "300-500");
  // Wrong choices must have the split form too, or the shape of the label would give the answer
  // away.
  for (const auto& label : Labels(E::GameScene::QUIZ_SCORE)) EXPECT_NE(label.find('-'), std::string::npos);
  // The base is 40 × 2^5 = 1280; each non-dealer pays twice that, 2560, rounded up to 2600.
  Current(MakeQuiz(0, 3, 40, true, true));
  EXPECT_EQ(CorrectLabel(E::GameScene::QUIZ_SCORE, s.choices->q3CorrectButtonNumber), "2600オール");
  // The base is 30 × 2^3 = 240; the one who discarded pays four times that, 960, rounded up to
  // 1000.
  Current(MakeQuiz(0, 1, 30, false, false));
  EXPECT_EQ(CorrectLabel(E::GameScene::QUIZ_SCORE, s.choices->q3CorrectButtonNumber), "1000責任払い");
  s.settings->setting_ScoreAnswerType = E::Setting_ScoreAnswerType::SCORE_VIEW;
  // The base of 30 × 2^6 = 1920 times six is 11520, shown as 11600, although three self-draw
  // payments of 3900 would add up to 11700.
  Current(MakeQuiz(0, 4, 30, true, true));
  EXPECT_EQ(CorrectLabel(E::GameScene::QUIZ_SCORE, s.choices->q3CorrectButtonNumber), "11600点");
  // The round-up rule lifts the base from 1920 to 2000, hence 12000. The quiz has to be set again
  // because its answers are derived under the settings of that moment.
  s.settings->Setting_IsKiriageManganOn = true;
  Current(MakeQuiz(0, 4, 30, true, true));
  EXPECT_EQ(CorrectLabel(E::GameScene::QUIZ_SCORE, s.choices->q3CorrectButtonNumber), "12000点");
  EXPECT_TRUE(s.h.Logged("answerScore = 12000"));
  EXPECT_TRUE(s.h.Logged("GameSettingManager.Instance.setting_ScoreAnswerType = SCORE_VIEW"));
}

TEST_F(Choices, OtherScenesOnlyChangeVisibility) {
  Current(MakeQuiz(0, 3, 40));
  // A marker text reveals any write: a scene without a question has to leave the labels as they
  // were.
  for (auto* t : displayer->buttonTextComponents) t->text = "keep";
  displayer->Show(E::GameScene::SHOW_ANSWER);
  for (auto* o : displayer->buttonsTextObjects) EXPECT_TRUE(o->activeSelf());
  EXPECT_FALSE(displayer->screenshotButtonTextObject->activeSelf());
  for (auto* t : displayer->buttonTextComponents) EXPECT_EQ(t->text, "keep");
}

TEST_F(Choices, LabelOfAnEmptyGradeAndPositionsOutsideTheList) {
  // NONE is placed first because its label is the empty string, which must be shown as such and
  // not rejected. The 6-han quiz is a haneman, so its own answer is still in this shortened list.
  s.lists->manganInfoChoicesList = {E::ManganInfo::NONE, E::ManganInfo::MANGAN, E::ManganInfo::HANEMAN,
                                    E::ManganInfo::BAIMAN};
  Current(MakeQuiz(0, 6, 30));
  // Positions are written by hand after the layout so that the expected labels are known; Show
  // reads them when called.
  s.choices->q2IndexList = {0, 1, 2, 3};
  EXPECT_EQ(Labels(E::GameScene::QUIZ_FU_TIME_ATTACK), (std::vector<std::string>{"", "満貫", "跳満", "倍満"}));
  // Position 9 lies beyond the four grades and must raise an exception instead of reading past the
  // list.
  s.choices->q2IndexList = {0, 1, 9, 3};
  EXPECT_THROW(displayer->Show(E::GameScene::QUIZ_FU), std::out_of_range);
}

TEST_F(Choices, ScoreMissingFromItsListIsAFailureAfterTheFirstTwo) {
  // 2 han 40 fu pays 2600, which none of these entries match.
  s.lists->scoreChoicesList_Actual = {100, 200, 300, 400};
  s.data->quizDataList = {MakeQuiz(0, 2, 40)};
  s.current->SetCurrentQuiz(0);
  // The preset -1 proves the order of work: if it has changed after the exception, the han
  // question was laid out before the score lookup failed. A caller that catches the failure
  // therefore holds partly renewed choices.
  s.choices->q1IndexList = {-1, -1, -1, -1};
  try {
    s.choices->SetCurrentQuizChoices();
    FAIL() << "expected a failure";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "正しい選択肢が見つからない");
  }
  EXPECT_NE(s.choices->q1IndexList[0], -1);
  // The answer, 2 han, is in this list, so the failure comes from its length. It is a logic_error,
  // distinct from the runtime_error for a missing answer.
  s.lists->fanChoicesList = {1, 2, 3};
  EXPECT_THROW(s.choices->SetCurrentQuizChoices(), std::logic_error);  // could never lay out four
}

// The flows pick through SetNextQuizWithChoices: a quiz whose choices cannot be built is skipped
// with a log line, never thrown into the flow, and stays out of later picks.
TEST_F(Choices, AQuizWhoseChoicesFailIsSkippedAndTheNextOneChosen) {
  s.debug->LogEnabled = true;
  s.lists->scoreChoicesList_Actual = {1000, 1300, 2000, 2600, 3900, 5200};
  // 2 han 40 fu pays 2600; 2 han 110 fu pays 7100, missing from the list.
  s.data->quizDataList = {MakeQuiz(0, 2, 40), MakeQuiz(1, 2, 110), MakeQuiz(2, 2, 40)};
  s.settings->setting_QuizOrder = E::Setting_QuizOrder::ASCENDING;
  // Ascending order after quiz 0 offers quiz 1, whose choices fail, so the same call has to go on
  // to quiz 2.
  s.run->LastAnswerQuizIndex = 0;
  ASSERT_TRUE(s.current->SetNextQuizWithChoices(*s.choices));
  EXPECT_EQ(s.current->currentQuizNumber, 2);
  EXPECT_TRUE(s.h.Logged("選択肢を作れない問題を飛ばします No.1: 正しい選択肢が見つからない"));
  // Nothing follows quiz 2, so the order wraps to 0. Starting from 0 once more must again pass
  // over quiz 1.
  s.run->LastAnswerQuizIndex = 2;
  ASSERT_TRUE(s.current->SetNextQuizWithChoices(*s.choices));
  EXPECT_EQ(s.current->currentQuizNumber, 0);
  s.run->LastAnswerQuizIndex = 0;
  ASSERT_TRUE(s.current->SetNextQuizWithChoices(*s.choices));
  EXPECT_EQ(s.current->currentQuizNumber, 2);

  // Nothing askable at all: a logged refusal, not an exception or an endless loop.
  s.lists->scoreChoicesList_Actual = {100, 200, 300, 400};
  EXPECT_FALSE(s.current->SetNextQuizWithChoices(*s.choices));
  EXPECT_TRUE(s.h.Logged("出題できる問題がありません: no quiz to pick from"));
  // Review mode serves its list in a cycle and would offer quiz 1 again after each failure, so the
  // call needs an end that does not depend on an emptied pool.
  s.debug->KuitanCheck = true;
  s.kuipin->kuitanList = {1};
  EXPECT_FALSE(s.current->SetNextQuizWithChoices(*s.choices));  // the review list repeats it
}

// Over many seeds: the correct button shows the answer, and no question repeats a choice.
TEST(ChoicesRandomised, CorrectButtonShowsTheAnswerInEveryKindAndForm) {
  const QuizData quizzes[] = {
      MakeQuiz(0, 1, 30), MakeQuiz(0, 2, 25), MakeQuiz(0, 3, 110, true, true), MakeQuiz(0, 4, 30, false, true),
      MakeQuiz(0, 4, 30, true, false), MakeQuiz(0, 7, 40, true, true), MakeQuiz(0, 13, 30, false, true),
      MakeQuiz(0, 999, 0, false, true, {{39, 13}}), MakeQuiz(0, 2, 20, false, true, {{0, 1}, {7, 1}}),
      MakeQuiz(0, 2, 110, false, true), MakeQuiz(0, 12, 30, true, false)};
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    SelectionScene s(seed);
    eng::GameObject& canvas = s.h.scene().CreateObject("QuizCanvas");
    auto& displayer = canvas.AddComponent<CurrentQuizChoiceDisplayer>();
    for (int k = 0; k < 4; ++k) displayer.buttonTextComponents[static_cast<std::size_t>(k)] = &canvas.CreateChild("t").AddComponent<eng::Text>();
    for (const QuizData& quiz : quizzes) {
      // One counter covers 3 score forms, 2 fu forms and the round-up rule on or off. For form 10,
      // 10 % 3 = 1, (10 / 3) % 2 = 1 and 10 / 6 = 1, which is the second score form, the second fu
      // form and the rule on.
      for (int form = 0; form < 3 * 2 * 2; ++form) {
        s.settings->setting_ScoreAnswerType = static_cast<E::Setting_ScoreAnswerType>(form % 3);
        s.settings->setting_FuAnswerType = static_cast<E::Setting_FuAnswerType>((form / 3) % 2);
        s.settings->Setting_IsKiriageManganOn = form / 6 == 1;
        // The settings are written before this point because both the answers and the layout are
        // computed from them.
        s.data->quizDataList = {quiz};
        s.current->SetCurrentQuiz(0);
        s.choices->SetCurrentQuizChoices();
        const auto& fan = s.current->currentAnswerFanInfo;
        const auto& fu = s.current->currentAnswerFuInfo;
        const auto& sc = s.current->currentAnswerScoreInfo;
        const std::string where = "seed " + std::to_string(seed) + " fan " + std::to_string(quiz.orgFanSum) +
                                  " form " + std::to_string(form);
        // Shows one question, checks that its four labels differ and returns them for comparison
        // with the answer.
        auto show = [&](E::GameScene scene) {
          displayer.Show(scene);
          std::vector<std::string> l;
          for (auto* t : displayer.buttonTextComponents) l.push_back(t->text);
          EXPECT_EQ(std::set<std::string>(l.begin(), l.end()).size(), 4u) << where << " " << ToString(scene);
          return l;
        };
        const auto q1 = show(E::GameScene::QUIZ_FAN);
        // The only yakuman in the table has yaku number 39, so its name is fixed here; another
        // yakuman in the table would need its own expected name.
        const std::string fanAnswer = fan.fanSum > 100 ? "大三元" : std::to_string(fan.fanSum) + "翻";
        EXPECT_EQ(q1[static_cast<std::size_t>(s.choices->q1CorrectButtonNumber)], fanAnswer) << where;
        const auto q2 = show(E::GameScene::QUIZ_FU_TIME_ATTACK);
        // The expected text is rebuilt from the derived answers and not from the chosen positions,
        // so a wrong position cannot confirm itself.
        const std::string fuAnswer =
            fan.fanSum > 4 ? std::string(GameConverter::ConvertToString(fu.manganInfo))
                           : std::to_string(s.settings->setting_FuAnswerType == E::Setting_FuAnswerType::BEFORE_FU ? fu.beforeFu : fu.floorFu) + "符";
        EXPECT_EQ(q2[static_cast<std::size_t>(s.choices->q2CorrectButtonNumber)], fuAnswer) << where;
        const auto q3 = show(E::GameScene::QUIZ_SCORE);
        std::string scoreAnswer;
        switch (s.settings->setting_ScoreAnswerType) {
          case E::Setting_ScoreAnswerType::ACTUAL: scoreAnswer = std::to_string(sc.actualScore) + "点"; break;
          case E::Setting_ScoreAnswerType::SCORE_VIEW: scoreAnswer = std::to_string(sc.viewScore) + "点"; break;
          case E::Setting_ScoreAnswerType::CALL:
            // callScores holds the non-dealer's share first and the dealer's second, as in
            // 300-500.
            if (sc.scoreCallType == E::ScoreCallType::SPLIT) scoreAnswer = std::to_string(sc.callScores[0]) + "-" + std::to_string(sc.callScores[1]);
            else if (sc.scoreCallType == E::ScoreCallType::ALL) scoreAnswer = std::to_string(sc.callScores[0]) + "オール";
            else scoreAnswer = std::to_string(sc.callScores[0]) + "責任払い";
            break;
        }
        EXPECT_EQ(q3[static_cast<std::size_t>(s.choices->q3CorrectButtonNumber)], scoreAnswer) << where;
        // Lower buttons hold lower values, upper buttons higher ones.
        for (const auto* list : {&s.choices->q2IndexList, &s.choices->q3IndexList}) {
          // Positions are compared, which orders the values too because the candidate lists are
          // ascending. Strict growth also rules out a repeated position.
          for (std::size_t k = 1; k < 4; ++k) EXPECT_LT((*list)[k - 1], (*list)[k]) << where;
        }
      }
    }
  }
}

TEST(QuizScoreViewSetter, HighlightsTheWinnersCells) {
  SelectionScene s;
  eng::GameObject& screen = s.h.scene().CreateObject("QuizScoreView");
  auto& setter = screen.AddComponent<QuizScoreViewSetter>();
  auto label = [&] { return &screen.CreateChild("l").AddComponent<eng::Text>(); };
  setter.titleTextComponent = label();
  // Column k stands for k + 1 han: the 2-han quiz below lights column 1 and the 3-han quiz column
  // 2.
  for (std::size_t k = 0; k < 4; ++k) {
    for (TextRow* row : {&setter.scoreTextComponents_parent, &setter.tsumoScoreTextComponents_parent,
                         &setter.fuchouTextComponents_parent, &setter.scoreTextComponents_child,
                         &setter.tsumoScoreTextComponents_child, &setter.fuchouTextComponents_child}) {
      (*row)[k] = label();
    }
  }
  const eng::Color good = GameColor::Instance()->GoodTextColor;
  // The base is 40 × 2^4 = 640. Four times that is 2560, shown as 2,600, and the self-draw shares
  // of 640 and 1280 round up to 700 and 1300. A self-draw lights both the score and the payment
  // cell.
  s.data->quizDataList = {MakeQuiz(0, 2, 40, false, true)};
  s.current->SetCurrentQuiz(0);
  setter.Set();
  EXPECT_EQ(setter.titleTextComponent->text, "40符 点数表");
  EXPECT_EQ(setter.scoreTextComponents_child[1]->text, "2,600");
  EXPECT_EQ(setter.scoreTextComponents_child[1]->color, good);
  EXPECT_EQ(setter.tsumoScoreTextComponents_child[1]->text, "(700-1300)");
  EXPECT_EQ(setter.tsumoScoreTextComponents_child[1]->color, good);
  EXPECT_EQ(setter.fuchouTextComponents_child[1]->color, eng::Color::White());
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(setter.scoreTextComponents_parent[k]->color, eng::Color::White());
    EXPECT_EQ(setter.tsumoScoreTextComponents_parent[k]->color, eng::Color::White());
  }
  // Won on a discard by the dealer: only the score cell.
  s.data->quizDataList = {MakeQuiz(0, 3, 30, true, false)};
  s.current->SetCurrentQuiz(0);
  setter.Set();
  EXPECT_EQ(setter.scoreTextComponents_parent[2]->color, good);
  EXPECT_EQ(setter.tsumoScoreTextComponents_parent[2]->color, eng::Color::White());
  // The first Set lit this cell, so each call has to clear old highlights before it adds its own.
  EXPECT_EQ(setter.scoreTextComponents_child[1]->color, eng::Color::White());
  // A fu that has no page: only the title changes.
  s.data->quizDataList = {MakeQuiz(0, 999, 0, true, false)};
  s.current->SetCurrentQuiz(0);
  setter.Set();
  EXPECT_EQ(setter.titleTextComponent->text, "0符 点数表");
  // This is the dealer's 3-han cell of the 30-fu page from the call before, 960 × 6 = 5760 rounded
  // up, still in place because no page was written.
  EXPECT_EQ(setter.scoreTextComponents_parent[2]->text, "5,800");
}

}  // namespace
}  // namespace rsd
