#pragma once

#include "net/messages/codec.h"

namespace thornvale {

// The codec as the request pipeline uses it. Mind the names: Decode writes and Encode reads.
class NetUtils {
 public:
  static protos::Bytes Decode(const protos::Message& message) { return protos::Serialize(message); }

  template <class T>
  static engine::Ref<T> Encode(const protos::Bytes& bytes) {
    return protos::Parse<T>(bytes);
  }

  // For a reply's body, which may be missing. An empty one gives a message of defaults.
  template <class T>
  static engine::Ref<T> Encode(const std::optional<protos::Bytes>& bytes) {
    if (!bytes) throw protos::CodecError("Protobuf Covert Error =============找程序。");
    return protos::Parse<T>(*bytes);
  }
};

}  // namespace thornvale
