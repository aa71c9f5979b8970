// Every screen readable on a phone and in a laptop's browser window: each text at least the
// smallest size in both, on the canvas and clear of the other texts of its screen; and real
// pictures of a four-yaku answer and of the score table over it at both sizes, kept as test output.
#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "TextMetrics.h"
#include "persistence/ExportFile.h"
#include "platform/headless/Harness.h"
#include "platform/headless/HeadlessPorts.h"
#include "platform/sdl/Offscreen.h"
#include "presentation/CommonQuizSetter.h"
#include "quizdata/GameConverter.h"
#include "quizdata/MahjongQuizDataManager.h"
#include "scene/GameHarness.h"
#include "selection/CurrentQuizManager.h"
#include "text/Text.h"

namespace rsd {
namespace {

using QB = GameEnum::QuizCanvasButton;
using TB = GameEnum::TitleCanvasButton;
using SB = GameEnum::SelectPracticeCanvasButton;

constexpr double kPastFade = 1.05;

bool Overlap(const eng::Rect& a, const eng::Rect& b) {
  const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > 0.5f && h > 0.5f;
}

std::string Describe(const eng::Rect& r) {
  return "x " + std::to_string(static_cast<int>(r.x)) + ".." + std::to_string(static_cast<int>(r.x + r.w)) + ", y " +
         std::to_string(static_cast<int>(r.y)) + ".." + std::to_string(static_cast<int>(r.y + r.h));
}

// The phone at three device pixels a CSS pixel, and the laptop's window at one.
struct Shot {
  const char* name;
  int width, height;
};
constexpr Shot kPhone{"phone-390x844@3x", 1170, 2532};
constexpr Shot kLaptop{"laptop-1366x768", 1366, 768};

class ReadableScreens : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { IMG_Init(IMG_INIT_PNG); }

  void SetUp() override {
    try {
      metrics_ = std::make_unique<testing::TextMetrics>();
    } catch (const std::exception& e) {
      GTEST_SKIP() << "no Japanese font: " << e.what();
    }
    Boot();
  }

  void Boot() {
    GameHarnessOptions o;
    o.logEnabled = false;
    o.languageForRun = languageForRun_;
    o.files = files_;
    game_ = std::make_unique<GameHarness>(o);
    game_->BootToTitle();
    ASSERT_EQ(game_->CurrentScene(), GameEnum::GameScene::TITLE);
  }
  GameHarness& game() { return *game_; }

  void Go(auto button) {
    ASSERT_TRUE(game().Press(button)) << game().lastError;
    game().Advance(2 * kPastFade);
  }

  // Every text of the scene is at least the smallest size; every text on screen, measured in both
  // windows, is drawn at 12 / 13 px or more, on the canvas, and clear of its screen's other texts.
  void ExpectReadable(const std::string& screen) {
    SCOPED_TRACE(screen);
    std::vector<Shown> all;
    const eng::Rect canvas{0, 0, eng::kCanvasWidth, eng::kCanvasHeight};
    for (eng::GameObject* root : game().scene().roots()) Collect(*root, *root, canvas, all);
    // A text under an opaque panel drawn after it (an overlay) is not seen.
    const std::vector<eng::GameObject*> order = game().scene().DrawOrder();
    std::vector<Shown> shown;
    for (const Shown& s : all) {
      const auto at = std::find(order.begin(), order.end(), &s.text->gameObject());
      const eng::Rect r = s.text->gameObject().WorldRect();
      const eng::Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
      const bool covered = at != order.end() && std::any_of(at + 1, order.end(), [&](const eng::GameObject* o) {
        const eng::Image* image = o->GetComponent<eng::Image>();
        if (image == nullptr || !image->enabled || image->color.a < 0.99f || eng::headless::EffectiveAlpha(*o) < 0.99f) {
          return false;
        }
        const eng::Rect c = o->WorldRect();
        return centre.x >= c.x && centre.x <= c.x + c.w && centre.y >= c.y && centre.y <= c.y + c.h;
      });
      if (covered) continue;
      shown.push_back(s);
      // Nor may another screen draw over it: a text of one screen under a card of the next.
      const eng::Rect seen = Intersect(r, s.clip);
      for (auto it = at == order.end() || seen.w <= 0 || seen.h <= 0 ? order.end() : at + 1; it != order.end(); ++it) {
        const eng::Image* image = (*it)->GetComponent<eng::Image>();
        if (image == nullptr || !image->enabled || !eng::headless::IsVisible(**it) ||
            eng::headless::EffectiveAlpha(**it) < 0.01f || image->color.a < 0.01f) {
          continue;
        }
        const eng::GameObject* other = *it;
        while (other->parent() != nullptr) other = other->parent();
        if (other != s.root && Overlap((*it)->WorldRect(), seen)) {
          ADD_FAILURE() << s.text->gameObject().name() << " \"" << s.text->text << "\" at " << Describe(r)
                        << " is under " << (*it)->name() << " of " << other->name() << " at "
                        << Describe((*it)->WorldRect());
          break;
        }
      }
    }
    for (const testing::ReadingWindow& window : testing::ReadingWindows()) {
      std::vector<eng::Rect> drawn;
      for (const Shown& s : shown) {
        const testing::TextMetrics::Extent e = metrics_->Measure(*s.text, window.scale);
        // A scroll view shows its content only inside itself.
        drawn.push_back(Intersect(e.drawn, s.clip));
        if (drawn.back().w <= 0 || drawn.back().h <= 0) continue;
        const std::string name = s.text->gameObject().name() + " \"" + s.text->text + "\" in the " + window.name;
        EXPECT_GE(e.smallestPx, window.minPx) << name;
        const eng::Rect& d = drawn.back();
        EXPECT_TRUE(d.x >= -0.5f && d.y >= -0.5f && d.x + d.w <= canvas.w + 0.5f && d.y + d.h <= canvas.h + 0.5f)
            << name << " leaves the canvas: " << Describe(d);
      }
      for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
          if (shown[i].root != shown[j].root || !Overlap(drawn[i], drawn[j])) continue;
          ADD_FAILURE() << shown[i].text->gameObject().name() << " \"" << shown[i].text->text << "\" at "
                        << Describe(drawn[i]) << " overlaps " << shown[j].text->gameObject().name() << " \""
                        << shown[j].text->text << "\" at " << Describe(drawn[j]) << " in the " << window.name;
        }
      }
    }
  }

  // Renders the frame at `shot`'s size, keeps it as readable-<name>-<shot>.png and returns the
  // renderer for pixel checks; the bars round the canvas wear the page's colour.
  std::unique_ptr<eng::sdl::OffscreenRenderer> Picture(const std::string& name, const Shot& shot) {
    auto out = std::make_unique<eng::sdl::OffscreenRenderer>(shot.width, shot.height, RSD_REAL_RESOURCE_DIR);
    out->Render(game().scene());
    const std::filesystem::path dir = RSD_TEST_OUTPUT_DIR;
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(out->SavePng(dir / ("readable-" + name + "-" + shot.name + ".png")));
    const SDL_Rect c = out->viewport().CanvasPixels();
    const SDL_Color bar = c.x > 0 ? out->PixelAt(c.x / 2, shot.height / 2) : out->PixelAt(shot.width / 2, c.y / 2);
    const eng::Color page = out->renderer().letterboxColor;
    EXPECT_EQ(bar.r, std::lround(page.r * 255)) << shot.name;
    EXPECT_EQ(bar.g, std::lround(page.g * 255)) << shot.name;
    EXPECT_EQ(bar.b, std::lround(page.b * 255)) << shot.name;
    return out;
  }

  // Pixel rows of `box` holding pixels near `colour`, as bands of consecutive rows (top down).
  static std::vector<std::pair<int, int>> InkBands(const eng::sdl::OffscreenRenderer& out, const eng::Rect& box,
                                                   eng::Color colour, int tolerance) {
    const SDL_FRect px = out.viewport().ToPixels(box);
    const int cr = static_cast<int>(std::lround(colour.r * 255)), cg = static_cast<int>(std::lround(colour.g * 255)),
              cb = static_cast<int>(std::lround(colour.b * 255));
    std::vector<std::pair<int, int>> bands;
    for (int y = static_cast<int>(px.y); y < static_cast<int>(px.y + px.h); ++y) {
      bool ink = false;
      for (int x = static_cast<int>(px.x); x < static_cast<int>(px.x + px.w) && !ink; ++x) {
        const SDL_Color c = out.PixelAt(x, y);
        ink = std::abs(c.r - cr) <= tolerance && std::abs(c.g - cg) <= tolerance && std::abs(c.b - cb) <= tolerance;
      }
      if (!ink) continue;
      if (!bands.empty() && bands.back().second == y - 1) {
        bands.back().second = y;
      } else {
        bands.push_back({y, y});
      }
    }
    return bands;
  }

  // The bank's first quiz whose yaku (without the dora) are `wanted`, with `dora` dora.
  static int QuizWithYaku(const std::multiset<std::string>& wanted, int dora) {
    for (const QuizData& q : MahjongQuizDataManager::Instance()->quizDataList) {
      std::multiset<std::string> names;
      int count = 0;
      for (const YakuEntry& e : q.orgYakuList) {
        if (e.size() < 2) continue;
        if (e[0] == 52 || e[0] == 53 || e[0] == 54) {
          count += e[1];
        } else {
          names.insert(std::string(GameConverter::YakuNameOrEmpty(e[0])));
        }
      }
      if (names == wanted && count == dora) return q.quizNum;
    }
    return -1;
  }

  // The title, the practice menu, the time-attack rules, every menu screen and a time attack.
  void ExpectMenusReadable();

  // Practice on quiz `quiz`, every question answered right.
  void Answer(int quiz) {
    CurrentQuizManager::Instance()->debugFixedMode = true;
    CurrentQuizManager::Instance()->debugFixedQuizNumber = quiz;
    Go(TB::START_PRACTICE);
    Go(SB::NORMAL_PRACTICE);
    for (int i = 0; i < 3; ++i) {
      const auto button = game().AnswerButton(true);
      if (!button) break;
      ExpectReadable("question " + std::to_string(i + 1) + " of quiz No." + std::to_string(quiz + 1));
      ASSERT_TRUE(game().Press(*button)) << game().lastError;
      game().Advance(kPastFade);
    }
    ASSERT_EQ(game().CurrentScene(), GameEnum::GameScene::SHOW_ANSWER);
  }

 private:
  struct Shown {
    const eng::Text* text;
    const eng::GameObject* root;
    eng::Rect clip;
  };
  static eng::Rect Intersect(const eng::Rect& a, const eng::Rect& b) {
    const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    return {x, y, std::max(0.0f, std::min(a.x + a.w, b.x + b.w) - x), std::max(0.0f, std::min(a.y + a.h, b.y + b.h) - y)};
  }

  void Collect(const eng::GameObject& o, const eng::GameObject& root, eng::Rect clip, std::vector<Shown>& shown) {
    if (const auto* scroll = o.GetComponent<eng::ScrollRect>(); scroll != nullptr && scroll->enabled) {
      clip = Intersect(clip, o.WorldRect());
    }
    if (const eng::Text* t = o.GetComponent<eng::Text>()) {
      EXPECT_GE(t->fontSize, eng::kMinTextSize) << o.name();
      for (const eng::TextRun& run : eng::ParseRichText(t->text, t->fontSize)) {
        EXPECT_GE(run.size, eng::kMinTextSize) << o.name() << " \"" << t->text << "\"";
      }
      const eng::Vec2 ws = o.WorldScale();
      if (!t->text.empty() && ws.x != 0 && ws.y != 0 && eng::headless::IsVisible(o) &&
          eng::headless::EffectiveAlpha(o) > 0.01f) {
        shown.push_back({t, &root, clip});
      }
    }
    for (const eng::GameObject* c : o.children()) Collect(*c, root, clip, shown);
  }

  std::unique_ptr<testing::TextMetrics> metrics_;
  std::unique_ptr<GameHarness> game_;

 protected:
  int languageForRun_ = -1;  // as stored: Japanese for a fresh store
  eng::RecordFiles* files_ = nullptr;  // the page's downloads and file picker, when set
  // A button's caption on one line in both windows: a word broken over two reads as two.
  void ExpectOneLine(const std::string& button) {
    eng::GameObject* o = game().Find(button);
    eng::GameObject* label = o != nullptr ? o->Find("Label") : nullptr;
    ASSERT_NE(label, nullptr) << button;
    for (const testing::ReadingWindow& window : testing::ReadingWindows()) {
      EXPECT_EQ(metrics_->Measure(*label->GetComponent<eng::Text>(), window.scale).lines, 1)
          << button << " \"" << label->GetComponent<eng::Text>()->text << "\" in the " << window.name;
    }
  }
  void TearDown() override { tx::SetLanguage(tx::Language::Japanese); }
};

TEST_F(ReadableScreens, AFourYakuAnswerAndTheScoreTableAtPhoneAndLaptopSizes) {
  const int quiz = QuizWithYaku({"門前清自摸和", "立直", "平和"}, 3);
  ASSERT_GE(quiz, 0) << "the bank holds no 門前清自摸和・立直・平和・ドラ3 hand";
  Answer(quiz);
  ExpectReadable("the four-yaku answer");

  const eng::GameObject* list = game().Find("fansTextComponent");
  const eng::GameObject* breakdown = game().Find("doraBreakdownText");
  ASSERT_NE(list, nullptr);
  ASSERT_NE(breakdown, nullptr);
  const eng::Text& listText = *list->GetComponent<eng::Text>();
  EXPECT_NE(listText.text.find('\n'), std::string::npos) << "four yaku and the dora take two lines: " << listText.text;
  for (const Shot& shot : {kPhone, kLaptop}) {
    SCOPED_TRACE(shot.name);
    const auto out = Picture("four-yaku-answer", shot);
    // The list's two lines of white ink sit in the card above the breakdown's first ink.
    const eng::Rect listBox = list->WorldRect();
    const eng::Rect card = game().Find("fanPanelCard")->WorldRect();
    const eng::Rect column{listBox.x, card.y, listBox.w, card.h};
    const std::vector<std::pair<int, int>> white = InkBands(*out, column, eng::Color::White(), 24);
    const std::vector<std::pair<int, int>> caption =
        InkBands(*out, breakdown->WorldRect(), breakdown->GetComponent<eng::Text>()->color, 24);
    ASSERT_GE(white.size(), 2u) << "the yaku list's lines are not drawn";
    ASSERT_FALSE(caption.empty()) << "the dora breakdown is not drawn";
    EXPECT_LT(white.back().second, caption.front().first) << "the yaku list runs into the dora breakdown";
    // The lines are apart, each at least the smallest size tall (a CJK glyph's ink is most of an em).
    const float px = out->viewport().scale;
    for (const auto& [top, bottom] : white) {
      EXPECT_GE(static_cast<float>(bottom - top + 1), 0.6f * static_cast<float>(eng::kMinTextSize) * px);
    }
  }

  // A haneman has no table to open: the same yaku with one dora are a four-han hand.
  const int tableQuiz = QuizWithYaku({"門前清自摸和", "立直", "平和"}, 1);
  ASSERT_GE(tableQuiz, 0) << "the bank holds no 門前清自摸和・立直・平和・ドラ1 hand";
  Boot();
  Answer(tableQuiz);
  ASSERT_TRUE(game().Press(QB::SHOW_SCORE_VIEW)) << game().lastError;
  game().Advance(2 * kPastFade);
  ExpectReadable("the score table over the answer");
  for (const Shot& shot : {kPhone, kLaptop}) {
    SCOPED_TRACE(shot.name);
    const auto out = Picture("score-table", shot);
    // Every figure of the table is inked in its cell.
    int inked = 0;
    for (const char* side : {"_parent", "_child"}) {
      for (int k = 0; k < 4; ++k) {
        const std::string name = std::string("scoreTextComponents") + side + "[" + std::to_string(k) + "]";
        const eng::GameObject* o = game().Find(name);
        ASSERT_NE(o, nullptr) << name;
        const eng::Text& t = *o->GetComponent<eng::Text>();
        if (t.text.empty()) continue;
        EXPECT_FALSE(InkBands(*out, o->WorldRect(), t.color, 40).empty()) << name << " \"" << t.text << "\"";
        ++inked;
      }
    }
    EXPECT_GE(inked, 6);
  }
}

// The other screens a learner reads, as they first open.
TEST_F(ReadableScreens, TheMenusRecordsAndBrowsersAtPhoneAndLaptopSizes) { ExpectMenusReadable(); }

// The same screens in English, whose texts run longer.
TEST_F(ReadableScreens, TheMenusRecordsAndBrowsersInEnglish) {
  languageForRun_ = static_cast<int>(tx::Language::English);
  Boot();
  ExpectMenusReadable();
}

// The page's downloads and file picker: the next file the player picks.
struct PickedFiles : eng::RecordFiles {
  std::optional<Picked> next;
  bool Save(std::string_view, std::string_view) override { return true; }
  void Pick() override {}
  std::optional<Picked> TakePicked() override { return std::exchange(next, std::nullopt); }
};

// Where the player picks files by hand (the page): the record screen with its export and import
// button, and the panel with each of its messages, in both languages, at phone and laptop sizes.
TEST_F(ReadableScreens, TheRecordsExportAndImportPanelAtPhoneAndLaptopSizes) {
  PickedFiles files;
  files_ = &files;
  eng::headless::MemoryStore big;
  big.SetInt("TotalQuestionSumPrefsKey", 99999);
  eng::AnswerEntry row;
  row.attempt = 1;
  big.history().Add(row);
  const std::string file = exchange::Write(big, big.history());
  for (const tx::Language language : {tx::Language::Japanese, tx::Language::English}) {
    const std::string in = language == tx::Language::English ? "-en" : "";
    languageForRun_ = static_cast<int>(language);
    Boot();
    Go(TB::RECORD);
    ExpectReadable("record, with export and import" + in);
    for (const char* b : {"RecordCanvasButton.SHOW_WEAK_POINTS", "RecordCanvasButton.SHOW_EXCHANGE"}) ExpectOneLine(b);
    for (const Shot& shot : {kPhone, kLaptop}) Picture("record-exchange" + in, shot);
    Go(GameEnum::RecordCanvasButton::SHOW_EXCHANGE);
    ExpectReadable("export and import" + in);
    for (const char* b : {"RecordCanvasButton.EXCHANGE_EXPORT", "RecordCanvasButton.EXCHANGE_IMPORT"}) ExpectOneLine(b);
    Go(GameEnum::RecordCanvasButton::EXCHANGE_EXPORT);
    ExpectReadable("export and import, exported" + in);
    for (const Shot& shot : {kPhone, kLaptop}) Picture("exchange" + in, shot);
    files.next = eng::RecordFiles::Picked{file.substr(0, file.size() - 3)};
    game().Advance(kPastFade);
    ExpectReadable("export and import, a damaged file" + in);
    files.next = eng::RecordFiles::Picked{file};
    game().Advance(kPastFade);
    ASSERT_TRUE(game().IsVisible("RecordCanvasButton.EXCHANGE_IMPORT_OK"));
    ExpectReadable("export and import, the confirmation" + in);
    for (const char* b : {"RecordCanvasButton.EXCHANGE_IMPORT_OK", "RecordCanvasButton.EXCHANGE_IMPORT_CANCEL",
                          "RecordCanvasButton.CLOSE_EXCHANGE"}) {
      ExpectOneLine(b);
    }
    for (const Shot& shot : {kPhone, kLaptop}) Picture("exchange-confirm" + in, shot);
    Go(GameEnum::RecordCanvasButton::EXCHANGE_IMPORT_OK);
    ExpectReadable("export and import, imported" + in);
  }
}

void ReadableScreens::ExpectMenusReadable() {
  ExpectReadable("title");
  Go(TB::START_PRACTICE);
  ExpectReadable("practice menu");
  Go(SB::TIMEATTACK_5Q);
  ExpectReadable("time attack rules");
  const struct {
    const char* name;
    TB button;
  } screens[] = {{"settings", TB::SETTING},     {"record", TB::RECORD},     {"score table", TB::SCORE_VIEW},
                 {"yaku list", TB::YAKU_VIEW}, {"quiz browser", TB::VIEW_QUIZ}, {"credits", TB::CREDIT}};
  for (const auto& s : screens) {
    Boot();
    Go(s.button);
    ExpectReadable(s.name);
    if (s.button == TB::SETTING) {
      Go(GameEnum::SettingCanvasButton::SWITCH_SETTING);
      ExpectReadable("settings, second page");
    }
    if (s.button == TB::RECORD) {
      Go(GameEnum::RecordCanvasButton::SHOW_WEAK_POINTS);
      ExpectReadable("weak points");
    }
  }
  // A five-quiz time attack to its end.
  Boot();
  Go(TB::START_PRACTICE);
  Go(SB::TIMEATTACK_5Q);
  Go(GameEnum::TimeAttackRuleButton::START_TIMEATTACK);
  game().Advance(4);
  for (int quiz = 0; quiz < 5; ++quiz) {
    for (int i = 0; i < 3; ++i) {
      const auto button = game().AnswerButtonName(true);
      if (!button) break;
      ASSERT_TRUE(game().PressButton(*button)) << game().lastError;
      game().Advance(kPastFade);
    }
    if (quiz == 0) ExpectReadable("a time-attack quiz answered");
    if (quiz < 4) {
      ASSERT_TRUE(game().Press(GameEnum::TimeAttackQuizButton::NEXT_QUIZ)) << game().lastError;
    }
    game().Advance(kPastFade);
  }
  game().Advance(2 * kPastFade);
  ExpectReadable("the time attack's end");
}

}  // namespace
}  // namespace rsd
