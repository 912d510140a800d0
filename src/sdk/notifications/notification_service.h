#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/system_service.h"
#include "sdk/notifications/desktop_notifications.h"
#include "sdk/notifications/notification.h"

namespace thornvale {

// The device's side of the local notifications.
class INotificationService {
 public:
  virtual ~INotificationService() = default;

  // Schedules the notification; gives the id that the device chose for it.
  virtual int SendNotification(const Notification& notification) = 0;
  virtual void SendNotification(const Notification& notification, int id) = 0;
  virtual void CancelAllNotification() = 0;
  // What the notification that opened the game says, if one did.
  virtual std::optional<NotificationCustomData> GetLastNotificationCustomData() = 0;
};

class IPlatformNotification {
 public:
  virtual ~IPlatformNotification() = default;

  virtual void SendNotification(const Notification& notification, int id) = 0;
  virtual int SendNotification(const Notification& notification) = 0;
  virtual void CancelAllNotification() = 0;
  virtual std::optional<NotificationCustomData> GetLastNotificationCustomData() = 0;
};

// A platform's notifications, all on one channel of the game's and in one group.
class BasePlatformNotification : public RefCounted, public IPlatformNotification {
 public:
  BasePlatformNotification(std::string channelId, std::string group)
      : _channelId(std::move(channelId)), _group(std::move(group)) {}

  const std::string& ChannelId() const { return _channelId; }
  const std::string& Group() const { return _group; }

 private:
  std::string _channelId;
  std::string _group;
};

// The phone's notification service, through the desktop's stand-in for it.
class PlatformNotification : public BasePlatformNotification {
 public:
  PlatformNotification(std::string channelId, std::string group);

  // The device's record, labelled as Notification::ToString labels its fields.
  static std::string AndroidNotificationToString(const DeviceNotification& device);

  void SendNotification(const Notification& notification, int id) override;
  int SendNotification(const Notification& notification) override;
  void CancelAllNotification() override;
  std::optional<NotificationCustomData> GetLastNotificationCustomData() override;
};

// Schedules the game's local notifications, and asks for the right to post them once a run.
class NotificationServiceImpl : public SystemService, public INotificationService {
 public:
  static constexpr char ChannelId[] = "Channel_Id";
  static constexpr char Key[] = "Thornvale";

  void Loaded() override;

  int SendNotification(const Notification& notification) override;
  void SendNotification(const Notification& notification, int id) override;
  void SendNotification(const std::vector<Notification>& notifications);
  void CancelAllNotification() override;
  std::optional<NotificationCustomData> GetLastNotificationCustomData() override;

 private:
  IPlatformNotification& Platform() const;

  Ref<PlatformNotification> _platformNotification;
};

}  // namespace thornvale
