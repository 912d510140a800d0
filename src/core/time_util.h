#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/prelude.h"
#include "engine/base/date_time.h"

namespace thornvale {

// The server's clock, kept as an offset from the device's and corrected by every reply.
class TimeUtil {
 public:
  static constexpr std::string_view kDefaultFormat = "yyyy-MM-dd HH:mm:ss";

  // Takes the server's Unix milliseconds.
  static void ResetOffTime(int64_t serverTime);
  // The server's offset from UTC, from the login data.
  static int& UTCHours();

  // The device's Unix milliseconds.
  static int64_t CurrentLocalTime();
  // The server's Unix time in milliseconds, despite the name.
  static int64_t GetServerSeconds();
  static int64_t GetNowTimeStampMillisecond() { return GetServerSeconds(); }
  // The server's Unix seconds.
  static int GetNowTimeStamp();
  // Whole seconds from the server's now to a Unix time in milliseconds; below 0 once it has passed.
  static int64_t SecondsUntil(int64_t unixMilliseconds) {
    return (unixMilliseconds - GetServerSeconds()) / 1000;
  }
  // The same, but 0 once it has passed.
  static int64_t SecondsLeft(int64_t unixMilliseconds) {
    return std::max<int64_t>(0, SecondsUntil(unixMilliseconds));
  }
  // The server's moment in the device's zone, and its ticks.
  static DateTime Now();
  static int64_t GetServerTime() { return Now().Ticks(); }

  // Whole seconds left; only GetSecondRealy goes below 0.
  static int GetSecond(DateTime endtime);
  static int GetSecondRealy(DateTime endtime);
  static int InterVal(DateTime endtime) { return GetSecond(endtime); }
  // Seconds since those Unix seconds.
  static int InterVal(int64_t timeStamp);

  // The hour of the daily reset.
  static int ResetTime();
  static int GetResetTime() { return ResetTime(); }
  // Unix seconds of the next midnight, and of the next daily reset.
  static int GetRestTimeStampByZero();
  static int GetRestTimeStamp();

  // These read and write Unix seconds as wall-clock times of UTC+8, whatever the device's zone.
  static DateTime GetDataTimeByInt(int64_t time);
  // -1 for a time that cannot be converted.
  static int DateTimeToTimestamp(DateTime time);
  static int StringToTimestamp(std::string_view time, std::string_view format = kDefaultFormat);
  static std::string TimestampToString(int64_t time, std::string_view format = kDefaultFormat);
  // True for any earlier day.
  static bool IsYesterday(int64_t time);

  static std::string TimestampToString(DateTime time, std::string_view format = kDefaultFormat);
  static std::string DateTimeToString(DateTime time, std::string_view format = kDefaultFormat);
  // "hh:mm:ss" without the days; "mm:ss" without the hours; "2h5m" in the player's language.
  static std::string SecondToString(int64_t time);
  static std::string SecondToMinsString(int64_t time);
  static std::string Format_1(int64_t timeSecond);

  // Unix seconds, given as text, in the device's zone and in the server's.
  static DateTime GetDateTime(std::string_view timeStamp);
  static DateTime CoverToServerDateTime(std::string_view timeStamp);

  // The device's wall clock: as seconds since 1970, and down to the millisecond.
  static std::string GetTimeStamp();
  static std::string GetCurrentTimeString();
};

}  // namespace thornvale
