#include "platform/sdl/Fonts.h"

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/sdl/Diagnostics.h"

namespace eng::sdl {

std::vector<std::string> DefaultFontFamilies() { return {"Noto Sans CJK JP", "IPAPGothic", "DejaVu Sans"}; }

#ifdef __EMSCRIPTEN__
// A browser has no fontconfig and no system fonts: the page's data file carries a subset of the
// first family (the characters the app shows) in /fonts.
std::vector<FontFace> FindFontFaces(const std::vector<std::string>& families) {
  std::vector<FontFace> faces;
  std::error_code ec;
  for (const std::string& family : families) {
    if (family != "Noto Sans CJK JP") continue;
    FontFace face{family, "/fonts/NotoSansCJKjp-Regular.otf", 0, "/fonts/NotoSansCJKjp-Bold.otf", 0};
    if (!std::filesystem::is_regular_file(face.file, ec)) continue;
    if (!std::filesystem::is_regular_file(face.boldFile, ec)) face.boldFile.clear();
    faces.push_back(face);
  }
  return faces;
}
#else
namespace {

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// File and face index of `family` in `style`, or false when that family is not installed.
bool Lookup(FcConfig* config, const std::string& family, const char* style, std::string& file, int& index) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style));
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_FILE, FC_INDEX, nullptr);
  FcFontSet* set = FcFontList(config, pattern, objects);
  bool found = false;
  if (set != nullptr) {
    for (int i = 0; i < set->nfont && !found; ++i) {
      FcChar8* path = nullptr;
      if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &path) != FcResultMatch) continue;
      // A family may be listed under several names (e.g. "IPAPGothic" and its Japanese name).
      bool familyMatches = false;
      FcChar8* name = nullptr;
      for (int n = 0; FcPatternGetString(set->fonts[i], FC_FAMILY, n, &name) == FcResultMatch; ++n) {
        if (Lower(reinterpret_cast<const char*>(name)) == Lower(family)) familyMatches = true;
      }
      if (!familyMatches) continue;
      int faceIndex = 0;
      FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &faceIndex);
      file = reinterpret_cast<const char*>(path);
      index = faceIndex;
      found = true;
    }
    FcFontSetDestroy(set);
  }
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return found;
}

}  // namespace

std::vector<FontFace> FindFontFaces(const std::vector<std::string>& families) {
  std::vector<FontFace> faces;
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) return faces;
  for (const std::string& family : families) {
    FontFace face;
    face.family = family;
    if (!Lookup(config, family, "Regular", face.file, face.index) && !Lookup(config, family, "Book", face.file, face.index)) continue;
    if (!Lookup(config, family, "Bold", face.boldFile, face.boldIndex)) face.boldFile.clear();
    faces.push_back(face);
  }
  FcConfigDestroy(config);
  return faces;
}

#endif

FontLibrary::FontLibrary(const std::vector<std::string>& families, std::size_t required) {
  faces_ = FindFontFaces(families);
  const std::size_t needed = std::min(required, families.size());
  const bool haveRequired = std::any_of(faces_.begin(), faces_.end(), [&](const FontFace& f) {
    auto pos = std::find(families.begin(), families.end(), f.family);
    return static_cast<std::size_t>(pos - families.begin()) < needed;
  });
  if (!haveRequired) {
    std::string asked;
    for (std::size_t i = 0; i < needed; ++i) asked += (i ? ", " : "") + families[i];
    throw FontError("No Japanese font found (looked for " + asked +
                    " through fontconfig). Install the Debian package fonts-noto-cjk (Noto Sans CJK JP) "
                    "or fonts-ipafont-gothic (IPA P Gothic).");
  }
  if (TTF_WasInit() == 0 && TTF_Init() != 0) throw FontError(std::string("SDL_ttf could not start: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  fonts_.clear();
}

TTF_Font* FontLibrary::Get(std::size_t face, int pixelSize, bool bold) {
  if (face >= faces_.size()) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, 1024);
  const Key key{face, pixelSize, bold};
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  if (failed_.count(key) != 0) return nullptr;
  const FontFace& f = faces_[face];
  const bool realBold = bold && !f.boldFile.empty();
  TTF_Font* font = TTF_OpenFontIndex(realBold ? f.boldFile.c_str() : f.file.c_str(), pixelSize, realBold ? f.boldIndex : f.index);
  if (font == nullptr) {
    failed_[key] = true;
    Warn("Font could not be opened: " + f.file + " (" + TTF_GetError() + ")");
    return nullptr;
  }
  if (bold && !realBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  fonts_[key] = font;
  return font;
}

std::size_t FontLibrary::FaceFor(char32_t codePoint, int pixelSize, bool bold) {
  for (std::size_t i = 0; i < faces_.size(); ++i) {
    TTF_Font* font = Get(i, pixelSize, bold);
    if (font != nullptr && TTF_GlyphIsProvided32(font, static_cast<Uint32>(codePoint)) != 0) return i;
  }
  return 0;
}

char32_t NextCodePoint(const std::string& s, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  int extra = 0;
  char32_t cp = 0;
  if (lead < 0x80) {
    ++i;
    return lead;
  } else if ((lead >> 5) == 0x6) {
    extra = 1;
    cp = lead & 0x1F;
  } else if ((lead >> 4) == 0xE) {
    extra = 2;
    cp = lead & 0x0F;
  } else if ((lead >> 3) == 0x1E) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    ++i;
    return 0xFFFD;
  }
  if (i + static_cast<std::size_t>(extra) >= s.size()) {
    i = s.size();
    return 0xFFFD;
  }
  for (int k = 1; k <= extra; ++k) {
    const unsigned char c = byte(i + static_cast<std::size_t>(k));
    if ((c & 0xC0) != 0x80) {
      i += static_cast<std::size_t>(k);
      return 0xFFFD;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  i += static_cast<std::size_t>(extra) + 1;
  return cp;
}

}  // namespace eng::sdl
