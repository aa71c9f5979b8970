#pragma once
// A date-time as the stored records know it: 100 ns ticks since 0001-01-01 00:00:00
// (proleptic Gregorian) and a kind. Ticks alone decide comparisons and arithmetic.
#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace eng {

enum class DateTimeKind : int { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;
  // 9999-12-31 23:59:59.9999999
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999LL;

  constexpr DateTime() = default;
  // Throws std::out_of_range for ticks outside the valid range.
  DateTime(std::int64_t ticks, DateTimeKind kind);

  // 00:00:00 of that day (or the given time), kind unspecified unless stated.
  static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                            DateTimeKind kind = DateTimeKind::Unspecified);
  static constexpr DateTime MinValue() { return DateTime(); }

  std::int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;

  DateTime Date() const;  // midnight of the same day, same kind
  DateTime AddTicks(std::int64_t ticks) const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddMinutes(double minutes) const;
  DateTime AddDays(double days) const;

  // "YYYY-MM-DDTHH:MM:SS.fffffff", with "Z" for UTC; local values carry no suffix here
  // because the offset belongs to the clock, not the value.
  std::string ToIso() const;

  friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
  friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }

 private:
  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// Days since 0001-01-01 for a proleptic Gregorian date, and back.
std::int64_t DaysFromCivil(int year, int month, int day);
void CivilFromDays(std::int64_t days, int& year, int& month, int& day);

}  // namespace eng
