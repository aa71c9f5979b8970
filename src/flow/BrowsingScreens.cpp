#include "flow/BrowsingScreens.h"

#include <charconv>
#include <limits>

#include "flow/FlowServices.h"
#include "flow/GameDirectorFacade.h"
#include "persistence/GameConfig.h"
#include "records/GameSettingManager.h"
#include "scoring/ScoreTable.h"
#include "text/Text.h"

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
    case P::_2FAN: return tx::Format<tx::yaku_list_previous_page>(1);
    case P::_3FAN: return tx::Format<tx::yaku_list_previous_page>(2);
    case P::_6FAN: return tx::Format<tx::yaku_list_previous_page>(3);
    case P::YAKUMAN: return tx::Format<tx::yaku_list_previous_page>(6);
    default: return "";
  }
}

std::string YakuViewSetter::FollowingLabel(GameEnum::CurrentYakuView page) {
  using P = GameEnum::CurrentYakuView;
  switch (page) {
    case P::_1FAN: return tx::Format<tx::yaku_list_following_page>(2);
    case P::_2FAN: return tx::Format<tx::yaku_list_following_page>(3);
    case P::_3FAN: return tx::Format<tx::yaku_list_following_page>(6);
    case P::_6FAN: return std::string(tx::Get(tx::yaku_list_following_yakuman));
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
      return std::string(tx::Get(tx::quiz_browser_still_loading));
    case QuizNumberRefusal::NOT_LOADED:
      return std::string(tx::Get(tx::quiz_browser_not_loaded));
    case QuizNumberRefusal::OUT_OF_RANGE:
    default: {
      const GameConfig* config = GameConfig::Instance();
      const int all = config != nullptr ? config->AllQuizSum : 0;
      return tx::Format<tx::quiz_browser_out_of_range>(score::GroupThousands(all));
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

void QuizViewFacade::ShowNote(const std::string& text) {
  eng::log::Trace(ClassName(), "ShowNote");
  if (outOfRangeMessageText != nullptr) outOfRangeMessageText->text = text;
  if (outOfRangeMessageObject != nullptr) outOfRangeMessageObject->SetActive(true);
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

namespace {

// Runs of code points whose NFKC forms are consecutive numbers, from `value` at `first` on.
struct NumberRun {
  char32_t first, last;
  int value;
};
constexpr NumberRun kNumberRuns[] = {
    {0x00B2, 0x00B3, 2},  {0x00B9, 0x00B9, 1},  {0x2070, 0x2070, 0},   {0x2074, 0x2079, 4},   {0x2080, 0x2089, 0},
    {0x2460, 0x2473, 1},  {0x24EA, 0x24EA, 0},  {0x3251, 0x325F, 21},  {0x32B1, 0x32BF, 36},  {0xFF10, 0xFF19, 0},
    {0x1D7CE, 0x1D7D7, 0}, {0x1D7D8, 0x1D7E1, 0}, {0x1D7E2, 0x1D7EB, 0}, {0x1D7EC, 0x1D7F5, 0}, {0x1D7F6, 0x1D7FF, 0},
    {0x1FBF0, 0x1FBF9, 0},
};

// The ASCII sign or blank a code point folds to, or 0.
char FoldedSignOrBlank(char32_t cp) {
  switch (cp) {
    case 0x207A: case 0x208A: case 0xFB29: case 0xFE62: case 0xFF0B: return '+';
    case 0xFE63: case 0xFF0D: return '-';
    case 0x00A0: case 0x202F: case 0x205F: case 0x3000: return ' ';
    default: return cp >= 0x2000 && cp <= 0x200A ? ' ' : '\0';
  }
}

// One UTF-8 code point at `i` and its length; a malformed byte is returned as itself, length 1,
// and then matches nothing.
char32_t DecodeAt(std::string_view s, std::size_t i, std::size_t& length) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || i + length > s.size()) {
    length = 1;
    return 0xFFFFFFFF;
  }
  if (length == 1) return lead;
  char32_t cp = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      length = 1;
      return 0xFFFFFFFF;
    }
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  return cp;
}

}  // namespace

std::string FoldNumberForms(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = 1;
    const char32_t cp = DecodeAt(text, i, length);
    bool folded = false;
    if (cp >= 0x80 && cp != 0xFFFFFFFF) {
      for (const NumberRun& run : kNumberRuns) {
        if (cp >= run.first && cp <= run.last) {
          out += std::to_string(run.value + static_cast<int>(cp - run.first));
          folded = true;
          break;
        }
      }
      if (!folded) {
        if (const char c = FoldedSignOrBlank(cp); c != '\0') {
          out += c;
          folded = true;
        }
      }
    }
    if (!folded) out.append(text.substr(i, length));
    i += length;
  }
  return out;
}

std::optional<std::int32_t> ParseQuizNumber(std::string_view original) {
  const std::string folded = FoldNumberForms(original);
  std::string_view text = folded;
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

namespace {

// The text with its %-escapes read; an escape that is not two hex digits stays as written.
std::string DecodePercent(std::string_view text) {
  const auto hex = [](char c) {
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
  };
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
      out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

QuizLinkTarget ReadQuizLink(std::string_view link, int allQuizSum) {
  std::string_view number = link;
  if (const std::size_t hash = link.find('#'); hash != std::string_view::npos) {
    number = link.substr(hash + 1);
    if (number.empty()) return {};  // the page's address with an empty hash
  }
  constexpr std::string_view kField = "quiz=";
  if (number.starts_with(kField)) {
    number.remove_prefix(kField.size());
  } else if (link.find('#') != std::string_view::npos || link.find("://") != std::string_view::npos) {
    return {QuizLinkKind::BAD, -1};  // an address, but no quiz in it
  }
  const std::optional<std::int32_t> n = ParseQuizNumber(DecodePercent(number));
  if (!n || *n < 1 || *n > allQuizSum) return {QuizLinkKind::BAD, -1};
  return {QuizLinkKind::QUIZ, *n - 1};
}

}  // namespace rsd
