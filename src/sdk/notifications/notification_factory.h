#pragma once

#include <optional>
#include <vector>

#include "core/prelude.h"
#include "sdk/notifications/notification_data_module.h"
#include "tables/fwd.h"

namespace thornvale {

class ILocalizationService;

// Builds the notifications of a kind: none for a kind it does not know.
class INotificationFactory {
 public:
  virtual ~INotificationFactory() = default;
  virtual std::optional<std::vector<Notification>> CreateNotifications(NotificationType type) = 0;
};

// What the factories of the kinds share: a notification made from its template's row.
class BaseNotificationFactory : public RefCounted, public INotificationFactory {
 protected:
  // The template's texts, icons and flags; the rule adds when it fires and what it carries.
  Notification CreateCommonNotification(const Ref<Notification_Data>& row) const;
  // Throws for a template that the table lacks.
  static Ref<Notification_Data> FindTemplate(int templateId);
  // Fires so long from now, and tells the game the template and the kind.
  static void FireIn(Notification& notification, TimeSpan delay, NotificationType type);
  // The template's notification, fired so many seconds from now.
  Notification Make(CConst::NotificationTemplate id, double seconds, NotificationType type) const;

  Injected<ILocalizationService> LocalizationService;
};

// The come-back notifications: one on each of the seven days to come, each of another template.
class CallBack : public BaseNotificationFactory {
 public:
  static constexpr int kDays = 7;
  std::optional<std::vector<Notification>> CreateNotifications(NotificationType type) override;

 private:
  std::vector<Notification> AddMergeNotification() const;
};

// The factory that the game plans with: it builds the come-back kind only.
class DefaultNotificationFactory : public RefCounted, public INotificationFactory {
 public:
  std::optional<std::vector<Notification>> CreateNotifications(NotificationType type) override;
};

}  // namespace thornvale
