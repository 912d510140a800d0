/*
 * Turns messages into one line of JSON and back by walking their field tables. MessageJson and
 * ReadMessage recurse through records and leave other fields to the scalar helpers.
 */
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
    // Naming the field first creates it as null, which is what an absent record keeps. The ordered
    // type preserves the order of the table.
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

template <class T>
constexpr bool IsList = false;
template <class T>
constexpr bool IsList<std::vector<T>> = true;

void ReadScalar(auto& member, const Json& value) {
  using T = std::remove_cvref_t<decltype(member)>;
  if constexpr (std::is_same_v<T, std::optional<Bytes>>) {
    // ToJson writes only a length, so there is nothing to read back.
  } else if constexpr (IsList<T>) {
    if (!value.is_array()) throw CodecError("a list is no JSON array");
    // A list of scalars is replaced by the one in the text, while a list of records below grows at
    // its end.
    member.clear();
    for (const Json& item : value) member.push_back(item.get<typename T::value_type>());
  } else {
    member = value.get<T>();
  }
}

void ReadMessage(Message& message, const Json& json) {
  if (!json.is_object()) throw CodecError("a record is no JSON object");
  for (const FieldInfo& field : message.Type().fields) {
    const auto found = json.find(field.name);
    // A missing or null entry leaves the member as it was, so it does not reset it to its default.
    if (found == json.end() || found->is_null()) continue;
    if (field.kind != FieldKind::Record) {
      VisitScalar(message, field, [&](auto& member) { ReadScalar(member, *found); });
    } else if (field.label == FieldLabel::Repeated) {
      if (!found->is_array()) throw CodecError("a list is no JSON array");
      for (const Json& item : *found)
        ReadMessage(field.record->append(MemberOf(message, field)), item);
    } else {
      // Reads into a record that is already there and makes one only if it is absent.
      ReadMessage(field.record->getOrCreate(MemberOf(message, field)), *found);
    }
  }
}

}  // namespace

void FromJson(Message& message, std::string_view text) {
  try {
    ReadMessage(message, Json::parse(text));
  } catch (const Json::exception& error) {
    throw CodecError(error.what());
  }
}

std::string ToJson(const Message& message) {
  // Strings that are not valid UTF-8 get replacement characters, so logging such a message does
  // not throw.
  return MessageJson(message).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace protos
