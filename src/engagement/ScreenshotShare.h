#pragma once
// Sharing the app: capture the screen to a file, wait for the file, and hand the promotional text
// and the picture to the share sheet.
#include <optional>
#include <string>
#include <string_view>

#include "engine/Engine.h"

namespace rsd {

class ScreenshotSharer : public eng::Behaviour {
 public:
  // A capture that has not appeared by then ends the share (the platform's capture failed).
  static constexpr double kCaptureTimeoutSeconds = 5.0;

  // Starts one share sequence and returns at once; with a quiz, the text carries its link.
  void ShareScreenshot(std::optional<int> quizNumber = std::nullopt);
  static std::string ShareText(const std::string& urlAndroid, const std::string& urlIos);
  // The same with a line that links to quiz `quizNumber` (0-based) from `linkBase`.
  static std::string ShareText(const std::string& urlAndroid, const std::string& urlIos, int quizNumber,
                               std::string_view linkBase);

 private:
  eng::Task ShareSequence(std::optional<int> quizNumber);
};

// The address of a link to quiz `quizNumber` (0-based): `base`, a page's address (its own hash
// dropped), then "#quiz=" and the number players see. With no base it is the "#quiz=N" alone,
// which the page takes after its address and the desktop app with --quiz.
std::string QuizLinkAddress(std::string_view base, int quizNumber);

class ScreenshotShareFacade : public eng::Behaviour {
 public:
  void ShareScreenshot(std::optional<int> quizNumber = std::nullopt);
  ScreenshotSharer* screenshotSharer = nullptr;
};

}  // namespace rsd
