#pragma once

#include <string>

#include "core/singleton.h"
#include "engine/base/ordered_map.h"

namespace thornvale {

struct PushMessage {
  std::string from;
  std::string to;
  std::string messageId;
  bool notificationOpened = false;
  OrderedMap<std::string, std::string> data;
};

// The platform's push messaging.
class PushMessaging : public RefCounted, public Singleton<PushMessaging> {
 public:
  // What is missing for it and the crash reporter to work; empty when nothing is.
  Task<std::string> CheckDependencies();
  // Registers the device. Throws when that fails.
  Task<std::string> RequestToken();
  void Subscribe(const std::string& topic);

  Signal<const PushMessage&> messageReceived;
};

}  // namespace thornvale
