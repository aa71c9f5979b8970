#pragma once
// The correct han answer of one quiz under the current house rules.
#include <cstddef>
#include <iterator>
#include <vector>

#include "quizdata/QuizData.h"

namespace rsd {

// The yaku that still count: a view of the record's own entries (shared, never copied) minus the
// ones a house rule removed. Building it allocates nothing, so the eligible-list scan can derive the
// han of every quiz cheaply.
class YakuEntryList {
 public:
  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = YakuEntry;
    using difference_type = std::ptrdiff_t;
    using pointer = const YakuEntry*;
    using reference = const YakuEntry&;

    iterator() = default;
    reference operator*() const { return *it_; }
    pointer operator->() const { return &*it_; }
    iterator& operator++() {
      ++it_;
      Skip();
      return *this;
    }
    iterator operator++(int) {
      iterator old = *this;
      ++*this;
      return old;
    }
    friend bool operator==(const iterator& a, const iterator& b) { return a.it_ == b.it_; }

   private:
    friend class YakuEntryList;
    iterator(const YakuEntryList* list, std::vector<YakuEntry>::const_iterator it) : list_(list), it_(it) { Skip(); }
    void Skip() {
      while (it_ != list_->source_->end() && list_->Dropped(*it_)) ++it_;
    }
    const YakuEntryList* list_ = nullptr;
    std::vector<YakuEntry>::const_iterator it_;
  };

  YakuEntryList() = default;
  YakuEntryList(const std::vector<YakuEntry>& source, bool dropPinfu, bool dropTanyao)
      : source_(&source), dropPinfu_(dropPinfu), dropTanyao_(dropTanyao) {}

  iterator begin() const { return source_ ? iterator(this, source_->begin()) : iterator(); }
  iterator end() const { return source_ ? iterator(this, source_->end()) : iterator(); }
  bool empty() const { return begin() == end(); }
  std::size_t size() const { return static_cast<std::size_t>(std::distance(begin(), end())); }
  // Throws std::out_of_range past the end.
  const YakuEntry& operator[](std::size_t index) const;
  std::vector<YakuEntry> ToVector() const { return std::vector<YakuEntry>(begin(), end()); }

 private:
  bool Dropped(const YakuEntry& entry) const {
    return (dropPinfu_ && entry[0] == 7) || (dropTanyao_ && entry[0] == 8);
  }
  const std::vector<YakuEntry>* source_ = nullptr;
  bool dropPinfu_ = false;
  bool dropTanyao_ = false;
};

class AnswerFanInfo {
 public:
  static constexpr int kYakumanFanSum = 999;

  AnswerFanInfo() = default;
  // `orgYakuList` must outlive this object (it is the record's list).
  AnswerFanInfo(int orgFanSum, const std::vector<YakuEntry>& orgYakuList, const std::vector<TileList>& furoHaiList,
                bool setting_IsKuitanOn, bool setting_IsTsumoPinfuOn);

  int fanSum = 0;
  YakuEntryList yakuList;
  // Which house rule took a yaku away: with nothing but dora left, the rule that left the hand
  // without yaku.
  bool isTanyaoDropped = false;  // 喰いタン off, an open hand
  bool isPinfuDropped = false;   // ツモ平和 off, a self-draw
  // How many yakuman the hand is paid as (0 for a hand of counted han): the four special forms
  // count twice under ダブル役満, different yakuman add up under 役満の複合.
  int yakumanMultiple = 0;

  // 41 single-wait suuankou, 46 pure chuuren, 48 thirteen-wait kokushi, 49 daisuushii.
  static constexpr bool IsDoubleYakumanForm(int yakuNumber) {
    return yakuNumber == 41 || yakuNumber == 46 || yakuNumber == 48 || yakuNumber == 49;
  }
  static constexpr bool IsYakumanNumber(int yakuNumber) { return yakuNumber >= 37 && yakuNumber <= 51; }
  // The multiple of a list of yakuman entries under the two yakuman rules.
  static int YakumanMultipleOf(const YakuEntryList& yaku, bool isDoubleYakumanOn, bool isYakumanStackingOn);
};

}  // namespace rsd
