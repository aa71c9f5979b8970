#pragma once
// Key-value stored settings: three kinds of value under text keys, flushed explicitly.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Log.h"

namespace eng {

enum class ValueKind { Int, Float, Text };

constexpr std::string_view ValueKindName(ValueKind kind) {
  switch (kind) {
    case ValueKind::Int: return "int";
    case ValueKind::Float: return "float";
    case ValueKind::Text: break;
  }
  return "text";
}

// Why a store cannot keep what the player does, in the words the player is told.
enum class StoreProblem { None, NewerVersion, Damaged, ReadOnly, DiskFull, InUse, Unreadable };

// What the player must be told about the store: read by the on-screen notice, kept up to date by
// the one save path (KeyValueStore::Save) and by whoever opened the store.
struct StoreHealth {
  // The file could not be opened: the session runs on memory and keeps nothing.
  StoreProblem openProblem = StoreProblem::None;
  // Rows of the answer history that could not be read and were left out.
  int refusedRows = 0;
  // The last save did not reach the disk; its writes stay queued and are retried.
  bool failing = false;
  StoreProblem saveProblem = StoreProblem::None;
  // Every failed save counts here, so each one can be told as it happens.
  std::uint64_t failedSaves = 0;
  // Changes whenever anything above changes, so a reader redraws only then.
  std::uint64_t version = 0;
};

class KeyValueStore {
 public:
  using Value = std::variant<std::int32_t, float, std::string>;
  struct Entry {
    std::string key;
    Value value;
    ValueKind kind() const { return static_cast<ValueKind>(value.index()); }
  };

  virtual ~KeyValueStore() = default;

  virtual bool HasKey(std::string_view key) const = 0;
  // Each getter is empty when the key is absent or holds another kind.
  virtual std::optional<std::int32_t> GetInt(std::string_view key) const = 0;
  virtual std::optional<float> GetFloat(std::string_view key) const = 0;
  virtual std::optional<std::string> GetText(std::string_view key) const = 0;

  virtual void SetInt(std::string_view key, std::int32_t value) = 0;
  // A NaN or an infinity is refused (logged with its key, the stored value left as it was): it
  // has no stored form, and a queued one would fail every later flush with it.
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetText(std::string_view key, std::string_view value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;

  // Makes every pending write durable at once. False (and a log line) when it could not; the
  // writes then stay pending for the next flush.
  virtual bool Flush() = 0;
  // Why the last failed Flush failed.
  virtual StoreProblem LastFlushProblem() const { return StoreProblem::Unreadable; }

  // The one way the game saves: a flush whose outcome goes where the player's notice reads it.
  bool Save() {
    const bool ok = Flush();
    ReportSave(ok, ok ? StoreProblem::None : LastFlushProblem());
    return ok;
  }
  // A save's outcome learnt later (a browser's write-back answers after the flush returned).
  void ReportSave(bool ok, StoreProblem problem) {
    if (!ok) ++health_.failedSaves;
    if (ok != !health_.failing || problem != health_.saveProblem) {
      health_.failing = !ok;
      health_.saveProblem = problem;
      ++health_.version;
    }
  }
  StoreHealth& Health() { return health_; }
  const StoreHealth& Health() const { return health_; }

  // Every key with its current value (pending writes included), sorted by key.
  virtual std::vector<Entry> Entries() const = 0;

 protected:
  // True (after a log line naming `store` and the key) when SetFloat must not take the value.
  static bool RefusedFloat(std::string_view store, std::string_view key, float value) {
    if (std::isfinite(value)) return false;
    log::Write(std::string(store) + " - " + std::string(key) + ": refused a float that is not finite (" +
               (std::isnan(value) ? "NaN" : value > 0 ? "+infinity" : "-infinity") + "); the stored value is kept");
    return true;
  }

  // What a getter answers for `v`, which is null for an absent key.
  template <class T>
  static std::optional<T> ValueAs(const Value* v) {
    const T* t = v == nullptr ? nullptr : std::get_if<T>(v);
    return t == nullptr ? std::nullopt : std::optional<T>(*t);
  }

 private:
  StoreHealth health_;
};

}  // namespace eng
