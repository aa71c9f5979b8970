// The record screen at the largest counts a player reaches, and the answer buttons' key hints, drawn
// by the off-screen renderer with the real fonts. Labels are checked against their boxes with the
// font's own glyph advances at several window scales, as the renderer lays text out, and by the ink
// of the picture; the pictures stay in the test output folder for review.
#include <SDL.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/HeadlessPorts.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/Offscreen.h"
#include "quizdata/MahjongQuizDataManager.h"
#include "records/GameRecordManagers.h"
#include "scene/GameHarness.h"
#include "scene/ScriptRunner.h"
#include "scene/Shortcuts.h"
#include "selection/CurrentQuizManager.h"
#include "text/Text.h"
#include "AnswerRows.h"
#include "InkedSpan.h"

namespace rsd {
namespace {

using rsdtest::InkedSpan;

constexpr double kPastTheFade = 1.05;

// Width in pixels of one line of `text` as the renderer lays it out at `scale`: the sum of the
// glyph advances of the face that has each code point, at the rounded pixel size.
int LineWidthPixels(eng::sdl::FontLibrary& fonts, const std::string& text, int fontSize, bool bold, float scale) {
  const int px = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * scale)));
  int width = 0;
  for (std::size_t i = 0; i < text.size();) {
    const char32_t cp = eng::sdl::NextCodePoint(text, i);
    TTF_Font* font = fonts.Get(fonts.FaceFor(cp, px, bold), px, bold);
    int minx, maxx, miny, maxy, advance = 0;
    if (font == nullptr || TTF_GlyphMetrics32(font, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance) != 0) {
      ADD_FAILURE() << "no glyph for U+" << std::hex << static_cast<unsigned>(cp);
    }
    width += advance;
  }
  return width;
}

class RecordAndKeyHintScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    try {
      fonts_ = std::make_shared<eng::sdl::FontLibrary>();
      out_ = std::make_unique<eng::sdl::OffscreenRenderer>(760, 1280, RSD_REAL_RESOURCE_DIR, fonts_);
    } catch (const std::exception& e) {
      GTEST_SKIP() << "no off-screen renderer: " << e.what();
    }
  }

  void Boot(const std::shared_ptr<eng::KeyValueStore>& store) {
    game_.reset();
    GameHarnessOptions o;
    o.logEnabled = false;
    o.store = store;
    game_ = std::make_unique<GameHarness>(o);
    game_->BootToTitle();
    ASSERT_EQ(game_->CurrentScene(), GameEnum::GameScene::TITLE);
  }
  GameHarness& game() { return *game_; }

  void Shoot(const std::string& name) {
    out_->Render(game().scene());
    const std::filesystem::path dir = RSD_TEST_OUTPUT_DIR;
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(out_->SaveCanvasPng(dir / (name + ".png")));
  }


  std::shared_ptr<eng::sdl::FontLibrary> fonts_;
  std::unique_ptr<eng::sdl::OffscreenRenderer> out_;
  std::unique_ptr<GameHarness> game_;
};

// The record that earns the collection point and S++: every quiz of the bank solved, and lifetime
// and this run's counts of five digits. Stored, then read back by a fresh start of the game.
TEST_F(RecordAndKeyHintScreens, RecordScreenFitsFiveDigitCountsOnBothSides) {
  auto store = std::make_shared<eng::headless::MemoryStore>();
  Boot(store);
  const int all = static_cast<int>(MahjongQuizDataManager::Instance()->quizDataList.size());
  ASSERT_EQ(all, 12175);
  {
    TotalGameRecordManager& t = *TotalGameRecordManager::Instance();
    t.TotalQuestionSum = 99999;
    t.TotalCorrectSum = 99999;
    t.ResultsList_Recent100.assign(100, true);
    t.CorrectQuizNumberList.clear();
    for (int n = 0; n < all; ++n) t.CorrectQuizNumberList.push_back(n);
    t.ConsecutiveCorrectAnswersSum = 99999;
    t.LongestConsecutiveCorrectAnswers = 99999;
    t.TimeAttackBestTime_5Q = 59.99f;
    t.TimeAttackBestTime_10Q = 5999.99f;
    t.SaveData();
    ASSERT_TRUE(store->Flush());
  }
  Boot(store);
  ASSERT_EQ(TotalGameRecordManager::Instance()->CorrectQuizNumberList.size(), static_cast<std::size_t>(all));
  CurrentGameRecordManager& run = *CurrentGameRecordManager::Instance();
  run.TotalQuestionSum_CurrentGame = 99999;
  run.TotalCorrectSum_CurrentGame = 99999;
  ASSERT_TRUE(game().Press(GameEnum::TitleCanvasButton::RECORD)) << game().lastError;
  game().Advance(2 * kPastTheFade);
  ASSERT_EQ(game().CurrentScene(), GameEnum::GameScene::CONFIRM_RECORD);
  Shoot("record-five-digits");

  EXPECT_EQ(game().TextOf("recordCorrectQuizBreakdownTextComponent"), "(12175/12175)");
  EXPECT_EQ(game().TextOf("totalBreakdownTextComponent"), "(99999/99999)");
  EXPECT_EQ(game().TextOf("currentBreakdownTextComponent"), "(99999/99999)");
  EXPECT_EQ(game().TextOf("recordValuateTextComponent"), "S++");

  // Every label of the screen on one line inside its own box: at the screenshot's scale, at a
  // phone's and at larger windows, whose rounded font sizes come out relatively wider.
  int labels = 0;
  for (eng::GameObject* o : game().scene().DrawOrder()) {
    const eng::Text* t = o->GetComponent<eng::Text>();
    if (t == nullptr || t->text.empty() || !eng::headless::IsVisible(*o)) continue;
    if (o->name().rfind("TestAd", 0) == 0) continue;  // the ad network's creatives
    ++labels;
    for (const float scale : {0.5f, 0.54f, 1.0f, 1.25f, 1.5f, 2.0f}) {
      const int width = LineWidthPixels(*fonts_, eng::StripRichText(t->text), t->fontSize, t->bold, scale);
      EXPECT_LE(width, static_cast<int>(o->transform.size.x * scale))
          << o->name() << " \"" << t->text << "\" at size " << t->fontSize << " is wider than its box at scale " << scale;
    }
  }
  EXPECT_GT(labels, 20);

  // And in the pictures, desktop and phone: each breakdown's ink stays inside its box, on one line.
  eng::sdl::OffscreenRenderer phone(405, 720, RSD_REAL_RESOURCE_DIR, fonts_);
  phone.Render(game().scene());
  ASSERT_TRUE(phone.SaveCanvasPng(std::filesystem::path(RSD_TEST_OUTPUT_DIR) / "record-five-digits-phone.png"));
  for (const eng::sdl::OffscreenRenderer* out : {out_.get(), &phone}) {
    const float scale = out->viewport().scale;
    for (const char* name : {"totalBreakdownTextComponent", "totalBreakdownTextComponent_Recent10",
                             "totalBreakdownTextComponent_Recent30", "totalBreakdownTextComponent_Recent100",
                             "currentBreakdownTextComponent", "recordCorrectQuizBreakdownTextComponent"}) {
      const eng::GameObject* o = game().Find(name);
      ASSERT_NE(o, nullptr) << name;
      const eng::Text* t = o->GetComponent<eng::Text>();
      const eng::Rect r = o->WorldRect();
      const auto span = InkedSpan(*out, {r.x - 60, r.y, r.w + 120, r.h}, t->color);
      ASSERT_GE(span.first, 0) << name << " shows no text at scale " << scale;
      EXPECT_GE(span.first, r.x) << name << " at scale " << scale;
      EXPECT_LE(span.second, r.x + r.w) << name << " at scale " << scale;
      // One line: the ink's height within the row is under one and a half of the font size.
      float top = -1, bottom = -1;
      for (float y = r.y; y < r.y + r.h; y += 1) {
        for (float x = r.x; x < r.x + r.w; x += 1) {
          const SDL_Color c = out->PixelAtCanvas({x + 0.5f, y + 0.5f});
          if (std::abs(c.r - t->color.r * 255) <= 50 && std::abs(c.g - t->color.g * 255) <= 50 &&
              std::abs(c.b - t->color.b * 255) <= 50) {
            if (bottom < 0) bottom = y;
            top = y;
            break;
          }
        }
      }
      EXPECT_LT(top - bottom, 1.5f * static_cast<float>(t->fontSize)) << name << " wraps at scale " << scale;
    }
  }
}

// A player who answers every question right has no weak point to be told of: the line says so in
// its own words, on one line of its card.
TEST_F(RecordAndKeyHintScreens, WeakPointsWithEveryRateAtTheTop) {
  Boot(nullptr);
  std::int64_t attempt = 0;
  for (int quiz = 0; quiz < 122; ++quiz) {
    ++attempt;
    for (const auto q : {eng::Question::Fan, eng::Question::Fu, eng::Question::Score}) {
      game().history().Add(support::Answer(attempt, quiz, q, true));
    }
  }
  ASSERT_TRUE(game().Press(GameEnum::TitleCanvasButton::RECORD)) << game().lastError;
  game().Advance(2 * kPastTheFade);
  ASSERT_TRUE(game().Press(GameEnum::RecordCanvasButton::SHOW_WEAK_POINTS)) << game().lastError;
  game().Step();
  Shoot("weak-points-none-below");
  const eng::GameObject* o = game().Find("weakestLineText");
  const eng::Text* t = o->GetComponent<eng::Text>();
  EXPECT_EQ(t->text, "苦手な項目はありません（どれも正答率90%以上）");
  for (const float scale : {0.54f, 1.0f, 1.5f}) {
    EXPECT_LE(LineWidthPixels(*fonts_, t->text, t->fontSize, t->bold, scale),
              static_cast<int>(o->transform.size.x * scale))
        << "at scale " << scale;
  }
  const auto span = InkedSpan(*out_, o->WorldRect(), t->color);
  EXPECT_GE(span.first, 0) << "the line shows no text";
}

// The quiz browser's number field over the whole bank: a shown number selected when the field takes
// the focus (drawn with a wash behind it), then typed over with full-width digits.
TEST_F(RecordAndKeyHintScreens, QuizNumberFieldTypedOverWithFullWidthDigits) {
  Boot(nullptr);
  ASSERT_TRUE(game().Press(GameEnum::TitleCanvasButton::VIEW_QUIZ)) << game().lastError;
  game().Advance(2 * kPastTheFade);
  ASSERT_EQ(game().CurrentScene(), GameEnum::GameScene::QUIZ_VIEW);
  eng::GameObject* fieldObject = game().Find("inputField");
  eng::InputField& field = *fieldObject->GetComponent<eng::InputField>();
  field.Focus();
  ASSERT_TRUE(field.Insert("２５"));
  field.EndEdit();
  game().Step();
  ASSERT_EQ(CurrentQuizManager::Instance()->currentQuizNumber, 24);
  EXPECT_EQ(game().TextOf("quizNumberText"), "No.25");

  // The selection is a light blue wash over the number: pixels much bluer than the field's face.
  const eng::Rect box = fieldObject->WorldRect();
  const auto washed = [&] {
    int n = 0;
    for (float y = box.y; y < box.y + box.h; y += 1) {
      for (float x = box.x; x < box.x + box.w; x += 1) {
        const SDL_Color c = out_->PixelAtCanvas({x + 0.5f, y + 0.5f});
        if (c.b > 200 && c.b > c.r + 40) ++n;
      }
    }
    return n;
  };
  out_->Render(game().scene());
  EXPECT_EQ(washed(), 0);
  field.Focus();
  ASSERT_TRUE(field.allSelected());
  Shoot("quiz-view-number-selected");
  EXPECT_GT(washed(), 500) << "the selected number shows no selection";

  ASSERT_TRUE(field.Insert("１２１７５"));
  field.EndEdit();
  game().Step();
  Shoot("quiz-view-12175");
  EXPECT_EQ(CurrentQuizManager::Instance()->currentQuizNumber, 12174);
  EXPECT_EQ(game().TextOf("quizNumberText"), "No.12175");
  EXPECT_FALSE(game().IsVisible("outOfRangeMessageObject"));
}

// The four answer buttons of the open quiz screen, practice ("QuizCanvasButton") or time attack.
std::vector<eng::GameObject*> AnswerButtons(GameHarness& game, const std::string& enumName) {
  std::vector<eng::GameObject*> buttons;
  for (int i = 1; i <= 4; ++i) buttons.push_back(game.Find(enumName + ".ANSWER" + std::to_string(i)));
  return buttons;
}

// Each button shows its own key in a keycap in its upper-left corner, inside the button and clear
// of its caption's ink, in the ink colour the cap's digit is drawn in.
void ExpectKeysOn(eng::sdl::OffscreenRenderer& out, const std::vector<eng::GameObject*>& buttons) {
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    ASSERT_NE(buttons[i], nullptr);
    const std::string index = "[" + std::to_string(i) + "]";
    const eng::GameObject* cap = buttons[i]->Find("keyHint" + index);
    const eng::GameObject* digit = buttons[i]->Find("keyHintDigit" + index);
    ASSERT_NE(cap, nullptr);
    ASSERT_NE(digit, nullptr);
    EXPECT_TRUE(eng::headless::IsVisible(*cap)) << buttons[i]->name();
    EXPECT_EQ(digit->GetComponent<eng::Text>()->text, std::to_string(i + 1));
    const eng::Rect button = buttons[i]->WorldRect();
    const eng::Rect r = cap->WorldRect();
    EXPECT_TRUE(button.Contains({r.x, r.y}) && button.Contains({r.x + r.w, r.y + r.h})) << buttons[i]->name();
    const eng::Color ink = digit->GetComponent<eng::Text>()->color;
    int inked = 0;
    for (float y = r.y; y < r.y + r.h; y += 1) {
      for (float x = r.x; x < r.x + r.w; x += 1) {
        const SDL_Color c = out.PixelAtCanvas({x + 0.5f, y + 0.5f});
        if (std::abs(c.r - ink.r * 255) <= 40 && std::abs(c.g - ink.g * 255) <= 40 && std::abs(c.b - ink.b * 255) <= 40) ++inked;
      }
    }
    EXPECT_GT(inked, 15) << buttons[i]->name() << " shows no key";
    // The caption's ink keeps out of the cap.
    const eng::GameObject* caption = buttons[i]->Find("buttonTextComponents" + index);
    ASSERT_NE(caption, nullptr);
    const eng::Color text = caption->GetComponent<eng::Text>()->color;
    int overlap = 0;
    for (float y = r.y - 2; y < r.y + r.h + 2; y += 1) {
      for (float x = r.x - 2; x < r.x + r.w + 2; x += 1) {
        const SDL_Color c = out.PixelAtCanvas({x + 0.5f, y + 0.5f});
        if (std::abs(c.r - text.r * 255) <= 30 && std::abs(c.g - text.g * 255) <= 30 && std::abs(c.b - text.b * 255) <= 30) ++overlap;
      }
    }
    EXPECT_EQ(overlap, 0) << buttons[i]->name() << " \"" << caption->GetComponent<eng::Text>()->text
                          << "\" runs into its key";
  }
}

// The keys on the answer buttons and the shortcuts line: not on a touch-only phone (the game's own
// start), shown as the desktop window and a page with a mouse start, on the practice and the
// time-attack quiz alike, and shown from the first key press on a phone.
TEST_F(RecordAndKeyHintScreens, AnswerButtonsShowTheirKeysOnlyWhereAKeyboardIs) {
  using TB = GameEnum::TitleCanvasButton;
  using SB = GameEnum::SelectPracticeCanvasButton;
  Boot(nullptr);
  EXPECT_FALSE(KeyHintsShown(game().scene()));
  ASSERT_TRUE(game().Press(TB::START_PRACTICE)) << game().lastError;
  game().Advance(2 * kPastTheFade);
  EXPECT_FALSE(game().IsVisible("keyHintShortcutsLine"));
  ASSERT_TRUE(game().Press(SB::NORMAL_PRACTICE)) << game().lastError;
  game().Advance(2 * kPastTheFade);
  ASSERT_EQ(game().CurrentScene(), GameEnum::GameScene::QUIZ_FAN);
  Shoot("practice-touch-only");
  for (eng::GameObject* b : AnswerButtons(game(), "QuizCanvasButton")) {
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(eng::headless::IsVisible(*b));
    for (int i = 0; i < 4; ++i) {
      const eng::GameObject* cap = b->Find("keyHint[" + std::to_string(i) + "]");
      EXPECT_TRUE(cap == nullptr || !eng::headless::IsVisible(*cap)) << b->name();
    }
  }

  // A keyboard at hand: every question of the quiz wears the keys.
  ShowKeyHints(game().scene(), true);
  game().Step();
  Shoot("practice-keys");
  ExpectKeysOn(*out_, AnswerButtons(game(), "QuizCanvasButton"));
  for (int q = 0; q < 2; ++q) {
    const auto right = game().AnswerButton(true);
    ASSERT_TRUE(right);
    ASSERT_TRUE(game().Press(*right)) << game().lastError;
    game().Advance(kPastTheFade);
    if (game().CurrentScene() == GameEnum::GameScene::SHOW_ANSWER) break;
    out_->Render(game().scene());
    ExpectKeysOn(*out_, AnswerButtons(game(), "QuizCanvasButton"));
  }
  Shoot("practice-keys-later-question");

  // The shortcuts line on the mode screen, and the time attack's buttons.
  ASSERT_TRUE(game().Press(GameEnum::QuizCanvasButton::BACK_TO_TITLE)) << game().lastError;
  game().Advance(2 * kPastTheFade);
  ASSERT_TRUE(game().Press(TB::START_PRACTICE)) << game().lastError;
  game().Advance(2 * kPastTheFade);
  ASSERT_TRUE(game().IsVisible("keyHintShortcutsLine"));
  Shoot("select-practice-keys");
  {
    const eng::GameObject* o = game().Find("keyHintShortcutsLine");
    const eng::Text* t = o->GetComponent<eng::Text>();
    EXPECT_EQ(t->text, tx::Get(tx::shortcuts_line));
    for (const float scale : {0.54f, 1.0f, 1.5f}) {
      EXPECT_LE(LineWidthPixels(*fonts_, t->text, t->fontSize, t->bold, scale), static_cast<int>(o->transform.size.x * scale))
          << "at scale " << scale;
    }
    EXPECT_GE(InkedSpan(*out_, o->WorldRect(), t->color).first, 0) << "the shortcuts line shows no text";
  }
  ASSERT_TRUE(game().Press(SB::TIMEATTACK_5Q)) << game().lastError;
  game().Advance(2 * kPastTheFade);
  ASSERT_TRUE(game().Press(GameEnum::TimeAttackRuleButton::START_TIMEATTACK)) << game().lastError;
  for (int i = 0; i < 2000 && game().CurrentScene() != GameEnum::GameScene::QUIZ_FAN_TIME_ATTACK; ++i) game().Step();
  ASSERT_EQ(game().CurrentScene(), GameEnum::GameScene::QUIZ_FAN_TIME_ATTACK);
  game().Advance(0.6);
  Shoot("timeattack-keys");
  ExpectKeysOn(*out_, AnswerButtons(game(), "TimeAttackQuizButton"));

  // A phone: hidden until a key is pressed, then shown (a keyboard plugged in); a script's key
  // press is one too.
  ShowKeyHints(game().scene(), false);
  game().Step();
  const eng::GameObject* first = game().Find("TimeAttackQuizButton.ANSWER1")->Find("keyHint[0]");
  EXPECT_FALSE(eng::headless::IsVisible(*first));
  std::ostringstream log;
  ScriptRunner script(game(), log);
  std::string error;
  ASSERT_TRUE(script.RunLine("key Enter", error)) << error;
  EXPECT_TRUE(eng::headless::IsVisible(*first));
}

}  // namespace
}  // namespace rsd
