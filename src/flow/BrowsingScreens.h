#pragma once
// The three look-up screens reached from the title: the score-table browser, the yaku list and the
// quiz browser, with their page logic and the quiz browser's number entry.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "flow/Screens.h"
#include "quizdata/GameEnum.h"

namespace rsd {

class ScoreViewSetter;

// A page button whose label says where it leads; with nothing to lead to it is taken off the screen.
void ShowPageButton(eng::GameObject* button, const eng::Text* label);

class ScoreViewCanvasFacade : public CanvasFacade {
 public:
  ScoreViewSetter* scoreViewSetter = nullptr;
  eng::Text* captionText = nullptr;  // says whether the round-up-mangan rule is on
  eng::GameObject* previousButtonObject = nullptr;
  eng::GameObject* followingButtonObject = nullptr;

  void SetScoreView();
  void OnClick(GameEnum::ScoreViewCanvasButton button);

 protected:
  const char* ClassName() const override { return "ScoreViewCanvasFacade"; }
};

class YakuViewSetter : public eng::Behaviour {
 public:
  // One page object per page, indexed by the page value.
  std::vector<eng::GameObject*> yakuViewObjects;
  eng::Text* previousButtonText = nullptr;
  eng::Text* followingButtonText = nullptr;
  std::vector<eng::ScrollRect*> scrollRects;

  void Set();
  // The two page-button labels of a page ("<< 1翻役", "3翻役 >>" in Japanese; empty at the ends).
  static std::string PreviousLabel(GameEnum::CurrentYakuView page);
  static std::string FollowingLabel(GameEnum::CurrentYakuView page);
};

class YakuViewCanvasFacade : public CanvasFacade {
 public:
  YakuViewSetter* yakuViewSetter = nullptr;
  eng::GameObject* previousButtonObject = nullptr;
  eng::GameObject* followingButtonObject = nullptr;

  void SetYakuView();
  void OnClick(GameEnum::YakuViewCanvasButton button);

 protected:
  const char* ClassName() const override { return "YakuViewCanvasFacade"; }
};

class InputFieldResetter : public eng::Behaviour {
 public:
  eng::InputField* inputField = nullptr;
  void Reset();
};

// Why a number was refused: it names no quiz, or its quiz has not been read yet.
enum class QuizNumberRefusal { OUT_OF_RANGE, STILL_LOADING, NOT_LOADED };

class QuizViewFacade : public CanvasFacade {
 public:
  eng::GameObject* outOfRangeMessageObject = nullptr;
  eng::Text* outOfRangeMessageText = nullptr;
  InputFieldResetter* inputFieldResetter = nullptr;

  void RefreshCanvas();
  void EnableOutOfRangeMessage(bool v, QuizNumberRefusal reason = QuizNumberRefusal::OUT_OF_RANGE);
  void OnQuizeViewNumberInputFieldOnEndEdit(const std::string& inputText);
  void OnClick(GameEnum::QuizViewButton button);
  // The message line with another word (the copied link); hidden again like the refusal.
  void ShowNote(const std::string& text);
  // The message's text for a refusal.
  static std::string RefusalText(QuizNumberRefusal reason);

 protected:
  const char* ClassName() const override { return "QuizViewFacade"; }
};

class QuizViewNumInputFieldOnEditEndEvent : public eng::Behaviour {
 public:
  QuizViewFacade* quizViewFacade = nullptr;
  eng::InputField* inputField = nullptr;
  void OnEndEdit();
};

class ScoreViewCanvasInitializer : public CanvasInitializer {};
class YakuViewCanvasInitializer : public CanvasInitializer {};
class QuizViewCanvasInitializer : public CanvasInitializer {};

class ScoreViewCanvasEvent : public CanvasButtonEvent<ScoreViewCanvasFacade, GameEnum::ScoreViewCanvasButton> {};
class YakuViewCanvasEvent : public CanvasButtonEvent<YakuViewCanvasFacade, GameEnum::YakuViewCanvasButton> {};
class QuizViewEvent : public CanvasButtonEvent<QuizViewFacade, GameEnum::QuizViewButton> {};

// Digits, signs and blanks of the other forms an input method types, folded to ASCII as NFKC folds
// them: full-width "２５" and "＋", the ideographic space, superscripts, subscripts, circled
// numbers ("⑫" is "12"), mathematical and segmented digits. Everything else is left as it is
// (digits of other scripts too: NFKC keeps them).
std::string FoldNumberForms(std::string_view text);

// The quiz browser's number text, its number forms folded, read as a 32-bit signed decimal: blanks
// around it and one leading sign allowed, nothing else. Empty when the text is not such a number or
// does not fit 32 bits.
std::optional<std::int32_t> ParseQuizNumber(std::string_view text);

// What a link to a hand asks for: nothing (an address with an empty "#"), a quiz of the bank
// (0-based), or a quiz that is not there (an empty number among them).
enum class QuizLinkKind { NONE, QUIZ, BAD };
struct QuizLinkTarget {
  QuizLinkKind kind = QuizLinkKind::NONE;
  int quizNumber = -1;
};
// Reads a link as the page's address or a player carries it: "#quiz=1234", "quiz=1234", an address
// ending in "#quiz=1234" (its %-escapes read), or the bare number "1234". The number is read as the
// quiz browser's entry reads it and must lie within 1..allQuizSum; anything else is BAD.
QuizLinkTarget ReadQuizLink(std::string_view link, int allQuizSum);

}  // namespace rsd
