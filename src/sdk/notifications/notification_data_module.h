#pragma once

namespace thornvale {

// Plans the local notifications.
class INotificationDataModule {
 public:
  virtual ~INotificationDataModule() = default;

  // Acts on the notification that opened the game, if any.
  virtual void TryRunningLastNotification() = 0;
};

}  // namespace thornvale
