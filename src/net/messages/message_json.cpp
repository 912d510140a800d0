#include <nlohmann/json.hpp>

#include "net/messages/codec.h"
#include "net/messages/message_type.h"

namespace protos {
namespace {

using Json = nlohmann::ordered_json;

Json ScalarJson(const auto& value) { return value; }

Json ScalarJson(const std::optional<Bytes>& bytes) { return bytes ? Json(bytes->size()) : Json(); }

Json MessageJson(const Message& message) {
  Json json = Json::object();
  for (const FieldInfo& field : message.Type().fields) {
    Json& value = json[field.name];
    if (field.kind != FieldKind::Record) {
      VisitScalar(message, field, [&](const auto& member) { value = ScalarJson(member); });
    } else if (field.label == FieldLabel::Repeated) {
      value = Json::array();
      ForEachRecord(message, field,
                    [&](const Message& record) { value.push_back(MessageJson(record)); });
    } else if (const Message* record = field.record->get(MemberOf(message, field))) {
      value = MessageJson(*record);
    }
  }
  return json;
}

}  // namespace

std::string ToJson(const Message& message) {
  return MessageJson(message).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace protos
