#pragma once

#include <map>

#include "core/event_subscriber.h"
#include "core/singleton.h"
#include "net/messages/codec.h"
#include "net/net_callbacks.h"

namespace thornvale {

// Requests that must get through: each failed send is posted anew at once, until a reply comes.
class NetPriority : public EventSubscriber, public Singleton<NetPriority> {
 public:
  NetPriority();

  void Post(int protoId, Bytes request, ReplyCallback cb = {});
  void Post(int protoId, const protos::Message& request, ReplyCallback cb = {});
  // Whether the request with that serial number is one of these.
  bool Check(int serialId) const { return pool.contains(serialId); }

 private:
  struct Entry {
    int protoId;
    Bytes request;
    ReplyCallback cb;
  };

  void OnSendFailed(const EventObject& event);
  void OnAnswered(const EventObject& event);

  std::map<int, Entry> pool;
};

}  // namespace thornvale
