#include "persistence/DumpStore.h"

#include <cstdio>
#include <string_view>
#include <variant>

#include "persistence/PrefsFormatError.h"
#include "persistence/PrefsSerializer.h"
#include "persistence/PrefsStore.h"
#include "persistence/StoredKeys.h"

namespace rsd {
namespace {

std::string FloatText(float f) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(f));
  return buf;
}

std::string Quoted(const std::string& s) {
  constexpr std::size_t kShown = 80;
  std::string out(1, '"');  // built by appends: g++ 12 misreports "literal" + temporary as an overlap
  out.append(s, 0, kShown).push_back('"');
  if (s.size() > kShown) out += "... (" + std::to_string(s.size()) + " characters)";
  return out;
}

std::string RawValue(const eng::KeyValueStore::Value& v) {
  if (const auto* i = std::get_if<std::int32_t>(&v)) return std::to_string(*i);
  if (const auto* f = std::get_if<float>(&v)) return FloatText(*f);
  return Quoted(std::get<std::string>(v));
}

template <class T>
std::string ListText(const std::vector<T>& list) {
  std::string out = "[";
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) out += ", ";
    if constexpr (std::is_same_v<T, bool>) {
      out += list[i] ? "true" : "false";
    } else {
      out += std::to_string(list[i]);
    }
  }
  return out + "]";
}

std::string_view DateKindName(eng::DateTimeKind kind) {
  switch (kind) {
    case eng::DateTimeKind::Utc: return "UTC";
    case eng::DateTimeKind::Local: return "local";
    case eng::DateTimeKind::Unspecified: break;
  }
  return "unspecified";
}

std::string Decoded(const eng::KeyValueStore& store, const eng::Clock& clock, const eng::KeyValueStore::Entry& entry,
                    StoredType type) {
  const std::string& key = entry.key;
  switch (type) {
    case StoredType::Bool: {
      const auto v = store.GetInt(key);
      if (!v) throw PrefsStore::WrongKind(store, key, "int");
      if (*v == 0 || *v == 1) return *v ? "true" : "false";
      return std::to_string(*v) + " (a boolean stored as neither 0 nor 1)";
    }
    case StoredType::Int:
      return std::to_string(PrefsStore::LoadPrefsData(store, key, std::int32_t{0}));
    case StoredType::Float:
      return FloatText(PrefsStore::LoadPrefsData(store, key, 0.0f));
    case StoredType::DateTime: {
      const eng::DateTime d = PrefsStore::LoadPrefsData(store, clock, key, eng::DateTime());
      return d.ToIso() + " (" + std::string(DateKindName(d.Kind())) + ")";
    }
    case StoredType::BoolList:
      return ListText(PrefsSerializer<bool>::LoadList(store, key));
    case StoredType::IntList:
      return ListText(PrefsSerializer<std::int32_t>::LoadList(store, key));
  }
  return {};
}

// The length of the well-formed UTF-8 character `text` starts with (no over-long form, no
// surrogate, nothing past U+10FFFF); 0 when it starts with none.
std::size_t Utf8Length(std::string_view text) {
  const auto at = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = at(0);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the second byte's range
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length || at(1) < low || at(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (at(i) < 0x80 || at(i) > 0xBF) return 0;
  }
  return length;
}

// Stored texts come from outside the app as often as from it: a control character (an escape
// sequence, a newline forging a line) is shown as an escape, never sent to the terminal.
std::string Escaped(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto c = static_cast<unsigned char>(line[i]);
    char buf[8];
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c < 0x20 || c == 0x7F) {
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    } else if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (const std::size_t length = Utf8Length(line.substr(i)); length == 0) {
      // Not UTF-8: an 8-bit terminal would take such a byte for a C1 control.
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    } else if (c == 0xC2 && static_cast<unsigned char>(line[i + 1]) <= 0x9F) {
      // The C1 controls (U+0080 to U+009F), which some terminals obey like ESC sequences.
      std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned char>(line[i + 1]));
      out += buf;
      ++i;
    } else {
      out.append(line.substr(i, length));
      i += length - 1;
    }
  }
  return out;
}

}  // namespace

std::string DumpStore(const eng::KeyValueStore& store, const eng::Clock& clock) {
  std::string out;
  const auto entries = store.Entries();
  if (entries.empty()) return "(the store is empty)\n";
  for (const auto& entry : entries) {
    std::string line = entry.key + " (" + std::string(eng::ValueKindName(entry.kind())) + "): ";
    const auto type = StoredTypeOf(entry.key);
    if (!type) {
      line += RawValue(entry.value) + " (not a key of this app)";
    } else {
      try {
        line += Decoded(store, clock, entry, *type);
      } catch (const PrefsFormatError& e) {
        line += "cannot be decoded: " + e.Reason() + "; raw value " + RawValue(entry.value);
      }
    }
    out += Escaped(line) + "\n";
  }
  return out;
}

}  // namespace rsd
