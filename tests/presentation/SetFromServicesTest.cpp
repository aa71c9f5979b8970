// The setters' entry points read the current quiz, the settings and the records from the services.
#include <gtest/gtest.h>

#include "Fixture.h"
#include "persistence/GameColor.h"
#include "persistence/GameConfig.h"
#include "records/GameRecordManagers.h"
#include "records/GameSettingManager.h"
#include "selection/CurrentQuizManager.h"

namespace rsd {
namespace {

struct Services {
  eng::headless::Harness h;
  GameConfig* config = nullptr;
  GameColor* colors = nullptr;
  GameSettingManager* settings = nullptr;
  CurrentQuizManager* current = nullptr;
  TotalGameRecordManager* total = nullptr;
  CurrentGameRecordManager* run = nullptr;
  QuizDisplay d;
  CurrentQuizSetter* strip = nullptr;
  std::vector<QuizData> quizzes;

  Services() {
    auto& s = h.scene().CreateObject("services");
    config = &s.AddComponent<GameConfig>();
    colors = &s.AddComponent<GameColor>();
    settings = &s.AddComponent<GameSettingManager>();
    current = &s.AddComponent<CurrentQuizManager>();
    total = &s.AddComponent<TotalGameRecordManager>();
    run = &s.AddComponent<CurrentGameRecordManager>();
    auto& canvas = h.scene().CreateObject("canvas");
    d = BuildQuizDisplay(canvas, {0, 0, 720, kQuizDisplayHeight});
    strip = BuildStatisticsStrip(canvas, {0, 800, 720, kStatisticsStripHeight}, nullptr, nullptr).currentQuizSetter;
    h.Start();
    // A child's self-drawn 30 fu 4 han: 7,700 on the table, 7,900 collected.
    QuizData q;
    q.quizNum = 0;
    q.bakaze = GameEnum::Kaze::TON;
    q.jikaze = static_cast<GameEnum::Kaze>(2);
    q.furoHaiList = {{"5p", "5pP", "5p", "5pK"}};
    q.tehaiList = {"1m", "2m", "3m", "7s", "8s", "9s", "2p", "2p", "5sR", "6s"};
    q.agariHai = "7sT";
    q.orgYakuList = {{1, 1}, {54, 1}, {52, 2}};
    q.orgFanSum = 4;
    q.orgFuteiFu = 20;
    q.orgTsumoFu = GameEnum::TsumoFu::TSUMO_FU;
    q.orgTenpaiFu = GameEnum::TenpaiFu::NONE;
    q.orgMentsuFuList = {MentsuFu({"5p", "5pP", "5p", "5pK"}, 8)};
    q.orgBeforeFu = 30;
    q.orgFloorFu = 30;
    quizzes.push_back(q);
  }
};

TEST(SetFromServices, DrawsTheCurrentQuizUnderTheSettingsAndConfiguration) {
  Services s;
  s.settings->setting_ScoreAnswerType = GameEnum::Setting_ScoreAnswerType::SCORE_VIEW;
  s.config->FanMiniFontSize = 24;
  SelectionSettings sel;
  sel.houseRules.kiriageMangan = false;
  s.current->SetCurrentQuiz(s.quizzes, 0, sel);
  s.d.commonQuizSetter->Set(true);
  EXPECT_EQ(s.h.TextOf("quizNumberText"), "No.1");
  EXPECT_EQ(s.h.TextOf("kazeInfoText"), "東場・西家");
  EXPECT_EQ(s.h.TextOf("fansTextComponent"), "立直<size=24>(1)</size>　ドラ3");
  EXPECT_EQ(s.h.TextOf("scoreTextComponent"), "7,900点 (親：3900点　子：各2000点)　[早見表：7700]");
  EXPECT_EQ(s.h.TextOf("fuSumTextComponent"), "30符");
  EXPECT_FALSE(s.h.IsVisible("fuSumTextComponent"));
  s.d.correctFuInfoDisplayer->Show();
  EXPECT_TRUE(s.h.IsVisible("mentsuFuTexts[0]"));
  EXPECT_FALSE(s.h.IsVisible("mentsuFuTexts[1]"));

  // Round-up mangan: the same hand is a mangan and carries only that note.
  sel.houseRules.kiriageMangan = true;
  s.current->SetCurrentQuiz(s.quizzes, 0, sel);
  s.d.commonQuizSetter->Set(true);
  EXPECT_EQ(s.h.TextOf("scoreTextComponent"), "8,000点 (親：4000点　子：各2000点)　[切り上げ満貫]");
}

TEST(SetFromServices, WithoutACurrentQuizTheDisplayIsLeftAsItIs) {
  Services s;
  s.d.commonQuizSetter->Set(true);
  EXPECT_TRUE(s.h.Logged("CommonQuizSetter - Set: no current quiz"));
  EXPECT_EQ(s.h.TextOf("quizNumberText"), "");
  s.d.correctFuInfoDisplayer->Show();
  EXPECT_FALSE(s.h.IsVisible("mentsuFuTexts[0]"));
}

TEST(SetFromServices, StatisticsStripReadsTheRecords) {
  Services s;
  s.total->TotalQuestionSum = 10;
  s.total->TotalCorrectSum = 9;
  s.total->ResultsList_Recent100 = {true, true, true, true, true, true, true, true, true, false};
  s.total->ConsecutiveCorrectAnswersSum = 30;
  s.run->TotalQuestionSum_CurrentGame = 2;
  s.run->TotalCorrectSum_CurrentGame = 1;
  s.colors->GoodTextColor = eng::Color::Rgb(1, 2, 3);
  s.strip->Set();
  EXPECT_EQ(s.h.TextOf("totalAnswerRateTextComponent"), "90.0%");
  EXPECT_EQ(s.h.TextOf("totalAnswerBreakdownTextComponent"), "(9/10)");
  EXPECT_EQ(s.h.TextOf("recent10AnswerRateTextComponent"), "90.0%");
  EXPECT_EQ(s.h.TextOf("recent30AnswerRateTextComponent"), "----%");
  EXPECT_EQ(s.h.TextOf("totalAnswerRateTextComponent_CurrentGame"), "50.0%");
  EXPECT_EQ(s.h.TextOf("totalAnswerBreakdownTextComponent_CurrentGame"), "(1/2)");
  EXPECT_EQ(s.h.TextOf("consecutiveCorrectAnswersTextComponent"), "30問連続正解中");
  EXPECT_EQ(s.h.Find("consecutiveCorrectAnswersTextComponent")->GetComponent<eng::Text>()->color,
            eng::Color::Rgb(1, 2, 3));

  // Totals without the recent list behind them (an old store): no recent figure, no crash.
  s.total->ResultsList_Recent100.clear();
  s.strip->Set();
  EXPECT_EQ(s.h.TextOf("recent10AnswerRateTextComponent"), "----%");
  EXPECT_EQ(s.h.TextOf("totalAnswerRateTextComponent"), "90.0%");
}

}  // namespace
}  // namespace rsd
