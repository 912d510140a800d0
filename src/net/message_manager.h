#pragma once

#include <map>
#include <typeindex>

#include "net/messages/codec.h"
#include "net/net_callbacks.h"

namespace thornvale {

// Posts a few well-known requests by their class or by their id alone.
class MessageManager : public RefCounted {
 public:
  MessageManager();

  // Posts the request with all its fields at their defaults.
  void SendPacket(int protoId);
  void SendPacket(const protos::Message& packet, ReplyCallback callback = {},
                  ErrorCallback errorCallBack = {});

  // An id that is already registered keeps its class.
  template <class T>
  void RegMsg(int msgId = T::kId) {
    if (_postMapKey.emplace(msgId, MakeRef<T>()).second) _postMap.emplace(typeid(T), msgId);
  }

 private:
  std::map<std::type_index, int> _postMap;
  std::map<int, Ref<protos::Message>> _postMapKey;
};

}  // namespace thornvale
