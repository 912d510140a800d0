#pragma once

#include <cstdint>
#include <string>

#include "core/prelude.h"
#include "engine/base/date_time.h"

namespace thornvale {

inline constexpr int SecondsOfMinute = 60;
inline constexpr int SecondsOfHour = 3600;
inline constexpr int SecondsOfDay = 86400;

// Countdown texts. `isLang` asks for Chinese units. A `textSize` other than 0 wraps the numbers in
// size tags, and the unit letters too, at `symbolsize` when that is given.

// The two largest units: "01D05H", "05M09S", "42S".
std::string LogicChanged(double seconds, bool isLang = false, float textSize = 0,
                         float symbolsize = 0);
// The largest unit alone: "05M".
std::string LogicChangedMaxTime(double seconds, bool isLang = false, float textSize = 0,
                                float symbolsize = 0);
// Down to the seconds when under a day: "01H 05M 09S".
std::string LogicChangedCapitalize(double seconds, bool isLang = false, float textSize = 0,
                                   float symbolsize = 0);

inline std::string ToTimeShowForSecond(double seconds, bool isLang = false) {
  return LogicChanged(seconds, isLang);
}

// The local date and time of a server time stamp.
DateTime CreateDateTimeFromJavaMillis(int64_t timeStamp);

// Dates against the server's clock.
struct TimeUtility {
  // Days from now to `dt`, counting a part of a day ahead as a whole one: 1 within the coming day,
  // 0 within the past one.
  static int Today(DateTime dt);
  // -1 once `endDt` has passed, 1 before `beginDt` comes, 0 in between.
  static int Today(DateTime beginDt, DateTime endDt);
};

}  // namespace thornvale
