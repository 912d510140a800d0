#include "net/messages/message.h"

#include <fmt/format.h>

#include "net/messages/codec.h"
#include "net/messages/message_type.h"

namespace protos {

void ThrowNullRecord(const Message& message, const FieldInfo& field) {
  throw CodecError(fmt::format("{}.{} holds a null record", message.Type().name, field.name));
}

void CopyFields(const Message& from, Message& fresh) {
  fresh.unknownFields = from.unknownFields;
  for (const FieldInfo& field : from.Type().fields) {
    void* target = MemberOf(fresh, field);
    if (field.kind != FieldKind::Record) {
      VisitScalar(from, field, [&]<class T>(const T& value) { *static_cast<T*>(target) = value; });
    } else if (field.label == FieldLabel::Repeated) {
      ForEachRecord(from, field, [&](const Message& record) {
        CopyFields(record, field.record->append(target));
      });
    } else if (const Message* record = field.record->get(MemberOf(from, field))) {
      CopyFields(*record, field.record->getOrCreate(target));
    }
  }
}

}  // namespace protos
