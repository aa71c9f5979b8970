#pragma once
// Japanese fonts found through fontconfig, opened per pixel size, with per-glyph fallback.
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace eng::sdl {

class FontError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct FontFace {
  std::string family;  // as asked for
  std::string file;
  int index = 0;       // face inside a .ttc collection
  std::string boldFile;  // empty: synthesise bold
  int boldIndex = 0;
  bool operator==(const FontFace&) const = default;
};

// The default chain: Noto Sans CJK JP, then IPA P Gothic; a Latin face last when present.
std::vector<std::string> DefaultFontFamilies();

// Looks the families up with fontconfig; only exact family matches count, since fontconfig
// otherwise substitutes any font. Families that are not installed are left out.
std::vector<FontFace> FindFontFaces(const std::vector<std::string>& families);

// Opens a face at `pixelSize`: its bold file when `bold` and it has one, else its regular one
// (made bold when `bold`). nullptr when it cannot be opened. SDL_ttf must have been started.
TTF_Font* OpenFace(const FontFace& face, bool bold, int pixelSize);

// Where the first face of the chain was found by an earlier start, kept in a small file, so that
// it can be opened while fontconfig is still looking (which takes as long as opening it); what
// fontconfig finds is what is used, the remembered face only when it is the same.
std::optional<FontFace> ReadRememberedFace(const std::filesystem::path& file);
// Replaces the file (through a temporary one); false when it cannot be written.
bool RememberFace(const std::filesystem::path& file, const FontFace& face);

// One open font per face and weight, whatever the sizes asked for: each open font of a CJK
// collection holds several megabytes of tables and a glyph cache, so a font per size would cost a
// font's worth of memory (and an open's worth of time) for every size a screen uses.
class FontLibrary {
 public:
  // Throws FontError naming the Debian packages when no face of `required` families exists.
  // `required` is the number of leading families of which at least one must be found.
  explicit FontLibrary(const std::vector<std::string>& families = DefaultFontFamilies(), std::size_t required = 2);
  // The same with the faces already looked up (FindFontFaces of `families`).
  FontLibrary(std::vector<FontFace> faces, const std::vector<std::string>& families, std::size_t required = 2);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  const std::vector<FontFace>& faces() const { return faces_; }
  // Face `face` of the chain set to `pixelSize`; nullptr when it cannot be opened. The font is
  // shared by every size of that face and weight: it is at `pixelSize` only until the next Get of
  // the same face and weight at another size.
  TTF_Font* Get(std::size_t face, int pixelSize, bool bold);
  // The first face of the chain that has a glyph for the code point (the first face if none has).
  std::size_t FaceFor(char32_t codePoint, int pixelSize, bool bold);
  std::size_t openFonts() const { return fonts_.size(); }
  // Takes a font of face `face` opened by OpenFace at `pixelSize` (closed with the library). False,
  // and the font closed, when that face and weight is open already or there is no such face.
  bool Adopt(std::size_t face, bool bold, TTF_Font* font, int pixelSize);

 private:
  struct Key {
    std::size_t face;
    bool bold;
    auto operator<=>(const Key&) const = default;
  };
  struct Open {
    TTF_Font* font = nullptr;
    int size = 0;
  };
  std::vector<FontFace> faces_;
  std::map<Key, Open> fonts_;
  std::map<Key, bool> failed_;

  void Check(const std::vector<std::string>& families, std::size_t required) const;
};

// Decodes one UTF-8 code point at `i`, advancing it; malformed bytes yield U+FFFD.
char32_t NextCodePoint(const std::string& s, std::size_t& i);

}  // namespace eng::sdl
