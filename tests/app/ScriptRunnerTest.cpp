// The script runner on the whole game: what each command does, how a bad line fails (with its
// number, stopping the run), and the dump format.
#include <gtest/gtest.h>

#include <sstream>

#include "FixtureResources.h"
#include "scene/GameHarness.h"
#include "scene/ScriptRunner.h"

namespace rsd::testing {
namespace {

GameHarnessOptions FixtureGame() {
  GameHarnessOptions o;
  o.handText = FirstLines("agari_app.txt", 60);
  o.answerText = FirstLines("answer_app.txt", 60);
  o.logEnabled = false;
  return o;
}

struct Session {
  Session() : game(FixtureGame()), runner(game, out) { game.Boot(); }
  // Runs the script; the error text, or "" when every line ran.
  std::string Run(const std::string& script) {
    std::istringstream in(script);
    std::string error;
    return runner.Run(in, error) ? std::string() : error;
  }
  GameHarness game;
  std::ostringstream out;
  ScriptRunner runner;
};

const std::string kToPractice =
    "wait 1.1\n"
    "press TitleCanvasButton.START_PRACTICE\n"
    "wait 2.1\n"
    "press SelectPracticeCanvasButton.NORMAL_PRACTICE\n"
    "wait 2.1\n";

TEST(ScriptRunner, BadLinesFailWithTheirNumberAndWhatIsWrong) {
  struct Case {
    std::string script;
    std::string error;
  };
  const Case cases[] = {
      {"wait 1.1\n\n# a comment\nfly away\n", "line 4: unknown command 'fly'"},
      {"press\n", "line 1: press needs a button, e.g. press QuizCanvasButton.NEXT_QUIZ"},
      {"press TitleCanvasButton.NOPE\n", "line 1: unknown button value 'TitleCanvasButton.NOPE'"},
      {"press NoSuchEnum.START_PRACTICE\n", "line 1: unknown button value 'NoSuchEnum.START_PRACTICE'"},
      // On the title the practice screen's buttons exist but are hidden.
      {"wait 1.1\npress QuizCanvasButton.NEXT_QUIZ\n",
       "line 2: cannot press QuizCanvasButton.NEXT_QUIZ: QuizCanvasButton.NEXT_QUIZ is not on screen (hidden or "
       "inactive)"},
      {"press NoSuchObject\n", "line 1: cannot press NoSuchObject: no button named NoSuchObject"},
      {"press TitleText\n", "line 1: cannot press TitleText: no button named TitleText"},
      {"wait\n", "line 1: wait needs a number of seconds from 0 to 3600, not ''"},
      {"wait -1\n", "line 1: wait needs a number of seconds from 0 to 3600, not '-1'"},
      {"wait 2s\n", "line 1: wait needs a number of seconds from 0 to 3600, not '2s'"},
      {"wait nan\n", "line 1: wait needs a number of seconds from 0 to 3600, not 'nan'"},
      {"wait 3601\n", "line 1: wait needs a number of seconds from 0 to 3600, not '3601'"},
      {"wait 1.1\nanswer right\n", "line 2: cannot answer: no question is open (currentGameScene TITLE)"},
      {"answer maybe\n", "line 1: answer needs 'right', 'wrong', 'wrong 2' or 'wrong 3', not 'maybe'"},
      {"type 123\n", "line 1: no text input is visible"},
      {"screenshot\n", "line 1: screenshot needs a file name"},
      {"screenshot a.png\n", "line 1: screenshot is not available in this build (no renderer)"},
  };
  for (const Case& c : cases) {
    Session s;
    EXPECT_EQ(s.Run(c.script), c.error) << c.script;
  }
}

TEST(ScriptRunner, TheRunStopsAtTheFailingLine) {
  Session s;
  EXPECT_EQ(s.Run("wait 1.1\nbogus\npress TitleCanvasButton.CREDIT\nwait 2.1\ndump\n"),
            "line 2: unknown command 'bogus'");
  s.game.Advance(2.1);
  EXPECT_EQ(s.game.CurrentScene(), GameEnum::GameScene::TITLE);
  EXPECT_EQ(s.out.str(), "");
}

TEST(ScriptRunner, PressesGoThroughTheInputRoutingAndRespectTheLocks) {
  Session s;
  // During the title's fade-in the press reaches the button and the director drops it.
  EXPECT_EQ(s.Run("wait 0.5\npress TitleCanvasButton.CREDIT\nwait 2.1\n"), "");
  EXPECT_EQ(s.game.CurrentScene(), GameEnum::GameScene::TITLE);
  EXPECT_EQ(s.Run("press TitleCanvasButton.CREDIT\nwait 2.1\n"), "");
  EXPECT_EQ(s.game.CurrentScene(), GameEnum::GameScene::CREDIT);
}

TEST(ScriptRunner, AnswersPlayTheOpenQuestionAndAButtonUnderAnAdIsCovered) {
  Session s;
  ASSERT_EQ(s.Run(kToPractice), "");
  ASSERT_EQ(s.Run("answer wrong\nwait 1.1\nanswer right\nwait 1.1\nanswer right\nwait 1.1\nanswer right\nwait 1.1\n"),
            "");
  EXPECT_EQ(s.game.CurrentScene(), GameEnum::GameScene::SHOW_ANSWER);
  // Nine more quizzes finished; the next one opens behind an interstitial.
  std::string nine;
  for (int q = 0; q < 9; ++q) {
    nine += "press QuizCanvasButton.NEXT_QUIZ\nwait 0.1\n";
    nine += "answer right\nwait 1.1\nanswer right\nwait 1.1\nanswer right\nwait 1.1\n";
  }
  ASSERT_EQ(s.Run(nine + "press QuizCanvasButton.NEXT_QUIZ\nwait 0.1\n"), "");
  const std::string error = s.Run("answer right\n");
  EXPECT_NE(error.find("line 1: cannot press QuizCanvasButton.ANSWER"), std::string::npos) << error;
  EXPECT_NE(error.find("is covered by TestAdInterstitial, which takes no presses; close the ad first with 'key "
                       "Escape'"),
            std::string::npos)
      << error;
  // Escape closes the ad, as in the window; the question under it is open again.
  EXPECT_EQ(s.Run("key Escape\nwait 0.1\nanswer right\n"), "");
}

TEST(ScriptRunner, KeysPressTheWindowsShortcutsOnTheScreenShown) {
  Session s;
  // A key with nothing to press on this screen says so and does not stop the run.
  ASSERT_EQ(s.Run("wait 1.1\nkey Enter\n"), "");
  EXPECT_NE(s.out.str().find("# key Enter: nothing to press here"), std::string::npos) << s.out.str();
  ASSERT_EQ(s.Run(kToPractice.substr(9)), "");
  const auto right = s.game.AnswerButton(true);
  ASSERT_TRUE(right.has_value());
  const std::string key = std::to_string(ToInt(*right) + 1);
  ASSERT_EQ(s.Run("key " + key + "\nwait 1.1\n"), "");
  EXPECT_EQ(s.game.CurrentScene(), GameEnum::GameScene::QUIZ_FU);
  ASSERT_EQ(s.Run("key Escape\nwait 2.1\n"), "");
  EXPECT_EQ(s.game.CurrentScene(), GameEnum::GameScene::TITLE);
  EXPECT_EQ(s.Run("key F1\n"), "line 1: key needs one of 1, 2, 3, 4, Enter or Escape, not 'F1'");
}

// The first line names the state; then one line per visible label, "name<TAB>text", in drawing
// order, line breaks inside a text written as \n. Hidden screens' labels are left out.
TEST(ScriptRunner, DumpListsTheStateAndEveryVisibleLabelOnItsOwnLine) {
  Session s;
  ASSERT_EQ(s.Run("wait 1.1\ndump\n"), "");
  const std::string title = s.out.str();
  EXPECT_EQ(title.substr(0, title.find('\n') + 1), "currentGameScene\tTITLE\n");
  EXPECT_NE(title.find("\nTitleText\t麻雀点数計算ドリル\n"), std::string::npos) << title;
  EXPECT_EQ(title.find("CreditText"), std::string::npos);

  s.out.str("");
  ASSERT_EQ(s.Run("press TitleCanvasButton.CREDIT\nwait 2.1\ndump\n"), "");
  const std::string credit = s.out.str();
  EXPECT_EQ(credit.substr(0, credit.find('\n') + 1), "currentGameScene\tCREDIT\n");
  EXPECT_EQ(credit.find("TitleText"), std::string::npos);
  std::istringstream lines(credit);
  std::string line;
  std::getline(lines, line);
  int labels = 0;
  while (std::getline(lines, line)) {
    ++labels;
    ASSERT_EQ(std::count(line.begin(), line.end(), '\t'), 1) << line;
    if (line.rfind("CreditText\t", 0) == 0) {
      EXPECT_EQ(line.substr(0, line.find("\\n\\n") + 4), "CreditText\t麻雀点数計算ドリル\\n\\n");
    }
  }
  EXPECT_GT(labels, 2);
  EXPECT_NE(credit.find("\nCreditText\t"), std::string::npos);
}

TEST(ScriptRunner, TypeWritesIntoTheVisibleInputAndEndsTheEdit) {
  Session s;
  ASSERT_EQ(s.Run("wait 1.1\n"), "");
  // A field on the title stands in for a screen with a number input.
  eng::GameObject& fieldObject = s.game.Find("TitleCanvas")->CreateChild("NumberInput");
  fieldObject.transform.size = {200, 60};
  eng::InputField& field = fieldObject.AddComponent<eng::InputField>();
  field.digitsOnly = true;
  std::string ended;
  field.onEndEdit = [&](const std::string& text) { ended = text; };
  ASSERT_EQ(s.Run("type 57\n"), "");
  EXPECT_EQ(ended, "57");
  EXPECT_FALSE(field.focused());
}

}  // namespace
}  // namespace rsd::testing
