#include "scene/GameBuilder.h"

#include <string>
#include <vector>

#include "ads/AdFlags.h"
#include "ads/AdMobAdapters.h"
#include "ads/AdMobConfig.h"
#include "ads/AdMobFacade.h"
#include "ads/AttAuthorizationManager.h"
#include "ads/NoAdModeManager.h"
#include "ads/ShowAdTimeManager.h"
#include "flow/FlowServices.h"
#include "flow/GameDirectorFacade.h"
#include "flow/QuizScreens.h"
#include "flow/Screens.h"
#include "persistence/AnimationConfig.h"
#include "persistence/DebugModeManager.h"
#include "persistence/FixedSettingManager.h"
#include "persistence/GameColor.h"
#include "persistence/GameConfig.h"
#include "persistence/GameText.h"
#include "platform/testads/TestAdCreatives.h"
#include "presentation/QuizDisplayBuilder.h"
#include "quizdata/GameSprite.h"
#include "quizdata/KuipinListManager.h"
#include "quizdata/MahjongQuizDataManager.h"
#include "records/GameRecordManagers.h"
#include "records/GameSettingManager.h"
#include "scene/SceneExtras.h"
#include "selection/QuizScoreViewSetter.h"
#include "scene/Ui.h"
#include "scoring/ScoreTable.h"
#include "uikit/CanvasFader.h"

namespace rsd {

namespace {

using eng::GameObject;
using eng::Vec2;
namespace pal = ui::palette;
namespace ty = ui::type;

// Drawing order of the screens: menus, the practice screen under its quiz display, the score
// table over an answer, the ad-free notice on top.
constexpr int kMenuOrder = 10;
constexpr int kQuizOrder = 12;
constexpr int kQuizDisplayOrder = 14;
constexpr int kQuizScoreViewOrder = 16;
constexpr int kNoAdOrder = 40;

template <class E>
std::string ButtonName(E value) {
  return ToQualifiedString(value);
}

template <class Event, class Facade, class E>
GameObject& Wire(GameObject& button, Facade& facade, E value) {
  Event& event = button.AddComponent<Event>();
  event.facade = &facade;
  event.buttonValue = value;
  button.GetComponent<eng::Button>()->onClick = [&event] { event.OnClick(); };
  return button;
}

template <class Event, class Facade, class E>
GameObject& MenuButton(GameObject& parent, Facade& facade, E value, const std::string& label, Vec2 centre, Vec2 size,
                       int fontSize = ty::kButton) {
  return Wire<Event>(ui::MakeGradientButton(parent, ButtonName(value), label, centre, size, fontSize), facade, value);
}

CanvasFader& AddFader(GameObject& root) {
  CanvasFader& fader = root.AddComponent<CanvasFader>();
  fader.targetCanvas = &root;
  fader.targetCanvasGroup = root.GetComponent<eng::CanvasGroup>();
  return fader;
}

template <class Initializer>
void AddInitializer(GameObject& root, std::vector<GameObject*> unactive = {}) {
  Initializer& init = root.AddComponent<Initializer>();
  init.targetCanvas = &root;
  init.UnactiveObjects = std::move(unactive);
}

template <class Facade>
Facade& AddFacade(GameObject& root, GameDirectorFacade& director) {
  Facade& facade = root.AddComponent<Facade>();
  facade.canvasFader = &AddFader(root);
  facade.gameDirectorFacade = &director;
  return facade;
}

// A heading with a thin accent rule under it, shared by the menu screens.
void Heading(GameObject& parent, const std::string& text, float y) {
  ui::MakeText(parent, "Heading", text, {ui::kWidth / 2, y}, {640, 72}, ty::kHeading, pal::kText,
               eng::TextAlign::MiddleCenter, true);
  ui::MakeRect(parent, "HeadingRule", {ui::kWidth / 2, y - 52}, {96, 6}, pal::kAccent, 3);
}

struct Built {
  GameRefs refs;
  GameDirectorFacade* director = nullptr;
  AdMobFacade* adMobFacade = nullptr;
  NoAdModeManager* noAdModeManager = nullptr;
};

void BuildServices(eng::Scene& scene, const GameResources& resources, Built& b) {
  GameObject& services = scene.CreateObject("Services");
  b.refs.gameConfig = &services.AddComponent<GameConfig>();
  b.refs.animationConfig = &services.AddComponent<AnimationConfig>();
  services.AddComponent<GameColor>();
  services.AddComponent<GameText>();
  services.AddComponent<FixedSettingManager>();
  DebugModeManager& debug = services.AddComponent<DebugModeManager>();
  debug.LogEnabled = resources.logEnabled;
  b.refs.debugModeManager = &debug;
  services.AddComponent<GameSprite>();
  services.AddComponent<KuipinListManager>();
  services.AddComponent<MahjongQuizDataManager>();
  services.AddComponent<GameSettingManager>();
  services.AddComponent<TotalGameRecordManager>();
  services.AddComponent<CurrentGameRecordManager>();
  services.AddComponent<TimeAttackRecordManager>();
  services.AddComponent<CurrentScoreViewManager>();
  services.AddComponent<CurrentSceneManager>();
  services.AddComponent<AnimationStateManager>();
  services.AddComponent<CurrentQuizIsAnsweredManager>();
  services.AddComponent<ReviewRequestTimingManager>();
  services.AddComponent<CurrentYakuViewManager>();
  services.AddComponent<AdMobConfig>();
  services.AddComponent<AttAuthorizationManager>();
  services.AddComponent<InterstitialAdFlagManager>();
  services.AddComponent<RewardFlagManager>();
  services.AddComponent<ShowAdTimeManager>();
  services.AddComponent<AdMobInterstitialTimingManager>();
  b.noAdModeManager = &services.AddComponent<NoAdModeManager>();
  AddSelectionServices(services);
  AddEngagementServices(services);
}

void BuildAds(eng::Scene& scene, Built& b) {
  GameObject& ads = scene.CreateObject("AdMob");
  AdMobFacade& facade = ads.AddComponent<AdMobFacade>();
  AdMobBanner& banner = ads.AddComponent<AdMobBanner>();
  AdMobInterstitial& interstitial = ads.AddComponent<AdMobInterstitial>();
  interstitial.facadeObject = &ads;
  AdMobReward& reward = ads.AddComponent<AdMobReward>();
  reward.facadeObject = &ads;
  ads.AddComponent<InterstitialAdFlagObserver>().facadeObject = &ads;
  ads.AddComponent<RewardFlagObserver>().facadeObject = &ads;
  ads.AddComponent<NoAdModeManagerObserver_AdMob>().adMobFacade = &facade;
  facade.adMobBanner = &banner;
  facade.adMobInterstitial = &interstitial;
  facade.adMobReward = &reward;
  b.adMobFacade = &facade;
}

// ---- title ----

void BuildTitle(eng::Scene& scene, Built& b) {
  using B = GameEnum::TitleCanvasButton;
  GameObject& root = ui::MakeScreenRoot(scene, "TitleCanvas", kMenuOrder, true);
  TitleCanvasFacade& facade = AddFacade<TitleCanvasFacade>(root, *b.director);
  AddInitializer<TitleCanvasInitializer>(root);
  b.director->titleCanvasFacade = &facade;

  ui::MakeRect(root, "TitleBand", {ui::kWidth / 2, 1117.5f}, {ui::kWidth, 325}, pal::kFelt);
  ui::MakeText(root, "TitleText", "麻雀点数計算ドリル", {ui::kWidth / 2, 1120}, {680, 90}, ty::kDisplay, pal::kText,
               eng::TextAlign::MiddleCenter, true);
  ui::MakeText(root, "SubtitleText", "Riichi Score Drill", {ui::kWidth / 2, 1050}, {680, 40}, ty::kBody,
               pal::kAccent);
  // "収録" and the count read as one line, centred under the subtitle.
  BuildQuizSumCounter(root, {300, 985, 240, 40}, ty::kCaption);
  ui::MakeText(root, "QuizSumCaption", "収録", {300, 1005}, {90, 40}, ty::kCaption, pal::kTextMuted,
               eng::TextAlign::MiddleRight);

  MenuButton<TitleCanvasButtonEvent>(root, facade, B::START_PRACTICE, "練習をはじめる", {ui::kWidth / 2, 880},
                                     {600, 120}, 40);
  struct Item {
    B value;
    const char* label;
  };
  const Item grid[] = {
      {B::SETTING, "設定"},           {B::RECORD, "成績"},
      {B::SCORE_VIEW, "点数表"},      {B::YAKU_VIEW, "役一覧"},
      {B::VIEW_QUIZ, "問題を見る"},   {B::CREDIT, "クレジット"},
      {B::REVIEW_BUG_REPORT, "レビュー・不具合報告"}, {B::SHARE_THIS_APP, "アプリをシェア"},
      {B::LINK_MARROWIND, "姉妹アプリ Marrowind"},   {B::LINK_TALLYFORGE, "姉妹アプリ Tallyforge"},
  };
  for (int i = 0; i < 10; ++i) {
    const float x = i % 2 == 0 ? 195.0f : 525.0f;
    const float y = 752.0f - 108.0f * static_cast<float>(i / 2);
    const int font = std::string(grid[i].label).size() > 24 ? 24 : 28;
    MenuButton<TitleCanvasButtonEvent>(root, facade, grid[i].value, grid[i].label, {x, y}, {310, ui::kButtonHeight},
                                       font);
  }
  // Legal pages reachable but quiet: a small button in the caption size, with the same press look.
  MenuButton<TitleCanvasButtonEvent>(root, facade, B::PRIVACY_POLICY, "プライバシーポリシー", {ui::kWidth / 2, 198},
                                     {360, 88}, ty::kCaption);

  AddTitleLabels(root, *b.refs.debugModeManager, *b.noAdModeManager);
}

// ---- practice-mode selection ----

void BuildSelectPractice(eng::Scene& scene, Built& b) {
  using B = GameEnum::SelectPracticeCanvasButton;
  GameObject& root = ui::MakeScreenRoot(scene, "SelectPracticeCanvas", kMenuOrder, true);
  SelectPracticeCanvasFacade& facade = AddFacade<SelectPracticeCanvasFacade>(root, *b.director);
  AddInitializer<SelectPracticeCanvasInitializer>(root);
  b.director->selectPracticeCanvasFacade = &facade;

  Heading(root, "練習モード", 1130);
  MenuButton<SelectPracticeCanvasEvent>(root, facade, B::NORMAL_PRACTICE, "通常練習", {ui::kWidth / 2, 900}, {600, 130},
                                        40);
  ui::MakeText(root, "NormalPracticeCaption", "設定した問題を1問ずつじっくり", {ui::kWidth / 2, 810}, {600, 40},
               ty::kCaption, pal::kTextMuted);

  ui::MakeText(root, "TimeAttackCaption", "タイムアタック", {ui::kWidth / 2, 700}, {600, 44}, ty::kBody, pal::kAccent,
               eng::TextAlign::MiddleCenter, true);
  TimeAttackButtonActivator& activator = root.AddComponent<TimeAttackButtonActivator>();
  activator.timeAttackButtons.push_back(&MenuButton<SelectPracticeCanvasEvent>(
      root, facade, B::TIMEATTACK_5Q, "5問", {195, 600}, {310, 110}, 36));
  activator.timeAttackButtons.push_back(&MenuButton<SelectPracticeCanvasEvent>(
      root, facade, B::TIMEATTACK_10Q, "10問", {525, 600}, {310, 110}, 36));
  eng::Text& warning =
      ui::MakeText(root, "warningMessage", "翻・符・点数の出題がすべてオフのため\nタイムアタックは選べません",
                   {ui::kWidth / 2, 600}, {640, 110}, ty::kBody, pal::kAccent);
  warning.gameObject().SetActive(false);
  activator.warningMessage = &warning.gameObject();
  facade.timeAttackButtonActivator = &activator;

  MenuButton<SelectPracticeCanvasEvent>(root, facade, B::BACK_TO_TITLE, "タイトルへ戻る", {ui::kWidth / 2, 200},
                                        {420, ui::kButtonHeight});
}

// ---- credit, review request, sub review request ----

void BuildCredit(eng::Scene& scene, Built& b) {
  using B = GameEnum::CreditCanvasButton;
  GameObject& root = ui::MakeScreenRoot(scene, "CreditCanvas", kMenuOrder, true);
  CreditCanvasFacade& facade = AddFacade<CreditCanvasFacade>(root, *b.director);
  AddInitializer<CreditCanvasInitializer>(root);
  b.director->creditCanvasFacade = &facade;

  GameObject* scaled = nullptr;
  GameObject& content = ui::MakeExpandableContent(root, "CreditContent", scaled);
  facade.objectExpander = &root.AddComponent<ObjectExpander>();
  facade.objectExpander->targetObject = scaled;

  Heading(content, "クレジット", 1130);
  ui::MakeRect(content, "CreditCard", {ui::kWidth / 2, 720}, {640, 640}, pal::kSurface, 20);
  ui::MakeText(content, "CreditText",
               "麻雀点数計算ドリル\n\n"
               "問題データ：収録の全12,175問は\n本アプリの点数計算機で生成・検算しています\n\n"
               "牌の画像：CC0 の牌アートワークをもとに作成\n"
               "効果音：本アプリ用に合成\n"
               "フォント：Noto Sans CJK / IPAゴシック",
               {ui::kWidth / 2, 720}, {600, 600}, ty::kBody, pal::kText);
  // A tap on the app name does nothing; it is kept as a button for the screen's button set.
  GameObject& noAd = content.CreateChild(ButtonName(B::NO_AD_CLICK));
  noAd.transform.localPosition = {ui::kWidth / 2, 980};
  noAd.transform.size = {600, 88};
  noAd.AddComponent<eng::Image>().color = {0, 0, 0, 0};
  noAd.AddComponent<eng::Button>();
  Wire<CreditCanvasEvent>(noAd, facade, B::NO_AD_CLICK);

  MenuButton<CreditCanvasEvent>(content, facade, B::BACK_TO_TITLE, "タイトルへ戻る", {ui::kWidth / 2, 200},
                                {420, ui::kButtonHeight});
}

template <class Facade, class Event, class E>
void BuildReviewLayout(GameObject& root, Facade& facade, const std::string& heading, E back, E review, E bug) {
  GameObject* scaled = nullptr;
  GameObject& content = ui::MakeExpandableContent(root, root.name() + "Content", scaled);
  facade.objectExpander = &root.AddComponent<ObjectExpander>();
  facade.objectExpander->targetObject = scaled;
  Heading(content, heading, 1130);
  ui::MakeRect(content, "ReviewCard", {ui::kWidth / 2, 900}, {640, 260}, pal::kSurface, 20);
  ui::MakeText(content, "ReviewText",
               "いつもご利用ありがとうございます。\nよろしければストアでレビューをお願いします。\n"
               "不具合やご要望もお気軽にお寄せください。",
               {ui::kWidth / 2, 900}, {624, 220}, ty::kBody, pal::kText);
  MenuButton<Event>(content, facade, review, "レビューを書く", {ui::kWidth / 2, 660}, {560, 110}, 36);
  MenuButton<Event>(content, facade, bug, "不具合を報告する", {ui::kWidth / 2, 520}, {560, ui::kButtonHeight});
  MenuButton<Event>(content, facade, back, "戻る", {ui::kWidth / 2, 200}, {420, ui::kButtonHeight});
}

void BuildReviewRequest(eng::Scene& scene, Built& b) {
  using B = GameEnum::ReviewRequestCanvasButton;
  GameObject& root = ui::MakeScreenRoot(scene, "ReviewRequestCanvas", kMenuOrder, true);
  ReviewRequestCanvasFacade& facade = AddFacade<ReviewRequestCanvasFacade>(root, *b.director);
  AddInitializer<ReviewRequestCanvasInitializer>(root);
  b.director->reviewRequestCanvasFacade = &facade;
  BuildReviewLayout<ReviewRequestCanvasFacade, ReviewRequestCanvasEvent>(root, facade, "レビュー・不具合報告",
                                                                         B::BACK_TO_TITLE, B::REVIEW, B::BUG_REPORT);
}

void BuildSubReviewRequest(eng::Scene& scene, Built& b) {
  using B = GameEnum::SubReviewRequestButton;
  GameObject& root = ui::MakeScreenRoot(scene, "SubReviewRequestCanvas", kMenuOrder, true);
  SubReviewRequestFacade& facade = AddFacade<SubReviewRequestFacade>(root, *b.director);
  AddInitializer<SubReviewRequestInitializer>(root);
  BuildReviewLayout<SubReviewRequestFacade, SubReviewRequestEvent>(root, facade, "レビューのお願い", B::BACK,
                                                                   B::REVIEW, B::BUG_REPORT);
}

void BuildNoAdNotice(eng::Scene& scene, Built& b) {
  GameObject& root = ui::MakeScreenRoot(scene, "NoAdCanvas", kNoAdOrder, false);
  NoAdCanvasFacade& facade = root.AddComponent<NoAdCanvasFacade>();
  facade.noAdCanvasFader = &AddFader(root);
  AddInitializer<NoAdCanvasInitializer>(root);
  b.director->noAdCanvasFacade = &facade;
  ui::MakeRect(root, "NoAdCard", {ui::kWidth / 2, 700}, {600, 240}, pal::kSurfaceRaised, 24);
  ui::MakeText(root, "NoAdTitle", "広告非表示", {ui::kWidth / 2, 750}, {560, 60}, ty::kHeading, pal::kAccent,
               eng::TextAlign::MiddleCenter, true);
  ui::MakeText(root, "NoAdText", "ご視聴ありがとうございました。\nしばらく広告が表示されません。",
               {ui::kWidth / 2, 660}, {560, 100}, ty::kBody, pal::kText);
}

// ---- practice quiz screen, quiz display, score table over the answer ----

void BuildPractice(eng::Scene& scene, Built& b) {
  using B = GameEnum::QuizCanvasButton;

  // The shared quiz display: hand, dora, situation line and the three answer panels.
  GameObject& commonRoot = ui::MakeScreenRoot(scene, "CommonQuizCanvas", kQuizDisplayOrder, false);
  const QuizDisplay display = BuildQuizDisplay(commonRoot, {0, 460, ui::kWidth, kQuizDisplayHeight});
  CommonQuizCanvasFacade& common = display.root->AddComponent<CommonQuizCanvasFacade>();
  CanvasFader& commonFader = display.root->AddComponent<CanvasFader>();
  commonFader.targetCanvas = display.root;
  commonFader.targetCanvasGroup = display.root->GetComponent<eng::CanvasGroup>();
  common.canvasFader = &commonFader;
  common.gameDirectorFacade = b.director;
  common.commonQuizSetter = display.commonQuizSetter;
  common.correctFanInfoDisplayer = display.correctFanInfoDisplayer;
  common.correctFuInfoDisplayer = display.correctFuInfoDisplayer;
  common.correctScoreInfoDisplayer = display.correctScoreInfoDisplayer;
  common.commonQuizCanvasObject = display.root;
  common.quizNumberText = display.commonQuizSetter->quizNumberText;
  display.root->AddComponent<CommonQuizCanvasInitializer>().commonQuizCanvasFacade = &common;
  b.director->commonQuizCanvasFacade = &common;

  // The practice screen: statistics strip, answer area and the bottom row.
  GameObject& root = ui::MakeScreenRoot(scene, "QuizCanvas", kQuizOrder, true);
  QuizCanvasFacade& facade = AddFacade<QuizCanvasFacade>(root, *b.director);
  b.director->quizCanvasFacade = &facade;

  GameObject& answers = ui::MakeGroup(root, "answerButtonsObject");
  std::vector<GameObject*> answerButtons;
  std::vector<GameObject*> captions;
  for (int i = 0; i < 4; ++i) {
    const float x = i % 2 == 0 ? 185.0f : 535.0f;
    const float y = i < 2 ? 392.0f : 284.0f;
    const B value = static_cast<B>(i);
    const std::string index = "[" + std::to_string(i) + "]";
    const std::string caption = kChoiceCaptionObjectName + index;
    GameObject& button = ui::MakeAnswerButton(answers, ButtonName(value), caption, kChoiceCaptionTextName + index,
                                              {x, y}, {330, 96});
    Wire<QuizCanvasEvent>(button, facade, value);
    answerButtons.push_back(&button);
    captions.push_back(button.Find(caption));
  }

  GameObject& scoreViewButtons = ui::MakeGroup(root, "scoreViewButtonsObject");
  GameObject& scoreView = MenuButton<QuizCanvasEvent>(scoreViewButtons, facade, B::SHOW_SCORE_VIEW, "点数表確認",
                                                      {ui::kWidth / 2, 338}, {600, 110}, 36);
  GameObject* scoreViewLabel = scoreView.Find("Label");
  scoreViewLabel->SetName("scoreViewButtonText");
  ScoreViewButtonDisplayer& displayer = root.AddComponent<ScoreViewButtonDisplayer>();
  displayer.answerButtonsObject = &answers;
  displayer.scoreViewButtonsObject = &scoreViewButtons;
  displayer.scoreViewButtonText = scoreViewLabel->GetComponent<eng::Text>();
  facade.scoreViewButtonDisplayer = &displayer;

  const StatisticsStrip strip =
      BuildStatisticsStrip(root, {0, 1280 - kStatisticsStripHeight - 12, ui::kWidth, kStatisticsStripHeight},
                           &answers, &scoreViewButtons);
  facade.currentQuizSetter = strip.currentQuizSetter;
  facade.quizResultMarkFlasher = BuildResultMarks(root, answerButtons);
  eng::Text& shareNote = ui::MakeText(answers, "screenshotTextObject", "「シェア」でこの画面を共有できます",
                                      {ui::kWidth / 2, 338}, {640, 60}, ty::kBody, pal::kTextMuted);
  facade.choiceButtonsTextDeleter = AddChoiceButtonsTextDeleter(root, captions, &shareNote.gameObject());
  facade.currentQuizChoiceDisplayer = AddChoiceDisplayer(root, captions, &shareNote.gameObject());

  MenuButton<QuizCanvasEvent>(root, facade, B::BACK_TO_TITLE, "タイトル", {125, 170}, {210, ui::kButtonHeight}, 28);
  GameObject& showAnswer = MenuButton<QuizCanvasEvent>(root, facade, B::SHOW_ANSWER, "答えを見る",
                                                       {ui::kWidth / 2, 170}, {210, ui::kButtonHeight}, 28);
  AddShowAnswerLabel(showAnswer);
  MenuButton<QuizCanvasEvent>(root, facade, B::NEXT_QUIZ, "次の問題", {595, 170}, {210, ui::kButtonHeight}, 28);

  AddInitializer<QuizCanvasInitializer>(root, {&scoreViewButtons, &shareNote.gameObject()});

  // The score table over a shown answer: it covers the quiz display, not the buttons.
  GameObject& tableRoot = ui::MakeScreenRoot(scene, "QuizScoreViewCanvas", kQuizScoreViewOrder, false);
  QuizScoreViewFacade& table = AddFacade<QuizScoreViewFacade>(tableRoot, *b.director);
  AddInitializer<QuizScoreViewInitializer>(tableRoot);
  table.quizScoreViewSetter = BuildQuizScoreTable(tableRoot, {20, 456, ui::kWidth - 40, 724});
  b.director->quizScoreViewFacade = &table;
}

}  // namespace

GameRefs BuildGame(eng::Scene& scene, const GameResources& resources) {
  eng::log::SetEnabled(resources.logEnabled);
  Built b;
  BuildServices(scene, resources, b);
  BuildAds(scene, b);

  GameObject& directorObject = scene.CreateObject("GameDirector");
  b.director = &directorObject.AddComponent<GameDirectorFacade>();
  b.refs.director = b.director;
  b.director->adMobFacade = b.adMobFacade;
  b.adMobFacade->gameDirectorFacade = b.director;
  AddDirectorServices(directorObject, *b.director);

  BuildTitle(scene, b);
  BuildSelectPractice(scene, b);
  BuildPractice(scene, b);
  BuildCredit(scene, b);
  BuildReviewRequest(scene, b);
  BuildSubReviewRequest(scene, b);
  BuildNoAdNotice(scene, b);

  // Nothing in this build has a yaku list; the initializer runs with no root to open.
  directorObject.AddComponent<GameInitializer>();

  if (resources.testAds != nullptr) eng::testads::CreateTestAdCanvas(scene, *resources.testAds);
  return b.refs;
}

}  // namespace rsd
