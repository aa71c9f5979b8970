#include "flow/BrowsingScreens.h"

#include <charconv>
#include <limits>

#include "flow/FlowServices.h"
#include "flow/GameDirectorFacade.h"
#include "persistence/GameConfig.h"
#include "records/GameSettingManager.h"
#include "scoring/ScoreTable.h"

namespace rsd {

void ShowPageButton(eng::GameObject* button, const eng::Text* label) {
  if (button != nullptr && label != nullptr) button->SetActive(!label->text.empty());
}

// ---- score-table browser ----

void ScoreViewCanvasFacade::SetScoreView() {
  eng::log::Trace(ClassName(), "SetScoreView");
  if (captionText != nullptr) {
    const GameSettingManager* settings = GameSettingManager::Instance();
    captionText->text = score::ScoreTableCaption(settings != nullptr && settings->Setting_IsKiriageManganOn);
  }
  if (scoreViewSetter == nullptr) return;
  scoreViewSetter->Set();
  ShowPageButton(previousButtonObject, scoreViewSetter->previousButtonText);
  ShowPageButton(followingButtonObject, scoreViewSetter->followingButtonText);
}

void ScoreViewCanvasFacade::OnClick(GameEnum::ScoreViewCanvasButton button) {
  if (gameDirectorFacade != nullptr) gameDirectorFacade->OnClick(button);
}

// ---- yaku list ----

std::string YakuViewSetter::PreviousLabel(GameEnum::CurrentYakuView page) {
  using P = GameEnum::CurrentYakuView;
  switch (page) {
    case P::_2FAN: return "<< 1翻役";
    case P::_3FAN: return "<< 2翻役";
    case P::_6FAN: return "<< 3翻役";
    case P::YAKUMAN: return "<< 6翻役";
    default: return "";
  }
}

std::string YakuViewSetter::FollowingLabel(GameEnum::CurrentYakuView page) {
  using P = GameEnum::CurrentYakuView;
  switch (page) {
    case P::_1FAN: return "2翻役 >>";
    case P::_2FAN: return "3翻役 >>";
    case P::_3FAN: return "6翻役 >>";
    case P::_6FAN: return "役満 >>";
    default: return "";
  }
}

void YakuViewSetter::Set() {
  eng::log::Trace("YakuViewSetter", "Set");
  for (eng::ScrollRect* scroll : scrollRects) {
    if (scroll == nullptr) continue;
    scroll->verticalNormalizedPosition = 1.0f;
    scroll->Apply();
  }
  const GameEnum::CurrentYakuView page = CurrentYakuViewManager::Instance()->CurrentYakuView;
  for (eng::GameObject* o : yakuViewObjects) {
    if (o != nullptr) o->SetActive(false);
  }
  const std::size_t index = static_cast<std::size_t>(ToInt(page));
  if (index < yakuViewObjects.size() && yakuViewObjects[index] != nullptr) yakuViewObjects[index]->SetActive(true);
  if (previousButtonText != nullptr) previousButtonText->text = PreviousLabel(page);
  if (followingButtonText != nullptr) followingButtonText->text = FollowingLabel(page);
}

void YakuViewCanvasFacade::SetYakuView() {
  eng::log::Trace(ClassName(), "SetYakuView");
  if (yakuViewSetter == nullptr) return;
  yakuViewSetter->Set();
  ShowPageButton(previousButtonObject, yakuViewSetter->previousButtonText);
  ShowPageButton(followingButtonObject, yakuViewSetter->followingButtonText);
}

void YakuViewCanvasFacade::OnClick(GameEnum::YakuViewCanvasButton button) {
  if (gameDirectorFacade != nullptr) gameDirectorFacade->OnClick(button);
}

// ---- quiz browser ----

void InputFieldResetter::Reset() {
  eng::log::Trace("InputFieldResetter", "Reset");
  if (inputField != nullptr) inputField->text.clear();
}

std::string QuizViewFacade::RefusalText(QuizNumberRefusal reason) {
  switch (reason) {
    case QuizNumberRefusal::STILL_LOADING:
      return "問題データを読み込み中です\nしばらくしてからもう一度どうぞ";
    case QuizNumberRefusal::NOT_LOADED:
      return "この番号の問題は読み込めていません";
    case QuizNumberRefusal::OUT_OF_RANGE:
    default: {
      const GameConfig* config = GameConfig::Instance();
      const int all = config != nullptr ? config->AllQuizSum : 0;
      return "1〜" + score::GroupThousands(all) + "の番号を入力してください";
    }
  }
}

void QuizViewFacade::RefreshCanvas() {
  eng::log::Trace(ClassName(), "RefreshCanvas");
  if (inputFieldResetter != nullptr) inputFieldResetter->Reset();
}

void QuizViewFacade::EnableOutOfRangeMessage(bool v, QuizNumberRefusal reason) {
  eng::log::Trace(ClassName(), "EnableOutOfRangeMessage");
  if (v && outOfRangeMessageText != nullptr) outOfRangeMessageText->text = RefusalText(reason);
  if (outOfRangeMessageObject != nullptr) outOfRangeMessageObject->SetActive(v);
  if (v && inputFieldResetter != nullptr) inputFieldResetter->Reset();
}

void QuizViewFacade::OnQuizeViewNumberInputFieldOnEndEdit(const std::string& inputText) {
  eng::log::Trace(ClassName(), "OnQuizeViewNumberInputFieldOnEndEdit");
  if (gameDirectorFacade != nullptr) gameDirectorFacade->OnQuizeViewNumberInputFieldOnEndEdit(inputText);
}

void QuizViewFacade::OnClick(GameEnum::QuizViewButton button) {
  eng::log::Trace(ClassName(), "OnClick");
  if (gameDirectorFacade != nullptr) gameDirectorFacade->OnClick(button);
}

void QuizViewNumInputFieldOnEditEndEvent::OnEndEdit() {
  const std::string text = inputField != nullptr ? inputField->text : std::string();
  eng::log::Write("inputField.text = " + text);
  if (quizViewFacade != nullptr) quizViewFacade->OnQuizeViewNumberInputFieldOnEndEdit(text);
}

std::optional<std::int32_t> ParseQuizNumber(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  // Read as 64 bits so the 32-bit bounds, the negative one included, are checked exactly.
  std::int64_t magnitude = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace rsd
