#pragma once
// Flow state shared between the director's sequences and the screens: which screen is up, the two
// locks against overlapping sequences, and the answered flags of the current quiz.
#include "engine/DateTime.h"
#include "engine/Singleton.h"
#include "quizdata/GameEnum.h"
#include "quizdata/Questions.h"

namespace rsd {

class CurrentSceneManager : public eng::SingletonService<CurrentSceneManager> {
 public:
  void Awake() override { CheckInstance(); }
  GameEnum::GameScene currentGameScene = GameEnum::GameScene::TITLE;
};

// A practice question waits for an answer press.
inline bool IsQuestionOpen(GameEnum::GameScene s) { return QuestionOfScene(s).has_value() && !IsTimeAttackQuestion(s); }

class AnimationStateManager : public eng::SingletonService<AnimationStateManager> {
 public:
  void Awake() override { CheckInstance(); }
  // Input lock: held for a whole screen change; every director handler drops presses meanwhile.
  bool IsAnimating_StartPractice = false;
  // Mark lock: held while a result mark flashes over an answer button.
  bool isAnimating_FlashMark = false;
};

class CurrentQuizIsAnsweredManager : public eng::SingletonService<CurrentQuizIsAnsweredManager> {
 public:
  void Awake() override { CheckInstance(); }
  bool IsAnswered = false;
  bool IsCorrect = false;
  bool IsScored = false;
};

// A review-request timing that no flow reads or writes: the review screen is reached only from the
// title.
class ReviewRequestTimingManager : public eng::SingletonService<ReviewRequestTimingManager> {
 public:
  void Awake() override { CheckInstance(); }
  GameEnum::ReviewRequestTiming reviewRequestTiming = GameEnum::ReviewRequestTiming::NORMAL_PRACTICE;
};

// When the last interstitial was shown; no flow reads or writes it (the practice spacing lives in
// ShowAdTimeManager).
class AdMobInterstitialTimingManager : public eng::SingletonService<AdMobInterstitialTimingManager> {
 public:
  void Awake() override { CheckInstance(); }
  eng::DateTime lastShowInterstitialDateTime = eng::DateTime::MinValue();
};

// The page of the yaku list; kept between visits for the whole run, never stored.
class CurrentYakuViewManager : public eng::SingletonService<CurrentYakuViewManager> {
 public:
  void Awake() override { CheckInstance(); }
  // One page back / forward; the first and the last page stay where they are.
  void Previous() {
    if (CurrentYakuView > GameEnum::CurrentYakuView::_1FAN && CurrentYakuView <= GameEnum::CurrentYakuView::YAKUMAN) {
      CurrentYakuView = static_cast<GameEnum::CurrentYakuView>(ToInt(CurrentYakuView) - 1);
    }
  }
  void Following() {
    if (CurrentYakuView < GameEnum::CurrentYakuView::YAKUMAN) {
      CurrentYakuView = static_cast<GameEnum::CurrentYakuView>(ToInt(CurrentYakuView) + 1);
    }
  }
  GameEnum::CurrentYakuView CurrentYakuView = GameEnum::CurrentYakuView::_1FAN;
};

// Holds one of the two locks for the sequence that takes it and clears it when that sequence ends,
// whichever way it ends (a failing step included), so a fault can never leave the game deaf to input.
class LockHold {
 public:
  explicit LockHold(bool AnimationStateManager::*flag) : flag_(flag) {
    AnimationStateManager::Instance()->*flag_ = true;
  }
  LockHold(const LockHold&) = delete;
  LockHold& operator=(const LockHold&) = delete;
  ~LockHold() {
    if (AnimationStateManager::HasInstance()) AnimationStateManager::Instance()->*flag_ = false;
  }

 private:
  bool AnimationStateManager::*flag_;
};

}  // namespace rsd
