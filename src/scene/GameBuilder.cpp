#include "scene/GameBuilder.h"
#include "scene/screens/ScreenKit.h"

#include <string>

#include "ads/AdFlags.h"
#include "ads/AdMobAdapters.h"
#include "ads/AdMobConfig.h"
#include "ads/AdMobFacade.h"
#include "ads/AttAuthorizationManager.h"
#include "ads/NoAdModeManager.h"
#include "ads/ShowAdTimeManager.h"
#include "flow/FlowServices.h"
#include "flow/GameDirectorFacade.h"
#include "flow/Screens.h"
#include "persistence/AnimationConfig.h"
#include "persistence/DebugModeManager.h"
#include "persistence/FixedSettingManager.h"
#include "persistence/GameColor.h"
#include "persistence/GameConfig.h"
#include "persistence/GameText.h"
#include "platform/testads/TestAdCreatives.h"
#include "quizdata/GameSprite.h"
#include "quizdata/KuipinListManager.h"
#include "quizdata/MahjongQuizDataManager.h"
#include "records/GameRecordManagers.h"
#include "records/GameSettingManager.h"
#include "timeattack/TimeAttackTimer.h"
#include "scene/QuizLinkOpener.h"
#include "scene/SceneExtras.h"
#include "scene/StoreNotice.h"
#include "scoring/ScoreTable.h"

namespace rsd {

namespace {

using eng::GameObject;
using screens::Built;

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
  services.AddComponent<TimeAttackTimerManager>();
  services.AddComponent<TimeAttackRuleManager>();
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

}  // namespace

GameRefs BuildGame(eng::Scene& scene, const GameResources& resources) {
  eng::log::SetEnabled(resources.logEnabled);
  screens::Built b;
  BuildServices(scene, resources, b);
  BuildAds(scene, b);

  GameObject& directorObject = scene.CreateObject("GameDirector");
  b.director = &directorObject.AddComponent<GameDirectorFacade>();
  b.refs.director = b.director;
  b.director->adMobFacade = b.adMobFacade;
  b.adMobFacade->gameDirectorFacade = b.director;
  AddDirectorServices(directorObject, *b.director);

  using namespace screens;
  BuildTitle(scene, b);
  BuildSelectPractice(scene, b);
  CommonQuizSetter& quizDisplay = BuildCommonQuizDisplay(scene, b);
  BuildPractice(scene, b, quizDisplay);
  BuildReviewDonePanel(scene, b);
  BuildTimeAttackRule(scene, b);
  BuildTimeAttackQuiz(scene, b, quizDisplay);
  BuildCredit(scene, b);
  BuildReviewRequest(scene, b);
  BuildSubReviewRequest(scene, b);
  BuildRecord(scene, b);
  BuildSetting(scene, b);
  BuildNoAdNotice(scene, b);
  BuildScoreView(scene, b);
  GameObject& yakuView = BuildYakuView(scene, b);
  BuildQuizView(scene, b);
  BuildStoreNotice(scene);
  QuizLinkOpener& links = scene.CreateObject("QuizLinkOpener").AddComponent<QuizLinkOpener>();
  links.director = b.director;
  if (resources.quizLink) links.Request(*resources.quizLink);

  // On an object of its own after every screen, so the list's own initializer has run first.
  scene.CreateObject("GameInitializer").AddComponent<GameInitializer>().YakuViewCanvas = &yakuView;

  if (resources.testAds != nullptr) eng::testads::CreateTestAdCanvas(scene, *resources.testAds);
  return b.refs;
}

}  // namespace rsd
