#include "platform/headless/HeadlessPorts.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <random>
#include <sstream>

namespace eng::headless {

// ---- MemoryStore ----

const KeyValueStore::Value* MemoryStore::Find(std::string_view key) const {
  auto it = current_.find(key);
  return it == current_.end() ? nullptr : &it->second;
}

bool MemoryStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

std::optional<std::int32_t> MemoryStore::GetInt(std::string_view key) const { return ValueAs<std::int32_t>(Find(key)); }
std::optional<float> MemoryStore::GetFloat(std::string_view key) const { return ValueAs<float>(Find(key)); }
std::optional<std::string> MemoryStore::GetText(std::string_view key) const { return ValueAs<std::string>(Find(key)); }
void MemoryStore::SetInt(std::string_view key, std::int32_t value) { current_.insert_or_assign(std::string(key), value); }
void MemoryStore::SetFloat(std::string_view key, float value) {
  if (RefusedFloat("MemoryStore", key, value)) return;
  current_.insert_or_assign(std::string(key), value);
}
void MemoryStore::SetText(std::string_view key, std::string_view value) {
  current_.insert_or_assign(std::string(key), std::string(value));
}
void MemoryStore::DeleteKey(std::string_view key) {
  auto it = current_.find(key);
  if (it != current_.end()) current_.erase(it);
}
bool MemoryStore::Flush() {
  if (failure_ != StoreProblem::None) return false;
  durable_ = current_;
  history_.Commit();
  ++flushCount_;
  return true;
}
std::vector<KeyValueStore::Entry> MemoryStore::Entries() const {
  std::vector<Entry> out;
  for (const auto& [k, v] : current_) out.push_back({k, v});
  return out;
}

// ---- ManualClock ----

ManualClock::ManualClock(DateTime utcNow, std::int64_t offsetTicks) : utcTicks_(utcNow.Ticks()), offset_(offsetTicks) {}
DateTime ManualClock::NowUtc() const { return DateTime(utcTicks_, DateTimeKind::Utc); }
DateTime ManualClock::NowLocal() const { return DateTime(utcTicks_ + offset_, DateTimeKind::Local); }
std::int64_t ManualClock::UtcOffsetAtUtc(std::int64_t) const { return offset_; }
std::int64_t ManualClock::UtcOffsetAtLocal(std::int64_t) const { return offset_; }
void ManualClock::SetUtc(DateTime utcNow) { utcTicks_ = utcNow.Ticks(); }
void ManualClock::SetLocal(DateTime localNow) { utcTicks_ = localNow.Ticks() - offset_; }
void ManualClock::Advance(double seconds) {
  const double ticks = seconds * static_cast<double>(DateTime::kTicksPerSecond) + fraction_;
  // Tolerate the last bit of binary rounding so that 60 frames of 1/60 s make exactly one second.
  const auto whole = static_cast<std::int64_t>(std::floor(ticks + 1e-6));
  fraction_ = ticks - static_cast<double>(whole);
  utcTicks_ += whole;
}

// ---- SystemClock ----

namespace {
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000LL;
std::int64_t OffsetSecondsAt(std::time_t t) {
  std::tm local{};
  localtime_r(&t, &local);
  return local.tm_gmtoff;
}
}  // namespace

DateTime SystemClock::NowUtc() const {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
  return DateTime(kUnixEpochTicks + ticks, DateTimeKind::Utc);
}
DateTime SystemClock::NowLocal() const {
  const DateTime utc = NowUtc();
  return DateTime(utc.Ticks() + UtcOffsetAtUtc(utc.Ticks()), DateTimeKind::Local);
}
std::int64_t SystemClock::UtcOffsetAtUtc(std::int64_t utcTicks) const {
  const std::time_t t = static_cast<std::time_t>((utcTicks - kUnixEpochTicks) / DateTime::kTicksPerSecond);
  return OffsetSecondsAt(t) * DateTime::kTicksPerSecond;
}
std::int64_t SystemClock::UtcOffsetAtLocal(std::int64_t localTicks) const {
  // Guess with the offset at the same numbers read as UTC, then correct once (enough across DST edges).
  const std::int64_t guess = UtcOffsetAtUtc(localTicks);
  return UtcOffsetAtUtc(localTicks - guess);
}

double SystemSteadyClock::Seconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// ---- SeededRandom ----

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

SeededRandom::SeededRandom() {
  std::random_device rd;
  Seed((static_cast<std::uint64_t>(rd()) << 32) ^ rd() ^
       static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}
SeededRandom::SeededRandom(std::uint64_t seed) { Seed(seed); }
void SeededRandom::Seed(std::uint64_t seed) {
  for (auto& s : s_) s = SplitMix(seed);
}
std::uint64_t SeededRandom::Next() {
  const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}
int SeededRandom::Range(int low, int high) {
  if (high <= low) return low;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low);
  // Rejection sampling: no modulo bias.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t r;
  do {
    r = Next();
  } while (r >= limit);
  return static_cast<int>(static_cast<std::int64_t>(low) + static_cast<std::int64_t>(r % span));
}

// ---- text resources ----

std::optional<std::string> FolderTextResources::Load(std::string_view name) const {
  // Names are fixed by the program, but never let one climb out of the resources folder.
  const std::filesystem::path rel = std::filesystem::path(std::string(name) + ".txt").lexically_normal();
  if (rel.is_absolute() || rel.empty() || *rel.begin() == "..") return std::nullopt;
  std::ifstream in(root_ / rel, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::optional<std::string> MapTextResources::Load(std::string_view name) const {
  auto it = texts_.find(name);
  if (it == texts_.end()) return std::nullopt;
  return it->second;
}

// ---- audio ----

void RecordingAudio::PlayEffect(std::string_view clip, float volume) { calls.push_back({"effect", std::string(clip), volume}); }
void RecordingAudio::PlayMusic(int voice, std::string_view clip, bool, float volume) {
  calls.push_back({"music", std::string(clip), volume, voice});
  voices[voice] = {std::string(clip), volume};
}
void RecordingAudio::StopMusic(int voice) {
  calls.push_back({"stop", {}, 0, voice});
  voices.erase(voice);
}
void RecordingAudio::SetMusicVolume(int voice, float volume) {
  calls.push_back({"volume", {}, volume, voice});
  if (auto it = voices.find(voice); it != voices.end()) it->second.volume = volume;
}
std::vector<std::string> RecordingAudio::Effects() const {
  std::vector<std::string> out;
  for (const auto& c : calls) {
    if (c.what == "effect") out.push_back(c.clip);
  }
  return out;
}

// ---- capture ----

RecordingCapture::RecordingCapture(std::filesystem::path dataFolder) : folder_(std::move(dataFolder)) {}

void RecordingCapture::CaptureToFile(std::string_view fileName) {
  requested.emplace_back(fileName);
  // Only a plain file name inside the data folder.
  const std::filesystem::path name = std::filesystem::path(std::string(fileName)).filename();
  if (name.empty()) return;
  pending_.push_back(folder_ / name);
}

bool RecordingCapture::FileExists(std::string_view path) const { return std::filesystem::exists(std::filesystem::path(std::string(path))); }

bool RecordingCapture::DeleteFile(std::string_view path) {
  std::error_code ec;
  return std::filesystem::remove(std::filesystem::path(std::string(path)), ec);
}

void RecordingCapture::EndOfFrame() {
  auto pending = std::move(pending_);
  pending_.clear();
  if (!writer) return;
  for (const auto& p : pending) writer(p);
}

}  // namespace eng::headless
