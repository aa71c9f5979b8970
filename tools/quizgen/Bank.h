#pragma once
// The quiz bank's text lines: writing a scored deal, reading a line pair back, and the answers the
// app derives from a record under each house-rule combination.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quizgen/Analyser.h"

namespace rsd::quizgen {

// A deal as the generator makes it: the hand, the situation and the indicators it turned.
struct Deal {
  Hand hand;
  WinContext ctx;  // dora/ura hold the counts the indicators give
  std::vector<Tile> doraIndicators;
  std::vector<Tile> uraIndicators;  // only for riichi hands
};

struct QuizLines {
  std::string hand;
  std::string answer;
};

// What a dealer's self-draw collects for a win-on-discard score: the app's EachPaysAll times three,
// in closed form.
[[nodiscard]] long long dealerSelfDrawTotal(long long score);

// The pieces between separators: n separators give n + 1 pieces, empty ones included.
[[nodiscard]] std::vector<std::string_view> split(std::string_view s, char sep);
// The same pieces one at a time, without a vector: a record is read in a few microseconds, and
// allocations were most of that.
class Pieces {
 public:
  Pieces(std::string_view s, char sep) : s_(s), sep_(sep) {}
  bool next(std::string_view& piece) {
    if (done_) return false;
    // A plain loop: the pieces are a few characters long, too short for memchr to pay.
    std::size_t p = start_;
    while (p < s_.size() && s_[p] != sep_) ++p;
    piece = s_.substr(start_, p - start_);
    if (p == s_.size()) done_ = true;
    else start_ = p + 1;
    return true;
  }

 private:
  std::string_view s_;
  char sep_;
  std::size_t start_ = 0;
  bool done_ = false;
};

// Tile codes of a meld in display order (called tile sideways on the side it came from).
[[nodiscard]] std::vector<std::string> meldCodes(const Meld& meld);
// Tile codes of one fu group of a reading of this hand.
[[nodiscard]] std::vector<std::string> groupCodes(const Hand& hand, bool tsumo, const FuGroup& group);

[[nodiscard]] QuizLines formatQuiz(const Deal& deal, const Scoring& scoring);

// One quiz as the files hold it (the fields the app reads, plus the indicators for people).
struct BankRecord {
  int roundWind = 0;  // 0..3
  int seatWind = 0;
  std::vector<std::vector<std::string>> melds;
  std::vector<std::string> concealed;
  std::string winTile;
  std::vector<YakuEntry> yaku;
  bool yakumanField = false;  // field 2 was one plain number
  int grade = 0;
  std::vector<std::string> doraTiles;
  // The indicator tiles the app shows beside the hand (codes it cannot read left out, as it does).
  std::vector<std::string> doraIndicators;
  std::vector<std::string> uraIndicators;
  int fan = 999;
  int before = 0;
  int after = 0;
  std::optional<int> score;
  int futei = 0;
  MannerFu tsumoFu = MannerFu::None;
  WaitFu tenpaiFu = WaitFu::None;
  Special special = Special::None;
  std::vector<std::pair<std::string, int>> groups;  // key without brackets, e.g. "1m/1m/1m"
};

// Reads one hand line and its answer line; on failure `error` says what is wrong.
[[nodiscard]] std::optional<BankRecord> parseRecord(std::string_view handLine, std::string_view answerLine,
                                                    std::string& error);

// "270 tiles" for more than 18 tiles, "9p x5" for more than four of a tile; nothing for a record
// whose tiles can be one deal.
[[nodiscard]] std::optional<std::string> tileExcess(const BankRecord& record);

// The deal a record describes, for re-scoring: tiles and winds from the tiles, situational yaku and
// dora counts from the record's own yaku list, red fives from the tiles, and the indicators the app
// shows (the ura ones only for riichi).
[[nodiscard]] std::optional<Deal> dealOfRecord(const BankRecord& record, std::string& error);
// The same for a record whose tile counts tileExcess has already passed.
[[nodiscard]] std::optional<Deal> dealOfCountedRecord(const BankRecord& record, std::string& error);

// What the app derives from a record under the house rules.
struct AppAnswer {
  int fanSum = 0;
  std::vector<YakuEntry> yakuList;
  int beforeFu = 0;
  int floorFu = 0;
  Grade grade = Grade::None;
  Special special = Special::None;
  MannerFu tsumoFu = MannerFu::None;
  WaitFu tenpaiFu = WaitFu::None;
  int actualScore = 0;
  int viewScore = 0;
  std::vector<std::pair<std::string, int>> groups;  // the record's fu groups, their fu under the rules
};
[[nodiscard]] AppAnswer deriveAppAnswer(const BankRecord& record, const Rules& rules);

}  // namespace rsd::quizgen
