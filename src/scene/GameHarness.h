#pragma once
// The whole game on the headless ports: the composition root on a harness scene, the quiz bank
// from files or from fixture text, the local test ad network delivering on the main thread, and
// the reads and presses that tests and scripts use.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/Harness.h"
#include "platform/testads/TestAdNetwork.h"
#include "quizdata/GameEnum.h"
#include "scene/GameBuilder.h"

namespace rsd {

struct GameHarnessOptions {
  std::shared_ptr<eng::KeyValueStore> store;  // a fresh in-memory store when empty
  // The answer history committed with `store`; a MemoryStore's own when empty.
  std::shared_ptr<eng::AnswerHistory> history;
  std::uint64_t seed = 12345;
  // Where "QuestionData/…" is read from; the repository's bank when neither this nor the fixture
  // texts are given.
  std::optional<std::filesystem::path> resourceDir;
  // A fixture bank: hand lines and answer lines, used when the hand text is not empty.
  std::string handText;
  std::string answerText;
  bool logEnabled = true;
  std::filesystem::path dataFolder = std::filesystem::temp_directory_path();
  // Local time at which the virtual clock starts, when set.
  std::optional<eng::DateTime> localNow;
  // The player's locale and a language for this run alone (eng::Ports): none, so Japanese.
  std::string locale;
  int languageForRun = -1;
  // The player's file picker and downloads (the page's): none, so the record screen offers no export.
  eng::RecordFiles* files = nullptr;
  // A link to a hand opened once the title is up (GameResources::quizLink).
  std::optional<std::string> quizLink;
};

// The repository's resource folder (the quiz bank lives there).
std::filesystem::path SourceResourceDir();

namespace detail {
// Built before the harness's scene and destroyed after it: the scene's ad adapters and loader use
// these until their own destruction.
struct GamePlatformParts {
  explicit GamePlatformParts(const GameHarnessOptions& options);
  eng::testads::TestAdNetwork adNetwork;
  // The bank's folder, unless the options give a fixture bank (then the harness's own texts).
  std::unique_ptr<eng::TextResources> folderTexts;
};
}  // namespace detail

class GameHarness : private detail::GamePlatformParts, public eng::headless::Harness {
 public:
  using detail::GamePlatformParts::adNetwork;
  explicit GameHarness(GameHarnessOptions options = {});

  // Start-up phases and the first frame.
  void Boot();
  // Boots and waits until the title has faded in and the bank is loaded.
  void BootToTitle();

  using Harness::Press;
  template <GameEnumType E>
  bool Press(E value) {
    return PressButton(ToQualifiedString(value));
  }
  // Presses the named button ("QuizCanvasButton.ANSWER1", or any button object's name). False with
  // `lastError` when it is missing, hidden, inactive or covered.
  bool PressButton(std::string_view name);
  // Whether PressButton would press it now (without pressing); false with `lastError` as above.
  bool PressableButton(std::string_view name);
  // The answer button that carries / does not carry the right choice of the open question; empty
  // with `lastError` when no question is open.
  std::optional<GameEnum::QuizCanvasButton> AnswerButton(bool right);
  // The same on either quiz screen, practice or time attack, as a button name for PressButton.
  // `nth` (1-3) picks among the wrong choices, counted on from the right one's button.
  std::optional<std::string> AnswerButtonName(bool right, int nth = 1);

  GameEnum::GameScene CurrentScene() const;
  bool InputLocked() const;
  bool MarkLocked() const;
  // Every button a finger could hit now: active, visible, interactable and topmost at its centre.
  std::vector<eng::GameObject*> PressableButtons();
  // "currentGameScene\t<state>" and one line per visible text widget, "<name>\t<text>", or picture,
  // "<name>\t[<picture key>]".
  std::string Dump();

  GameRefs game;

 private:
  // The number 0-3 of the answer button that carries / does not carry the right choice.
  std::optional<int> AnswerButtonNumber(bool right, int nth = 1);
  // The on-screen button of that name a finger could hit, or null with `lastError`.
  eng::GameObject* FindPressable(std::string_view name);
};

}  // namespace rsd
