#pragma once

#include <optional>

#include "net/messages/message.h"

namespace thornvale {

// The last reply envelope received for each request id, still encoded.
class HttpMsgPool {
 public:
  static void SetProtoMsg(int protoId, protos::Bytes msg);
  static std::optional<protos::Bytes> GetProtoMsg(int protoId);
};

}  // namespace thornvale
