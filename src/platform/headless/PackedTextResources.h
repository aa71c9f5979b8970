#pragma once
// Text resources as the site ships them: "<name>.txt.gz" (the bank is a fifth of its size so),
// else the plain "<name>.txt". A damaged, cut-off or empty compressed file reads as missing, with
// a log line, never as the part of it that could be read.
#include <optional>
#include <string>
#include <string_view>

#include "engine/ports/TextResources.h"

namespace eng::headless {

class PackedTextResources : public TextResources {
 public:
  explicit PackedTextResources(std::string root) : root_(std::move(root)) {}
  std::optional<std::string> Load(std::string_view name) const override;

 private:
  std::string root_;
};

}  // namespace eng::headless
