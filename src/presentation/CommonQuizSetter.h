#pragma once
// Draws the shared quiz display: quiz number, winds, the whole winning hand with red-five markers,
// the self-draw / discard label, the dora the hand holds, the situation yaku and the three answer
// panels (written here, left hidden; the displayers reveal them).
#include <array>
#include <optional>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "quizdata/GameEnum.h"
#include "quizdata/QuizData.h"

namespace rsd {

// Layout constants the drawing reads (their defaults are the configured ones).
struct QuizDisplayConstants {
  float haiDisplayRate = 0.7f;
  float haiDisplayInterval = 10.0f;
  float doraHaiDisplayRate = 0.65f;
  float fuHaiDisplayRate = 0.5f;
  float kakanScale = 0.8f;
  int fanMiniFontSize = eng::kMinTextSize;
};

// The yaku list's sizes, largest first: a long list takes the first at which its lines fit.
inline constexpr std::array<int, 4> kYakuListSizes{30, 27, 25, eng::kMinTextSize};
// A fu row in its own units: the figure after the row's tiles, the reason kFuReasonGap after the
// figure's start and no further right than kFuReasonRight.
inline constexpr float kFuFigureW = 52;
inline constexpr float kFuReasonGap = 52;
inline constexpr float kFuReasonRight = 236;

// Text broken into lines for a box: `lines` lines at `fontSize`.
struct FittedText {
  std::string text;
  int fontSize = 0;
  int lines = 0;
};
// One piece of a list that a line break never splits: `text` drawn at the list's size, then
// `small` at the smaller size.
struct ListItem {
  std::string text;
  std::string small;
};
// Width of `utf8` in ems, on the safe side for the app's fonts: a full em for every wide
// character, 0.62 for ASCII digits and signs, 0.56 for a Latin letter and 0.3 for a space (English
// names are mostly letters, which the fonts draw narrower).
float EstimatedEms(std::string_view utf8);
// The line height the fitting allows per em (the fonts' line skip is 1.45 em at most).
inline constexpr float kLineEms = 1.5f;
// Lays `items` out in lines of at most `width` units, breaking only between items (separated by an
// ideographic space on a line), at the first of `sizes` whose lines fit `height`, else the last.
// `small` parts are drawn at min(smallSize, size) in "<size=N>" tags.
FittedText FitList(const std::vector<ListItem>& items, float width, float height, const std::vector<int>& sizes,
                   int smallSize);

// Everything one drawing reads: the quiz, its derived answers and the one setting involved.
// A plain value so the drawing can be exercised on fixture quizzes without the services.
struct QuizDisplaySnapshot {
  int currentQuizNumber = 0;
  QuizData quiz;
  // Han answer.
  int fanSum = 0;
  std::vector<YakuEntry> yakuList;
  // With no yaku left (fanSum 0), the house rules that took them away (open tanyao, pinfu by
  // self-draw); both false when the hand has yaku.
  bool isTanyaoDropped = false;
  bool isPinfuDropped = false;
  // Fu answer.
  int beforeFu = 0;
  int floorFu = 0;
  GameEnum::ManganInfo manganInfo = GameEnum::ManganInfo::NONE;
  GameEnum::TokushuAgari tokushuAgari = GameEnum::TokushuAgari::NONE;
  GameEnum::TsumoFu tsumoFu = GameEnum::TsumoFu::NONE;
  GameEnum::TenpaiFu tenpaiFu = GameEnum::TenpaiFu::NONE;
  std::vector<MentsuFu> mentsuFuList;
  // Score answer.
  int actualScore = 0;
  int viewScore = 0;
  bool isKiriageMangan = false;
  GameEnum::Setting_ScoreAnswerType scoreAnswerType = GameEnum::Setting_ScoreAnswerType::ACTUAL;
};

class CommonQuizSetter : public eng::Behaviour {
 public:
  eng::Text* quizNumberText = nullptr;
  eng::Text* kazeInfoText = nullptr;
  eng::GameObject* haiOrigin = nullptr;
  std::vector<eng::Image*> haiImages;
  eng::Vec2 kakanPosition;
  std::vector<eng::Image*> doraHaiImages;
  eng::GameObject* doraHaiOrigin = nullptr;
  eng::Text* doraInfoText = nullptr;
  eng::GameObject* tsumoInfoText = nullptr;
  eng::Text* situationYakuTextComponent = nullptr;
  eng::Text* fanSumTextComponent = nullptr;
  eng::Text* fansTextComponent = nullptr;
  eng::Text* fuSumTextComponent = nullptr;
  std::vector<eng::Text*> fusTextComponent;
  std::vector<eng::GameObject*> mentsuFuObjects;
  std::vector<eng::Image*> mentsuFuImages;
  std::vector<eng::Text*> mentsuFuTexts;
  eng::Text* beforeFuText = nullptr;
  eng::Text* scoreTextComponent = nullptr;
  eng::GameObject* fansText = nullptr;
  eng::GameObject* fanSumText = nullptr;
  eng::GameObject* fusText = nullptr;
  eng::GameObject* fuSumText = nullptr;
  eng::GameObject* scoreTextObject = nullptr;
  eng::GameObject* haiImagesRect = nullptr;
  std::vector<eng::GameObject*> pocchiImagesObject;
  eng::GameObject* commonQuizCanvasObject = nullptr;
  eng::CanvasGroup* commonQuizCanvasGroup = nullptr;
  // Teaching aids drawn with the quiz (each may be unset).
  eng::GameObject* quizPromptObject = nullptr;  // hidden by every drawing; a quiz screen states its question
  std::array<eng::Rect, 3> quizPromptAreas{};    // where that prompt stands for the han, fu and score question
  // The dora indicators beside the dora row, from this origin.
  eng::GameObject* doraIndicatorOrigin = nullptr;
  eng::Text* doraIndicatorInfoText = nullptr;
  std::vector<eng::Image*> doraIndicatorImages;
  // A riichi hand's ura-dora indicators with the han they gave; a child of fansText, so it comes
  // in with the han panel. Its tiles and figure are laid out from its own origin.
  eng::GameObject* uraDoraObject = nullptr;
  eng::Text* uraDoraInfoText = nullptr;
  std::vector<eng::Image*> uraIndicatorImages;
  eng::Text* uraDoraFanText = nullptr;
  // The dora total of the han list broken into dora, red dora and ura dora (a child of fansText).
  eng::Text* doraBreakdownText = nullptr;
  // Why each fu row scores what it does, one label per row object (same index).
  std::vector<eng::Text*> mentsuFuReasonTexts;
  // The waiting shape that earned the wait fu, drawn as one more row after the groups; a child of
  // fusText, so it comes in with the basics line.
  eng::GameObject* tenpaiFuObject = nullptr;
  std::vector<eng::Image*> tenpaiFuImages;
  eng::Text* tenpaiFuText = nullptr;
  eng::Text* tenpaiFuReasonText = nullptr;
  // The base points written out under the score line (a child of scoreTextObject).
  eng::Text* basePointsText = nullptr;

  // Draws CurrentQuizManager's current quiz under the current settings and configuration.
  void Set(bool isActivate);
  // Draws the given snapshot. Data beyond the pools or the notation's limits is drawn as far as it
  // fits and reported in one log line per problem, never a crash.
  void Draw(const QuizDisplaySnapshot& snapshot, const QuizDisplayConstants& constants, bool isActivate);

  // Problems of the last drawing (empty when the quiz fitted), for logs and tests.
  const std::vector<std::string>& lastProblems() const { return problems_; }

 private:
  void DrawHand(const QuizData& q, const QuizDisplayConstants& c);
  void DrawDora(const QuizData& q, const QuizDisplayConstants& c);
  void DrawIndicators(const QuizDisplaySnapshot& s, const QuizDisplayConstants& c);
  void DrawFanPanel(const QuizDisplaySnapshot& s, const QuizDisplayConstants& c);
  void DrawFuPanel(const QuizDisplaySnapshot& s, const QuizDisplayConstants& c);
  void DrawFuRow(int r, const MentsuFu& group, const QuizDisplayConstants& c);
  void DrawScoreLine(const QuizDisplaySnapshot& s);
  void DrawWaitRow(const QuizDisplaySnapshot& s, std::size_t slot, const QuizDisplayConstants& c);
  // Puts a fu row's figure at `x` and its reason after it, both at their full size in a row drawn
  // at `rowScale`.
  static void PlaceFigure(eng::Text* figure, eng::Text* reason, float x, float rowScale);
  void Problem(std::string what);

  std::vector<std::string> problems_;
  // Where each fu row starts, taken from the scene's placement of its first picture.
  std::vector<eng::Vec2> rowOrigins_;
  // Where the dora row's tiles end, and the indicator label's and tiles' places as built: the
  // indicators move right past a long dora row.
  float doraRowEnd_ = 0;
  std::optional<std::pair<float, eng::Vec2>> indicatorHome_;
  // The widths of the self-draw / discard label and of the fu total as built: a longer word
  // (English) widens them, so each stays on one line.
  std::optional<float> winLabelW_;
  std::optional<float> fuSumW_;
};

class AnswerFanInfo;
class AnswerFuInfo;
class AnswerScoreInfo;
// The snapshot of a quiz and its derived answers, as the current-quiz service holds them.
QuizDisplaySnapshot MakeQuizDisplaySnapshot(int currentQuizNumber, const QuizData& quiz, const AnswerFanInfo& fan,
                                            const AnswerFuInfo& fu, const AnswerScoreInfo& score,
                                            GameEnum::Setting_ScoreAnswerType scoreAnswerType);

}  // namespace rsd
