#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <unistd.h>

#include "engagement/ScreenshotShare.h"
#include "persistence/DebugModeManager.h"
#include "persistence/GameConfig.h"
#include "platform/headless/Harness.h"

namespace rsd {
namespace {

namespace fs = std::filesystem;

fs::path FreshFolder() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  fs::path p = fs::temp_directory_path() / ("rsd_share_" + std::to_string(::getpid()) + "_" + info->name());
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

class ThrowingShare : public eng::ShareSheet {
 public:
  void Share(std::string_view text, std::string_view url, std::string_view imagePath) override {
    calls.push_back({std::string(text), std::string(url), std::string(imagePath)});
    if (!imagePath.empty()) throw std::runtime_error("picture refused");
  }
  std::vector<eng::headless::RecordingShare::Call> calls;
};

struct ShareFixture : ::testing::Test {
  fs::path folder = FreshFolder();
  eng::headless::Harness h{nullptr, 12345, folder};
  GameConfig* config = nullptr;
  ScreenshotShareFacade* facade = nullptr;
  std::string imgPath;
  bool leftoverSeenAtCapture = false;

  void SetUp() override {
    eng::GameObject& services = h.scene().CreateObject("Services");
    config = &services.AddComponent<GameConfig>();
    services.AddComponent<DebugModeManager>().LogEnabled = true;
    eng::GameObject& title = h.scene().CreateObject("TitleCanvas");
    facade = &title.AddComponent<ScreenshotShareFacade>();
    facade->screenshotSharer = &title.AddComponent<ScreenshotSharer>();
    imgPath = (folder / "sukusho.png").string();
    h.Start();
  }
  void AttachWriter() {
    h.capture.writer = [this](const fs::path& p) {
      leftoverSeenAtCapture = fs::exists(p);
      std::ofstream(p) << "png";
      return true;
    };
  }
};

TEST_F(ShareFixture, CapturesThenSharesTheTextAndTheNewPicture) {
  AttachWriter();
  std::ofstream(imgPath) << "old";
  facade->ShareScreenshot();
  EXPECT_FALSE(fs::exists(imgPath)) << "the leftover is deleted before the capture";
  EXPECT_TRUE(h.share.calls.empty()) << "the capture lands at the end of the frame";
  h.Step();
  h.Step();
  ASSERT_EQ(h.share.calls.size(), 1u);
  EXPECT_FALSE(leftoverSeenAtCapture);
  EXPECT_EQ(h.share.calls[0].text, ScreenshotSharer::ShareText(config->ShareUrl_Android, config->ShareUrl_iOS));
  EXPECT_EQ(h.share.calls[0].url, "");
  EXPECT_EQ(h.share.calls[0].imagePath, imgPath);
  for (const char* line : {"ScreenshotShareFacade - ShareScreenshot", "_SHARE_!!!", "point1", "point2", "point3",
                           "mahjog", "scshoSHARE"}) {
    EXPECT_TRUE(h.Logged(line)) << line;
  }
  EXPECT_TRUE(h.Logged(imgPath));
  EXPECT_EQ(h.capture.requested, std::vector<std::string>{"sukusho.png"});
}

TEST_F(ShareFixture, ShareTextWithEmptyAddresses) {
  EXPECT_EQ(ScreenshotSharer::ShareText("", ""), "麻雀点数計算練習アプリの決定版！【Android】【iPhone/iPad】");
  EXPECT_EQ(ScreenshotSharer::ShareText("A", "I"), "麻雀点数計算練習アプリの決定版！【Android】A【iPhone/iPad】I");
}

// A share of a hand ends with a line that links to it: on the page its own address (an old hash
// dropped), on a desktop build with no published address the "#quiz=N" the page and --quiz take.
TEST_F(ShareFixture, AHandsShareCarriesItsLinkAfterTheText) {
  const std::string promo = ScreenshotSharer::ShareText("A", "I");
  EXPECT_EQ(ScreenshotSharer::ShareText("A", "I", 1233, "https://example.org/drill/"),
            promo + "\nこの問題（No.1234）: https://example.org/drill/#quiz=1234");
  EXPECT_EQ(ScreenshotSharer::ShareText("A", "I", 0, "http://127.0.0.1:8000/index.html#quiz=99"),
            promo + "\nこの問題（No.1）: http://127.0.0.1:8000/index.html#quiz=1");
  EXPECT_EQ(ScreenshotSharer::ShareText("A", "I", 12174, ""), promo + "\nこの問題（No.12175）: #quiz=12175");

  AttachWriter();
  config->QuizLinkBaseUrl = "https://example.org/drill/";
  facade->ShareScreenshot(41);
  h.Advance(0.1);
  ASSERT_EQ(h.share.calls.size(), 1u);
  EXPECT_EQ(h.share.calls[0].text,
            ScreenshotSharer::ShareText(config->ShareUrl_Android, config->ShareUrl_iOS) +
                "\nこの問題（No.42）: https://example.org/drill/#quiz=42");
  EXPECT_EQ(h.share.calls[0].imagePath, imgPath);
}

TEST_F(ShareFixture, ACaptureThatNeverAppearsEndsTheShareAfterTheTimeLimit) {
  facade->ShareScreenshot();  // no writer: the platform's capture fails
  h.Advance(ScreenshotSharer::kCaptureTimeoutSeconds - 0.5);
  EXPECT_EQ(h.scene().RunningSequences(), 1u) << "still waiting";
  h.Advance(1.0);
  EXPECT_EQ(h.scene().RunningSequences(), 0u);
  EXPECT_TRUE(h.share.calls.empty());
  const bool logged = std::any_of(h.logLines.begin(), h.logLines.end(), [&](const std::string& l) {
    return l.find("no capture at " + imgPath) != std::string::npos;
  });
  EXPECT_TRUE(logged);
  // A later share with a working capture goes through.
  AttachWriter();
  facade->ShareScreenshot();
  h.Advance(0.1);
  EXPECT_EQ(h.share.calls.size(), 1u);
}

TEST_F(ShareFixture, AShareSheetThatRefusesThePictureGetsTheTextAlone) {
  ThrowingShare sheet;
  h.ports().share = &sheet;
  AttachWriter();
  facade->ShareScreenshot();
  h.Advance(0.1);
  ASSERT_EQ(sheet.calls.size(), 2u);
  EXPECT_EQ(sheet.calls[0].imagePath, imgPath);
  EXPECT_EQ(sheet.calls[1].imagePath, "");
  EXPECT_EQ(sheet.calls[1].url, "");
  EXPECT_EQ(sheet.calls[1].text, sheet.calls[0].text);
}

}  // namespace
}  // namespace rsd
