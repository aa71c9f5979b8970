#include "platform/sdl/Fonts.h"

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cctype>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

#ifndef __EMSCRIPTEN__
namespace {

// A font file read through a few cached blocks. FreeType reads a face in many small pieces (each
// glyph's outline on first use, every one after a seek): through SDL's stdio stream each costs a
// seek and a read, through this a copy from memory most of the time. Large reads (whole tables)
// go straight to the file.
class BlockFile {
 public:
  static SDL_RWops* Open(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    const off_t size = lseek(fd, 0, SEEK_END);
    SDL_RWops* rw = size > 0 ? SDL_AllocRW() : nullptr;
    if (rw == nullptr) {
      close(fd);
      return nullptr;
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = new BlockFile(fd, static_cast<Sint64>(size));
    rw->size = [](SDL_RWops* r) { return Self(r).size_; };
    rw->seek = [](SDL_RWops* r, Sint64 offset, int whence) { return Self(r).Seek(offset, whence); };
    rw->read = [](SDL_RWops* r, void* out, size_t itemSize, size_t count) { return Self(r).Read(out, itemSize, count); };
    rw->write = [](SDL_RWops*, const void*, size_t, size_t) -> size_t { return 0; };
    rw->close = [](SDL_RWops* r) {
      delete &Self(r);
      SDL_FreeRW(r);
      return 0;
    };
    return rw;
  }

 private:
  static constexpr Sint64 kBlock = 16 * 1024;
  struct Block {
    Sint64 start = -1;
    Sint64 length = 0;
    unsigned long used = 0;
    std::vector<Uint8> data;
  };

  BlockFile(int fd, Sint64 size) : fd_(fd), size_(size) {}
  ~BlockFile() { close(fd_); }
  static BlockFile& Self(SDL_RWops* r) { return *static_cast<BlockFile*>(r->hidden.unknown.data1); }

  Sint64 Seek(Sint64 offset, int whence) {
    const Sint64 base = whence == RW_SEEK_CUR ? pos_ : whence == RW_SEEK_END ? size_ : 0;
    if (base + offset < 0) return SDL_SetError("seek before the start of a font file");
    pos_ = base + offset;
    return pos_;
  }

  size_t Read(void* out, size_t itemSize, size_t count) {
    if (itemSize == 0 || count == 0 || pos_ >= size_) return 0;
    const Sint64 wanted = std::min<Sint64>(static_cast<Sint64>(itemSize * count), size_ - pos_);
    auto* dst = static_cast<Uint8*>(out);
    Sint64 done = 0;
    if (wanted > kBlock) {
      while (done < wanted) {
        const ssize_t n = pread(fd_, dst + done, static_cast<size_t>(wanted - done), pos_ + done);
        if (n <= 0) break;
        done += n;
      }
    } else {
      while (done < wanted) {
        const Block* b = BlockAt(pos_ + done);
        if (b == nullptr) break;
        const Sint64 from = pos_ + done - b->start;
        const Sint64 n = std::min(wanted - done, b->length - from);
        if (n <= 0) break;
        std::memcpy(dst + done, b->data.data() + from, static_cast<size_t>(n));
        done += n;
      }
    }
    pos_ += done;
    return static_cast<size_t>(done) / itemSize;
  }

  const Block* BlockAt(Sint64 at) {
    const Sint64 start = at / kBlock * kBlock;
    Block* oldest = &blocks_[0];
    for (Block& b : blocks_) {
      if (b.start == start) {
        b.used = ++tick_;
        return &b;
      }
      if (b.used < oldest->used) oldest = &b;
    }
    oldest->data.resize(static_cast<size_t>(kBlock));
    const ssize_t n = pread(fd_, oldest->data.data(), static_cast<size_t>(kBlock), start);
    if (n <= 0) {
      oldest->start = -1;
      return nullptr;
    }
    oldest->start = start;
    oldest->length = n;
    oldest->used = ++tick_;
    return oldest;
  }

  int fd_;
  Sint64 size_;
  Sint64 pos_ = 0;
  std::array<Block, 8> blocks_;
  unsigned long tick_ = 0;
};

TTF_Font* OpenFontFile(const std::string& file, int pixelSize, int index) {
  if (SDL_RWops* rw = BlockFile::Open(file)) return TTF_OpenFontIndexRW(rw, 1, pixelSize, index);
  return TTF_OpenFontIndex(file.c_str(), pixelSize, index);
}

}  // namespace
#else
namespace {
TTF_Font* OpenFontFile(const std::string& file, int pixelSize, int index) { return TTF_OpenFontIndex(file.c_str(), pixelSize, index); }
}  // namespace
#endif

TTF_Font* OpenFace(const FontFace& f, bool bold, int pixelSize) {
  const bool realBold = bold && !f.boldFile.empty();
  TTF_Font* font = OpenFontFile(realBold ? f.boldFile : f.file, pixelSize, realBold ? f.boldIndex : f.index);
  if (font != nullptr && bold && !realBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  return font;
}

// One line: family, file, index, bold file, bold index, separated by tabs (no field holds a tab or
// a line break; a face whose does is not remembered).
std::optional<FontFace> ReadRememberedFace(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string line;
  if (!in || !std::getline(in, line)) return std::nullopt;
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) fields.push_back(line.substr(start, tab - start));
  fields.push_back(line.substr(start));
  if (fields.size() != 5 || fields[1].empty()) return std::nullopt;
  const auto number = [](const std::string& text, int& out) {
    if (text.empty() || text.size() > 6 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    out = std::stoi(text);
    return true;
  };
  FontFace face;
  face.family = fields[0];
  face.file = fields[1];
  face.boldFile = fields[3];
  if (!number(fields[2], face.index) || !number(fields[4], face.boldIndex)) return std::nullopt;
  return face;
}

bool RememberFace(const std::filesystem::path& file, const FontFace& face) {
  for (const std::string* text : {&face.family, &face.file, &face.boldFile}) {
    if (text->find_first_of("\t\r\n") != std::string::npos) return false;
  }
  std::error_code ec;
  const std::filesystem::path temp = file.string() + ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << face.family << '\t' << face.file << '\t' << face.index << '\t' << face.boldFile << '\t' << face.boldIndex << '\n';
    if (!out.flush()) {
      std::filesystem::remove(temp, ec);
      return false;
    }
  }
  std::filesystem::rename(temp, file, ec);
  if (ec) std::filesystem::remove(temp, ec);
  return !ec;
}

FontLibrary::FontLibrary(const std::vector<std::string>& families, std::size_t required) : FontLibrary(FindFontFaces(families), families, required) {}

FontLibrary::FontLibrary(std::vector<FontFace> faces, const std::vector<std::string>& families, std::size_t required) : faces_(std::move(faces)) {
  Check(families, required);
  if (TTF_WasInit() == 0 && TTF_Init() != 0) throw FontError(std::string("SDL_ttf could not start: ") + TTF_GetError());
}

void FontLibrary::Check(const std::vector<std::string>& families, std::size_t required) const {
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
}

bool FontLibrary::Adopt(std::size_t face, bool bold, TTF_Font* font, int pixelSize) {
  if (font == nullptr) return false;
  const Key key{face, bold};
  if (face >= faces_.size() || fonts_.count(key) != 0) {
    TTF_CloseFont(font);
    return false;
  }
  fonts_[key] = {font, pixelSize};
  return true;
}

FontLibrary::~FontLibrary() {
  for (auto& [key, open] : fonts_) TTF_CloseFont(open.font);
  fonts_.clear();
}

TTF_Font* FontLibrary::Get(std::size_t face, int pixelSize, bool bold) {
  if (face >= faces_.size()) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, 1024);
  const Key key{face, bold};
  if (auto it = fonts_.find(key); it != fonts_.end()) {
    Open& open = it->second;
    if (open.size != pixelSize) {
      if (TTF_SetFontSize(open.font, pixelSize) != 0) {
        Warn("Font size " + std::to_string(pixelSize) + " could not be set: " + faces_[face].file + " (" + TTF_GetError() + ")");
        return nullptr;
      }
      open.size = pixelSize;
    }
    return open.font;
  }
  if (failed_.count(key) != 0) return nullptr;
  const FontFace& f = faces_[face];
  TTF_Font* font = OpenFace(f, bold, pixelSize);
  if (font == nullptr) {
    failed_[key] = true;
    Warn("Font could not be opened: " + f.file + " (" + TTF_GetError() + ")");
    return nullptr;
  }
  fonts_[key] = {font, pixelSize};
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
