#pragma once

#include "core/container.h"
#include "core/event_system.h"

namespace thornvale {

// A counted object that talks on the event bus: the base of services, data modules and states.
class EventSubscriber : public RefCounted, public EventObserver {
 public:
  void handleEvent(const EventObject&) override {}

 protected:
  // Hears the event in handleEvent.
  void BindEvent(EventId id, Sender sender = {});
  // Hears the event in a function of its own: `BindEvent(id, {this, &Farm::OnLevelUp})`.
  void BindEvent(EventId id, EventHandler handler, Sender sender = {});
  void UnBindEvent(EventId id);
  void UnBindAllEvents();
  static void Broadcast(EventId id, Payload data = {}, Sender sender = {});
};

}  // namespace thornvale
