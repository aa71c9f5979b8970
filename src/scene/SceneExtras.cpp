#include "scene/SceneExtras.h"

#include <string>

#include "ads/NoAdModeManager.h"
#include "engagement/AppReview.h"
#include "engagement/ReviewRecords.h"
#include "engagement/ScreenshotShare.h"
#include "flow/FlowServices.h"
#include "flow/GameDirectorFacade.h"
#include "persistence/DebugModeManager.h"
#include "records/GameSettingManager.h"
#include "scene/Ui.h"
#include "scoring/ScoreTable.h"
#include "selection/CurrentQuizChoiceDisplayer.h"
#include "selection/CurrentQuizChoicesManager.h"
#include "selection/CurrentQuizManager.h"
#include "selection/QuizChoicesManager.h"
#include "selection/QuizScoreViewSetter.h"
#include "uikit/sound/Sound.h"

namespace rsd {

namespace pal = ui::palette;
namespace ty = ui::type;

void AddSelectionServices(eng::GameObject& services) {
  services.AddComponent<CurrentQuizManager>();
  services.AddComponent<TargetQuizListManager>();
  services.AddComponent<CurrentQuizChoicesManager>();
  services.AddComponent<QuizChoicesManager>();
}

void AddEngagementServices(eng::GameObject& services) {
  services.AddComponent<UserReviewedManager>();
  services.AddComponent<UserStartAppDateManager>();
  services.AddComponent<LastReviewRequestDatetimeManager>();
}

void AddDirectorServices(eng::GameObject& directorObject, GameDirectorFacade& director) {
  eng::GameObject& sound = directorObject.CreateChild("SEFacade");
  director.seFacade = &AddSEFacadeWithPlayers(sound, [] {
    const GameSettingManager* settings = GameSettingManager::Instance();
    return settings != nullptr && settings->Setting_IsSEOn;
  });

  eng::GameObject& share = directorObject.CreateChild("ScreenshotShareFacade");
  ScreenshotShareFacade& shareFacade = share.AddComponent<ScreenshotShareFacade>();
  shareFacade.screenshotSharer = &share.AddComponent<ScreenshotSharer>();
  director.screenshotShareFacade = &shareFacade;

  eng::GameObject& review = directorObject.CreateChild("AppReviewFacade");
  AppReviewFacade& reviewFacade = review.AddComponent<AppReviewFacade>();
  reviewFacade.appReviewTransitter = &review.AddComponent<AppReviewTransitter>();
  director.appReviewFacade = &reviewFacade;
}

void AddTitleLabels(eng::GameObject& titleRoot, DebugModeManager& debug, NoAdModeManager& noAd) {
  eng::Text& version = ui::MakeText(titleRoot, "versionText", "", {600, 140}, {220, 40}, ty::kCaption,
                                    pal::kTextMuted, eng::TextAlign::MiddleRight);
  version.gameObject().AddComponent<VersionTextSetter>().text = &version;

  eng::Text& testMode = ui::MakeText(titleRoot, "testModeTextObject", tx::title_test_mode, {120, 140}, {220, 40},
                                     ty::kCaption, pal::kAccent, eng::TextAlign::MiddleLeft);
  debug.testModeTextObject = &testMode.gameObject();

  noAd.noAdTillDateTimeTextComponent = &ui::MakeText(titleRoot, "noAdTillDateTimeTextComponent", "",
                                                     {ui::kWidth / 2, 1250}, {680, 36}, ty::kCaption, pal::kAccent);
  noAd.noAdModeTextComponent = &ui::MakeText(titleRoot, "noAdModeTextComponent", "", {ui::kWidth / 2, 1214},
                                             {680, 32}, ty::kCaption, pal::kTextMuted);
}

CurrentQuizChoiceDisplayer* AddChoiceDisplayer(eng::GameObject& host, const std::vector<eng::GameObject*>& captionObjects,
                                               eng::GameObject* screenshotText) {
  CurrentQuizChoiceDisplayer& displayer = host.AddComponent<CurrentQuizChoiceDisplayer>();
  for (std::size_t k = 0; k < captionObjects.size() && k < 4; ++k) {
    const std::string label = std::string(kChoiceCaptionTextName) + "[" + std::to_string(k) + "]";
    if (eng::GameObject* text = captionObjects[k]->Find(label)) {
      displayer.buttonTextComponents[k] = text->GetComponent<eng::Text>();
    }
  }
  displayer.buttonsTextObjects = captionObjects;
  displayer.screenshotButtonTextObject = screenshotText;
  return &displayer;
}

QuizScoreViewSetter* BuildQuizScoreTable(eng::GameObject& root, eng::Rect area) {
  const float cx = area.x + area.w / 2;
  // A square backing in the screen colour, so nothing of the quiz beneath shows at the rounded corners.
  ui::MakeRect(root, "QuizScoreViewBacking", {cx, area.y + area.h / 2}, {area.w, area.h}, pal::kBackground);
  QuizScoreViewSetter& setter = root.AddComponent<QuizScoreViewSetter>();
  LayOutScoreTable(root, area, setter);
  // Between the non-dealer's names and the legend, in the highlight's colour.
  setter.kiriageNoteText = &ui::MakeText(root, "kiriageNoteText", "", {cx, area.y + 134}, {area.w - 40, 76},
                                         ty::kCaption, pal::kAccent);
  return &setter;
}

void LayOutScoreTable(eng::GameObject& root, eng::Rect area, ScoreTableLabels& setter) {
  const float cx = area.x + area.w / 2;
  const float top = area.y + area.h;
  ui::MakeRect(root, "QuizScoreViewPanel", {cx, area.y + area.h / 2}, {area.w, area.h}, pal::kSurfaceRaised, 24,
               true);
  setter.titleTextComponent = &ui::MakeText(root, "titleTextComponent", "", {cx, top - 48}, {area.w - 40, 56},
                                            ty::kHeading, pal::kText, eng::TextAlign::MiddleCenter, true);

  // Four columns with the same margin inside the panel on both sides.
  constexpr float kLabelX = 50;
  constexpr float kColumnX[4] = {156, 308, 460, 612};
  constexpr float kColumnW = 152;
  constexpr tx::Id kHanNames[4] = {tx::scoretable_han_1, tx::scoretable_han_2, tx::scoretable_han_3,
                                   tx::scoretable_han_4};
  for (int k = 0; k < 4; ++k) {
    ui::MakeText(root, std::string("HanHeader[") + std::to_string(k) + "]", kHanNames[k], {kColumnX[k], top - 118},
                 {kColumnW, 40}, ty::kCaption, pal::kAccent, eng::TextAlign::MiddleCenter, true);
  }
  struct Block {
    tx::Id who;
    const char* suffix;
    float y;
    TextRow* score;
    TextRow* tsumo;
    TextRow* name;
  };
  const Block blocks[2] = {
      {tx::scoretable_dealer, "_parent", top - 190, &setter.scoreTextComponents_parent,
       &setter.tsumoScoreTextComponents_parent, &setter.fuchouTextComponents_parent},
      {tx::scoretable_non_dealer, "_child", top - 410, &setter.scoreTextComponents_child,
       &setter.tsumoScoreTextComponents_child, &setter.fuchouTextComponents_child},
  };
  for (const Block& block : blocks) {
    eng::Text& who = ui::MakeText(root, std::string("WhoLabel") + block.suffix, "", {kLabelX, block.y - 40},
                                  {60, 120}, ty::kHeading, pal::kText, eng::TextAlign::MiddleCenter, true);
    // One kanji fills the narrow column at the heading size; the two Latin letters need a smaller one.
    who.Bind([&who, id = block.who] {
      who.fontSize = tx::CurrentLanguage() == tx::Language::Japanese ? ty::kHeading : ty::kBody;
      return std::string(tx::Get(id));
    });
    for (int k = 0; k < 4; ++k) {
      const std::string index = "[" + std::to_string(k) + "]";
      (*block.score)[k] = &ui::MakeText(root, std::string("scoreTextComponents") + block.suffix + index, "",
                                        {kColumnX[k], block.y}, {kColumnW, 44}, ty::kBody, pal::kText,
                                        eng::TextAlign::MiddleCenter, true);
      (*block.tsumo)[k] = &ui::MakeText(root, std::string("tsumoScoreTextComponents") + block.suffix + index, "",
                                        {kColumnX[k], block.y - 42}, {kColumnW, 34}, ty::kCaption, pal::kTextMuted);
      (*block.name)[k] = &ui::MakeText(root, std::string("fuchouTextComponents") + block.suffix + index, "",
                                       {kColumnX[k], block.y - 106}, {kColumnW, 70}, score::kNameFontSize,
                                       pal::kTextMuted);
    }
  }
  ui::MakeRect(root, "QuizScoreViewDivider", {cx, top - 344}, {area.w - 60, 2}, pal::kSurface);
  ui::MakeText(root, "QuizScoreViewNote", tx::scoretable_legend, {cx, area.y + 40},
               {area.w - 40, 36}, ty::kCaption, pal::kTextMuted);
}

void ShowAnswerButtonLabel::Update(float /*dt*/) {
  if (showAnswerButtonText == nullptr || !CurrentSceneManager::HasInstance()) return;
  const bool questionOpen = IsQuestionOpen(CurrentSceneManager::Instance()->currentGameScene);
  showAnswerButtonText->text = tx::Get(questionOpen ? tx::practice_show_answer : tx::practice_share);
}

void AddShowAnswerLabel(eng::GameObject& showAnswerButton) {
  eng::GameObject* label = showAnswerButton.Find("Label");
  if (label == nullptr) return;
  label->SetName("showAnswerButtonText");
  showAnswerButton.AddComponent<ShowAnswerButtonLabel>().showAnswerButtonText = label->GetComponent<eng::Text>();
}

}  // namespace rsd
