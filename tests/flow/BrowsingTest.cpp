// The look-up screens: the score-table browser's pages, the yaku list's pages and links, and the
// quiz browser's number entry and stepping, entered from the title and left back to it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <type_traits>
#include <variant>
#include <string>
#include <vector>

#include "FlowTestSupport.h"
#include "Support.h"
#include "flow/BrowsingScreens.h"
#include "flow/GameDirectorFacade.h"
#include "flow/YakuCatalog.h"
#include "persistence/GameConfig.h"
#include "quizdata/MahjongQuizDataManager.h"
#include "scene/QuizLinkOpener.h"
#include "scoring/ScoreTable.h"
#include "text/Text.h"

namespace rsd::testing {
namespace {

using SVB = GameEnum::ScoreViewCanvasButton;
using YB = GameEnum::YakuViewCanvasButton;
using VB = GameEnum::QuizViewButton;
using ViewFu = GameEnum::ScoreViewFu;
using Page = GameEnum::CurrentYakuView;

class Browsing : public Game {
 public:
  Browsing() {
    ToTitle();
    settings().Setting_IsSEOn = true;
  }
  void Enter(TB button) {
    ASSERT_TRUE(Press(button)) << lastError;
    Advance(2 * kPastFade + 0.1);
    ASSERT_FALSE(InputLocked());
  }
  void Leave(const char* back) {
    ASSERT_TRUE(PressButton(back)) << lastError;
    Advance(2 * kPastFade);
    ASSERT_EQ(CurrentScene(), Scene::TITLE);
  }
  GameDirectorFacade& director() { return *game.director; }
  ViewFu scorePage() { return CurrentScoreViewManager::Instance()->currentScoreViewFu; }
  Page yakuPage() { return CurrentYakuViewManager::Instance()->CurrentYakuView; }
  ScoreViewSetter& scoreTable() { return *Find("ScoreViewCanvas")->GetComponent<ScoreViewSetter>(); }
  YakuViewSetter& yakuList() { return *Find("YakuViewCanvas")->GetComponent<YakuViewSetter>(); }
  eng::InputField& field() { return *Find("inputField")->GetComponent<eng::InputField>(); }
  int quizNumber() { return CurrentQuizManager::Instance()->currentQuizNumber; }
  // What a player does in the window: type into the field and finish editing.
  void Type(const std::string& text) {
    field().Focus();
    field().text = text;
    field().EndEdit();
    Step();
  }
  int Sounds() { return static_cast<int>(audio.Effects().size()); }
};

// ---- score-table browser ----

TEST(ScoreViewBrowser, PagesFromTheStartPageToBothEndsWhereThePressIsDroppedSilently) {
  Browsing g;
  g.Enter(TB::SCORE_VIEW);
  EXPECT_EQ(g.CurrentScene(), Scene::SCORE_VIEW);
  EXPECT_TRUE(g.Logged("SCORE VIEW"));
  EXPECT_EQ(g.scoreTable().titleTextComponent->text, "30符 点数表");
  EXPECT_EQ(g.scoreTable().previousButtonText->text, "<< 25符");
  EXPECT_EQ(g.scoreTable().followingButtonText->text, "40符 >>");
  EXPECT_EQ(g.scoreTable().scoreTextComponents_parent[3]->text, "11,600");

  for (int i = 0; i < 8; ++i) ASSERT_TRUE(g.Press(SVB::FOLLOWING_FU)) << i << " " << g.lastError;
  EXPECT_EQ(g.scorePage(), ViewFu::_110);
  EXPECT_EQ(g.scoreTable().titleTextComponent->text, "110符 点数表");
  EXPECT_EQ(g.scoreTable().followingButtonText->text, "");
  EXPECT_EQ(g.scoreTable().previousButtonText->text, "<< 100符");
  EXPECT_EQ(g.Effects("se_setting_next"), 8);
  // The last page has nowhere further to lead: no button, and a press that arrives anyway is dropped.
  EXPECT_FALSE(g.IsVisible("ScoreViewCanvasButton.FOLLOWING_FU"));
  const int sounds = g.Sounds();
  g.director().OnClick(SVB::FOLLOWING_FU);
  g.Step();
  EXPECT_EQ(g.scorePage(), ViewFu::_110);
  EXPECT_EQ(g.Sounds(), sounds);

  for (int i = 0; i < 10; ++i) ASSERT_TRUE(g.Press(SVB::PREVIOUS_FU)) << i << " " << g.lastError;
  EXPECT_EQ(g.scorePage(), ViewFu::_20);
  EXPECT_EQ(g.scoreTable().titleTextComponent->text, "20符 点数表");
  EXPECT_EQ(g.scoreTable().previousButtonText->text, "");
  EXPECT_EQ(g.scoreTable().scoreTextComponents_child[0]->text, "----");
  EXPECT_EQ(g.Effects("se_setting_previous"), 10);
  EXPECT_FALSE(g.IsVisible("ScoreViewCanvasButton.PREVIOUS_FU"));
  EXPECT_TRUE(g.IsVisible("ScoreViewCanvasButton.FOLLOWING_FU"));
  g.director().OnClick(SVB::PREVIOUS_FU);
  g.Step();
  EXPECT_EQ(g.scorePage(), ViewFu::_20);
  EXPECT_EQ(g.Effects("se_setting_previous"), 10);
  EXPECT_FALSE(g.InputLocked());
}

TEST(ScoreViewBrowser, KeepsItsPageBetweenVisitsAndShowsBothButtonsInTheMiddle) {
  Browsing g;
  g.Enter(TB::SCORE_VIEW);
  ASSERT_TRUE(g.Press(SVB::FOLLOWING_FU));
  ASSERT_TRUE(g.Press(SVB::FOLLOWING_FU));
  g.Leave("ScoreViewCanvasButton.BACK_TO_TITLE");
  EXPECT_FALSE(g.IsVisible("ScoreViewCanvas"));
  g.Enter(TB::SCORE_VIEW);
  EXPECT_EQ(g.scorePage(), ViewFu::_50);
  EXPECT_EQ(g.scoreTable().titleTextComponent->text, "50符 点数表");
  EXPECT_TRUE(g.IsVisible("ScoreViewCanvasButton.PREVIOUS_FU"));
  EXPECT_TRUE(g.IsVisible("ScoreViewCanvasButton.FOLLOWING_FU"));
}

// ---- yaku list ----

TEST(YakuList, EntryDrawsThePageBeforeTheFadeAndAgainAsTheListFadesIn) {
  Browsing g;
  const auto sets = [&g] {
    return std::count(g.logLines.begin(), g.logLines.end(), std::string("YakuViewSetter - Set"));
  };
  const auto before = sets();
  ASSERT_TRUE(g.Press(TB::YAKU_VIEW));
  EXPECT_EQ(sets(), before + 1);
  g.Advance(kFade + 0.05);
  EXPECT_EQ(sets(), before + 1);
  g.Advance(0.1);
  EXPECT_EQ(sets(), before + 2);
  EXPECT_TRUE(g.InputLocked());
  g.Advance(kFade);
  EXPECT_FALSE(g.InputLocked());
  EXPECT_EQ(g.CurrentScene(), Scene::YAKU_VIEW);
  EXPECT_EQ(g.yakuPage(), Page::_1FAN);
  EXPECT_EQ(g.yakuList().previousButtonText->text, "");
  EXPECT_EQ(g.yakuList().followingButtonText->text, "2翻役 >>");
  EXPECT_TRUE(g.IsVisible("yakuViewObjects[0]"));
  EXPECT_TRUE(g.IsVisible("YakuViewCanvasButton.RIHCHI"));
  EXPECT_FALSE(g.IsVisible("yakuViewObjects[1]"));
}

TEST(YakuList, FollowingFromTheSixHanPageShowsYakumanAndAFurtherPressIsDropped) {
  Browsing g;
  g.Enter(TB::YAKU_VIEW);
  struct Step {
    Page page;
    const char* previous;
    const char* following;
  };
  const Step steps[] = {{Page::_2FAN, "<< 1翻役", "3翻役 >>"},
                        {Page::_3FAN, "<< 2翻役", "6翻役 >>"},
                        {Page::_6FAN, "<< 3翻役", "役満 >>"},
                        {Page::YAKUMAN, "<< 6翻役", ""}};
  for (const Step& s : steps) {
    ASSERT_TRUE(g.Press(YB::FOLLOWING_FAN)) << g.lastError;
    EXPECT_EQ(g.yakuPage(), s.page);
    EXPECT_EQ(g.yakuList().previousButtonText->text, s.previous);
    EXPECT_EQ(g.yakuList().followingButtonText->text, s.following);
    for (std::size_t k = 0; k < 5; ++k) {
      EXPECT_EQ(g.yakuList().yakuViewObjects[k]->activeSelf(), k == static_cast<std::size_t>(ToInt(s.page)));
    }
  }
  EXPECT_EQ(g.Effects("se_setting_next"), 4);
  EXPECT_FALSE(g.IsVisible("YakuViewCanvasButton.FOLLOWING_FAN"));
  g.director().OnClick(YB::FOLLOWING_FAN);
  g.Step();
  EXPECT_EQ(g.yakuPage(), Page::YAKUMAN);
  EXPECT_EQ(g.Effects("se_setting_next"), 4);

  for (int i = 0; i < 4; ++i) ASSERT_TRUE(g.Press(YB::PREVIOUS_FAN)) << g.lastError;
  EXPECT_EQ(g.yakuPage(), Page::_1FAN);
  EXPECT_EQ(g.Effects("se_setting_previous"), 4);
  g.director().OnClick(YB::PREVIOUS_FAN);
  g.Step();
  EXPECT_EQ(g.yakuPage(), Page::_1FAN);
  EXPECT_EQ(g.Effects("se_setting_previous"), 4);
}

TEST(YakuList, LeavingOnThreeHanAndComingBackShowsThreeHanScrolledToTheTop) {
  Browsing g;
  g.Enter(TB::YAKU_VIEW);
  // The first page is longer than its view: scrolled to the bottom its first card leaves the view.
  eng::ScrollRect& first = *g.yakuList().scrollRects[0];
  first.ScrollBy(-10000);
  g.Step();
  EXPECT_FLOAT_EQ(first.verticalNormalizedPosition, 0.0f);
  EXPECT_FALSE(g.PressableButton("YakuViewCanvasButton.RIHCHI"));
  ASSERT_TRUE(g.Press(YB::FOLLOWING_FAN));
  EXPECT_FLOAT_EQ(first.verticalNormalizedPosition, 1.0f);
  ASSERT_TRUE(g.Press(YB::FOLLOWING_FAN));
  for (eng::ScrollRect* s : g.yakuList().scrollRects) s->verticalNormalizedPosition = 0.0f;
  g.Leave("YakuViewCanvasButton.BACK_TO_TITLE");
  g.Enter(TB::YAKU_VIEW);
  EXPECT_EQ(g.yakuPage(), Page::_3FAN);
  EXPECT_TRUE(g.IsVisible("yakuViewObjects[2]"));
  EXPECT_FALSE(g.IsVisible("yakuViewObjects[0]"));
  for (eng::ScrollRect* s : g.yakuList().scrollRects) EXPECT_FLOAT_EQ(s->verticalNormalizedPosition, 1.0f);
  EXPECT_EQ(g.yakuList().previousButtonText->text, "<< 2翻役");
  EXPECT_EQ(g.yakuList().followingButtonText->text, "6翻役 >>");
}

// The yaku buttons and their explanation fields, as the configuration names them.
struct YakuField {
  YB button;
  std::string GameConfig::*field;
};
const YakuField kYakuFields[] = {
    {YB::RIHCHI, &GameConfig::RihchiUrl},
    {YB::IPPATSU, &GameConfig::IppatsuUrl},
    {YB::MENZENTSUMO, &GameConfig::MenzentsumoUrl},
    {YB::YAKUHAI, &GameConfig::YakuhaiUrl},
    {YB::TANYAO, &GameConfig::TanyaoUrl},
    {YB::PINFU, &GameConfig::PinfuUrl},
    {YB::IHPEHKOH, &GameConfig::IhpehkohUrl},
    {YB::HAITEI, &GameConfig::HaiteiUrl},
    {YB::HOHTEI, &GameConfig::HohteiUrl},
    {YB::RINSHANKAIHOU, &GameConfig::RinshankaihouUrl},
    {YB::CHANKAN, &GameConfig::ChankanUrl},
    {YB::W_RIHCHI, &GameConfig::W_RIHCHI_Url},
    {YB::SANSHOKUDOUJUN, &GameConfig::SANSHOKUDOUJUN_Url},
    {YB::SANSHOKUDOUKOH, &GameConfig::SANSHOKUDOUKOH_Url},
    {YB::SANANKOH, &GameConfig::SANANKOH_Url},
    {YB::IKKITSUUKAN, &GameConfig::IKKITSUUKAN_Url},
    {YB::CHIHTOITSU, &GameConfig::CHIHTOITSU_Url},
    {YB::TOITOIHOH, &GameConfig::TOITOIHOH_Url},
    {YB::CHANTA, &GameConfig::CHANTA_Url},
    {YB::SANKANTSU, &GameConfig::SANKANTSU_Url},
    {YB::RYANPEHKOH, &GameConfig::RYANPEHKOH_Url},
    {YB::JUNCHAN, &GameConfig::JUNCHAN_Url},
    {YB::HONIHSOH, &GameConfig::HONIHSOH_Url},
    {YB::SHOUSANGEN, &GameConfig::SHOUSANGEN_Url},
    {YB::HONROHTOH, &GameConfig::HONROHTOH_Url},
    {YB::CHINIHSOH, &GameConfig::CHINIHSOH_Url},
    {YB::SUHANKOH, &GameConfig::SUHANKOH_Url},
    {YB::DAISANGEN, &GameConfig::DAISANGEN_Url},
    {YB::KOKUSHIMUSOU, &GameConfig::KOKUSHIMUSOU_Url},
    {YB::RYUHIHSOH, &GameConfig::RYUHIHSOH_Url},
    {YB::TSUHIHSOH, &GameConfig::TSUHIHSOH_Url},
    {YB::CHINROHTOH, &GameConfig::CHINROHTOH_Url},
    {YB::SUHKANTSU, &GameConfig::SUHKANTSU_Url},
    {YB::SHOHSUHSHIH, &GameConfig::SHOHSUHSHIH_Url},
    {YB::DAISUHSHIH, &GameConfig::DAISUHSHIH_Url},
    {YB::CHUHRENPOHTOH, &GameConfig::CHUHRENPOHTOH_Url},
    {YB::CHIHHOH, &GameConfig::CHIHHOH_Url},
    {YB::TENHOH, &GameConfig::TENHOH_Url},
};

// Scrolls the card's list so the card sits in the middle of the view (as far as the list allows).
void ScrollTo(eng::GameObject& card) {
  eng::GameObject& list = *card.parent();
  eng::GameObject& view = *list.parent();
  eng::ScrollRect& scroll = *view.GetComponent<eng::ScrollRect>();
  const float scrollable = list.transform.size.y - view.transform.size.y;
  if (scrollable <= 0) return;
  const float fromTop = -card.transform.localPosition.y;
  scroll.verticalNormalizedPosition = 1.0f - (fromTop - view.transform.size.y / 2) / scrollable;
  scroll.Apply();
}

TEST(YakuList, EachOfTheThirtyEightYakuOpensItsOwnFieldsAddressQuietlyAndTheListStays) {
  Browsing g;
  g.Enter(TB::YAKU_VIEW);
  // Distinct addresses, so an address opened proves which field it came from.
  GameConfig& config = *GameConfig::Instance();
  std::set<std::string> addresses;
  for (const YakuField& y : kYakuFields) addresses.insert(config.*y.field);
  ASSERT_EQ(addresses.size(), 38u);

  std::vector<std::string> expected;
  const int sounds = g.Sounds();
  for (Page page : {Page::_1FAN, Page::_2FAN, Page::_3FAN, Page::_6FAN, Page::YAKUMAN}) {
    ASSERT_EQ(g.yakuPage(), page);
    for (const YakuField& y : kYakuFields) {
      eng::GameObject* card = g.Find(ToQualifiedString(y.button));
      ASSERT_NE(card, nullptr) << ToString(y.button);
      if (!card->activeInHierarchy()) continue;  // on another page
      ScrollTo(*card);
      g.Step();
      ASSERT_TRUE(g.Press(y.button)) << ToString(y.button) << ": " << g.lastError;
      expected.push_back(config.*y.field);
      EXPECT_FALSE(g.InputLocked());
      EXPECT_EQ(g.yakuPage(), page);
      EXPECT_TRUE(card->activeInHierarchy());
    }
    if (page != Page::YAKUMAN) {
      ASSERT_TRUE(g.Press(YB::FOLLOWING_FAN));
    }
  }
  EXPECT_EQ(g.url.opened, expected);
  EXPECT_EQ(g.url.opened.size(), 38u);
  // The only sounds are the four page turns.
  EXPECT_EQ(g.Sounds(), sounds + 4);
  EXPECT_EQ(g.Effects("se_setting_next"), 4);
  EXPECT_EQ(g.CurrentScene(), Scene::YAKU_VIEW);
}

TEST(YakuList, EveryYakuIsListedOnceWithItsHanAndWhatItNeeds) {
  std::set<YB> buttons;
  std::map<Page, int> perPage;
  for (const YakuListEntry& y : YakuCatalog()) {
    EXPECT_TRUE(buttons.insert(y.button).second) << ToString(y.button);
    ++perPage[y.page];
    EXPECT_FALSE(y.description.empty()) << y.name;
    EXPECT_FALSE(YakuHanText(y).empty());
    if (!y.yakuman) {
      const int pageHan = y.page == Page::_6FAN ? 6 : y.page == Page::_3FAN ? 3 : y.page == Page::_2FAN ? 2 : 1;
      EXPECT_EQ(y.closedHan, pageHan) << y.name;
    }
  }
  EXPECT_EQ(buttons.size(), 38u);
  EXPECT_EQ(perPage[Page::_1FAN], 11);
  EXPECT_EQ(perPage[Page::YAKUMAN], 12);
  struct Han {
    YB button;
    const char* text;
  };
  for (const Han& h : {Han{YB::RIHCHI, "1翻・門前のみ"}, Han{YB::TANYAO, "1翻"}, Han{YB::HONIHSOH, "門前3翻・鳴き2翻"},
                       Han{YB::CHINIHSOH, "門前6翻・鳴き5翻"}, Han{YB::TENHOH, "役満"}}) {
    const auto it = std::find_if(YakuCatalog().begin(), YakuCatalog().end(),
                                 [&](const YakuListEntry& y) { return y.button == h.button; });
    ASSERT_NE(it, YakuCatalog().end());
    EXPECT_EQ(YakuHanText(*it), h.text);
  }
  const GameConfig config;
  for (YB other : {YB::BACK_TO_TITLE, YB::PREVIOUS_FAN, YB::FOLLOWING_FAN}) EXPECT_EQ(YakuUrlOf(config, other), nullptr);
}

// A card whose name, gloss or reminder pointed at another yaku's text would teach the wrong yaku; in
// English each card reads the romaji name and the han in English words, at the moment it is read.
TEST(YakuList, EachCardReadsItsOwnYakusTextsInTheLanguageOfTheMoment) {
  struct JapaneseAgain {
    ~JapaneseAgain() { tx::SetLanguage(tx::Language::Japanese); }
  } japaneseAgain;
  std::set<std::string> yaku;
  for (const YakuListEntry& y : YakuCatalog()) {
    const std::string name(tx::Key(y.name.id));
    ASSERT_TRUE(name.starts_with("yaku_list.") && name.ends_with(".name")) << name;
    const std::string key = name.substr(10, name.size() - 15);
    EXPECT_EQ(tx::Key(y.gloss.id), "yaku_list." + key + ".gloss");
    EXPECT_EQ(tx::Key(y.description.id), "yaku_list." + key + ".description");
    EXPECT_TRUE(yaku.insert(key).second) << key;
  }
  EXPECT_EQ(yaku.size(), 38u);

  struct Card {
    YB button;
    const char* japanese;
    const char* english;
    const char* gloss;
    const char* han;
  };
  const Card cards[] = {
      {YB::RIHCHI, "立直", "Riichi", "Ready hand", "1 han, closed only"},
      {YB::TANYAO, "断幺九", "Tanyao", "All simples", "1 han"},
      {YB::HONIHSOH, "混一色", "Honitsu", "Half flush", "3 han closed, 2 open"},
      {YB::TENHOH, "天和", "Tenhou", "Heavenly hand", "Yakuman"},
  };
  for (const Card& c : cards) {
    const auto it = std::find_if(YakuCatalog().begin(), YakuCatalog().end(),
                                 [&](const YakuListEntry& y) { return y.button == c.button; });
    ASSERT_NE(it, YakuCatalog().end());
    tx::SetLanguage(tx::Language::Japanese);
    EXPECT_EQ(std::string_view(it->name), c.japanese);
    tx::SetLanguage(tx::Language::English);
    EXPECT_EQ(std::string_view(it->name), c.english);
    EXPECT_EQ(std::string_view(it->gloss), c.gloss);
    EXPECT_EQ(YakuHanText(*it), c.han);
  }
  EXPECT_EQ(YakuViewSetter::PreviousLabel(Page::_2FAN), "<< 1 han");
  EXPECT_EQ(YakuViewSetter::FollowingLabel(Page::_3FAN), "6 han >>");
  EXPECT_EQ(YakuViewSetter::FollowingLabel(Page::_6FAN), "Yakuman >>");
  EXPECT_EQ(YakuViewSetter::FollowingLabel(Page::YAKUMAN), "");
}

// ---- quiz browser ----

std::string StoreText(const eng::KeyValueStore& store) {
  std::string out;
  for (const auto& e : store.Entries()) {
    out += e.key + "=";
    std::visit([&out](const auto& v) {
      if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) out += v;
      else out += std::to_string(v);
    }, e.value);
    out += "\n";
  }
  return out;
}

class QuizBrowser : public Browsing {
 public:
  QuizBrowser() {
    // The fixture bank's 60 quizzes are the whole collection here.
    GameConfig::Instance()->AllQuizSum = 60;
    field().text = "17";
    Enter(TB::VIEW_QUIZ);
  }
  bool MessageShown() { return IsVisible("outOfRangeMessageObject"); }
};

TEST(QuizBrowserTest, OpensOnTheFirstQuizWithTheWholeAnswerAndAnEmptyField) {
  QuizBrowser g;
  EXPECT_EQ(g.CurrentScene(), Scene::QUIZ_VIEW);
  EXPECT_EQ(g.quizNumber(), 0);
  EXPECT_EQ(g.TextOf("quizNumberText"), "No.1");
  for (const char* panel : {"fanSumText", "fansText", "fuSumText", "scoreTextObject"}) {
    EXPECT_TRUE(g.IsVisible(panel)) << panel;
  }
  EXPECT_TRUE(g.IsVisible("commonQuizCanvasObject"));
  EXPECT_EQ(g.field().text, "");
  EXPECT_FALSE(g.MessageShown());
  EXPECT_EQ(g.Effects("se_cursor"), 1);
}

TEST(QuizBrowserTest, NumberEntryFollowsTheParseRuleAndRefusalsKeepTheShownQuiz) {
  struct Case {
    const char* text;
    int quiz;  // -1: refused
  };
  const Case cases[] = {
      {"1", 0},           {"60", 59},   {" 25 ", 24},      {"+25", 24},        {"\t25\n", 24}, {"007", 6},
      {"61", -1},         {"0", -1},    {"-3", -1},        {"25a", -1},        {"2.5", -1},    {"", -1},
      {" ", -1},          {"+", -1},    {"+-5", -1},       {"2 5", -1},        {"abc", -1},
      {"2147483648", -1}, {"99999999999999999999", -1},    {"-2147483649", -1},
      // What a Japanese input method types: full-width digits, signs and spaces read as ASCII ones.
      {"２５", 24},       {"　２５　", 24}, {"＋２５", 24},  {"⑥⓪", 59},        {"２５ａ", -1}, {"－３", -1},
      {"６１", -1},       {"٢٥", -1},
  };
  QuizBrowser g;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    ASSERT_TRUE(g.Press(VB::NEXT_QUIZ));  // a known quiz shown and no message before each entry
    const int shown = g.quizNumber();
    const std::string shownNumber = g.TextOf("quizNumberText");
    g.Type(c.text);
    if (c.quiz >= 0) {
      EXPECT_EQ(g.quizNumber(), c.quiz);
      EXPECT_EQ(g.TextOf("quizNumberText"), "No." + std::to_string(c.quiz + 1));
      EXPECT_FALSE(g.MessageShown());
      EXPECT_TRUE(g.IsVisible("scoreTextObject"));
    } else {
      EXPECT_EQ(g.quizNumber(), shown);
      EXPECT_EQ(g.TextOf("quizNumberText"), shownNumber);
      EXPECT_TRUE(g.MessageShown());
      EXPECT_EQ(g.TextOf("outOfRangeMessageObject"), "1〜60の番号を入力してください");
      EXPECT_EQ(g.field().text, "");
    }
  }
  EXPECT_TRUE(g.Logged("inputField.text = 25a"));
  // The entry makes no sound.
  EXPECT_EQ(g.Effects("se_cursor"), 1 + static_cast<int>(std::size(cases)));
}

// Typing starts over a number looked up before: the field's whole text is selected when it takes
// the focus, so the first key replaces it, as it does a number the player has just read.
TEST(QuizBrowserTest, TypingReplacesTheNumberShownInTheField) {
  QuizBrowser g;
  const auto typeKeys = [&](const std::string& keys) {
    g.field().Focus();
    for (std::size_t i = 0; i < keys.size();) {
      // One code point at a time, as the window delivers them.
      std::size_t length = 1;
      while (i + length < keys.size() && (static_cast<unsigned char>(keys[i + length]) & 0xC0) == 0x80) ++length;
      EXPECT_TRUE(g.field().Insert(keys.substr(i, length)));
      i += length;
    }
    g.field().EndEdit();
    g.Step();
  };
  typeKeys("1");
  ASSERT_EQ(g.quizNumber(), 0);
  ASSERT_EQ(g.field().text, "1");
  typeKeys("25");
  EXPECT_EQ(g.field().text, "25");
  EXPECT_EQ(g.quizNumber(), 24);
  typeKeys("５");
  EXPECT_EQ(g.field().text, "５");
  EXPECT_EQ(g.quizNumber(), 4);
  EXPECT_FALSE(g.MessageShown());
  // A backspace over the selection empties the field; the next digits start afresh.
  g.field().Focus();
  ASSERT_TRUE(g.field().allSelected());
  g.field().Backspace();
  EXPECT_EQ(g.field().text, "");
  EXPECT_TRUE(g.field().Insert("3"));
  EXPECT_TRUE(g.field().Insert("0"));
  g.field().EndEdit();
  g.Step();
  EXPECT_EQ(g.quizNumber(), 29);
  // Once the selection is typed over, later keys add to the new text.
  g.field().Focus();
  EXPECT_TRUE(g.field().Insert("7"));
  EXPECT_FALSE(g.field().allSelected());
  EXPECT_TRUE(g.field().Insert("1"));
  g.field().EndEdit();
  g.Step();
  // 71 names no quiz of the 60: the clear range message, the shown quiz kept, the field emptied.
  EXPECT_TRUE(g.MessageShown());
  EXPECT_EQ(g.TextOf("outOfRangeMessageObject"), "1〜60の番号を入力してください");
  EXPECT_EQ(g.quizNumber(), 29);
  EXPECT_EQ(g.field().text, "");
  // An empty field has nothing to select.
  g.field().Focus();
  EXPECT_FALSE(g.field().allSelected());
  g.field().EndEdit();
}

// The number forms as NFKC folds them (checked against Python's unicodedata), and the parse over
// the folded text up to the bank's last quiz.
TEST(QuizNumberText, OtherDigitFormsFoldToAsciiAndParse) {
  struct Case {
    const char* text;
    const char* folded;
  };
  const Case cases[] = {
      {"０１２３４５６７８９", "0123456789"},
      {"¹²³⁰⁴⁹", "123049"},
      {"₀₉", "09"},
      {"①⑳⓪㉑㊿", "12002150"},
      {"𝟎𝟗𝟘𝟡𝟢𝟫𝟬𝟵𝟶𝟿", "0909090909"},
      {"🯰🯹", "09"},
      {"　＋－﹢﹣\u00a0", " +-+- "},
      {"٢٥ ａ ２", "٢٥ ａ 2"},  // other scripts' digits and letters stay
      {"12\xff３", "12\xff" "3"},  // a malformed byte stays, the rest still folds
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FoldNumberForms(c.text), c.folded) << c.text;
  EXPECT_EQ(ParseQuizNumber("１２１７５"), 12175);
  EXPECT_EQ(ParseQuizNumber("　２５"), 25);
  EXPECT_EQ(ParseQuizNumber("－２５"), -25);
  EXPECT_EQ(ParseQuizNumber("２５ａ"), std::nullopt);
  EXPECT_EQ(ParseQuizNumber("１２\xff"), std::nullopt);
}

TEST(QuizBrowserTest, NextQuizWrapsAfterTheLastQuizAndHidesTheMessage) {
  QuizBrowser g;
  g.Type("60");
  ASSERT_EQ(g.quizNumber(), 59);
  g.Type("61");
  ASSERT_TRUE(g.MessageShown());
  ASSERT_EQ(g.quizNumber(), 59);
  ASSERT_TRUE(g.Press(VB::NEXT_QUIZ));
  EXPECT_EQ(g.quizNumber(), 0);
  EXPECT_EQ(g.TextOf("quizNumberText"), "No.1");
  EXPECT_FALSE(g.MessageShown());
  EXPECT_TRUE(g.IsVisible("fanSumText"));
  EXPECT_FALSE(g.InputLocked());
  ASSERT_TRUE(g.Press(VB::NEXT_QUIZ));
  EXPECT_EQ(g.quizNumber(), 1);
  // INPUT_NUMBER only ends the editing; by itself it changes nothing.
  ASSERT_TRUE(g.Press(VB::INPUT_NUMBER));
  EXPECT_EQ(g.quizNumber(), 1);
  EXPECT_FALSE(g.MessageShown());
}

TEST(QuizBrowserTest, ANumberPastTheQuizzesReadSoFarIsRefusedAndNeverRead) {
  QuizBrowser g;
  MahjongQuizDataManager& bank = *MahjongQuizDataManager::Instance();
  ASSERT_EQ(bank.quizDataList.size(), 60u);
  GameConfig::Instance()->AllQuizSum = 12175;
  // Still loading: 60 read of 12,175.
  bank.isDataLoaded = false;
  g.Type("45");
  ASSERT_EQ(g.quizNumber(), 44);
  for (const char* text : {"61", "12175"}) {
    g.Type(text);
    EXPECT_EQ(g.quizNumber(), 44) << text;
    EXPECT_TRUE(g.MessageShown());
    EXPECT_NE(g.TextOf("outOfRangeMessageObject").find("読み込み中"), std::string::npos);
    EXPECT_EQ(g.field().text, "");
  }
  g.Type("12176");
  EXPECT_EQ(g.TextOf("outOfRangeMessageObject"), "1〜12,175の番号を入力してください");
  g.Type("60");
  ASSERT_EQ(g.quizNumber(), 59);
  ASSERT_TRUE(g.Press(VB::NEXT_QUIZ));
  EXPECT_EQ(g.quizNumber(), 59);
  EXPECT_NE(g.TextOf("outOfRangeMessageObject").find("読み込み中"), std::string::npos);

  // Loading over with fewer quizzes than configured: the missing ones are named as such, and the
  // quiz after the last one read is the first.
  bank.isDataLoaded = true;
  g.Type("61");
  EXPECT_TRUE(g.MessageShown());
  EXPECT_EQ(g.TextOf("outOfRangeMessageObject"), "この番号の問題は読み込めていません");
  EXPECT_EQ(g.quizNumber(), 59);
  ASSERT_TRUE(g.Press(VB::NEXT_QUIZ));
  EXPECT_EQ(g.quizNumber(), 0);
  EXPECT_FALSE(g.MessageShown());
}

TEST(QuizBrowserTest, BackLeavesForTheTitleAndPracticeAndRecordsAreUntouched) {
  QuizBrowser g;
  g.answered().IsAnswered = true;
  g.answered().IsCorrect = false;
  const int total = g.total().TotalQuestionSum;
  const int run = g.run().TotalQuestionSum_CurrentGame;
  const auto stored = StoreText(g.store());
  g.Type("30");
  ASSERT_TRUE(g.Press(VB::NEXT_QUIZ));
  ASSERT_TRUE(g.Press(VB::BACK));
  EXPECT_TRUE(g.InputLocked());
  // An edit ending during the fade is dropped: the display must not come back over the title.
  g.Advance(kFade / 2);
  g.Type("5");
  EXPECT_EQ(g.quizNumber(), 30);
  g.Advance(2 * kPastFade);
  EXPECT_EQ(g.CurrentScene(), Scene::TITLE);
  EXPECT_FALSE(g.IsVisible("commonQuizCanvasObject"));
  EXPECT_FALSE(g.IsVisible("QuizViewCanvas"));
  EXPECT_TRUE(g.IsVisible("TitleCanvas"));
  EXPECT_TRUE(g.answered().IsAnswered);
  EXPECT_FALSE(g.answered().IsCorrect);
  EXPECT_EQ(g.total().TotalQuestionSum, total);
  EXPECT_EQ(g.run().TotalQuestionSum_CurrentGame, run);
  EXPECT_EQ(StoreText(g.store()), stored);

  // Back in later: the first quiz again, the message of the last visit gone.
  g.field().text = "";
  ASSERT_TRUE(g.Press(TB::VIEW_QUIZ));
  g.Advance(2 * kPastFade);
  g.Type("999");
  ASSERT_TRUE(g.MessageShown());
  ASSERT_TRUE(g.Press(VB::BACK));
  g.Advance(2 * kPastFade);
  g.Enter(TB::VIEW_QUIZ);
  EXPECT_EQ(g.quizNumber(), 0);
  EXPECT_FALSE(g.MessageShown());
  // And practice starts as usual afterwards.
  ASSERT_TRUE(g.Press(VB::BACK));
  g.Advance(2 * kPastFade);
  ASSERT_TRUE(g.Press(TB::START_PRACTICE));
  g.Advance(2 * kPastFade);
  ASSERT_TRUE(g.Press(SB::NORMAL_PRACTICE));
  g.Advance(2 * kPastFade);
  EXPECT_EQ(g.CurrentScene(), Scene::QUIZ_FAN);
  EXPECT_FALSE(g.answered().IsAnswered);
}

TEST(QuizBrowserTest, ABankWithNoQuizLeavesThePlayerOnTheTitle) {
  GameHarnessOptions o = FixtureBank();
  o.answerText = "{\n";  // the first answer line is broken: nothing is read
  Game g(o);
  g.Boot();
  g.Advance(2.0);
  ASSERT_TRUE(MahjongQuizDataManager::Instance()->quizDataList.empty());
  ASSERT_TRUE(g.Press(TB::VIEW_QUIZ)) << g.lastError;
  g.Advance(2 * kPastFade);
  EXPECT_EQ(g.CurrentScene(), Scene::TITLE);
  EXPECT_FALSE(g.InputLocked());
  EXPECT_TRUE(g.IsVisible("TitleCanvas"));
  EXPECT_TRUE(g.Logged("問題データがないため問題を表示できません"));
}

// ---- links to a hand ----

QuizLinkOpener& Links(Game& g) { return *QuizLinkOpener::Of(g.scene()); }

TEST(QuizLink, AtStartTheLinkWaitsForTheTitleThenOpensTheBrowserOnItsHandQuietly) {
  GameHarnessOptions o = FixtureBank();
  o.quizLink = "#quiz=45";
  Game g(o);
  g.Boot();
  g.Advance(kFade / 2);
  EXPECT_EQ(g.CurrentScene(), Scene::TITLE) << "the title's fade in runs first";
  g.Advance(kPastFade + 2 * kPastFade);
  ASSERT_EQ(g.CurrentScene(), Scene::QUIZ_VIEW);
  EXPECT_FALSE(g.InputLocked());
  EXPECT_EQ(CurrentQuizManager::Instance()->currentQuizNumber, 44);
  EXPECT_EQ(g.TextOf("quizNumberText"), "No.45");
  for (const char* panel : {"fanSumText", "fuSumText", "scoreTextObject", "QuizViewCanvas"}) {
    EXPECT_TRUE(g.IsVisible(panel)) << panel;
  }
  EXPECT_FALSE(g.IsVisible("TitleCanvas"));
  EXPECT_FALSE(g.IsVisible("outOfRangeMessageObject"));
  // A link is no press: no sound (a browser would not play one before a touch anyway).
  EXPECT_EQ(g.Effects("se_cursor"), 0);
}

TEST(QuizLink, ABadLinkLeavesThePlayerOnTheTitleWithTheBrowsersWordUntilTheTitleIsLeft) {
  struct Case {
    const char* link;
    const char* message;
  };
  // The bank holds 12,175 by configuration; the fixture has read 60 of them.
  const Case cases[] = {
      {"#quiz=0", "1〜12,175の番号を入力してください"},   {"#quiz=12176", "1〜12,175の番号を入力してください"},
      {"#quiz=-3", "1〜12,175の番号を入力してください"},  {"#quiz=abc", "1〜12,175の番号を入力してください"},
      {"", "1〜12,175の番号を入力してください"},          {"#quiz=4294967297", "1〜12,175の番号を入力してください"},
      {"#quiz=61", "この番号の問題は読み込めていません"},
  };
  for (const Case& c : cases) {
    GameHarnessOptions o = FixtureBank();
    o.quizLink = c.link;
    Game g(o);
    g.BootToTitle();
    g.Advance(0.5);
    EXPECT_EQ(g.CurrentScene(), Scene::TITLE) << c.link;
    EXPECT_FALSE(g.InputLocked()) << c.link;
    EXPECT_TRUE(g.IsVisible("quizLinkMessageText")) << c.link;
    EXPECT_EQ(g.TextOf("quizLinkMessageText"), c.message) << c.link;
  }
  // The word stays on the title, and goes with it.
  GameHarnessOptions o = FixtureBank();
  o.quizLink = "#quiz=0";
  Game g(o);
  g.BootToTitle();
  g.Advance(0.5);
  ASSERT_TRUE(g.IsVisible("quizLinkMessageText"));
  ASSERT_TRUE(g.Press(TB::CREDIT)) << g.lastError;
  g.Advance(2 * kPastFade);
  ASSERT_TRUE(g.PressButton("CreditCanvasButton.BACK_TO_TITLE")) << g.lastError;
  g.Advance(2 * kPastFade);
  ASSERT_EQ(g.CurrentScene(), Scene::TITLE);
  EXPECT_FALSE(g.IsVisible("quizLinkMessageText"));
  // A good link from the title (a second one pasted into the tab) opens its hand.
  Links(g).Request("https://example.org/drill/#quiz=3");
  g.Advance(2 * kPastFade + 0.1);
  EXPECT_EQ(g.CurrentScene(), Scene::QUIZ_VIEW);
  EXPECT_EQ(g.TextOf("quizNumberText"), "No.3");
}

TEST(QuizLink, InTheBrowserALinkMovesInPlaceAndABadOneGetsTheBrowsersMessage) {
  QuizBrowser g;
  Links(g).Request("#quiz=30");
  g.Step();
  EXPECT_EQ(g.quizNumber(), 29);
  EXPECT_FALSE(g.InputLocked());
  Links(g).Request("#quiz=61");
  g.Step();
  EXPECT_EQ(g.quizNumber(), 29);
  EXPECT_TRUE(g.MessageShown());
  EXPECT_EQ(g.TextOf("outOfRangeMessageObject"), "1〜60の番号を入力してください");
  Links(g).Request("#quiz=%EF%BC%95");  // an address bar's full-width ５
  g.Step();
  EXPECT_EQ(g.quizNumber(), 4);
  EXPECT_FALSE(g.MessageShown());
  // One that comes during the fade back to the title waits for the title, then opens.
  ASSERT_TRUE(g.Press(VB::BACK));
  g.Step();
  Links(g).Request("#quiz=9");
  g.Advance(4 * kPastFade + 0.1);
  EXPECT_EQ(g.CurrentScene(), Scene::QUIZ_VIEW);
  EXPECT_EQ(g.quizNumber(), 8);
}

TEST(QuizLink, ALinkDuringAPracticeQuizLeavesItAsTheBackKeyWouldThenOpensItsHand) {
  Game g;
  g.ToTitle();
  g.ToPractice();
  g.Answer(false);
  ASSERT_TRUE(g.answered().IsAnswered);
  Links(g).Request("#quiz=12");
  g.Advance(8.0);
  ASSERT_EQ(g.CurrentScene(), Scene::QUIZ_VIEW);
  EXPECT_EQ(CurrentQuizManager::Instance()->currentQuizNumber, 11);
  EXPECT_FALSE(g.IsVisible("QuizCanvas"));
  EXPECT_FALSE(Links(g).Waiting());
  // The quiz left keeps its wrong press for the record, as after a back press.
  EXPECT_TRUE(g.answered().IsAnswered);
  EXPECT_FALSE(g.answered().IsCorrect);
}

TEST(QuizLink, CopyLinkCopiesTheHandsLinkOrSaysTheClipboardRefusedIt) {
  QuizBrowser g;
  GameConfig::Instance()->QuizLinkBaseUrl = "https://example.org/drill/index.html#quiz=1";
  g.Type("7");
  ASSERT_TRUE(g.Press(VB::COPY_LINK));
  ASSERT_EQ(g.clipboard.copied, std::vector<std::string>{"https://example.org/drill/index.html#quiz=7"});
  EXPECT_TRUE(g.MessageShown());
  EXPECT_EQ(g.TextOf("outOfRangeMessageObject"), "この問題へのリンクをコピーしました\nhttps://example.org/drill/index.html#quiz=7");
  // A long address keeps its start and its quiz on the one line.
  GameConfig::Instance()->QuizLinkBaseUrl = "https://a-rather-long-host-name.example.org/some/deep/folder/drill/";
  ASSERT_TRUE(g.Press(VB::COPY_LINK));
  EXPECT_EQ(g.clipboard.copied.back(), "https://a-rather-long-host-name.example.org/some/deep/folder/drill/#quiz=7");
  const std::string shown = g.TextOf("outOfRangeMessageObject");
  const std::string line = shown.substr(shown.find('\n') + 1);
  EXPECT_EQ(line, "https://a-rather-long-ho…older/drill/#quiz=7");
  // Refused: said so, with the link to copy by hand.
  GameConfig::Instance()->QuizLinkBaseUrl = "";
  g.clipboard.accept = false;
  ASSERT_TRUE(g.Press(VB::COPY_LINK));
  EXPECT_EQ(g.TextOf("outOfRangeMessageObject"), "クリップボードにコピーできませんでした\n#quiz=7");
  ASSERT_TRUE(g.Press(VB::NEXT_QUIZ));
  EXPECT_FALSE(g.MessageShown());
}

TEST(QuizLink, AnAnswersShareLinksToTheHandAnsweredAndTheTitlesShareToNone) {
  // A folder of its own: suites running beside this one capture to the same file name.
  const support::TempDir folder;
  GameHarnessOptions options = FixtureBank();
  options.dataFolder = folder.path();
  Game g(std::move(options));
  g.ToTitle();
  GameConfig::Instance()->QuizLinkBaseUrl = "https://example.org/drill/";
  g.capture.writer = [](const std::filesystem::path& file) {
    std::ofstream(file) << "png";
    return true;
  };
  g.ToPractice();
  g.FinishRight();
  ASSERT_EQ(g.CurrentScene(), Scene::SHOW_ANSWER);
  const int quiz = CurrentQuizManager::Instance()->currentQuizNumber;
  ASSERT_TRUE(g.Press(GameEnum::QuizCanvasButton::SHOW_ANSWER)) << g.lastError;  // shares once the answer is out
  g.Advance(0.1);
  ASSERT_EQ(g.share.calls.size(), 1u);
  const std::string line = "\nこの問題（No." + std::to_string(quiz + 1) + "）: https://example.org/drill/#quiz=" +
                           std::to_string(quiz + 1);
  EXPECT_TRUE(g.share.calls[0].text.ends_with(line)) << g.share.calls[0].text;
  ASSERT_TRUE(g.Press(GameEnum::QuizCanvasButton::BACK_TO_TITLE)) << g.lastError;
  g.Advance(2 * kPastFade);
  ASSERT_TRUE(g.Press(TB::SHARE_THIS_APP)) << g.lastError;
  g.Advance(0.1);
  ASSERT_EQ(g.share.calls.size(), 2u);
  EXPECT_EQ(g.share.calls[1].text.find("#quiz="), std::string::npos) << g.share.calls[1].text;
}

}  // namespace
}  // namespace rsd::testing
