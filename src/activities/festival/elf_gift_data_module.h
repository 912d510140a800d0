#pragma once

#include <string>
#include <utility>

#include "activities/activity_type.h"
#include "core/payload.h"
#include "tables/fwd.h"

namespace thornvale {

// The elves' gift activity: the count of its score item climbs a track of levels, each of which
// pays its reward.
class IElfGiftDataModule {
 public:
  virtual ~IElfGiftDataModule() = default;

  virtual ActivityState IsLoginOpenState() const = 0;
  virtual void SetIsLoginOpenState(ActivityState state) = 0;
  // The HUD's icon waits to open the view.
  virtual bool IsWaitOpenElfGift() const = 0;
  virtual void SetIsWaitOpenElfGift(bool wait) = 0;
  // The view shows its tasks by itself when it next opens.
  virtual bool IsOpenShowTask() const = 0;
  virtual void SetIsOpenShowTask(bool show) = 0;
  virtual int scoreID() const = 0;
  virtual int giftGroupId() const = 0;
  virtual const std::string& termIds() const = 0;
  // The score total to show next, and the one shown.
  virtual int NewTotalExp() const = 0;
  virtual void SetNewTotalExp(int total) = 0;
  virtual int OldTotalExp() const = 0;
  virtual void SetOldTotalExp(int total) = 0;
  // Tells the server that the view has shown a level passed.
  virtual void GetElvesGiftReward() = 0;
  // The group's last level and the score that completes it; (0, none) without one.
  virtual std::pair<int, Ref<ElvesSanctuary_Data>> GetCurGroupMaxData() const = 0;
  virtual bool GetIsUnlock(ActivityType activityType) const = 0;
  // The shown total is below the last level's.
  virtual bool IsNotMax() const = 0;
  virtual void OpenView(bool sequence, const Payload& param) = 0;
  // Whether the item is one that the elves' gift hands out.
  virtual bool IsElfGiftItem(int itemId) const = 0;
  virtual bool IsElfGiftScore(int itemId) const = 0;
};

}  // namespace thornvale
