/*
 * Decides which local notifications are scheduled, from a stored switch per kind and the factory
 * that builds them. SetUp makes the factory and Loaded fills the switches; until both have run,
 * planning yields nothing. Login cancels the schedule and plans the come-back kind, while Update
 * regularly checks the remembered fire times and remakes the whole plan when one is near. It also
 * leads the player to the building that an opening notification concerns.
 */
#include "sdk/notifications/notification_data_module_impl.h"

#include "core/game.h"
#include "core/storage_service.h"
#include "core/time_util.h"
#include "engine/base/parse.h"
#include "navigation/skip.h"
#include "player/utility.h"
#include "sdk/notifications/notification_factory.h"
#include "sdk/notifications/notification_service.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"

namespace thornvale {
namespace {

constexpr int64_t kCheckEverySeconds = 60;
constexpr int kCropPlotCid = 43050004;

constexpr NotificationType kFirstType = NotificationType::Factory;
constexpr NotificationType kLastType = NotificationType::CallBack;

// Walks the numeric range from kFirstType to kLastType, so the enum's values must run without gaps
// between them. A kind added outside that range would be neither loaded nor planned here.
std::vector<NotificationType> AllTypes() {
  std::vector<NotificationType> types;
  for (int kind = static_cast<int>(kFirstType); kind <= static_cast<int>(kLastType); ++kind) {
    types.push_back(static_cast<NotificationType>(kind));
  }
  return types;
}

// Whole seconds, with the fraction dropped: 1999 ms gives 1. Fire times and DeviceNow both pass
// through here, so they compare in the same unit.
int64_t DeviceSeconds(const DateTime& time) { return time.ToUnixMilliseconds() / 1000; }

int64_t DeviceNow() { return DeviceSeconds(DateTime::Now()); }

}  // namespace

// The enumerator's name is part of the storage key, so renaming one loses the player's saved
// choice and the kind falls back to on.
std::string NotificationDataModuleImpl::StatusKey(NotificationType type) {
  return std::string(Key) + "_" + EnumName(type);
}

void NotificationDataModuleImpl::SetUp() {
  _notificationFactory = MakeRef<DefaultNotificationFactory>();
  _notificationStatus.Clear();
}

void NotificationDataModuleImpl::Loaded() {
  for (const NotificationType type : AllTypes()) {
    // A kind with no saved choice counts as on.
    _notificationStatus.Set(type, StorageService->ConfigureLoad<bool>(StatusKey(type), true));
  }
}

// Each login plans the come-back notifications afresh.
void NotificationDataModuleImpl::subscribeEvents(EventSystem&) {
  BindEvent(LocalMessageType::LoginSuccessful,
            {this, &NotificationDataModuleImpl::AddCallBackNotification});
}

void NotificationDataModuleImpl::ClearAllData(bool) { _notificationStatus.Clear(); }

void NotificationDataModuleImpl::ShutDown() {
  _notificationStatus.Clear();
  _notificationFactory = nullptr;
}

void NotificationDataModuleImpl::Update(float, float) {
  const int64_t now = TimeUtil::GetNowTimeStamp();
  // Passes only when more than 60 has gone by: after a check at 1000, 1060 still returns and 1061
  // checks again.
  if (mLastUpdateTime + kCheckEverySeconds >= now) return;
  mLastUpdateTime = now;
  CheckNotices();
}

// Once a planned notification is about to fire, the plan is made again from now.
void NotificationDataModuleImpl::CheckNotices() {
  const int64_t soon = DeviceNow() + CHECK_NOTICE_INTERVAL;
  for (const auto& [templateId, fireTime] : mNoticeDirect) {
    if (fireTime >= soon) continue;
    // The map must be emptied before AppendNotification, which fills it again through Schedule.
    // Clearing also ends the loop's iterators, so the method has to return and not go on looping.
    mNoticeDirect.clear();
    if (NotificationService) NotificationService->CancelAllNotification();
    AppendNotification();
    return;
  }
}

std::vector<Notification> NotificationDataModuleImpl::AppendNotification() {
  std::vector<Notification> planned;
  for (const NotificationType type : AllTypes()) {
    if (auto notifications = AppendNotification(type)) {
      planned.insert(planned.end(), notifications->begin(), notifications->end());
    }
  }
  const int64_t soon = DeviceNow() + CHECK_NOTICE_INTERVAL;
  for (const Notification& notification : planned) {
    // Uses the same limit as CheckNotices. Scheduling a nearer one would make the next check
    // cancel and plan everything again.
    if (DeviceSeconds(notification.FireTime) < soon) continue;
    Schedule(notification);
  }
  return planned;
}

std::optional<std::vector<Notification>> NotificationDataModuleImpl::AppendNotification(
    NotificationType type) {
  const bool* on = _notificationStatus.entries().Find(type);
  // A kind that is off or not loaded, or a missing factory, gives an empty list and not an empty
  // optional.
  if (!on || !*on || !_notificationFactory) return std::vector<Notification>();
  return _notificationFactory->CreateNotifications(type);
}

void NotificationDataModuleImpl::Schedule(const Notification& notification) {
  // Kept by template id, so a second notification from the same template replaces the time that
  // CheckNotices watches.
  mNoticeDirect[notification.Id] = DeviceSeconds(notification.FireTime);
  NotificationService->SendNotification(notification);
}

// Schedules all that was built, without the lead time that the full plan demands.
std::vector<Notification> NotificationDataModuleImpl::AppendCallBackNotification() {
  const auto planned = AppendNotification(NotificationType::CallBack);
  if (!planned) return {};
  for (const Notification& notification : *planned) Schedule(notification);
  return *planned;
}

void NotificationDataModuleImpl::AddCallBackNotification() {
  if (NotificationService) NotificationService->CancelAllNotification();
  AppendCallBackNotification();
}

// The change counts from the next plan: nothing scheduled is cancelled here.
void NotificationDataModuleImpl::ChangeStatus(NotificationType type, bool isOpen) {
  _notificationStatus.Set(type, isOpen);
  StorageService->ConfigureSave(StatusKey(type), isOpen);
}

// The opening is reported before the checks, so it counts even when the move is skipped. During a
// guide or outside the major city the move is dropped, not put off.
void NotificationDataModuleImpl::TryRunningLastNotification() {
  const auto data = NotificationService->GetLastNotificationCustomData();
  if (!data) return;
  Game::Sdk()->SetFireBaseData("Notification_open");
  if (GuideService->HasGoingGuide() || !Utility::IsMajorCityScene()) return;
  MoveToNotifiedBuilding(*data);
}

void NotificationDataModuleImpl::MoveToNotifiedBuilding(const NotificationCustomData& data) const {
  switch (static_cast<NotificationType>(data.notificationType)) {
    case NotificationType::Factory:
    case NotificationType::Feed:
      // Here customData holds the building's id as decimal text; when it is absent or not a
      // number, the player stays put.
      if (const auto sid = data.customData ? TryParseInt(*data.customData) : std::nullopt) {
        Skip::Helper()->SkipToBuilding(*sid, false);
      }
      break;
    case NotificationType::Farmland:
      // Farmland ignores customData and leads to one fixed target.
      Skip::Helper()->SkipToBuilding(kCropPlotCid, false);
      break;
    default:
      break;
  }
}

}  // namespace thornvale
