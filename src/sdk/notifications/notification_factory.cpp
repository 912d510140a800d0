/*
 * Turns rows of the notification table into Notification records with a fire time and a JSON
 * payload, and decides which kinds get planned. DefaultNotificationFactory hands the come-back
 * kind to a fresh CallBack, which draws its templates at random. Each record is built in a fixed
 * order: CreateCommonNotification first, then FireIn, which reads the Id that the first step set.
 */
#include "sdk/notifications/notification_factory.h"

#include <stdexcept>

#include "core/log.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "services/localization/localization_service.h"
#include "tables/Notification.h"
#include "util/json.h"

namespace thornvale {
namespace {

// Come-back templates are the rows of this type whose ids come after the named templates.
constexpr int kCallBackTemplateType = 0;
constexpr int kLastNamedTemplate = 26;

}  // namespace

// Leaves FireTime and IntentData alone, so a record is not ready to send until FireIn has run on
// it. The table keeps its flags as numbers, and any value above zero counts as true.
Notification BaseNotificationFactory::CreateCommonNotification(
    const Ref<Notification_Data>& row) const {
  if (!row) throw std::invalid_argument("template");
  Notification notification;
  notification.Id = row->id;
  notification.Channel = row->ChannelId;
  notification.Title = LocalizationService->GetRawString(row->Title);
  notification.Body = LocalizationService->GetRawString(row->Describe);
  notification.SmallIcon = row->SmallIcon;
  notification.LargeIcon = row->LargeIcon;
  notification.NotificationStyle = row->NotificationStyle;
  notification.Number = row->Number;
  notification.SortKey = row->SortKey;
  notification.ShouldAutoCancel = row->ShouldAutoCancel > 0;
  notification.GroupSummary = row->GroupSummary > 0;
  notification.UsesStopwatch = row->UsesStopwatch > 0;
  return notification;
}

Ref<Notification_Data> BaseNotificationFactory::FindTemplate(int templateId) {
  const auto row = Notification_Data::Get(templateId);
  if (!row) {
    throw std::runtime_error(
        Format("None template '{0}' in notification .",
               EnumName(static_cast<CConst::NotificationTemplate>(templateId))));
  }
  return row;
}

// Overwrites IntentData as a whole, so a caller that wants customData in the payload must encode
// its own afterwards. The delay is not checked: a negative one gives a time already past.
void BaseNotificationFactory::FireIn(Notification& notification, TimeSpan delay,
                                     NotificationType type) {
  notification.FireTime = DateTime::Now() + delay;
  notification.IntentData = JSON::Encode(NotificationCustomData{
      .templateId = notification.Id, .notificationType = static_cast<int>(type)});
}

Notification BaseNotificationFactory::Make(CConst::NotificationTemplate id, double seconds,
                                           NotificationType type) const {
  Notification notification = CreateCommonNotification(FindTemplate(static_cast<int>(id)));
  FireIn(notification, TimeSpan::FromSeconds(seconds), type);
  return notification;
}

std::optional<std::vector<Notification>> CallBack::CreateNotifications(NotificationType) {
  return AddMergeNotification();
}

std::vector<Notification> CallBack::AddMergeNotification() const {
  std::vector<int> candidates;
  for (const auto& row : Notification_Data::All()) {
    if (row->tpye == kCallBackTemplateType && row->id > kLastNamedTemplate) {
      candidates.push_back(row->id);
    }
  }
  std::vector<Notification> planned;
  // Stops early when the templates run out: with three candidates only days 1 to 3 get a
  // notification, and with none the list is empty.
  for (int day = 1; day <= kDays && !candidates.empty(); ++day) {
    const auto picked = candidates.begin() + Random::Range(0, static_cast<int>(candidates.size()));
    Notification notification = CreateCommonNotification(FindTemplate(*picked));
    // Removing the drawn id keeps two days from sharing a template. It must come after the id is
    // read, since erase invalidates the iterator.
    candidates.erase(picked);
    FireIn(notification, TimeSpan::FromDays(day), NotificationType::CallBack);
    Log::Debug("{0}", notification.ToString());
    planned.push_back(std::move(notification));
  }
  return planned;
}

std::optional<std::vector<Notification>> DefaultNotificationFactory::CreateNotifications(
    NotificationType type) {
  const int kind = static_cast<int>(type);
  if (type == NotificationType::CallBack) {
    return MakeRef<thornvale::CallBack>()->CreateNotifications(NotificationType::CallBack);
  }
  // The settings offer a switch only for the come-back reminders, so no other kind is planned.
  if (kind >= static_cast<int>(NotificationType::Factory) &&
      kind < static_cast<int>(NotificationType::CallBack)) {
    // A kind in this range is known but not planned, which nullopt tells apart from an empty list;
    // a kind outside the enum's planned range throws below.
    return std::nullopt;
  }
  throw std::out_of_range(Format("notificationType {0}", kind));
}

}  // namespace thornvale
