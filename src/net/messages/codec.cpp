/*
 * Walks the field table of a message's type to turn it into wire bytes and back. Write recurses
 * through records and leaves single values to ScalarWriter; Read looks up each tag, stores the
 * value straight into the member, and recurses through ReadValue for records. Fields that the
 * table does not know, or that come with an unexpected wire type, are kept as raw bytes and
 * written back at the end.
 */
#include "net/messages/codec.h"

#include <fmt/format.h>

#include <protozero/pbf_reader.hpp>
#include <protozero/pbf_writer.hpp>

#include "net/messages/message_type.h"

namespace protos {
namespace {

using protozero::pbf_reader;
using protozero::pbf_wire_type;
using protozero::pbf_writer;

// Bounds the recursion of both Write and Read. The outermost message has depth 0, so 65 levels
// pass and the next one throws.
constexpr int kMaxDepth = 64;

[[noreturn, gnu::noinline]] void ThrowTooDeep(const Message& message) {
  throw CodecError(fmt::format("{} is nested too deeply", message.Type().name));
}

// Writes the values of one field other than a record.
struct ScalarWriter {
  pbf_writer& out;
  const FieldInfo& field;

  void operator()(int32_t value) const {
    if (IsLeftOut(value == field.defaultValue)) return;
    // The zigzag form keeps small negative numbers short: -1 takes one byte, where add_int32 would
    // write ten.
    if (field.kind == FieldKind::SInt32) return out.add_sint32(field.number, value);
    out.add_int32(field.number, value);
  }
  void operator()(int64_t value) const {
    if (!IsLeftOut(value == field.defaultValue)) out.add_int64(field.number, value);
  }
  void operator()(bool value) const {
    if (!IsLeftOut(value == (field.defaultValue != 0))) out.add_bool(field.number, value);
  }
  void operator()(float value) const {
    if (!IsLeftOut(value == 0)) out.add_float(field.number, value);
  }
  void operator()(const std::string& value) const {
    if (!IsLeftOut(value.empty())) out.add_string(field.number, value);
  }
  void operator()(const std::optional<Bytes>& value) const {
    // An empty array that is present is still written, unlike an empty string. An absent required
    // one is written as empty.
    if (IsLeftOut(!value)) return;
    out.add_bytes(field.number, value ? std::string(value->begin(), value->end()) : "");
  }
  template <class T>
  void operator()(const std::vector<T>& values) const {
    // Items go through the overloads above, but their label is Repeated, so IsLeftOut keeps zeros
    // and empty strings and the list retains its length.
    for (const T& value : values) (*this)(value);
  }

  bool IsLeftOut(bool isDefault) const { return isDefault && field.label == FieldLabel::Optional; }
};

std::string Write(const Message& message, int depth) {
  if (depth > kMaxDepth) ThrowTooDeep(message);
  std::string bytes;
  pbf_writer out(bytes);
  for (const FieldInfo& field : message.Type().fields) {
    // Each record gets a buffer of its own: protozero's nested writers drop empty records.
    const auto writeRecord = [&](const Message& record) {
      out.add_message(field.number, Write(record, depth + 1));
    };
    if (field.kind != FieldKind::Record) {
      VisitScalar(message, field, ScalarWriter{out, field});
    } else if (field.label == FieldLabel::Repeated) {
      ForEachRecord(message, field, writeRecord);
    } else if (const Message* record = field.record->get(MemberOf(message, field))) {
      writeRecord(*record);
    } else if (field.label == FieldLabel::Required) {
      writeRecord(*field.record->type->create());
    }
  }
  // Unknown fields follow the declared ones, so a message that is read and written again may have
  // its fields in another order.
  bytes += message.UnknownFields();
  return bytes;
}

// Finds fields by number. Writers send them in order, so the search starts at the last one found.
class FieldFinder {
 public:
  explicit FieldFinder(std::span<const FieldInfo> fields)
      : _begin(fields.data()), _end(_begin + fields.size()), _last(_begin) {}

  const FieldInfo* Find(uint32_t number) {
    // Starts over only when the number lies before the last hit. With fields 1, 2 and 5, asking
    // for 5 after 2 moves one step, asking for 1 then starts again, and asking for 3 stops at 5
    // and finds nothing.
    if (_last == _end || _last->number > number) _last = _begin;
    while (_last != _end && _last->number < number) ++_last;
    return _last != _end && _last->number == number ? _last : nullptr;
  }

 private:
  const FieldInfo* _begin;
  const FieldInfo* _end;
  const FieldInfo* _last;
};

pbf_wire_type WireTypeOf(FieldKind kind) {
  switch (kind) {
    case FieldKind::Int32:
    case FieldKind::Int64:
    case FieldKind::SInt32:
    case FieldKind::Bool:
      return pbf_wire_type::varint;
    case FieldKind::Float:
      return pbf_wire_type::fixed32;
    // Strings, byte arrays and records all carry a length before their content.
    default:
      return pbf_wire_type::length_delimited;
  }
}

// The member is reached through void*, so T must be exactly its type, or the type of its items for
// a list.
template <class T>
void Store(void* member, const FieldInfo& field, T value) {
  if (field.label == FieldLabel::Repeated) [[unlikely]] {
    static_cast<std::vector<T>*>(member)->push_back(std::move(value));
  } else {
    *static_cast<T*>(member) = std::move(value);
  }
}

void Read(Message& message, protozero::data_view bytes, int depth);

void ReadValue(void* member, const FieldInfo& field, pbf_reader& in, int depth) {
  switch (field.kind) {
    case FieldKind::Int32:
      return Store(member, field, in.get_int32());
    case FieldKind::Int64:
      return Store(member, field, in.get_int64());
    case FieldKind::String:
      return Store(member, field, in.get_string());
    // Writes a single member, as do Float, Bool and Bytes below. Among these scalar kinds only
    // Int32, Int64 and String go through Store and can be lists.
    case FieldKind::SInt32:
      *static_cast<int32_t*>(member) = in.get_sint32();
      return;
    case FieldKind::Float:
      *static_cast<float*>(member) = in.get_float();
      return;
    case FieldKind::Bool:
      *static_cast<bool*>(member) = in.get_uint64() != 0;
      // Any nonzero varint counts as true, even one longer than a byte, such as 256.
      return;
    case FieldKind::Bytes: {
      const protozero::data_view view = in.get_view();
      // A field of length zero still makes the array present, which keeps it apart from an absent
      // one.
      static_cast<std::optional<Bytes>*>(member)->emplace(view.data(), view.data() + view.size());
      return;
    }
    case FieldKind::Record: {
      const protozero::data_view body = in.get_view();
      const bool repeated = field.label == FieldLabel::Repeated;
      // A list gets a new record each time, while a single record that occurs twice is merged into
      // the one already there.
      Message& record = repeated ? field.record->append(member) : field.record->getOrCreate(member);
      return Read(record, body, depth + 1);
    }
  }
}

// We never pack numbers, but the format lets any writer do so.
bool IsPackedList(const FieldInfo& field, pbf_wire_type wireType) {
  return field.label == FieldLabel::Repeated && wireType == pbf_wire_type::length_delimited;
}

void ReadPackedList(void* member, const FieldInfo& field, protozero::data_view packed) {
  const char* next = packed.data();
  const char* end = next + packed.size();
  while (next != end) {
    // Moves next past the number and throws if the number runs beyond end, so the loop can only
    // stop exactly at end.
    const uint64_t value = protozero::decode_varint(&next, end);
    if (field.kind == FieldKind::Int32) {
      // Negative numbers arrive extended to 64 bits; the cast keeps the low 32, so sixty-four one
      // bits become -1.
      Store(member, field, static_cast<int32_t>(value));
    } else {
      Store(member, field, static_cast<int64_t>(value));
    }
  }
}

[[gnu::flatten]] void Read(Message& message, protozero::data_view bytes, int depth) {
  if (depth > kMaxDepth) ThrowTooDeep(message);
  pbf_reader in(bytes);
  FieldFinder fields(message.Type().fields);
  // start is taken before next() reads the tag, so that an unknown field can be kept whole. Field
  // 99 with the varint 1 keeps three bytes: two of tag and one of value.
  for (const char* start = in.data().data(); in.next(); start = in.data().data()) {
    const FieldInfo* field = fields.Find(in.tag());
    if (field && in.wire_type() == WireTypeOf(field->kind)) [[likely]] {
      // Tested first, so strings, byte arrays and records never reach the packed branch, although
      // they share its wire type.
      ReadValue(MemberOf(message, *field), *field, in, depth);
    } else if (field && IsPackedList(*field, in.wire_type())) {
      ReadPackedList(MemberOf(message, *field), *field, in.get_view());
    } else {
      in.skip();
      message.AddUnknownFields({start, in.data().data()});
    }
  }
}

}  // namespace

Bytes Serialize(const Message& message) {
  const std::string bytes = Write(message, 0);
  return Bytes(bytes.begin(), bytes.end());
}

// On failure the message keeps the fields read so far. The error for too deep nesting is a
// CodecError already and passes the catch unchanged.
void ParseInto(Message& message, std::span<const uint8_t> bytes) {
  try {
    Read(message, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}, 0);
  } catch (const protozero::exception& error) {
    throw CodecError(fmt::format("malformed {}: {}", message.Type().name, error.what()));
  }
}

}  // namespace protos
