// The game's own screens, built by the composition root on the real quiz bank and drawn by the
// off-screen renderer with the real tile pictures and fonts. Each picture is checked by pixel and
// kept in the test output folder for review.
#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/NoAdModeManager.h"
#include "flow/FlowServices.h"
#include "flow/GameDirectorFacade.h"
#include "persistence/ConfigValues.h"
#include "records/GameRecordManagers.h"
#include "records/GameSettingManager.h"
#include "records/WeakPoints.h"
#include "records/WeakPointsPanel.h"
#include "scoring/QuizConcepts.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/SdlPorts.h"
#include "platform/testads/TestAdCreatives.h"
#include "scene/GameHarness.h"
#include "scene/Shortcuts.h"
#include "scene/Ui.h"
#include "quizdata/GameConverter.h"
#include "quizdata/GameSprite.h"
#include "quizdata/MahjongQuizDataManager.h"
#include "selection/CurrentQuizManager.h"
#include "scoring/QuizAnswers.h"
#include "scoring/ScoreTable.h"
#include "selection/QuizScoreViewSetter.h"
#include "text/Text.h"
#include "AnswerRows.h"
#include "InkedSpan.h"

namespace rsd {
namespace {

using QB = GameEnum::QuizCanvasButton;
using TB = GameEnum::TitleCanvasButton;
using SB = GameEnum::SelectPracticeCanvasButton;

constexpr double kPastTheTitleFade = 1.05;
// The frame is wider than the canvas, so letterbox bars show whether anything leaks past its edges.
constexpr int kFrameWidth = 760;
constexpr int kFrameHeight = 1280;

// Whether the hand's fu question (rounded, the house rules these tests play) tests a closed pung of
// terminals or honours: the concept the weak-point histories below miss.
bool FuTestsClosedTerminalPung(const QuizData& q) {
  const QuizAnswers a = Derive(q, HouseRules{});
  const ConceptInputs in{&a.fan, &a.fu, nullptr, q.jikaze, GameEnum::Setting_FuAnswerType::FLOOR_FU};
  const auto concepts = QuizConcepts(Question::Fu, in);
  return std::find(concepts.begin(), concepts.end(), "fu.closed_pung_terminal") != concepts.end();
}

struct Mean {
  double r = 0, g = 0, b = 0;
  int n = 0;
};

std::string Describe(const Mean& m) {
  return "(" + std::to_string(static_cast<int>(m.r)) + ", " + std::to_string(static_cast<int>(m.g)) + ", " +
         std::to_string(static_cast<int>(m.b)) + ")";
}

double Distance(const Mean& a, const Mean& b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// Mean colour of a tile picture file laid over a plain background, as the screen shows it.
class PictureMeans {
 public:
  explicit PictureMeans(std::filesystem::path tiles) : tiles_(std::move(tiles)) {}
  const Mean* Get(const std::string& key, eng::Color background) {
    auto it = cache_.find(key);
    if (it != cache_.end()) return it->second.n > 0 ? &it->second : nullptr;
    Mean m;
    SDL_Surface* png = IMG_Load((tiles_ / (key + "@2x.png")).string().c_str());
    if (png != nullptr) {
      SDL_Surface* argb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
      // Inset like the screen samples, so edges blended with neighbours do not count.
      const int insetX = argb->w / 10, insetY = argb->h / 10;
      for (int y = insetY; y < argb->h - insetY; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = insetX; x < argb->w - insetX; ++x) {
          Uint8 r, g, b, a;
          SDL_GetRGBA(row[x], argb->format, &r, &g, &b, &a);
          const double k = a / 255.0;
          m.r += r * k + background.r * 255 * (1 - k);
          m.g += g * k + background.g * 255 * (1 - k);
          m.b += b * k + background.b * 255 * (1 - k);
          ++m.n;
        }
      }
      SDL_FreeSurface(argb);
      SDL_FreeSurface(png);
      if (m.n > 0) {
        m.r /= m.n;
        m.g /= m.n;
        m.b /= m.n;
      }
    }
    return (cache_[key] = m).n > 0 ? &cache_[key] : nullptr;
  }

 private:
  std::filesystem::path tiles_;
  std::map<std::string, Mean> cache_;
};

class GameScreens : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { IMG_Init(IMG_INIT_PNG); }

  void SetUp() override {
    try {
      out_ = std::make_unique<eng::sdl::OffscreenRenderer>(kFrameWidth, kFrameHeight, RSD_REAL_RESOURCE_DIR);
    } catch (const std::exception& e) {
      GTEST_SKIP() << "no off-screen renderer: " << e.what();
    }
    GameHarnessOptions o;
    o.logEnabled = false;
    game_ = std::make_unique<GameHarness>(o);
    game_->BootToTitle();
    ASSERT_EQ(game_->CurrentScene(), GameEnum::GameScene::TITLE);
  }

  // The two settings pages with their longest values, checked to fit; shots named with `suffix`.
  void ExpectSettingsPagesFit(const std::string& suffix);

  // The six row labels of a settings page, for checkPage (no line count).
  static std::vector<std::pair<std::string, int>> RowLabels(const std::string& page) {
    std::vector<std::pair<std::string, int>> out;
    for (int i = 0; i < 6; ++i) out.push_back({page + "Row" + std::to_string(i) + "Label", 0});
    return out;
  }

  GameHarness& game() { return *game_; }

  // The first quiz of the bank with an added kong and a concealed kong below a mangan, found by
  // that property so a regenerated bank does not move it.
  static const QuizData& KongQuiz() {
    for (const QuizData& q : MahjongQuizDataManager::Instance()->quizDataList) {
      bool added = false, concealed = false;
      for (const TileList& meld : q.furoHaiList) {
        for (const TileCode& c : meld) {
          added = added || c.find('K') != std::string_view::npos;
          concealed = concealed || c.find('A') != std::string_view::npos;
        }
      }
      // Below a mangan, so the fu breakdown and the score table are on offer.
      if (added && concealed && q.orgManganInfo == GameEnum::ManganInfo::NONE) return q;
    }
    throw std::runtime_error("the bank holds no quiz with an added kong and a concealed kong");
  }
  // The added kong's tile, and how many concealed kongs the quiz has.
  static std::string AddedKongTile(const QuizData& q) {
    for (const TileList& meld : q.furoHaiList)
      for (const TileCode& c : meld)
        if (c.find('K') != std::string_view::npos) return std::string(c.substr(0, 2));
    return {};
  }

  void ToPracticeOnTheKongQuiz() {
    kongQuiz = KongQuiz().quizNum;
    CurrentQuizManager::Instance()->debugFixedMode = true;
    CurrentQuizManager::Instance()->debugFixedQuizNumber = kongQuiz;
    ASSERT_TRUE(game().Press(TB::START_PRACTICE)) << game().lastError;
    game().Advance(2 * kPastTheTitleFade);
    ASSERT_TRUE(game().Press(SB::NORMAL_PRACTICE)) << game().lastError;
    game().Advance(2 * kPastTheTitleFade);
    ASSERT_EQ(game().CurrentScene(), GameEnum::GameScene::QUIZ_FAN);
    ASSERT_EQ(CurrentQuizManager::Instance()->currentQuizNumber, kongQuiz);
  }
  int kongQuiz = -1;

  void AnswerEverythingRight() {
    for (int i = 0; i < 3; ++i) {
      const auto button = game().AnswerButton(true);
      if (!button) break;
      ASSERT_TRUE(game().Press(*button)) << game().lastError;
      game().Advance(kPastTheTitleFade);
    }
    ASSERT_EQ(game().CurrentScene(), GameEnum::GameScene::SHOW_ANSWER);
  }

  // Draws the current frame, keeps the canvas as <name>.png and runs the checks every screen
  // passes: nothing outside the canvas, every label inked, every tile picture in place, touch
  // targets large enough and clear of the banner strip.
  void Shoot(const std::string& name) {
    out_->Render(game().scene());
    const std::filesystem::path dir = RSD_TEST_OUTPUT_DIR;
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(out_->SaveCanvasPng(dir / (name + ".png")));
    ExpectNothingOutsideTheCanvas();
    ExpectEveryLabelInked();
    ExpectEveryTilePictureInPlace();
    ExpectTouchTargets();
  }

  Mean MeanOver(const eng::Rect& r, const std::vector<eng::Rect>& exclude = {}) const {
    const SDL_FRect px = out_->viewport().ToPixels(r);
    Mean m;
    const int insetX = static_cast<int>(px.w / 10), insetY = static_cast<int>(px.h / 10);
    for (int y = static_cast<int>(px.y) + insetY; y < static_cast<int>(px.y + px.h) - insetY; ++y) {
      for (int x = static_cast<int>(px.x) + insetX; x < static_cast<int>(px.x + px.w) - insetX; ++x) {
        const eng::Vec2 p = out_->viewport().ToCanvas(x + 0.5f, y + 0.5f);
        if (std::any_of(exclude.begin(), exclude.end(), [&](const eng::Rect& e) { return e.Contains(p); })) continue;
        const SDL_Color c = out_->PixelAt(x, y);
        m.r += c.r;
        m.g += c.g;
        m.b += c.b;
        ++m.n;
      }
    }
    if (m.n > 0) {
      m.r /= m.n;
      m.g /= m.n;
      m.b /= m.n;
    }
    return m;
  }

  int PixelsNear(const eng::Rect& r, eng::Color colour, int tolerance) const {
    const SDL_FRect px = out_->viewport().ToPixels(r);
    const int cr = static_cast<int>(std::lround(colour.r * 255)), cg = static_cast<int>(std::lround(colour.g * 255)),
              cb = static_cast<int>(std::lround(colour.b * 255));
    int n = 0;
    for (int y = static_cast<int>(px.y); y < static_cast<int>(px.y + px.h); ++y) {
      for (int x = static_cast<int>(px.x); x < static_cast<int>(px.x + px.w); ++x) {
        const SDL_Color c = out_->PixelAt(x, y);
        if (std::abs(c.r - cr) <= tolerance && std::abs(c.g - cg) <= tolerance && std::abs(c.b - cb) <= tolerance) ++n;
      }
    }
    return n;
  }

  // Rows of pixels in `r` that hold ink of `colour`, from the first to the last.
  int InkedRowsOf(const eng::Rect& r, eng::Color colour) const {
    const SDL_FRect px = out_->viewport().ToPixels(r);
    const int cr = static_cast<int>(std::lround(colour.r * 255)), cg = static_cast<int>(std::lround(colour.g * 255)),
              cb = static_cast<int>(std::lround(colour.b * 255));
    int first = -1, last = -1;
    for (int y = static_cast<int>(px.y); y < static_cast<int>(px.y + px.h); ++y) {
      for (int x = static_cast<int>(px.x); x < static_cast<int>(px.x + px.w); ++x) {
        const SDL_Color c = out_->PixelAt(x, y);
        if (std::abs(c.r - cr) <= 40 && std::abs(c.g - cg) <= 40 && std::abs(c.b - cb) <= 40) {
          if (first < 0) first = y;
          last = y;
          break;
        }
      }
    }
    return first < 0 ? 0 : static_cast<int>(static_cast<float>(last - first + 1) / out_->viewport().scale);
  }

  // The quiz's cell of the score table is drawn in the good-value colour and no other score cell is.
  void ExpectOnlyTheQuizCellHighlighted(const QuizScoreViewSetter& setter, const std::string& cellText) const {
    const eng::Text* cell = setter.QuizCell();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text, cellText);
    EXPECT_GT(PixelsNear(cell->gameObject().WorldRect(), config::kGoodTextColor, 24), 60) << cell->text;
    for (const TextRow* row : {&setter.scoreTextComponents_parent, &setter.scoreTextComponents_child}) {
      for (const eng::Text* other : *row) {
        if (other == cell) continue;
        EXPECT_EQ(PixelsNear(other->gameObject().WorldRect(), config::kGoodTextColor, 24), 0)
            << other->gameObject().name() << " \"" << other->text << "\"";
      }
    }
  }

  void ExpectNothingOutsideTheCanvas() const {
    const SDL_Rect canvas = out_->viewport().CanvasPixels();
    ASSERT_GT(canvas.x, 0) << "the frame has no bars to check";
    const eng::Color bar = out_->renderer().letterboxColor;
    const auto byte = [](float v) { return static_cast<Uint8>(std::lround(v * 255)); };
    const SDL_Color bars{byte(bar.r), byte(bar.g), byte(bar.b), 255};
    int leaked = 0;
    for (int y = 0; y < out_->height(); ++y) {
      for (int x = 0; x < out_->width(); ++x) {
        if (x >= canvas.x && x < canvas.x + canvas.w && y >= canvas.y && y < canvas.y + canvas.h) continue;
        const SDL_Color c = out_->PixelAt(x, y);
        if (c.r != bars.r || c.g != bars.g || c.b != bars.b) ++leaked;
      }
    }
    EXPECT_EQ(leaked, 0) << "pixels drawn outside the canvas";
  }

  // True when a plain opaque shape drawn after `order[index]` covers its centre (an overlay).
  static bool Hidden(const std::vector<eng::GameObject*>& order, std::size_t index) {
    const eng::Rect r = order[index]->WorldRect();
    for (std::size_t j = index + 1; j < order.size(); ++j) {
      const eng::Image* image = order[j]->GetComponent<eng::Image>();
      if (image == nullptr || !image->enabled || image->sprite != nullptr || image->color.a < 0.99f) continue;
      if (eng::headless::EffectiveAlpha(*order[j]) < 0.99f) continue;
      if (order[j]->WorldRect().Contains(r.Center())) return true;
    }
    return false;
  }

  // A label scrolled out of its scroll view is clipped away, as it should be.
  static bool OutsideItsScrollView(const eng::GameObject& o) {
    for (const eng::GameObject* p = o.parent(); p != nullptr; p = p->parent()) {
      if (p->GetComponent<eng::ScrollRect>() != nullptr && !p->WorldRect().Contains(o.WorldRect().Center())) return true;
    }
    return false;
  }

  // A label with text shows pixels of its own colour inside its rect.
  void ExpectEveryLabelInked() {
    int checked = 0;
    const std::vector<eng::GameObject*> order = game().scene().DrawOrder();
    for (std::size_t i = 0; i < order.size(); ++i) {
      eng::GameObject* o = order[i];
      const eng::Text* t = o->GetComponent<eng::Text>();
      if (t == nullptr || !t->enabled || eng::StripRichText(t->text).find_first_not_of(" \n\r") == std::string::npos) continue;
      if (eng::headless::EffectiveAlpha(*o) * t->color.a < 0.95f) continue;  // fading or flashing
      if (Hidden(order, i) || OutsideItsScrollView(*o)) continue;
      const int ink = PixelsNear(o->WorldRect(), t->color, 40);
      EXPECT_GE(ink, 12) << o->name() << " \"" << t->text << "\" shows no text";
      ++checked;
    }
    EXPECT_GT(checked, 0);
  }

  // Every tile picture drawn where its object lies: the mean colour there is the picture's.
  void ExpectEveryTilePictureInPlace() {
    PictureMeans pictures(std::filesystem::path(RSD_REAL_RESOURCE_DIR) / "tiles");
    std::vector<eng::GameObject*> tiles;
    const std::vector<eng::GameObject*> order = game().scene().DrawOrder();
    for (std::size_t i = 0; i < order.size(); ++i) {
      const eng::Image* image = order[i]->GetComponent<eng::Image>();
      if (image == nullptr || !image->enabled || image->sprite == nullptr) continue;
      if (image->sprite->key.rfind("hai_", 0) != 0 || eng::headless::EffectiveAlpha(*order[i]) < 0.99f) continue;
      if (image->color.a < 0.99f) continue;  // a dimmed stand-in, not a tile of the hand
      if (!Hidden(order, i)) tiles.push_back(order[i]);
    }
    for (std::size_t i = 0; i < tiles.size(); ++i) {
      std::vector<eng::Rect> covering;  // later tiles drawn over this one (a stacked kong tile)
      for (std::size_t j = i + 1; j < tiles.size(); ++j) covering.push_back(tiles[j]->WorldRect());
      const eng::Image* image = tiles[i]->GetComponent<eng::Image>();
      const Mean* expected = pictures.Get(image->sprite->key, ui::palette::kBackground);
      ASSERT_NE(expected, nullptr) << "no picture file for " << image->sprite->key;
      const Mean shown = MeanOver(tiles[i]->WorldRect(), covering);
      if (shown.n < 20) continue;  // almost wholly covered
      EXPECT_LT(Distance(shown, *expected), 14.0)
          << tiles[i]->name() << " (" << image->sprite->key << ") shows " << Describe(shown) << ", the picture is "
          << Describe(*expected);
    }
  }

  // Buttons a finger can reach are at least 88 units each way and never under the banner.
  void ExpectTouchTargets() {
    for (eng::GameObject* o : game().PressableButtons()) {
      if (o->name().rfind("TestAd", 0) == 0) continue;  // the ad creatives are the network's
      const eng::Rect r = o->WorldRect();
      EXPECT_GE(std::min(r.w, r.h), 88.0f) << o->name() << " is " << r.w << " x " << r.h;
      EXPECT_GE(r.y, eng::testads::TestAdCreatives::kBannerHeight - 0.5f) << o->name() << " reaches into the banner strip";
      EXPECT_LE(r.y + r.h, eng::kCanvasHeight + 0.5f) << o->name();
    }
  }

  std::unique_ptr<eng::sdl::OffscreenRenderer> out_;
  std::unique_ptr<GameHarness> game_;
};

TEST_F(GameScreens, TitleAfterItsFade) {
  eng::GameObject* title = game().Find("TitleCanvas");
  ASSERT_NE(title, nullptr);
  EXPECT_FLOAT_EQ(eng::headless::EffectiveAlpha(*title), 1.0f);
  // The collection size counts up to the bank's size.
  for (int i = 0; i < 600 && game().TextOf("quizSumCountText").find("12,175") == std::string::npos; ++i) game().Step();
  EXPECT_NE(game().TextOf("quizSumCountText").find("12,175"), std::string::npos) << game().TextOf("quizSumCountText");
  Shoot("title");
  // The app's name in large type, and the banner in its strip at the bottom.
  eng::GameObject* name = game().Find("TitleText");
  ASSERT_NE(name, nullptr);
  EXPECT_GT(PixelsNear(name->WorldRect(), name->GetComponent<eng::Text>()->color, 30), 2000);
  eng::GameObject* banner = game().Find("TestAdBanner");
  ASSERT_NE(banner, nullptr);
  ASSERT_TRUE(banner->activeInHierarchy());
  const eng::Rect strip = banner->WorldRect();
  EXPECT_FLOAT_EQ(strip.y, 0.0f);
  EXPECT_FLOAT_EQ(strip.w, eng::kCanvasWidth);
  const Mean shown = MeanOver({0, 2, eng::kCanvasWidth, 20});  // below its label
  EXPECT_GT(shown.r, 200) << Describe(shown);
}

TEST_F(GameScreens, PracticeQuizWithAnAddedKongAndAConcealedKong) {
  ToPracticeOnTheKongQuiz();
  game().Advance(kPastTheTitleFade);
  Shoot("practice-kongs");
  // The melds: the added kong lies sideways with its fourth tile on top, the concealed kong shows
  // both ends face down.
  std::vector<std::string> keys;
  std::vector<eng::Rect> rects;
  for (eng::GameObject* o : game().scene().DrawOrder()) {
    const eng::Image* image = o->GetComponent<eng::Image>();
    if (image == nullptr || image->sprite == nullptr || !eng::headless::IsVisible(*o)) continue;
    keys.push_back(image->sprite->key);
    rects.push_back(o->WorldRect());
  }
  auto count = [&](const std::string& key) { return std::count(keys.begin(), keys.end(), key); };
  auto key = [](int index) { return std::string("hai_") + (index < 10 ? "0" : "") + std::to_string(index); };
  const QuizData& quiz = KongQuiz();
  const std::string kongTile = AddedKongTile(quiz);
  ASSERT_FALSE(kongTile[0] == '5' && kongTile[1] != 'j') << "a red five would change the pictures counted below";
  const int upright = GameConverter::ConvertToSpriteIndex(kongTile);
  const std::string sidewaysKey = key(upright + GameSprite::kSidewaysOffset);
  // The kong's tile upright twice (and once more for each dora tile that is it), sideways twice:
  // the taken and the added tile.
  const auto doraOfIt = std::count_if(quiz.doraList.begin(), quiz.doraList.end(),
                                      [&](const TileCode& c) { return c.view() == kongTile; });
  EXPECT_EQ(count(key(upright)), 2 + doraOfIt) << kongTile;
  EXPECT_EQ(count(sidewaysKey), 2) << kongTile;
  EXPECT_EQ(count("hai_74"), 2);  // the backs of the concealed kong
  std::vector<eng::Rect> sideways;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == sidewaysKey) sideways.push_back(rects[i]);
  }
  ASSERT_EQ(sideways.size(), 2u);
  // Same column, one above the other, each wider than tall.
  EXPECT_NEAR(sideways[0].x, sideways[1].x, 0.5f);
  EXPECT_NEAR(std::abs(sideways[0].y - sideways[1].y), sideways[0].h, 1.0f);
  for (const eng::Rect& r : sideways) EXPECT_GT(r.w, r.h);
  // Readable tiles: even in a hand row shrunk for its kongs a tile is over 33 units wide.
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == key(upright)) {
      EXPECT_GE(rects[i].w, 33.0f);
    }
  }
}

TEST_F(GameScreens, FuBreakdownPanel) {
  ToPracticeOnTheKongQuiz();
  AnswerEverythingRight();
  game().Advance(kPastTheTitleFade);
  Shoot("fu-breakdown");
  // Each fu-carrying group is drawn with its tiles and its fu: both kongs among them.
  const QuizData& quiz = KongQuiz();
  const std::string dump = game().Dump();
  EXPECT_NE(dump.find(std::to_string(quiz.orgFloorFu) + "符"), std::string::npos) << dump;
  int groupTiles = 0;
  for (eng::GameObject* o : game().scene().DrawOrder()) {
    if (o->name().rfind("mentsuFuImages", 0) == 0 && eng::headless::IsVisible(*o)) ++groupTiles;
  }
  std::size_t recordedTiles = 0;
  int kongs = 0;
  for (const MentsuFu& group : quiz.orgMentsuFuList) {
    recordedTiles += group.haiList.size();
    kongs += group.haiList.size() == 4 ? 1 : 0;
    const std::string fu = std::to_string(group.fu) + "符";
    EXPECT_NE(dump.find("\t" + fu + "\n"), std::string::npos) << fu << "\n" << dump;
  }
  EXPECT_EQ(kongs, 2);
  EXPECT_EQ(groupTiles, static_cast<int>(recordedTiles));
}

TEST_F(GameScreens, ScoreTableOverlay) {
  ToPracticeOnTheKongQuiz();
  AnswerEverythingRight();
  ASSERT_TRUE(game().Press(QB::SHOW_SCORE_VIEW)) << game().lastError;
  game().Advance(2 * kPastTheTitleFade);
  eng::GameObject* table = game().Find("QuizScoreViewCanvas");
  ASSERT_NE(table, nullptr);
  ASSERT_FLOAT_EQ(eng::headless::EffectiveAlpha(*table), 1.0f);
  Shoot("score-table");
  // The quiz's own score stands out in the good-value colour, and only it.
  const QuizScoreViewSetter* setter = table->GetComponent<QuizScoreViewSetter>();
  ASSERT_NE(setter, nullptr);
  const CurrentQuizManager& current = *CurrentQuizManager::Instance();
  const int ron = score::RonScore(current.currentAnswerFanInfo.fanSum, current.currentAnswerFuInfo.floorFu,
                                  current.currentQuiz->jikaze == GameEnum::Kaze::TON, false)
                      .score;
  ExpectOnlyTheQuizCellHighlighted(*setter, score::GroupThousands(ron));
  EXPECT_EQ(game().TextOf("kiriageNoteText"), "");
}

// With 切り上げ満貫 on, a hand the rule makes a mangan: the table keeps its rule-free numbers, marks
// the hand's cell, and says what the hand is paid at the table.
TEST_F(GameScreens, ScoreTableOverAKiriageHandMarksItsCellAndSaysItIsAMangan) {
  const QuizData* kiriage = nullptr;
  for (const QuizData& q : MahjongQuizDataManager::Instance()->quizDataList) {
    const QuizAnswers a = Derive(q, HouseRules{.kiriageMangan = true});
    // A non-dealer's win on a discard: the cell that reads 7,700.
    if (q.jikaze != GameEnum::Kaze::TON && q.agariHai.find('L') != std::string::npos && a.score.isKiriageMangan &&
        a.fan.fanSum == 4) {
      kiriage = &q;
      break;
    }
  }
  ASSERT_NE(kiriage, nullptr) << "the bank holds no non-dealer 30-fu 4-han win on a discard";
  GameSettingManager::Instance()->Setting_IsKiriageManganOn = true;
  CurrentQuizManager::Instance()->debugFixedMode = true;
  CurrentQuizManager::Instance()->debugFixedQuizNumber = kiriage->quizNum;
  ASSERT_TRUE(game().Press(TB::START_PRACTICE)) << game().lastError;
  game().Advance(2 * kPastTheTitleFade);
  ASSERT_TRUE(game().Press(SB::NORMAL_PRACTICE)) << game().lastError;
  game().Advance(2 * kPastTheTitleFade);
  AnswerEverythingRight();
  EXPECT_EQ(game().TextOf("scoreTextComponent"), "8,000点 (放銃者：8000点)　[切り上げ満貫]");
  ASSERT_TRUE(game().Press(QB::SHOW_SCORE_VIEW)) << game().lastError;
  game().Advance(2 * kPastTheTitleFade);
  Shoot("score-table-kiriage");
  const QuizScoreViewSetter* setter = game().Find("QuizScoreViewCanvas")->GetComponent<QuizScoreViewSetter>();
  ASSERT_NE(setter, nullptr);
  EXPECT_EQ(setter->titleTextComponent->text, "30符 点数表");
  ExpectOnlyTheQuizCellHighlighted(*setter, "7,700");
  EXPECT_EQ(game().TextOf("kiriageNoteText"), "切り上げ満貫あり：この手は満貫 8,000点\n表の点数は切り上げ前のものです");
  const eng::GameObject* note = game().Find("kiriageNoteText");
  ASSERT_TRUE(eng::headless::IsVisible(*note));
  // Both lines are drawn inside the panel, clear of the non-dealer's names above.
  EXPECT_GE(InkedRowsOf(note->WorldRect(), note->GetComponent<eng::Text>()->color),
            static_cast<int>(1.6f * static_cast<float>(note->GetComponent<eng::Text>()->fontSize)));
  const eng::Rect names = game().Find("fuchouTextComponents_child[3]")->WorldRect();
  EXPECT_LE(note->WorldRect().y + note->WorldRect().h, names.y);
}

// Rows of a frame (canvas-relative box) that hold pixels of the text colour: a wrapped label inks
// about two lines' height, a one-line label less than one and a half of its font size.
int InkedRows(const eng::sdl::OffscreenRenderer& out, const eng::Rect& box, eng::Color colour) {
  const SDL_FRect px = out.viewport().ToPixels(box);
  const int cr = static_cast<int>(std::lround(colour.r * 255)), cg = static_cast<int>(std::lround(colour.g * 255)),
            cb = static_cast<int>(std::lround(colour.b * 255));
  int first = -1, last = -1;
  for (int y = static_cast<int>(px.y); y < static_cast<int>(px.y + px.h); ++y) {
    for (int x = static_cast<int>(px.x); x < static_cast<int>(px.x + px.w); ++x) {
      const SDL_Color c = out.PixelAt(x, y);
      if (std::abs(c.r - cr) <= 60 && std::abs(c.g - cg) <= 60 && std::abs(c.b - cb) <= 60) {
        if (first < 0) first = y;
        last = y;
        break;
      }
    }
  }
  return first < 0 ? 0 : last - first + 1;
}

// Every page's spoken names stay within the two lines of their label, drawn at the screenshot's
// scale and at window scales whose rounded font sizes come out wider.
TEST_F(GameScreens, ScoreTableNamesFitTheirTwoLinesOnEveryPage) {
  ToPracticeOnTheKongQuiz();
  AnswerEverythingRight();
  ASSERT_TRUE(game().Press(QB::SHOW_SCORE_VIEW)) << game().lastError;
  game().Advance(2 * kPastTheTitleFade);
  eng::GameObject* table = game().Find("QuizScoreViewCanvas");
  ASSERT_NE(table, nullptr);
  QuizScoreViewSetter* setter = table->GetComponent<QuizScoreViewSetter>();
  ASSERT_NE(setter, nullptr);
  std::vector<std::unique_ptr<eng::sdl::OffscreenRenderer>> scaled;
  for (const auto& [w, h] : {std::pair{900, 1600}, std::pair{1080, 1920}}) {
    scaled.push_back(std::make_unique<eng::sdl::OffscreenRenderer>(w, h, RSD_REAL_RESOURCE_DIR));
  }
  int names = 0;
  for (const int fu : {20, 25, 30, 40, 50, 60, 70, 80, 90, 100, 110}) {
    SCOPED_TRACE(std::to_string(fu) + " fu");
    setter->Set(fu, 0, GameEnum::Kaze::TON, "", eng::Color::White());
    Shoot("score-table-" + std::to_string(fu) + "fu");
    for (auto& r : scaled) r->Render(game().scene());
    for (const char* side : {"_parent", "_child"}) {
      for (int k = 0; k < 4; ++k) {
        const std::string name = std::string("fuchouTextComponents") + side + "[" + std::to_string(k) + "]";
        const eng::GameObject* o = game().Find(name);
        ASSERT_NE(o, nullptr) << name;
        const eng::Text* t = o->GetComponent<eng::Text>();
        if (t->text.empty()) continue;
        ++names;
        const eng::Rect band = o->WorldRect();
        for (const eng::sdl::OffscreenRenderer* out : {out_.get(), scaled[0].get(), scaled[1].get()}) {
          const int rows = InkedRows(*out, band, t->color);
          const float scale = out->viewport().scale;
          EXPECT_GT(rows, 0) << name << " \"" << t->text << "\" at scale " << scale;
          EXPECT_LT(static_cast<float>(rows), 2 * 1.5f * static_cast<float>(t->fontSize) * scale)
              << name << " \"" << t->text << "\" at size " << t->fontSize << " takes more than two lines at scale "
              << scale;
          EXPECT_GE(t->fontSize, eng::kMinTextSize) << name;
        }
      }
    }
  }
  EXPECT_GT(names, 60);
}

// The desktop's stand-in for the share sheet: a note over the screen, above the banner, saying
// where the picture went.
TEST_F(GameScreens, ShareNoteOverTheTitle) {
  const std::filesystem::path picture = std::filesystem::path(RSD_TEST_OUTPUT_DIR) / "sukusho.png";
  std::filesystem::create_directories(picture.parent_path());
  out_->Render(game().scene());
  ASSERT_TRUE(out_->SaveCanvasPng(picture));
  eng::sdl::Toast toast;
  eng::sdl::DesktopShare share(toast);
  share.Share("麻雀点数計算練習アプリの決定版！", "", picture.string());
  ASSERT_NE(toast.Visible().find("sukusho.png\n" + picture.parent_path().string()), std::string::npos) << toast.Visible();
  out_->toast = &toast;
  Shoot("share-note");
  // Dark backing with white text somewhere between the banner strip and the middle of the screen,
  // and the banner itself untouched.
  int white = 0;
  for (float y = eng::testads::TestAdCreatives::kBannerHeight; y < 640; y += 1) {
    for (float x = 0; x < eng::kCanvasWidth; x += 1) {
      const SDL_Color c = out_->PixelAtCanvas({x + 0.5f, y + 0.5f});
      if (c.r > 240 && c.g > 240 && c.b > 240) ++white;
    }
  }
  EXPECT_GT(white, 300);
  const Mean banner = MeanOver({0, 2, eng::kCanvasWidth, 20});
  EXPECT_GT(banner.r, 200) << Describe(banner);
  out_->toast = nullptr;
}

// Holding a button changes its look enough to see; letting go (off the button, so nothing is
// clicked) restores it. Every button a finger can reach on the title and the practice screen.
TEST_F(GameScreens, EveryButtonShowsItsPressedState) {
  const auto check = [&](GameEnum::GameScene expected) {
    int checked = 0;
    for (eng::GameObject* button : game().PressableButtons()) {
      if (button->name().rfind("TestAd", 0) == 0) continue;
      const eng::Rect r = button->WorldRect();
      // A strip along the bottom of the face, below the caption.
      const eng::Rect face{r.x + r.w * 0.15f, r.y + 10, r.w * 0.7f, 8};
      out_->Render(game().scene());
      const Mean released = MeanOver(face);
      game().scene().PointerDown(r.Center());
      game().Step();
      out_->Render(game().scene());
      const Mean held = MeanOver(face);
      game().scene().PointerUp({-100, -100});
      game().Step();
      out_->Render(game().scene());
      const Mean after = MeanOver(face);
      EXPECT_GE(Distance(released, held), 18.0) << button->name() << " released " << Describe(released) << " held "
                                                << Describe(held);
      EXPECT_LT(Distance(released, after), 2.0) << button->name();
      ++checked;
    }
    EXPECT_GT(checked, 3);
    EXPECT_EQ(game().CurrentScene(), expected);
  };
  check(GameEnum::GameScene::TITLE);
  ToPracticeOnTheKongQuiz();
  check(GameEnum::GameScene::QUIZ_FAN);
}

// The time attack from its rule screen to the finished run: the countdown digit, a running quiz
// with the penalty effect rising over the pressed button, and the closing message.
TEST_F(GameScreens, TimeAttackFromTheRuleScreenToTheFinish) {
  using TR = GameEnum::TimeAttackRuleButton;
  using TQ = GameEnum::TimeAttackQuizButton;
  CurrentQuizManager::Instance()->debugFixedMode = true;
  CurrentQuizManager::Instance()->debugFixedQuizNumber = KongQuiz().quizNum;
  ASSERT_TRUE(game().Press(TB::START_PRACTICE)) << game().lastError;
  game().Advance(2 * kPastTheTitleFade);
  ASSERT_TRUE(game().Press(SB::TIMEATTACK_5Q)) << game().lastError;
  game().Advance(2 * kPastTheTitleFade);
  Shoot("timeattack-rule");
  eng::GameObject* length = game().Find("timeAttackTimeTextComponent");
  EXPECT_GT(PixelsNear(length->WorldRect(), ui::palette::kAccent, 30), 1500) << "the run length is not large";

  ASSERT_TRUE(game().Press(TR::START_TIMEATTACK)) << game().lastError;
  game().Advance(2 * kPastTheTitleFade + 0.3 + 1.3);
  ASSERT_TRUE(game().IsVisible("countDownDigits[1]"));
  Shoot("timeattack-countdown");
  const eng::Rect digit = game().Find("countDownDigits[1]")->WorldRect();
  EXPECT_GT(PixelsNear(digit, ui::palette::kAccent, 30), 3000) << "the digit is not large";

  game().Advance(2.5);
  ASSERT_EQ(game().CurrentScene(), GameEnum::GameScene::QUIZ_FAN_TIME_ATTACK);
  const auto wrong = game().AnswerButtonName(false);
  ASSERT_TRUE(game().PressButton(*wrong)) << game().lastError;
  game().Advance(0.4);
  Shoot("timeattack-penalty");
  const eng::GameObject* effect = game().Find(*wrong)->Find("PenaltyEffect");
  ASSERT_NE(effect, nullptr);
  const eng::Color red = effect->GetComponent<eng::Text>()->color;
  EXPECT_GT(PixelsNear(effect->WorldRect(), red, 40), 200) << "the penalty is not readable over its button";
  game().Advance(0.7);

  for (int q = 0; q < 5; ++q) {
    for (int i = 0; i < 3; ++i) {
      if (const auto right = game().AnswerButtonName(true)) {
        ASSERT_TRUE(game().PressButton(*right)) << game().lastError;
        game().Advance(kPastTheTitleFade);
      }
    }
    if (q < 4) {
      ASSERT_TRUE(game().Press(TQ::NEXT_QUIZ)) << game().lastError;
      game().Step();
    }
  }
  ASSERT_EQ(game().CurrentScene(), GameEnum::GameScene::SHOW_RECORD_TIME_ATTACK);
  Shoot("timeattack-finish");
  eng::GameObject* message = game().Find("messageText");
  EXPECT_EQ(message->GetComponent<eng::Text>()->text, "自己ベスト更新！");
  EXPECT_GT(PixelsNear(message->WorldRect(), ui::palette::kAccent, 30), 1500);
  // The stopwatch reads at a glance: large light digits.
  eng::GameObject* timer = game().Find("timerText");
  EXPECT_GT(PixelsNear(timer->WorldRect(), ui::palette::kText, 30), 1500);
}

// A start that cannot begin says why on the rule screen, in a card between the two buttons; a pick
// that finds nothing says so on the quiz screen, where the hand would be.
TEST_F(GameScreens, TimeAttackNoticesWhenNothingCanBeAsked) {
  using TR = GameEnum::TimeAttackRuleButton;
  // A fresh game on `o`'s bank, from the title to a press of スタート, then `settle` seconds.
  const auto pressStart = [this](const GameHarnessOptions& o, double settle) {
    game_.reset();
    game_ = std::make_unique<GameHarness>(o);
    game_->BootToTitle();
    ASSERT_TRUE(game().Press(TB::START_PRACTICE)) << game().lastError;
    game().Advance(2 * kPastTheTitleFade);
    ASSERT_TRUE(game().Press(SB::TIMEATTACK_5Q)) << game().lastError;
    game().Advance(2 * kPastTheTitleFade);
    ASSERT_TRUE(game().Press(TR::START_TIMEATTACK)) << game().lastError;
    game().Advance(settle);
  };
  GameHarnessOptions o;
  o.logEnabled = false;
  o.handText = "not a quiz line\n";
  o.answerText = "\n";
  pressStart(o, kPastTheTitleFade);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(game().IsVisible("startNoticeObject"));
  Shoot("timeattack-rule-no-bank");
  const eng::Rect card = game().Find("StartNoticeCard")->WorldRect();
  for (const char* button : {"TimeAttackRuleButton.START_TIMEATTACK", "TimeAttackRuleButton.BACK_TO_SELECT_PRACTICE"}) {
    const eng::Rect b = game().Find(button)->WorldRect();
    EXPECT_TRUE(b.y >= card.y + card.h + 16 || b.y + b.h + 16 <= card.y) << button << " crowds the notice";
  }
  for (const char* label : {"StartNoticeTitle", "startNoticeText"}) {
    const eng::Rect r = game().Find(label)->WorldRect();
    EXPECT_TRUE(card.Contains({r.x, r.y + r.h / 2}) && card.Contains({r.x + r.w, r.y + r.h / 2})) << label;
  }

  // The shipped bank, every hand's choices failing once the countdown runs.
  o.handText.clear();
  o.answerText.clear();
  pressStart(o, 2 * kPastTheTitleFade);
  if (HasFatalFailure()) return;
  CurrentQuizManager& current = *CurrentQuizManager::Instance();
  for (std::size_t i = 0; i < MahjongQuizDataManager::Instance()->quizDataList.size(); ++i) {
    current.unaskableQuizNumbers.insert(static_cast<int>(i));
  }
  game().Advance(3.5);
  ASSERT_EQ(game().TextOf("messageText"), "出題できる問題がありません");
  Shoot("timeattack-nothing-to-ask");
  EXPECT_GT(PixelsNear(game().Find("messageText")->WorldRect(), ui::palette::kAccent, 30), 1500);
}

// ---- record and settings ----

using rsdtest::InkedSpan;

TEST_F(GameScreens, RecordScreenWithItsTwoButtonRows) {
  TotalGameRecordManager& t = *TotalGameRecordManager::Instance();
  t.TotalQuestionSum = 40;
  t.TotalCorrectSum = 38;
  t.ResultsList_Recent100.assign(40, true);
  t.ResultsList_Recent100[12] = t.ResultsList_Recent100[25] = false;
  for (int n = 0; n < 38; ++n) t.CorrectQuizNumberList.push_back(n);
  t.LongestConsecutiveCorrectAnswers = 14;
  t.TimeAttackBestTime_5Q = 58.37f;
  ASSERT_TRUE(game().Press(TB::RECORD)) << game().lastError;
  game().Advance(2 * kPastTheTitleFade);
  ASSERT_EQ(game().CurrentScene(), GameEnum::GameScene::CONFIRM_RECORD);
  Shoot("record");
  // The grade in large type, good figures in the good colour, the others in white.
  const eng::GameObject* grade = game().Find("recordValuateTextComponent");
  ASSERT_NE(grade, nullptr);
  EXPECT_EQ(grade->GetComponent<eng::Text>()->text, "B");  // overall, last 10, last 30, 5-question best
  EXPECT_GT(PixelsNear(grade->WorldRect(), grade->GetComponent<eng::Text>()->color, 30), 800);
  for (const char* good : {"totalCorrectRateTextComponent", "totalCorrectRateTextComponent_Recent10",
                           "timeAttackBestTime_Q5_TextComponent"}) {
    const eng::GameObject* o = game().Find(good);
    EXPECT_GT(PixelsNear(o->WorldRect(), config::kGoodTextColor, 30), 40) << good;
  }
  const eng::GameObject* run = game().Find("longestConsecutiveCorrectAnswersTextComponent");
  EXPECT_EQ(PixelsNear(run->WorldRect(), config::kGoodTextColor, 30), 0);
  // Figure and breakdown do not run into each other.
  for (const char* pair : {"totalCorrectRateTextComponent", "recordCorrectQuizRateTextComponent"}) {
    const std::string breakdown = std::string(pair) == "totalCorrectRateTextComponent"
                                      ? "totalBreakdownTextComponent"
                                      : "recordCorrectQuizBreakdownTextComponent";
    const eng::GameObject* v = game().Find(pair);
    const eng::GameObject* b = game().Find(breakdown);
    const auto valueInk = InkedSpan(*out_, v->WorldRect(), v->GetComponent<eng::Text>()->color);
    const auto breakdownInk = InkedSpan(*out_, b->WorldRect(), b->GetComponent<eng::Text>()->color);
    ASSERT_GE(valueInk.second, 0) << pair;
    ASSERT_GE(breakdownInk.first, 0) << breakdown;
    EXPECT_GE(breakdownInk.first - valueInk.second, 6.0f) << pair;
  }

  ASSERT_TRUE(game().Press(GameEnum::RecordCanvasButton::DELETE_RECORD)) << game().lastError;
  game().Step();
  Shoot("record-confirm");
  EXPECT_TRUE(game().IsVisible("confirmText"));
  EXPECT_TRUE(game().PressableButton("RecordCanvasButton.DELETE_CONFIRM_OK")) << game().lastError;
  EXPECT_TRUE(game().PressableButton("RecordCanvasButton.DELETE_CONFIRM_CANCEL")) << game().lastError;
  EXPECT_FALSE(game().IsVisible("RecordCanvasButton.DELETE_RECORD"));
}

// The weak-points chart over a history in which only hands with a closed pung of terminals or
// honours had their fu answered wrong: that concept is the worst bar, at 0%, named first above.
TEST_F(GameScreens, WeakPointsChartPutsTheMissedConceptFirst) {
  const auto& bank = MahjongQuizDataManager::Instance()->quizDataList;
  ASSERT_GE(bank.size(), 300u);
  int withPung = 0;
  std::int64_t attempt = 0;
  for (int n = 0; n < 300; ++n) {
    const QuizData& q = bank[static_cast<std::size_t>(n)];
    const bool pung = FuTestsClosedTerminalPung(q);
    withPung += pung ? 1 : 0;
    game().history().Add(support::Answer(++attempt, n, eng::Question::Fu, !pung));
  }
  ASSERT_GT(withPung, 5);
  ASSERT_TRUE(game().Press(TB::RECORD)) << game().lastError;
  game().Advance(2 * kPastTheTitleFade);
  ASSERT_TRUE(game().Press(GameEnum::RecordCanvasButton::SHOW_WEAK_POINTS)) << game().lastError;
  game().Step();
  Shoot("weak-points");
  EXPECT_EQ(game().TextOf("weakPointLabel0"), "暗刻・么九牌の符");
  EXPECT_EQ(game().TextOf("weakPointFigure0"), "0%（" + std::to_string(std::min(withPung, 100)) + "問）");
  EXPECT_EQ(game().TextOf("weakestLineText").rfind("暗刻・么九牌の符 0%、", 0), 0u) << game().TextOf("weakestLineText");
  // A missed-every-time bar has no fill; a well-answered one is drawn in the accent colour, and
  // every label is inked inside its row.
  EXPECT_FALSE(game().IsVisible("weakPointBar0"));
  const eng::GameObject* best = nullptr;
  for (int i = 11; i >= 0 && best == nullptr; --i) {
    const eng::GameObject* bar = game().Find("weakPointBar" + std::to_string(i));
    if (bar != nullptr && eng::headless::IsVisible(*bar)) best = bar;
  }
  ASSERT_NE(best, nullptr);
  EXPECT_GT(PixelsNear(best->WorldRect(), ui::palette::kAccent, 30), 400);
  for (int i = 0; i < 12; ++i) {
    const eng::GameObject* label = game().Find("weakPointLabel" + std::to_string(i));
    if (label == nullptr || !eng::headless::IsVisible(*label)) continue;
    EXPECT_GT(PixelsNear(label->WorldRect(), label->GetComponent<eng::Text>()->color, 40), 30) << i;
  }
  // The way back (Escape takes it too) leaves the record as it was.
  const eng::GameObject* escape = PressableButton(game().scene(), ShortcutTargets("Escape", game().scene()));
  ASSERT_NE(escape, nullptr);
  EXPECT_EQ(escape->name(), "RecordCanvasButton.CLOSE_WEAK_POINTS");
  ASSERT_TRUE(game().Press(GameEnum::RecordCanvasButton::CLOSE_WEAK_POINTS)) << game().lastError;
  game().Step();
  EXPECT_FALSE(game().IsVisible("weakPointsPanel"));
  EXPECT_TRUE(game().PressableButton("RecordCanvasButton.DELETE_RECORD")) << game().lastError;
}

// A history that touches every concept: the chart pages through all of them, worst first, to the
// last one, and the page buttons show only where there is a page to go to.
TEST_F(GameScreens, WeakPointsChartPagesToItsLastConcept) {
  const auto& bank = MahjongQuizDataManager::Instance()->quizDataList;
  std::int64_t attempt = 0;
  for (int n = 0; n < 2000 && n < static_cast<int>(bank.size()); ++n) {
    for (const auto question : {eng::Question::Fan, eng::Question::Fu, eng::Question::Score}) {
      game().history().Add(support::Answer(++attempt, n, question, (n + static_cast<int>(question)) % 3 != 0));
    }
  }
  const std::vector<WeakPoint> all = WeakPoints(game().history().Entries(), bank);
  ASSERT_GT(all.size(), 2u * WeakPointsPanel::kRows) << "too few concepts for three pages";
  ASSERT_TRUE(game().Press(TB::RECORD)) << game().lastError;
  game().Advance(2 * kPastTheTitleFade);
  ASSERT_TRUE(game().Press(GameEnum::RecordCanvasButton::SHOW_WEAK_POINTS)) << game().lastError;
  game().Step();
  const int pages = static_cast<int>((all.size() + WeakPointsPanel::kRows - 1) / WeakPointsPanel::kRows);
  EXPECT_FALSE(game().PressableButton("RecordCanvasButton.WEAK_POINTS_PREVIOUS"));
  std::vector<std::string> seen;
  for (int page = 0; page < pages; ++page) {
    SCOPED_TRACE("page " + std::to_string(page + 1));
    EXPECT_EQ(game().TextOf("weakPointsPageText"), std::to_string(page + 1) + " / " + std::to_string(pages));
    int here = 0;
    for (int i = 0; i < WeakPointsPanel::kRows; ++i) {
      if (!game().IsVisible("weakPointLabel" + std::to_string(i))) continue;
      seen.push_back(game().TextOf("weakPointLabel" + std::to_string(i)));
      ++here;
    }
    EXPECT_EQ(game().TextOf("weakPointsMoreText"), "ほか " + std::to_string(all.size() - here) + " 項目");
    if (page == 0) Shoot("weak-points-first-page");
    if (page + 1 == pages) break;
    ASSERT_TRUE(game().Press(GameEnum::RecordCanvasButton::WEAK_POINTS_FOLLOWING)) << game().lastError;
    game().Step();
    EXPECT_TRUE(game().PressableButton("RecordCanvasButton.WEAK_POINTS_PREVIOUS")) << game().lastError;
  }
  Shoot("weak-points-last-page");
  // Every concept once, in the chart's order, the last one among them; no page further on.
  ASSERT_EQ(seen.size(), all.size());
  for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(seen[i], all[i].label) << i;
  EXPECT_FALSE(game().PressableButton("RecordCanvasButton.WEAK_POINTS_FOLLOWING"));
  const eng::GameObject* last = nullptr;
  for (int i = WeakPointsPanel::kRows - 1; i >= 0 && last == nullptr; --i) {
    const eng::GameObject* label = game().Find("weakPointLabel" + std::to_string(i));
    if (label != nullptr && eng::headless::IsVisible(*label)) last = label;
  }
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->GetComponent<eng::Text>()->text, all.back().label);
  EXPECT_GT(PixelsNear(last->WorldRect(), last->GetComponent<eng::Text>()->color, 40), 30);
  // Back to the first page, and reopening the chart starts there too.
  for (int page = pages - 1; page > 0; --page) {
    ASSERT_TRUE(game().Press(GameEnum::RecordCanvasButton::WEAK_POINTS_PREVIOUS)) << game().lastError;
    game().Step();
  }
  EXPECT_EQ(game().TextOf("weakPointLabel0"), all[0].label);
  ASSERT_TRUE(game().Press(GameEnum::RecordCanvasButton::WEAK_POINTS_FOLLOWING)) << game().lastError;
  game().Step();
  ASSERT_TRUE(game().Press(GameEnum::RecordCanvasButton::CLOSE_WEAK_POINTS)) << game().lastError;
  game().Step();
  ASSERT_TRUE(game().Press(GameEnum::RecordCanvasButton::SHOW_WEAK_POINTS)) << game().lastError;
  game().Step();
  EXPECT_EQ(game().TextOf("weakPointsPageText"), "1 / " + std::to_string(pages));
  EXPECT_EQ(game().TextOf("weakPointLabel0"), all[0].label);
}

// The 復習 button disabled (flat, muted) with nothing due and live (the menu's gradient) with a
// hand due, and the panel at the end of the due hands offering the weakest concept's hands.
TEST_F(GameScreens, ReviewButtonDisabledThenLiveAndTheDonePanel) {
  const auto& bank = MahjongQuizDataManager::Instance()->quizDataList;
  ASSERT_TRUE(game().Press(TB::START_PRACTICE)) << game().lastError;
  game().Advance(2 * kPastTheTitleFade);
  Shoot("select-practice-review-none");
  const auto faceOf = [&](SB button) {
    return game().Find(ToQualifiedString(button))->Find("GradationUp")->WorldRect();
  };
  const eng::Rect review = faceOf(SB::REVIEW);
  const int area = static_cast<int>(out_->viewport().ToPixels(review).w * out_->viewport().ToPixels(review).h);
  EXPECT_EQ(game().Find(ToQualifiedString(SB::REVIEW))->Find("Label")->GetComponent<eng::Text>()->text,
            "復習する問題なし");
  // Disabled: mostly the flat raised surface, none of the live gradient's top colour.
  EXPECT_GT(PixelsNear(review, ui::palette::kSurfaceRaised, 4), area / 2);
  EXPECT_LT(PixelsNear(review, ui::palette::kGradTopUp, 6), area / 50);
  EXPECT_GT(PixelsNear(review, ui::palette::kTextMuted, 40), 100) << "the label is drawn muted";
  const Mean normal = MeanOver(faceOf(SB::NORMAL_PRACTICE));

  // A hand missed yesterday: the button comes alive when the screen is shown again.
  int asked = -1;
  for (std::size_t n = 0; n < bank.size() && asked < 0; ++n) {
    if (TargetQuizListManager::HasYakuUnder(bank[n], SelectionSettings::Current())) asked = static_cast<int>(n);
  }
  ASSERT_GE(asked, 0);
  std::int64_t attempt = 0;
  const auto add = [&](int quiz, eng::Question question, bool correct, std::int64_t utc) {
    game().history().Add(support::Answer(++attempt, quiz, question, correct).At(utc));
  };
  const std::int64_t now = game().clock.NowUtc().Ticks();
  add(asked, eng::Question::Fan, false, now - eng::DateTime::kTicksPerDay);
  // This morning's fu answers, the closed terminal pungs missed: enough for a weakest concept.
  for (int n = 0; n < 300; ++n) {
    if (n == asked) continue;
    const QuizData& q = bank[static_cast<std::size_t>(n)];
    const bool pung = FuTestsClosedTerminalPung(q);
    add(n, eng::Question::Fu, !pung, now - eng::DateTime::kTicksPerHour);
  }
  ASSERT_TRUE(game().Press(SB::BACK_TO_TITLE)) << game().lastError;
  game().Advance(2 * kPastTheTitleFade);
  ASSERT_TRUE(game().Press(TB::START_PRACTICE)) << game().lastError;
  game().Advance(2 * kPastTheTitleFade);
  Shoot("select-practice-review-due");
  const std::vector<ReviewPick> picks = game().game.director->ReviewSession();
  ASSERT_FALSE(picks.empty());
  EXPECT_EQ(game().Find(ToQualifiedString(SB::REVIEW))->Find("Label")->GetComponent<eng::Text>()->text,
            "復習 " + std::to_string(picks.size()) + "問");
  EXPECT_LT(PixelsNear(review, ui::palette::kSurfaceRaised, 4), area / 50);
  EXPECT_LT(Distance(MeanOver(review), normal), 6.0) << "a live review button is drawn as normal practice is";
  EXPECT_TRUE(game().PressableButton(ToQualifiedString(SB::REVIEW))) << game().lastError;

  ASSERT_TRUE(game().Press(SB::REVIEW)) << game().lastError;
  game().Advance(2 * kPastTheTitleFade);
  // The missed yaku with fresh hands, then the missed hand itself.
  EXPECT_EQ(picks.back().quizNumber, asked);
  for (const ReviewPick& pick : picks) {
    ASSERT_EQ(CurrentQuizManager::Instance()->currentQuizNumber, pick.quizNumber) << pick.key;
    AnswerEverythingRight();
    ASSERT_TRUE(game().Press(QB::NEXT_QUIZ)) << game().lastError;
    game().Advance(2 * kPastTheTitleFade);
  }
  ASSERT_EQ(game().CurrentScene(), GameEnum::GameScene::REVIEW_DONE);
  Shoot("review-done-offer");
  EXPECT_EQ(game().TextOf("reviewDoneTitle"), "今日の復習はすべて終わりました");
  EXPECT_NE(game().TextOf("reviewDoneDetail").find("暗刻・么九牌の符"), std::string::npos)
      << game().TextOf("reviewDoneDetail");
  eng::GameObject* offer = game().Find(ToQualifiedString(QB::WEAK_POINT_DRILL));
  ASSERT_NE(offer, nullptr);
  EXPECT_TRUE(game().PressableButton(ToQualifiedString(QB::WEAK_POINT_DRILL))) << game().lastError;
  EXPECT_EQ(offer->Find("Label")->GetComponent<eng::Text>()->text, "弱点から 10問");
  // The card stands where the hand was: its surface colour, no tile pictures left over it.
  const eng::Rect card = game().Find("reviewDoneCard")->WorldRect();
  EXPECT_GT(PixelsNear(card, ui::palette::kSurface, 3), area);
}

void GameScreens::ExpectSettingsPagesFit(const std::string& suffix) {
  GameSettingManager& s = *GameSettingManager::Instance();
  s.Setting_FanPractice = GameEnum::Setting_FanPractice::OffWithoutShow;
  s.Setting_FuPractice = GameEnum::Setting_FuPractice::OffWithShow;
  s.setting_QuizScope = GameEnum::Setting_QuizScope::OVER_50FU_ONLY;
  s.setting_QuizOrder = GameEnum::Setting_QuizOrder::NOT_ANSWER;
  s.setting_ScoreAnswerType = GameEnum::Setting_ScoreAnswerType::CALL;
  s.setting_FuAnswerType = GameEnum::Setting_FuAnswerType::BEFORE_FU;
  ASSERT_TRUE(game().Press(TB::SETTING)) << game().lastError;
  game().Advance(2 * kPastTheTitleFade);
  using SB2 = GameEnum::SettingCanvasButton;
  const auto checkPage = [&](const std::vector<std::pair<std::string, int>>& values) {
    for (const auto& [name, lines] : values) {
      const eng::GameObject* o = game().Find(name);
      ASSERT_NE(o, nullptr) << name;
      const eng::Text* t = o->GetComponent<eng::Text>();
      const eng::Rect r = o->WorldRect();
      // Wider than the label, so ink spilling over its edges would show.
      const auto span = InkedSpan(*out_, {r.x - 40, r.y, r.w + 80, r.h}, t->color);
      ASSERT_GE(span.first, 0) << name;
      EXPECT_GE(span.first, r.x) << name << " \"" << t->text << "\"";
      EXPECT_LE(span.second, r.x + r.w) << name << " \"" << t->text << "\"";
      if (lines == 0) continue;  // a row's label: inside its box is all
      const int rows = InkedRows(*out_, r, t->color);
      const float scale = out_->viewport().scale;
      if (lines == 2) {
        EXPECT_GT(static_cast<float>(rows), 1.6f * static_cast<float>(t->fontSize) * scale) << name;
      } else {
        EXPECT_LT(static_cast<float>(rows), 1.5f * static_cast<float>(t->fontSize) * scale) << name;
      }
    }
  };
  Shoot("settings-1" + suffix);
  checkPage({{"isFanPracticeTextComponent", 2}, {"isFuPracticeTextComponent", 2}, {"isScorePracticeTextComponent", 1},
             {"settingQuizScopeTextComponent", 2}, {"settingQuizOrderTextComponent", 1}});
  checkPage(RowLabels("setting1Object"));
  ASSERT_TRUE(game().Press(SB2::SWITCH_SETTING)) << game().lastError;
  game().Advance(2 * kPastTheTitleFade);
  ASSERT_EQ(game().CurrentScene(), GameEnum::GameScene::SETTING2);
  Shoot("settings-2" + suffix);
  checkPage({{"settingScoreAnswerTypeTextComponent", 2}, {"settingFuAnswerTypeTextComponent", 2},
             {"settingIsKiriageManganOnTextComponent", 1}, {"settingIsSEOnTextComponent", 1}});
  checkPage(RowLabels("setting2Object"));
}

// Both pages, with the longest value of each two-line setting: every value stays inside its box
// between the two steppers, on two lines where it has a line break; every row's label in its own.
TEST_F(GameScreens, SettingsPagesFitTheirLongestValues) {
  ExpectSettingsPagesFit("");
  EXPECT_EQ(game().TextOf("settingTitleText"), "アプリ設定 2");
}

// The same in English, whose labels and values run longer.
TEST_F(GameScreens, SettingsPagesFitTheirLongestValuesInEnglish) {
  struct Back {
    ~Back() { tx::SetLanguage(tx::Language::Japanese); }
  } back;
  GameSettingManager::Instance()->ChooseLanguage(tx::Language::English);
  ExpectSettingsPagesFit("-en");
  EXPECT_EQ(game().TextOf("settingTitleText"), "Settings 2");
}

// The test network's rewarded video as the settings screen's button brings it up: counting down,
// then the reward with its close button.
TEST_F(GameScreens, RewardedVideoFromTheSettingsScreen) {
  ASSERT_TRUE(game().Press(TB::SETTING)) << game().lastError;
  game().Advance(2 * kPastTheTitleFade);
  ASSERT_TRUE(game().Press(GameEnum::SettingCanvasButton::NO_AD_REWARD)) << game().lastError;
  game().Advance(1.0);
  ASSERT_EQ(game().adNetwork.CurrentlyShowing(), eng::testads::Showing::Rewarded);
  Shoot("reward-video");
  // The video's own green over the whole canvas, the countdown in large white figures.
  const Mean face = MeanOver({0, 300, eng::kCanvasWidth, 300});
  EXPECT_LT(Distance(face, Mean{20, 90, 60, 1}), 6.0) << Describe(face);
  const eng::GameObject* countdown = game().Find("TestAdRewardedCountdown");
  ASSERT_NE(countdown, nullptr);
  EXPECT_EQ(countdown->GetComponent<eng::Text>()->text, "4");
  EXPECT_GT(PixelsNear(countdown->WorldRect(), eng::Color::White(), 30), 300);
  game().Advance(4.5);
  ASSERT_TRUE(game().IsVisible("TestAdRewardedClose"));
  Shoot("reward-video-done");
  EXPECT_TRUE(NoAdModeManager::Instance()->IsNoAdMode);
}

// ---- the look-up screens ----

TEST_F(GameScreens, ScoreTableBrowserPages) {
  ASSERT_TRUE(game().Press(TB::SCORE_VIEW)) << game().lastError;
  game().Advance(2 * kPastTheTitleFade);
  ASSERT_EQ(game().CurrentScene(), GameEnum::GameScene::SCORE_VIEW);
  Shoot("score-view-30fu");
  EXPECT_EQ(game().TextOf("ScoreViewCaption"), "符ごとの点数早見表（切り上げ満貫なし）");
  eng::GameObject* root = game().Find("ScoreViewCanvas");
  ASSERT_NE(root, nullptr);
  const ScoreViewSetter* setter = root->GetComponent<ScoreViewSetter>();
  ASSERT_NE(setter, nullptr);
  // Every cell of the page reads: the dealer's 4-han cell and its spoken name among them.
  EXPECT_EQ(setter->scoreTextComponents_parent[3]->text, "11,600");
  const eng::Text* title = setter->titleTextComponent;
  EXPECT_GT(PixelsNear(title->gameObject().WorldRect(), title->color, 30), 300);
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(game().Press(GameEnum::ScoreViewCanvasButton::FOLLOWING_FU));
  game().Step();
  Shoot("score-view-110fu");
  EXPECT_EQ(title->text, "110符 点数表");
}

// With 切り上げ満貫 on, the browser's caption says so and which cells that makes a mangan; the
// table's numbers stay the rule-free ones.
TEST_F(GameScreens, ScoreTableBrowserCaptionFollowsTheRoundUpRule) {
  GameSettingManager::Instance()->Setting_IsKiriageManganOn = true;
  ASSERT_TRUE(game().Press(TB::SCORE_VIEW)) << game().lastError;
  game().Advance(2 * kPastTheTitleFade);
  Shoot("score-view-kiriage");
  EXPECT_EQ(game().TextOf("ScoreViewCaption"),
            "符ごとの点数早見表（切り上げ満貫あり）\n表は切り上げ前の点数：30符4翻・60符3翻は満貫");
  const eng::GameObject* caption = game().Find("ScoreViewCaption");
  EXPECT_GE(InkedRowsOf(caption->WorldRect(), caption->GetComponent<eng::Text>()->color),
            static_cast<int>(1.6f * static_cast<float>(caption->GetComponent<eng::Text>()->fontSize)));
  // Clear of the table's panel below it.
  eng::GameObject* root = game().Find("ScoreViewCanvas");
  const eng::Rect panel = root->Find("QuizScoreViewPanel")->WorldRect();
  EXPECT_GE(caption->WorldRect().y, panel.y + panel.h);
  EXPECT_EQ(root->GetComponent<ScoreViewSetter>()->scoreTextComponents_child[3]->text, "7,700");
  // Back at the title with the rule off, the caption is the rule-free one again.
  GameSettingManager::Instance()->Setting_IsKiriageManganOn = false;
  ASSERT_TRUE(game().Press(GameEnum::ScoreViewCanvasButton::BACK_TO_TITLE)) << game().lastError;
  game().Advance(2 * kPastTheTitleFade);
  ASSERT_TRUE(game().Press(TB::SCORE_VIEW)) << game().lastError;
  game().Advance(2 * kPastTheTitleFade);
  EXPECT_EQ(game().TextOf("ScoreViewCaption"), "符ごとの点数早見表（切り上げ満貫なし）");
}

TEST_F(GameScreens, YakuListEveryPage) {
  using YB = GameEnum::YakuViewCanvasButton;
  ASSERT_TRUE(game().Press(TB::YAKU_VIEW)) << game().lastError;
  game().Advance(2 * kPastTheTitleFade + 0.1);
  ASSERT_EQ(game().CurrentScene(), GameEnum::GameScene::YAKU_VIEW);
  const char* const pages[] = {"1han", "2han", "3han", "6han", "yakuman"};
  const YB firstCards[] = {YB::RIHCHI, YB::W_RIHCHI, YB::RYANPEHKOH, YB::CHINIHSOH, YB::SUHANKOH};
  for (int p = 0; p < 5; ++p) {
    SCOPED_TRACE(pages[p]);
    if (p > 0) {
      ASSERT_TRUE(game().Press(YB::FOLLOWING_FAN)) << game().lastError;
    }
    game().Step();
    Shoot(std::string("yaku-list-") + pages[p]);
    // The page's first card is drawn as a light card with its name on it.
    eng::GameObject* card = game().Find(ToQualifiedString(firstCards[p]));
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(game().PressableButton(ToQualifiedString(firstCards[p]))) << game().lastError;
    const eng::Rect r = card->WorldRect();
    EXPECT_GT(PixelsNear(r, ui::palette::kAnswerUp, 12), static_cast<int>(r.w * r.h * 0.4f));
    const eng::GameObject* name = card->Find("YakuName");
    EXPECT_GT(PixelsNear(name->WorldRect(), name->GetComponent<eng::Text>()->color, 40), 100);
  }
  // A held card darkens like the answer buttons and recovers when let go.
  {
    eng::GameObject* card = game().Find(ToQualifiedString(YB::SUHANKOH));
    const eng::Rect r = card->WorldRect();
    const eng::Rect face{r.x + 8, r.y + 4, 12, r.h - 8};  // the left margin, clear of the text
    out_->Render(game().scene());
    const Mean released = MeanOver(face);
    game().scene().PointerDown(r.Center());
    game().Step();
    out_->Render(game().scene());
    const Mean held = MeanOver(face);
    game().scene().PointerUp({-100, -100});
    game().Step();
    out_->Render(game().scene());
    EXPECT_GE(Distance(released, held), 18.0) << Describe(released) << " / " << Describe(held);
    EXPECT_LT(Distance(released, MeanOver(face)), 2.0);
  }
  // Scrolled to the bottom, the first page's last cards come into the view, clipped at its edges.
  ASSERT_TRUE(game().Press(YB::PREVIOUS_FAN));
  ASSERT_TRUE(game().Press(YB::PREVIOUS_FAN));
  ASSERT_TRUE(game().Press(YB::PREVIOUS_FAN));
  ASSERT_TRUE(game().Press(YB::PREVIOUS_FAN));
  game().Find("scrollRects[0]")->GetComponent<eng::ScrollRect>()->ScrollBy(-10000);
  game().Step();
  Shoot("yaku-list-1han-scrolled");
  EXPECT_TRUE(game().PressableButton(ToQualifiedString(YB::CHANKAN))) << game().lastError;
  EXPECT_FALSE(game().PressableButton(ToQualifiedString(YB::RIHCHI)));
}

// With 喰いタン off, a hand whose only yaku was an open all-simples: the browser says it has no yaku
// and why, and shows no score.
TEST_F(GameScreens, QuizBrowserShowsAHandLeftWithoutYakuAsSuch) {
  const QuizData* yakuless = nullptr;
  for (const QuizData& q : MahjongQuizDataManager::Instance()->quizDataList) {
    if (DeriveFan(q, HouseRules{.kuitan = false}).fanSum == 0) {
      yakuless = &q;
      break;
    }
  }
  ASSERT_NE(yakuless, nullptr) << "the bank holds no hand that 喰いタンなし leaves without yaku";
  GameSettingManager::Instance()->Setting_IsKuitanOn = false;
  ASSERT_TRUE(game().Press(TB::VIEW_QUIZ)) << game().lastError;
  game().Advance(2 * kPastTheTitleFade);
  eng::InputField& field = *game().Find("inputField")->GetComponent<eng::InputField>();
  field.Focus();
  field.Insert(std::to_string(yakuless->quizNum + 1));
  field.EndEdit();
  game().Step();
  ASSERT_EQ(CurrentQuizManager::Instance()->currentQuizNumber, yakuless->quizNum);
  Shoot("quiz-view-no-yaku");
  EXPECT_EQ(game().TextOf("fanSumTextComponent"), "役なし");
  EXPECT_EQ(game().TextOf("fansTextComponent"), "喰いタンなし\n鳴いた断幺九は役になりません");
  EXPECT_EQ(game().TextOf("scoreTextComponent"), "役なしのため和了できません（喰いタンなし）");
  EXPECT_EQ(game().TextOf("basePointsText"), "");
  for (const char* name : {"fanSumTextComponent", "fansTextComponent", "scoreTextComponent"}) {
    const eng::GameObject* o = game().Find(name);
    ASSERT_TRUE(eng::headless::IsVisible(*o)) << name;
    EXPECT_GT(PixelsNear(o->WorldRect(), o->GetComponent<eng::Text>()->color, 40), 100) << name;
  }
  // With the rule back on, the same hand reads as a winning hand again.
  GameSettingManager::Instance()->Setting_IsKuitanOn = true;
  field.Focus();
  field.Insert(std::to_string(yakuless->quizNum + 1));
  field.EndEdit();
  game().Step();
  EXPECT_NE(game().TextOf("fanSumTextComponent"), "役なし");
  EXPECT_EQ(game().TextOf("scoreTextComponent").find("役なし"), std::string::npos);
}

TEST_F(GameScreens, QuizBrowserWithAndWithoutTheOutOfRangeMessage) {
  ASSERT_TRUE(game().Press(TB::VIEW_QUIZ)) << game().lastError;
  game().Advance(2 * kPastTheTitleFade);
  ASSERT_EQ(game().CurrentScene(), GameEnum::GameScene::QUIZ_VIEW);
  eng::InputField& field = *game().Find("inputField")->GetComponent<eng::InputField>();
  // The kong quiz by its number as a player types it (one more than its place in the bank).
  const int kongQuiz = KongQuiz().quizNum;
  field.Focus();
  field.Insert(std::to_string(kongQuiz + 1));
  field.EndEdit();
  game().Step();
  ASSERT_EQ(CurrentQuizManager::Instance()->currentQuizNumber, kongQuiz);
  Shoot("quiz-view");
  EXPECT_FALSE(game().IsVisible("outOfRangeMessageObject"));
  // The whole answer is out: the score line reads.
  const eng::GameObject* score = game().Find("scoreTextComponent");
  ASSERT_NE(score, nullptr);
  EXPECT_TRUE(eng::headless::IsVisible(*score));

  field.Focus();
  field.Insert("12176");
  field.EndEdit();
  game().Step();
  ASSERT_TRUE(game().IsVisible("outOfRangeMessageObject"));
  Shoot("quiz-view-out-of-range");
  const eng::GameObject* message = game().Find("outOfRangeMessageObject");
  EXPECT_GT(PixelsNear(message->WorldRect(), message->GetComponent<eng::Text>()->color, 30), 300);
  EXPECT_EQ(CurrentQuizManager::Instance()->currentQuizNumber, kongQuiz);
  // The field was cleared and shows its hint instead.
  EXPECT_EQ(field.text, "");
}

// --- The quiz screen's teaching aids -------------------------------------------------------------
// Quizzes are found in the bank by what they show, not by number: the bank is regenerated.
class TeachingScreens : public GameScreens {
 protected:
  template <class Pred>
  int FindQuiz(Pred pred) {
    const auto& list = MahjongQuizDataManager::Instance()->quizDataList;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (pred(list[i])) return static_cast<int>(i);
    }
    return -1;
  }
  static bool Holds(const TileList& tiles, const std::string& code) {
    return std::any_of(tiles.begin(), tiles.end(), [&](const TileCode& c) { return std::string(c) == code; });
  }
  static bool HasConcealedKong(const QuizData& q) {
    for (const auto& meld : q.furoHaiList) {
      for (const auto& c : meld) {
        if (std::string(c).find('A') != std::string::npos) return true;
      }
    }
    return false;
  }
  void ToPracticeOn(int quiz) {
    ASSERT_GE(quiz, 0) << "no such hand in the bank";
    CurrentQuizManager::Instance()->debugFixedMode = true;
    CurrentQuizManager::Instance()->debugFixedQuizNumber = quiz;
    ASSERT_TRUE(game().Press(TB::START_PRACTICE)) << game().lastError;
    game().Advance(2 * kPastTheTitleFade);
    ASSERT_TRUE(game().Press(SB::NORMAL_PRACTICE)) << game().lastError;
    game().Advance(2 * kPastTheTitleFade);
    ASSERT_EQ(CurrentQuizManager::Instance()->currentQuizNumber, quiz);
  }
  // The same frame at other window scales, kept beside the checked one for review.
  void ShootScales(const std::string& name) {
    for (const auto& [suffix, scale] : {std::pair{"-x0.5", 0.5}, std::pair{"-x1.5", 1.5}}) {
      eng::sdl::OffscreenRenderer r(static_cast<int>(kFrameWidth * scale), static_cast<int>(kFrameHeight * scale),
                                    RSD_REAL_RESOURCE_DIR);
      r.Render(game().scene());
      ASSERT_TRUE(r.SaveCanvasPng(std::filesystem::path(RSD_TEST_OUTPUT_DIR) / (name + suffix + ".png")));
    }
  }
  eng::GameObject* AnswerButtonObject(int k) { return game().Find(ToQualifiedString(static_cast<QB>(k))); }
  std::vector<eng::Rect> VisibleTiles(const std::string& key) {
    std::vector<eng::Rect> out;
    for (eng::GameObject* o : game().scene().DrawOrder()) {
      const eng::Image* image = o->GetComponent<eng::Image>();
      if (image != nullptr && image->sprite != nullptr && image->sprite->key == key && eng::headless::IsVisible(*o)) {
        out.push_back(o->WorldRect());
      }
    }
    return out;
  }
};

TEST_F(TeachingScreens, AHanQuestionWithItsPrompt) {
  ToPracticeOn(FindQuiz([](const QuizData& q) { return q.orgFanSum >= 1 && q.orgFanSum <= 4; }));
  game().Advance(kPastTheTitleFade);
  ASSERT_EQ(game().CurrentScene(), GameEnum::GameScene::QUIZ_FAN);
  Shoot("teaching-han-question");
  ShootScales("teaching-han-question");
  eng::GameObject* prompt = game().Find("quizPromptText");
  ASSERT_TRUE(eng::headless::IsVisible(*prompt));
  // Large type: the prompt covers a good part of its card in ink.
  EXPECT_GT(PixelsNear(prompt->WorldRect(), prompt->GetComponent<eng::Text>()->color, 40), 1500);
}

TEST_F(TeachingScreens, AWrongMarkThenTheTriedChoiceDimmed) {
  ToPracticeOn(FindQuiz([](const QuizData& q) { return q.orgFanSum >= 1 && q.orgFanSum <= 4; }));
  game().Advance(kPastTheTitleFade);
  const auto wrong = game().AnswerButton(false);
  const auto right = game().AnswerButton(true);
  ASSERT_TRUE(wrong && right);
  const eng::Rect wrongRect = AnswerButtonObject(ToInt(*wrong))->WorldRect();
  const eng::Rect rightRect = AnswerButtonObject(ToInt(*right))->WorldRect();
  ASSERT_TRUE(game().Press(*wrong)) << game().lastError;
  game().Advance(0.3);
  Shoot("teaching-wrong-mark");
  // The frame round the button in the mark's blue, large enough to see at a glance; its glyph
  // keeps to the button's left end, clear of the caption's figures in the middle.
  EXPECT_GT(PixelsNear(wrongRect, eng::Color::Rgb(40, 110, 220), 40), 2000);
  const eng::GameObject* glyph =
      AnswerButtonObject(ToInt(*wrong))->Find("wrongMarks[" + std::to_string(ToInt(*wrong)) + "]")->Find("Glyph");
  ASSERT_NE(glyph, nullptr);
  EXPECT_LT(glyph->WorldRect().x + glyph->WorldRect().w, wrongRect.x + wrongRect.w * 0.3f);
  game().Advance(kPastTheTitleFade);
  Shoot("teaching-tried-choice");
  ShootScales("teaching-tried-choice");
  // The tried button is darker than an untried one; its caption is still there to read.
  const Mean tried = MeanOver(wrongRect), untried = MeanOver(rightRect);
  EXPECT_LT(tried.r + tried.g + tried.b, (untried.r + untried.g + untried.b) * 0.75)
      << Describe(tried) << " vs " << Describe(untried);
}

TEST_F(TeachingScreens, TheEndOfAFiveHanHand) {
  ToPracticeOn(FindQuiz([](const QuizData& q) { return q.orgFanSum >= 5 && q.orgFanSum <= 12; }));
  AnswerEverythingRight();
  game().Advance(kPastTheTitleFade);
  Shoot("teaching-five-han-end");
  ShootScales("teaching-five-han-end");
  for (int k = 0; k < 4; ++k) EXPECT_FALSE(eng::headless::IsVisible(*AnswerButtonObject(k))) << k;
  ASSERT_TRUE(game().IsVisible("screenshotTextObject"));
  ASSERT_TRUE(game().IsVisible("quizVerdictText"));
  EXPECT_EQ(game().TextOf("quizVerdictText"), "正解！　翻 ○　符 ○　点 ○");
}

TEST_F(TeachingScreens, ASevenPairsHandWithAWhiteDragon) {
  ToPracticeOn(FindQuiz([](const QuizData& q) {
    return q.orgTokushuAgari == GameEnum::TokushuAgari::CHIHTOITSU && Holds(q.tehaiList, "5j");
  }));
  AnswerEverythingRight();
  game().Advance(kPastTheTitleFade);
  Shoot("teaching-seven-pairs-white-dragon");
  ShootScales("teaching-seven-pairs-white-dragon");
  // The white dragons show their blue frame.
  int framed = 0;
  for (const eng::Rect& r : VisibleTiles("hai_34")) {
    EXPECT_GT(PixelsNear(r, eng::Color::Rgb(0x2f, 0x6f, 0xd0), 50), 50) << "a white dragon without its frame";
    ++framed;
  }
  EXPECT_GE(framed, 2);
}

TEST_F(TeachingScreens, TheFullAnswerWithFuReasonsAndIndicators) {
  ToPracticeOn(FindQuiz([](const QuizData& q) {
    const bool riichi = std::any_of(q.orgYakuList.begin(), q.orgYakuList.end(),
                                    [](const YakuEntry& e) { return !e.empty() && e[0] == 1; });
    return riichi && q.orgFanSum <= 4 && !q.uraIndicatorList.empty() && q.orgTenpaiFu == GameEnum::TenpaiFu::KANCHAN &&
           q.orgMentsuFuList.size() >= 2;
  }));
  AnswerEverythingRight();
  game().Advance(kPastTheTitleFade);
  Shoot("teaching-full-answer");
  ShootScales("teaching-full-answer");
  for (const char* name : {"doraIndicatorImages[0]", "uraIndicatorImages[0]", "uraDoraFanText", "doraBreakdownText",
                           "mentsuFuReasonTexts[0]", "mentsuFuReasonTexts[1]", "tenpaiFuImages[2]",
                           "tenpaiFuReasonText", "basePointsText"}) {
    EXPECT_TRUE(game().IsVisible(name)) << name;
  }
  EXPECT_EQ(game().TextOf("tenpaiFuReasonText"), "嵌張待ち");
  EXPECT_EQ(game().TextOf("uraDoraInfoText"), "裏ドラ");
}

TEST_F(TeachingScreens, TheFullAnswerOfAHandWithAConcealedKong) {
  ToPracticeOn(FindQuiz([](const QuizData& q) { return HasConcealedKong(q) && q.orgFanSum <= 4; }));
  AnswerEverythingRight();
  game().Advance(kPastTheTitleFade);
  Shoot("teaching-concealed-kong-answer");
  ShootScales("teaching-concealed-kong-answer");
  // Each tile back has its darker edge round the red.
  int backs = 0;
  for (const eng::Rect& r : VisibleTiles("hai_74")) {
    EXPECT_GT(PixelsNear(r, eng::Color::Rgb(0x9e, 0x1b, 0x1b), 40), 60) << "a tile back without its edge";
    ++backs;
  }
  EXPECT_GE(backs, 2);
}

}  // namespace
}  // namespace rsd
