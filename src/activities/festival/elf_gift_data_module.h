#pragma once

#include <string>
#include <utility>

#include "activities/festival/elf_activity_record.h"
#include "core/payload.h"
#include "services/activities/activity_type.h"
#include "tables/fwd.h"

namespace thornvale {

// The elves' gift activity: the count of its score item climbs a track of levels, each of which
// pays its reward.
class IElfGiftDataModule : public IElfActivityRecord {
 public:
  // The score total shown; the one to show next is the record's.
  virtual int OldTotalExp() const = 0;
  virtual void SetOldTotalExp(int total) = 0;
  // Tells the server that the view has shown a level passed.
  virtual void GetElvesGiftReward() = 0;
  // The group's last level and the score that completes it; (0, none) without one.
  virtual std::pair<int, Ref<ElvesSanctuary_Data>> GetCurGroupMaxData() const = 0;
  virtual bool GetIsUnlock(ActivityType activityType) const = 0;
  // The shown total is below the last level's.
  virtual bool IsNotMax() const = 0;
};

}  // namespace thornvale
