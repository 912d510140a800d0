#pragma once

#include <vector>

#include "core/prelude.h"
#include "protos/fwd.h"
#include "tables/fwd.h"

namespace thornvale {

class ActivityInfo;

// The argument of "TimeLimitDuplicateDelayView": the duplicate whose delayed run is offered, and
// the island it was offered for.
struct TimeLimitDuplicateDelayViewData {
  Ref<ActivityInfo> activityInfo;
  Ref<Instance_Data> instanceData;
};

// The face that "TimeLimitDuplicateAwardView" opens on.
enum class DuplicateEntryType { TaskRewards = 0, GroupRankings = 1 };

// What the award view shows of one map of a duplicate.
class TimeLimitDuplicateAwardViewData : public RefCounted {
 public:
  Ref<LimitTimeActivity_ActivityData> localAcitivityData;
  int curinstanceid = 0;
};

// The argument of "TimeLimitDuplicateAwardView"; a progress above 0 scrolls to the first gift
// not yet claimed.
struct TimeLimitDuplicateAwardArgs {
  DuplicateEntryType type = DuplicateEntryType::TaskRewards;
  Ref<TimeLimitDuplicateAwardViewData> data;
  float progress = 0;
};

// The islands that are open for a limited time.
class TimeLimitDuplicateDataModule : public RefCounted {
 public:
  // Whether the island is the first duplicate of its season in the registry's list.
  bool IsFirstInGroup(int groupId, int instanceId) const;
  // The player's rank in the duplicate, 0 for none yet.
  int MineRankValue(int instanceId) const;
  // The duplicate's tasks and score gifts as the server last sent them.
  const std::vector<Ref<protos::DuplicateItem>>& GetInstanceTaskList(int instanceId);
  const std::vector<Ref<protos::DuplicateGiftItem>>& GetInstanceGiftList(int instanceId);
  // The group ranking's data of the duplicate's current map; may ask the server for it.
  Ref<TimeLimitDuplicateAwardViewData> RequestGroupRankings(
      const Ref<LimitTimeActivity_ActivityData>& activityData);
  // The task face's data of the duplicate's current map; may ask the server for it.
  Ref<TimeLimitDuplicateAwardViewData> RequestTaskRewards(
      const Ref<LimitTimeActivity_ActivityData>& activityData);
  void UpdateFinishData(const std::vector<Ref<protos::InstanceFinishRewardBean>>& rewards,
                        bool isLogin);
  // Points at the next building of the island's score, once a factory of that kind has started.
  void TriggerIntegralBuildingGuide(int buildingCid);
  // Whether the reward for finishing that instance has been taken.
  bool IsFinishRewardReceived(const Instance_Data& instance) const;
};

}  // namespace thornvale
