// The first two bytes choose a message class, and the rest is decoded as one. What decodes must
// survive being written and read again.

#include "net/messages/codec.h"

#include <cstdlib>

#include "net/messages/message_type.h"
#include "protos/envelope.h"
#include "protos/login_data.h"

namespace {

void Decode(const protos::MessageType& type, std::span<const uint8_t> bytes) {
  const auto message = type.create();
  try {
    protos::ParseInto(*message, bytes);
  } catch (const protos::CodecError&) {
    return;
  }
  protos::ToJson(*message);
  const protos::Bytes written = protos::Serialize(*message);
  const auto again = type.create();
  protos::ParseInto(*again, written);
  if (protos::Serialize(*again) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const auto types = protos::AllMessageTypes();
  const std::span body(data + 2, size - 2);
  Decode(*types[(data[0] << 8 | data[1]) % types.size()], body);
  // These two reach most records, so they see every input.
  Decode(protos::Common_response_S::kType, body);
  Decode(protos::LoginReqData_S::kType, body);
  return 0;
}
