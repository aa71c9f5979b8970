#pragma once
// The export file: every stored setting and record and the whole answer history as one text file
// (docs/export-format.md), written by --export and read back, checked whole, by --import.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ports/AnswerHistory.h"
#include "engine/ports/KeyValueStore.h"

namespace rsd::exchange {

inline constexpr std::string_view kMagic = "riichi-score-drill-export";
// 2 adds the mistake key to each answer line; format 1 files still read (every answer with none).
inline constexpr int kFormatVersion = 2;

struct Contents {
  std::vector<eng::KeyValueStore::Entry> values;
  std::vector<eng::AnswerEntry> answers;
};

// The file's text for what the store and the history hold now (committed and pending alike).
std::string Write(const eng::KeyValueStore& store, const eng::AnswerHistory& history);

// Everything in `text`, or why it is refused: another program's file, a newer format, or a damaged
// one (the first bad line named). Nothing is taken from a file with any fault.
enum class Refusal { None, Foreign, Newer, Damaged };
struct ReadResult {
  std::optional<Contents> contents;
  std::string error;
  // The same reason for a screen to word in the player's language: which kind, and for a damaged
  // file its first bad line.
  Refusal refusal = Refusal::None;
  std::size_t line = 0;
};
ReadResult Read(std::string_view text);

// Makes the store and the history hold exactly `contents` (pending until the store's next Flush,
// which writes both in one commit).
void Replace(eng::KeyValueStore& store, eng::AnswerHistory& history, const Contents& contents);

}  // namespace rsd::exchange
