/*
 * Writes a number of seconds as countdown text and places dates relative to the current time from
 * TimeUtil. Duration splits the seconds into days, hours, minutes and seconds, each with its two
 * unit signs, and Style decides how one or two of them are written. The LogicChanged functions
 * mainly choose which units appear.
 */
#include "util/time_ex.h"

#include <fmt/format.h>

#include "core/time_util.h"
#include "engine/base/format.h"

namespace thornvale {
namespace {

// One unit of a duration, such as its 5 minutes.
struct Amount {
  int number;
  const char* letter;
  const char* character;
};

struct Duration {
  explicit Duration(TimeSpan span)
      : days{span.Days(), "D", "天"},
        hours{span.Hours(), "H", "时"},
        minutes{span.Minutes(), "M", "分"},
        seconds{span.Seconds(), "S", "秒"} {}

  Amount days, hours, minutes, seconds;
};

struct Style {
  bool isLang;
  float textSize;
  float symbolsize;

  // Chinese units win over the sizes, which are then ignored. With `textSize` 30 and `symbolsize`
  // 0, number and letter both get size 30.
  std::string One(Amount amount) const {
    const std::string number = ToText(amount.number, "00");
    if (isLang) return number + amount.character;
    if (textSize == 0) return number + amount.letter;
    return Sized(textSize, number) + Sized(symbolsize > 0 ? symbolsize : textSize, amount.letter);
  }

  std::string Two(Amount first, Amount second) const {
    // Only the sized form has a space between the units; the plain one gives "05M09S".
    return One(first) + (isLang || textSize == 0 ? "" : " ") + One(second);
  }

  static std::string Sized(float size, std::string_view text) {
    return Format("<size={0}>{1}</size>", size, text);
  }
};

}  // namespace

std::string LogicChanged(double seconds, bool isLang, float textSize, float symbolsize) {
  // Only an exact zero gets this unpadded text; 0.4 seconds goes on to the last line and gives
  // "00S".
  if (seconds == 0) return isLang ? "0分0秒" : "0M 0S";
  const Duration left(TimeSpan::FromSeconds(seconds));
  const Style style = {isLang, textSize, symbolsize};
  if (left.days.number >= 1) {
    // The Chinese form bypasses Style, so its numbers are not padded: "1天 5时" beside "01D05H".
    return isLang ? Format("{0}天 {1}时", left.days.number, left.hours.number)
                  : style.Two(left.days, left.hours);
  }
  if (left.hours.number >= 1) return style.Two(left.hours, left.minutes);
  if (left.minutes.number >= 1) return style.Two(left.minutes, left.seconds);
  return style.One(left.seconds);
}

std::string LogicChangedMaxTime(double seconds, bool isLang, float textSize, float symbolsize) {
  if (seconds == 0) return isLang ? "0秒" : "0S";
  const Duration left(TimeSpan::FromSeconds(seconds));
  if (isLang && left.days.number >= 1) return Format("{0}天", left.days.number);
  const Style style = {isLang, textSize, symbolsize};
  // Goes from the largest unit down and stops at the first that is at least 1: 3725 seconds is 1
  // hour, 2 minutes and 5 seconds, and gives "01H".
  for (const Amount& amount : {left.days, left.hours, left.minutes}) {
    if (amount.number >= 1) return style.One(amount);
  }
  return style.One(left.seconds);
}

std::string LogicChangedCapitalize(double seconds, bool isLang, float textSize, float symbolsize) {
  const Duration left(TimeSpan::FromSeconds(seconds));
  if (seconds == 0 || left.days.number >= 1) {
    return LogicChanged(seconds, isLang, textSize, symbolsize);
  }
  const Style style = {isLang, textSize, symbolsize};
  const std::string spaced = style.One(left.minutes) + " " + style.One(left.seconds);
  if (left.hours.number >= 1) return style.One(left.hours) + " " + spaced;
  // Minutes stay even when they are 0: 42 seconds gives "00M42S" here, but "42S" in LogicChanged.
  return isLang ? spaced : style.Two(left.minutes, left.seconds);
}

DateTime CreateDateTimeFromJavaMillis(int64_t timeStamp) {
  return DateTime::FromUnixMilliseconds(timeStamp).ToLocalTime();
}

int TimeUtility::Today(DateTime dt) {
  const auto seconds =
      static_cast<int32_t>((dt - TimeUtil::Now()).Ticks() / TimeSpan::kTicksPerSecond);
  // The division cuts toward zero and the 1 is added only for times ahead: 3600 seconds gives 1,
  // 90000 gives 2, -3600 gives 0 and -90000 gives -1.
  return seconds / SecondsOfDay + (seconds > 0 ? 1 : 0);
}

int TimeUtility::Today(DateTime beginDt, DateTime endDt) {
  // Read once, so that both comparisons use the same moment. A time equal to either end counts as
  // in between.
  const DateTime now = TimeUtil::Now();
  if (endDt < now) return -1;
  return beginDt > now ? 1 : 0;
}

}  // namespace thornvale
