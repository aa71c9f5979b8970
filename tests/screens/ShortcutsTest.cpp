// What each keyboard shortcut of the window presses on the game's real screens.
#include <SDL.h>

#include <gtest/gtest.h>

#include <string>

#include "WindowRun.h"
#include "scene/GameHarness.h"
#include "scene/Shortcuts.h"
#include "selection/CurrentQuizManager.h"

namespace rsd {
namespace {

// One row of a screen's table: the key to look up and the name of the button it should lead to.
struct Expect {
  SDL_Keycode key;
  const char* button;  // "" when the key presses nothing
};

// Each test gets its own game, booted to the title in SetUp. ExpectKeys only looks up the button a
// key leads to and does not press it, so a list of cases runs against one unchanged screen. The
// tests move between screens with Press and Advance, and each block relies on the screen the
// previous one left.
class Shortcuts : public ::testing::Test {
 protected:
  void SetUp() override {
    GameHarnessOptions o;
    o.logEnabled = false;
    game = std::make_unique<GameHarness>(o);
    game->BootToTitle();
  }
  void ExpectKeys(const std::string& where, std::initializer_list<Expect> cases) {
    for (const Expect& c : cases) {
      eng::GameObject* target =
          PressableButton(game->scene(), ShortcutTargets(app::ShortcutKeyName(c.key), game->scene()));
      // A null target becomes an empty string, so it matches the "" cases. This is EXPECT rather
      // than ASSERT, so one wrong key does not hide the results for the rest.
      EXPECT_EQ(target ? target->name() : std::string(), c.button) << where << ", key " << SDL_GetKeyName(c.key);
    }
  }
  std::unique_ptr<GameHarness> game;
};

TEST_F(Shortcuts, EachScreenPressesWhatItsKeysName) {
  ExpectKeys("title", {{SDLK_1, ""}, {SDLK_RETURN, ""}, {SDLK_ESCAPE, ""}, {SDLK_a, ""}});
  ASSERT_TRUE(game->Press(GameEnum::TitleCanvasButton::START_PRACTICE)) << game->lastError;
  // The clock has to move on after a press, because the next checks are about the screen that the
  // press leads to.
  game->Advance(2.2);
  ExpectKeys("mode screen", {{SDLK_ESCAPE, "SelectPracticeCanvasButton.BACK_TO_TITLE"}, {SDLK_RETURN, ""}});
  ASSERT_TRUE(game->Press(GameEnum::SelectPracticeCanvasButton::NORMAL_PRACTICE)) << game->lastError;
  game->Advance(2.2);
  ExpectKeys("question", {{SDLK_1, "QuizCanvasButton.ANSWER1"},
                          {SDLK_2, "QuizCanvasButton.ANSWER2"},
                          {SDLK_3, "QuizCanvasButton.ANSWER3"},
                          {SDLK_4, "QuizCanvasButton.ANSWER4"},
                          {SDLK_5, ""},
                          {SDLK_RETURN, "QuizCanvasButton.NEXT_QUIZ"},
                          {SDLK_ESCAPE, "QuizCanvasButton.BACK_TO_TITLE"}});
  // At most three presses. A round with no button to press only lets time pass, so a question that
  // needs fewer still gets through, and the scene check after the loop catches one that needs
  // more.
  for (int i = 0; i < 3; ++i) {
    if (auto b = game->AnswerButton(true)) {
      ASSERT_TRUE(game->Press(*b)) << game->lastError;
    }
    game->Advance(1.1);
  }
  ASSERT_EQ(game->CurrentScene(), GameEnum::GameScene::SHOW_ANSWER);
  // The answer buttons give way to the score-table button once the answer is out.
  ExpectKeys("answer", {{SDLK_1, ""}, {SDLK_ESCAPE, "QuizCanvasButton.BACK_TO_TITLE"}});
  ASSERT_TRUE(game->Press(GameEnum::QuizCanvasButton::SHOW_SCORE_VIEW)) << game->lastError;
  game->Advance(2.2);
  // Escape now leads to the same button that opened the table, not to BACK_TO_TITLE as on the
  // answer screen.
  ExpectKeys("score table", {{SDLK_ESCAPE, "QuizCanvasButton.SHOW_SCORE_VIEW"}, {SDLK_RETURN, "QuizCanvasButton.NEXT_QUIZ"}});
}

TEST_F(Shortcuts, TheTimeAttackScreensAnswerToTheSameKeys) {
  ASSERT_TRUE(game->Press(GameEnum::TitleCanvasButton::START_PRACTICE)) << game->lastError;
  game->Advance(2.2);
  ASSERT_TRUE(game->Press(GameEnum::SelectPracticeCanvasButton::TIMEATTACK_5Q)) << game->lastError;
  game->Advance(2.2);
  ExpectKeys("rule screen", {{SDLK_ESCAPE, "TimeAttackRuleButton.BACK_TO_SELECT_PRACTICE"}, {SDLK_RETURN, ""}});
  ASSERT_TRUE(game->Press(GameEnum::TimeAttackRuleButton::START_TIMEATTACK)) << game->lastError;
  game->Advance(2.2);
  // Escape already works during the countdown while 1 presses nothing. After another 3.5 on the
  // clock the same key leads to ANSWER1.
  ExpectKeys("countdown", {{SDLK_1, ""}, {SDLK_ESCAPE, "TimeAttackQuizButton.BACK_TO_SELECT_PRACTICE"}});
  game->Advance(3.5);
  // Return presses nothing during a timed question, unlike in normal practice. It leads to
  // NEXT_QUIZ only once the answer is out.
  ExpectKeys("question", {{SDLK_1, "TimeAttackQuizButton.ANSWER1"},
                          {SDLK_4, "TimeAttackQuizButton.ANSWER4"},
                          {SDLK_RETURN, ""},
                          {SDLK_ESCAPE, "TimeAttackQuizButton.BACK_TO_SELECT_PRACTICE"}});
  for (int i = 0; i < 3; ++i) {
    if (auto b = game->AnswerButtonName(true)) {
      ASSERT_TRUE(game->PressButton(*b)) << game->lastError;
    }
    game->Advance(1.1);
  }
  ASSERT_EQ(game->CurrentScene(), GameEnum::GameScene::SHOW_ANSWER_TIME_ATTACK);
  ExpectKeys("answer", {{SDLK_1, ""}, {SDLK_RETURN, "TimeAttackQuizButton.NEXT_QUIZ"}});
}

}  // namespace
}  // namespace rsd
