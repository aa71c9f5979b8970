#pragma once
// Port implementations with no devices: what tests, benchmarks and the headless mode run on.
// Each records what it was asked so tests can inspect it.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/ports/Ports.h"

namespace eng::headless {

// The in-memory answer history. Rows are pending until Commit (its store's Flush); `durable()` is
// what a restart would see.
class MemoryAnswerHistory : public AnswerHistory {
 public:
  void Add(AnswerEntry entry) override { current_.push_back(std::move(entry)); }
  void Clear() override { current_.clear(); }
  const std::vector<AnswerEntry>& Entries() const override { return current_; }
  bool HasPending() const override { return current_ != durable_; }
  void Commit() { durable_ = current_; }
  void DropPending() { current_ = durable_; }
  const std::vector<AnswerEntry>& durable() const { return durable_; }

 private:
  std::vector<AnswerEntry> current_;
  std::vector<AnswerEntry> durable_;
};

// The in-memory store. Writes are pending until Flush; `durable()` is what a restart would see.
// Its answer history commits with it, and a restart that shares the store shares the history.
class MemoryStore : public KeyValueStore {
 public:
  bool HasKey(std::string_view key) const override;
  std::optional<std::int32_t> GetInt(std::string_view key) const override;
  std::optional<float> GetFloat(std::string_view key) const override;
  std::optional<std::string> GetText(std::string_view key) const override;
  void SetInt(std::string_view key, std::int32_t value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetText(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  bool Flush() override;
  std::vector<Entry> Entries() const override;

  int flushCount() const { return flushCount_; }
  // While set, every Flush fails with `problem` and keeps its writes pending, as a locked or full
  // disk would.
  void SetFlushFailure(StoreProblem problem) { failure_ = problem; }
  StoreProblem LastFlushProblem() const override { return failure_; }
  const std::map<std::string, Value, std::less<>>& durable() const { return durable_; }
  // Forgets pending writes, as a process killed before its flush would.
  void DropPending() {
    current_ = durable_;
    history_.DropPending();
  }
  MemoryAnswerHistory& history() { return history_; }

 private:
  const Value* Find(std::string_view key) const;

  std::map<std::string, Value, std::less<>> current_;
  std::map<std::string, Value, std::less<>> durable_;
  MemoryAnswerHistory history_;
  int flushCount_ = 0;
  StoreProblem failure_ = StoreProblem::None;
};

// Virtual wall clock with a fixed UTC offset; tests set and advance it.
class ManualClock : public Clock {
 public:
  explicit ManualClock(DateTime utcNow = DateTime::FromCivil(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc),
                       std::int64_t offsetTicks = 9 * DateTime::kTicksPerHour);
  DateTime NowUtc() const override;
  DateTime NowLocal() const override;
  std::int64_t UtcOffsetAtUtc(std::int64_t utcTicks) const override;
  std::int64_t UtcOffsetAtLocal(std::int64_t localTicks) const override;

  void SetUtc(DateTime utcNow);
  // Sets the clock so that local time reads `localNow`.
  void SetLocal(DateTime localNow);
  void SetOffset(std::int64_t offsetTicks) { offset_ = offsetTicks; }
  void Advance(double seconds);

 private:
  std::int64_t utcTicks_;
  std::int64_t offset_;
  double fraction_ = 0;  // sub-tick remainder so 60 Hz frames add up exactly
};

// The machine's clock and time zone.
class SystemClock : public Clock {
 public:
  DateTime NowUtc() const override;
  DateTime NowLocal() const override;
  std::int64_t UtcOffsetAtUtc(std::int64_t utcTicks) const override;
  std::int64_t UtcOffsetAtLocal(std::int64_t localTicks) const override;
};

// The machine's monotonic clock (in a browser, the page's performance clock, which runs on in a
// hidden tab).
class SystemSteadyClock : public SteadyClock {
 public:
  double Seconds() const override;
};

// One shared generator (xoshiro256**): seeded from the system unless a seed is given. Our own range
// reduction keeps sequences identical across standard libraries.
class SeededRandom : public Random {
 public:
  SeededRandom();
  explicit SeededRandom(std::uint64_t seed);
  int Range(int low, int high) override;
  void Seed(std::uint64_t seed);

 private:
  std::uint64_t Next();
  std::uint64_t s_[4];
};

class FolderTextResources : public TextResources {
 public:
  explicit FolderTextResources(std::filesystem::path root) : root_(std::move(root)) {}
  std::optional<std::string> Load(std::string_view name) const override;
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

class MapTextResources : public TextResources {
 public:
  std::optional<std::string> Load(std::string_view name) const override;
  void Set(std::string name, std::string text) { texts_[std::move(name)] = std::move(text); }

 private:
  std::map<std::string, std::string, std::less<>> texts_;
};

class RecordingAudio : public Audio {
 public:
  struct Call {
    std::string what;  // "effect", "music", "stop", "volume"
    std::string clip;
    float volume = 1;
    int voice = -1;  // music calls only
  };
  void PlayEffect(std::string_view clip, float volume) override;
  void PlayMusic(int voice, std::string_view clip, bool loop, float volume) override;
  void StopMusic(int voice) override;
  void SetMusicVolume(int voice, float volume) override;
  std::vector<Call> calls;
  std::vector<std::string> Effects() const;
  // What each music voice plays now and at what volume; a stopped voice is absent.
  struct Voice {
    std::string clip;
    float volume = 0;
  };
  std::map<int, Voice> voices;
};

class RecordingUrlOpener : public UrlOpener {
 public:
  bool Open(std::string_view url) override {
    opened.emplace_back(url);
    return true;
  }
  std::vector<std::string> opened;
};

// Capture requests are honoured at the end of the frame by `writer` (the off-screen renderer when
// one is attached); without a writer no file appears, as on a device whose capture failed.
class RecordingCapture : public ScreenCapture {
 public:
  explicit RecordingCapture(std::filesystem::path dataFolder);
  std::string DataFolder() const override { return folder_.string(); }
  void CaptureToFile(std::string_view fileName) override;
  bool FileExists(std::string_view path) const override;
  bool DeleteFile(std::string_view path) override;

  // Runs the pending captures; the scene's end-of-frame step calls it.
  void EndOfFrame();
  std::function<bool(const std::filesystem::path&)> writer;
  std::vector<std::string> requested;

 private:
  std::filesystem::path folder_;
  std::vector<std::filesystem::path> pending_;
};

class RecordingShare : public ShareSheet {
 public:
  struct Call {
    std::string text, url, imagePath;
  };
  void Share(std::string_view text, std::string_view url, std::string_view imagePath) override {
    calls.push_back({std::string(text), std::string(url), std::string(imagePath)});
  }
  std::vector<Call> calls;
};

// Takes every text, unless told to refuse (a browser that answers no).
class RecordingClipboard : public Clipboard {
 public:
  void CopyText(std::string_view text, std::function<void(bool)> done) override {
    if (accept) copied.emplace_back(text);
    if (done) done(accept);
  }
  bool accept = true;
  std::vector<std::string> copied;
};

// The platform ports as recordings: what was played, opened, captured and shared.
struct RecordingPlatform {
  explicit RecordingPlatform(std::filesystem::path dataFolder) : capture(std::move(dataFolder)) {}
  PlatformPorts platformPorts() { return PlatformPortsOf(&audio, &url, &capture, &share, &clipboard); }
  RecordingAudio audio;
  RecordingUrlOpener url;
  RecordingCapture capture;
  RecordingShare share;
  RecordingClipboard clipboard;
};

}  // namespace eng::headless
