/*
 * Filters text by level and passes it to the engine's log, and forwards exceptions, user ids, keys
 * and breadcrumbs to the crash reporter. The level is read from GlobalProperty on each call, so a
 * change takes effect at once. A caught exception goes both ways: to the log without a level test,
 * then to the reporter if that is ready.
 */
#include "core/log.h"

#include <fmt/format.h>

#include "core/crash_reporter.h"
#include "core/global_property.h"
#include "engine/base/log.h"

namespace thornvale {
namespace {

// Wraps the text in a color tag, as in "<color=#FF0000>text</color>" for Red. Default adds no tag
// at all.
std::string AppendColor(LogColor color, std::string_view text) {
  if (color == LogColor::Default) return std::string(text);
  const char* code = "FFFFFF";
  if (color == LogColor::Yellow) code = "FFEB04";
  if (color == LogColor::Red) code = "FF0000";
  if (color == LogColor::Blue) code = "0000FF";
  return fmt::format("<color=#{}>{}</color>", code, text);
}

}  // namespace

// The threshold itself passes: at LogLevel 3, Info (3) is written and Debug (2) is not.
bool Log::CheckLogLevel(int level) { return level >= GlobalProperty::LogLevel(); }

void Log::Debug(std::string_view text, LogColor color) {
  if (CheckLogLevel(DebugLevel)) LogInfo(AppendColor(color, text));
}

void Log::Info(std::string_view text, LogColor color) {
  if (CheckLogLevel(InfoLevel)) LogInfo("[Info] " + AppendColor(color, text));
}

void Log::Warning(std::string_view text) {
  if (CheckLogLevel(WarningLevel)) LogWarning(text);
}

void Log::Error(std::string_view text) {
  if (CheckLogLevel(ErrorLevel)) LogError(text);
}

// Tests no level itself, because the Error template does so before it formats the text.
void Log::ErrorAt(const Located& where, std::string_view text) {
  LogError(fmt::format("{}\n  at {}:{}", text, where.file, where.line));
}

std::string Log::Describe(const std::exception& error) {
  // typeid on the reference gives the class actually thrown, so a std::out_of_range caught as
  // std::exception is still named as itself.
  return ShortTypeName(typeid(error)) + ": " + error.what();
}

void Log::FirebaseException(const std::exception& error) {
  CrashReporter::Instance().Reporting([&] { LogException(error); });
  FirebaseError(error);
}

void Log::FirebaseError(const std::exception& error) {
  CrashReporter& reporter = CrashReporter::Instance();
  if (reporter.IsReady()) reporter.Record(Describe(error));
}

void Log::FirebaseSetUserId(std::string_view identifier) {
  CrashReporter& reporter = CrashReporter::Instance();
  // An empty identifier is ignored, so passing one doesn't clear a user id set before.
  if (reporter.IsReady() && !identifier.empty()) reporter.SetUserId(identifier);
}

void Log::FirebaseCustomKey_Log(std::string_view key, std::string_view value) {
  CrashReporter::Instance().SetCustomKey(key, value);
}

void Log::FirebaseBreadcrumb_Log(std::string_view text) {
  CrashReporter& reporter = CrashReporter::Instance();
  if (reporter.IsReady()) reporter.AddBreadcrumb(text);
}

}  // namespace thornvale
