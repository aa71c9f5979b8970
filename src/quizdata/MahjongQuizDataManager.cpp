#include "quizdata/MahjongQuizDataManager.h"

#include <cstdio>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "persistence/DebugModeManager.h"
#include "persistence/FixedSettingManager.h"
#include "quizdata/KuipinListManager.h"

namespace rsd {

namespace {

void StoreCount(int count) {
  if (FixedSettingManager* fixed = FixedSettingManager::Instance()) fixed->QuizSum = count;
}

bool KuipinCheckOn() {
  DebugModeManager* debug = DebugModeManager::Instance();
  return debug != nullptr && debug->KuipinCheck;
}

}  // namespace

void MahjongQuizDataManager::Start() {
  scene().StartSequence(Load(), &gameObject(), "MahjongQuizDataManager.Load");
  eng::log::Write("Start終了");
}

void MahjongQuizDataManager::Update(float /*deltaSeconds*/) { quizSum = static_cast<int>(quizDataList.size()); }

std::string MahjongQuizDataManager::NowText() const {
  const eng::Clock* clock = ports().clock;
  if (clock == nullptr) return {};
  const eng::DateTime now = clock->NowLocal();
  char text[40];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d %d:%02d:%02d", now.Year(), now.Month(), now.Day(), now.Hour(),
                now.Minute(), now.Second());
  return text;
}

eng::Task MahjongQuizDataManager::Load() {
  eng::log::Write("読み込み開始" + NowText());
  longestYakuNameLength = 0;
  longestYakuNameText.clear();
  longestYakuNameQuizIndex = -1;
  quizDataList = std::vector<QuizData>();
  isDataLoaded = false;
  loadError.reset();

  const eng::TextResources* texts = ports().text;
  const std::optional<std::string> handText = texts ? texts->Load(kHandResource) : std::nullopt;
  const std::optional<std::string> answerText = texts ? texts->Load(kAnswerResource) : std::nullopt;
  if (!handText || !answerText) {
    QuizParseError error;
    error.file = !handText ? "agari_app" : "answer_app";
    error.field = "resource";
    error.reason = std::string("text resource missing: ") + (!handText ? kHandResource : kAnswerResource);
    eng::log::Write("読み込み失敗 " + error.ToString());
    loadError = std::move(error);
    co_return;
  }
  const std::vector<std::string_view> handLines = SplitLines(*handText);
  const std::vector<std::string_view> answerLines = SplitLines(*answerText);
  quizDataList.reserve(handLines.size());

  const bool kuipinCheck = KuipinCheckOn();
  KuipinListManager* kuipin = kuipinCheck ? KuipinListManager::Instance() : nullptr;

  for (std::size_t i = 0; i < handLines.size(); ++i) {
    const int quizNum = static_cast<int>(i);
    if (handLines[i].empty()) break;
    // An empty answer line is a missing one too: an answer file one line short ends in exactly that.
    if (i >= answerLines.size() || answerLines[i].empty()) {
      QuizParseError error{quizNum + 1, "answer_app", "line", "the answer file has no line for this hand line"};
      eng::log::Write("読み込み失敗 " + error.ToString());
      loadError = std::move(error);
      co_return;
    }

    QuizLineResult result = ParseQuizLines(handLines[i], answerLines[i], quizNum);
    for (const std::string& line : result.logLines) eng::log::Write(line);
    if (!result.ok) {
      eng::log::Write("読み込み失敗 " + result.error.ToString());
      loadError = std::move(result.error);
      co_return;
    }
    if (result.yakuIsList) {
      const int length = YakuNamesLength(result.quiz.orgYakuList);
      if (length > longestYakuNameLength) {
        longestYakuNameText = YakuNamesText(result.quiz.orgYakuList);
        longestYakuNameQuizIndex = quizNum;
        longestYakuNameLength = length;
      }
    }
    const bool isKuipin = result.quiz.orgTokushuAgari == GameEnum::TokushuAgari::KUIPINFU;
    quizDataList.push_back(std::move(result.quiz));
    if (kuipin != nullptr && isKuipin) kuipin->kuipinList.push_back(quizNum);
    StoreCount(static_cast<int>(quizDataList.size()));
    if (i % 100 == 0) co_await eng::NextFrame();
  }

  eng::log::Write("読み込み完了" + NowText());
  eng::log::Write("最長役名" + longestYakuNameText);
  eng::log::Write("問題番号" + std::to_string(longestYakuNameQuizIndex));
  isDataLoaded = true;
  StoreCount(static_cast<int>(quizDataList.size()));
}

}  // namespace rsd
