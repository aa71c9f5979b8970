#pragma once

namespace eng {

// Whether the platform has promised to keep the store through storage pressure (a browser's
// persistent storage; without it a browser may clear a site's data). Platforms whose files are
// the player's own have none.
class StorageKeeping {
 public:
  enum class State { NotAsked, Granted, Refused, Unsupported };
  virtual ~StorageKeeping() = default;
  virtual State Current() const = 0;
};

}  // namespace eng
