#pragma once
// Sharing the app: capture the screen to a file, wait for the file, and hand the promotional text
// and the picture to the share sheet.
#include <string>

#include "engine/Engine.h"

namespace rsd {

class ScreenshotSharer : public eng::Behaviour {
 public:
  // A capture that has not appeared by then ends the share (the platform's capture failed).
  static constexpr double kCaptureTimeoutSeconds = 5.0;

  // Starts one share sequence and returns at once.
  void ShareScreenshot();
  static std::string ShareText(const std::string& urlAndroid, const std::string& urlIos);

 private:
  eng::Task ShareSequence();
};

class ScreenshotShareFacade : public eng::Behaviour {
 public:
  void ShareScreenshot();
  ScreenshotSharer* screenshotSharer = nullptr;
};

}  // namespace rsd
