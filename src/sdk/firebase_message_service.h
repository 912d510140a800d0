#pragma once

#include <string>

#include "core/singleton.h"

namespace thornvale {

struct PushMessage;

// The last push message that the player opened.
struct FirebaseData {
  std::string key, value, reciver, messageID;
};

// Acts on push messages, and asks for the permission to show them.
class FirebaseMessageService : public RefCounted, public Singleton<FirebaseMessageService> {
 public:
  void OnMessageReceived(const PushMessage& message);
  // Asks once a device for the permission to show notifications.
  void RequestFirebaseMessagingNoticePermission();
  // The message last opened, forgotten once read.
  FirebaseData GetFirebaseMessaging();

  std::string firebaseToken;

 private:
  FirebaseData _firebaseData;
};

}  // namespace thornvale
