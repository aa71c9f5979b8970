#include "platform/headless/PackedTextResources.h"

#include <zlib.h>

#include <filesystem>

#include "engine/Log.h"
#include "platform/headless/HeadlessPorts.h"

namespace eng::headless {

std::optional<std::string> PackedTextResources::Load(std::string_view name) const {
  // Names are fixed by the program, but never let one climb out of the resources folder.
  const std::filesystem::path rel = std::filesystem::path(std::string(name) + ".txt").lexically_normal();
  if (rel.is_absolute() || rel.empty() || *rel.begin() == "..") return std::nullopt;
  const std::filesystem::path plain = std::filesystem::path(root_) / rel;
  const std::string packed = plain.string() + ".gz";
  std::error_code ec;
  if (!std::filesystem::is_regular_file(packed, ec)) return FolderTextResources(root_).Load(name);
  gzFile in = gzopen(packed.c_str(), "rb");
  if (in == nullptr) {
    eng::log::Write("PackedTextResources - " + packed + " could not be opened");
    return std::nullopt;
  }
  std::string text;
  char buffer[1 << 16];
  int n = 0;
  while ((n = gzread(in, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
  int code = Z_OK;
  const std::string why = gzerror(in, &code);
  // gzread takes a plain file (an empty one too) as it is; a resource named .gz must really be
  // compressed.
  const bool direct = gzdirect(in) != 0;
  const int closed = gzclose(in);
  if (n < 0 || code != Z_OK || direct || closed != Z_OK) {
    eng::log::Write("PackedTextResources - " + packed + " is damaged (" +
                    (direct ? std::string("not compressed") : why.empty() ? std::string("cut off") : why) + ")");
    return std::nullopt;
  }
  return text;
}

}  // namespace eng::headless
