// The line a wrong press leaves under the question: real pixels in both languages at the phone's
// and the laptop's size (kept as test output), and every mistake's text fitting the line's rect in
// both languages and both reading windows, at the longest value and meaning a line can carry.
#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "InkedSpan.h"
#include "TextMetrics.h"
#include "platform/sdl/Offscreen.h"
#include "presentation/MistakeLines.h"
#include "quizdata/QuizParser.h"
#include "scene/GameHarness.h"
#include "scene/Ui.h"
#include "text/Text.h"

namespace rsd {
namespace {

using K = MistakeKind;

eng::GameObject* FindNamed(eng::GameObject& o, std::string_view name) {
  if (o.name() == name) return &o;
  for (eng::GameObject* c : o.children()) {
    if (eng::GameObject* hit = FindNamed(*c, name)) return hit;
  }
  return nullptr;
}

class MistakeLineScreens : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { IMG_Init(IMG_INIT_PNG); }
  void SetUp() override {
    try {
      metrics_ = std::make_unique<testing::TextMetrics>();
    } catch (const std::exception& e) {
      GTEST_SKIP() << "no Japanese font: " << e.what();
    }
  }
  void TearDown() override { tx::SetLanguage(tx::Language::Japanese); }

  // Practice's first quiz with one wrong press on its first question; the line's text.
  eng::Text& WrongPress() {
    GameHarnessOptions o;
    o.logEnabled = false;
    // The game shows the language the test set (its settings would otherwise choose their own).
    o.languageForRun = static_cast<int>(tx::CurrentLanguage());
    game_ = std::make_unique<GameHarness>(o);
    game_->BootToTitle();
    EXPECT_TRUE(game_->Press(GameEnum::TitleCanvasButton::START_PRACTICE));
    game_->Advance(2.1);
    EXPECT_TRUE(game_->Press(GameEnum::SelectPracticeCanvasButton::NORMAL_PRACTICE));
    game_->Advance(2.1);
    const auto wrong = game_->AnswerButton(false);
    EXPECT_TRUE(wrong.has_value()) << game_->lastError;
    if (wrong) {
      EXPECT_TRUE(game_->Press(*wrong)) << game_->lastError;
    }
    game_->Advance(1.1);
    eng::GameObject* line = nullptr;
    for (eng::GameObject* root : game_->scene().roots()) {
      if ((line = FindNamed(*root, "quizMistakeText")) != nullptr) break;
    }
    EXPECT_NE(line, nullptr);
    return *line->GetComponent<eng::Text>();
  }

  std::unique_ptr<testing::TextMetrics> metrics_;
  std::unique_ptr<GameHarness> game_;
};

TEST_F(MistakeLineScreens, AWrongPressDrawsItsLineInBothLanguagesAtBothSizes) {
  struct Size {
    const char* name;
    int w, h;
  };
  for (const tx::Language language : {tx::Language::Japanese, tx::Language::English}) {
    tx::SetLanguage(language);
    eng::Text& line = WrongPress();
    ASSERT_TRUE(line.gameObject().activeInHierarchy());
    ASSERT_FALSE(line.text.empty());
    const eng::Rect box = line.gameObject().WorldRect();
    for (const Size size : {Size{"phone-390x844@3x", 1170, 2532}, Size{"laptop-1366x768", 1366, 768}}) {
      SCOPED_TRACE(std::string(tx::LanguageCode(language)) + " " + size.name + ": " + line.text);
      eng::sdl::OffscreenRenderer out(size.w, size.h, RSD_REAL_RESOURCE_DIR);
      out.Render(game_->scene());
      const std::filesystem::path dir = RSD_TEST_OUTPUT_DIR;
      std::filesystem::create_directories(dir);
      EXPECT_TRUE(out.SavePng(dir / ("mistake-line-" + std::string(tx::LanguageCode(language)) + "-" + size.name + ".png")));
      // The line's ink spans most of its width (a two-line text, or one long line) and stays inside.
      const auto [first, last] = rsdtest::InkedSpan(out, box, line.color);
      ASSERT_GE(first, 0) << "no ink in the line's rect";
      EXPECT_GT(last - first, box.w / 3);
    }
  }
}

TEST_F(MistakeLineScreens, EveryMistakeTextFitsTheLineAtTheLongestValue) {
  eng::Text& line = WrongPress();
  // A quiz whose groups give every fu mistake a tile, with the longest wait name.
  const QuizLineResult parsed = ParseQuizLines(
      "3,1@[7pC,8p,9p][6pC,7p,8p]/3p,5p,3j,3j,5j,5j,5j/4pL@[18,1],[34,2]@0@5m@@6m",
      "fan:3,before:32,after:40,score:7700,fuhtei_fu:20,kanchan_fu:2,[3j/3j]:2,[5j/5j/5j]:8", 0);
  ASSERT_TRUE(parsed.ok);
  const QuizData& quiz = parsed.quiz;
  const K kinds[] = {K::YakuMissed, K::OpenReductionMissed, K::ClosedOnlyOnOpen, K::DoraMissed, K::DoraCountedTwice,
                     K::YakuhaiCountedTwice, K::IndicatorAsDora, K::OpenSetAsConcealed, K::ConcealedSetAsOpen,
                     K::SimpleAsTerminal, K::TerminalAsSimple, K::KongAsPung, K::ClosedRonFuMissed,
                     K::ClosedRonFuOnOpen, K::TsumoFuMissed, K::TsumoFuOnPinfu, K::WaitFuMissed, K::WaitFuOnTwoSided,
                     K::ValuePairMissed, K::DoubleWindPairAsTwo, K::RoundingForgotten, K::RoundedDown,
                     K::SevenPairsNot25, K::OpenPinfuNot30, K::DealerTableForNonDealer, K::NonDealerTableForDealer,
                     K::RonTsumoSwapped, K::LimitStepDown, K::LimitStepUp, K::KiriageApplied, K::KiriageMissed};
  for (const tx::Language language : {tx::Language::Japanese, tx::Language::English}) {
    tx::SetLanguage(language);
    // The widest value and meaning a line carries: a five-figure score read from the other
    // seat's table at the widest fu.
    const std::string value = "11700点";
    const std::string meaning = tx::Format<tx::mistake_value_dealer>(tx::Format<tx::mistake_value_fu_han>(110, 2));
    for (const K kind : kinds) {
      // The longest yaku name where the kind names one (混全帯么九 / sanshoku doujun), else none.
      const int yaku = kind == K::ClosedOnlyOnOpen ? 0 : kind <= K::YakuhaiCountedTwice ? (kind == K::YakuhaiCountedTwice ? 14 : 23) : -1;
      const int yakuNamed = kind >= K::DoraMissed && kind <= K::DoraCountedTwice ? 54 : yaku;
      const std::string why = MistakeText(Mistake{kind, yakuNamed, 1}, quiz);
      ASSERT_FALSE(why.empty());
      ASSERT_EQ(why.find('{'), std::string::npos) << why;
      line.text = tx::Format<tx::mistake_line_named>(value, meaning, why);
      const eng::Rect box = line.gameObject().WorldRect();
      for (const testing::ReadingWindow& window : testing::ReadingWindows()) {
        const testing::TextMetrics::Extent e = metrics_->Measure(line, window.scale);
        EXPECT_LE(e.drawn.h, box.h + 0.5f) << line.text << " takes " << e.lines << " lines in the " << window.name;
        EXPECT_GE(e.smallestPx, window.minPx) << line.text;
      }
    }
  }
}

// The full answer's list: three notes, each its own line at the widest each kind of note gets.
TEST_F(MistakeLineScreens, TheFullAnswersListKeepsEachNoteToOneLine) {
  WrongPress();
  eng::GameObject* list = nullptr;
  for (eng::GameObject* root : game_->scene().roots()) {
    if ((list = FindNamed(*root, "quizMistakeListText")) != nullptr) break;
  }
  ASSERT_NE(list, nullptr);
  eng::Text& text = *list->GetComponent<eng::Text>();
  const eng::Rect box = list->WorldRect();
  for (const tx::Language language : {tx::Language::Japanese, tx::Language::English}) {
    tx::SetLanguage(language);
    WrongPressNote named{Question::Fu, Mistake{MistakeKind::DoubleWindPairAsTwo}, "110符", ""};
    WrongPressNote recount{Question::Fan, std::nullopt, "13翻",
                           tx::Format<tx::mistake_line_short>("13翻", std::string(tx::Get(tx::mistake_recount_han)))};
    WrongPressNote described{Question::Score, std::nullopt, "11700点",
                             tx::Format<tx::mistake_line_described>(
                                 "11700点", tx::Format<tx::mistake_value_dealer>(tx::Format<tx::mistake_value_fu_han>(110, 2)))};
    WrongPressNote yaku{Question::Fan, Mistake{MistakeKind::OpenReductionMissed, 23}, "13翻", ""};
    for (const WrongPressNote& first : {named, yaku}) {
      text.text = AnswerListItem(first) + "\n" + AnswerListItem(recount) + "\n" + AnswerListItem(described);
      for (const testing::ReadingWindow& window : testing::ReadingWindows()) {
        const testing::TextMetrics::Extent e = metrics_->Measure(text, window.scale);
        EXPECT_EQ(e.lines, 3) << text.text << " in the " << window.name;
        EXPECT_LE(e.drawn.h, box.h + 0.5f) << text.text << " in the " << window.name;
      }
    }
  }
}

}  // namespace
}  // namespace rsd
