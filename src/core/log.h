#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "core/prelude.h"
#include "engine/base/format.h"

namespace thornvale {

enum class LogColor { Default, Yellow, Red, Blue };

// The client's log. A line is written when its level reaches GlobalProperty::LogLevel. A text given
// with arguments is a "{0}" pattern; one given alone is written as it is.
class Log {
 public:
  static constexpr int TraceLevel = 1;
  static constexpr int DebugLevel = 2;
  static constexpr int InfoLevel = 3;
  static constexpr int WarningLevel = 4;
  static constexpr int ErrorLevel = 5;

  // A pattern, and the place in the source that logs it.
  struct Located {
    Located(const std::convertible_to<std::string_view> auto& text,
            const char* inFile = __builtin_FILE_NAME(), int atLine = __builtin_LINE())
        : pattern(text), file(inFile), line(atLine) {}

    std::string_view pattern;
    const char* file;
    int line;
  };

  static bool CheckLogLevel(int level);

  static void Debug(std::string_view text) { Debug(text, LogColor::Default); }
  static void Debug(std::string_view text, LogColor color);
  static void Info(std::string_view text, LogColor color = LogColor::Blue);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);

  static void Debug(std::string_view pattern, const FormatArg& first, const auto&... rest) {
    if (CheckLogLevel(DebugLevel)) Debug(Format(pattern, first, rest...));
  }
  static void Debug(LogColor color, std::string_view pattern, const auto&... args) {
    if (CheckLogLevel(DebugLevel)) Debug(Format(pattern, args...), color);
  }
  static void Warning(std::string_view pattern, const FormatArg& first, const auto&... rest) {
    if (CheckLogLevel(WarningLevel)) Warning(Format(pattern, first, rest...));
  }
  static void Error(Located where, const FormatArg& first, const auto&... rest) {
    if (CheckLogLevel(ErrorLevel)) ErrorAt(where, Format(where.pattern, first, rest...));
  }

  // How a caught exception is reported: to the log, whatever the level, and to the crash reporter.
  static void FirebaseException(const std::exception& error);
  // Runs `work` and reports what it throws. Says whether it got through.
  static bool Guard(auto&& work) {
    try {
      work();
      return true;
    } catch (const std::exception& error) {
      FirebaseException(error);
      return false;
    }
  }
  // The class and message of an exception.
  static std::string Describe(const std::exception& error);

  // These reach only the crash reporter and, but for the custom key, only once it is ready.
  static void FirebaseError(const std::exception& error);
  static void FirebaseSetUserId(std::string_view identifier);
  static void FirebaseCustomKey_Log(std::string_view key, std::string_view value);
  static void FirebaseBreadcrumb_Log(std::string_view text);

 private:
  static void ErrorAt(const Located& where, std::string_view text);
};

}  // namespace thornvale
