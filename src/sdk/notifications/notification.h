#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/math.h"

namespace thornvale {

// What a tapped notification tells the game it opened: the template and the kind that built it,
// and for some kinds the building concerned.
struct NotificationCustomData {
  int templateId = 0;
  int notificationType = 0;
  std::optional<std::string> customData;

  void Fields(auto& visit) {
    visit("templateId", templateId);
    visit("notificationType", notificationType);
    visit("customData", customData);
  }
};

// A local notification to schedule.
struct Notification {
  // The template's id; the device gives the notification an id of its own.
  int Id = 0;
  std::string Channel;
  std::string Title;
  std::string Body;
  std::string SmallIcon;
  std::string LargeIcon;
  int NotificationStyle = 0;
  int Number = 0;
  bool ShouldAutoCancel = false;
  std::string SortKey;
  // Local time on the device's clock.
  DateTime FireTime;
  std::optional<engine::Color> Color;
  std::string Group;
  bool GroupSummary = false;
  TimeSpan RepeatInterval;
  // The JSON of a NotificationCustomData.
  std::string IntentData;
  bool UsesStopwatch = false;
  std::string BodyLocKey;
  std::vector<std::string> BodyLocArgs;

  // One labelled line for each field, for the debug log.
  std::string ToString() const;
};

// "label : [value]" and a line break, as the debug texts of notifications write each field.
std::string NotificationLine(std::string_view label, const std::string& value);

}  // namespace thornvale
