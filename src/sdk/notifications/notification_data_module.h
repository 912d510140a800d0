#pragma once

#include <optional>
#include <vector>

#include "core/constants/c_const_enums.h"
#include "engine/base/observable.h"
#include "sdk/notifications/notification.h"

namespace thornvale {

using NotificationType = CConst::NotificationType;

// Plans the local notifications: a switch for each kind, kept on the device, and the notifications
// of the kinds that are on.
class INotificationDataModule {
 public:
  virtual ~INotificationDataModule() = default;

  // Each kind's switch, to read and to listen to; ChangeStatus changes one.
  virtual ObservableMap<NotificationType, bool>& NotificationStatus() = 0;
  // Plans every kind that is on; gives what was built, also what came too soon to schedule.
  virtual std::vector<Notification> AppendNotification() = 0;
  // The notifications of one kind, when it is on.
  virtual std::optional<std::vector<Notification>> AppendNotification(NotificationType type) = 0;
  virtual void ChangeStatus(NotificationType type, bool isOpen) = 0;
  // Acts on the notification that opened the game, if any.
  virtual void TryRunningLastNotification() = 0;
  virtual std::vector<Notification> AppendCallBackNotification() = 0;
  // Cancels everything, then plans the come-back notifications.
  virtual void AddCallBackNotification() = 0;
};

}  // namespace thornvale
