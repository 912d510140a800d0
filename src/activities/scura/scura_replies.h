#pragma once

#include <cstdint>

#include "core/event_object.h"
#include "net/net_response_package.h"

namespace thornvale {

// The reply that an event of the Scura activity carries; none for an error or another event.
template <class Reply>
Ref<Reply> ScuraReply(const EventObject& event) {
  if (!event.m_eventData.Is<NetResponsePackage>()) return nullptr;
  return event.Data<NetResponsePackage>().GetData<Reply>();
}

inline bool ScuraRefused(const EventObject& event) {
  return !event.m_eventData.Is<NetResponsePackage>() || event.Data<NetResponsePackage>().HasError();
}

// Whole seconds from the server's now to a time of a Scura record, in milliseconds; 0 once past.
int ScuraSecondsUntil(int64_t unixMs);
// The same rounded up: the whole seconds after which that time has really passed.
int ScuraSecondsUntilPassed(int64_t unixMs);

}  // namespace thornvale
