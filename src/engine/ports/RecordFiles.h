#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Files the player picks by hand to carry records between devices: the browser's download and
// its file picker. Platforms whose player has a command line for this (the desktop's --export and
// --import) have none.
class RecordFiles {
 public:
  // What the player picked: its bytes, or `unreadable` when the platform could not read it (too
  // large to be a record file, or a read error).
  struct Picked {
    std::string bytes;
    bool unreadable = false;
  };
  virtual ~RecordFiles() = default;
  // Hands `bytes` to the player as a file called `fileName`; false when the platform could not.
  virtual bool Save(std::string_view fileName, std::string_view bytes) = 0;
  // Opens the platform's picker; the choice arrives later through TakePicked (nothing when the
  // player cancels).
  virtual void Pick() = 0;
  // The file picked since the last call, once.
  virtual std::optional<Picked> TakePicked() = 0;
};

}  // namespace eng
