#pragma once

#include <vector>

#include "net/messages/codec.h"
#include "net/net_callbacks.h"
#include "protos/fwd.h"

namespace thornvale {

// A list of replies as one entry of the reply cache.
Bytes PackMessages(const std::vector<Ref<protos::Message>>& messages);
std::vector<Bytes> UnpackMessages(const Bytes& packed);

template <class T>
Bytes PackList(const std::vector<Ref<T>>& messages) {
  return PackMessages({messages.begin(), messages.end()});
}

template <class T>
std::vector<Ref<T>> UnpackList(const Bytes& packed) {
  std::vector<Ref<T>> messages;
  for (const Bytes& bytes : UnpackMessages(packed)) messages.push_back(protos::Parse<T>(bytes));
  return messages;
}

}  // namespace thornvale
