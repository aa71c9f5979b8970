/*
 * Checks the desktop ports for opening addresses, saving frames, sharing and sound against the
 * real SDL code. The tests that need a video or audio driver select SDL's dummy one through the
 * environment before starting it. Refusals and missing files are observed through the harness log,
 * so the harness is created before the call that should write the message. Files go to temporary
 * paths carrying the process id, which keeps parallel runs apart.
 */
#include <SDL.h>

#include <cmath>
#include <fstream>

#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "platform/headless/Harness.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/SdlPorts.h"

namespace {

using eng::sdl::SdlUrlOpener;

TEST(UrlPort, OnlyWebMailAndStoreAddressesAreHandedOn) {
  struct Case {
    const char* url;
    std::optional<std::string> opened;
  };
  const Case cases[] = {
      {"https://example.com/privacy", "https://example.com/privacy"},
      {"http://example.com", "http://example.com"},
      {"mailto:bugs@example.com", "mailto:bugs@example.com"},
      {"market://details?id=com.example.drill", "https://play.google.com/store/apps/details?id=com.example.drill"},
      {"itms-apps://itunes.apple.com/app/id123", "https://itunes.apple.com/app/id123"},
      {"", std::nullopt},
      {"file:///etc/passwd", std::nullopt},
      {"javascript:alert(1)", std::nullopt},
      {"--help", std::nullopt},
      {"https://exa mple.com", std::nullopt},
      {"https://example.com/\n", std::nullopt},
      {"https:", std::nullopt},
      {"market://search?q=x", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(SdlUrlOpener::DesktopAddress(c.url), c.opened) << c.url;
  eng::headless::Harness h;  // records the warning
  EXPECT_FALSE(SdlUrlOpener().Open("file:///etc/passwd"));
  EXPECT_TRUE(h.Logged("Address refused: file:///etc/passwd"));
}

TEST(CapturePort, CapturesLandInTheDataFolderWhenTheFrameIsWritten) {
  const auto folder = std::filesystem::temp_directory_path() / ("rsd-framecap-" + std::to_string(::getpid()));
  // Process ids get reused, so a folder left by an earlier run is cleared first.
  std::filesystem::remove_all(folder);
  eng::sdl::FrameCapture capture(folder);
  eng::headless::Harness h;
  capture.CaptureToFile("../../escape.png");  // only the name is kept
  capture.CaptureToFile("");
  EXPECT_TRUE(h.Logged("Capture refused: no file name in \"\""));
  // The refused empty name must not cancel the earlier request, which still waits for a frame.
  EXPECT_TRUE(capture.pending());
  eng::sdl::OffscreenRenderer r(360, 800, rsdtest::FixtureResources());
  r.Render(h.scene());
  // This call does the writing, so it needs a surface that has already been rendered, and the
  // viewport that tells where the canvas lies in it.
  capture.WriteFrame(r.surface(), r.viewport());
  const auto file = folder / "escape.png";
  // Exactly one path, directly inside the folder: the two "../" steps of the request were dropped.
  ASSERT_EQ(capture.written, std::vector<std::filesystem::path>{file});
  EXPECT_TRUE(capture.FileExists(file.string()));
  EXPECT_FALSE(std::filesystem::exists(folder / "escape.png.part"));
  // Only the canvas (360 x 640 of the 360 x 800 output), not the bars.
  SDL_Surface* png = IMG_Load(file.string().c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 360);
  EXPECT_EQ(png->h, 640);
  SDL_FreeSurface(png);
  EXPECT_TRUE(capture.DeleteFile(file.string()));
  EXPECT_FALSE(capture.FileExists(file.string()));
  // Deleting a file that is already gone reports false.
  EXPECT_FALSE(capture.DeleteFile(file.string()));
  std::filesystem::remove_all(folder);
}

TEST(SharePort, CopiesTheTextAndSaysWhereThePictureIs) {
  rsdtest::ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
  // SDL's clipboard belongs to the video subsystem, and the driver variable is read during this
  // call, so it is set beforehand.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  const auto picture = std::filesystem::temp_directory_path() / ("rsd-share-" + std::to_string(::getpid()) + ".png");
  // The content is no real picture; what matters here is that the file exists. The temporary
  // stream closes at the end of the statement.
  std::ofstream(picture) << "png";
  eng::sdl::Toast toast;
  eng::sdl::DesktopShare share(toast);
  share.Share("麻雀点数計算練習アプリの決定版！", "", picture.string());
  EXPECT_EQ(share.lastClipboard, "麻雀点数計算練習アプリの決定版！");
  char* clip = SDL_GetClipboardText();
  EXPECT_STREQ(clip, "麻雀点数計算練習アプリの決定版！");
  // SDL hands the caller its own copy of the clipboard text, to be released with SDL_free.
  SDL_free(clip);
  EXPECT_NE(toast.Visible().find(picture.filename().string() + "\n" + picture.parent_path().string()), std::string::npos)
      << toast.Visible();

  // With the file gone the same path must lead to the "not saved" note. The text and the address
  // are joined by one space; the empty address above added none.
  std::filesystem::remove(picture);
  share.Share("text", "https://example.com", picture.string());
  EXPECT_EQ(share.lastClipboard, "text https://example.com");
  EXPECT_NE(toast.Visible().find("画像は保存されていません"), std::string::npos) << toast.Visible();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(SharePort, ToastTimesOut) {
  eng::sdl::Toast toast;
  toast.Show("note", 0.05);
  EXPECT_EQ(toast.Visible(), "note");
  // The note lasts 0.05 s, which is 50 ms, so 80 ms is past its end.
  SDL_Delay(80);
  EXPECT_EQ(toast.Visible(), "");
}

// A short 16-bit mono sine as a WAV file.
void WriteWav(const std::filesystem::path& path, double seconds) {
  const int rate = 22050;
  const int samples = static_cast<int>(rate * seconds);
  std::ofstream f(path, std::ios::binary);
  // The bytes go out in the host's order, which is the order WAV expects on a little-endian
  // machine.
  const auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  const auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  f << "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36, plus 2 bytes per sample. One second gives 36 + 44100.
  u32(36 + samples * 2);
  f << "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  f << "data";
  u32(samples * 2);
  // The sine goes through int16_t first because converting a negative double straight to an
  // unsigned type is undefined.
  for (int i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.1))));
}

TEST(AudioPort, PlaysClipsByNameAndReportsMissingOnesOnce) {
  rsdtest::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  const auto folder = std::filesystem::temp_directory_path() / ("rsd-sounds-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  WriteWav(folder / "se_cursor.wav", 1.0);
  WriteWav(folder / "bgm_a.wav", 2.0);
  WriteWav(folder / "bgm_b.wav", 2.0);
  std::ofstream(folder / "se_broken.wav") << "not a sound";
  // Declared outside the block so that its log can still be read after the audio object is gone.
  eng::headless::Harness h;
  {
    eng::sdl::SdlAudio audio(folder);
    if (!audio.Open()) GTEST_SKIP() << "no dummy audio driver: " << SDL_GetError();
    audio.PlayEffect("se_cursor", 0.5f);
    EXPECT_TRUE(audio.IsPlaying("se_cursor"));
    audio.PlayEffect("se_cursor", 0.5f);  // restarts on its own channel
    EXPECT_TRUE(audio.IsPlaying("se_cursor"));
    audio.PlayEffect("se_missing", 1.0f);
    audio.PlayEffect("se_missing", 1.0f);
    audio.PlayEffect("se_broken", 1.0f);
    audio.PlayEffect("../se_cursor", 1.0f);
    // Two tracks at once, each on its own voice: stopping one leaves the other playing.
    audio.PlayMusic(0, "bgm_a", true, 0.5f);
    audio.PlayMusic(1, "bgm_b", true, 0.3f);
    EXPECT_TRUE(audio.IsPlaying("bgm_a"));
    EXPECT_TRUE(audio.IsPlaying("bgm_b"));
    audio.SetMusicVolume(0, 0.1f);
    audio.StopMusic(1);
    EXPECT_TRUE(audio.IsPlaying("bgm_a"));
    EXPECT_FALSE(audio.IsPlaying("bgm_b"));
    // Voices count from 0, so kMusicVoices itself is one past the last.
    audio.PlayMusic(eng::Audio::kMusicVoices, "bgm_b", true, 1.0f);  // no such voice: silent
    EXPECT_FALSE(audio.IsPlaying("bgm_b"));
    audio.PlayMusic(0, "bgm_none", true, 1.0f);
    audio.StopMusic(0);
    // The broken clip is absent from this set: its file was found and failed later, at decoding. A
    // name with a path in it is listed as it was asked for.
    EXPECT_EQ(audio.missingClips(), (std::set<std::string>{"se_missing", "bgm_none", "../se_cursor"}));
  }
  const auto count = [&](const std::string& what) {
    return std::count_if(h.logLines.begin(), h.logLines.end(), [&](const std::string& l) { return l.find(what) != std::string::npos; });
  };
  EXPECT_EQ(count("Sound missing: se_missing"), 1);
  EXPECT_EQ(count("Sound could not be decoded"), 1);
  std::filesystem::remove_all(folder);
}

}  // namespace
