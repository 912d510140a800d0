#pragma once

#include <stdexcept>

#include "net/messages/message.h"

// Messages to and from the Protocol Buffers wire format, under the proto2 rules.
namespace protos {

class CodecError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Optional fields that hold their default are left out, required ones are always written (an
// absent required record as a new one), and lists are never packed.
Bytes Serialize(const Message& message);

// Reads over what `message` holds: single fields are replaced, lists grow, records are merged.
// Missing required fields are tolerated. Throws CodecError if the bytes are malformed.
void ParseInto(Message& message, std::span<const uint8_t> bytes);

template <class T>
Ref<T> Parse(std::span<const uint8_t> bytes) {
  auto message = engine::MakeRef<T>();
  ParseInto(*message, bytes);
  return message;
}

// Every declared field on one line, for logs. Absent records are null, byte arrays their length.
std::string ToJson(const Message& message);
// Reads what ToJson wrote over what `message` holds; names it does not declare are passed over.
// Throws CodecError if the text is no JSON object or a value has the wrong kind.
void FromJson(Message& message, std::string_view text);

}  // namespace protos
