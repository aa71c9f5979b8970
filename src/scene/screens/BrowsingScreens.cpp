// The look-up screens: the score-table browser, the yaku list and the quiz browser.
#include "scene/screens/ScreenKit.h"

#include <string>
#include <vector>

#include "flow/BrowsingScreens.h"
#include "flow/YakuCatalog.h"
#include "persistence/GameConfig.h"
#include "scoring/ScoreTable.h"

namespace rsd::screens {

namespace {

// The bottom row every browsing screen shares: previous page, back, following page.
constexpr float kRowY = 200;
// Sized so that three buttons fit in one row: on a canvas 720 wide, the yaku list's row spans 20
// to 252, 260 to 460 and 468 to 700, leaving gaps of 8.
constexpr Vec2 kPageButtonSize = {232, ui::kButtonHeight};
constexpr Vec2 kBackButtonSize = {200, ui::kButtonHeight};

// Returns null when the button has no child called "Label". Gradient buttons have one; answer
// buttons name their caption differently.
eng::Text* LabelOf(GameObject& button) {
  GameObject* label = button.Find("Label");
  return label != nullptr ? label->GetComponent<eng::Text>() : nullptr;
}

// Card text on the light card face.
constexpr eng::Color kCardName = pal::kAnswerText;
constexpr eng::Color kCardHan = eng::Color::Rgb(0x1F, 0x6B, 0x5C);
constexpr eng::Color kCardNote = eng::Color::Rgb(0x4C, 0x5E, 0x5C);

constexpr float kCardWidth = 640;
constexpr float kCardHeight = 104;
constexpr float kCardGap = 12;

// One yaku as a tappable card: name and han on the first line, what it needs below.
GameObject& YakuCard(GameObject& list, YakuViewCanvasFacade& facade, const YakuListEntry& yaku, float y) {
  GameObject& card = ui::MakeAnswerButton(list, ButtonName(yaku.button), "YakuCaption", "YakuName", {0, y},
                                          {kCardWidth, kCardHeight});
  Wire<YakuViewCanvasEvent>(card, facade, yaku.button);
  GameObject* caption = card.Find("YakuCaption");
  eng::Text* name = card.Find("YakuName")->GetComponent<eng::Text>();
  name->Bind(tx::Live(yaku.name.id));
  name->fontSize = 30;
  name->alignment = eng::TextAlign::MiddleLeft;
  name->gameObject().transform.localPosition = {-90, 20};
  name->gameObject().transform.size = {420, 44};
  // The catalog's entries live as long as the program, so the card's texts may read them again.
  ui::MakeText(*caption, "YakuHan", "", {170, 20}, {260, 40}, ty::kCaption,
               yaku.yakuman ? eng::Color::Rgb(0xB0, 0x52, 0x1E) : kCardHan, eng::TextAlign::MiddleRight, true)
      .Bind([&yaku] { return YakuHanText(yaku); });
  // From the name's left edge to just inside the card's right one: the longer English lines fit one line.
  ui::MakeText(*caption, "YakuDescription", yaku.description.id, {8, -24}, {kCardWidth - 24, 36}, ty::kCaption,
               kCardNote, eng::TextAlign::MiddleLeft);
  return card;
}

// The number field's hint ("1〜12,175"), kept in the player's language: a field has no bound text.
class QuizNumberPlaceholder : public eng::Behaviour {
 public:
  eng::InputField* field = nullptr;
  int last = 0;
  void Update(float /*dt*/) override {
    if (field == nullptr || (!field->placeholder.empty() && tx::CurrentLanguage() == shownIn_)) return;
    shownIn_ = tx::CurrentLanguage();
    field->placeholder = tx::Format<tx::quizview_placeholder>(score::GroupThousands(last));
  }

 private:
  tx::Language shownIn_ = tx::Language::Japanese;
};

tx::Id PageTitle(GameEnum::CurrentYakuView page) {
  using P = GameEnum::CurrentYakuView;
  switch (page) {
    case P::_1FAN: return tx::yakuview_page_1han;
    case P::_2FAN: return tx::yakuview_page_2han;
    case P::_3FAN: return tx::yakuview_page_3han;
    case P::_6FAN: return tx::yakuview_page_6han;
    default: return tx::yakuview_page_yakuman;
  }
}

}  // namespace

// ---- score-table browser ----

void BuildScoreView(eng::Scene& scene, Built& b) {
  using B = GameEnum::ScoreViewCanvasButton;
  GameObject& root = ui::MakeScreenRoot(scene, "ScoreViewCanvas", kMenuOrder, true);
  ScoreViewCanvasFacade& facade = AddFacade<ScoreViewCanvasFacade>(root, *b.director);
  AddInitializer<ScoreViewCanvasInitializer>(root);
  b.director->scoreViewCanvasFacade = &facade;

  GameObject* scaled = nullptr;
  GameObject& content = ui::MakeExpandableContent(root, "ScoreViewContent", scaled);
  facade.objectExpander = &root.AddComponent<ObjectExpander>();
  facade.objectExpander->targetObject = scaled;

  // Two lines when the round-up-mangan rule is on.
  facade.captionText = &ui::MakeText(content, "ScoreViewCaption", std::string(score::ScoreTableCaption(false)),
                                     {ui::kWidth / 2, 1200}, {640, 72}, ty::kCaption, pal::kTextMuted);
  ScoreViewSetter& setter = root.AddComponent<ScoreViewSetter>();
  LayOutScoreTable(content, {20, 500, ui::kWidth - 40, 640}, setter);
  facade.scoreViewSetter = &setter;

  GameObject& previous = MenuButton<ScoreViewCanvasEvent>(content, facade, B::PREVIOUS_FU, "", {136, kRowY + 180},
                                                          kPageButtonSize, 30);
  GameObject& following = MenuButton<ScoreViewCanvasEvent>(content, facade, B::FOLLOWING_FU, "",
                                                           {ui::kWidth - 136, kRowY + 180}, kPageButtonSize, 30);
  setter.previousButtonText = LabelOf(previous);
  setter.followingButtonText = LabelOf(following);
  facade.previousButtonObject = &previous;
  facade.followingButtonObject = &following;
  MenuButton<ScoreViewCanvasEvent>(content, facade, B::BACK_TO_TITLE, tx::menu_back_to_title, {ui::kWidth / 2, kRowY},
                                   {420, ui::kButtonHeight});
}

// ---- yaku list ----

GameObject& BuildYakuView(eng::Scene& scene, Built& b) {
  using B = GameEnum::YakuViewCanvasButton;
  using P = GameEnum::CurrentYakuView;
  GameObject& root = ui::MakeScreenRoot(scene, "YakuViewCanvas", kMenuOrder, true);
  YakuViewCanvasFacade& facade = AddFacade<YakuViewCanvasFacade>(root, *b.director);
  AddInitializer<YakuViewCanvasInitializer>(root);
  b.director->yakuViewCanvasFacade = &facade;

  GameObject* scaled = nullptr;
  GameObject& content = ui::MakeExpandableContent(root, "YakuViewContent", scaled);
  facade.objectExpander = &root.AddComponent<ObjectExpander>();
  facade.objectExpander->targetObject = scaled;

  Heading(content, tx::yakuview_heading, 1200);
  YakuViewSetter& setter = root.AddComponent<YakuViewSetter>();
  facade.yakuViewSetter = &setter;

  // Each page: its title, a hint, and its cards in a scroll view between the heading and the buttons.
  constexpr float kListTop = 1070;
  constexpr float kListBottom = 300;
  for (P page : {P::_1FAN, P::_2FAN, P::_3FAN, P::_6FAN, P::YAKUMAN}) {
    const std::string index = "[" + std::to_string(ToInt(page)) + "]";
    GameObject& pageObject = ui::MakeGroup(content, "yakuViewObjects" + index);
    ui::MakeText(pageObject, "YakuPageTitle", PageTitle(page), {150, 1105}, {240, 48}, ty::kBody, pal::kAccent,
                 eng::TextAlign::MiddleLeft, true);
    ui::MakeText(pageObject, "YakuPageHint", tx::yakuview_hint, {470, 1105}, {420, 40}, ty::kCaption, pal::kTextMuted,
                 eng::TextAlign::MiddleRight);

    GameObject& viewport = pageObject.CreateChild("scrollRects" + index);
    viewport.transform.localPosition = {ui::kWidth / 2, (kListTop + kListBottom) / 2};
    viewport.transform.size = {ui::kWidth, kListTop - kListBottom};
    viewport.transform.pivot = {0.5f, 0.5f};
    eng::ScrollRect& scroll = viewport.AddComponent<eng::ScrollRect>();
    GameObject& list = viewport.CreateChild("YakuList" + index);
    scroll.content = &list;

    int n = 0;
    for (const YakuListEntry& yaku : YakuCatalog()) {
      if (yaku.page != page) continue;
      YakuCard(list, facade, yaku, -(kCardGap + kCardHeight / 2 + (kCardHeight + kCardGap) * static_cast<float>(n)));
      ++n;
    }
    list.transform.size = {ui::kWidth, kCardGap + (kCardHeight + kCardGap) * static_cast<float>(n)};
    scroll.Apply();
    setter.yakuViewObjects.push_back(&pageObject);
    setter.scrollRects.push_back(&scroll);
  }

  GameObject& previous = MenuButton<YakuViewCanvasEvent>(content, facade, B::PREVIOUS_FAN, "", {136, kRowY},
                                                         kPageButtonSize, 28);
  GameObject& following = MenuButton<YakuViewCanvasEvent>(content, facade, B::FOLLOWING_FAN, "",
                                                          {ui::kWidth - 136, kRowY}, kPageButtonSize, 28);
  setter.previousButtonText = LabelOf(previous);
  setter.followingButtonText = LabelOf(following);
  facade.previousButtonObject = &previous;
  facade.followingButtonObject = &following;
  MenuButton<YakuViewCanvasEvent>(content, facade, B::BACK_TO_TITLE, tx::practice_back_to_title, {ui::kWidth / 2, kRowY},
                                  kBackButtonSize, 28);
  return root;
}

// ---- quiz browser ----

void BuildQuizView(eng::Scene& scene, Built& b) {
  using B = GameEnum::QuizViewButton;
  // The shared quiz display lies over the upper part of this screen; the controls keep below it.
  GameObject& root = ui::MakeScreenRoot(scene, "QuizViewCanvas", kMenuOrder, true);
  QuizViewFacade& facade = AddFacade<QuizViewFacade>(root, *b.director);
  b.director->quizViewFacade = &facade;

  ui::MakeText(root, "QuizViewCaption", tx::quizview_caption, {ui::kWidth - 200, 1240}, {360, 44}, ty::kCaption,
               pal::kTextMuted, eng::TextAlign::MiddleRight);
  // The hand's link, copied; the message line under the number field shows it.
  MenuButton<QuizViewEvent>(root, facade, B::COPY_LINK, tx::quizview_copy_link, {130, 1228}, {220, 88}, ty::kCaption);

  constexpr float kEntryY = 372;  // under the quiz display, whose foot is at 424
  ui::MakeText(root, "QuizViewNumberCaption", tx::quizview_number_caption, {88, kEntryY}, {140, 44}, ty::kBody, pal::kText,
               eng::TextAlign::MiddleCenter, true);
  GameObject& field = ui::MakeRect(root, "inputField", {340, kEntryY}, {320, 88}, pal::kAnswerUp, 14, true);
  eng::InputField& input = field.AddComponent<eng::InputField>();
  QuizNumberPlaceholder& placeholder = field.AddComponent<QuizNumberPlaceholder>();
  placeholder.field = &input;
  placeholder.last = b.refs.gameConfig->AllQuizSum;
  placeholder.Update(0);
  input.selectAllOnFocus = true;  // a number looked up before is typed over, not added to
  eng::Text& style = field.AddComponent<eng::Text>();
  style.fontSize = ty::kButton;
  style.color = pal::kAnswerText;
  style.alignment = eng::TextAlign::MiddleCenter;
  style.bold = true;
  InputFieldResetter& resetter = root.AddComponent<InputFieldResetter>();
  resetter.inputField = &input;
  facade.inputFieldResetter = &resetter;
  QuizViewNumInputFieldOnEditEndEvent& endEdit = root.AddComponent<QuizViewNumInputFieldOnEditEndEvent>();
  endEdit.quizViewFacade = &facade;
  endEdit.inputField = &input;
  input.onEndEdit = [&endEdit](const std::string&) { endEdit.OnEndEdit(); };
  // Pressing it ends the editing (the field reports its text); the press itself has nothing to do.
  MenuButton<QuizViewEvent>(root, facade, B::INPUT_NUMBER, tx::quizview_show, {605, kEntryY}, {170, 88}, 30);

  eng::Text& message = ui::MakeText(root, "outOfRangeMessageObject", QuizViewFacade::RefusalText({}),
                                    {ui::kWidth / 2, 284}, {680, 64}, ty::kCaption, pal::kAccent,
                                    eng::TextAlign::MiddleCenter, true);
  facade.outOfRangeMessageObject = &message.gameObject();
  facade.outOfRangeMessageText = &message;

  MenuButton<QuizViewEvent>(root, facade, B::BACK, tx::practice_back_to_title, {195, kRowY}, {310, ui::kButtonHeight});
  MenuButton<QuizViewEvent>(root, facade, B::NEXT_QUIZ, tx::practice_next_quiz, {525, kRowY}, {310, ui::kButtonHeight});
  AddInitializer<QuizViewCanvasInitializer>(root, {&message.gameObject()});
}

}  // namespace rsd::screens
