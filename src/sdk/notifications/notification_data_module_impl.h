#pragma once

#include <map>

#include "core/system_data_module.h"
#include "sdk/notifications/notification_data_module.h"

namespace thornvale {

class IGuideService;
class INotificationFactory;
class INotificationService;
class IStorageService;

// Keeps a switch for each kind of notification on the device, plans the notifications of the kinds
// that are on, and plans them afresh once one of them is about to fire.
class NotificationDataModuleImpl : public SystemDataModule, public INotificationDataModule {
 public:
  static constexpr char Key[] = "NotificaionStatusKey";
  // Seconds: a notification due sooner is not scheduled, and one recorded as due sooner re-plans.
  static constexpr int CHECK_NOTICE_INTERVAL = 300;

  void SetUp() override;
  void Loaded() override;
  void subscribeEvents(EventSystem& events) override;
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void ClearAllData(bool isShutDown) override;
  void ShutDown() override;

  ObservableMap<NotificationType, bool>& NotificationStatus() override {
    return _notificationStatus;
  }
  std::vector<Notification> AppendNotification() override;
  std::optional<std::vector<Notification>> AppendNotification(NotificationType type) override;
  void ChangeStatus(NotificationType type, bool isOpen) override;
  void TryRunningLastNotification() override;
  std::vector<Notification> AppendCallBackNotification() override;
  void AddCallBackNotification() override;

 private:
  static std::string StatusKey(NotificationType type);
  void CheckNotices();
  void Schedule(const Notification& notification);
  void MoveToNotifiedBuilding(const NotificationCustomData& data) const;

  Injected<IGuideService> GuideService;
  Injected<IStorageService> StorageService;
  Injected<INotificationService> NotificationService;
  ObservableMap<NotificationType, bool> _notificationStatus;
  Ref<INotificationFactory> _notificationFactory;
  // Of each template, when its last scheduled notification fires, in the device's Unix seconds.
  std::map<int, int64_t> mNoticeDirect;
  int64_t mLastUpdateTime = 0;
};

}  // namespace thornvale
