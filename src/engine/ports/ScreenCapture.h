#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace eng {

// Screen capture into the app's persistent data folder. The file appears when the current frame
// has been drawn, not during the call.
class ScreenCapture {
 public:
  virtual ~ScreenCapture() = default;
  virtual std::string DataFolder() const = 0;
  virtual void CaptureToFile(std::string_view fileName) = 0;
  virtual bool FileExists(std::string_view path) const = 0;
  virtual bool DeleteFile(std::string_view path) = 0;
};

// The system share sheet.
class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  virtual void Share(std::string_view text, std::string_view url, std::string_view imagePath) = 0;
};

// The system clipboard. A browser answers later: `done` is called once with whether the text was
// copied, at once or in a later frame.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void CopyText(std::string_view text, std::function<void(bool copied)> done) = 0;
};

}  // namespace eng
