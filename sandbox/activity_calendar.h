// The activities that the player's calendar lists, which journeys arrange and read.
#pragma once

#include <cstdint>
#include <vector>

namespace sandbox {

struct CalendarEntry {
  int activityType = 0;
  int64_t startTime = 0;  // Milliseconds.
  int64_t endTime = 0;
  int instanceId = 0;
  int giftGroupId = 0;
  int show = 0;

  void Fields(auto& visit) {
    visit("activityType", activityType);
    visit("startTime", startTime);
    visit("endTime", endTime);
    visit("instanceId", instanceId);
    visit("giftGroupId", giftGroupId);
    visit("show", show);
  }
};

struct ActivityCalendar {
  static constexpr char kName[] = "activity_calendar";
  std::vector<CalendarEntry> entries;

  void Fields(auto& visit) { visit("entries", entries); }
};

}  // namespace sandbox
