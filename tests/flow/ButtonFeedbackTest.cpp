// Press feedback: the held look while the pointer is down, the released look after.
#include <gtest/gtest.h>

#include "FlowTestSupport.h"
#include "uikit/ButtonFeedback.h"
#include "persistence/GameColor.h"
#include "persistence/GameConfig.h"

namespace rsd::testing {
namespace {

eng::Gradient& FaceOf(eng::GameObject& button) {
  return *button.Find("ButtonGradation")->Find("GradationUp")->GetComponent<eng::Gradient>();
}
eng::Image& UnderlayOf(eng::GameObject& button) {
  return *button.Find("ButtonGradation")->Find("GradationDown")->GetComponent<eng::Image>();
}

TEST(ButtonFeedback, AGradientButtonLooksPressedOnlyWhileHeld) {
  Game g;
  g.ToTitle();
  const GameColor& color = *GameColor::Instance();
  const GameConfig& config = *GameConfig::Instance();
  eng::GameObject& button = *g.Find("TitleCanvasButton.SHARE_THIS_APP");
  // The layout's own colours are the released look.
  EXPECT_EQ(FaceOf(button).top, color.GradationTopColorOnUp);
  EXPECT_EQ(UnderlayOf(button).color, color.UnderGradationColorOnUp);

  const eng::Vec2 centre = button.WorldRect().Center();
  g.scene().PointerDown(centre);
  g.Step();
  EXPECT_EQ(FaceOf(button).top, color.GradationTopColorOnDown);
  EXPECT_EQ(FaceOf(button).bottom, color.GradationBottomColorOnDown);
  EXPECT_EQ(FaceOf(button).offset, config.GradationOffsetOnDown);
  EXPECT_EQ(UnderlayOf(button).color, color.UnderGradationColorOnDown);
  g.scene().PointerUp(centre);
  g.Step();
  EXPECT_EQ(FaceOf(button).top, color.GradationTopColorOnUp);
  EXPECT_EQ(FaceOf(button).bottom, color.GradationBottomColorOnUp);
  EXPECT_EQ(FaceOf(button).offset, config.GradationOffsetOnUp);
  EXPECT_EQ(UnderlayOf(button).color, color.UnderGradationColorOnUp);
}

TEST(ButtonFeedback, AnAnswerButtonBackgroundFollowsThePointer) {
  Game g;
  g.ToPractice();
  eng::GameObject& button = *g.Find("QuizCanvasButton.ANSWER3");
  eng::Image& background = *button.Find("BackgroundImage")->GetComponent<eng::Image>();
  const GameColor& color = *GameColor::Instance();
  EXPECT_EQ(background.color, color.AnswerButtonColorOnUp);
  g.scene().PointerDown(button.WorldRect().Center());
  g.Step();
  EXPECT_EQ(background.color, color.AnswerButtonColorOnDown);
  g.scene().PointerUp(button.WorldRect().Center());
  g.Step();
  EXPECT_EQ(background.color, color.AnswerButtonColorOnUp);
}

TEST(ButtonFeedback, PartsNamedOtherwiseAreLeftAlone) {
  Game g;
  g.ToTitle();
  eng::GameObject& odd = g.scene().CreateObject("OddButton");
  eng::GameObject& face = odd.CreateChild("Gradient");
  eng::Gradient& gradient = face.AddComponent<eng::Gradient>();
  const eng::Color before = gradient.top;
  UtilButtonEvent& feedback = odd.AddComponent<UtilButtonEvent>();
  feedback.OnPointerDown();
  EXPECT_EQ(gradient.top, before);
  UtilAnswerButtonEvent& answer = odd.AddComponent<UtilAnswerButtonEvent>();
  answer.OnPointerDown(odd);  // no "BackgroundImage": nothing to recolour, nothing breaks
}

}  // namespace
}  // namespace rsd::testing
