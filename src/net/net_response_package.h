#pragma once

#include <optional>

#include "net/messages/codec.h"
#include "net/net_callbacks.h"

namespace thornvale {

// The data of a reply's event, which goes out under the id of its request:
// `event.Data<NetResponsePackage>().GetData<protos::Rename_S>()`.
struct NetResponsePackage {
  int ErrorCode = 0;
  std::optional<Bytes> ResponseBytes;

  // A successful reply that the client holds itself.
  static NetResponsePackage Of(const protos::Message& reply) {
    return {0, protos::Serialize(reply)};
  }

  bool HasError() const { return ErrorCode > 0; }

  // Null on an error.
  template <class T>
  Ref<T> GetData() const {
    if (HasError() || !ResponseBytes) return nullptr;
    const Ref<T> reply = protos::Parse<T>(*ResponseBytes);
    LogInDebugMode(*reply);
    return reply;
  }

 private:
  static void LogInDebugMode(const protos::Message& reply);
};

}  // namespace thornvale
