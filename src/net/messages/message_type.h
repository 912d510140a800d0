#pragma once

#include <cstddef>
#include <type_traits>

#include "net/messages/message.h"

// Reaching a message's fields without knowing its class: for the codec and the generated tables.
namespace protos {

// Operations on a member that is a Ref<T>, or a list of them, for one record class T.
struct RecordAccess {
  const MessageType* type;
  const Message* (*get)(const void* ref);
  Message& (*getOrCreate)(void* ref);
  size_t (*size)(const void* list);
  const Message* (*at)(const void* list, size_t index);
  Message& (*append)(void* list);
};

template <class T>
inline constexpr RecordAccess kRecordAccess = {
    &T::kType,
    [](const void* ref) -> const Message* { return static_cast<const Ref<T>*>(ref)->get(); },
    [](void* ref) -> Message& {
      auto& record = *static_cast<Ref<T>*>(ref);
      if (!record) record = engine::MakeRef<T>();
      return *record;
    },
    [](const void* list) { return static_cast<const std::vector<Ref<T>>*>(list)->size(); },
    [](const void* list, size_t index) -> const Message* {
      return (*static_cast<const std::vector<Ref<T>>*>(list))[index].get();
    },
    [](void* list) -> Message& {
      return *static_cast<std::vector<Ref<T>>*>(list)->emplace_back(engine::MakeRef<T>());
    },
};

template <class T>
Ref<Message> CreateMessage() {
  return engine::MakeRef<T>();
}

std::span<const MessageType* const> AllMessageTypes();

inline void* MemberOf(Message& message, const FieldInfo& field) {
  return reinterpret_cast<std::byte*>(&message) + field.offset;
}

inline const void* MemberOf(const Message& message, const FieldInfo& field) {
  return reinterpret_cast<const std::byte*>(&message) + field.offset;
}

// Calls `visit` with the member that holds a field other than a record, in its own type.
template <class M>
void VisitScalar(M& message, const FieldInfo& field, auto&& visit) {
  const auto as = [&]<class T>() {
    using Member = std::conditional_t<std::is_const_v<M>, const T, T>;
    visit(*static_cast<Member*>(MemberOf(message, field)));
  };
  const auto asOneOrList = [&]<class T>() {
    if (field.label == FieldLabel::Repeated) return as.template operator()<std::vector<T>>();
    as.template operator()<T>();
  };
  switch (field.kind) {
    case FieldKind::Int32:
    case FieldKind::SInt32:
      return asOneOrList.template operator()<int32_t>();
    case FieldKind::Int64:
      return asOneOrList.template operator()<int64_t>();
    case FieldKind::String:
      return asOneOrList.template operator()<std::string>();
    case FieldKind::Float:
      return as.template operator()<float>();
    case FieldKind::Bool:
      return as.template operator()<bool>();
    case FieldKind::Bytes:
      return as.template operator()<std::optional<Bytes>>();
    case FieldKind::Record:
      return;
  }
}

[[noreturn]] void ThrowNullRecord(const Message& message, const FieldInfo& field);

// Calls `visit` with each record of a repeated field. Throws if the list holds a null.
void ForEachRecord(const Message& message, const FieldInfo& field, auto&& visit) {
  const void* list = MemberOf(message, field);
  for (size_t i = 0, size = field.record->size(list); i < size; ++i) {
    const Message* record = field.record->at(list, i);
    if (!record) ThrowNullRecord(message, field);
    visit(*record);
  }
}

}  // namespace protos
