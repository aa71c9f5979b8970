#pragma once
// The SDL implementations of the engine's ports: sound, addresses, screen capture, sharing.
#include <SDL.h>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/ports/Audio.h"
#include "engine/ports/Ports.h"
#include "engine/ports/ScreenCapture.h"
#include "engine/ports/UrlOpener.h"
#include "platform/sdl/Renderer.h"

struct Mix_Chunk;

namespace eng::sdl {

// Effect clips and music from files named after the clip ("se_cursor.wav", .ogg, .flac or .mp3)
// in one folder. Opens the audio device on first use; with no device it stays silent and says so
// once. Each clip has its own channel: playing it again restarts it, other clips overlap.
class SdlAudio : public Audio {
 public:
  explicit SdlAudio(std::filesystem::path soundFolder);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void PlayEffect(std::string_view clip, float volume) override;
  // Each music voice plays on a mixer channel of its own, above the effects' channels.
  void PlayMusic(int voice, std::string_view clip, bool loop, float volume) override;
  void StopMusic(int voice) override;
  void SetMusicVolume(int voice, float volume) override;

  // False when no audio device could be opened.
  bool Open();
  bool IsPlaying(std::string_view clip) const;
  const std::set<std::string>& missingClips() const { return missing_; }

 private:
  std::optional<std::filesystem::path> FileFor(std::string_view clip) const;
  Mix_Chunk* Chunk(std::string_view clip);
  // Warns the first time a clip has no file.
  void NoteMissing(std::string_view clip);

  std::filesystem::path folder_;
  enum class State { Closed, Open, Failed } state_ = State::Closed;
  std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
  std::map<std::string, int, std::less<>> channels_;
  std::set<std::string> missing_;
};

// Opens addresses in the desktop browser. Only web, mail and store addresses are handed on; a
// store address of a phone ("market://details?id=…") opens the same app's web page.
class SdlUrlOpener : public UrlOpener {
 public:
  bool Open(std::string_view url) override;
  // What the desktop would open for `url`, or nothing when it is refused.
  static std::optional<std::string> DesktopAddress(std::string_view url);
};

// Captures requested during a frame are written when that frame has been drawn, from the
// renderer's pixels of the canvas area, as PNG files in the data folder.
class FrameCapture : public ScreenCapture {
 public:
  explicit FrameCapture(std::filesystem::path dataFolder);
  std::string DataFolder() const override { return folder_.string(); }
  void CaptureToFile(std::string_view fileName) override;
  bool FileExists(std::string_view path) const override;
  bool DeleteFile(std::string_view path) override;

  bool pending() const { return !pending_.empty(); }
  // Writes every pending capture from what `renderer` has drawn so far this frame.
  void WriteFrame(SDL_Renderer* renderer, const Viewport& viewport);
  // Same, from a finished frame surface (the off-screen renderer's).
  void WriteFrame(SDL_Surface* frame, const Viewport& viewport);
  std::vector<std::filesystem::path> written;

 private:
  void WriteAll(SDL_Surface* canvas);
  std::filesystem::path folder_;
  std::vector<std::filesystem::path> pending_;
};

// The desktop's stand-in for a phone's share sheet: the text goes to the clipboard and a note on
// screen says so and where the picture was saved.
class DesktopShare : public ShareSheet {
 public:
  explicit DesktopShare(Toast& toast) : toast_(toast) {}
  void Share(std::string_view text, std::string_view url, std::string_view imagePath) override;
  std::string lastClipboard;  // what was (or would have been) copied

 private:
  Toast& toast_;
};

// The desktop's clipboard (SDL's); refused without a display.
class DesktopClipboard : public Clipboard {
 public:
  void CopyText(std::string_view text, std::function<void(bool)> done) override;
};

// Everything the desktop app needs from this layer, in one place.
struct WindowOptions;
class DesktopPlatform {
 public:
  DesktopPlatform(std::filesystem::path resourceDir, std::filesystem::path dataFolder);
  // The audio, address, capture, share and clipboard ports.
  PlatformPorts platformPorts() { return PlatformPortsOf(&audio, &url, &capture, &share, &clipboard); }
  // Window options wired to this platform's capture and note.
  WindowOptions Options();

  std::filesystem::path resourceDir;
  SdlAudio audio;
  SdlUrlOpener url;
  FrameCapture capture;
  Toast toast;
  DesktopShare share;
  DesktopClipboard clipboard;
};

}  // namespace eng::sdl
