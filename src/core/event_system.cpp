/*
 * Keeps a list of subscriptions for each event id, in the order of their adding, and calls the
 * matching ones straight away on a dispatch. Subscriptions of dead observers are swept out when
 * someone next listens to the same id, so until then a list may hold entries that
 * LiveSubscriptionCount leaves out.
 */
#include "core/event_system.h"

#include <algorithm>

#include "core/log.h"

namespace thornvale {

void EventSystem::Listen(EventId id, EventHandler handler, Sender sender) {
  std::vector<Subscription>& subscriptions = _subscriptions[id.value];
  // A destroyed observer's address may since have gone to this one.
  std::erase_if(subscriptions, [](const Subscription& old) { return !old.handler.call.IsLive(); });
  // The function is not compared, so a second function of the same observer for the same id and
  // sender is refused too.
  const bool repeated = std::ranges::any_of(subscriptions, [&](const Subscription& old) {
    return old.handler.observer == handler.observer && old.sender == sender;
  });
  if (repeated) {
    Log::Warning("{0}.subscribeEvent() eventId={1}, {2},{3}", "EventSystem", id.value,
                 handler.observer.ClassName(), sender.ClassName());
    return;
  }
  subscriptions.push_back({std::move(handler), sender});
}

void EventSystem::unsubscribeEvent(EventId id, Sender observer) {
  const auto found = _subscriptions.find(id.value);
  if (found == _subscriptions.end()) return;
  std::vector<Subscription> removed;
  Extract(found->second, observer, removed);
}

void EventSystem::UnsubscribeAll(Sender observer) {
  // Shared by all ids, so that no observer is destroyed while the map is still being walked.
  std::vector<Subscription> removed;
  for (auto& [id, subscriptions] : _subscriptions) Extract(subscriptions, observer, removed);
}

void EventSystem::Extract(std::vector<Subscription>& from, Sender observer,
                          std::vector<Subscription>& removed) {
  std::erase_if(from, [&](const Subscription& subscription) {
    if (subscription.handler.observer != observer) return false;
    removed.push_back(subscription);
    return true;
  });
}

void EventSystem::dispatchEvent(const EventObject& event) {
  const auto found = _subscriptions.find(event.m_eventId);
  if (found == _subscriptions.end()) return;
  // Copied first, since a handler may subscribe or unsubscribe and so change the list under the
  // loop. One that is unsubscribed during the dispatch still has its turn in it.
  std::vector<Callback<void(const EventObject&)>> calls;
  for (const Subscription& subscription : found->second) {
    if (subscription.sender == event.m_sender) calls.push_back(subscription.handler.call);
  }
  for (const auto& call : calls) call(event);
}

size_t EventSystem::LiveSubscriptionCount() const {
  size_t count = 0;
  for (const auto& [id, subscriptions] : _subscriptions) {
    count += std::ranges::count_if(subscriptions, [](const Subscription& subscription) {
      return subscription.handler.call.IsLive();
    });
  }
  return count;
}

void EventSystem::Dispatch(EventId id, Payload data, Sender sender) {
  dispatchEvent(EventObject(id, std::move(data), sender));
}

}  // namespace thornvale
