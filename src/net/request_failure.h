#pragma once

#include "core/log.h"
#include "net/error_code.h"

namespace thornvale {

// How a handler logs a request that failed. The server's refusal is an error of the feature's; a
// request that the network gave up, or whose reply it could not read, is only a warning, since the
// network has already told the player.
void LogRequestFailure(int error, Log::Located where, const FormatArg& first, const auto&... rest) {
  if (error == ErrorCode::kRequestFailed) return Log::Warning(where.pattern, first, rest...);
  Log::Error(where, first, rest...);
}

}  // namespace thornvale
