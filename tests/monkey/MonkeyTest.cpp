// Random presses on whatever a finger could reach, with random waits and frame lengths, across
// restarts with random settings (see Monkey::Run). After every step the records must be
// consistent; every so often the game must come to rest with both locks clear, the screens of its
// state fully on show, no mark left over and something left to press.
//
// RSD_MONKEY_PRESSES (default 40000) and RSD_MONKEY_SEED (default fixed) set the run; a failure
// prints both with the last actions, and the same pair replays the same run.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Support.h"
#include "ads/AdMobFacade.h"
#include "ads/NoAdModeManager.h"
#include "flow/FlowServices.h"
#include "flow/GameDirectorFacade.h"
#include "persistence/DebugModeManager.h"
#include "platform/headless/HeadlessPorts.h"
#include "quizdata/MahjongQuizDataManager.h"
#include "quizdata/Questions.h"
#include "records/GameRecordManagers.h"
#include "records/GameSettingManager.h"
#include "scene/GameHarness.h"
#include "selection/CurrentQuizChoicesManager.h"
#include "selection/CurrentQuizManager.h"
#include "AnswerRows.h"

namespace rsd {
namespace {

using Scene = GameEnum::GameScene;

long EnvLong(const char* name, long fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return fallback;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  return (end != nullptr && *end == '\0' && value > 0) ? value : fallback;
}


template <GameEnumType E>
E RandomValue(std::mt19937_64& rng) {
  const auto& entries = EnumInfo<E>::entries;
  const std::size_t count = std::size(entries);
  return static_cast<E>(entries[std::uniform_int_distribution<std::size_t>(0, count - 1)(rng)].value);
}

// Lifetime totals when the current run of the app started: the counters of the run must account
// for exactly what the lifetime record gained since.
struct Baseline {
  int questions = 0;
  int correct = 0;
};

// The record rules that hold whatever was pressed. Empty when all hold, else what broke.
std::string CheckRecords(const Baseline& base, int bankSize, bool full) {
  const TotalGameRecordManager& t = *TotalGameRecordManager::Instance();
  const CurrentGameRecordManager& r = *CurrentGameRecordManager::Instance();
  std::ostringstream why;
  const auto& recent = t.ResultsList_Recent100;
  const std::size_t expectedRecent = static_cast<std::size_t>(std::min(t.TotalQuestionSum, 100));
  if (t.TotalQuestionSum < 0 || t.TotalCorrectSum < 0 || t.TotalCorrectSum > t.TotalQuestionSum) {
    why << "totals " << t.TotalCorrectSum << "/" << t.TotalQuestionSum;
  } else if (recent.size() != expectedRecent) {
    why << "recent list holds " << recent.size() << " results for " << t.TotalQuestionSum << " quizzes";
  } else if (t.LongestConsecutiveCorrectAnswers < t.ConsecutiveCorrectAnswersSum) {
    why << "longest run " << t.LongestConsecutiveCorrectAnswers << " < current run " << t.ConsecutiveCorrectAnswersSum;
  } else if (t.ConsecutiveCorrectAnswersSum > t.TotalCorrectSum) {
    why << "current run " << t.ConsecutiveCorrectAnswersSum << " > correct total " << t.TotalCorrectSum;
  } else if (r.TotalQuestionSum_CurrentGame != t.TotalQuestionSum - base.questions ||
             r.TotalCorrectSum_CurrentGame != t.TotalCorrectSum - base.correct) {
    why << "this run counts " << r.TotalCorrectSum_CurrentGame << "/" << r.TotalQuestionSum_CurrentGame
        << " but the lifetime record grew by " << t.TotalCorrectSum - base.correct << "/"
        << t.TotalQuestionSum - base.questions;
  } else if (r.AnswerQuizSum_Ad < 0 || r.AnswerQuizSum_Ad > r.TotalQuestionSum_CurrentGame) {
    // Every completed quiz is a recorded one; interstitials only take away.
    why << "interstitial counter " << r.AnswerQuizSum_Ad << " with " << r.TotalQuestionSum_CurrentGame
        << " quizzes recorded in this run";
  } else if (r.LastAnswerQuizIndex < -1 || r.LastAnswerQuizIndex >= bankSize) {
    why << "last answered quiz " << r.LastAnswerQuizIndex;
  } else if (t.TimeAttackBestTime_5Q <= 0 || t.TimeAttackBestTime_10Q <= 0) {
    why << "best times " << t.TimeAttackBestTime_5Q << ", " << t.TimeAttackBestTime_10Q;
  }
  if (!why.str().empty() || !full) return why.str();

  // The run of correct answers is the run of trues at the front of the recent list.
  const std::size_t run = static_cast<std::size_t>(t.ConsecutiveCorrectAnswersSum);
  const std::size_t leading =
      static_cast<std::size_t>(std::find(recent.begin(), recent.end(), false) - recent.begin());
  if (leading != std::min(run, recent.size())) {
    why << "current run " << run << " but the recent list starts with " << leading << " correct results";
  } else if (t.TotalQuestionSum <= 100 &&
             std::count(recent.begin(), recent.end(), true) != static_cast<long>(t.TotalCorrectSum)) {
    why << "recent list has " << std::count(recent.begin(), recent.end(), true) << " correct results, total says "
        << t.TotalCorrectSum;
  }
  const auto& numbers = t.CorrectQuizNumberList;
  if (why.str().empty()) {
    if (!std::is_sorted(numbers.begin(), numbers.end()) ||
        std::adjacent_find(numbers.begin(), numbers.end()) != numbers.end()) {
      why << "correct-quiz list not ascending and unique";
    } else if (!numbers.empty() && (numbers.front() < 0 || numbers.back() >= bankSize)) {
      why << "correct-quiz list holds " << numbers.front() << " .. " << numbers.back();
    } else if (static_cast<long>(numbers.size()) > t.TotalCorrectSum || numbers.empty() != (t.TotalCorrectSum == 0)) {
      why << numbers.size() << " quizzes in the correct-quiz list for " << t.TotalCorrectSum << " correct results";
    }
  }
  return why.str();
}

// What the stored record says now, as a restart would read it.
std::string CheckStored(const eng::headless::MemoryStore& store) {
  const TotalGameRecordManager& t = *TotalGameRecordManager::Instance();
  const auto& durable = store.durable();
  auto storedInt = [&](const char* key) -> long {
    const auto it = durable.find(key);
    if (it == durable.end() || !std::holds_alternative<std::int32_t>(it->second)) return -1;
    return std::get<std::int32_t>(it->second);
  };
  std::ostringstream why;
  // Absent keys are fine only while nothing has been recorded.
  const long questions = storedInt("TotalQuestionSumPrefsKey");
  const long correct = storedInt("TotalCorrectSumPrefsKey");
  const long run = storedInt("ConsecutiveCorrectAnswersPrefsKey");
  if (t.TotalQuestionSum > 0 && (questions != t.TotalQuestionSum || correct != t.TotalCorrectSum ||
                                 run != t.ConsecutiveCorrectAnswersSum)) {
    why << "flushed record " << correct << "/" << questions << " run " << run << ", in memory " << t.TotalCorrectSum
        << "/" << t.TotalQuestionSum << " run " << t.ConsecutiveCorrectAnswersSum;
  }
  return why.str();
}

// The screen roots each state shows once every transition has ended.
std::set<std::string> ScreensOf(Scene s) {
  switch (s) {
    case Scene::TITLE: return {"TitleCanvas"};
    case Scene::SELECT_PRACTICE: return {"SelectPracticeCanvas"};
    case Scene::QUIZ_FAN:
    case Scene::QUIZ_FU:
    case Scene::QUIZ_SCORE:
    case Scene::SHOW_ANSWER: return {"QuizCanvas", "commonQuizCanvasObject"};
    case Scene::QUIZ_SCORE_VIEW: return {"QuizCanvas", "commonQuizCanvasObject", "QuizScoreViewCanvas"};
    case Scene::TIME_ATTACK_RULE: return {"TimeAttackRuleCanvas"};
    case Scene::TIME_ATTACK_COUNTDOWN: return {"TimeAttackQuizCanvas"};
    case Scene::QUIZ_FAN_TIME_ATTACK:
    case Scene::QUIZ_FU_TIME_ATTACK:
    case Scene::QUIZ_SCORE_TIME_ATTACK:
    case Scene::SHOW_ANSWER_TIME_ATTACK:
    case Scene::SHOW_RECORD_TIME_ATTACK: return {"TimeAttackQuizCanvas", "commonQuizCanvasObject"};
    case Scene::QUIZ_SCORE_VIEW_TIME_ATTACK:
      return {"TimeAttackQuizCanvas", "commonQuizCanvasObject", "QuizScoreViewCanvas"};
    case Scene::CREDIT: return {"CreditCanvas"};
    case Scene::REVIEW_REQUEST: return {"ReviewRequestCanvas"};
    case Scene::SETTING1:
    case Scene::SETTING2: return {"SettingCanvas"};
    case Scene::CONFIRM_RECORD: return {"RecordCanvas"};
    case Scene::SCORE_VIEW: return {"ScoreViewCanvas"};
    case Scene::YAKU_VIEW: return {"YakuViewCanvas"};
    case Scene::QUIZ_VIEW: return {"QuizViewCanvas", "commonQuizCanvasObject"};
    case Scene::REVIEW_DONE: return {"QuizCanvas"};
    default: return {"?" + ToString(s)};
  }
}

// Before each start on the shipped bank, a hand missed two days before the run's clock, so the
// review button is live and its short sessions (the hand and its yaku) run out; the first start
// also gets twenty hands answered right the day before (not due yet), enough for a weakest
// concept to be offered.
void SeedReviewHistory(eng::headless::MemoryStore& store, int segment) {
  const std::int64_t start = eng::DateTime::FromCivil(2026, 1, 1, 0, 0, 0, eng::DateTimeKind::Utc).Ticks();
  const auto add = [&](int quiz, bool missed, std::int64_t daysBefore) {
    const std::int64_t attempt = store.history().NextAttempt();
    for (int q = 0; q < 3; ++q) {
      store.history().Add(support::Answer(attempt, quiz, static_cast<eng::Question>(q), !missed || q != 0)
                              .At(start - daysBefore * eng::DateTime::kTicksPerDay));
    }
  };
  if (segment == 0) {
    for (int n = 0; n < 20; ++n) add(n * 7, false, 1);
  }
  add(200 + segment * 11, true, 2);
  store.Flush();
}

const std::vector<std::string> kScreenRoots = {
    "TitleCanvas",  "SelectPracticeCanvas", "QuizCanvas",      "commonQuizCanvasObject", "QuizScoreViewCanvas",
    "CreditCanvas", "ReviewRequestCanvas",  "SubReviewRequestCanvas", "NoAdCanvas", "TimeAttackRuleCanvas",
    "TimeAttackQuizCanvas", "SettingCanvas", "RecordCanvas", "ScoreViewCanvas", "YakuViewCanvas",
    "QuizViewCanvas"};

// The answer button `b` (0-3) of the quiz screen of state `s`.
std::string AnswerButtonName(Scene s, int b) {
  return IsTimeAttackQuestion(s) ? ToQualifiedString(static_cast<GameEnum::TimeAttackQuizButton>(b + 1))
                                 : ToQualifiedString(static_cast<GameEnum::QuizCanvasButton>(b));
}

// After the record screen's delete: an empty record in memory and on disk.
std::string CheckDeleted(const eng::headless::MemoryStore& store) {
  const TotalGameRecordManager& t = *TotalGameRecordManager::Instance();
  const CurrentGameRecordManager& r = *CurrentGameRecordManager::Instance();
  std::ostringstream why;
  if (t.TotalQuestionSum != 0 || t.TotalCorrectSum != 0 || !t.ResultsList_Recent100.empty() ||
      !t.CorrectQuizNumberList.empty() || t.ConsecutiveCorrectAnswersSum != 0 ||
      t.LongestConsecutiveCorrectAnswers != 0 || t.TimeAttackBestTime_5Q != TotalGameRecordManager::kNoTime ||
      t.TimeAttackBestTime_10Q != TotalGameRecordManager::kNoTime) {
    why << "the record is not empty after its deletion";
  } else if (r.TotalQuestionSum_CurrentGame != 0 || r.AnswerQuizSum_Ad != 0 || r.LastAnswerQuizIndex != -1) {
    why << "this run's counters were not reset with the record";
  } else {
    const auto it = store.durable().find("TotalQuestionSumPrefsKey");
    if (it == store.durable().end() || std::get<std::int32_t>(it->second) != 0) why << "the deletion was not flushed";
  }
  return why.str();
}

// The settings page of the state is the one on show, fully and alone: the first page in SETTING1,
// one of the later pages in SETTING2.
std::string CheckSettingPage(GameHarness& game, Scene s) {
  if (s != Scene::SETTING1 && s != Scene::SETTING2) return {};
  int shownPages = 0;
  bool shownIsRight = false;
  for (int page = 1;; ++page) {
    const eng::GameObject* o = game.Find("setting" + std::to_string(page) + "Object");
    if (o == nullptr) break;
    if (!o->activeSelf()) continue;
    ++shownPages;
    shownIsRight = eng::headless::EffectiveAlpha(*o) >= 1.0f && ((page == 1) == (s == Scene::SETTING1));
  }
  if (shownPages != 1 || !shownIsRight) return "state " + ToString(s) + " does not show its own page alone";
  return {};
}

struct Coverage {
  std::map<std::string, long> scenes;
  std::map<std::string, long> pressed;
  long fullScreenAdsShown = 0;
  long frames = 0;
  long settles = 0;
  long quizzesRecorded = 0;
  long sceneObjects = 0;
  long rewardsRequested = 0;
  long adFreePeriods = 0;
  long quizNumbersTyped = 0;
  long quizNumbersShown = 0;
};

class Monkey {
 public:
  Monkey(std::uint64_t seed, long presses) : seed_(seed), presses_(presses), rng_(seed) {}

  // Runs every segment; empty when nothing broke. Segments 0 to 4 are restarts on one store with
  // the shipped bank (segment 2 pressing from the first frame on, while the title fades in and the
  // bank loads); segment 5 starts afresh on a bank of 40 quizzes, which a player works through.
  std::string Run(Coverage& coverage) {
    auto store = std::make_shared<eng::headless::MemoryStore>();
    const int segments = 6;
    long done = 0;
    for (int segment = 0; segment < segments && failure_.empty(); ++segment) {
      const long count = segment + 1 == segments ? presses_ - done : presses_ / segments;
      if (segment == 5) store = std::make_shared<eng::headless::MemoryStore>();
      RunSegment(segment, store, count, coverage);
      done += count;
    }
    return failure_;
  }

 private:
  static int LineCount(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  }

  void RunSegment(int segment, const std::shared_ptr<eng::headless::MemoryStore>& store, long count,
                  Coverage& coverage) {
    const bool early = segment == 2;
    const bool smallBank = segment == 5;
    // A restart sees only what was flushed.
    store->DropPending();
    if (segment < 5) SeedReviewHistory(*store, segment);
    GameHarnessOptions options;
    options.store = store;
    options.seed = seed_ * 31 + static_cast<std::uint64_t>(segment);
    options.logEnabled = false;
    if (smallBank) {
      options.handText = support::ShippedBankFirstLines("agari_app.txt", 40);
      options.answerText = support::ShippedBankFirstLines("answer_app.txt", 40);
      bankSize_ = 40;
    } else {
      bankSize_ = LineCount(support::ShippedBankFirstLines("agari_app.txt", 1 << 30));
    }
    GameHarness game(options);
    // Rewarded videos in these segments: a short ad-free period, so it also runs out.
    const bool rewards = segment == 1 || segment == 3;
    rewards_ = rewards;
    if (rewards) game.game.debugModeManager->isDebugNoAdReward = true;
    buttons_.clear();
    segment_ = segment;
    if (early) {
      game.Boot();
    } else {
      game.BootToTitle();
      if (!Expect(game.CurrentScene() == Scene::TITLE && !game.InputLocked(), game,
                  "the title is not idle after start-up")) {
        return;
      }
    }
    const TotalGameRecordManager& total = *TotalGameRecordManager::Instance();
    if (segment > 0 && !smallBank &&
        !Expect(total.TotalQuestionSum == lastTotals_.questions && total.TotalCorrectSum == lastTotals_.correct, game,
                "the record read after the restart differs from the one before it")) {
      return;
    }
    Baseline base{total.TotalQuestionSum, total.TotalCorrectSum};
    long recordedBeforeDeletes = 0;
    RandomSettings(segment);
    coverage.sceneObjects = 0;
    game.scene().Visit([&](eng::GameObject&) { ++coverage.sceneObjects; });

    for (long i = 0; i < count && failure_.empty(); ++i) {
      step_ = i;
      const int recordedBefore = total.TotalQuestionSum;
      const bool adFreeBefore = NoAdModeManager::Instance()->IsNoAdMode;
      const long shownBefore = game.adNetwork.stats().shows;
      // Besides the settings screen's reward button, the video now and then starts over any screen.
      if (rewards && rest_(rng_) < 0.0005 && game.adNetwork.CurrentlyShowing() == eng::testads::Showing::None) {
        Note("rewarded video requested");
        game.game.director->adMobFacade->ShowNoAdReward();
        ++coverage.rewardsRequested;
      }
      Act(game, coverage);
      Wait(game, coverage);
      if (adFreeBefore && NoAdModeManager::Instance()->IsNoAdMode &&
          game.adNetwork.CurrentlyShowing() == eng::testads::Showing::Interstitial &&
          game.adNetwork.stats().shows > shownBefore) {
        Fail(game, "an interstitial opened during the ad-free period");
        break;
      }
      // A deletion empties the record and this run's counters; counting starts again from zero.
      if (total.TotalQuestionSum < recordedBefore) {
        if (const std::string why = CheckDeleted(*store); !why.empty()) {
          Fail(game, why);
          break;
        }
        recordedBeforeDeletes += recordedBefore - base.questions;
        base = {};
      }
      // One press finishes, reveals or leaves at most one quiz.
      if (!Expect(total.TotalQuestionSum - recordedBefore <= 1, game,
                  std::to_string(total.TotalQuestionSum - recordedBefore) + " quizzes recorded by one press")) {
        break;
      }
      const int failures = game.scene().sequenceFailures();
      if (!Expect(failures == 0, game, "a sequence failed")) break;
      const bool full = i % 64 == 0;
      if (const std::string why = CheckRecords(base, bankSize_, full); !why.empty()) {
        Fail(game, "record: " + why);
        break;
      }
      if (i % 1000 == 0) {
        if (const std::string why = CheckStored(*store); !why.empty()) {
          Fail(game, "store: " + why);
          break;
        }
      }
      if (rest_(rng_) < 0.004) Settle(game, coverage);
    }
    if (failure_.empty()) Settle(game, coverage);
    lastTotals_ = {total.TotalQuestionSum, total.TotalCorrectSum};
    coverage.quizzesRecorded += recordedBeforeDeletes + total.TotalQuestionSum - base.questions;
    coverage.fullScreenAdsShown += game.adNetwork.stats().shows;
    coverage.adFreePeriods += game.adNetwork.stats().rewardsIssued;
  }

  // The settings a settings screen could leave behind: every question switch, pool, scope and
  // order, answer forms and house rules. Saved, so the next restart starts from them.
  void RandomSettings(int segment) {
    GameSettingManager& s = *GameSettingManager::Instance();
    if (segment == 0) return;  // the defaults first
    s.Setting_FanPractice = RandomValue<GameEnum::Setting_FanPractice>(rng_);
    s.Setting_FuPractice = RandomValue<GameEnum::Setting_FuPractice>(rng_);
    s.Setting_ScorePractice = RandomValue<GameEnum::Setting_ScorePractice>(rng_);
    if (segment == 5) {  // every question asked, unanswered quizzes first: the small bank runs out
      s.Setting_FanPractice = GameEnum::Setting_FanPractice::On;
      s.Setting_FuPractice = GameEnum::Setting_FuPractice::On;
      s.Setting_ScorePractice = GameEnum::Setting_ScorePractice::On;
    }
    if (segment == 4) {  // nothing asked: every quiz opens on its answer
      s.Setting_FanPractice = GameEnum::Setting_FanPractice::OffWithoutShow;
      s.Setting_FuPractice = GameEnum::Setting_FuPractice::OffWithShow;
      s.Setting_ScorePractice = GameEnum::Setting_ScorePractice::OffWithShow;
    }
    s.setting_QuizSum = RandomValue<GameEnum::Setting_QuizSum>(rng_);
    s.setting_QuizScope = RandomValue<GameEnum::Setting_QuizScope>(rng_);
    s.setting_QuizOrder =
        segment == 5 ? GameEnum::Setting_QuizOrder::NOT_ANSWER : RandomValue<GameEnum::Setting_QuizOrder>(rng_);
    s.setting_FuAnswerType = RandomValue<GameEnum::Setting_FuAnswerType>(rng_);
    s.setting_ScoreAnswerType = RandomValue<GameEnum::Setting_ScoreAnswerType>(rng_);
    s.Setting_IsSEOn = coin_(rng_) < 0.5;
    s.Setting_IsKiriageManganOn = coin_(rng_) < 0.5;
    s.Setting_IsKuitanOn = coin_(rng_) < 0.5;
    s.Setting_IsTsumoPinfuOn = coin_(rng_) < 0.5;
    s.SaveData();
    settingsNote_ = "fan " + ToString(s.Setting_FanPractice) + ", fu " + ToString(s.Setting_FuPractice) + ", score " +
                    ToString(s.Setting_ScorePractice) + ", pool " + ToString(s.setting_QuizSum) + ", scope " +
                    ToString(s.setting_QuizScope) + ", order " + ToString(s.setting_QuizOrder);
  }

  // Every button on screen that takes presses, whether or not something lies over it: the tap
  // lands on whatever is on top, as a finger's would. The scene's buttons are listed once; the
  // game creates none later.
  std::vector<eng::GameObject*> Targets(GameHarness& game) {
    if (buttons_.empty()) {
      game.scene().Visit([&](eng::GameObject& o) {
        if (o.GetComponent<eng::Button>() != nullptr) buttons_.push_back(&o);
      });
    }
    std::vector<eng::GameObject*> out;
    for (eng::GameObject* o : buttons_) {
      const eng::Button* b = o->GetComponent<eng::Button>();
      if (!o->destroyed() && b != nullptr && b->enabled && b->interactable && eng::headless::IsVisible(*o)) {
        out.push_back(o);
      }
    }
    return out;
  }

  void Note(std::string what) {
    recent_.push_back(std::to_string(segment_) + ":" + std::to_string(step_) + " " + std::move(what));
    if (recent_.size() > 24) recent_.pop_front();
  }

  // The quiz browser's number field: a number of the bank now and then, otherwise any mix of
  // digits, signs, blanks, letters and wide digits, then the end of the edit as the window sends it.
  bool TypeIntoTheQuizNumberField(GameHarness& game, Coverage& coverage) {
    eng::GameObject* o = game.Find("inputField");
    eng::InputField* field = o != nullptr ? o->GetComponent<eng::InputField>() : nullptr;
    if (field == nullptr || !eng::headless::IsVisible(*o)) return false;
    std::string text;
    if (coin_(rng_) < 0.4) {
      text = std::to_string(std::uniform_int_distribution<int>(0, 12200)(rng_));
    } else {
      static const std::vector<std::string> pieces = {"0", "1", "2", "5", "9", "+", "-", " ", ".", "a", "２", "\t",
                                                      "2147483648", "12175"};
      const int n = std::uniform_int_distribution<int>(0, 6)(rng_);
      for (int k = 0; k < n; ++k) text += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(rng_)];
    }
    Note("type '" + text + "'");
    const int before = CurrentQuizManager::Instance()->currentQuizNumber;
    field->Focus();
    field->Insert(text);
    field->EndEdit();
    ++coverage.quizNumbersTyped;
    if (CurrentQuizManager::Instance()->currentQuizNumber != before) ++coverage.quizNumbersShown;
    return true;
  }

  void Act(GameHarness& game, Coverage& coverage) {
    const Scene scene = game.CurrentScene();
    coverage.scenes[ToString(scene)] += 1;
    // Most time-attack runs are raced: the countdown waited out, answers and the next quiz pressed
    // at once, so runs get finished; the rest are fidgeted through like any other screen.
    if (scene == Scene::TIME_ATTACK_COUNTDOWN && lastScene_ != scene) racing_ = coin_(rng_) < 0.7;
    lastScene_ = scene;
    if (racing_ && scene == Scene::TIME_ATTACK_COUNTDOWN) {
      Note("wait out the countdown");
      return;
    }
    const double roll = coin_(rng_);
    // Typing mostly while the browser is up, now and then while it fades (the entry is dropped then).
    if (game.CurrentScene() == Scene::QUIZ_VIEW && roll > (game.InputLocked() ? 0.95 : 0.6) &&
        TypeIntoTheQuizNumberField(game, coverage)) {
      return;
    }
    if (game.CurrentScene() == Scene::YAKU_VIEW && roll > 0.8) {
      // A drag on the list.
      game.scene().Visit([&](eng::GameObject& o) {
        if (auto* s = o.GetComponent<eng::ScrollRect>(); s != nullptr && o.activeInHierarchy()) {
          s->ScrollBy(static_cast<float>(std::uniform_real_distribution<double>(-600, 600)(rng_)));
        }
      });
      Note("scroll the yaku list");
      return;
    }
    if (roll < 0.03) {
      // A tap anywhere on the canvas.
      const eng::Vec2 p{static_cast<float>(std::uniform_real_distribution<double>(0, 720)(rng_)),
                        static_cast<float>(std::uniform_real_distribution<double>(0, 1280)(rng_))};
      Note("tap " + std::to_string(p.x) + "," + std::to_string(p.y));
      game.scene().PointerDown(p);
      game.scene().PointerUp(p);
      return;
    }
    std::vector<eng::GameObject*> targets = Targets(game);
    // The settings screen's reward button only where rewards belong: elsewhere the ad-free period
    // it earns would keep every interstitial away for the rest of the segment.
    if (!rewards_) {
      std::erase_if(targets, [](const eng::GameObject* o) { return o->name() == "SettingCanvasButton.NO_AD_REWARD"; });
    }
    // Deleting the record also resets the interstitial count, so it happens in the last two
    // segments only.
    if (segment_ < 4) {
      std::erase_if(targets, [](const eng::GameObject* o) { return o->name() == "RecordCanvasButton.DELETE_CONFIRM_OK"; });
    }
    if (targets.empty()) {
      Note("nothing to press");
      return;
    }
    eng::GameObject* target = targets[std::uniform_int_distribution<std::size_t>(0, targets.size() - 1)(rng_)];
    // Half the time an open question gets its right answer, so quizzes get finished and the
    // interstitial count advances as it does for a real player.
    const bool racedAnswer = racing_ && IsTimeAttackQuestion(scene) && roll < 0.85;
    if (racing_ && scene == Scene::SHOW_ANSWER_TIME_ATTACK && roll < 0.8) {
      if (eng::GameObject* o = game.Find("TimeAttackQuizButton.NEXT_QUIZ"); o != nullptr && eng::headless::IsVisible(*o)) {
        target = o;
      }
    }
    if (roll < 0.35 || racedAnswer) {
      if (const auto right = RightAnswer(game)) {
        if (eng::GameObject* o = game.Find(*right); o != nullptr && eng::headless::IsVisible(*o)) {
          target = o;
        }
      }
    }
    // A review run is a few hands and ends on its own screen: most presses that would leave it
    // halfway go on to its next hand instead, so runs reach that screen whatever else the screens
    // hold.
    if (CurrentQuizManager::Instance()->fixedPool && target->name() == "QuizCanvasButton.BACK_TO_TITLE" && roll < 0.8) {
      if (eng::GameObject* o = game.Find("QuizCanvasButton.NEXT_QUIZ"); o != nullptr && eng::headless::IsVisible(*o)) {
        target = o;
      }
    }
    // The settings, record and look-up screens hold many buttons that keep the player there, and
    // the title leads to them too: a share of their presses leave, and some of the title's start
    // practice, so practice (and with it the interstitials) keeps its share of the run; some of the
    // practice selection's start the review, so its sessions get finished too.
    if (roll >= 0.35 && roll < 0.85) {
      const Scene s = game.CurrentScene();
      const bool menu = s == Scene::SETTING1 || s == Scene::SETTING2 || s == Scene::CONFIRM_RECORD;
      const char* back = s == Scene::SCORE_VIEW ? "ScoreViewCanvasButton.BACK_TO_TITLE"
                         : s == Scene::YAKU_VIEW ? "YakuViewCanvasButton.BACK_TO_TITLE"
                         : s == Scene::QUIZ_VIEW ? "QuizViewButton.BACK"
                         : menu && roll < 0.6    ? (s == Scene::CONFIRM_RECORD ? "RecordCanvasButton.BACK_TO_TITLE"
                                                                               : "SettingCanvasButton.BACK_TO_TITLE")
                         : s == Scene::TITLE && roll < 0.45 ? "TitleCanvasButton.START_PRACTICE"
                         : s == Scene::SELECT_PRACTICE && roll < 0.45 ? "SelectPracticeCanvasButton.REVIEW"
                                                                      : nullptr;
      if (eng::GameObject* o = back != nullptr ? game.Find(back) : nullptr; o != nullptr && eng::headless::IsVisible(*o)) {
        target = o;
      }
    }
    const eng::Vec2 centre = target->WorldRect().Center();
    coverage.pressed[target->name()] += 1;
    if (roll > 0.98) {
      // Held over a few frames, released either on the button or somewhere else.
      const int frames = std::uniform_int_distribution<int>(1, 8)(rng_);
      const bool offTarget = coin_(rng_) < 0.5;
      Note("hold " + target->name() + " for " + std::to_string(frames) + " frames" +
           (offTarget ? ", release off" : ""));
      game.scene().PointerDown(centre);
      for (int f = 0; f < frames; ++f) Frame(game, coverage, eng::headless::Harness::kFrame);
      game.scene().PointerUp(offTarget ? eng::Vec2{centre.x + 400, centre.y + 500} : centre);
      return;
    }
    Note("press " + target->name());
    game.scene().PointerDown(centre);
    game.scene().PointerUp(centre);
  }

  std::optional<std::string> RightAnswer(GameHarness& game) {
    const Scene s = game.CurrentScene();
    const std::optional<Question> q = QuestionOfScene(s);
    const int n = q ? CurrentQuizChoicesManager::Instance()->CorrectButton(*q) : -1;
    if (n < 0 || n > 3) return std::nullopt;
    return AnswerButtonName(s, n);
  }

  void Frame(GameHarness& game, Coverage& coverage, double dt) {
    game.Step(dt);
    ++coverage.frames;
  }

  // The press is routed in the next frame; then maybe more time passes, in frames of uneven
  // length (a busy phone drops frames).
  void Wait(GameHarness& game, Coverage& coverage) {
    Frame(game, coverage, eng::headless::Harness::kFrame);
    const double roll = coin_(rng_);
    if (roll < 0.6) return;
    if (roll < 0.88) {
      const int frames = std::uniform_int_distribution<int>(1, 2)(rng_);
      for (int f = 0; f < frames; ++f) Frame(game, coverage, eng::headless::Harness::kFrame);
      Note("wait " + std::to_string(frames) + " frames");
      return;
    }
    // Longer waits come in long frames: the game must not depend on the frame rate.
    const double seconds = std::uniform_real_distribution<double>(0.2, 2.5)(rng_);
    for (double waited = 0; waited < seconds;) {
      const double dt = std::uniform_real_distribution<double>(0.1, 0.5)(rng_);
      Frame(game, coverage, dt);
      waited += dt;
    }
    Note("wait " + std::to_string(seconds) + " s");
  }

  // Lets the game come to rest: both locks must clear within a few seconds, every screen of the
  // state must be up and no other, and a question must offer its four answers.
  void Settle(GameHarness& game, Coverage& coverage) {
    ++coverage.settles;
    Note("settle");
    double waited = 0;
    while ((game.InputLocked() || game.MarkLocked()) && waited < 10.0) {
      Frame(game, coverage, 0.1);
      waited += 0.1;
    }
    if (!Expect(!game.InputLocked(), game, "the input lock is still set after 10 s")) return;
    if (!Expect(!game.MarkLocked(), game, "the mark lock is still set after 10 s")) return;
    // Fades that run without a lock (the score table closing on the next quiz) end within one
    // fade duration.
    for (int f = 0; f < 11; ++f) Frame(game, coverage, 0.1);

    const Scene s = game.CurrentScene();
    std::set<std::string> shown;
    for (const std::string& name : kScreenRoots) {
      const eng::GameObject* root = game.Find(name);
      if (root != nullptr && root->activeInHierarchy()) shown.insert(name);
    }
    const std::set<std::string> expected = ScreensOf(s);
    if (shown != expected) {
      std::string list;
      for (const auto& n : shown) list += " " + n;
      Fail(game, "state " + ToString(s) + " shows" + list);
      return;
    }
    if (const std::string why = CheckSettingPage(game, s); !why.empty()) {
      Fail(game, why);
      return;
    }
    for (const std::string& name : shown) {
      if (eng::headless::EffectiveAlpha(*game.Find(name)) < 1.0f) {
        Fail(game, name + " stays at opacity " + std::to_string(eng::headless::EffectiveAlpha(*game.Find(name))));
        return;
      }
    }
    // A mark shows only while its flash runs, on either quiz screen; a penalty effect lives for
    // its second only.
    std::string leftOver;
    game.scene().Visit([&](eng::GameObject& o) {
      const bool mark = o.name().starts_with("correctMarks[") || o.name().starts_with("wrongMarks[");
      if ((mark || o.name() == "PenaltyEffect") && !o.destroyed() && eng::headless::IsVisible(o)) leftOver = o.name();
    });
    if (!leftOver.empty()) {
      Fail(game, leftOver + " is still shown after its time");
      return;
    }
    // A full-screen ad covers everything until its close button is pressed; a rewarded video
    // offers its close button once the countdown has run.
    if (game.adNetwork.CurrentlyShowing() == eng::testads::Showing::Interstitial) {
      if (!game.PressableButton("TestAdInterstitialClose")) Fail(game, "an interstitial is up but " + game.lastError);
      return;
    }
    if (game.adNetwork.CurrentlyShowing() == eng::testads::Showing::Rewarded) {
      for (int f = 0; f < 70 && !game.PressableButton("TestAdRewardedClose"); ++f) Frame(game, coverage, 0.1);
      if (!game.PressableButton("TestAdRewardedClose")) Fail(game, "a rewarded video is up but " + game.lastError);
      return;
    }
    if (QuestionOfScene(s)) {
      // Four answers to choose from, each labelled, no two alike.
      std::set<std::string> labels;
      for (int b = 0; b < 4; ++b) {
        const std::string name = AnswerButtonName(s, b);
        if (!game.PressableButton(name)) {
          Fail(game, "a question is open but " + game.lastError);
          return;
        }
        const eng::GameObject* label = game.Find(name)->Find("buttonTextComponents[" + std::to_string(b) + "]");
        labels.insert(label != nullptr ? label->GetComponent<eng::Text>()->text : std::string());
      }
      if (labels.size() != 4 || labels.count("") != 0) {
        std::string list;
        for (const auto& l : labels) list += " [" + l + "]";
        Fail(game, "the open question offers" + list);
        return;
      }
    }
    if ((s == Scene::SHOW_ANSWER || s == Scene::QUIZ_SCORE_VIEW || s == Scene::SHOW_ANSWER_TIME_ATTACK ||
         s == Scene::SHOW_RECORD_TIME_ATTACK || s == Scene::QUIZ_SCORE_VIEW_TIME_ATTACK || s == Scene::QUIZ_VIEW) &&
        (!game.IsVisible("scoreTextComponent") || game.TextOf("scoreTextComponent").empty())) {
      Fail(game, "the answer is shown without its score");
      return;
    }
    bool pressable = false;
    for (eng::GameObject* o : Targets(game)) {
      if (game.scene().HitTest(o->WorldRect().Center()) == o->GetComponent<eng::Button>()) pressable = true;
    }
    Expect(pressable, game, "nothing on screen can be pressed");
  }

  bool Expect(bool ok, GameHarness& game, const std::string& what) {
    if (!ok) Fail(game, what);
    return ok;
  }

  void Fail(GameHarness& game, const std::string& what) {
    if (!failure_.empty()) return;
    std::ostringstream out;
    out << what << "\n  at segment " << segment_ << ", press " << step_ << ", state "
        << ToString(game.CurrentScene()) << (game.InputLocked() ? ", input lock set" : "")
        << (game.MarkLocked() ? ", mark lock set" : "") << "\n  settings: " << settingsNote_
        << "\n  replay: RSD_MONKEY_SEED=" << seed_ << " RSD_MONKEY_PRESSES=" << presses_ << "\n  last actions:";
    for (const auto& a : recent_) out << "\n    " << a;
    failure_ = out.str();
  }

  std::uint64_t seed_;
  long presses_;
  std::mt19937_64 rng_;
  std::uniform_real_distribution<double> coin_{0.0, 1.0};
  std::uniform_real_distribution<double> rest_{0.0, 1.0};
  std::deque<std::string> recent_;
  std::vector<eng::GameObject*> buttons_;
  std::string failure_;
  std::string settingsNote_ = "defaults";
  Baseline lastTotals_;
  int segment_ = 0;
  bool rewards_ = false;
  long step_ = 0;
  Scene lastScene_ = Scene::TITLE;
  bool racing_ = false;
  int bankSize_ = 0;
};

TEST(Monkey, RandomPressesKeepTheGameResponsiveAndTheRecordsConsistent) {
  const long presses = EnvLong("RSD_MONKEY_PRESSES", 40000);
  const auto seed = static_cast<std::uint64_t>(EnvLong("RSD_MONKEY_SEED", 20261223));
  std::cout << "monkey: seed " << seed << ", " << presses << " presses\n";

  const auto began = std::chrono::steady_clock::now();
  Coverage coverage;
  Monkey monkey(seed, presses);
  const std::string failure = monkey.Run(coverage);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

  std::cout << "monkey: " << coverage.frames << " frames, " << coverage.settles << " rests, "
            << coverage.quizzesRecorded << " quizzes recorded, " << coverage.fullScreenAdsShown
            << " full-screen ads, " << coverage.adFreePeriods << " rewards for " << coverage.rewardsRequested
            << " rewarded videos asked for, " << coverage.sceneObjects
            << " scene objects, " << coverage.quizNumbersTyped << " quiz numbers typed ("
            << coverage.quizNumbersShown << " shown), " << seconds << " s\n  states:";
  for (const auto& [name, n] : coverage.scenes) std::cout << " " << name << "=" << n;
  std::cout << "\n";
  ASSERT_TRUE(failure.empty()) << failure;

  // A long run must have reached every screen of the game and the paths through a quiz (a run is
  // fixed by its seed, so this holds or fails the same way every time); a short one only has to
  // stay sound.
  if (presses >= 20000) {
    for (const char* s : {"TITLE", "SELECT_PRACTICE", "QUIZ_FAN", "QUIZ_FU", "QUIZ_SCORE", "SHOW_ANSWER",
                          "QUIZ_SCORE_VIEW", "CREDIT", "REVIEW_REQUEST", "TIME_ATTACK_RULE", "TIME_ATTACK_COUNTDOWN",
                          "QUIZ_FAN_TIME_ATTACK", "SHOW_ANSWER_TIME_ATTACK", "SHOW_RECORD_TIME_ATTACK",
                          "QUIZ_SCORE_VIEW_TIME_ATTACK", "SETTING1", "SETTING2", "CONFIRM_RECORD",
                          "SCORE_VIEW", "YAKU_VIEW", "QUIZ_VIEW", "REVIEW_DONE"}) {
      EXPECT_GT(coverage.scenes[s], 0) << s << " never reached";
    }
    for (const char* b : {"TitleCanvasButton.SHARE_THIS_APP", "QuizCanvasButton.SHOW_ANSWER",
                          "QuizCanvasButton.SHOW_SCORE_VIEW", "ReviewRequestCanvasButton.REVIEW",
                          "CreditCanvasButton.NO_AD_CLICK", "TestAdInterstitialClose", "TestAdRewardedClose",
                          "TimeAttackQuizButton.RETRY", "TimeAttackQuizButton.BACK_TO_SELECT_PRACTICE",
                          "TimeAttackQuizButton.BACK_TO_TITLE", "TimeAttackQuizButton.SHOW_SCORE_VIEW",
                          "TestAdBanner", "RecordCanvasButton.DELETE_CONFIRM_OK", "SettingCanvasButton.NO_AD_REWARD",
                          "SettingCanvasButton.RESET_SETTING",
                          "ScoreViewCanvasButton.FOLLOWING_FU", "YakuViewCanvasButton.FOLLOWING_FAN",
                          "YakuViewCanvasButton.RIHCHI", "QuizViewButton.NEXT_QUIZ", "QuizViewButton.RULE_DEPENDENT_ONLY",
                          "RecordCanvasButton.SHOW_WEAK_POINTS", "RecordCanvasButton.CLOSE_WEAK_POINTS",
                          "RecordCanvasButton.SHOW_RECALL", "RecordCanvasButton.CLOSE_RECALL",
                          "SelectPracticeCanvasButton.REVIEW"}) {
      EXPECT_GT(coverage.pressed[b], 0) << b << " never pressed";
    }
    EXPECT_GT(coverage.fullScreenAdsShown, 0);
    EXPECT_GT(coverage.adFreePeriods, 0);
    EXPECT_GT(coverage.quizNumbersShown, 0);
    EXPECT_GT(coverage.quizNumbersTyped, coverage.quizNumbersShown);
  }
}

}  // namespace
}  // namespace rsd
