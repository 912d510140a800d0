/*
 * Passes each line to standard error, if it is severe enough, and to the listeners. All the
 * logging functions meet in Write, which works on one shared LogState. The console level does not
 * limit what listeners hear.
 */
#include "engine/base/log.h"

#include <fmt/format.h>

#include <array>
#include <cstdio>

#include "engine/base/run_local.h"

namespace engine {
namespace {

struct LogState {
  Signal<LogKind, std::string_view> listeners;
  LogKind consoleLevel = LogKind::kWarning;
  bool notifying = false;
};

RunLocal<LogState> state;

void Write(LogKind kind, std::string_view text) {
  // The labels follow the order of LogKind, whose values serve as index and as severity.
  constexpr std::array kLabels = {"info", "warning", "error", "exception"};
  if (kind >= state->consoleLevel) {
    const std::string line = fmt::format("[{}] {}\n", kLabels.at(static_cast<size_t>(kind)), text);
    std::fputs(line.c_str(), stderr);
  }

  // What a listener logs or throws must not come back to it.
  if (std::exchange(state->notifying, true)) return;
  // If a listener throws, Guarded logs that through Write again while `notifying` is still set, so
  // the new line can reach the console but no listener.
  Guarded("log listener", [&] { state->listeners.Invoke(kind, text); });
  state->notifying = false;
}

}  // namespace

void LogInfo(std::string_view text) { Write(LogKind::kInfo, text); }
void LogWarning(std::string_view text) { Write(LogKind::kWarning, text); }
void LogError(std::string_view text) { Write(LogKind::kError, text); }

void LogException(const std::exception& error, std::string_view where) {
  // Through the reference, typeid gives the type actually thrown, such as FormatError.
  Write(LogKind::kException, fmt::format("{}{}{}: {}", where, where.empty() ? "" : ": ",
                                         ShortTypeName(typeid(error)), error.what()));
}

Signal<LogKind, std::string_view>& LogListeners() { return state->listeners; }

void SetConsoleLogLevel(LogKind least) { state->consoleLevel = least; }

}  // namespace engine
