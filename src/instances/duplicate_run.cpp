/*
 * Derives from RealState whether a duplicate can be played and which date ends it; states other
 * than Delaying take endTime, closed ones included.
 */
#include "instances/duplicate_run.h"

#include "activities/activity_info.h"

namespace thornvale {

bool IsDuplicateRunning(const ActivityInfo& activity) {
  const ActivityState state = activity.RealState();
  return state == ActivityState::Starting || state == ActivityState::Delaying;
}

DateTime DuplicateRunEnd(const ActivityInfo& activity) {
  const ActivityDataInfo data = activity.ActivityData();
  return activity.RealState() == ActivityState::Delaying ? data.delayingTime : data.endTime;
}

}  // namespace thornvale
