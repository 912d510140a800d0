#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"

namespace protos {

using engine::Ref;
using Bytes = std::vector<uint8_t>;

class Message;
struct RecordAccess;

enum class FieldKind : uint8_t { Int32, Int64, SInt32, Float, Bool, String, Bytes, Record };
enum class FieldLabel : uint8_t { Optional, Required, Repeated };

struct FieldInfo {
  const char* name;
  uint32_t number;
  uint16_t offset;  // Of the member, from the start of its message.
  FieldKind kind;
  FieldLabel label;
  int64_t defaultValue;
  const RecordAccess* record;  // Only for FieldKind::Record.
};

// What the codec knows about one message class.
struct MessageType {
  std::string_view name;
  Ref<Message> (*create)();
  std::span<const FieldInfo> fields;  // By ascending number.
};

// Base of the structs generated from schema/protocol.
class Message : public engine::RefCounted {
 public:
  static void* operator new(size_t size);
  static void operator delete(void* memory, size_t size);

  virtual const MessageType& Type() const = 0;

  // The encoded fields that the class does not declare, kept so that they are written back.
  std::string_view UnknownFields() const { return _unknown ? *_unknown : std::string_view(); }
  void AddUnknownFields(std::string_view bytes);

 protected:
  Message() = default;
  Message(const Message& other) : RefCounted(other) { AddUnknownFields(other.UnknownFields()); }
  Message& operator=(const Message& other);

 private:
  // Made on demand: a login reply has tens of thousands of small records.
  std::unique_ptr<std::string> _unknown;
};

// Copies every field into a new message of the same class, and every record in depth.
void CopyFields(const Message& from, Message& fresh);

template <class T>
class MessageOf : public Message {
 public:
  const MessageType& Type() const final { return T::kType; }

  // A copy that shares no record with this message.
  Ref<T> Clone() const {
    auto copy = engine::MakeRef<T>();
    CopyFields(*this, *copy);
    return copy;
  }
};

}  // namespace protos
