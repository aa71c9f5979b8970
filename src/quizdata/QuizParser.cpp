#include "quizdata/QuizParser.h"

#include <array>
#include <limits>
#include <stdexcept>
#include <unordered_set>

#include "quizdata/GameConverter.h"

namespace rsd {

namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The pieces of a record are a few bytes long: a plain loop beats a library call per piece.
inline std::size_t FindChar(std::string_view text, char c, std::size_t start = 0) {
  for (std::size_t i = start; i < text.size(); ++i) {
    if (text[i] == c) return i;
  }
  return std::string_view::npos;
}

std::string Quote(std::string_view text) {
  std::string s = "\"";
  s.append(text.substr(0, 40));
  if (text.size() > 40) s.append("...");
  s.push_back('"');
  return s;
}

// Splits on one character into views, at most `limit` pieces kept; returns the full piece count.
template <std::size_t N>
std::size_t SplitInto(std::string_view text, char sep, std::array<std::string_view, N>& out) {
  std::size_t count = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = FindChar(text, sep, start);
    const std::string_view piece = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (count < N) out[count] = piece;
    ++count;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return count;
}

// Groups separated by `groupSep` (taken before brackets are dropped), every '[' and ']' dropped, and
// each group split on ','. Same result as replacing the separator, deleting brackets and splitting.
template <class OnPiece, class OnGroupEnd>
void ScanBracketed(std::string_view text, std::string_view groupSep, OnPiece&& onPiece, OnGroupEnd&& onGroupEnd) {
  std::string stripped;  // only for a piece that carries brackets
  std::size_t start = 0;
  bool hasBracket = false;
  const auto emit = [&](std::size_t end) {
    const std::string_view span = text.substr(start, end - start);
    if (!hasBracket) {
      onPiece(span);
      return;
    }
    stripped.clear();
    for (char c : span) {
      if (c != '[' && c != ']') stripped.push_back(c);
    }
    hasBracket = false;
    onPiece(std::string_view(stripped));
  };
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (!groupSep.empty() && c == groupSep[0] && text.compare(i, groupSep.size(), groupSep) == 0) {
      emit(i);
      onGroupEnd();
      i += groupSep.size();
      start = i;
      continue;
    }
    if (c == ',') {
      emit(i);
      start = ++i;
      continue;
    }
    if (c == '[' || c == ']') hasBracket = true;
    ++i;
  }
  emit(text.size());
  onGroupEnd();
}

std::size_t CountChar(std::string_view text, char c) {
  std::size_t n = 0;
  for (char x : text) n += x == c;
  return n;
}

std::string WithoutBrackets(std::string_view text) {
  std::string s;
  s.reserve(text.size());
  for (char c : text) {
    if (c != '[' && c != ']') s.push_back(c);
  }
  return s;
}

const std::unordered_set<std::string_view>& IgnoredAnswerKeys() {
  static const std::unordered_set<std::string_view> keys = {
      "yakuman",          "rihchi_fan",      "ippatsu_fan",       "tsumo_fan",         "pinfu_fan",
      "tanyao_fan",       "ihpeh_fan",       "hohtei_fan",        "haitei_fan",        "chankan_fan",
      "rinshan_fan",      "chihtoi_fan",     "honitsu_fan",       "sanshoku_fan",      "ittsuh_fan",
      "chanta_fan",       "toitoi_fan",      "sanankoh_fan",      "dohpon_fan",        "honroh_fan",
      "wrihchi_fan",      "ryanpeh_fan",     "shohsangen_fan",    "junchan_fan",       "chinitsu_fan",
      "bakaze_ton_fan",   "bakaze_nan_fan",  "bakaze_shah_fan",   "bakaze_peh_fan",    "jikaze_ton_fan",
      "jikaze_nan_fan",   "jikaze_shah_fan", "jikaze_peh_fan",    "yakuhai_haku_fan",  "yakuhai_hatsu_fan",
      "yakuhai_chun_fan", "dora_fan",        "akadora_fan",       "uradora_fan",
  };
  return keys;
}

bool IsYakumanNumber(int yakuNum) { return yakuNum >= 37 && yakuNum <= 51; }

// What a real hand can reach; anything beyond is refused so no later arithmetic can overflow.
struct Bounds {
  int lo;
  int hi;
};
constexpr Bounds kYakuHan{1, 13};
constexpr Bounds kDoraHan{1, 20};      // five indicators, each on four tiles; ura dora likewise
constexpr Bounds kFanSum{1, 99};
constexpr int kYakumanFanMarker = 999;  // the default of a yakuman quiz, also accepted when written
constexpr Bounds kFu{20, 170};         // four concealed terminal kongs, a double-wind pair, a single wait
constexpr Bounds kGroupFu{2, 32};
constexpr Bounds kScore{100, 192000};
constexpr Bounds kGrade{0, 5};
constexpr Bounds kDoraYakuNumbers{52, 54};

class LineParser {
 public:
  LineParser(QuizLineResult& result, int quizNum) : r_(result) {
    r_.quiz.quizNum = quizNum;
    r_.error.lineNumber = quizNum + 1;
  }

  bool Hand(std::string_view line) {
    r_.error.file = "agari_app";
    std::array<std::string_view, 7> fields;
    const std::size_t count = SplitInto(line, '@', fields);
    if (count < 7) return Fail("fields", "needs 7 fields separated by \"@\", found " + std::to_string(count));
    if (!Winds(fields[0])) return false;
    if (!Tiles(fields[1])) return false;
    if (!Yaku(fields[2])) return false;
    const auto grade = ParseInteger(fields[3]);
    if (!grade) return Fail("field 3 (limit grade)", "not an integer: " + Quote(fields[3]));
    if (!InRange("field 3 (limit grade)", *grade, kGrade)) return false;
    r_.quiz.orgManganInfo = GameConverter::ConvertToManganInfo(*grade);
    Indicators(fields[4], r_.quiz.doraIndicatorList);
    Indicators(fields[5], r_.quiz.uraIndicatorList);
    return Dora(fields[6]);
  }

  // The indicators only help the player read the dora; a piece that names no tile is left out
  // rather than failing a quiz whose answers do not depend on it.
  static void Indicators(std::string_view field, TileList& out) {
    std::size_t start = 0;
    while (start <= field.size()) {
      const std::size_t end = FindChar(field, ',', start);
      std::string_view code = field.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
      while (!code.empty() && code.front() == ' ') code.remove_prefix(1);
      while (!code.empty() && (code.back() == ' ' || code.back() == '\r')) code.remove_suffix(1);
      if (IsTileName(code)) out.emplace_back(code);
      if (end == std::string_view::npos) return;
      start = end + 1;
    }
  }

  static bool IsTileName(std::string_view c) {
    const bool suit = c.size() >= 2 && (c[1] == 'm' || c[1] == 'p' || c[1] == 's');
    if (c.size() == 2) return c[1] == 'j' ? c[0] >= '1' && c[0] <= '7' : suit && c[0] >= '1' && c[0] <= '9';
    return c.size() == 3 && suit && c[0] == '5' && c[2] == 'R';
  }

  bool Answer(std::string_view line) {
    r_.error.file = "answer_app";
    QuizData& q = r_.quiz;
    q.orgMentsuFuList.reserve(CountChar(line, '['));
    std::size_t start = 0;
    while (true) {
      const std::size_t end = FindChar(line, ',', start);
      const std::string_view item =
          line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
      if (!Item(item)) return false;
      if (end == std::string_view::npos) break;
      start = end + 1;
    }
    switch (q.orgTokushuAgari) {
      case GameEnum::TokushuAgari::KUIPINFU: q.orgBeforeFu = q.orgFloorFu = 30; break;
      case GameEnum::TokushuAgari::TSUMOPINFU: q.orgBeforeFu = q.orgFloorFu = 20; break;
      case GameEnum::TokushuAgari::CHIHTOITSU: q.orgBeforeFu = q.orgFloorFu = 25; break;
      default: break;
    }
    return true;
  }

 private:
  bool Fail(std::string field, std::string reason) {
    r_.error.field = std::move(field);
    r_.error.reason = std::move(reason);
    return false;
  }

  bool InRange(std::string_view field, std::int32_t value, Bounds bounds) {
    if (value >= bounds.lo && value <= bounds.hi) return true;
    return Fail(std::string(field), std::to_string(value) + " is outside " + std::to_string(bounds.lo) + ".." +
                                        std::to_string(bounds.hi));
  }

  // Adds one code unless it is longer than a TileCode holds; the first such code is the error.
  bool AddCode(TileList& list, std::string_view code, std::string_view field) {
    if (TileCode::Fits(code)) {
      list.emplace_back(code);
      return true;
    }
    if (!tooLong_) {
      tooLong_ = true;
      Fail(std::string(field), TooLongReason(code));
    }
    return false;
  }

  static std::string TooLongReason(std::string_view code) {
    return "tile code longer than " + std::to_string(TileCode::kCapacity) + " characters: " + Quote(code);
  }

  bool Winds(std::string_view field) {
    std::array<std::string_view, 2> parts;
    const std::size_t count = SplitInto(field, ',', parts);
    if (count < 2) return Fail("field 0 (winds)", "needs two winds separated by \",\": " + Quote(field));
    GameEnum::Kaze* targets[] = {&r_.quiz.bakaze, &r_.quiz.jikaze};
    for (std::size_t k = 0; k < 2; ++k) {
      const auto value = ParseInteger(parts[k]);
      if (!value) return Fail("field 0 (winds)", "not an integer: " + Quote(parts[k]));
      if (*value < 1 || *value > 4) {
        r_.logLines.push_back("Unknown : " + std::to_string(*value));
        return Fail("field 0 (winds)", "wind number outside 1..4: " + std::to_string(*value));
      }
      *targets[k] = static_cast<GameEnum::Kaze>(*value - 1);
    }
    return true;
  }

  bool Tiles(std::string_view field) {
    std::array<std::string_view, 3> parts;
    const std::size_t count = SplitInto(field, '/', parts);
    if (count < 3) {
      return Fail(kTilesField, "needs melds, concealed and winning parts separated by \"/\": " + Quote(field));
    }
    QuizData& q = r_.quiz;
    if (!parts[0].empty()) {
      q.furoHaiList.reserve(CountChar(parts[0], '[') + 1);
      q.furoHaiList.emplace_back();
      q.furoHaiList.back().reserve(4);
      ScanBracketed(
          parts[0], "][", [&](std::string_view piece) { AddCode(q.furoHaiList.back(), piece, kTilesField); },
          [&] {
            q.furoHaiList.emplace_back();
            q.furoHaiList.back().reserve(4);
          });
      q.furoHaiList.pop_back();  // the group opened after the last one
    }
    q.tehaiList.reserve(14);
    ScanBracketed(parts[1], {}, [&](std::string_view piece) { AddCode(q.tehaiList, piece, kTilesField); }, [] {});
    if (tooLong_) return false;
    const std::string agari = WithoutBrackets(parts[2]);
    if (!TileCode::Fits(agari)) return Fail(kTilesField, TooLongReason(agari));
    q.agariHai = agari;
    return true;
  }

  bool Yaku(std::string_view field) {
    QuizData& q = r_.quiz;
    if (FindChar(field, '[') == std::string_view::npos) {
      const auto number = ParseInteger(field);
      if (!number) return Fail("field 2 (yaku)", "not an integer: " + Quote(field));
      // A plain number stands for a yakuman; any other number would put a wrong name on the
      // correct button of the yakuman question.
      if (!IsYakumanNumber(*number)) return Fail("field 2 (yaku)", "not a yakuman number: " + std::to_string(*number));
      q.orgYakuList.push_back(YakuEntry{*number, 13});
      return true;
    }
    r_.yakuIsList = true;
    q.orgYakuList.reserve(CountChar(field, '['));
    // Reused between records: the pieces of one entry are a few short texts.
    thread_local std::vector<std::string> pieces;
    pieces.clear();
    bool ok = true;
    ScanBracketed(
        field, "],[",
        [&](std::string_view piece) {
          pieces.emplace_back(piece);
        },
        [&] {
          if (!ok) return;
          ok = Entry(pieces);
          pieces.clear();
        });
    return ok;
  }

  bool Entry(const std::vector<std::string>& pieces) {
    if (pieces.size() < 2) return Fail("field 2 (yaku)", "entry without a han count: " + Quote(pieces.empty() ? "" : pieces[0]));
    if (pieces[1] == "0") return true;
    YakuEntry entry;
    entry.reserve(pieces.size());
    for (const std::string& piece : pieces) {
      const auto value = ParseInteger(piece);
      if (!value) return Fail("field 2 (yaku)", "not an integer: " + Quote(piece));
      entry.push_back(*value);
    }
    if (GameConverter::YakuNameOrEmpty(entry[0]).empty()) {
      return Fail("field 2 (yaku)", "yaku number without a name: " + std::to_string(entry[0]));
    }
    const bool dora = entry[0] >= kDoraYakuNumbers.lo && entry[0] <= kDoraYakuNumbers.hi;
    const Bounds han = dora ? kDoraHan : kYakuHan;
    if (entry[1] < han.lo || entry[1] > han.hi) {
      return InRange("field 2 (yaku) han of " + std::to_string(entry[0]), entry[1], han);
    }
    r_.quiz.orgYakuList.push_back(std::move(entry));
    return true;
  }

  bool Dora(std::string_view field) {
    r_.quiz.doraList.reserve(CountChar(field, ',') + 1);
    std::size_t start = 0;
    while (true) {
      const std::size_t end = FindChar(field, ',', start);
      const std::string_view code =
          field.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
      if (!AddCode(r_.quiz.doraList, code, "field 6 (dora)")) return false;
      if (end == std::string_view::npos) return true;
      start = end + 1;
    }
  }

  // `also` is one more value accepted outside the bounds.
  bool IntValue(std::string_view key, std::string_view value, int& out, Bounds bounds,
                std::optional<std::int32_t> also = std::nullopt) {
    const auto parsed = ParseInteger(value);
    if (!parsed) return Fail(std::string(key), "not an integer: " + Quote(value));
    if (parsed != also && !InRange(key, *parsed, bounds)) return false;
    out = *parsed;
    return true;
  }

  bool Item(std::string_view item) {
    QuizData& q = r_.quiz;
    const std::size_t colon = FindChar(item, ':');
    if (colon == std::string_view::npos) return Fail(std::string(item.substr(0, 40)), "item without \":\"");
    const std::string_view key = item.substr(0, colon);
    std::string_view value = item.substr(colon + 1);
    value = value.substr(0, FindChar(value, ':'));  // further pieces are ignored

    if (!key.empty() && key[0] == '[') {
      const auto fu = ParseInteger(value);
      if (!fu) return Fail(std::string(key), "not an integer: " + Quote(value));
      if (!InRange(key, *fu, kGroupFu)) return false;
      TileList tiles;
      tiles.reserve(4);
      std::size_t start = 0;
      while (true) {
        const std::size_t end = FindChar(key, '/', start);
        std::string_view code = key.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        const bool plain = FindChar(code, '[') == std::string_view::npos && FindChar(code, ']') == std::string_view::npos;
        if (!AddCode(tiles, plain ? code : std::string_view(WithoutBrackets(code)), key)) return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
      }
      q.orgMentsuFuList.emplace_back(std::move(tiles), *fu);
      return true;
    }
    if (key == "fan") return IntValue(key, value, q.orgFanSum, kFanSum, kYakumanFanMarker);
    // 0 is the value a yakuman quiz has when the key is absent, so it may also be written.
    if (key == "before") return IntValue(key, value, q.orgBeforeFu, kFu, 0);
    if (key == "after") return IntValue(key, value, q.orgFloorFu, kFu, 0);
    if (key == "score") {
      int discarded = 0;
      return IntValue(key, value, discarded, kScore);
    }
    if (key == "fuhtei_fu") q.orgFuteiFu = 20;
    else if (key == "tsumo_fu") q.orgTsumoFu = GameEnum::TsumoFu::TSUMO_FU;
    else if (key == "menzenkafu_fu") q.orgTsumoFu = GameEnum::TsumoFu::MENZEN_KAFU;
    else if (key == "tanki_fu") q.orgTenpaiFu = GameEnum::TenpaiFu::TANKI;
    else if (key == "kanchan_fu") q.orgTenpaiFu = GameEnum::TenpaiFu::KANCHAN;
    else if (key == "penchan_fu") q.orgTenpaiFu = GameEnum::TenpaiFu::PENCHAN;
    else if (key == "kui_pinfu_fu") q.orgTokushuAgari = GameEnum::TokushuAgari::KUIPINFU;
    else if (key == "tsumo_pinfu_fu") q.orgTokushuAgari = GameEnum::TokushuAgari::TSUMOPINFU;
    else if (key == "chihtoi_fu") q.orgTokushuAgari = GameEnum::TokushuAgari::CHIHTOITSU;
    else if (!IgnoredAnswerKeys().contains(key)) r_.logLines.push_back("UnknownAttribute : " + std::string(key));
    return true;
  }

  static constexpr char kTilesField[] = "field 1 (tiles)";

  QuizLineResult& r_;
  bool tooLong_ = false;
};

int CodePoints(std::string_view s) {
  int n = 0;
  for (char c : s) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  }
  return n;
}

}  // namespace

std::string QuizParseError::ToString() const {
  const std::string where = lineNumber > 0 ? file + " line " + std::to_string(lineNumber) : file;
  return where + ", " + field + ": " + reason;
}

std::optional<std::int32_t> ParseInteger(std::string_view text) {
  // Nearly every number of the bank is a few plain digits.
  if (!text.empty() && text.size() <= 9) {
    std::int32_t plain = 0;
    bool digitsOnly = true;
    for (char c : text) {
      if (c < '0' || c > '9') {
        digitsOnly = false;
        break;
      }
      plain = plain * 10 + (c - '0');
    }
    if (digitsOnly) return plain;
  }
  std::size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t digitsStart = i;
  std::int64_t value = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    value = value * 10 + (text[i++] - '0');
    if (value > static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1) return std::nullopt;
  }
  if (i == digitsStart) return std::nullopt;
  while (i < text.size() && IsSpace(text[i])) ++i;
  if (i != text.size()) return std::nullopt;
  if (negative) value = -value;
  if (value > std::numeric_limits<std::int32_t>::max() || value < std::numeric_limits<std::int32_t>::min()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  // A file saved with CRLF line ends would otherwise leave "\r" on the last code of every record.
  const auto add = [&](std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
  };
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      add(text.substr(start));
      return lines;
    }
    add(text.substr(start, end - start));
    start = end + 1;
  }
}

QuizLineResult ParseQuizLines(std::string_view handLine, std::string_view answerLine, int quizNum) {
  QuizLineResult result;
  LineParser parser(result, quizNum);
  result.ok = parser.Hand(handLine) && parser.Answer(answerLine);
  return result;
}

int YakuNamesLength(const std::vector<YakuEntry>& yakuList) {
  int length = 0;
  for (const YakuEntry& entry : yakuList) length += CodePoints(GameConverter::YakuNameOrEmpty(entry[0])) + 1;
  return length;
}

std::string YakuNamesText(const std::vector<YakuEntry>& yakuList) {
  std::string text;
  for (const YakuEntry& entry : yakuList) {
    text.append(GameConverter::YakuNameOrEmpty(entry[0]));
    text.append("\u3000");
  }
  return text;
}

}  // namespace rsd
