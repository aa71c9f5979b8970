// Screenshots of the demo scene from the off-screen renderer, checked pixel by pixel. The PNGs stay
// in the test output folder for review.
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "platform/headless/Harness.h"
#include "platform/sdl/Demo.h"
#include "platform/sdl/Offscreen.h"

namespace {

using eng::Vec2;
using eng::sdl::OffscreenRenderer;
using rsdtest::FixtureColour;
using rsdtest::Near;
using rsdtest::Str;

// What shows in the demo where no object covers it; seeing it next to an object proves that the
// object ends there.
const SDL_Color kBackground{20, 90, 60, 255};

// Each test owns a started demo scene and draws it on demand. `out` keeps the latest renderer, so
// its frame can be read after Render returns.
class DemoRender : public ::testing::Test {
 protected:
  void SetUp() override {
    demo = eng::sdl::BuildDemoScene(h.scene());
    h.Start();
  }
  // Makes a new renderer with empty caches and draws one frame. The returned reference is valid
  // only until the next call, which replaces `out`. A test that needs a second frame from the same
  // renderer, to see what it remembers, calls `r.Render` instead.
  OffscreenRenderer& Render(int w = 720, int h2 = 1280, std::filesystem::path resources = rsdtest::FixtureResources()) {
    out = std::make_unique<OffscreenRenderer>(w, h2, std::move(resources));
    out->Render(h.scene());
    return *out;
  }
  // Bright (near-white) pixels of the last frame inside a canvas rect.
  int BrightPixels(const eng::Rect& r) const {
    int n = 0;
    for (float y = r.y; y < r.y + r.h; y += 1)
      for (float x = r.x; x < r.x + r.w; x += 1) {
        // Samples the middle of each canvas unit, which at 720x1280 is the middle of a pixel.
        // Render must have run before, as `out` is null until then.
        const SDL_Color c = out->PixelAtCanvas({x + 0.5f, y + 0.5f});
        if (c.r > 200 && c.g > 200 && c.b > 200) ++n;
      }
    return n;
  }

  eng::headless::Harness h;
  eng::sdl::DemoScene demo;
  std::unique_ptr<OffscreenRenderer> out;
};

// Each fixture picture has one colour of its own, given by its number and scale, so a single pixel
// tells which picture was drawn. The upright tiles show pictures 0 to 8 side by side, 60 units
// each from x = 20: the third one starts at 140.
TEST_F(DemoRender, TilesAppearWhereTheLayoutPutsThem) {
  OffscreenRenderer& r = Render();
  r.SavePng(rsdtest::OutputDir() / "demo-fixture-tiles-720x1280.png");
  int index = 0;
  for (eng::GameObject* tile : demo.uprightTiles->children()) {
    const eng::Rect rect = tile->WorldRect();
    EXPECT_FLOAT_EQ(rect.w, 60);
    EXPECT_FLOAT_EQ(rect.x, 20 + 60.0f * static_cast<float>(index));
    const SDL_Color c = r.PixelAtCanvas(rect.Center());
    EXPECT_TRUE(Near(c, FixtureColour(index, 2))) << tile->name() << " drew " << Str(c);
    ++index;
  }
  // Without this, a row with no tiles would pass the loop unchecked.
  EXPECT_EQ(index, 9);
  struct Case {
    eng::GameObject* tile;
    int picture;
    Vec2 size;
  };
  // The sideways tile takes up 80x60 where an upright one takes 60x80, so its picture has to fill
  // a rect of swapped sides.
  for (const Case& c : {Case{demo.sidewaysTile, 40, {80, 60}}, Case{demo.backTile, 74, {60, 80}}}) {
    const eng::Rect rect = c.tile->WorldRect();
    EXPECT_EQ((Vec2{rect.w, rect.h}), c.size);
    // Corners just inside the rect belong to the picture too: the whole rect is covered.
    for (Vec2 p : {rect.Center(), Vec2{rect.x + 1, rect.y + 1}, Vec2{rect.x + rect.w - 1, rect.y + rect.h - 1}}) {
      EXPECT_TRUE(Near(r.PixelAtCanvas(p), FixtureColour(c.picture, 2))) << c.tile->name() << " at " << p.x << "," << p.y;
    }
    // And nothing of it just outside (the background shows).
    EXPECT_TRUE(Near(r.PixelAtCanvas({rect.x + rect.w + 1.5f, rect.y + rect.h / 2}), kBackground)) << c.tile->name();
  }
}

TEST_F(DemoRender, MissingPictureDrawsAPlaceholderAndIsLoggedOnce) {
  OffscreenRenderer& r = Render();
  // A second frame from the same renderer meets the missing picture again, yet the log must still
  // hold one mention.
  r.Render(h.scene());
  const eng::Rect rect = demo.missingTile->WorldRect();
  // Light grey face inside a dark grey rim.
  EXPECT_TRUE(Near(r.PixelAtCanvas({rect.x + 8, rect.y + rect.h - 8}), {200, 200, 200, 255}));
  // Taken 1.5 units in from the left edge, within the thin rim.
  EXPECT_TRUE(Near(r.PixelAtCanvas({rect.x + 1.5f, rect.Center().y}), {90, 90, 90, 255}));
  // The key is written on it.
  int dark = 0;
  // Starting and stopping 5 units from the edges keeps the rim out of the count, whose grey of 90
  // would pass for ink as well.
  for (float x = rect.x + 5; x < rect.x + rect.w - 5; ++x) {
    const SDL_Color c = r.PixelAtCanvas({x, rect.Center().y});
    if (c.r < 120) ++dark;
  }
  EXPECT_GT(dark, 3);
  EXPECT_EQ(r.renderer().missingSprites().count("hai_99"), 1u);
  const auto mentions = std::count_if(h.logLines.begin(), h.logLines.end(), [](const std::string& l) { return l.find("hai_99") != std::string::npos; });
  EXPECT_EQ(mentions, 1);
}

// The fixture colour depends on the scale, so it tells which file was loaded. The 2x picture
// serves up to an output twice the canvas size, 1440x2560; at 1800x3200 the factor is 2.5 and the
// 4x picture takes over. An output smaller than the canvas still uses 2x.
TEST_F(DemoRender, PicksTheSharperPictureOnlyForLargeOutputs) {
  struct Case {
    int w, h, expectedScale;
  };
  for (const Case& c : {Case{720, 1280, 2}, Case{1440, 2560, 2}, Case{1800, 3200, 4}, Case{360, 640, 2}}) {
    OffscreenRenderer& r = Render(c.w, c.h);
    const SDL_Color px = r.PixelAtCanvas(demo.backTile->WorldRect().Center());
    EXPECT_TRUE(Near(px, FixtureColour(74, c.expectedScale))) << c.w << "x" << c.h << " drew " << Str(px);
  }
}

TEST_F(DemoRender, NothingIsDrawnOutsideTheCanvas) {
  // Objects that reach past the canvas edges.
  for (float x : {-150.0f, 700.0f}) {
    // With the pivot at the lower left, the two squares cover x from -150 to 50 and from 700 to
    // 900, on a canvas 720 wide. Each has a part inside and a part that must be cut off.
    eng::GameObject& o = demo.root->CreateChild("Overhang");
    o.transform.localPosition = {x, 600};
    o.transform.size = {200, 200};
    o.transform.pivot = {0, 0};
    o.AddComponent<eng::Image>().color = eng::Color::Rgb(255, 0, 255);
  }
  OffscreenRenderer& r = Render(1000, 1280);
  r.SavePng(rsdtest::OutputDir() / "demo-letterbox-1000x1280.png");
  // The canvas keeps its 720 pixels at this height, and the remaining 280 are split into two bars
  // of 140.
  const SDL_Rect canvas = r.viewport().CanvasPixels();
  ASSERT_EQ(canvas.x, 140);
  ASSERT_EQ(canvas.w, 720);
  // The bars are the letterbox colour and nothing else.
  const eng::Color bar = r.renderer().letterboxColor;
  // Engine colours run from 0 to 1; rounding gives the byte values that the exact comparison below
  // needs.
  const SDL_Color bars{static_cast<Uint8>(std::lround(bar.r * 255)), static_cast<Uint8>(std::lround(bar.g * 255)),
                       static_cast<Uint8>(std::lround(bar.b * 255)), 255};
  int drawnOutside = 0;
  // Every second row is enough, because the overhanging squares are 200 rows high.
  for (int y = 0; y < r.height(); y += 2)
    for (int x = 0; x < r.width(); ++x) {
      if (x >= canvas.x && x < canvas.x + canvas.w) continue;
      const SDL_Color c = r.PixelAt(x, y);
      if (c.r != bars.r || c.g != bars.g || c.b != bars.b) ++drawnOutside;
    }
  EXPECT_EQ(drawnOutside, 0);
  // Inside, the overhanging pieces are drawn up to the edge.
  EXPECT_TRUE(Near(r.PixelAt(canvas.x, 1280 - 700), {255, 0, 255, 255}));
  // PixelAt counts rows from the top while canvas y counts from the bottom, so the squares' middle
  // at y = 700 is row 580. The last canvas column is checked, one pixel before the bar begins.
  EXPECT_TRUE(Near(r.PixelAt(canvas.x + canvas.w - 1, 1280 - 700), {255, 0, 255, 255}));
}

// Full red at half opacity over black gives 255 * 0.5, rounded to 128. A second group of 0.5 on
// the panel itself multiplies to 0.25 and gives 64. With the outer group at 0 nothing of the panel
// may remain, so the last check allows no tolerance.
TEST_F(DemoRender, OpacityGroupHalvesTheColourAndNestedGroupsMultiply) {
  OffscreenRenderer& r = Render();
  const eng::Rect panel = demo.halfGroupPanel->WorldRect();
  const Vec2 corner{panel.x + 10, panel.y + panel.h - 10};  // clear of the label
  EXPECT_TRUE(Near(r.PixelAtCanvas(corner), {128, 0, 0, 255}, 2)) << Str(r.PixelAtCanvas(corner));
  demo.halfGroupPanel->AddComponent<eng::CanvasGroup>().alpha = 0.5f;
  // The same renderer draws again, so the changed opacity has to show without a new one being
  // made.
  r.Render(h.scene());
  EXPECT_TRUE(Near(r.PixelAtCanvas(corner), {64, 0, 0, 255}, 2)) << Str(r.PixelAtCanvas(corner));
  demo.halfGroup->GetComponent<eng::CanvasGroup>()->alpha = 0.0f;
  r.Render(h.scene());
  EXPECT_TRUE(Near(r.PixelAtCanvas(corner), {0, 0, 0, 255}, 0));
}

// Compares the picture with the blend worked out here. `v` is the height within the rect, 0 at the
// bottom and 1 at the top, and the offset is added before clamping. With offset 0.5, everything
// from v = 0.5 upwards has the plain top colour; with -0.5, everything up to v = 0.5 has the plain
// bottom colour.
TEST_F(DemoRender, GradientBlendsTopToBottomAndTheOffsetMovesTheBlend) {
  auto& g = *demo.gradient->GetComponent<eng::Gradient>();
  const eng::Rect rect = demo.gradient->WorldRect();
  const auto expected = [&](float v, float offset) {
    const float t = std::clamp(v + offset, 0.0f, 1.0f);
    const auto mix = [&](float a, float b) { return static_cast<Uint8>(std::lround((a + (b - a) * t) * 255)); };
    return SDL_Color{mix(g.bottom.r, g.top.r), mix(g.bottom.g, g.top.g), mix(g.bottom.b, g.top.b), 255};
  };
  for (float offset : {0.0f, 0.5f, -0.5f}) {
    g.offset = offset;
    OffscreenRenderer& r = Render();
    if (offset == 0.0f) r.SavePng(rsdtest::OutputDir() / "demo-gradient.png");
    for (float v : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
      const SDL_Color c = r.PixelAtCanvas({rect.x + 50, rect.y + v * rect.h});
      EXPECT_TRUE(Near(c, expected(v, offset), 6)) << "offset " << offset << " v " << v << ": " << Str(c) << " vs " << Str(expected(v, offset));
    }
  }
}

// The panel's pivot is at its middle, y = 700, so it grows up and down alike. At scale 0.5 its top
// is at 750: the pixel at 747 must be panel and the one at 753 background.
TEST_F(DemoRender, VerticalScaleGrowsThePanelAboutItsPivot) {
  const eng::Rect full{370, 600, 300, 200};
  for (float scale : {0.0f, 0.5f, 1.0f}) {
    demo.expandPanel->transform.localScale.y = scale;
    OffscreenRenderer& r = Render();
    if (scale == 0.5f) r.SavePng(rsdtest::OutputDir() / "demo-half-grown.png");
    const float half = 100 * scale;
    const Vec2 insideTop{full.x + 20, 700 + half - 3};
    const Vec2 aboveTop{full.x + 20, 700 + half + 3};
    if (scale > 0) {
      EXPECT_TRUE(Near(r.PixelAtCanvas(insideTop), {240, 240, 220, 255})) << scale << ": " << Str(r.PixelAtCanvas(insideTop));
    }
    // Left out at full scale, where the point above lies outside the full panel and says nothing
    // about its growth.
    if (scale < 1) {
      EXPECT_TRUE(Near(r.PixelAtCanvas(aboveTop), kBackground)) << scale << ": " << Str(r.PixelAtCanvas(aboveTop));
    }
    // A panel of no height must not leave even a line at its pivot.
    if (scale == 0) {
      EXPECT_TRUE(Near(r.PixelAtCanvas({full.x + 20, 700}), kBackground));
    }
  }
}

// Looks 20 units to either side of the view's edge. At the top position row 0 is visible at y =
// 510 and y = 210 must be empty; at the bottom position row 8 is visible at y = 250 and y = 550
// must be empty. The content reaches past the view both times, so only clipping can keep those
// places clear.
TEST_F(DemoRender, ScrollViewClipsItsContent) {
  const eng::Rect view = demo.scrollView->WorldRect();  // y 230..530
  const float x = view.x + 40;
  OffscreenRenderer& r = Render();
  r.SavePng(rsdtest::OutputDir() / "demo-scroll-top.png");
  EXPECT_TRUE(Near(r.PixelAtCanvas({x, view.y + view.h - 20}), {200, 60, 60, 255}));  // row 0
  EXPECT_TRUE(Near(r.PixelAtCanvas({x, view.y - 20}), kBackground)) << "row 3 leaks below the view";

  auto* scroll = demo.scrollView->GetComponent<eng::ScrollRect>();
  scroll->verticalNormalizedPosition = 0;
  // Moves the content to the position just set, before the next frame is drawn.
  scroll->Apply();
  r.Render(h.scene());
  r.SavePng(rsdtest::OutputDir() / "demo-scroll-bottom.png");
  EXPECT_TRUE(Near(r.PixelAtCanvas({x, view.y + 20}), {200, 60, 60, 255}));  // row 8
  EXPECT_TRUE(Near(r.PixelAtCanvas({x, view.y + view.h + 20}), kBackground)) << "row 0 leaks above the view";
}

// Counts pixels in the ink's colour and compares them with a low bound. This shows that text is
// there without depending on the exact glyph shapes of the installed font.
TEST_F(DemoRender, TextIsDrawnInsideItsRect) {
  OffscreenRenderer& r = Render();
  struct Case {
    eng::GameObject* label;
    int atLeast;
  };
  for (const Case& c : {Case{demo.title, 800}, Case{demo.richText, 800}}) {
    const eng::Rect rect = c.label->WorldRect();
    EXPECT_GT(BrightPixels(rect), c.atLeast) << c.label->name();
  }
  // Dark caption on the gradient button.
  const eng::Rect caption = demo.gradientButton->WorldRect();
  int dark = 0;
  for (float y = caption.y; y < caption.y + caption.h; ++y)
    for (float x = caption.x; x < caption.x + caption.w; ++x) {
      const SDL_Color px = r.PixelAtCanvas({x, y});
      // Green is tested as well as red, so that a button pixel that is merely low in red does not
      // count as caption.
      if (px.r < 100 && px.g < 60) ++dark;
    }
  EXPECT_GT(dark, 300);
  // The input field shows its text followed by the pending composition.
  const eng::Rect field = demo.input->WorldRect();
  int ink = 0;
  for (float y = field.y; y < field.y + field.h; ++y)
    for (float x = field.x; x < field.x + field.w; ++x) {
      if (r.PixelAtCanvas({x, y}).r < 90) ++ink;
    }
  EXPECT_GT(ink, 150);
}

// Bright rows and column spans of a single label drawn white on black.
class LabelRender : public ::testing::Test {
 protected:
  // Draws one label into a fresh frame and may be called repeatedly in a test. The label's rect
  // covers x 50 to 650 and canvas y 400 to 800, so its first line begins near pixel row 480.
  void Draw(const std::string& text, int size = 40) {
    eng::GameObject& root = h.scene().CreateObject("Root");
    root.transform.size = {eng::kCanvasWidth, eng::kCanvasHeight};
    root.transform.pivot = {0, 0};
    eng::GameObject& o = root.CreateChild("Label");
    o.transform.localPosition = {50, 400};
    o.transform.size = {600, 400};
    o.transform.pivot = {0, 0};
    auto& t = o.AddComponent<eng::Text>();
    t.text = text;
    t.fontSize = size;
    t.alignment = eng::TextAlign::UpperLeft;
    // The scene can be started only once it has something to show, and only once: later calls add
    // their label to the running scene.
    if (!h.scene().started()) h.Start();
    out = std::make_unique<OffscreenRenderer>(720, 1280, rsdtest::FixtureResources());
    out->Render(h.scene());
    // Hides this label so that the next Draw shows its own alone. The finished frame stays
    // readable in `out`.
    root.SetActive(false);
  }
  bool Ink(int x, int y) const { return out->PixelAt(x, y).r > 128; }
  // [first, last] pixel rows holding ink within columns [x0, x1).
  std::vector<std::pair<int, int>> RowBands(int x0 = 0, int x1 = 720) const {
    std::vector<std::pair<int, int>> bands;
    bool in = false;
    // A row with ink after one without opens a band, and each further row with ink moves its end.
    // Ink in rows 5 to 7 and in row 10 gives {5, 7} and {10, 10}. The opening line must come
    // first, as the next one uses `back()`.
    for (int y = 0; y < 1280; ++y) {
      bool any = false;
      for (int x = x0; x < x1 && !any; ++x) any = Ink(x, y);
      if (any && !in) bands.push_back({y, y});
      if (any) bands.back().second = y;
      in = any;
    }
    return bands;
  }
  // The same scan turned sideways, over the full height. Lines below one another fall into the
  // same columns, so spans separate glyphs only where no line has ink between them.
  std::vector<std::pair<int, int>> ColumnSpans() const {
    std::vector<std::pair<int, int>> spans;
    bool in = false;
    for (int x = 0; x < 720; ++x) {
      bool any = false;
      for (int y = 0; y < 1280 && !any; ++y) any = Ink(x, y);
      if (any && !in) spans.push_back({x, x});
      if (any) spans.back().second = x;
      in = any;
    }
    return spans;
  }
  eng::headless::Harness h;
  std::unique_ptr<OffscreenRenderer> out;
};

// The digit 1 has no part below the baseline, so the lowest ink row of each run is its baseline.
// One pixel of difference is allowed for rounding at different sizes.
TEST_F(LabelRender, RunsOfOneLineShareOneBaseline) {
  Draw("<size=100>1</size><size=30>1</size><size=60>1</size>");
  const auto spans = ColumnSpans();
  ASSERT_EQ(spans.size(), 3u);
  std::vector<int> bottoms, heights;
  for (auto [x0, x1] : spans) {
    // A span includes its last column while RowBands stops before `x1`, hence the + 1.
    const auto rows = RowBands(x0, x1 + 1);
    ASSERT_EQ(rows.size(), 1u);
    bottoms.push_back(rows[0].second);
    heights.push_back(rows[0].second - rows[0].first);
  }
  EXPECT_NEAR(bottoms[0], bottoms[1], 1);
  EXPECT_NEAR(bottoms[0], bottoms[2], 1);
  // The runs come in the order 100, 30, 60, so the tallest is index 0 and the smallest index 1.
  EXPECT_GT(heights[0], heights[2]);
  EXPECT_GT(heights[2], heights[1]);
  out->SavePng(rsdtest::OutputDir() / "label-baseline.png");
}

// A carriage return drawn as a glyph would add ink beside the first character and usually a second
// column span. Both spellings must also give the same pixel rows, which catches an extra or taller
// line.
TEST_F(LabelRender, LineBreaksOfBothKindsMakeTheSameLines) {
  std::vector<std::vector<std::pair<int, int>>> results;
  for (const char* text : {"上\r\n下", "上\n下"}) {
    Draw(text);
    results.push_back(RowBands());
    EXPECT_EQ(ColumnSpans().size(), 1u) << "a stray glyph for the carriage return";
  }
  // Makes sure the break happened at all; two identical single lines would pass the comparison
  // below.
  ASSERT_EQ(results[0].size(), 2u);
  EXPECT_EQ(results[0], results[1]);
}

TEST_F(LabelRender, LongTextWrapsAtTheRectWidth) {
  // 15 characters of 40 fill the 600 units, so the 27 are split into 15 and 12.
  Draw("麻雀点数計算ドリル麻雀点数計算ドリル麻雀点数計算ドリル", 40);  // 27 characters, 1080 units wide
  EXPECT_EQ(RowBands().size(), 2u);
  for (auto [x0, x1] : ColumnSpans()) EXPECT_LE(x1, 50 + 600);
}

// Japanese line breaking: no line starts with a closing mark or ends with an opening one; the
// character next to the mark goes down with it. 15 characters of 40 fill the 600-unit rect.
TEST_F(LabelRender, MarksStayWithTheirCharactersAtALineBreak) {
  struct Case {
    const char* text;
    int firstLineChars;  // characters left on the first line
  };
  // In the first three texts the 15th character would be parted from a closing mark or would be an
  // opening one, so it moves down and 14 stay. With two closing marks in a row, both go down with
  // the character before them. The last text has no marks and keeps the full 15.
  for (const Case& c : {Case{"麻雀点数計算ドリル麻雀点数計算。", 14}, Case{"麻雀点数計算ドリル麻雀点数計算」。", 14},
                        Case{"麻雀点数計算ドリル麻雀点数計「算」", 14}, Case{"麻雀点数計算ドリル麻雀点数計算算", 15}}) {
    Draw(c.text, 40);
    const auto bands = RowBands();
    ASSERT_EQ(bands.size(), 2u) << c.text;
    int right = 0;
    for (int y = bands[0].first; y <= bands[0].second; ++y) {
      for (int x = 0; x < 720; ++x) {
        if (Ink(x, y)) right = std::max(right, x);
      }
    }
    // The first line ends inside its last character's cell.
    EXPECT_GT(right, 50 + 40 * (c.firstLineChars - 1)) << c.text;
    // Together with the check above this pins the count down: with 14 characters the rightmost ink
    // lies in columns 571 to 610, with 15 in columns 611 to 650.
    EXPECT_LE(right, 50 + 40 * c.firstLineChars) << c.text;
  }
}

// Requests a capture between frames, steps once, then reads the PNG back to see that it holds the
// drawn scene. The process id in the folder's name keeps runs at the same time apart.
TEST(OffscreenCapture, RecordingCaptureWritesTheFrameAtItsEnd) {
  const auto folder = std::filesystem::temp_directory_path() / ("rsd-capture-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  eng::headless::Harness h(nullptr, 1, folder);
  eng::sdl::DemoScene demo = eng::sdl::BuildDemoScene(h.scene());
  h.Start();
  OffscreenRenderer r(720, 1280, rsdtest::FixtureResources());
  r.Attach(h.scene());
  // Attach lets the renderer draw on each step; the writer is what turns that frame into a file.
  h.capture.writer = r.CaptureWriter();
  const auto file = folder / "sukusho.png";
  std::filesystem::remove(file);
  h.capture.CaptureToFile("sukusho.png");
  // The request alone must write nothing, since the frame it is meant to show has not been drawn
  // yet.
  EXPECT_FALSE(std::filesystem::exists(file)) << "written before the frame was drawn";
  h.Step();
  ASSERT_TRUE(std::filesystem::exists(file));
  SDL_Surface* png = IMG_Load(file.string().c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 720);
  EXPECT_EQ(png->h, 1280);
  // A loaded PNG may have another pixel layout; after the conversion each pixel is one Uint32 and
  // can be read directly.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
  const eng::Vec2 c = demo.backTile->WorldRect().Center();
  // Pitch is in bytes, so the row is found through a byte pointer before the cast to pixels. Image
  // rows count from the top, so canvas y is turned over.
  const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + static_cast<int>(1280 - c.y) * argb->pitch);
  SDL_Color px;
  SDL_GetRGBA(row[static_cast<int>(c.x)], argb->format, &px.r, &px.g, &px.b, &px.a);
  EXPECT_TRUE(Near(px, FixtureColour(74, 2))) << Str(px);
  SDL_FreeSurface(argb);
  SDL_FreeSurface(png);
  r.Detach();
  std::filesystem::remove_all(folder);
}

// The clock shows 200 different strings, from 0:10.00 to 0:209.00, one per frame. A cache that
// kept them all would hold 200 textures; the bound leaves room for those of recent frames.
TEST(OffscreenCache, ALabelThatChangesEveryFrameDoesNotPileUpTextures) {
  eng::headless::Harness h;
  eng::GameObject& o = h.scene().CreateObject("Clock");
  o.transform.localPosition = {360, 640};
  o.transform.size = {400, 80};
  auto& t = o.AddComponent<eng::Text>();
  h.Start();
  OffscreenRenderer r(720, 1280, rsdtest::FixtureResources());
  r.Attach(h.scene());
  for (int i = 0; i < 200; ++i) {
    t.text = "0:" + std::to_string(10 + i) + ".00";
    h.Step();
  }
  EXPECT_LE(r.renderer().cachedTexts(), 32u);
  EXPECT_GE(r.renderer().cachedTexts(), 1u);
}

// Drawn labels are kept even when they exceed the budget, as the first set shows. Once a frame no
// longer draws them they are the ones to go, so that the second set replaces the first instead of
// adding to it.
TEST(OffscreenCache, LabelsBeyondTheBudgetGoOldestFirstButNeverThoseTheFrameDraws) {
  eng::headless::Harness h;
  // Two sets of large labels, each set alone over the label budget.
  const auto makeSet = [&](const std::string& prefix) {
    std::vector<eng::GameObject*> set;
    for (int i = 0; i < 30; ++i) {
      eng::GameObject& o = h.scene().CreateObject(prefix + std::to_string(i));
      o.transform.localPosition = {360, 640};
      o.transform.size = {700, 400};
      auto& t = o.AddComponent<eng::Text>();
      t.fontSize = 200;
      // The number makes each text different, so that no two labels can share a texture and 30
      // labels mean 30 entries.
      t.text = prefix + std::to_string(i);
      set.push_back(&o);
    }
    return set;
  };
  const std::vector<eng::GameObject*> first = makeSet("点数"), second = makeSet("符翻");
  // Hidden before the start, so that the first frame caches the first set alone.
  for (eng::GameObject* o : second) o->SetActive(false);
  h.Start();
  OffscreenRenderer r(720, 1280, rsdtest::FixtureResources());
  r.Attach(h.scene());
  h.Step();
  const auto& cache = r.renderer();
  ASSERT_EQ(cache.cachedTexts(), 30u);
  EXPECT_GT(cache.cachedTextBytes(), eng::sdl::SceneRenderer::kTextBudgetBytes) << "the labels are too small to test the budget";
  // The next screen: the first set's textures go at once, not 30 frames later.
  for (eng::GameObject* o : first) o->SetActive(false);
  for (eng::GameObject* o : second) o->SetActive(true);
  h.Step();
  // 60 here would mean that the hidden set was still held after the switch.
  EXPECT_EQ(cache.cachedTexts(), 30u);
  // A still smaller screen: what is left fits the budget.
  for (eng::GameObject* o : second) o->SetActive(false);
  // One label alone fits the budget, so the other 29 have no claim to stay, while the drawn one
  // must.
  second.front()->SetActive(true);
  h.Step();
  EXPECT_LE(cache.cachedTextBytes(), eng::sdl::SceneRenderer::kTextBudgetBytes);
  EXPECT_GE(cache.cachedTexts(), 1u);
}

// The real tile pictures, when the build has made them: for looking at, not for pixel checks.
TEST(RealPictures, DemoAndBusyScreensForReview) {
  // The folder set at build time is the default, and the environment variable RSD_RESOURCE_DIR
  // overrides it. One known tile file stands for the whole set: without it the test is skipped,
  // not failed.
  std::filesystem::path resources = RSD_REAL_RESOURCE_DIR;
  if (const char* env = std::getenv("RSD_RESOURCE_DIR")) resources = env;
  if (!std::filesystem::exists(resources / "tiles" / "hai_00@2x.png")) GTEST_SKIP() << "no tile pictures in " << resources;
  {
    eng::headless::Harness h;
    eng::sdl::BuildDemoScene(h.scene());
    h.Start();
    OffscreenRenderer r(720, 1280, resources);
    r.Render(h.scene());
    EXPECT_TRUE(r.SavePng(rsdtest::OutputDir() / "demo-real-720x1280.png"));
    // The demo asks for hai_99 on purpose to show the placeholder; any other name here is a
    // picture the build did not make.
    EXPECT_EQ(r.renderer().missingSprites(), (std::set<std::string>{"hai_99"}));
  }
  {
    eng::headless::Harness h;
    eng::sdl::BuildBusyScene(h.scene());
    h.Start();
    OffscreenRenderer r(1080, 1920, resources);
    r.Render(h.scene());
    EXPECT_TRUE(r.SavePng(rsdtest::OutputDir() / "busy-real-1080x1920.png"));
    // The busy scene has no deliberate gap, so every picture it draws must be found.
    EXPECT_TRUE(r.renderer().missingSprites().empty());
  }
}

}  // namespace
