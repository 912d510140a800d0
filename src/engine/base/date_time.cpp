/*
 * Converts between 100-nanosecond ticks and calendar fields, and between UTC and local figures.
 * The day arithmetic is left to std::chrono, while the current time and the zone offsets come from
 * Clock, so a simulated clock steers them too. Whatever is built from separate fields passes
 * IsValid: the constructor throws when it fails, and TryParse asks first and returns nothing
 * instead.
 */
#include "engine/base/date_time.h"

#include <fmt/format.h>

#include <array>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "engine/base/clock.h"
#include "engine/base/math.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

chrono::year_month_day CalendarDate(int64_t ticks) {
  return kFirstDay + chrono::days(ticks / TimeSpan::kTicksPerDay);
}

// The order matters: DaysInMonth throws for a month outside 1 to 12, so the month is tested before
// the day and && stops there. That is how TryParse can refuse "2024-13-01" without an exception.
bool IsValid(int year, int month, int day, int hour, int minute, int second) {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  return within(year, 1, 9999) && within(month, 1, 12) &&
         within(day, 1, DateTime::DaysInMonth(year, month)) && within(hour, 0, 23) &&
         within(minute, 0, 59) && within(second, 0, 59);
}

// Takes the figures as UTC whatever the zone says, so callers convert first. A part of a
// millisecond is dropped.
int64_t MillisecondsSinceEpoch(DateTime time) {
  return (time - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerMillisecond;
}

TimeSpan LocalOffsetAt(DateTime utc) {
  return TimeSpan::FromSeconds(Clock::UtcOffsetSeconds(MillisecondsSinceEpoch(utc)));
}

std::string FormatRun(const DateTime& time, char letter, size_t length) {
  const auto padded = [length](int value) { return fmt::format("{:0{}}", value, length); };
  switch (letter) {
    case 'y':
      // Up to two letters give the year in its century: 2024 is "24" for "yy" and "2024" for
      // "yyyy".
      return padded(length <= 2 ? time.Year() % 100 : time.Year());
    case 'M':
      return padded(time.Month());
    case 'd':
      return padded(time.Day());
    case 'H':
      return padded(time.Hour());
    case 'h':
      // Midnight and noon both come out as 12: hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24
      // % 12 + 1 = 1.
      return padded((time.Hour() + 11) % 12 + 1);
    case 'm':
      return padded(time.Minute());
    case 's':
      return padded(time.Second());
    case 'f':
      // A second has seven digits of ticks, and a shorter run cuts them without rounding: 0.1239
      // seconds is "123" for "fff".
      return fmt::format("{:07}", time.Ticks() % TimeSpan::kTicksPerSecond).substr(0, length);
    default:
      return std::string(length, letter);
  }
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
  return TimeSpan(TruncateToLong(std::round(milliseconds)) * kTicksPerMillisecond);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, Zone zone)
    : _zone(zone) {
  // This must precede the conversion below, since chrono would roll 30 February over into March.
  if (!IsValid(year, month, day, hour, minute, second)) throw std::out_of_range("no such date");
  // Days count from 0 at 1 January of the year 1. For 1 January 1970 this is 719162, which times
  // kTicksPerDay is the tick count in UnixEpoch.
  const int64_t days = (chrono::sys_days(chrono::year(year) / month / day) - kFirstDay).count();
  _ticks = (((days * 24 + hour) * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond;
}

DateTime DateTime::UtcNow() { return FromUnixMilliseconds(Clock::UnixMilliseconds()); }

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
  return UnixEpoch() + TimeSpan(milliseconds * TimeSpan::kTicksPerMillisecond);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  const std::vector<std::string> words = SplitAny(text, "-/.: T", EmptyParts::kSkip);
  std::array<int, 6> n{};
  if (words.size() < 3 || words.size() > n.size()) return std::nullopt;
  // Parts left out stay 0, which means midnight. A word that is no number becomes -1, which
  // IsValid refuses in any place.
  for (size_t i = 0; i < words.size(); ++i) n[i] = TryParseInt(words[i]).value_or(-1);
  if (!IsValid(n[0], n[1], n[2], n[3], n[4], n[5])) return std::nullopt;
  return DateTime(n[0], n[1], n[2], n[3], n[4], n[5]);
}

int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) throw std::out_of_range("no such month");
  return static_cast<int>(unsigned{(chrono::year(year) / month / chrono::last).day()});
}

int DateTime::Year() const { return int{CalendarDate(_ticks).year()}; }
int DateTime::Month() const { return static_cast<int>(unsigned{CalendarDate(_ticks).month()}); }
int DateTime::Day() const { return static_cast<int>(unsigned{CalendarDate(_ticks).day()}); }
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

DateTime DateTime::ToLocalTime() const {
  if (_zone == Zone::kLocal) return *this;
  return DateTime(_ticks, Zone::kLocal) + LocalOffsetAt(*this);
}

DateTime DateTime::ToUniversalTime() const {
  // Clock wants a UTC moment, but only local figures are known. For 12:00 in a zone two hours
  // ahead, the offset read at 12:00 leads to 10:00, and the offset read there is the one
  // subtracted. The two can differ near a change of summer time.
  if (_zone == Zone::kUtc) return *this;
  // The offset depends on the answer, so a first guess at it comes first.
  return DateTime(_ticks, Zone::kUtc) - LocalOffsetAt(*this - LocalOffsetAt(*this));
}

int64_t DateTime::ToUnixMilliseconds() const { return MillisecondsSinceEpoch(ToUniversalTime()); }

std::string DateTime::ToString(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) {
    // When the run reaches the end of the pattern the search finds nothing, and the minimum turns
    // that into the remaining size.
    const size_t length = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
    text += FormatRun(*this, pattern[0], length);
    pattern.remove_prefix(length);
  }
  return text;
}

}  // namespace engine
