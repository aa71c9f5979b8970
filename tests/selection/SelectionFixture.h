#pragma once
// A scene with the services selection reads, over a quiz list the test writes directly.
#include <string>
#include <vector>

#include "persistence/DebugModeManager.h"
#include "persistence/GameColor.h"
#include "persistence/GameConfig.h"
#include "platform/headless/Harness.h"
#include "quizdata/KuipinListManager.h"
#include "quizdata/MahjongQuizDataManager.h"
#include "records/GameRecordManagers.h"
#include "records/GameSettingManager.h"
#include "selection/CurrentQuizChoicesManager.h"
#include "selection/CurrentQuizManager.h"
#include "selection/QuizChoicesManager.h"

namespace rsd::testing {


// A quiz with the given han, rounded fu and shape. Yaku default to riichi plus (fan - 1) dora.
inline QuizData MakeQuiz(int num, int fan, int fu, bool parent = false, bool tsumo = false,
                         std::vector<YakuEntry> yaku = {}, std::vector<TileList> melds = {}) {
  QuizData q;
  q.quizNum = num;
  q.jikaze = parent ? GameEnum::Kaze::TON : GameEnum::Kaze::SHAH;
  q.agariHai = tsumo ? "5pT" : "5pL";
  q.orgFanSum = fan;
  q.orgFloorFu = fu;
  q.orgBeforeFu = fu;
  q.furoHaiList = std::move(melds);
  if (yaku.empty()) {
    if (fan >= 100) {
      yaku = {{40, 13}};
    } else {
      yaku = {{1, 1}};
      if (fan > 1) yaku.push_back({52, fan - 1});
    }
  }
  q.orgYakuList = std::move(yaku);
  return q;
}

class SelectionScene {
 public:
  explicit SelectionScene(std::uint64_t seed = 12345) : h(nullptr, seed) {
    eng::GameObject& o = h.scene().CreateObject("Services");
    o.AddComponent<GameConfig>();
    o.AddComponent<GameColor>();
    debug = &o.AddComponent<DebugModeManager>();
    kuipin = &o.AddComponent<KuipinListManager>();
    data = &o.AddComponent<MahjongQuizDataManager>();
    settings = &o.AddComponent<GameSettingManager>();
    total = &o.AddComponent<TotalGameRecordManager>();
    run = &o.AddComponent<CurrentGameRecordManager>();
    target = &o.AddComponent<TargetQuizListManager>();
    current = &o.AddComponent<CurrentQuizManager>();
    lists = &o.AddComponent<QuizChoicesManager>();
    choices = &o.AddComponent<CurrentQuizChoicesManager>();
    // Services are found by lookup; the first frame (loading, settings) is not run here.
  }
  eng::headless::Harness h;
  DebugModeManager* debug;
  KuipinListManager* kuipin;
  MahjongQuizDataManager* data;
  GameSettingManager* settings;
  TotalGameRecordManager* total;
  CurrentGameRecordManager* run;
  TargetQuizListManager* target;
  CurrentQuizManager* current;
  QuizChoicesManager* lists;
  CurrentQuizChoicesManager* choices;
};

}  // namespace rsd::testing
