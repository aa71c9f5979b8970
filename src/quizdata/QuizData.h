#pragma once
// One quiz as the bank writes it, and one fu-carrying tile group of its fu breakdown.
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "quizdata/GameEnum.h"
#include "quizdata/TileCode.h"

namespace rsd {

// entry[0] the yaku number, entry[1] its han; further numbers are kept but read by nothing.
// The usual two or three numbers sit inline, so a quiz's yaku list is one block of memory: the
// eligible-list scan reads every quiz's entries and would otherwise chase a pointer per entry.
class YakuEntry {
 public:
  static constexpr std::size_t kInline = 4;

  YakuEntry() = default;
  YakuEntry(std::initializer_list<int> values) {
    reserve(values.size());
    for (int v : values) push_back(v);
  }

  void reserve(std::size_t n) {
    if (n > kInline) heap_.reserve(n);
  }
  void push_back(int value) {
    if (size_ < kInline) {
      inline_[size_] = value;
    } else {
      if (size_ == kInline) heap_.assign(inline_.begin(), inline_.end());
      heap_.push_back(value);
    }
    ++size_;
  }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const int* data() const { return size_ <= kInline ? inline_.data() : heap_.data(); }
  const int* begin() const { return data(); }
  const int* end() const { return data() + size_; }
  // Unchecked like a vector's; callers check size() where an entry may be short.
  int operator[](std::size_t i) const { return data()[i]; }

  friend bool operator==(const YakuEntry& a, const YakuEntry& b) {
    return a.size_ == b.size_ && std::equal(a.begin(), a.end(), b.begin());
  }
  // Readable failures in tests.
  friend std::ostream& operator<<(std::ostream& out, const YakuEntry& e) {
    out << '{';
    for (std::size_t i = 0; i < e.size_; ++i) out << (i ? "," : "") << e[i];
    return out << '}';
  }

 private:
  std::array<int, kInline> inline_{};
  std::vector<int> heap_;  // all numbers, once there are more than kInline
  std::size_t size_ = 0;
};

struct MentsuFu {
  TileList haiList;
  int fu = 0;

  MentsuFu() = default;
  MentsuFu(TileList tiles, int fuValue) : haiList(std::move(tiles)), fu(fuValue) {}
  // "[1m/1m/1m]" and "8": brackets dropped, codes split on "/", fu as a decimal integer.
  // Throws std::invalid_argument when the fu text is not an integer, std::length_error for a code
  // longer than TileCode holds.
  MentsuFu(std::string_view groupText, std::string_view fuText);

  friend bool operator==(const MentsuFu&, const MentsuFu&) = default;
};

struct QuizData {
  int quizNum = 0;
  GameEnum::Kaze bakaze = GameEnum::Kaze::TON;
  GameEnum::Kaze jikaze = GameEnum::Kaze::TON;
  std::vector<TileList> furoHaiList;
  TileList tehaiList;
  TileCode agariHai;
  std::vector<YakuEntry> orgYakuList;
  GameEnum::ManganInfo orgManganInfo = GameEnum::ManganInfo::NONE;
  TileList doraList;
  int orgFanSum = 999;
  GameEnum::TokushuAgari orgTokushuAgari = GameEnum::TokushuAgari::NONE;
  int orgFuteiFu = 0;
  GameEnum::TsumoFu orgTsumoFu = GameEnum::TsumoFu::NONE;
  GameEnum::TenpaiFu orgTenpaiFu = GameEnum::TenpaiFu::NONE;
  std::vector<MentsuFu> orgMentsuFuList;
  int orgBeforeFu = 0;
  int orgFloorFu = 0;
  // The indicators the dora were read from (hand fields 4 and 5); only shown, never scored.
  TileList doraIndicatorList;
  TileList uraIndicatorList;

  QuizData() = default;
  QuizData(int quizNum_, GameEnum::Kaze bakaze_, GameEnum::Kaze jikaze_, std::vector<TileList> furoHaiList_,
           TileList tehaiList_, TileCode agariHai_, std::vector<YakuEntry> orgYakuList_,
           GameEnum::ManganInfo orgManganInfo_, TileList doraList_, int orgFanSum_,
           GameEnum::TokushuAgari orgTokushuAgari_, int orgFuteiFu_, GameEnum::TsumoFu orgTsumoFu_,
           GameEnum::TenpaiFu orgTenpaiFu_, std::vector<MentsuFu> orgMentsuFuList_, int orgBeforeFu_,
           int orgFloorFu_)
      : quizNum(quizNum_),
        bakaze(bakaze_),
        jikaze(jikaze_),
        furoHaiList(std::move(furoHaiList_)),
        tehaiList(std::move(tehaiList_)),
        agariHai(std::move(agariHai_)),
        orgYakuList(std::move(orgYakuList_)),
        orgManganInfo(orgManganInfo_),
        doraList(std::move(doraList_)),
        orgFanSum(orgFanSum_),
        orgTokushuAgari(orgTokushuAgari_),
        orgFuteiFu(orgFuteiFu_),
        orgTsumoFu(orgTsumoFu_),
        orgTenpaiFu(orgTenpaiFu_),
        orgMentsuFuList(std::move(orgMentsuFuList_)),
        orgBeforeFu(orgBeforeFu_),
        orgFloorFu(orgFloorFu_) {}

  bool IsParent() const { return jikaze == GameEnum::Kaze::TON; }

  friend bool operator==(const QuizData&, const QuizData&) = default;
};

}  // namespace rsd
