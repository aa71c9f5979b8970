#include "engagement/ScreenshotShare.h"

#include <exception>

#include "persistence/GameConfig.h"
#include "text/Text.h"

namespace rsd {
namespace {

bool TryShare(eng::ShareSheet& share, const std::string& text, const std::string& imagePath) {
  try {
    share.Share(text, "", imagePath);
    return true;
  } catch (const std::exception& e) {
    eng::log::Write(std::string("ScreenshotSharer - share sheet failed: ") + e.what());
  } catch (...) {
    eng::log::Write("ScreenshotSharer - share sheet failed");
  }
  return false;
}

}  // namespace

std::string ScreenshotSharer::ShareText(const std::string& urlAndroid, const std::string& urlIos) {
  return tx::Format<tx::share_text>(urlAndroid, urlIos);
}

std::string ScreenshotSharer::ShareText(const std::string& urlAndroid, const std::string& urlIos, int quizNumber,
                                        std::string_view linkBase) {
  return ShareText(urlAndroid, urlIos) + "\n" +
         tx::Format<tx::share_quiz_link>(quizNumber + 1, QuizLinkAddress(linkBase, quizNumber));
}

std::string QuizLinkAddress(std::string_view base, int quizNumber) {
  return std::string(base.substr(0, base.find('#'))) + "#quiz=" + std::to_string(quizNumber + 1);
}

void ScreenshotSharer::ShareScreenshot(std::optional<int> quizNumber) {
  scene().StartSequence(ShareSequence(quizNumber), &gameObject(), "ScreenshotShare");
}

eng::Task ScreenshotSharer::ShareSequence(std::optional<int> quizNumber) {
  eng::log::Write("_SHARE_!!!");
  const auto* config = GameConfig::Instance();
  eng::ScreenCapture* capture = ports().capture;
  eng::ShareSheet* share = ports().share;
  if (config == nullptr || capture == nullptr || share == nullptr) {
    eng::log::Write("ScreenshotSharer - no capture or share sheet on this platform");
    co_return;
  }
  const std::string imgPath = capture->DataFolder() + "/" + config->ScreenShotFileName;
  // The old file goes first, so the wait below ends only on the new capture.
  capture->DeleteFile(imgPath);
  eng::log::Write(imgPath);
  capture->CaptureToFile(config->ScreenShotFileName);
  eng::log::Write("point1");

  const double started = scene().time();
  while (true) {
    eng::log::Write("point2");
    if (capture->FileExists(imgPath)) break;
    if (scene().time() - started >= kCaptureTimeoutSeconds) {
      eng::log::Write("ScreenshotSharer - no capture at " + imgPath + " after " +
                      std::to_string(static_cast<int>(kCaptureTimeoutSeconds)) + " seconds; share cancelled");
      co_return;
    }
    co_await eng::NextFrame();
  }

  eng::log::Write("point3");
  const std::string text = quizNumber ? ShareText(config->ShareUrl_Android, config->ShareUrl_iOS, *quizNumber,
                                                  config->QuizLinkBaseUrl)
                                       : ShareText(config->ShareUrl_Android, config->ShareUrl_iOS);
  eng::log::Write("mahjog");
  eng::log::Write("scshoSHARE");
  if (!TryShare(*share, text, imgPath)) {
    eng::log::Write("ScreenshotSharer - sharing the text without the picture");
    TryShare(*share, text, "");
  }
}

void ScreenshotShareFacade::ShareScreenshot(std::optional<int> quizNumber) {
  eng::log::Trace("ScreenshotShareFacade", "ShareScreenshot");
  if (screenshotSharer != nullptr) screenshotSharer->ShareScreenshot(quizNumber);
}

}  // namespace rsd
