/*
 * Holds the parts of Message that deal with unknown fields, and the deep copy behind Clone. The
 * copy walks the same field table as the codec.
 */
#include "net/messages/message.h"

#include <fmt/format.h>

#include "net/messages/codec.h"
#include "net/messages/message_type.h"

namespace protos {

Message& Message::operator=(const Message& other) {
  _unknown = other._unknown ? std::make_unique<std::string>(*other._unknown) : nullptr;
  return *this;
}

void Message::AddUnknownFields(std::string_view bytes) {
  // Keeps the string unmade for messages that have no unknown fields.
  if (bytes.empty()) return;
  if (!_unknown) _unknown = std::make_unique<std::string>();
  *_unknown += bytes;
}

void ThrowNullRecord(const Message& message, const FieldInfo& field) {
  throw CodecError(fmt::format("{}.{} holds a null record", message.Type().name, field.name));
}

// fresh must be new and of the same class as from: lists are appended to, and the cast below
// relies on equal member types.
void CopyFields(const Message& from, Message& fresh) {
  fresh.AddUnknownFields(from.UnknownFields());
  for (const FieldInfo& field : from.Type().fields) {
    void* target = MemberOf(fresh, field);
    if (field.kind != FieldKind::Record) {
      VisitScalar(from, field, [&]<class T>(const T& value) { *static_cast<T*>(target) = value; });
    } else if (field.label == FieldLabel::Repeated) {
      ForEachRecord(from, field, [&](const Message& record) {
        CopyFields(record, field.record->append(target));
      });
    } else if (const Message* record = field.record->get(MemberOf(from, field))) {
      // An absent record stays absent in the copy.
      CopyFields(*record, field.record->getOrCreate(target));
    }
  }
}

}  // namespace protos
