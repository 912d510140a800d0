#pragma once

#include <algorithm>

#include "core/event_object.h"
#include "core/time_util.h"
#include "net/net_response_package.h"

// What the map objects read from the replies that they hear, and from the times in them.
namespace thornvale {

// The reply in a reply event, or null for an error or another event.
template <class Reply>
Ref<Reply> ReplyInEvent(const EventObject& event) {
  if (!event.m_eventData.Is<NetResponsePackage>()) return nullptr;
  return event.Data<NetResponsePackage>().GetData<Reply>();
}

// Whole seconds from the server's clock to a Unix time in milliseconds, never below 0.
inline int SecondsUntilUnixMs(int64_t unixMilliseconds) {
  const int64_t left = TimeUtil::SecondsUntil(unixMilliseconds);
  return static_cast<int>(std::max<int64_t>(left, 0));
}

}  // namespace thornvale
