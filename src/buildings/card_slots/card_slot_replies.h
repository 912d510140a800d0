#pragma once

#include "core/event_object.h"
#include "net/net_response_package.h"

namespace thornvale::CardSlotReplies {

// The event is a reply that succeeded.
inline bool Succeeded(const EventObject& event) {
  return event.m_eventData.Is<NetResponsePackage>() && !event.Data<NetResponsePackage>().HasError();
}

// The reply that the event carries; null for an error, or for an event without a reply.
template <class Reply>
Ref<Reply> ReplyOf(const EventObject& event) {
  return Succeeded(event) ? event.Data<NetResponsePackage>().GetData<Reply>() : nullptr;
}

}  // namespace thornvale::CardSlotReplies
