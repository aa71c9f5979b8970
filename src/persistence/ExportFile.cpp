#include "persistence/ExportFile.h"

#include <array>
#include <charconv>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <cstdio>
#include <set>

#include "engine/DateTime.h"
#include "persistence/StoredKeys.h"

namespace rsd::exchange {

namespace {

// CRC-32 (the zlib and PNG polynomial), over every byte before the closing line.
std::uint32_t Crc32(std::string_view bytes) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (const char ch : bytes) c = table[(c ^ static_cast<unsigned char>(ch)) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::string Escape(std::string_view s) {
  std::string out;
  for (const char c : s) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

std::optional<std::string> Unescape(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') {
      out += s[i];
      continue;
    }
    if (++i == s.size()) return std::nullopt;
    switch (s[i]) {
      case '\\': out += '\\'; break;
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      default: return std::nullopt;
    }
  }
  return out;
}

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    out.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return out;
    start = tab + 1;
  }
}

template <class T>
std::optional<T> Number(std::string_view s, T low, T high) {
  T v{};
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || s.empty() || v < low || v > high) return std::nullopt;
  return v;
}

std::optional<bool> Flag(std::string_view s) {
  if (s == "0") return false;
  if (s == "1") return true;
  return std::nullopt;
}

std::string FloatField(float f) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(f));
  return buffer;
}

// The store's kind of each key's value: what the settings code writes and reads.
eng::ValueKind KindOf(StoredType type) {
  switch (type) {
    case StoredType::Bool:
    case StoredType::Int: return eng::ValueKind::Int;
    case StoredType::Float: return eng::ValueKind::Float;
    case StoredType::DateTime:
    case StoredType::BoolList:
    case StoredType::IntList: break;
  }
  return eng::ValueKind::Text;
}

}  // namespace

std::string Write(const eng::KeyValueStore& store, const eng::AnswerHistory& history) {
  std::string out = std::string(kMagic) + "\t" + std::to_string(kFormatVersion) + "\n";
  const auto values = store.Entries();
  for (const auto& e : values) {
    out += "value\t" + Escape(e.key) + "\t";
    if (const auto* i = std::get_if<std::int32_t>(&e.value)) {
      out += "int\t" + std::to_string(*i);
    } else if (const auto* f = std::get_if<float>(&e.value)) {
      out += "float\t" + FloatField(*f);
    } else {
      out += "text\t" + Escape(std::get<std::string>(e.value));
    }
    out += "\n";
  }
  const auto& rows = history.Entries();
  for (const eng::AnswerEntry& r : rows) {
    out += "answer\t" + std::to_string(r.attempt) + "\t" + std::to_string(r.quizNumber) + "\t" +
           std::to_string(static_cast<int>(r.question)) + "\t" + std::to_string(r.fuAnswerType) + "\t" +
           std::to_string(r.scoreAnswerType) + "\t" + (r.rules.kiriageMangan ? "1" : "0") + "\t" +
           (r.rules.kuitan ? "1" : "0") + "\t" + (r.rules.tsumoPinfu ? "1" : "0") + "\t" + (r.timeAttack ? "1" : "0") +
           "\t" + (r.correct ? "1" : "0") + "\t" + Escape(r.chosen) + "\t" + Escape(r.answer) + "\t" +
           std::to_string(r.answeredUtcTicks) + "\t" + Escape(r.mistake) + "\n";
  }
  char crc[16];
  std::snprintf(crc, sizeof crc, "%08x", static_cast<unsigned>(Crc32(out)));
  out += "end\t" + std::to_string(values.size()) + "\t" + std::to_string(rows.size()) + "\t" + crc + "\n";
  return out;
}

ReadResult Read(std::string_view text) {
  ReadResult r;
  const auto damaged = [&r](std::size_t line, std::string_view why) {
    r.error = "the file is damaged (line " + std::to_string(line) + ": " + std::string(why) + ")";
    r.refusal = Refusal::Damaged;
    r.line = line;
    return r;
  };
  const std::size_t firstEnd = text.find('\n');
  const std::vector<std::string_view> head = Fields(text.substr(0, firstEnd));
  if (head.size() != 2 || head[0] != kMagic) {
    r.error = "this is not a riichi-score-drill export file";
    r.refusal = Refusal::Foreign;
    return r;
  }
  const std::optional<int> version = Number<int>(head[1], 1, 1 << 30);
  if (!version) return damaged(1, "no format number");
  if (*version > kFormatVersion) {
    r.error = "the file was written by a newer version of the app (format " + std::to_string(*version) +
              "; this one reads format " + std::to_string(kFormatVersion) + ")";
    r.refusal = Refusal::Newer;
    return r;
  }
  if (firstEnd == std::string_view::npos) return damaged(1, "it ends after its first line");

  Contents c;
  std::set<std::string, std::less<>> keys;
  std::size_t pos = firstEnd + 1;
  std::size_t line = 1;
  for (;;) {
    ++line;
    if (pos >= text.size()) return damaged(line, "it ends before its closing line");
    const std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) return damaged(line, "the last line is cut off");
    const std::string_view content = text.substr(pos, end - pos);
    const std::vector<std::string_view> f = Fields(content);
    if (f[0] == "end") {
      if (f.size() != 4) return damaged(line, "the closing line has the wrong fields");
      char crc[16];
      std::snprintf(crc, sizeof crc, "%08x", static_cast<unsigned>(Crc32(text.substr(0, pos))));
      if (Number<std::size_t>(f[1], 0, SIZE_MAX) != c.values.size() ||
          Number<std::size_t>(f[2], 0, SIZE_MAX) != c.answers.size()) {
        return damaged(line, "lines are missing or added");
      }
      if (f[3] != crc) return damaged(line, "its checksum does not match");
      if (end + 1 != text.size()) return damaged(line + 1, "text after the closing line");
      break;
    }
    if (f[0] == "value") {
      if (f.size() != 4) return damaged(line, "a value line needs key, kind and value");
      const std::optional<std::string> key = Unescape(f[1]);
      const std::optional<StoredType> type = key ? StoredTypeOf(*key) : std::nullopt;
      if (!type) return damaged(line, "no setting or record of this app is called " + std::string(f[1]));
      if (!keys.insert(*key).second) return damaged(line, *key + " appears twice");
      const eng::ValueKind want = KindOf(*type);
      eng::KeyValueStore::Entry e{*key, std::int32_t{0}};
      if (f[2] == "int" && want == eng::ValueKind::Int) {
        const auto v = Number<std::int32_t>(f[3], INT32_MIN, INT32_MAX);
        if (!v || (*type == StoredType::Bool && *v != 0 && *v != 1)) return damaged(line, "not a value " + *key + " holds");
        e.value = *v;
      } else if (f[2] == "float" && want == eng::ValueKind::Float) {
        // strtof, not from_chars: the browser build's standard library reads no floats with it.
        const std::string field(f[3]);
        char* stop = nullptr;
        const float v = field.empty() || std::isspace(static_cast<unsigned char>(field[0])) != 0
                            ? std::nanf("")
                            : std::strtof(field.c_str(), &stop);
        if (stop != field.c_str() + field.size() || !std::isfinite(v)) {
          return damaged(line, "not a number " + *key + " holds");
        }
        e.value = v;
      } else if (f[2] == "text" && want == eng::ValueKind::Text) {
        const std::optional<std::string> v = Unescape(f[3]);
        if (!v) return damaged(line, "a text with a broken escape");
        // A date is the binary form the settings code writes: a 64-bit integer.
        if (*type == StoredType::DateTime && !Number<std::int64_t>(*v, INT64_MIN, INT64_MAX)) {
          return damaged(line, "not a date " + *key + " holds");
        }
        e.value = *v;
      } else {
        return damaged(line, *key + " does not hold a " + std::string(f[2]));
      }
      c.values.push_back(std::move(e));
    } else if (f[0] == "answer") {
      // Format 1 ends with the time; format 2 adds the mistake the press matched.
      const std::size_t fields = *version >= 2 ? 15 : 14;
      if (f.size() != fields) return damaged(line, "an answer line needs " + std::to_string(fields - 1) + " fields");
      eng::AnswerEntry a;
      const auto attempt = Number<std::int64_t>(f[1], 1, std::int64_t{1} << 53);
      const auto quiz = Number<int>(f[2], 0, INT32_MAX);
      const auto question = Number<int>(f[3], 0, 2);
      const auto fu = Number<int>(f[4], 0, 1);
      const auto score = Number<int>(f[5], 0, 2);
      const auto kiriage = Flag(f[6]), kuitan = Flag(f[7]), tsumo = Flag(f[8]), timeAttack = Flag(f[9]),
                 correct = Flag(f[10]);
      const auto chosen = Unescape(f[11]), answer = Unescape(f[12]);
      const auto ticks = Number<std::int64_t>(f[13], 0, eng::DateTime::kMaxTicks);
      if (!attempt || !quiz || !question || !fu || !score || !kiriage || !kuitan || !tsumo || !timeAttack || !correct ||
          !chosen || !answer || !ticks) {
        return damaged(line, "a field of the answer is out of its range");
      }
      if (!c.answers.empty() && *attempt < c.answers.back().attempt) return damaged(line, "the answers are out of order");
      a.attempt = *attempt;
      a.quizNumber = *quiz;
      a.question = static_cast<eng::Question>(*question);
      a.fuAnswerType = *fu;
      a.scoreAnswerType = *score;
      a.rules = {*kiriage, *kuitan, *tsumo};
      a.timeAttack = *timeAttack;
      a.correct = *correct;
      a.chosen = *chosen;
      a.answer = *answer;
      a.answeredUtcTicks = *ticks;
      if (fields == 15) {
        const auto mistake = Unescape(f[14]);
        if (!mistake) return damaged(line, "a field of the answer is out of its range");
        a.mistake = *mistake;
      }
      c.answers.push_back(std::move(a));
    } else {
      return damaged(line, "an unknown kind of line");
    }
    pos = end + 1;
  }
  r.contents = std::move(c);
  return r;
}

void Replace(eng::KeyValueStore& store, eng::AnswerHistory& history, const Contents& contents) {
  for (const auto& e : store.Entries()) store.DeleteKey(e.key);
  for (const auto& e : contents.values) {
    if (const auto* i = std::get_if<std::int32_t>(&e.value)) {
      store.SetInt(e.key, *i);
    } else if (const auto* f = std::get_if<float>(&e.value)) {
      store.SetFloat(e.key, *f);
    } else {
      store.SetText(e.key, std::get<std::string>(e.value));
    }
  }
  history.Clear();
  for (const eng::AnswerEntry& a : contents.answers) history.Add(a);
}

}  // namespace rsd::exchange
