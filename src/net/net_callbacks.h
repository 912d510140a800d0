#pragma once

#include <cstdint>
#include <vector>

#include "core/prelude.h"

namespace thornvale {

using Bytes = std::vector<uint8_t>;

// Gets the encoded reply message, after the reply's updates were applied.
using ReplyCallback = Callback<void(const Bytes&)>;
// Gets the server's error state, or ErrorCode::kRequestFailed.
using ErrorCallback = Callback<void(int)>;
// Gets the whole encoded reply, with the callbacks of whoever posted the request.
using EnvelopeCallback = Callback<void(const Bytes&, const ReplyCallback&, const ErrorCallback&)>;

}  // namespace thornvale
