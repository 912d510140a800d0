/*
 * Keeps server time as an offset from the device clock and converts between Unix seconds, dates
 * and display text. ResetOffTime sets the offset, GetServerSeconds adds it, and Now, the
 * countdowns and the reset times build on that result. Two zones are in use: Now and the reset
 * times go by the device's local zone, while the conversions between timestamps and formatted
 * dates go by a fixed UTC+8.
 */
#include "core/time_util.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <optional>

#include "config/common_cfg.h"
#include "core/event_system.h"
#include "core/game_app.h"
#include "core/log.h"
#include "core/singleton.h"
#include "engine/base/clock.h"
#include "engine/base/parse.h"
#include "services/localization/localization_service.h"

namespace thornvale {
namespace {

// The state shared by the static functions of TimeUtil. The offset is in milliseconds and is added
// to the device clock.
struct ServerClock : Singleton<ServerClock> {
  int64_t offset = 0;
  int utcHours = 0;
  int resetHour = 0;
};

// The years 1 to 9999, in Unix seconds.
constexpr int64_t kFirstSecond = -62'135'596'800;
constexpr int64_t kLastSecond = 253'402'300'799;
constexpr int kEastSeconds = 8 * 3600;

DateTime EastEpoch() { return DateTime(1970, 1, 1, 8); }

int UnixSeconds(DateTime time) { return static_cast<int>(time.ToUnixMilliseconds() / 1000); }

bool IsDate(int64_t eastSeconds) {
  // The limits move by eight hours because the date is counted from 08:00: adding 28800 seconds
  // must still land within the years 1 to 9999.
  return eastSeconds >= kFirstSecond - kEastSeconds && eastSeconds <= kLastSecond - kEastSeconds;
}

// Each of the letters yMdHms in the format stands for one digit; all else must be there as it is.
std::optional<DateTime> ParseExact(std::string_view text, std::string_view format) {
  if (text.size() != format.size()) return std::nullopt;
  std::map<char, int64_t> parts;
  for (size_t i = 0; i < format.size(); ++i) {
    if (std::string_view("yMdHms").find(format[i]) == std::string_view::npos) {
      if (text[i] != format[i]) return std::nullopt;
    } else {
      if (text[i] < '0' || text[i] > '9') return std::nullopt;
      // Digits gather by letter, so yyyy over 2024 grows through 2, 20 and 202 to 2024.
      parts[format[i]] = parts[format[i]] * 10 + (text[i] - '0');
    }
  }
  // A letter that the format lacks falls back to the present year, the first month or day, or zero
  // for the time.
  const auto part = [&](char letter, int fallback) {
    return parts.contains(letter) ? static_cast<int>(parts[letter]) : fallback;
  };
  try {
    return DateTime(part('y', DateTime::Now().Year()), part('M', 1), part('d', 1), part('H', 0),
                    part('m', 0), part('s', 0));
  } catch (const std::out_of_range&) {
    // Matching digits can still name no date, such as month 13.
    return std::nullopt;
  }
}

TimeSpan Duration(int64_t seconds) {
  // The sign is dropped, so a negative count of seconds prints like the positive one.
  return TimeSpan(std::abs(seconds) * TimeSpan::kTicksPerSecond);
}

}  // namespace

// What was timed by the old reading follows a move; the jitter of the replies' journeys does not
// count as one.
void TimeUtil::ResetOffTime(int64_t serverTime) {
  constexpr int64_t kLeastMoveMs = 1000;
  int64_t& offset = ServerClock::Instance().offset;
  // The change against the old offset, not the offset itself: a server time of 10500, a local time
  // of 10000 and an old offset of 200 give 300, and the offset becomes 500.
  const int64_t moved = serverTime - CurrentLocalTime() - offset;
  offset += moved;
  Log::Debug("the resetOffTime is {0}", offset);
  if (std::abs(moved) >= kLeastMoveMs) {
    // Sent after the offset has changed, so that listeners who read the time get the new one.
    // Smaller moves adjust the offset without an event.
    EventSystem::Instance().Dispatch(LocalMessageType::ServerClockMoved);
  }
}

// Returned by reference, so a caller can set the hours that CoverToServerDateTime adds.
int& TimeUtil::UTCHours() { return ServerClock::Instance().utcHours; }

int64_t TimeUtil::CurrentLocalTime() { return Clock::UnixMilliseconds(); }

// The result is in milliseconds, despite the name; GetNowTimeStamp divides it down to seconds.
int64_t TimeUtil::GetServerSeconds() { return CurrentLocalTime() + ServerClock::Instance().offset; }

int TimeUtil::GetNowTimeStamp() { return static_cast<int>(GetServerSeconds() / 1000); }

DateTime TimeUtil::Now() {
  return DateTime::FromUnixMilliseconds(GetServerSeconds()).ToLocalTime();
}

// A moment already past gives 0 here, but a negative number from GetSecondRealy.
int TimeUtil::GetSecond(DateTime endtime) { return std::max(GetSecondRealy(endtime), 0); }

int TimeUtil::GetSecondRealy(DateTime endtime) {
  // The division cuts toward zero, so 1.9 seconds left count as 1.
  const int64_t seconds = (endtime - Now()).Ticks() / TimeSpan::kTicksPerSecond;
  // Clamped before the cast, as the distance between two dates can exceed an int.
  return static_cast<int>(std::clamp<int64_t>(seconds, INT_MIN, INT_MAX));
}

int TimeUtil::InterVal(int64_t timeStamp) {
  return static_cast<int>(GetNowTimeStamp() - timeStamp);
}

int TimeUtil::ResetTime() {
  int& hour = ServerClock::Instance().resetHour;
  // Zero means not read yet, so the setting is looked up on first use and kept; a configured 0 is
  // simply looked up each time.
  if (hour == 0) hour = CommonCfg::Instance().GetInt("AllService_ResetTime");
  return hour;
}

int TimeUtil::GetRestTimeStamp() {
  const DateTime now = Now();
  const DateTime today = now.Date().AddHours(ResetTime());
  // With a reset hour of 5, 03:00 gives 05:00 today, while 05:00 sharp already gives 05:00
  // tomorrow.
  return UnixSeconds(now < today ? today : today.AddDays(1));
}

int TimeUtil::GetRestTimeStampByZero() { return UnixSeconds(Now().Date().AddDays(1)); }

DateTime TimeUtil::GetDataTimeByInt(int64_t time) {
  // Callers that cannot rule out a bad value have to check IsDate first, as TimestampToString
  // does, or handle the exception.
  if (!IsDate(time)) throw std::out_of_range(fmt::format("{} seconds are no date", time));
  return EastEpoch() + TimeSpan(time * TimeSpan::kTicksPerSecond);
}

int TimeUtil::DateTimeToTimestamp(DateTime time) {
  // The reverse of GetDataTimeByInt, rounded to whole seconds: 08:00 on 1 January 1970 gives 0.
  // What does not fit an int gives -1.
  const double seconds = std::nearbyint((time - EastEpoch()).TotalSeconds());
  return seconds < INT_MIN || seconds > INT_MAX ? -1 : static_cast<int>(seconds);
}

int TimeUtil::StringToTimestamp(std::string_view time, std::string_view format) {
  const std::optional<DateTime> parsed = ParseExact(time, format);
  // The text is read as UTC+8 time; one that does not match the format gives -1, the same as a
  // date out of range.
  return parsed ? DateTimeToTimestamp(*parsed) : -1;
}

std::string TimeUtil::TimestampToString(int64_t time, std::string_view format) {
  // A number that is no date yields this fixed text in place of the exception from
  // GetDataTimeByInt.
  return IsDate(time) ? DateTimeToString(GetDataTimeByInt(time), format)
                      : "ArgumentOutOfRangeException";
}

// True for every earlier date, not just the day before. A time that is no date throws.
bool TimeUtil::IsYesterday(int64_t time) { return GetDataTimeByInt(time).Date() < Now().Date(); }

std::string TimeUtil::TimestampToString(DateTime time, std::string_view format) {
  return DateTimeToString(time, format);
}

std::string TimeUtil::DateTimeToString(DateTime time, std::string_view format) {
  return time.ToString(format);
}

std::string TimeUtil::SecondToString(int64_t time) {
  // 3725 seconds give 01:02:05, with the minutes and seconds coming from SecondToMinsString.
  return fmt::format("{:02}:{}", Duration(time).Hours(), SecondToMinsString(time));
}

std::string TimeUtil::SecondToMinsString(int64_t time) {
  return fmt::format("{:02}:{:02}", Duration(time).Minutes(), Duration(time).Seconds());
}

std::string TimeUtil::Format_1(int64_t timeSecond) {
  const auto texts = GameApp::Resolve<ILocalizationService>();
  const int64_t hours = timeSecond / 3600;
  // Whole minutes beyond the full hours: 3725 seconds are 62 minutes, which leaves 2. Seconds are
  // not shown, so less than a minute gives an empty text.
  const int64_t minutes = timeSecond / 60 % 60;
  std::string text;
  if (hours >= 1) text += std::to_string(hours) + texts->GetString("ui_time_hour");
  if (minutes >= 1) text += std::to_string(minutes) + texts->GetString("ui_time_min");
  return text;
}

DateTime TimeUtil::GetDateTime(std::string_view timeStamp) {
  // The text holds Unix seconds, hence the factor for milliseconds; the result is in the device's
  // local zone.
  return DateTime::FromUnixMilliseconds(ParseLong(timeStamp) * 1000).ToLocalTime();
}

DateTime TimeUtil::CoverToServerDateTime(std::string_view timeStamp) {
  // Shifts by the stored UTCHours instead of the device's zone, so those hours must be set before
  // this is called.
  return DateTime::FromUnixMilliseconds(ParseLong(timeStamp) * 1000).AddHours(UTCHours());
}

std::string TimeUtil::GetTimeStamp() {
  return std::to_string(std::llrint((DateTime::Now() - DateTime::UnixEpoch()).TotalSeconds()));
}

std::string TimeUtil::GetCurrentTimeString() {
  // Built on DateTime::Now and not on this class's Now, so the offset from ResetOffTime is not
  // added.
  return DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss.fff");
}

}  // namespace thornvale
