#pragma once

#include <exception>
#include <string_view>

#include "engine/base/signal.h"

namespace engine {

enum class LogKind { kInfo, kWarning, kError, kException };

void LogInfo(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);
// `where` says what was being done, and may be empty.
void LogException(const std::exception& error, std::string_view where = {});

// Hears every line of this run: the crash reporter listens, and so do tests.
Signal<LogKind, std::string_view>& LogListeners();

// Lines of this kind and worse are also written to standard error. Warnings, unless changed.
void SetConsoleLogLevel(LogKind least);

// Runs `work`, logging what it throws. Says whether it got through.
template <class Work>
bool Guarded(std::string_view where, Work&& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    LogException(error, where);
    return false;
  }
}

}  // namespace engine
