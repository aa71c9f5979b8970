#pragma once
// The browser's side of the game: the frame callback instead of a frame loop, the store kept in
// the browser (IndexedDB), and the address and share ports through the page.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Scene.h"
#include "engine/ports/KeyValueStore.h"
#include "engine/ports/RecordFiles.h"
#include "engine/ports/Ports.h"
#include "engine/ports/TextResources.h"
#include "engine/ports/ScreenCapture.h"
#include "engine/ports/StorageKeeping.h"
#include "engine/ports/UrlOpener.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/SdlPorts.h"
#include "platform/sdl/Window.h"

namespace eng::web {

// Where the page mounts the browser's persistent file system (see pre.js).
inline constexpr const char* kDataFolder = "/data";

// Writes the persistent file system back to IndexedDB. Asynchronous; calls made while one is
// running are folded into one more run after it.
void PersistFiles();

// The browser's persistent storage: asked for once a visit as soon as the store holds a record (at
// start for a returning player, else at the flush of the first answer), never before.
class WebStorageKeeping : public StorageKeeping {
 public:
  State Current() const override { return state_; }
  // The page's answer (pre.js calls it through rsd_storage_kept).
  void Answered(State state) { state_ = state; }

 private:
  State state_ = State::NotAsked;
};

// Asks the browser for persistent storage, once a visit (pre.js keeps the once).
void AskToKeepStorage();

// The export file as a download, and the browser's file picker for an import: pre.js copies the
// picked file into the module's files and says so through rsd_file_picked.
class WebRecordFiles : public RecordFiles {
 public:
  static constexpr const char* kPickedPath = "/tmp/rsd-picked-record-file";
  bool Save(std::string_view fileName, std::string_view bytes) override;
  void Pick() override;
  std::optional<Picked> TakePicked() override;
  // The page's answer: the file is at kPickedPath, or the browser could not read it.
  void Arrived(bool readable) { arrived_ = readable; }

 private:
  std::optional<bool> arrived_;
};

// A store that, after each flush, writes the files the flush made durable back to the browser, so
// a tab closed after a flush loses nothing.
class PersistingStore : public KeyValueStore {
 public:
  explicit PersistingStore(std::unique_ptr<KeyValueStore> inner) : inner_(std::move(inner)) {}
  bool HasKey(std::string_view key) const override { return inner_->HasKey(key); }
  std::optional<std::int32_t> GetInt(std::string_view key) const override { return inner_->GetInt(key); }
  std::optional<float> GetFloat(std::string_view key) const override { return inner_->GetFloat(key); }
  std::optional<std::string> GetText(std::string_view key) const override { return inner_->GetText(key); }
  void SetInt(std::string_view key, std::int32_t value) override { inner_->SetInt(key, value); }
  void SetFloat(std::string_view key, float value) override { inner_->SetFloat(key, value); }
  void SetText(std::string_view key, std::string_view value) override { inner_->SetText(key, value); }
  void DeleteKey(std::string_view key) override { inner_->DeleteKey(key); }
  // A flush counts as kept only while the browser took the last write-back too; the write-back is
  // asked for again on every flush, the retries included.
  bool Flush() override {
    innerOk_ = inner_->Flush();
    if (inner_->GetInt("TotalQuestionSumPrefsKey").value_or(0) > 0) AskToKeepStorage();
    PersistFiles();
    return innerOk_ && browserKept_;
  }
  StoreProblem LastFlushProblem() const override { return innerOk_ ? browserProblem_ : inner_->LastFlushProblem(); }
  std::vector<Entry> Entries() const override { return inner_->Entries(); }

  // The browser's answer to a write-back (IndexedDB refused it, or took it).
  void BrowserKept(bool ok, StoreProblem problem) {
    browserKept_ = ok;
    browserProblem_ = ok ? StoreProblem::None : problem;
    ReportSave(ok && innerOk_, ok ? (innerOk_ ? StoreProblem::None : inner_->LastFlushProblem()) : problem);
  }

 private:
  std::unique_ptr<KeyValueStore> inner_;
  bool innerOk_ = true;
  bool browserKept_ = true;
  StoreProblem browserProblem_ = StoreProblem::None;
};

// Opens web and mail addresses in a new tab (store addresses as their web page).
class WebUrlOpener : public UrlOpener {
 public:
  bool Open(std::string_view url) override;
};

// The browser's share sheet where there is one (with the picture when it can take files); else
// the text is copied and the picture offered as a download, and a note says so.
class WebShare : public ShareSheet {
 public:
  explicit WebShare(eng::sdl::Toast& toast) : toast_(toast) {}
  void Share(std::string_view text, std::string_view url, std::string_view imagePath) override;

 private:
  eng::sdl::Toast& toast_;
};

// The browser's clipboard (the Clipboard API, else the page's older copy command); the browser's
// answer comes in a later frame through Answered.
class WebClipboard : public Clipboard {
 public:
  void CopyText(std::string_view text, std::function<void(bool)> done) override;
  // The page's answer to copy number `id` (pre.js calls it through rsd_copied).
  void Answered(int id, bool copied);

 private:
  int next_ = 0;
  std::map<int, std::function<void(bool)>> waiting_;
};

// Everything the page needs from this layer: the window's sound, screenshots and note, with the
// browser's own tabs and share sheet.
class WebPlatform {
 public:
  WebPlatform(std::filesystem::path resourceDir, std::filesystem::path dataFolder)
      : window(std::move(resourceDir), std::move(dataFolder)), share(window.toast) {}
  PlatformPorts platformPorts() {
    PlatformPorts p = window.platformPorts();
    p.url = &url;
    p.share = &share;
    p.clipboard = &clipboard;
    return p;
  }
  // Window options wired to this platform's capture and note.
  eng::sdl::WindowOptions Options() { return window.Options(); }

  eng::sdl::DesktopPlatform window;
  WebUrlOpener url;
  WebShare share;
  WebClipboard clipboard;
};
// Puts `hash` ("#quiz=12", or "" for none) in the address bar without a navigation (no hashchange).
void ShowInAddress(const std::string& hash);

// Says on the canvas (and to a screen reader) that the offline copy holds a new version.
void ShowNewVersionReady(eng::sdl::Toast& toast, const std::string& text);

// Opens the page's canvas as the window and runs the scene from the browser's frame callback.
// Returns at once: true when the frames run, false (after a message) when the canvas has no
// renderer or no font. The scene, the options' targets and everything they use must live for
// the page's lifetime.
bool StartWebWindow(Scene& scene, const eng::sdl::WindowOptions& options);

// "x y": the centre of `object` in CSS pixels of the canvas, as drawn last; "" before the window.
std::string PagePoint(const GameObject& object);

// The frames the page has drawn so far and their cost: the mean, the 95th percentile (the worst
// alone is a screenshot's or the first frame's) and the worst; all zero before the window.
struct FrameFigures {
  long drawn = 0;
  double meanMs = 0, p95Ms = 0, worstMs = 0;
};
FrameFigures CurrentFrameFigures();

}  // namespace eng::web
