#pragma once
// Tile codes ("5pR", "3sC", "7jL", "1mA") and the tests on them.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rsd {

// A tile code held inline. The bank's codes are at most four characters and a loaded bank holds
// some 250 000 of them, so a string each (32 bytes plus the reads to reach it) is most of what
// loading costs. Text that does not fit is refused, never cut short.
class TileCode {
 public:
  static constexpr std::size_t kCapacity = 7;

  static constexpr bool Fits(std::string_view text) { return text.size() <= kCapacity; }

  constexpr TileCode() { chars_[kCapacity] = static_cast<char>(kCapacity); }
  // Throws std::length_error for text longer than kCapacity; parsers check Fits first.
  TileCode(std::string_view text) { Assign(text); }  // NOLINT(google-explicit-constructor)
  TileCode(const char* text) : TileCode(std::string_view(text)) {}  // NOLINT(google-explicit-constructor)
  TileCode(const std::string& text) : TileCode(std::string_view(text)) {}  // NOLINT(google-explicit-constructor)

  constexpr std::size_t size() const { return kCapacity - static_cast<unsigned char>(chars_[kCapacity]); }
  constexpr bool empty() const { return size() == 0; }
  constexpr const char* data() const { return chars_; }
  // Always terminated: at full length the spare-room byte, then zero, is the terminator.
  constexpr const char* c_str() const { return chars_; }
  constexpr std::string_view view() const { return {chars_, size()}; }
  constexpr operator std::string_view() const { return view(); }  // NOLINT(google-explicit-constructor)
  std::string str() const { return std::string(view()); }

  constexpr std::size_t find(char c, std::size_t pos = 0) const { return view().find(c, pos); }
  constexpr std::size_t find(std::string_view s, std::size_t pos = 0) const { return view().find(s, pos); }
  constexpr std::string_view substr(std::size_t pos = 0, std::size_t n = std::string_view::npos) const {
    return view().substr(pos, n);
  }

  friend constexpr bool operator==(const TileCode& a, const TileCode& b) { return a.view() == b.view(); }
  friend constexpr bool operator==(const TileCode& a, std::string_view b) { return a.view() == b; }
  friend constexpr bool operator==(const TileCode& a, const char* b) { return a.view() == std::string_view(b); }
  friend bool operator==(const TileCode& a, const std::string& b) { return a.view() == b; }

  friend std::ostream& operator<<(std::ostream& out, const TileCode& code) { return out << code.view(); }

 private:
  void Assign(std::string_view text) {
    if (!Fits(text)) [[unlikely]] ThrowTooLong(text);
    // Built in a zeroed local and stored whole: one 8-byte store in place of byte-wise padding.
    char chars[kCapacity + 1] = {};
    std::memcpy(chars, text.data(), text.size());
    chars[kCapacity] = static_cast<char>(kCapacity - text.size());
    std::memcpy(chars_, chars, sizeof chars_);
  }

  [[noreturn]] static void ThrowTooLong(std::string_view text) {
    throw std::length_error("tile code longer than " + std::to_string(kCapacity) + " characters: \"" +
                            std::string(text.substr(0, 40)) + (text.size() > 40 ? "...\"" : "\""));
  }

  // Text, zero padding, and in the last byte the room left (zero when full, so it ends the text).
  char chars_[kCapacity + 1] = {};
};

// A list of tile codes. A meld, a fu group and the dora row are one to four codes, held inline so a
// record does not take a heap block for each; a longer list (the concealed hand) takes one block.
class TileList {
 public:
  using value_type = TileCode;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;
  using reference = TileCode&;
  using const_reference = const TileCode&;
  using pointer = TileCode*;
  using const_pointer = const TileCode*;
  using iterator = TileCode*;
  using const_iterator = const TileCode*;

  static constexpr std::size_t kInline = 4;

  TileList() = default;
  TileList(std::initializer_list<TileCode> codes) { Append(codes.begin(), codes.size()); }
  TileList(const TileList& other) { Append(other.data(), other.size()); }
  TileList(TileList&& other) noexcept { Steal(other); }
  TileList& operator=(const TileList& other) {
    if (this != &other) {
      clear();
      Append(other.data(), other.size());
    }
    return *this;
  }
  TileList& operator=(TileList&& other) noexcept {
    if (this != &other) {
      Release();
      Steal(other);
    }
    return *this;
  }
  TileList& operator=(std::initializer_list<TileCode> codes) {
    clear();
    Append(codes.begin(), codes.size());
    return *this;
  }
  ~TileList() { Release(); }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::size_t capacity() const { return capacity_; }
  TileCode* data() { return heap_ != nullptr ? heap_ : inline_; }
  const TileCode* data() const { return heap_ != nullptr ? heap_ : inline_; }
  TileCode* begin() { return data(); }
  TileCode* end() { return data() + size_; }
  const TileCode* begin() const { return data(); }
  const TileCode* end() const { return data() + size_; }
  // Unchecked like a vector's.
  TileCode& operator[](std::size_t i) { return data()[i]; }
  const TileCode& operator[](std::size_t i) const { return data()[i]; }
  TileCode& front() { return data()[0]; }
  const TileCode& front() const { return data()[0]; }
  TileCode& back() { return data()[size_ - 1]; }
  const TileCode& back() const { return data()[size_ - 1]; }

  void reserve(std::size_t n) {
    if (n > capacity_) Grow(n);
  }
  void push_back(TileCode code) {  // by value: `code` may be one of this list's own
    if (size_ == capacity_) Grow(2 * capacity_);
    data()[size_++] = code;
  }
  template <class... Args>
  TileCode& emplace_back(Args&&... args) {
    push_back(TileCode(std::forward<Args>(args)...));
    return back();
  }
  void pop_back() { --size_; }
  void clear() { size_ = 0; }

  friend bool operator==(const TileList& a, const TileList& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  void Append(const TileCode* codes, std::size_t n) {
    reserve(size_ + n);
    std::copy_n(codes, n, data() + size_);
    size_ += n;
  }
  void Grow(std::size_t n) {
    TileCode* block = std::allocator<TileCode>().allocate(n);
    std::uninitialized_copy_n(data(), size_, block);
    Release();
    heap_ = block;
    capacity_ = n;
  }
  void Release() {
    if (heap_ != nullptr) std::allocator<TileCode>().deallocate(heap_, capacity_);
    heap_ = nullptr;
    capacity_ = kInline;
  }
  void Steal(TileList& other) {
    if (other.heap_ != nullptr) {
      heap_ = other.heap_;
      capacity_ = other.capacity_;
      other.heap_ = nullptr;
      other.capacity_ = kInline;
    } else {
      std::copy_n(other.inline_, other.size_, inline_);
    }
    size_ = other.size_;
    other.size_ = 0;
  }

  TileCode inline_[kInline];
  TileCode* heap_ = nullptr;  // the codes, once there are more than kInline
  std::size_t size_ = 0;
  std::size_t capacity_ = kInline;
};

namespace tile {

// These are plain substring tests: nothing else in a code is validated, so a code the bank writes in
// a new way still answers these questions the same.
inline bool Contains(std::string_view code, char letter) { return code.find(letter) != std::string_view::npos; }

// A tile taken from another player (chow, pung, open kong) opens the hand; "K" and "A" do not.
inline bool IsCalledTile(std::string_view code) {
  return Contains(code, 'C') || Contains(code, 'P') || Contains(code, 'M');
}

// Won on a discard only when the winning tile says so; anything else scores as a self-draw.
inline bool IsWonOnDiscard(std::string_view agariHai) { return Contains(agariHai, 'L'); }

// The screen says "ツモ" only for a "T" tile (a tile with neither letter is labelled "ロン").
inline bool IsLabelledTsumo(std::string_view agariHai) { return Contains(agariHai, 'T'); }

inline bool IsRed(std::string_view code) { return Contains(code, 'R'); }

inline bool IsOpenHand(const std::vector<TileList>& furoHaiList) {
  for (const auto& meld : furoHaiList) {
    for (const auto& code : meld) {
      if (IsCalledTile(code)) return true;
    }
  }
  return false;
}

}  // namespace tile
}  // namespace rsd
