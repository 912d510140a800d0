#pragma once

#include <cstdint>
#include <type_traits>

#include "core/container.h"
#include "core/local_message_type.h"
#include "core/payload.h"

namespace thornvale {

// One of the client's own events, or the message id of a request whose reply is the event.
struct EventId {
  constexpr EventId(LocalMessageType type) : value(static_cast<int32_t>(type)) {}
  constexpr EventId(int32_t messageId) : value(messageId) {}
  bool operator==(const EventId&) const = default;

  int32_t value;
};

// Which object something is, through whichever of its classes it is seen. Only ever compared.
class Sender {
 public:
  Sender() = default;
  Sender(std::nullptr_t) {}
  template <class T>
  Sender(const T* object) {
    if (!object) return;
    _type = &typeid(*object);
    if constexpr (std::is_polymorphic_v<T>) {
      _address = dynamic_cast<const void*>(object);
    } else {
      _address = object;
    }
  }
  template <class T>
  Sender(const Ref<T>& object) : Sender(object.retainer().get()) {}
  template <class T>
  Sender(const Handle<T>& object) : Sender(object.get()) {}
  template <class T>
  Sender(const Injected<T>& object) : Sender(object.Get()) {}

  explicit operator bool() const { return _address != nullptr; }
  bool operator==(const Sender& other) const { return _address == other._address; }
  std::string ClassName() const { return _type ? ShortTypeName(*_type) : ""; }

 private:
  const void* _address = nullptr;
  const std::type_info* _type = nullptr;
};

struct EventObject {
  EventObject(EventId id, Payload data = {}, Sender sender = {})
      : m_eventId(id.value), m_eventData(std::move(data)), m_sender(sender) {}

  bool Is(EventId id) const { return m_eventId == id.value; }
  bool IsFrom(Sender sender) const { return m_sender == sender; }
  // For a switch over the client's own events.
  LocalMessageType Type() const { return static_cast<LocalMessageType>(m_eventId); }
  // Throws when the data is no T; m_eventData has the lenient readers.
  template <class T>
  T Data() const {
    return m_eventData.Get<T>();
  }

  int32_t m_eventId;
  Payload m_eventData;
  Sender m_sender;
};

// Implemented by a counted or a scene-owned class that hears all its events in one function.
class EventObserver {
 public:
  virtual ~EventObserver() = default;
  virtual void handleEvent(const EventObject& eventObject) = 0;
};

}  // namespace thornvale
