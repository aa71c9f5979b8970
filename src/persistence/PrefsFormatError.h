#pragma once
// A stored value that is present but cannot be decoded as the kind its owner expects.
#include <stdexcept>
#include <string>
#include <string_view>

namespace rsd {

class PrefsFormatError : public std::runtime_error {
 public:
  PrefsFormatError(std::string_view key, std::string_view reason)
      : std::runtime_error(Compose(key, reason)), key_(key), reason_(reason) {}

  // Empty when the failure came from decoding text that was not read from a key.
  const std::string& Key() const { return key_; }
  const std::string& Reason() const { return reason_; }

  // Same reason, now attributed to the key the text was read from.
  PrefsFormatError WithKey(std::string_view key) const { return PrefsFormatError(key, reason_); }

 private:
  static std::string Compose(std::string_view key, std::string_view reason) {
    std::string s;
    if (!key.empty()) s.append(key).append(": ");
    s.append(reason);
    return s;
  }
  std::string key_;
  std::string reason_;
};

}  // namespace rsd
