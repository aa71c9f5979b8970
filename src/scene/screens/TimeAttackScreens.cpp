// The time attack's two screens: the rule screen before a run, and the quiz screen with the
// stopwatch strip, the countdown, the answer area with its penalty effects and the two button rows.
#include <string>
#include <utility>
#include <vector>

#include "flow/TimeAttackScreens.h"
#include "presentation/QuizDisplayBuilder.h"
#include "quizdata/GameSprite.h"
#include "records/GameRecordManagers.h"
#include "records/TimeText.h"
#include "scene/screens/ScreenKit.h"
#include "timeattack/TimeAttackScreenParts.h"
#include "timeattack/TimeAttackTimer.h"

namespace rsd::screens {

namespace {

// The rule screen's reminder of the time to beat, kept on the current run length.
class RuleBestTimeLabel : public eng::Behaviour {
 public:
  eng::Text* label = nullptr;
  void Update(float /*dt*/) override {
    const TimeAttackRuleManager* rule = TimeAttackRuleManager::Instance();
    if (label == nullptr || rule == nullptr || TotalGameRecordManager::Instance() == nullptr) return;
    const float best = BestTimeField(rule->timeAttackRule);
    std::string text = IsNoTime(best) ? std::string(tx::Get(tx::timeattack_best_none))
                                      : tx::Format<tx::timeattack_best>(BestTimeText(best));
    if (text != label->text) label->text = std::move(text);
  }
};

// The hand's place in the shared quiz display, where face-down tiles wait out the countdown.
constexpr float kHandLeft = 20;
constexpr float kHandBottom = 990;
constexpr eng::Vec2 kPlaceholderTile{42, 56};

}  // namespace

void BuildTimeAttackRule(eng::Scene& scene, Built& b) {
  using B = GameEnum::TimeAttackRuleButton;
  GameObject& root = ui::MakeScreenRoot(scene, "TimeAttackRuleCanvas", kMenuOrder, true);
  TimeAttackRuleFacade& facade = AddFacade<TimeAttackRuleFacade>(root, *b.director);
  AddInitializer<TimeAttackRuleInitializer>(root);
  b.director->timeAttackRuleCanvasFacade = &facade;

  Heading(root, tx::timeattack_heading, 1130);
  ui::MakeRect(root, "RuleCard", {ui::kWidth / 2, 800}, {640, 400}, pal::kSurface, 24);
  ui::MakeText(root, "RuleCaption", tx::timeattack_rule_caption, {ui::kWidth / 2, 968}, {560, 40}, ty::kCaption,
               pal::kTextMuted);
  TimeAttackTimeSetter& timeSetter = root.AddComponent<TimeAttackTimeSetter>();
  timeSetter.timeAttackTimeTextComponent = &ui::MakeText(root, "timeAttackTimeTextComponent",
                                                         tx::Format<tx::timeattack_rule_count>(5),
                                                         {ui::kWidth / 2, 875}, {560, 110}, 96, pal::kAccent,
                                                         eng::TextAlign::MiddleCenter, true);
  facade.timeAttackTimeSetter = &timeSetter;
  ui::MakeText(root, "RuleText", tx::timeattack_rule_text,
               {ui::kWidth / 2, 730}, {600, 150}, ty::kCaption, pal::kText);
  RuleBestTimeLabel& best = root.AddComponent<RuleBestTimeLabel>();
  best.label = &ui::MakeText(root, "RuleBestTimeText", "", {ui::kWidth / 2, 640}, {560, 44}, ty::kBody, pal::kTextMuted);

  MenuButton<TimeAttackRuleEvent>(root, facade, B::START_TIMEATTACK, tx::timeattack_start, {ui::kWidth / 2, 490},
                                  {600, 130}, 44);
  MenuButton<TimeAttackRuleEvent>(root, facade, B::BACK_TO_SELECT_PRACTICE, tx::timeattack_back, {ui::kWidth / 2, 200},
                                  {420, ui::kButtonHeight});

  // Why a start press could not begin a run, between the two buttons; hidden until one fails.
  GameObject& notice = ui::MakeGroup(root, "startNoticeObject");
  ui::MakeRect(notice, "StartNoticeCard", {ui::kWidth / 2, 338}, {600, 104}, pal::kSurfaceRaised, 20);
  ui::MakeText(notice, "StartNoticeTitle", tx::timeattack_start_notice_title, {ui::kWidth / 2, 358}, {560, 40},
               ty::kBody, pal::kAccent, eng::TextAlign::MiddleCenter, true);
  facade.startNoticeText = &ui::MakeText(notice, "startNoticeText", "", {ui::kWidth / 2, 317}, {560, 34},
                                         ty::kCaption, pal::kText);
  notice.SetActive(false);
  facade.startNoticeObject = &notice;
}

void BuildTimeAttackQuiz(eng::Scene& scene, Built& b, CommonQuizSetter& quizDisplay) {
  using B = GameEnum::TimeAttackQuizButton;
  GameObject& root = ui::MakeScreenRoot(scene, "TimeAttackQuizCanvas", kQuizOrder, true);
  TimeAttackQuizFacade& facade = AddFacade<TimeAttackQuizFacade>(root, *b.director);
  b.director->timeAttackQuizFacade = &facade;

  // The stopwatch strip: the running time large on the left, the best and the count on the right.
  const float stripY = 1280 - 12 - kStatisticsStripHeight / 2;
  ui::MakeRect(root, "TimerStrip", {ui::kWidth / 2, stripY}, {ui::kWidth - 24, kStatisticsStripHeight + 8},
               pal::kSurface, 18);
  eng::Text& timerText = ui::MakeText(root, "timerText", TimeText(0), {200, stripY}, {340, 76}, 60, pal::kText,
                                      eng::TextAlign::MiddleLeft, true);
  TimeAttackTimerSetter& timerSetter = root.AddComponent<TimeAttackTimerSetter>();
  timerSetter.timerTextComponent = &timerText;
  root.AddComponent<TimeAttackTimerManagerObserver_TimerText>().timerText = &timerText;
  facade.timeAttackTimerSetter = &timerSetter;

  ui::MakeText(root, "BestTimeCaption", tx::timeattack_best_caption, {455, stripY + 21}, {90, 34}, ty::kCaption, pal::kTextMuted,
               eng::TextAlign::MiddleLeft);
  BestTimeTextSetter& bestSetter = root.AddComponent<BestTimeTextSetter>();
  bestSetter.bestTimeTextComponent = &ui::MakeText(root, "bestTimeTextComponent", kNoTimeText, {600, stripY + 21},
                                                   {200, 34}, ty::kBody, pal::kText, eng::TextAlign::MiddleRight);
  facade.bestTimeTextSetter = &bestSetter;
  ui::MakeText(root, "CorrectQuizSumCaption", tx::timeattack_count_caption, {455, stripY - 21}, {90, 34}, ty::kCaption, pal::kTextMuted,
               eng::TextAlign::MiddleLeft);
  CorrectQuizSumSetter& sumSetter = root.AddComponent<CorrectQuizSumSetter>();
  sumSetter.correctQuizSumTextComponent = &ui::MakeText(root, "correctQuizSumTextComponent",
                                                        tx::Format<tx::timeattack_solved_count>(0, 5),
                                                        {600, stripY - 21}, {200, 34}, ty::kBody, pal::kText,
                                                        eng::TextAlign::MiddleRight, true);
  facade.correctQuizSumSetter = &sumSetter;

  // The answer area. Once a quiz is done its buttons go away whole (not only their captions), so
  // the area holds just the score-table button and the run's closing message.
  const AnswerArea area = MakeAnswerArea<TimeAttackQuizEvent>(
      root, facade, {B::ANSWER1, B::ANSWER2, B::ANSWER3, B::ANSWER4}, B::SHOW_SCORE_VIEW, 290);
  facade.scoreViewButtonDisplayer = area.scoreViewButtonDisplayer;
  ArrangeScoreViewBesidePresetLine(*area.scoreViewButtonDisplayer, quizDisplay.presetAnswerText, 290);
  std::vector<GameObject*> triedMarks = BuildTriedMarks(area.buttons);  // under the flashing marks
  facade.quizResultMarkFlasher = BuildResultMarks(root, area.buttons);
  facade.choiceButtonsTextDeleter = AddChoiceButtonsTextDeleter(root, area.buttons, nullptr);
  // The same stated question as in practice; the run's own message takes the verdict's place.
  facade.quizCoach = AddQuizCoach(root, quizDisplay, std::move(triedMarks), {}, nullptr);
  CurrentQuizChoiceDisplayer* choices = AddChoiceDisplayer(root, area.buttons, nullptr);
  facade.currentQuizChoiceDisplayer = choices;
  TimeAttackQuizSetter& quizSetter = root.AddComponent<TimeAttackQuizSetter>();
  quizSetter.answerButtonsObject = area.answers;
  quizSetter.scoreViewButtonsObject = area.scoreViewButtons;
  facade.timeAttackQuizSetter = &quizSetter;
  AnswerButtonsResetter& resetter = root.AddComponent<AnswerButtonsResetter>();
  resetter.answerButtonsObject = area.answers;
  resetter.scoreViewButtonsObject = area.scoreViewButtons;
  facade.answerButtonsResetter = &resetter;
  PenaltyEffectGenerator& penalty = root.AddComponent<PenaltyEffectGenerator>();
  penalty.answerButtons = area.buttons;
  facade.penaltyEffectGenerator = &penalty;

  TextSetter& message = root.AddComponent<TextSetter>();
  message.textComponent = &ui::MakeText(root, "messageText", "", {ui::kWidth / 2, 392}, {680, 64}, 44, pal::kAccent,
                                        eng::TextAlign::MiddleCenter, true);
  facade.messageTextSetter = &message;

  // The countdown over the middle of the screen, and face-down tiles where the hand will be.
  CountDownDisplayer& countdown = root.AddComponent<CountDownDisplayer>();
  countdown.seFacade = b.director->seFacade;
  for (int i = 0; i < 3; ++i) {
    GameObject& digit = root.CreateChild("countDownDigits[" + std::to_string(i) + "]");
    digit.transform.localPosition = {ui::kWidth / 2, 720};
    digit.transform.size = {260, 260};
    eng::Image& disc = digit.AddComponent<eng::Image>();
    disc.color = pal::kSurfaceRaised;
    disc.cornerRadius = 130;
    disc.raycastTarget = false;
    ui::MakeText(digit, "Digit", std::to_string(3 - i), {0, 0}, {260, 260}, 180, pal::kAccent,
                 eng::TextAlign::MiddleCenter, true);
    digit.SetActive(false);
    countdown.countDownDigits.push_back(&digit);
  }
  eng::Text& start = ui::MakeText(root, "startText", tx::timeattack_go, {ui::kWidth / 2, 720}, {640, 140}, 96,
                                  pal::kAccent, eng::TextAlign::MiddleCenter, true);
  start.gameObject().SetActive(false);
  countdown.startText = &start.gameObject();
  facade.countDownDisplayer = &countdown;

  CountDownImagesDisplayer& placeholders = root.AddComponent<CountDownImagesDisplayer>();
  const eng::Sprite* back = &GameSprite::DefaultSprites()[GameSprite::kBackIndex];
  for (int i = 0; i < 14; ++i) {
    GameObject& tile = root.CreateChild("placeHolderHaiImages[" + std::to_string(i) + "]");
    tile.transform.pivot = {0, 0};
    // The winning tile stands apart from the thirteen, as in the hand it stands for.
    tile.transform.localPosition = {kHandLeft + kPlaceholderTile.x * static_cast<float>(i) + (i == 13 ? 12.0f : 0.0f),
                                    kHandBottom};
    tile.transform.size = kPlaceholderTile;
    eng::Image& image = tile.AddComponent<eng::Image>();
    image.sprite = back;
    // Dimmed: a row of bright backs would shout over the countdown.
    image.color = eng::Color::Rgb(255, 255, 255, 0.55f);
    image.raycastTarget = false;
    placeholders.placeHolderHaiImages.push_back(&tile);
  }
  placeholders.quizNumberTextObject =
      &ui::MakeText(root, "quizNumberTextObject", "No.", {140, 1158}, {240, 44}, 28, pal::kText,
                    eng::TextAlign::MiddleLeft)
           .gameObject();
  placeholders.countdownFigureImageObjects = countdown.countDownDigits;
  facade.countDownImagesDisplayer = &placeholders;

  // The bottom row: during a run, stop and (between quizzes) the next quiz; after it, leave or retry.
  TimeAttackButtonsSwitcher& switcher = root.AddComponent<TimeAttackButtonsSwitcher>();
  GameObject& playing = ui::MakeGroup(root, "playingButtons");
  GameObject& finish = ui::MakeGroup(root, "finishButtons");
  MenuButton<TimeAttackQuizEvent>(playing, facade, B::BACK_TO_SELECT_PRACTICE, tx::timeattack_stop, {125, 170},
                                  {210, ui::kButtonHeight}, 28);
  GameObject& next = MenuButton<TimeAttackQuizEvent>(playing, facade, B::NEXT_QUIZ, tx::practice_next_quiz, {478, 170},
                                                     {444, ui::kButtonHeight}, 32);
  MenuButton<TimeAttackQuizEvent>(finish, facade, B::BACK_TO_TITLE, tx::practice_back_to_title, {125, 170},
                                  {210, ui::kButtonHeight}, 28);
  MenuButton<TimeAttackQuizEvent>(finish, facade, B::BACK_TO_SELECT_PRACTICE, tx::timeattack_to_modes, {ui::kWidth / 2, 170},
                                  {210, ui::kButtonHeight}, 28);
  MenuButton<TimeAttackQuizEvent>(finish, facade, B::RETRY, tx::timeattack_retry, {595, 170}, {210, ui::kButtonHeight}, 28);
  switcher.playingButtons = {&playing};
  switcher.finishButtons = {&finish};
  facade.timeAttackButtonsSwitcher = &switcher;
  NextQuestionButtonDisplayer& nextDisplayer = root.AddComponent<NextQuestionButtonDisplayer>();
  // Between quizzes only: during a question the button would do nothing.
  nextDisplayer.nextQuestionButtonText = &next;
  facade.nextQuestionButtonDisplayer = &nextDisplayer;

  TimeAttackQuizInitializer& init = root.AddComponent<TimeAttackQuizInitializer>();
  init.timeAttackQuizCanvas = &root;
  init.unactiveObjects = {area.scoreViewButtons, &finish, &next};
  for (GameObject* button : area.buttons) init.unactiveObjects.push_back(button);
}

}  // namespace rsd::screens
