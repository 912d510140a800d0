/*
 * Keeps the push message that the player opened until someone takes it, and asks for the
 * notification permission. OnMessageReceived stores the message and then announces it;
 * GetFirebaseMessaging hands it over and clears it. The permission request is separate and keeps
 * its state in storage.
 */
#include "sdk/firebase_message_service.h"

#include "core/event_system.h"
#include "core/game.h"
#include "core/log.h"
#include "core/storage_service.h"
#include "core/storage_tag.h"
#include "sdk/push_messaging.h"
#include "services/platform/sdk_service.h"

namespace thornvale {

void FirebaseMessageService::OnMessageReceived(const PushMessage& message) {
  // A message that merely arrived leaves the one kept earlier untouched.
  if (message.data.empty() || !message.notificationOpened) return;
  for (const auto& [key, value] : message.data) {
    Log::Debug("{0} : {1}", key, value);
    _firebaseData = {key, value, message.to, message.messageId};
  }
  EventSystem::Instance().Dispatch(LocalMessageType::FirebaseMessageEvent, _firebaseData);
}

FirebaseData FirebaseMessageService::GetFirebaseMessaging() {
  // A second call in a row gets empty fields, so one opened message is not acted on twice.
  return std::exchange(_firebaseData, {});
}

void FirebaseMessageService::RequestFirebaseMessagingNoticePermission() {
  Log::Debug("FirebaseMessaging RequestFirebaseMessagingNoticePermission enter");
  const Ref<ISdkService> sdk = Game::Sdk();
  const Ref<IStorageService> storage = Game::Storage();
  if (sdk->HasUserAuthorizedPermission(PermissionType::NotificationPost)) {
    // Clearing the flag here as well means that a permission withdrawn later is not asked for
    // again.
    storage->ConfigureSave(StorageTag::NoticePermission, false);
  } else if (storage->ConfigureLoad(StorageTag::NoticePermission, true)) {
    Log::Debug("FirebaseMessaging RequestFirebaseMessagingNoticePermission RequestUserPermission");
    // Saved before the request, so the question counts as asked whatever comes of it.
    storage->ConfigureSave(StorageTag::NoticePermission, false);
    sdk->RequestUserPermission(PermissionType::NotificationPost);
  } else {
    Log::Warning("FirebaseMessaging not have Notice Permission but User Refused!");
  }
  Log::Debug("FirebaseMessaging RequestFirebaseMessagingNoticePermission end");
}

}  // namespace thornvale
