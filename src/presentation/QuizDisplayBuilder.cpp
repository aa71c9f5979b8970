#include "presentation/QuizDisplayBuilder.h"

#include <string>

#include "text/Text.h"
#include "uikit/Palette.h"

namespace rsd {
namespace {

// A small type scale keeps the hierarchy readable on a phone: totals, lines, labels, and fine print
// at the smallest size any text is drawn at.
constexpr int kTotalSize = 40;
constexpr int kLabelSize = 24;
constexpr int kSmallSize = eng::kMinTextSize;

constexpr float kMargin = 20.0f;
// The three answer cards, in units from the top of the display down: under the header (number,
// winds, situation yaku), the hand at 150 with its ツモ / ロン label beside or under the winning
// tile, and the dora row at 214.
struct Band {
  float top, bottom;
  constexpr float h() const { return bottom - top; }
};
constexpr Band kFanCard{218, 366};
constexpr Band kFuCard{372, 602};
// Room for the score line and three lines of working at the smallest size.
constexpr Band kScoreCard{608, kQuizDisplayHeight};
constexpr float kHandMargin = 12.0f;
// Calm panel cards on the dark table colour of the screens.
constexpr eng::Color kCardColor = eng::Color::Rgb(255, 255, 255, 0.08f);
constexpr eng::Color kCaptionColor = eng::Color::Rgb(200, 214, 205);

constexpr eng::Color kCorrectMarkColor = eng::Color::Rgb(226, 64, 50);
constexpr eng::Color kWrongMarkColor = eng::Color::Rgb(40, 110, 220);
constexpr float kMarkGlyphSide = 72.0f;

std::string Indexed(const char* field, int i) { return std::string(field) + "[" + std::to_string(i) + "]"; }

// Places `o` so that its bottom-left corner lands on (x, y) of its parent's local space.
eng::GameObject& Place(eng::GameObject& o, float x, float y, float w, float h, eng::Vec2 pivot = {0, 0}) {
  o.transform.pivot = pivot;
  o.transform.size = {w, h};
  o.transform.localPosition = {x + pivot.x * w, y + pivot.y * h};
  return o;
}

eng::Text& AddLabel(eng::GameObject& o, int fontSize, eng::TextAlign align, eng::Color color = eng::Color::White()) {
  auto& t = o.AddComponent<eng::Text>();
  t.fontSize = fontSize;
  t.alignment = align;
  t.color = color;
  return t;
}

void AddCard(eng::GameObject& parent, const char* name, float x, float y, float w, float h) {
  auto& card = Place(parent.CreateChild(name), x, y, w, h);
  auto& img = card.AddComponent<eng::Image>();
  img.color = kCardColor;
  img.cornerRadius = 12.0f;
  img.raycastTarget = false;
}

// A rectangular frame of `thickness` inside a `size` box centred on `o`.
void AddFrame(eng::GameObject& o, eng::Vec2 size, float thickness, eng::Color color) {
  const float hw = size.x / 2, hh = size.y / 2, t = thickness;
  const struct {
    const char* name;
    eng::Vec2 at, size;
  } sides[] = {{"FrameTop", {0, hh - t / 2}, {size.x, t}},
               {"FrameBottom", {0, -hh + t / 2}, {size.x, t}},
               {"FrameLeft", {-hw + t / 2, 0}, {t, size.y}},
               {"FrameRight", {hw - t / 2, 0}, {t, size.y}}};
  for (const auto& side : sides) {
    auto& f = o.CreateChild(side.name);
    f.transform.pivot = {0.5f, 0.5f};
    f.transform.localPosition = side.at;
    f.transform.size = side.size;
    auto& img = f.AddComponent<eng::Image>();
    img.color = color;
    img.raycastTarget = false;
  }
}

// A tile picture anchored at its bottom-left corner, as the layout arithmetic expects.
eng::Image& AddTile(eng::GameObject& parent, const std::string& name, eng::Vec2 at) {
  auto& o = parent.CreateChild(name);
  o.transform.pivot = {0, 0};
  o.transform.localPosition = at;
  o.transform.size = {60, 80};
  auto& img = o.AddComponent<eng::Image>();
  img.raycastTarget = false;
  o.SetActive(false);
  return img;
}

}  // namespace

QuizDisplay BuildQuizDisplay(eng::GameObject& parent, eng::Rect area, QuizDisplayPools pools) {
  const float w = area.w;
  const float top = area.h;  // content is laid out from the top of the area down
  auto y = [top](float fromTop) { return top - fromTop; };

  auto& root = Place(parent.CreateChild("commonQuizCanvasObject"), area.x, area.y, area.w, area.h);
  auto& group = root.AddComponent<eng::CanvasGroup>();
  auto& setter = root.AddComponent<CommonQuizSetter>();
  setter.commonQuizCanvasObject = &root;
  setter.commonQuizCanvasGroup = &group;

  // Quiz number and winds.
  setter.quizNumberText =
      &AddLabel(Place(root.CreateChild("quizNumberText"), kMargin, y(42), 240, 42), 28, eng::TextAlign::MiddleLeft);
  setter.kazeInfoText = &AddLabel(Place(root.CreateChild("kazeInfoText"), w - kMargin - 400, y(42), 400, 42), 28,
                                  eng::TextAlign::MiddleRight);
  // A hand whose answer differs between the presets carries a small badge after its number, clear
  // of the longest English winds on the right.
  {
    auto& badge = Place(root.CreateChild("ruleBadgeObject"), kMargin + 138, y(40), 156, 36);
    auto& img = badge.AddComponent<eng::Image>();
    img.color = eng::Color::Rgb(255, 255, 255, 0.14f);
    img.cornerRadius = 18.0f;
    img.raycastTarget = false;
    auto& label = AddLabel(Place(badge.CreateChild("ruleBadgeText"), 0, 0, 156, 36), kSmallSize,
                           eng::TextAlign::MiddleCenter, ui::palette::kAccent);
    label.Bind(tx::Live(tx::rule_badge));
    badge.SetActive(false);
    setter.ruleBadgeObject = &badge;
  }
  setter.situationYakuTextComponent =
      &AddLabel(Place(root.CreateChild("situationYakuTextComponent"), kMargin, y(78), w - 2 * kMargin, 36),
                kLabelSize, eng::TextAlign::MiddleLeft, kCaptionColor);

  // Hand row: the container scales around its bottom-left corner, where the tiles' baseline starts.
  // The hand row uses nearly the whole width: the widest hands need it at readable tile sizes.
  auto& row = Place(root.CreateChild("haiImagesRect"), kHandMargin, y(150), w - 2 * kHandMargin, 70);
  setter.haiImagesRect = &row;
  auto& origin = row.CreateChild("haiOrigin");
  origin.transform.pivot = {0, 0};
  origin.transform.localPosition = {0, 0};
  setter.haiOrigin = &origin;
  for (int i = 0; i < pools.handTiles; ++i) {
    auto& tile = AddTile(row, Indexed("haiImages", i), {0, 0});
    setter.haiImages.push_back(&tile);
    // The red-five marker rides on its picture; the setter moves it into the tile's corner.
    auto& marker = tile.gameObject().CreateChild(Indexed("pocchiImagesObject", i));
    marker.transform.size = {12, 12};
    auto& dot = marker.AddComponent<eng::Image>();
    dot.color = eng::Color::Rgb(226, 58, 52);
    dot.cornerRadius = 6.0f;
    dot.raycastTarget = false;
    marker.SetActive(false);
    setter.pocchiImagesObject.push_back(&marker);
  }
  auto& tsumo = row.CreateChild("tsumoInfoText");
  tsumo.transform.pivot = {0, 1};
  tsumo.transform.localPosition = {0, -4};
  tsumo.transform.size = {48, 32};
  AddLabel(tsumo, kSmallSize, eng::TextAlign::MiddleCenter, kCaptionColor);
  setter.tsumoInfoText = &tsumo;

  // Dora row: its tiles stand on y(kDoraLine), its labels beside them.
  constexpr float kDoraLine = 214;
  constexpr float kDoraH = 52;
  setter.doraInfoText = &AddLabel(Place(root.CreateChild("doraInfoText"), kMargin, y(kDoraLine), 200, kDoraH), kLabelSize,
                                  eng::TextAlign::MiddleLeft, kCaptionColor);
  auto& doraRow = Place(root.CreateChild("doraRow"), 0, 0, w, top);
  auto& doraOrigin = doraRow.CreateChild("doraHaiOrigin");
  doraOrigin.transform.pivot = {0, 0};
  doraOrigin.transform.localPosition = {kMargin + 64, y(kDoraLine)};
  setter.doraHaiOrigin = &doraOrigin;
  for (int i = 0; i < pools.doraTiles; ++i) {
    setter.doraHaiImages.push_back(&AddTile(doraRow, Indexed("doraHaiImages", i), doraOrigin.transform.localPosition));
  }

  // Dora indicators after the dora, on the same line (the setter moves them past a long dora row).
  setter.doraIndicatorInfoText = &AddLabel(Place(root.CreateChild("doraIndicatorInfoText"), 220, y(kDoraLine), 76, kDoraH),
                                           kLabelSize, eng::TextAlign::MiddleLeft, kCaptionColor);
  auto& indicatorOrigin = doraRow.CreateChild("doraIndicatorOrigin");
  indicatorOrigin.transform.pivot = {0, 0};
  indicatorOrigin.transform.localPosition = {296, y(kDoraLine)};
  setter.doraIndicatorOrigin = &indicatorOrigin;
  for (int i = 0; i < pools.indicatorTiles; ++i) {
    setter.doraIndicatorImages.push_back(
        &AddTile(doraRow, Indexed("doraIndicatorImages", i), indicatorOrigin.transform.localPosition));
  }

  // Han panel: the yaku list in its box (the setter breaks it into lines and picks the size that
  // fits), the dora breakdown under the box at the foot of the card.
  AddCard(root, "fanPanelCard", kMargin, y(kFanCard.bottom), w - 2 * kMargin, kFanCard.h());
  auto& fanSumObj = Place(root.CreateChild("fanSumText"), kMargin + 8, y(kFanCard.bottom), 124, kFanCard.h());
  setter.fanSumText = &fanSumObj;
  setter.fanSumTextComponent = &AddLabel(Place(fanSumObj.CreateChild("fanSumTextComponent"), 0, 0, 124, kFanCard.h()),
                                         kTotalSize, eng::TextAlign::MiddleCenter);
  const float listX = kMargin + 140;
  const float listW = w - kMargin - 12 - listX;
  constexpr float kListTop = kFanCard.top + 6, kListBottom = kFanCard.bottom - 36;
  auto& fansObj = Place(root.CreateChild("fansText"), listX, y(kListBottom), listW, kListBottom - kListTop);
  setter.fansText = &fansObj;
  setter.fansTextComponent = &AddLabel(Place(fansObj.CreateChild("fansTextComponent"), 0, 0, listW, kListBottom - kListTop),
                                       kYakuListSizes[0], eng::TextAlign::MiddleLeft);
  setter.doraBreakdownText = &AddLabel(Place(fansObj.CreateChild("doraBreakdownText"), 0, -34, listW, 34), kSmallSize,
                                       eng::TextAlign::MiddleLeft, kCaptionColor);
  // Ura dora on the dora row's line; the setter moves it next to the indicators.
  auto& ura = fansObj.CreateChild("uraDoraObject");
  ura.transform.pivot = {0, 0};
  ura.transform.size = {0, 0};
  setter.uraDoraObject = &ura;
  setter.uraDoraInfoText =
      &AddLabel(Place(ura.CreateChild("uraDoraInfoText"), 0, 0, 72, kDoraH), kLabelSize, eng::TextAlign::MiddleLeft,
                kCaptionColor);
  for (int i = 0; i < pools.indicatorTiles; ++i) {
    setter.uraIndicatorImages.push_back(&AddTile(ura, Indexed("uraIndicatorImages", i), {0, 0}));
  }
  setter.uraDoraFanText =
      &AddLabel(Place(ura.CreateChild("uraDoraFanText"), 0, 0, 84, kDoraH), kLabelSize, eng::TextAlign::MiddleLeft);
  ura.SetActive(false);

  // Fu panel: the total with the fu before rounding beside it, the basics on a line of their own
  // across the card, then the tile-group rows in two columns.
  AddCard(root, "fuPanelCard", kMargin, y(kFuCard.bottom), w - 2 * kMargin, kFuCard.h());
  constexpr float kFuTotalBottom = kFuCard.top + 48, kBasicsBottom = kFuTotalBottom + 34;
  auto& fuSumObj = Place(root.CreateChild("fuSumText"), kMargin + 8, y(kFuTotalBottom), 124, 48);
  setter.fuSumText = &fuSumObj;
  setter.fuSumTextComponent = &AddLabel(Place(fuSumObj.CreateChild("fuSumTextComponent"), 0, 0, 124, 48), 32,
                                        eng::TextAlign::MiddleCenter);
  const float innerX = kMargin + 12, innerW = w - 2 * innerX;
  auto& fusObj = Place(root.CreateChild("fusText"), innerX, y(kBasicsBottom), innerW, kBasicsBottom - kFuCard.top);
  setter.fusText = &fusObj;
  setter.fusTextComponent.push_back(&AddLabel(Place(fusObj.CreateChild("fusTextComponent[0]"), 0, 0, innerW, 34),
                                              kSmallSize, eng::TextAlign::MiddleLeft));
  // Fu before rounding belongs to the answer, so it is revealed together with the basics line.
  setter.beforeFuText = &AddLabel(Place(fusObj.CreateChild("beforeFuText"), 140, 34, innerW - 140, 48), kSmallSize,
                                  eng::TextAlign::MiddleLeft, kCaptionColor);
  // Two columns, so each row has room for its reason beside the tiles and the figure. The bank's
  // hands have at most five groups; the wait's row takes the next slot. The setter puts the figure
  // after the row's tiles and the reason after the figure.
  const float cellW = (w - 2 * kMargin - 20) / 2.0f;
  constexpr float kRowTiles = -92;  // where a row's tiles start, left of the row's origin
  // A row's height holds a tile stacked on a sideways one in a row drawn at the kong scale.
  constexpr float kRowPitch = 48;
  auto text = [&](eng::GameObject& owner, const std::string& name, float x, float width, eng::Color color) {
    auto& o = owner.CreateChild(name);
    o.transform.pivot = {0, 0.5f};
    o.transform.localPosition = {x, 20};
    o.transform.size = {width, 34};
    return &AddLabel(o, kSmallSize, eng::TextAlign::MiddleLeft, color);
  };
  const float reasonW = kFuReasonRight - 40 - kFuReasonGap;
  for (int r = 0; r < pools.fuRows; ++r) {
    const int col = r % 2;
    const int line = r / 2;
    auto& rowObj = root.CreateChild(Indexed("mentsuFuObjects", r));
    rowObj.transform.pivot = {0, 0};
    rowObj.transform.localPosition = {kMargin + 10 + col * cellW - kRowTiles, y(kBasicsBottom + kRowPitch * (line + 1))};
    rowObj.transform.size = {0, 0};
    rowObj.SetActive(false);
    setter.mentsuFuObjects.push_back(&rowObj);
    for (int j = 0; j < 4; ++j) {
      setter.mentsuFuImages.push_back(&AddTile(rowObj, Indexed("mentsuFuImages", 4 * r + j), {kRowTiles, 0}));
    }
    setter.mentsuFuTexts.push_back(text(rowObj, Indexed("mentsuFuTexts", r), 40, kFuFigureW, eng::Color::White()));
    setter.mentsuFuReasonTexts.push_back(
        text(rowObj, Indexed("mentsuFuReasonTexts", r), 40 + kFuReasonGap, reasonW, kCaptionColor));
  }
  {
    auto& wait = fusObj.CreateChild("tenpaiFuObject");
    wait.transform.pivot = {0, 0};
    wait.transform.size = {0, 0};
    wait.transform.localPosition = {-kRowTiles, 0};
    setter.tenpaiFuObject = &wait;
    for (int j = 0; j < 3; ++j) {
      setter.tenpaiFuImages.push_back(&AddTile(wait, Indexed("tenpaiFuImages", j), {kRowTiles, 0}));
    }
    setter.tenpaiFuText = text(wait, "tenpaiFuText", 30, kFuFigureW, eng::Color::White());
    setter.tenpaiFuReasonText = text(wait, "tenpaiFuReasonText", 30 + kFuReasonGap, reasonW, kCaptionColor);
    wait.SetActive(false);
  }

  // Score panel: the score line, and under it the working, which may take three lines.
  AddCard(root, "scorePanelCard", kMargin, y(kScoreCard.bottom), w - 2 * kMargin, kScoreCard.h());
  auto& scoreObj = Place(root.CreateChild("scoreTextObject"), innerX, y(kScoreCard.bottom), innerW, kScoreCard.h());
  setter.scoreTextObject = &scoreObj;
  setter.scoreTextComponent = &AddLabel(Place(scoreObj.CreateChild("scoreTextComponent"), 0, kScoreCard.h() - 40, innerW, 36),
                                        kLabelSize, eng::TextAlign::MiddleLeft);
  setter.basePointsText = &AddLabel(Place(scoreObj.CreateChild("basePointsText"), 0, 2, innerW, kScoreCard.h() - 42),
                                    kSmallSize, eng::TextAlign::UpperLeft, kCaptionColor);

  // The open question, stated over the card whose answer it waits for; the coach moves it.
  auto& prompt = Place(root.CreateChild("quizPromptText"), kMargin, y(kFanCard.bottom), w - 2 * kMargin, kFanCard.h());
  auto& promptText = AddLabel(prompt, 44, eng::TextAlign::MiddleCenter, ui::palette::kAccent);
  promptText.bold = true;
  prompt.SetActive(false);
  setter.quizPromptObject = &prompt;

  QuizDisplay out;
  out.root = &root;
  out.quizPromptText = &promptText;
  auto card = [&](Band b) { return eng::Rect{kMargin, y(b.bottom), w - 2 * kMargin, b.h()}; };
  setter.quizPromptAreas = out.promptAreas = {card(kFanCard), card(kFuCard), card(kScoreCard)};
  out.commonQuizSetter = &setter;
  auto& fan = root.AddComponent<CorrectFanInfoDisplayer>();
  fan.fanSumText = &fanSumObj;
  fan.fansText = &fansObj;
  auto& fu = root.AddComponent<CorrectFuInfoDisplayer>();
  fu.fuSumText = &fuSumObj;
  fu.fusText = &fusObj;
  fu.mentsuRowObjects = setter.mentsuFuObjects;
  auto& score = root.AddComponent<CorrectScoreInfoDisplayer>();
  score.scoreText = &scoreObj;
  out.correctFanInfoDisplayer = &fan;
  out.correctFuInfoDisplayer = &fu;
  out.correctScoreInfoDisplayer = &score;
  // Panels stay hidden until their question is settled.
  for (auto* o : {&fanSumObj, &fansObj, &fuSumObj, &fusObj, &scoreObj}) o->SetActive(false);
  return out;
}

StatisticsStrip BuildStatisticsStrip(eng::GameObject& parent, eng::Rect area, eng::GameObject* answerButtonsObject,
                                     eng::GameObject* scoreViewButtonsObject) {
  auto& root = Place(parent.CreateChild("statisticsStrip"), area.x, area.y, area.w, area.h);
  auto& setter = root.AddComponent<CurrentQuizSetter>();
  setter.answerButtonsObject = answerButtonsObject;
  setter.scoreViewButtonsObject = scoreViewButtonsObject;
  // Two columns, each a caption, a rate and a note after it, on two rows: the same kind of value
  // sits at the same x on both rows. The right column starts a little left of the centre so that
  // its lower note has room for a streak of four digits on one line.
  constexpr float kCaptionW = 80;
  constexpr float kRateW = 84;
  constexpr float kGap = 8;
  const float lineH = area.h / 2;
  const float rightX = area.w / 2 - 20;
  struct Cell {
    float x;
    float y;
    float end;  // right edge of the column
  };
  const Cell upperLeft{kMargin, lineH, rightX - kGap}, upperRight{rightX, lineH, area.w - kMargin};
  const Cell lowerLeft{kMargin, 0, rightX - kGap}, lowerRight{rightX, 0, area.w - kMargin};
  auto caption = [&](const char* name, tx::Id text, Cell c) {
    auto& t = AddLabel(Place(root.CreateChild(name), c.x, c.y, kCaptionW, lineH), kSmallSize,
                       eng::TextAlign::MiddleLeft, kCaptionColor);
    t.Bind(tx::Live(text));
  };
  auto rate = [&](const char* name, Cell c) -> eng::Text* {
    return &AddLabel(Place(root.CreateChild(name), c.x + kCaptionW, c.y, kRateW, lineH), kLabelSize,
                     eng::TextAlign::MiddleRight);
  };
  auto note = [&](const char* name, Cell c) -> eng::Text* {
    const float x = c.x + kCaptionW + kRateW + kGap;
    return &AddLabel(Place(root.CreateChild(name), x, c.y, c.end - x, lineH), kLabelSize,
                     eng::TextAlign::MiddleLeft);
  };
  caption("totalAnswerRateCaption", tx::quiz_stats_total, upperLeft);
  setter.totalAnswerRateTextComponent = rate("totalAnswerRateTextComponent", upperLeft);
  setter.totalAnswerBreakdownTextComponent = note("totalAnswerBreakdownTextComponent", upperLeft);
  caption("currentGameAnswerRateCaption", tx::quiz_stats_this_game, upperRight);
  setter.totalAnswerRateTextComponent_CurrentGame = rate("totalAnswerRateTextComponent_CurrentGame", upperRight);
  setter.totalAnswerBreakdownTextComponent_CurrentGame =
      note("totalAnswerBreakdownTextComponent_CurrentGame", upperRight);
  caption("recent10AnswerRateCaption", tx::quiz_stats_last10, lowerLeft);
  setter.recent10AnswerRateTextComponent = rate("recent10AnswerRateTextComponent", lowerLeft);
  caption("recent30AnswerRateCaption", tx::quiz_stats_last30, lowerRight);
  setter.recent30AnswerRateTextComponent = rate("recent30AnswerRateTextComponent", lowerRight);
  setter.consecutiveCorrectAnswersTextComponent = note("consecutiveCorrectAnswersTextComponent", lowerRight);
  StatisticsStrip out;
  out.root = &root;
  out.currentQuizSetter = &setter;
  return out;
}

QuizResultMarkFlasher* BuildResultMarks(eng::GameObject& host, const std::vector<eng::GameObject*>& answerButtons) {
  auto& flasher = host.AddComponent<QuizResultMarkFlasher>();
  for (std::size_t i = 0; i < answerButtons.size(); ++i) {
    eng::GameObject* button = answerButtons[i];
    if (button == nullptr) {
      flasher.correctMarks.push_back(nullptr);
      flasher.wrongMarks.push_back(nullptr);
      continue;
    }
    const eng::RectTransform& bt = button->transform;
    const eng::Vec2 centre{(0.5f - bt.pivot.x) * bt.size.x, (0.5f - bt.pivot.y) * bt.size.y};
    // A coloured frame round the whole button and a large glyph in its left end: seen at a glance,
    // and clear of the caption's digits in the middle.
    auto mark = [&](const char* field, const char* glyph, eng::Color color) {
      auto& o = button->CreateChild(Indexed(field, static_cast<int>(i)));
      o.transform.pivot = {0.5f, 0.5f};
      o.transform.localPosition = centre;
      o.transform.size = bt.size;
      AddFrame(o, bt.size, 7.0f, color);
      auto& g = o.CreateChild("Glyph");
      g.transform.pivot = {0.5f, 0.5f};
      g.transform.localPosition = {-bt.size.x / 2 + kMarkGlyphSide / 2 + 6, 0};
      g.transform.size = {kMarkGlyphSide, kMarkGlyphSide};
      auto& t = AddLabel(g, 60, eng::TextAlign::MiddleCenter, color);
      t.text = glyph;
      t.bold = true;
      o.SetActive(false);
      return &o;
    };
    flasher.correctMarks.push_back(mark("correctMarks", "〇", kCorrectMarkColor));
    flasher.wrongMarks.push_back(mark("wrongMarks", "×", kWrongMarkColor));
  }
  return &flasher;
}

std::vector<eng::GameObject*> BuildTriedMarks(const std::vector<eng::GameObject*>& answerButtons) {
  std::vector<eng::GameObject*> marks;
  for (std::size_t i = 0; i < answerButtons.size(); ++i) {
    eng::GameObject* button = answerButtons[i];
    if (button == nullptr) {
      marks.push_back(nullptr);
      continue;
    }
    const eng::RectTransform& bt = button->transform;
    auto& o = button->CreateChild(Indexed("triedChoiceMarks", static_cast<int>(i)));
    o.transform.pivot = {0.5f, 0.5f};
    o.transform.localPosition = {(0.5f - bt.pivot.x) * bt.size.x, (0.5f - bt.pivot.y) * bt.size.y};
    o.transform.size = bt.size;
    // Dims the whole button but lets the press through: it marks, it does not forbid.
    auto& veil = o.AddComponent<eng::Image>();
    veil.color = ui::WithAlpha(ui::palette::kBackground, 0.55f);
    veil.cornerRadius = 18.0f;
    veil.raycastTarget = false;
    auto& g = o.CreateChild("Glyph");
    g.transform.pivot = {0.5f, 0.5f};
    g.transform.localPosition = {-bt.size.x / 2 + kMarkGlyphSide / 2 + 6, 0};
    g.transform.size = {kMarkGlyphSide, kMarkGlyphSide};
    auto& t = AddLabel(g, 52, eng::TextAlign::MiddleCenter, kWrongMarkColor);
    t.text = "×";
    t.bold = true;
    o.SetActive(false);
    marks.push_back(&o);
  }
  return marks;
}

QuizCoach* AddQuizCoach(eng::GameObject& host, const CommonQuizSetter& display, std::vector<eng::GameObject*> triedMarks,
                        std::vector<eng::GameObject*> hiddenAtEnd, eng::Text* verdictText) {
  auto& coach = host.AddComponent<QuizCoach>();
  if (display.quizPromptObject != nullptr) coach.promptText = display.quizPromptObject->GetComponent<eng::Text>();
  coach.promptAreas = display.quizPromptAreas;
  coach.triedMarks = std::move(triedMarks);
  coach.answerButtons = std::move(hiddenAtEnd);
  coach.verdictText = verdictText;
  return &coach;
}

ChoiceButtonsTextDeleter* AddChoiceButtonsTextDeleter(eng::GameObject& host, std::vector<eng::GameObject*> textObjects,
                                                      eng::GameObject* screenshotTextObject) {
  auto& deleter = host.AddComponent<ChoiceButtonsTextDeleter>();
  deleter.textObjects = std::move(textObjects);
  deleter.screenshotTextObject = screenshotTextObject;
  return &deleter;
}

NextQuestionButtonDisplayer* AddNextQuestionButtonDisplayer(eng::GameObject& host,
                                                            eng::GameObject* nextQuestionButtonText) {
  auto& d = host.AddComponent<NextQuestionButtonDisplayer>();
  d.nextQuestionButtonText = nextQuestionButtonText;
  return &d;
}

QuizSumCountDisplayer* BuildQuizSumCounter(eng::GameObject& parent, eng::Rect area, int fontSize) {
  auto& o = Place(parent.CreateChild("quizSumCountText"), area.x, area.y, area.w, area.h);
  auto& counter = o.AddComponent<QuizSumCountDisplayer>();
  counter.textComponent = &AddLabel(o, fontSize, eng::TextAlign::MiddleCenter);
  return &counter;
}

}  // namespace rsd
