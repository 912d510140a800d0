/*
 * Passes planned notifications to the device and reads back the one the player opened.
 * NotificationServiceImpl forwards its calls to the PlatformNotification that Loaded creates, so
 * Loaded must run before any send, cancel or read. PlatformNotification converts each record to a
 * DeviceNotification, logs it and gives it to DesktopNotifications.
 */
#include "sdk/notifications/notification_service.h"

#include <stdexcept>

#include "core/game.h"
#include "core/log.h"
#include "sdk/notifications/desktop_notifications.h"
#include "services/platform/sdk_service.h"
#include "util/json.h"

namespace thornvale {
namespace {

constexpr char kChannelName[] = "Thornvale Offline Notifications";
constexpr char kTimeFormat[] = "yyyy-MM-dd HH:mm:ss";

}  // namespace

// When Initialize fails the channel is not registered, yet the object still exists, so the
// service's later calls reach DesktopNotifications all the same.
PlatformNotification::PlatformNotification(std::string channelId, std::string group)
    : BasePlatformNotification(std::move(channelId), std::move(group)) {
  if (!DesktopNotifications::Initialize()) return;
  DesktopNotifications::RegisterChannel(ChannelId(), kChannelName, kChannelName);
}

namespace {

// The record's own channel, group, colour and body key stay behind: the platform sends on its
// channel and in its group.
DeviceNotification NotificationToAndroid(const Notification& notification,
                                         const std::string& group) {
  DeviceNotification device;
  device.title = notification.Title;
  device.text = notification.Body;
  device.smallIcon = notification.SmallIcon;
  device.largeIcon = notification.LargeIcon;
  // The time crosses over as text in whole seconds, and any fraction is lost. The same string
  // serves as the displayed timestamp, so the player sees the planned time.
  device.fireTime = notification.FireTime.ToString(kTimeFormat);
  device.style = notification.NotificationStyle;
  device.number = notification.Number;
  device.shouldAutoCancel = notification.ShouldAutoCancel;
  device.usesStopwatch = notification.UsesStopwatch;
  device.group = group;
  device.groupSummary = notification.GroupSummary;
  device.sortKey = notification.SortKey;
  device.intentData = notification.IntentData;
  device.showTimestamp = true;
  device.customTimestamp = device.fireTime;
  device.repeatIntervalSeconds = notification.RepeatInterval.TotalSeconds();
  return device;
}

}  // namespace

// Serves the debug log only. It leaves out the auto-cancel, stopwatch and group-summary flags and
// the repeat interval, so a wrong value there will not show in the log.
std::string PlatformNotification::AndroidNotificationToString(const DeviceNotification& device) {
  std::string text = NotificationLine("标题 (title)", device.title);
  text += NotificationLine("内容 (body)", device.text);
  text += NotificationLine("小图标 (small icon)", device.smallIcon);
  text += NotificationLine("大图标 (large icon)", device.largeIcon);
  text += NotificationLine("触发时间 (fire time)", device.fireTime);
  text += NotificationLine("样式 (style)", std::to_string(device.style));
  text += NotificationLine("数字 (number)", std::to_string(device.number));
  text += NotificationLine("分组 (group)", device.group);
  text += NotificationLine("排序 (sort key)", device.sortKey);
  text += NotificationLine("意图数据 (intent data)", device.intentData);
  return text;
}

// The caller picks the id here, while the overload below returns the one that Send hands back.
void PlatformNotification::SendNotification(const Notification& notification, int id) {
  const DeviceNotification device = NotificationToAndroid(notification, Group());
  Log::Debug("{0}", AndroidNotificationToString(device));
  DesktopNotifications::Send(device, ChannelId(), id);
}

int PlatformNotification::SendNotification(const Notification& notification) {
  const DeviceNotification device = NotificationToAndroid(notification, Group());
  Log::Debug("{0}", AndroidNotificationToString(device));
  return DesktopNotifications::Send(device, ChannelId());
}

void PlatformNotification::CancelAllNotification() { DesktopNotifications::CancelAll(); }

// Answers nullopt when there is no intent or its payload is empty, so callers need only one test.
// The payload is the JSON that the factories wrote into IntentData.
std::optional<NotificationCustomData> PlatformNotification::GetLastNotificationCustomData() {
  const auto intent = DesktopNotifications::GetLastNotificationIntent();
  if (!intent || intent->intentData.empty()) return std::nullopt;
  return JSON::TryDecode<NotificationCustomData>(intent->intentData);
}

void NotificationServiceImpl::Loaded() {
  SystemService::Loaded();
  // Created before the permission is looked at, so Platform() works whatever the player answers.
  _platformNotification = MakeRef<PlatformNotification>(ChannelId, Key);
  const auto sdk = Game::Sdk();
  // With no SDK the question is skipped and loading goes on. The request is made only while the
  // permission is not yet granted.
  if (sdk && !sdk->HasUserAuthorizedPermission(PermissionType::NotificationPost)) {
    Log::Warning("NotificationServiceImpl Loaded RequestUserPermission");
    sdk->RequestUserPermission(PermissionType::NotificationPost);
  }
}

// The one gate to the platform object: a call made before Loaded ends in a logic_error instead of
// a null dereference.
IPlatformNotification& NotificationServiceImpl::Platform() const {
  if (!_platformNotification) throw std::logic_error("You must set platform notification first.");
  return *_platformNotification;
}

int NotificationServiceImpl::SendNotification(const Notification& notification) {
  return Platform().SendNotification(notification);
}

void NotificationServiceImpl::SendNotification(const Notification& notification, int id) {
  Platform().SendNotification(notification, id);
}

// Sends in list order and drops the returned ids. An exception stops the loop, leaving the earlier
// ones sent and the rest not; an empty list does nothing.
void NotificationServiceImpl::SendNotification(const std::vector<Notification>& notifications) {
  for (const Notification& notification : notifications) SendNotification(notification);
}

void NotificationServiceImpl::CancelAllNotification() { Platform().CancelAllNotification(); }

std::optional<NotificationCustomData> NotificationServiceImpl::GetLastNotificationCustomData() {
  return Platform().GetLastNotificationCustomData();
}

}  // namespace thornvale
