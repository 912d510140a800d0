// The time-limited activities that the player's schedule runs now or shows still.
#pragma once

#include <vector>

#include "protos/activity_records.h"
#include "sandbox/server/player.h"

namespace sandbox {

std::vector<Ref<protos::ActivityInfo>> ScheduledActivities(Player& player);

}  // namespace sandbox
