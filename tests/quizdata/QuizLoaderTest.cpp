#include <gtest/gtest.h>

#include <algorithm>

#include "persistence/DebugModeManager.h"
#include "persistence/FixedSettingManager.h"
#include "platform/headless/Harness.h"
#include "quizdata/KuipinListManager.h"
#include "quizdata/MahjongQuizDataManager.h"

namespace rsd {
namespace {

std::string HandLine(int bakaze = 1) {
  return std::to_string(bakaze) + ",1@/1m,2m,3m,4p,5p,6p,7s,8s,9s,2j,2j,5m,5m/5mL@[1,1],[8,1]@0@@@1m";
}
constexpr const char* kAnswerLine = "fan:2,after:40,before:32,menzenkafu_fu:10";
constexpr const char* kKuipinAnswer = "fan:1,kui_pinfu_fu:0,before:20,after:30";

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& l : lines) text += l + "\n";
  return text;
}

struct LoaderFixture : ::testing::Test {
  eng::headless::Harness h;
  MahjongQuizDataManager* loader = nullptr;
  FixedSettingManager* fixed = nullptr;
  DebugModeManager* debug = nullptr;
  KuipinListManager* kuipin = nullptr;

  void Build(const std::string& hand, const std::string& answer) {
    h.texts.Set("QuestionData/agari_app", hand);
    h.texts.Set("QuestionData/answer_app", answer);
    eng::GameObject& services = h.scene().CreateObject("Services");
    fixed = &services.AddComponent<FixedSettingManager>();
    debug = &services.AddComponent<DebugModeManager>();
    debug->LogEnabled = true;  // its first-frame step switches the log output
    kuipin = &services.AddComponent<KuipinListManager>();
    loader = &h.scene().CreateObject("MahjongQuizDataManager").AddComponent<MahjongQuizDataManager>();
  }
  int LineIndex(std::string_view prefix) const {
    const auto it = std::find_if(h.logLines.begin(), h.logLines.end(),
                                 [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    return it == h.logLines.end() ? -1 : static_cast<int>(it - h.logLines.begin());
  }
};

TEST_F(LoaderFixture, StopsAtTheFirstEmptyLine) {
  Build(Lines({HandLine(), HandLine(2), HandLine(3), "", HandLine()}),
        Lines({kAnswerLine, kAnswerLine, kAnswerLine, kAnswerLine, kAnswerLine}));
  h.Start();
  // "Start終了" is written while loading still runs.
  EXPECT_LT(LineIndex("読み込み開始"), LineIndex("Start終了"));
  EXPECT_EQ(LineIndex("読み込み完了"), -1);
  h.Advance(0.2);
  ASSERT_TRUE(loader->isDataLoaded);
  ASSERT_EQ(loader->quizDataList.size(), 3u);
  EXPECT_EQ(loader->quizDataList[2].quizNum, 2);
  EXPECT_EQ(loader->quizDataList[2].bakaze, GameEnum::Kaze::SHAH);
  EXPECT_EQ(loader->quizSum, 3);
  EXPECT_EQ(fixed->QuizSum, 3);
  EXPECT_GT(LineIndex("読み込み完了"), LineIndex("Start終了"));
  EXPECT_TRUE(h.Logged("最長役名立直\u3000断么九\u3000"));
  EXPECT_TRUE(h.Logged("問題番号0"));
  EXPECT_FALSE(loader->loadError.has_value());
}

TEST_F(LoaderFixture, PausesOneFrameAfterEveryHundredthRecord) {
  std::vector<std::string> hands(250, HandLine());
  std::vector<std::string> answers(250, kAnswerLine);
  Build(Lines(hands), Lines(answers));
  h.Start();
  EXPECT_EQ(loader->quizDataList.size(), 1u);  // the pause right after record 0
  h.Step();
  EXPECT_EQ(loader->quizDataList.size(), 101u);
  EXPECT_EQ(fixed->QuizSum, 101);
  h.Step();
  EXPECT_EQ(loader->quizDataList.size(), 201u);
  EXPECT_FALSE(loader->isDataLoaded);
  h.Step();
  EXPECT_EQ(loader->quizDataList.size(), 250u);
  EXPECT_TRUE(loader->isDataLoaded);
}

TEST_F(LoaderFixture, MalformedRecordEndsLoadingAndSaysWhere) {
  Build(Lines({HandLine(), HandLine(), HandLine(7), HandLine()}),
        Lines({kAnswerLine, "fan:1,foo:2", kAnswerLine, kAnswerLine}));
  h.Start();
  h.Advance(0.2);
  EXPECT_FALSE(loader->isDataLoaded);
  EXPECT_EQ(loader->quizDataList.size(), 2u);
  EXPECT_TRUE(h.Logged("UnknownAttribute : foo"));
  EXPECT_TRUE(h.Logged("Unknown : 7"));
  EXPECT_TRUE(h.Logged("読み込み失敗 agari_app line 3, field 0 (winds): wind number outside 1..4: 7"));
  ASSERT_TRUE(loader->loadError.has_value());
  EXPECT_EQ(loader->loadError->lineNumber, 3);
  EXPECT_EQ(h.scene().sequenceFailures(), 0);
}

TEST_F(LoaderFixture, MissingAnswerLineOrResource) {
  Build(Lines({HandLine(), HandLine()}), kAnswerLine);
  h.Start();
  h.Advance(0.1);
  EXPECT_EQ(loader->quizDataList.size(), 1u);
  EXPECT_FALSE(loader->isDataLoaded);
  EXPECT_TRUE(h.Logged("読み込み失敗 answer_app line 2, line: the answer file has no line for this hand line"));
}

// The short file and the CRLF bank that once loaded without a word.
TEST_F(LoaderFixture, AShortAnswerFileFailsAtItsFirstMissingLineEvenWithAFinalLineFeed) {
  Build(Lines({HandLine(), HandLine(), HandLine()}), Lines({kAnswerLine, kAnswerLine}));
  h.Start();
  h.Advance(0.1);
  EXPECT_EQ(loader->quizDataList.size(), 2u);
  EXPECT_FALSE(loader->isDataLoaded);
  ASSERT_TRUE(loader->loadError.has_value());
  EXPECT_EQ(loader->loadError->lineNumber, 3);
  EXPECT_TRUE(h.Logged("読み込み失敗 answer_app line 3, line: the answer file has no line for this hand line"));
}

TEST_F(LoaderFixture, CrlfLineEndsLeaveNoCarriageReturnInAnyRecord) {
  Build(HandLine() + "\r\n" + HandLine(2) + "\r\n", std::string(kAnswerLine) + "\r\n" + kAnswerLine + "\r\n");
  h.Start();
  h.Advance(0.1);
  ASSERT_TRUE(loader->isDataLoaded);
  ASSERT_EQ(loader->quizDataList.size(), 2u);
  for (const QuizData& q : loader->quizDataList) {
    EXPECT_EQ(q.doraList, (TileList{"1m"}));
    EXPECT_EQ(q.orgTenpaiFu, GameEnum::TenpaiFu::NONE);
    EXPECT_EQ(q.orgBeforeFu, 32);
  }
}

TEST_F(LoaderFixture, AnOverflowingNumberEndsLoadingAtItsLineAndField) {
  Build(Lines({HandLine(), HandLine(), HandLine()}), Lines({kAnswerLine, "fan:-2147483648", kAnswerLine}));
  h.Start();
  h.Advance(0.1);
  EXPECT_EQ(loader->quizDataList.size(), 1u);
  EXPECT_FALSE(loader->isDataLoaded);
  EXPECT_TRUE(h.Logged("読み込み失敗 answer_app line 2, fan: -2147483648 is outside 1..99"));
}

TEST(QuizLoader, MissingResourceIsReported) {
  eng::headless::Harness h;
  h.texts.Set("QuestionData/agari_app", HandLine());
  auto& loader = h.scene().CreateObject("MahjongQuizDataManager").AddComponent<MahjongQuizDataManager>();
  h.Start();
  h.Advance(0.1);
  EXPECT_FALSE(loader.isDataLoaded);
  EXPECT_TRUE(loader.quizDataList.empty());
  EXPECT_TRUE(h.Logged("読み込み失敗 answer_app, resource: text resource missing: QuestionData/answer_app"));
}

TEST_F(LoaderFixture, KuipinCheckCollectsOpenPinfuShapes) {
  Build(Lines({HandLine(), HandLine(), HandLine()}), Lines({kAnswerLine, kKuipinAnswer, kKuipinAnswer}));
  debug->KuipinCheck = true;
  h.Start();
  h.Advance(0.1);
  EXPECT_EQ(kuipin->kuipinList, (std::vector<int>{1, 2}));
  EXPECT_EQ(loader->quizDataList[1].orgFloorFu, 30);
}

TEST_F(LoaderFixture, RecordsDoNotMoveWhileLoading) {
  std::vector<std::string> hands(300, HandLine());
  std::vector<std::string> answers(300, kAnswerLine);
  Build(Lines(hands), Lines(answers));
  h.Start();
  const QuizData* first = &loader->quizDataList[0];
  h.Advance(0.1);
  ASSERT_TRUE(loader->isDataLoaded);
  EXPECT_EQ(first, &loader->quizDataList[0]);
}

}  // namespace
}  // namespace rsd
