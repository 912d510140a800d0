/*
 * Passes the protected calls on to the one event bus. Unbinding goes by this object's address, so
 * it also ends bindings to a separate function whose observer is this object, whatever their
 * sender.
 */
#include "core/event_subscriber.h"

namespace thornvale {

void EventSubscriber::BindEvent(EventId id, Sender sender) {
  EventSystem::Instance().subscribeEvent(id, this, sender);
}

void EventSubscriber::BindEvent(EventId id, EventHandler handler, Sender sender) {
  EventSystem::Instance().Listen(id, std::move(handler), sender);
}

void EventSubscriber::UnBindEvent(EventId id) {
  EventSystem::Instance().unsubscribeEvent(id, this);
}

void EventSubscriber::UnBindAllEvents() { EventSystem::Instance().UnsubscribeAll(this); }

void EventSubscriber::Broadcast(EventId id, Payload data, Sender sender) {
  EventSystem::Instance().Dispatch(id, std::move(data), sender);
}

}  // namespace thornvale
