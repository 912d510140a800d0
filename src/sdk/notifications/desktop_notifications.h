#pragma once

#include <optional>
#include <string>
#include <vector>

namespace thornvale {

// One notification as the phone's notification service takes it.
struct DeviceNotification {
  std::string title, text, smallIcon, largeIcon;
  // Local time on the device's clock, as "yyyy-MM-dd HH:mm:ss".
  std::string fireTime;
  int style = 0;
  int number = 0;
  bool shouldAutoCancel = false;
  bool usesStopwatch = false;
  std::string group;
  bool groupSummary = false;
  std::string sortKey;
  std::string intentData;
  bool showTimestamp = false;
  std::string customTimestamp;
  double repeatIntervalSeconds = 0;

  void Fields(auto& visit) {
    visit("title", title);
    visit("text", text);
    visit("smallIcon", smallIcon);
    visit("largeIcon", largeIcon);
    visit("fireTime", fireTime);
    visit("style", style);
    visit("number", number);
    visit("shouldAutoCancel", shouldAutoCancel);
    visit("usesStopwatch", usesStopwatch);
    visit("group", group);
    visit("groupSummary", groupSummary);
    visit("sortKey", sortKey);
    visit("intentData", intentData);
    visit("showTimestamp", showTimestamp);
    visit("customTimestamp", customTimestamp);
    visit("repeatIntervalSeconds", repeatIntervalSeconds);
  }
};

struct ScheduledNotification {
  int id = 0;
  std::string channel;
  DeviceNotification notification;

  void Fields(auto& visit) {
    visit("id", id);
    visit("channel", channel);
    visit("notification", notification);
  }
};

// The desktop's notification service. It keeps what is scheduled in phone/notifications.json of
// the data folder, where a player or a test can read it; nothing is shown and nothing leaves the
// machine. The notification that "opened" the game is the one whose id the setting
// phone.opened_notification names, once its time has come, as a phone passes it at launch.
class DesktopNotifications {
 public:
  static bool Initialize();
  static void RegisterChannel(const std::string& id, const std::string& name,
                              const std::string& description);
  // Gives the new notification's id.
  static int Send(const DeviceNotification& notification, const std::string& channel);
  static void Send(const DeviceNotification& notification, const std::string& channel, int id);
  static void CancelAll();
  static std::optional<DeviceNotification> GetLastNotificationIntent();
  static std::vector<ScheduledNotification> Scheduled();
};

}  // namespace thornvale
