/*
 * Enters the notification service, the settings data module and the settings views in the
 * registry; the first two are each paired with an interface.
 */
#include "core/class_registry.h"
#include "sdk/notifications/notification_data_module_impl.h"
#include "sdk/notifications/notification_service.h"
#include "sdk/notifications/views/notification_setting_view.h"

namespace thornvale {

void RegisterSdkNotifications(ClassRegistry& registry) {
  registry.Add<NotificationServiceImpl, INotificationService>();
  registry.Add<NotificationDataModuleImpl, INotificationDataModule>();
  registry.Add<NotificationSettingView>();
  registry.Add<NotificationSettingItem>();
}

}  // namespace thornvale
