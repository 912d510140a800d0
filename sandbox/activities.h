// The time-limited activities that the player's schedule runs now or shows still.
#pragma once

#include <vector>

#include "protos/activity_records.h"
#include "sandbox/server/player.h"

namespace sandbox {

// The player's activities: those of the schedule, counted from `from`, and any announced besides
// them, with their own instants.
struct ActivitySchedule {
  static constexpr char kName[] = "activities";
  // The instant from which the schedule counts, in milliseconds; 0 until the first login.
  int64_t from = 0;
  std::vector<Ref<protos::ActivityInfo>> announced;
  // The ranking seasons of the schedule are left out, as for journeys about other things.
  bool seasonsHeld = false;

  void Fields(auto& visit) {
    visit("from", from);
    visit("announced", announced);
    visit("seasonsHeld", seasonsHeld);
  }
};

// Those that run or are still shown.
std::vector<Ref<protos::ActivityInfo>> ScheduledActivities(Player& player);
// Whether it has begun, as the client counts its start.
bool HasBegun(Player& player, const protos::ActivityInfo& activity);
// Whether it runs now, as the client counts its start.
bool RunsNow(Player& player, const protos::ActivityInfo& activity);
// The activity of that type that runs now; none between its runs.
Ref<protos::ActivityInfo> RunningActivity(Player& player, int type);
// Whether the activity of that type runs and the player's level opens it, by the row of its type.
bool ActivityOpensFor(Player& player, int type);
// Also those that have ended, for the features that settle them afterwards.
std::vector<Ref<protos::ActivityInfo>> AllActivities(Player& player);

}  // namespace sandbox
