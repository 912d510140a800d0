/*
 * Reads the elves' gift phase afresh from the limited-time activity service at every call.
 */
#include "activities/festival/elf_activity_icon.h"

#include "activities/limit_time_activity.h"
#include "core/container.h"

namespace thornvale {

ActivityState ElfActivityPhase() {
  return Injected<ILimitTimeActivityImp>()->GetActivityState(ActivityType::ElfGift, 0);
}

}  // namespace thornvale
