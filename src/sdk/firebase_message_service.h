#pragma once

#include <string>

#include "core/singleton.h"

namespace thornvale {

struct PushMessage;

// Acts on push messages, and asks for the permission to show them.
class FirebaseMessageService : public RefCounted, public Singleton<FirebaseMessageService> {
 public:
  void OnMessageReceived(const PushMessage& message);
  void RequestFirebaseMessagingNoticePermission();

  std::string firebaseToken;
};

}  // namespace thornvale
