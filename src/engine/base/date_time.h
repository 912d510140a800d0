#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A length of time in ticks of 100 nanoseconds.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}

  // These round to whole milliseconds.
  static TimeSpan FromMilliseconds(double milliseconds);
  static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
  static TimeSpan FromDays(double days) { return FromHours(days * 24); }

  int64_t Ticks() const { return _ticks; }
  // The parts of the span, all of its sign.
  int Days() const { return static_cast<int>(_ticks / kTicksPerDay); }
  int Hours() const { return static_cast<int>(_ticks / kTicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(_ticks / kTicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }
  int Milliseconds() const { return static_cast<int>(_ticks / kTicksPerMillisecond % 1000); }

  double TotalDays() const { return In(kTicksPerDay); }
  double TotalHours() const { return In(kTicksPerHour); }
  double TotalMinutes() const { return In(kTicksPerMinute); }
  double TotalSeconds() const { return In(kTicksPerSecond); }
  double TotalMilliseconds() const { return In(kTicksPerMillisecond); }

  TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
  TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
  TimeSpan operator-() const { return TimeSpan(-_ticks); }
  auto operator<=>(const TimeSpan&) const = default;

 private:
  double In(int64_t unit) const { return static_cast<double>(_ticks) / static_cast<double>(unit); }

  int64_t _ticks = 0;
};

// The zone in which a DateTime's figures are meant.
enum class Zone { kUnspecified, kUtc, kLocal };

// A date and time of day, as ticks since the start of the year 1 (the default). Comparing and
// subtracting go by the figures alone and ignore the zone.
class DateTime {
 public:
  constexpr DateTime() = default;
  constexpr explicit DateTime(int64_t ticks, Zone zone = Zone::kUnspecified)
      : _ticks(ticks), _zone(zone) {}
  // Throws std::out_of_range when there is no such date.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           Zone zone = Zone::kUnspecified);

  static DateTime Now() { return UtcNow().ToLocalTime(); }
  static DateTime UtcNow();
  static constexpr DateTime UnixEpoch() { return DateTime(621'355'968'000'000'000, Zone::kUtc); }
  static DateTime FromUnixMilliseconds(int64_t milliseconds);
  // Year, month and day, then optionally hour, minute and second, between any of "-/.: T".
  static std::optional<DateTime> TryParse(std::string_view text);
  static int DaysInMonth(int year, int month);

  int64_t Ticks() const { return _ticks; }
  Zone zone() const { return _zone; }
  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  // Sunday is 0.
  int DayOfWeek() const { return static_cast<int>((_ticks / TimeSpan::kTicksPerDay + 1) % 7); }
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  int Millisecond() const { return TimeOfDay().Milliseconds(); }
  TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::kTicksPerDay); }
  // The midnight that began this day.
  DateTime Date() const { return *this - TimeOfDay(); }

  // An unspecified zone counts as the one converted from.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;
  int64_t ToUnixMilliseconds() const;

  DateTime AddMilliseconds(double n) const { return *this + TimeSpan::FromMilliseconds(n); }
  DateTime AddSeconds(double n) const { return *this + TimeSpan::FromSeconds(n); }
  DateTime AddMinutes(double n) const { return *this + TimeSpan::FromMinutes(n); }
  DateTime AddHours(double n) const { return *this + TimeSpan::FromHours(n); }
  DateTime AddDays(double n) const { return *this + TimeSpan::FromDays(n); }

  // Runs of y, M, d, H, h, m, s and f stand for the parts; other characters are copied.
  std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

  DateTime operator+(TimeSpan span) const { return DateTime(_ticks + span.Ticks(), _zone); }
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
  bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
  auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

 private:
  int64_t _ticks = 0;
  Zone _zone = Zone::kUnspecified;
};

}  // namespace engine
