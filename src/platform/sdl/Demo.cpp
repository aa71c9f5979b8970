#include "platform/sdl/Demo.h"

#include <string>

namespace eng::sdl {

const std::array<Sprite, 75>& TileSprites() {
  static const std::array<Sprite, 75> sprites = [] {
    std::array<Sprite, 75> s;
    for (int i = 0; i < 75; ++i) {
      const bool sideways = i >= 37 && i < 74;
      s[static_cast<std::size_t>(i)] = {std::string("hai_") + (i < 10 ? "0" : "") + std::to_string(i), sideways ? Vec2{80, 60} : Vec2{60, 80}};
    }
    return s;
  }();
  return sprites;
}

namespace {

GameObject& Child(GameObject& parent, const char* name, Vec2 pos, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
  GameObject& o = parent.CreateChild(name);
  o.transform.localPosition = pos;
  o.transform.size = size;
  o.transform.pivot = pivot;
  return o;
}

Image& Fill(GameObject& o, Color c, float radius = 0) {
  Image& img = o.AddComponent<Image>();
  img.color = c;
  img.cornerRadius = radius;
  return img;
}

Text& Label(GameObject& o, std::string text, int size, Color c, TextAlign align = TextAlign::MiddleCenter) {
  Text& t = o.AddComponent<Text>();
  t.text = std::move(text);
  t.fontSize = size;
  t.color = c;
  t.alignment = align;
  return t;
}

// A tile anchored at its bottom-left corner, as the quiz layout places them.
GameObject& Tile(GameObject& parent, int index, Vec2 bottomLeft, float scale = 1.0f) {
  const Sprite& sprite = TileSprites()[static_cast<std::size_t>(index)];
  GameObject& o = Child(parent, sprite.key.c_str(), bottomLeft, sprite.nativeSize, {0, 0});
  o.transform.localScale = {scale, scale, 1};
  Image& img = o.AddComponent<Image>();
  img.sprite = &sprite;
  return o;
}

GameObject& Root(Scene& scene, const char* name) {
  GameObject& root = scene.CreateObject(name);
  root.AddComponent<Canvas>();
  root.transform.size = {kCanvasWidth, kCanvasHeight};
  root.transform.pivot = {0, 0};
  return root;
}

}  // namespace

DemoScene BuildDemoScene(Scene& scene) {
  DemoScene d;
  GameObject& root = Root(scene, "DemoCanvas");
  d.root = &root;
  Fill(root, Color::Rgb(20, 90, 60));

  d.title = &Child(root, "Title", {360, 1210}, {680, 80});
  Label(*d.title, "麻雀点数計算ドリル", 52, Color::White()).bold = true;

  // Upright tiles 1m..9m from the left edge, bottom at y = 1060.
  d.uprightTiles = &Child(root, "Hand", {20, 1060}, {540, 80}, {0, 0});
  for (int i = 0; i < 9; ++i) Tile(*d.uprightTiles, i, {60.0f * static_cast<float>(i), 0});
  d.sidewaysTile = &Tile(root, 40, {570, 1060});  // 4m sideways
  d.backTile = &Tile(root, 74, {20, 960});
  GameObject& red = Tile(root, 9, {90, 960});  // red 5m
  (void)red;
  d.missingTile = &Child(root, "MissingTile", {160, 960}, {60, 80}, {0, 0});
  static const Sprite kMissing{"hai_99", {60, 80}};
  d.missingTile->AddComponent<Image>().sprite = &kMissing;

  d.richText = &Child(root, "FuHanLabel", {480, 1000}, {420, 120});
  Label(*d.richText, "<size=56>30</size>符<size=56>4</size>飜\r\n満貫 <size=40>8000</size>点", 30, Color::White());

  // Gradient button in the shape of the menu buttons.
  d.gradientButton = &Child(root, "GradientButton", {360, 860}, {460, 90});
  Button& button = d.gradientButton->AddComponent<Button>();
  GameObject& gradation = Child(*d.gradientButton, "ButtonGradation", {0, 0}, {460, 90});
  GameObject& down = Child(gradation, "GradationDown", {0, -6}, {460, 90});
  Fill(down, Color::Rgb(90, 30, 10), 20);
  d.gradient = &Child(gradation, "GradationUp", {0, 0}, {460, 90});
  Fill(*d.gradient, Color::White(), 20);
  Gradient& g = d.gradient->AddComponent<Gradient>();
  g.top = Color::Rgb(230, 40, 30);
  g.bottom = Color::Rgb(250, 220, 40);
  GameObject& caption = Child(*d.gradientButton, "Caption", {0, 0}, {460, 90});
  Label(caption, "次の問題へ", 36, Color::Rgb(40, 20, 0));
  button.onClick = [clicks = d.buttonClicks] { ++*clicks; };

  // Opacity group at 0.5: pure red over black reads (128, 0, 0).
  GameObject& backdrop = Child(root, "Backdrop", {130, 700}, {220, 140});
  Fill(backdrop, Color::Rgb(0, 0, 0));
  d.halfGroup = &Child(root, "HalfGroup", {130, 700}, {200, 120});
  d.halfGroup->AddComponent<CanvasGroup>().alpha = 0.5f;
  d.halfGroupPanel = &Child(*d.halfGroup, "HalfPanel", {0, 0}, {200, 120});
  Fill(*d.halfGroupPanel, Color::Rgb(255, 0, 0));
  GameObject& halfText = Child(*d.halfGroup, "HalfText", {0, 0}, {200, 120});
  Label(halfText, "半透明", 32, Color::White());

  // A panel half-way through growing from zero height.
  d.expandPanel = &Child(root, "ExpandPanel", {520, 700}, {300, 200});
  d.expandPanel->transform.localScale = {1, 0.5f, 1};
  Fill(*d.expandPanel, Color::Rgb(240, 240, 220), 12);
  GameObject& expandText = Child(*d.expandPanel, "ExpandText", {0, 30}, {280, 60});
  Label(expandText, "成績", 40, Color::Rgb(30, 30, 30));
  Tile(*d.expandPanel, 27, {-140, -90});

  // Scroll view: 300 x 300 window on 900 units of rows, at the top. The content hangs from its
  // top edge, so rows sit below it.
  d.scrollView = &Child(root, "ScrollView", {200, 380}, {300, 300});
  Fill(*d.scrollView, Color::Rgb(250, 250, 250));
  ScrollRect& scroll = d.scrollView->AddComponent<ScrollRect>();
  d.scrollContent = &Child(*d.scrollView, "Content", {0, 0}, {300, 900});
  scroll.content = d.scrollContent;
  for (int i = 0; i < 9; ++i) {
    GameObject& row = Child(*d.scrollContent, ("Row" + std::to_string(i)).c_str(), {0, -50 - 100.0f * static_cast<float>(i)}, {280, 90});
    Fill(row, i % 2 == 0 ? Color::Rgb(200, 60, 60) : Color::Rgb(60, 60, 200), 8);
    GameObject& rowText = Child(row, "RowText", {0, 0}, {280, 90});
    Label(rowText, "役 " + std::to_string(i + 1) + " 翻", 30, Color::White());
  }
  scroll.Apply();

  d.input = &Child(root, "QuizNumberInput", {540, 380}, {280, 70});
  Fill(*d.input, Color::White(), 6);
  InputField& field = d.input->AddComponent<InputField>();
  field.placeholder = "問題番号";
  field.text = "12";
  field.composition = "３４";
  Text& style = Label(*d.input, "", 32, Color::Rgb(20, 20, 20), TextAlign::MiddleLeft);
  (void)style;

  GameObject& footer = Child(root, "Footer", {360, 120}, {680, 120});
  Label(footer, "一翻 二符 三色同順 ロン ツモ\n<size=24>Riichi Score Drill</size>", 30, Color::White());
  return d;
}

GameObject& BuildBusyScene(Scene& scene, int tiles, int labels) {
  GameObject& root = Root(scene, "BusyCanvas");
  Fill(root, Color::Rgb(20, 90, 60));
  for (int i = 0; i < tiles; ++i) {
    const int index = (i * 7) % 75;
    const float x = 10.0f + static_cast<float>(i % 14) * 50.0f;
    const float y = 1100.0f - static_cast<float>(i / 14) * 90.0f;
    Tile(root, index, {x, y}, 0.8f);
  }
  for (int i = 0; i < labels; ++i) {
    GameObject& panel = Child(root, ("Label" + std::to_string(i)).c_str(), {i % 2 == 0 ? 185.0f : 545.0f, 780.0f - 50.0f * static_cast<float>(i / 2)},
                              {340, 44});
    Fill(panel, Color::Rgb(250, 250, 240, 0.9f), 8);
    Label(panel, "<size=30>" + std::to_string(20 + i * 10) + "</size>符 " + std::to_string(i % 13 + 1) + "飜 " + std::to_string(1000 + i * 300) + "点", 22,
          Color::Rgb(20, 20, 20));
  }
  return root;
}

}  // namespace eng::sdl
