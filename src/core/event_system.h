#pragma once

#include <unordered_map>
#include <vector>

#include "core/event_object.h"
#include "core/singleton.h"

namespace thornvale {

// An observer with the member function or lambda that hears an event for it, as in
// `{this, &Hud::OnLevelUp}`. The function takes a `const EventObject&`, or nothing.
struct EventHandler {
  template <class T, class Function>
  EventHandler(T* object, Function function)
      : observer(object), call(object, std::move(function)) {}

  Sender observer;
  Callback<void(const EventObject&)> call;
};

// The client's event bus. A subscription hears only the events of exactly its sender, and no sender
// matches only no sender. It keeps a counted observer alive and ends with a scene-owned one.
class EventSystem : public Singleton<EventSystem> {
 public:
  // An observer has one subscription to an id and sender; a second is refused with a warning.
  template <std::derived_from<EventObserver> T>
  void subscribeEvent(EventId id, T* observer, Sender sender = {}) {
    EventObserver* target = observer;
    Listen(id, {observer, [target](const EventObject& event) { target->handleEvent(event); }},
           sender);
  }
  void Listen(EventId id, EventHandler handler, Sender sender = {});

  // Ends the observer's subscriptions to the id, whatever their senders.
  void unsubscribeEvent(EventId id, Sender observer);
  void UnsubscribeAll(Sender observer);

  // Calls, at once and in order, those who were subscribed when it began. What one of them throws
  // ends the dispatch and reaches the caller.
  void dispatchEvent(const EventObject& event);
  void Dispatch(EventId id, Payload data = {}, Sender sender = {});

  // Whether anything has ever subscribed to the id.
  bool hasEvent(EventId id) const { return _subscriptions.contains(id.value); }
  // Those whose observer still lives, over all ids; for finding leaks.
  size_t LiveSubscriptionCount() const;

 private:
  struct Subscription {
    EventHandler handler;
    Sender sender;
  };

  // The observer may die with its last subscription, which must wait until the lists are whole
  // again.
  static void Extract(std::vector<Subscription>& from, Sender observer,
                      std::vector<Subscription>& removed);

  std::unordered_map<int32_t, std::vector<Subscription>> _subscriptions;
};

}  // namespace thornvale
