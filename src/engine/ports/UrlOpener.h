#pragma once
#include <string_view>

namespace eng {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // False when the platform could not hand the address on.
  virtual bool Open(std::string_view url) = 0;
};

}  // namespace eng
